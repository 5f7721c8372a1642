#include "tools/logic/SequentialScreens.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ButtonName.h"
#include "platform/ui/Animations.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/foundation/DeviceProfile.h"
#include "tools/logic/LogicKit.h"
#include "tools/logic/formulas/LogicClock.h"
#include "platform/ui/SharedIcons.h"

using LogicKit::PictureLabel;

namespace {

constexpr int kPeriods = 3;
constexpr double kTickSeconds = 0.05;
constexpr double kHintSeconds = 3.0, kHintFadeSeconds = 0.5;
// The circuit pictures are drawn on this sheet; overlays sit at its points.
constexpr int kCircuitW = 300, kCircuitH = 180;
// The pad shows the sheet half as large again.
double scale() { return LogicKit::phone() ? 1.0 : 1.5; }
int sc(double v) { return int(std::lround(v * scale())); }

// The wiring's keys, typed: the clock's edge (0 rising), each switch and the output LED.
ohm::schema::IntKey edgeKey(const char* name) { return {name}; }
QString digitName(int digit) { return QStringLiteral("Calc33_sub06_number%1").arg(digit); }
const char* levelName(bool one) { return one ? "Calc34_number_one" : "Calc34_number_zero"; }
ohm::schema::BoolKey stateKey(const char* name) { return {name}; }

struct Place {
    int x, y;  // centre on the circuit sheet
};

}  // namespace

// ---- the wave ------------------------------------------------------------------

ClockWaveView::ClockWaveView(QWidget* parent) : QWidget(parent) {
    setObjectName("waveView");
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The period the counter runs on follows from the width; these are the
    // widths whose period is a whole 62 and 90 points.
    setFixedSize(LogicKit::phone() ? 270 : 186, LogicKit::phone() ? 50 : 60);
}

QSize ClockWaveView::sizeHint() const { return size(); }

int ClockWaveView::periodLength() const { return LogicClock::periodLength(width(), kPeriods); }

void ClockWaveView::setPosition(int position) {
    if (position == position_) return;
    position_ = position;
    update();
}

void ClockWaveView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setClipRect(rect());
    const QColor ink = LogicKit::dark() ? Qt::white : Qt::black;
    const int l = periodLength();
    const double h = l / 2.0, top = 10, bottom = height() - 10;
    for (const auto& half : LogicClock::halves(position_, l, kPeriods)) {
        p.fillRect(QRectF(half.x, top, 1, bottom - top), ink);
        p.fillRect(QRectF(half.x, half.high ? top : bottom, h + 1, 1), ink);
    }
}

// ---- the screens ----------------------------------------------------------------

struct SequentialScreen::Wiring {
    const char* titleEn;
    const char* titleDe;
    const char* triggerKey;
    int datasheet;
    const char* rising;
    const char* falling;
    std::vector<const char*> switchKeys;
    std::vector<Place> switchPlaces;
    std::vector<Place> levelPlaces;  // pairs: the 0 picture, then the 1 picture
    const char* outputKey;           // flip-flops and divider
    std::vector<Place> ledPlaces;    // over the circuit; counters and register use the panel
    bool panel;
};

const SequentialScreen::Wiring& SequentialScreen::wiring() const {
    static const Wiring wirings[] = {
        {"SR Flip-Flop", "SR Flip-Flop", "Calc33Sub01SegControl", 0, "Calc33_sub01_pic04", "Calc33_sub01_pic05",
         {"Calc33Sub01ToggleButton"}, {{40, 90}}, {{96, 48}, {96, 48}, {96, 108}, {96, 108}},
         "Calc33Sub01LEDState", {{268, 60}, {268, 120}}, false},
        {"JK Flip-Flop", "JK Flip-Flop", "Calc33Sub02SegControl", 1, "Calc33_sub02_pic04", "Calc33_sub02_pic05",
         {"Calc33Sub02ToggleJButton", "Calc33Sub02ToggleKButton"}, {{40, 50}, {40, 130}},
         {{96, 38}, {96, 38}, {96, 118}, {96, 118}}, "Calc33Sub02LEDState", {{268, 60}, {268, 120}}, false},
        {"D Flip-Flop", "D Flip-Flop", "Calc33Sub03SegControl", 2, "Calc33_sub03_pic02", "Calc33_sub03_pic03",
         {"Calc33Sub03ToggleDButton"}, {{40, 60}}, {{96, 48}, {96, 48}}, "Calc33Sub03LEDState",
         {{268, 60}, {268, 120}}, false},
        {"T Flip-Flop", "T Flip-Flop", "Calc33Sub04SegControl", 3, "Calc33_sub04_pic02", "Calc33_sub04_pic03",
         {"Calc33Sub04toggleTButton"}, {{40, 60}}, {{96, 48}, {96, 48}}, "Calc33Sub04LEDState",
         {{268, 60}, {268, 120}}, false},
        {"Frequency Divider", "Frequenzteiler", "Calc33Sub05SegControl", 4, "Calc33_sub05_pic02", "Calc33_sub05_pic03",
         {}, {}, {}, "Calc33Sub05LEDState", {{268, 60}}, false},
        {"Asynchronous Up Counter", "Asynchroner Aufwärtszähler", "Calc33Sub06SegControl", 5, "Calc33_sub06_pic02",
         "Calc33_sub06_pic03", {}, {}, {}, nullptr, {}, true},
        {"Asynchronous Down Counter", "Asynchroner Abwärtszähler", "Calc33Sub07SegControl", 6, "Calc33_sub07_pic02",
         "Calc33_sub07_pic03", {}, {}, {}, nullptr, {}, true},
        {"Shift Register", "Schieberegister", "Calc33Sub08SegControl", 7, "Calc33_sub08_pic02", "Calc33_sub08_pic03",
         {"Calc33Sub08ToggleDButton"}, {{28, 60}}, {{62, 46}, {62, 46}}, nullptr, {}, true},
    };
    return wirings[int(kind_) - 1];
}

SequentialScreen::SequentialScreen(Kind kind, QWidget* parent)
    : ViewController(parent), kind_(kind), ripple_(kind == Kind::DownCounter) {
    setObjectName(QStringLiteral("Calc33ViewControllerSub%1IPAD").arg(int(kind)));
}

SequentialScreen::~SequentialScreen() = default;

QString SequentialScreen::circuitName() const {
    return QStringLiteral("Calc33_sub%1_pic01").arg(int(kind_), 2, 10, QLatin1Char('0'));
}

// The SR switch has faces of its own; the others share the JK's.
const char* SequentialScreen::switchFace(bool chosen) const {
    if (kind_ == Kind::SR) return chosen ? "Calc33_sub01_pic03" : "Calc33_sub01_pic02";
    return chosen ? "Calc33_sub02_pic02" : "Calc33_sub02_pic03";
}

const char* SequentialScreen::diagramName() const {
    const Wiring& s = wiring();
    return ohm::settings().get(edgeKey(s.triggerKey)) == 0 ? s.rising : s.falling;
}

// The digit its panel shows as it appears, counters and register reset.
int SequentialScreen::digitShown() const {
    LogicCircuits::RippleCounter ripple = ripple_;
    ripple.reset();
    LogicCircuits::ShiftRegister shift = register_;
    shift.reset();
    int digit = 0;
    for (int i = 0; i < 3; ++i)
        if (kind_ == Kind::ShiftRegister ? shift.bit(i) : ripple.led(i)) digit += 1 << i;
    return digit;
}

// What it shows as it appears: the circuit, both faces of its switches, the
// inputs' levels, the LEDs, the panel's digit and the diagram of the chosen edge.
void SequentialScreen::decodePicturesAhead() const {
    const Wiring& s = wiring();
    LogicKit::pictureAhead(circuitName(), true, true);
    LogicKit::ledImageAhead();
    if (!s.switchKeys.empty())
        for (bool chosen : {false, true}) ohm::Resources::decodeAhead(QString::fromLatin1(switchFace(chosen)), {});
    if (!s.levelPlaces.empty())
        for (bool one : {false, true}) ohm::Resources::decodeAhead(QString::fromLatin1(levelName(one)), {});
    if (s.panel) ohm::Resources::decodeAhead(digitName(digitShown()), {});
    ohm::Resources::decodeAhead(QString::fromLatin1(diagramName()), {});
}

void SequentialScreen::viewDidLoad() {
    const Wiring& s = wiring();
    ohm::settings().set(ohm::Key::Calc33Component, s.datasheet);
    const bool dark = LogicKit::dark();
    auto* v = LogicKit::pageColumn(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(8);
    LogicKit::addTitle(v, this, LogicKit::text(s.titleEn, s.titleDe));

    // The circuit with its switches, input levels and LEDs over it.
    circuitArea_ = new QWidget(this);
    circuitArea_->setObjectName("circuitArea");
    circuitArea_->setFixedSize(sc(kCircuitW), sc(kCircuitH));
    circuit_ = new PictureLabel(circuitArea_);
    circuit_->setObjectName("schematicImage");
    circuit_->setProperty("tag", 100);
    circuit_->setGeometry(0, 0, sc(kCircuitW), sc(kCircuitH));
    circuit_->setScaledContents(true);
    circuit_->setImage(LogicKit::look(LogicKit::picture(circuitName(), true, true)));
    circuit_->onClick = [this] { LogicKit::zoom(this, circuitZoomImage()); };
    circuit_->setCursor(Qt::PointingHandCursor);

    for (size_t i = 0; i < s.switchKeys.size(); ++i) {
        auto* b = new QPushButton(circuitArea_);
        b->setObjectName(QString::fromLatin1(s.switchKeys[i]));
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedSize(sc(48), sc(28));
        b->move(sc(s.switchPlaces[i].x - 24), sc(s.switchPlaces[i].y - 14));
        b->setChecked(ohm::settings().get(stateKey(s.switchKeys[i])));
        b->setStyleSheet("QPushButton { border: none; background: transparent; }");
        b->setIconSize(QSize(sc(44), sc(24)));
        // The key ends in the input's letter, "...ToggleJButton"; the SR switch flips both inputs.
        const QString key = QString::fromLatin1(s.switchKeys[i]);
        const QString letter = key.section(QStringLiteral("oggle"), 1).section(QStringLiteral("Button"), 0, 0);
        ohm::nameButton(b, letter.isEmpty() ? LogicKit::text("Set or reset", "Setzen oder Rücksetzen")
                                       : LogicKit::text("Input ", "Eingang ") + letter);
        switches_.push_back(b);
        const int index = int(i);
        connect(b, &QPushButton::clicked, this, [this, index] { pressSwitch(index); });
        applySwitchLook(index);
    }
    for (size_t i = 0; i < s.levelPlaces.size(); ++i) {
        auto* l = new QLabel(circuitArea_);
        l->setObjectName("imageViews");
        const QImage img = LogicKit::look(ohm::Resources::image(levelName(i % 2)));
        if (!img.isNull()) l->setPixmap(QPixmap::fromImage(img.scaled(sc(14), sc(18), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        l->setFixedSize(sc(14), sc(18));
        l->setScaledContents(true);
        l->move(sc(s.levelPlaces[i].x - 7), sc(s.levelPlaces[i].y - 9));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        levels_.push_back(l);
    }
    auto makeLed = [this](QWidget* parent, int n) {
        auto* led = new QLabel(parent);
        led->setObjectName(QStringLiteral("ledView%1").arg(n, 2, 10, QLatin1Char('0')));
        led->setFixedSize(sc(26), sc(26));
        led->setScaledContents(true);
        led->setAttribute(Qt::WA_TransparentForMouseEvents);
        leds_.push_back(led);
        return led;
    };
    for (size_t i = 0; i < s.ledPlaces.size(); ++i) makeLed(circuitArea_, int(i) + 1)->move(sc(s.ledPlaces[i].x - 13), sc(s.ledPlaces[i].y - 13));
    auto* circuitRow = new QHBoxLayout;
    circuitRow->addStretch();
    circuitRow->addWidget(circuitArea_);
    circuitRow->addStretch();
    v->addLayout(circuitRow);

    if (s.panel) {
        // LEDs C, B, A and the digit on one panel, the most significant bit left.
        bcd_ = new QFrame(this);
        bcd_->setObjectName("bcdBackView");
        bcd_->setStyleSheet(dark ? "#bcdBackView { border: 1px solid rgb(85,85,85); border-radius: 5px; }"
                                 : "#bcdBackView { border-radius: 5px; }");
        auto* h = new QHBoxLayout(bcd_);
        h->setContentsMargins(10, 6, 10, 6);
        std::vector<QLabel*> panelLeds;
        for (int i = 0; i < 3; ++i) panelLeds.push_back(makeLed(bcd_, i + 1));
        for (auto it = panelLeds.rbegin(); it != panelLeds.rend(); ++it) h->addWidget(*it);
        h->addSpacing(12);
        digitView_ = new QLabel(bcd_);
        digitView_->setObjectName("sevenSegmentDisplay");
        digitView_->setFixedSize(sc(30), sc(48));
        digitView_->setScaledContents(true);
        h->addWidget(digitView_);
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(bcd_);
        row->addStretch();
        v->addLayout(row);
    }

    // The clock: the wave, play/pause and the edge.
    wave_ = new ClockWaveView(this);
    auto* waveRow = new QHBoxLayout;
    waveRow->addStretch();
    waveRow->addWidget(wave_);
    waveRow->addStretch();
    v->addLayout(waveRow);
    auto* controls = new QHBoxLayout;
    playPause_ = new QPushButton(LogicKit::text("Play / Pause", "Start / Pause"), this);
    playPause_->setObjectName("playPauseButton");
    playPause_->setFlat(true);
    playPause_->setStyleSheet(QString("QPushButton { color: %1; border: none; background: transparent; }").arg(LogicKit::accent().name()));
    connect(playPause_, &QPushButton::clicked, this, [this] {
        if (clockRunning())
            waveTimer_->stop();
        else
            startClock();
    });
    trigger_ = new ohm::SegmentedControl({LogicKit::text("Rising Edge", "Steigende Flanke"), LogicKit::text("Falling Edge", "Fallende Flanke")}, this);
    trigger_->setObjectName("triggerSegmentedControl");
    ohm::SegmentedControl::Look look;
    look.tint = dark ? LogicKit::accent() : QColor(0, 122, 255);
    look.dividers = false;
    look.font.setPixelSize(14);
    trigger_->setLook(look);
    trigger_->setSelectedSegmentIndex(ohm::settings().get(edgeKey(s.triggerKey)) == 0 ? 0 : 1);
    connect(trigger_, &ohm::SegmentedControl::valueChanged, this, [this](int index) {
        ohm::settings().set(edgeKey(wiring().triggerKey), index);
        ohm::SettingsStore::standard().synchronize();
        updateDiagram();
    });
    // Side by side where both fit the page, else play/pause over the edges.
    const int room = ohm::DeviceProfile::current().pageWidth() - v->contentsMargins().left() - v->contentsMargins().right();
    const bool stacked = playPause_->sizeHint().width() + 12 + trigger_->sizeHint().width() > room;
    controls->addStretch();
    controls->addWidget(playPause_);
    if (stacked) {
        controls->addStretch();
        v->addLayout(controls);
        controls = new QHBoxLayout;
        controls->addStretch();
    } else {
        controls->addSpacing(12);
    }
    controls->addWidget(trigger_);
    controls->addStretch();
    v->addLayout(controls);

    diagram_ = new PictureLabel(this);
    diagram_->setObjectName("timingDiagram");
    diagram_->onClick = [this] { LogicKit::zoom(this, diagramZoomImage()); };
    diagram_->setCursor(Qt::PointingHandCursor);
    v->addWidget(diagram_, 0, Qt::AlignHCenter);
    // Fitted as the page is built, so a page built ahead is laid out with it
    // and shows at the tap without fitting it or laying out again.
    updateDiagram();

    if (!s.switchKeys.empty()) {
        const bool plural = s.switchKeys.size() > 1;
        hint_ = new QLabel(plural ? LogicKit::text("tap on the switches to change their states ...", "drücke auf die Schalter um ihre Zustände zu ändern ...")
                                  : LogicKit::text("tap on the switch to change its state ...", "drücke auf den Schalter um seinen Zustand zu ändern ..."),
                           this);
        hint_->setObjectName("tapOnSwitchView");
        hint_->setAlignment(Qt::AlignCenter);
        hint_->setWordWrap(true);
        hint_->setStyleSheet(dark ? "color: rgb(0,200,0);" : "color: black;");
        v->addWidget(hint_);
        hintTimer_ = new ohm::ScreenTimer(this, [this] { ohm::Animations::fade(hint_, 1.0, 0.0, kHintFadeSeconds); });
        hintTimer_->start(kHintSeconds, false);
    }
    v->addStretch();

    waveTimer_ = new ohm::ScreenTimer(this, [this] { onTick(); });
}

void SequentialScreen::viewWillAppear(bool) {
    wave_->setPosition(0);
    switch (kind_) {
    case Kind::SR:
        for (QLabel* l : levels_) l->setVisible(false);  // the first tick shows the right ones
        break;
    case Kind::UpCounter:
    case Kind::DownCounter:
        ripple_.reset();
        counter_ = 0;
        showCounterState();
        break;
    case Kind::ShiftRegister:
        register_.reset();
        showCounterState();
        loadButtonStates();
        break;
    default: loadButtonStates(); break;
    }
    setLEDs();
    updateDiagram();
    startClock();
}

void SequentialScreen::viewWillDisappear(bool) {
    waveTimer_->stop();
    counter_ = 0;
    // A hint still waiting for its fade goes at once: nothing runs after the screen has gone.
    if (hintTimer_ && hintTimer_->isActive()) {
        hintTimer_->stop();
        ohm::Animations::fade(hint_, 0.0, 0.0, 0);
    }
}

bool SequentialScreen::clockRunning() const { return waveTimer_ && waveTimer_->isActive(); }

void SequentialScreen::startClock() {
    if (!clockRunning()) waveTimer_->start(kTickSeconds, true);
}

void SequentialScreen::onTick() {
    const Wiring& s = wiring();
    const auto edge = ohm::settings().get(edgeKey(s.triggerKey)) == 0 ? LogicClock::Edge::Rising : LogicClock::Edge::Falling;
    const auto t = LogicClock::tick(counter_, wave_->periodLength(), edge, LogicKit::phone());
    wave_->setPosition(t.drawn);
    counter_ = t.next;
    if (kind_ == Kind::SR) {
        const bool set = selected(0);
        showLevels({!set, set});  // set: S = 1 and R = 0
    }
    if (t.edge) edgeAction();
}

void SequentialScreen::edgeAction() {
    using namespace LogicCircuits;
    // Selected J, K, D and T buttons stand for 0; the selected SR switch for set.
    switch (kind_) {
    case Kind::SR: setOutputState(sr(selected(0))); break;
    case Kind::JK:
        if (auto q = jk(!selected(0), !selected(1), outputState())) setOutputState(*q);
        break;
    case Kind::D: setOutputState(d(!selected(0))); break;
    case Kind::T:
        if (auto q = t(!selected(0), outputState())) setOutputState(*q);
        break;
    case Kind::Divider: setOutputState(!outputState()); break;
    case Kind::UpCounter:
    case Kind::DownCounter:
        ripple_.clock();
        showCounterState();
        break;
    case Kind::ShiftRegister:
        register_.shift(!selected(0));
        showCounterState();
        break;
    }
}

bool SequentialScreen::selected(int i) const { return i < int(switches_.size()) && switches_[size_t(i)]->isChecked(); }

bool SequentialScreen::outputState() const {
    const char* key = wiring().outputKey;
    return key && ohm::settings().get(stateKey(key));
}

void SequentialScreen::setOutputState(bool q) {
    ohm::settings().set(stateKey(wiring().outputKey), q);
    ohm::SettingsStore::standard().synchronize();
    setLEDs();
}

void SequentialScreen::pressSwitch(int i) {
    QPushButton* b = switches_[size_t(i)];
    ohm::settings().set(stateKey(wiring().switchKeys[size_t(i)]), b->isChecked());
    applySwitchLook(i);
    if (kind_ == Kind::SR) return;  // its level pictures follow on the next tick
    ohm::SettingsStore::standard().synchronize();
    loadButtonStates();
}

void SequentialScreen::loadButtonStates() {
    // A stored YES (selected) is logic 0.
    std::vector<bool> zeroShown;
    for (const char* key : wiring().switchKeys) zeroShown.push_back(ohm::settings().get(stateKey(key)));
    showLevels(zeroShown);
}

// One flag per input: its 0 picture is shown, else its 1 picture.
void SequentialScreen::showLevels(const std::vector<bool>& zeroShown) {
    for (size_t k = 0; k < zeroShown.size() && 2 * k + 1 < levels_.size(); ++k) {
        levels_[2 * k]->setVisible(zeroShown[k]);
        levels_[2 * k + 1]->setVisible(!zeroShown[k]);
    }
}

void SequentialScreen::applySwitchLook(int i) {
    // Normal and selected faces; in the dark both drawn as templates in the tint.
    const bool sr = kind_ == Kind::SR;
    const QImage normal = ohm::Resources::image(switchFace(false));
    const QImage chosen = ohm::Resources::image(switchFace(true));
    const QColor tint = sr ? QColor(4, 200, 0) : QColor(255, 59, 48);
    QPushButton* b = switches_[size_t(i)];
    const QImage& face = b->isChecked() ? chosen : normal;
    const QImage shown = LogicKit::dark() ? LogicKit::templateImage(face, tint) : face;
    b->setIcon(shown.isNull() ? QIcon() : ohm::SharedIcons::ofPicture(shown));
}

void SequentialScreen::showLed(int i, bool lit) {
    if (i >= int(leds_.size())) return;
    QLabel* led = leds_[size_t(i)];
    led->setProperty("tag", lit ? 1 : 0);
    const QImage& img = LogicKit::ledImage(lit);
    if (img.isNull())
        led->clear();
    else
        led->setPixmap(QPixmap::fromImage(img));
}

bool SequentialScreen::ledLit(int i) const {
    return i >= 0 && i < int(leds_.size()) && leds_[size_t(i)]->property("tag").toInt() == 1;
}

void SequentialScreen::setLEDs() {
    if (!wiring().outputKey) return;
    const bool q = outputState();
    showLed(0, q);
    showLed(1, !q);  // the inverted output, where there is one
}

void SequentialScreen::showCounterState() {
    for (int i = 0; i < 3; ++i) showLed(i, kind_ == Kind::ShiftRegister ? register_.bit(i) : ripple_.led(i));
    // The digit comes from what the LEDs show.
    digit_ = (ledLit(2) ? 4 : 0) + (ledLit(1) ? 2 : 0) + (ledLit(0) ? 1 : 0);
    const QImage img = ohm::Resources::image(digitName(digit_));
    if (img.isNull())
        digitView_->clear();
    else
        digitView_->setPixmap(QPixmap::fromImage(img));
}

void SequentialScreen::updateDiagram() {
    const QImage picture = ohm::Resources::image(diagramName());
    if (picture.isNull()) {
        diagramFrom_ = 0;
        diagram_->setImage({});
        return;
    }
    // The register's diagram is lower on a short landscape pad, the picture fitted in.
    const int cut = kind_ == Kind::ShiftRegister && LogicKit::shortLandscapePad() ? 35 : 0;
    const QSize size(sc(picture.width()), sc(picture.height()) - cut);
    const bool dark = LogicKit::dark();
    if (picture.cacheKey() == diagramFrom_ && dark == diagramDark_ && size == diagramSize_) return;
    diagramFrom_ = picture.cacheKey();
    diagramDark_ = dark;
    diagramSize_ = size;
    const QImage img = LogicKit::look(picture);
    diagram_->holdImage(img);
    LogicKit::fitPicture(diagram_, img, size);
}

QPushButton* SequentialScreen::switchButton(int i) const {
    return i >= 0 && i < int(switches_.size()) ? switches_[size_t(i)] : nullptr;
}
QLabel* SequentialScreen::levelPicture(int i) const { return i >= 0 && i < int(levels_.size()) ? levels_[size_t(i)] : nullptr; }
QLabel* SequentialScreen::led(int i) const { return i >= 0 && i < int(leds_.size()) ? leds_[size_t(i)] : nullptr; }
QLabel* SequentialScreen::digitView() const { return digitView_; }

QImage SequentialScreen::circuitZoomImage() const {
    // The circuit with the switches and LEDs laid over it.
    if (!circuitArea_ || circuit_->image().isNull()) return {};
    return LogicKit::capture(circuitArea_);
}

QImage SequentialScreen::diagramZoomImage() const { return diagram_ ? LogicKit::filled(diagram_->image()) : QImage(); }

OHM_SCREEN(Calc33ViewControllerSub1IPAD, 33, 1);
OHM_SCREEN(Calc33ViewControllerSub2IPAD, 33, 2);
OHM_SCREEN(Calc33ViewControllerSub3IPAD, 33, 3);
OHM_SCREEN(Calc33ViewControllerSub4IPAD, 33, 4);
OHM_SCREEN(Calc33ViewControllerSub5IPAD, 33, 5);
OHM_SCREEN(Calc33ViewControllerSub6IPAD, 33, 6);
OHM_SCREEN(Calc33ViewControllerSub7IPAD, 33, 7);
OHM_SCREEN(Calc33ViewControllerSub8IPAD, 33, 8);
