#include "tools/led/CurrentScreens.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Animations.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/led/LedScreenKit.h"
#include "tools/led/PwmWaveformView.h"
#include "tools/led/formulas/LedFormulas.h"
#include "core/values/Units.h"
#include "platform/store/Settings.h"

namespace {

// Constant current: the switch. PWM: the slider's duty setting, kept as a float.
constexpr ohm::schema::ScreenBool kSwitch{{"SwitchState"}};
constexpr ohm::schema::ScreenReal kPwm{{"SL_1_SndVal", 0, true}};

ScreenDecl declare(int sub) {
    ScreenDecl s;
    s.prefix = QStringLiteral("C10S%1").arg(sub);
    s.heading = sub == 4 ? LangText{"Constant current source LED driver", "LED Treiber mit Konstantstromquelle"}
                         : LangText{"LED backlight control via PWM", "Steuerung LED Hintergrundbeleuchtung durch PWM"};
    s.fields = {FieldDecl::generic("R<sub>SET</sub>", LedKit::resistanceUnits(), "Ω", 1)};
    s.results = {{Quantity::Current, {"Current (I):", "Strom (I):"}, true, {}}};
    const bool cc = sub == 4;
    s.example = {{.dVal = cc ? "36" : "3", .dUnit = "Ω", .rVal = cc ? 36.0 : 3.0, .rUnit = "Ω", .eVal1 = {},
                  .eVal2 = {}, .maxVal = {}, .dF = 0, .rF = 1, .sndVal = std::nullopt}};
    const QString pic = QStringLiteral("Calc10_sub%1_pic").arg(sub, 2, 10, QChar('0'));
    s.pictures = {{.name = pic + "01", .resistors = true, .voltageLetter = true, .schematic = sub == 4, .labels = {}},
                  {.name = pic + "02", .voltageLetter = true, .labels = {}}};
    s.resultTexts = {{LedKit::kDash}};
    return s;
}

QLabel* layer(const QString& name) {
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    auto* l = new QLabel;
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setProperty("image", img);
    return l;
}

// Where the circuit picture shows its pixmap inside its label.
QRect pixmapRect(const QLabel* pic) {
    const QPixmap pm = pic->pixmap();
    if (pm.isNull()) return {};
    const QSize size = pm.deviceIndependentSize().toSize();
    return {QPoint((pic->width() - size.width()) / 2, (pic->height() - size.height()) / 2), size};
}

// The switch of the circuit, as fractions of its picture.
constexpr double kSwitchX = 300.0 / 400, kSwitchY = 65.0 / 330, kSwitchW = 60.0 / 400, kSwitchH = 60.0 / 330;

}  // namespace

// ---- shared -------------------------------------------------------------------

void LedRsetScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    mainHeading()->setWordWrap(true);  // long German headings fit a phone
    resultText_ = new ohm::MeasuredLabel;
    resultText_->setObjectName("resultText");
    resultText_->setStyleSheet(ohm::AppState::useDarkMode() ? "color: red;" : QString());
    extraArea()->addWidget(resultText_);
}

void LedRsetScreen::exampleButtonPressed() {
    // The example leaves the chosen unit of the current as it is.
    const auto unit = keys().get(ohm::TemplateKey::US, 0);
    CalculatorScreen::exampleButtonPressed();
    if (unit != keys().get(ohm::TemplateKey::US, 0)) {
        keys().set(ohm::TemplateKey::US, 0, unit);
        applyManualLoadChanges();
    }
}

double LedRsetScreen::rset() {
    auto* f = textField(1);
    if (!f) return value(1);
    const QString text = f->text();
    // A power of ten stays: the digits cut are the number's before it.
    const qsizetype e = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    const QString exponent = e < 0 ? QString() : text.mid(e);
    const QStringList parts = text.left(e < 0 ? text.size() : e).split('.');
    if (parts.size() != 2 || parts[1].size() <= 2) return value(1);
    // At most two fraction digits: the field, its keys and the value follow the cut text.
    const QString cut = parts[0] + "." + parts[1].left(2) + exponent;
    const double factor = keys().get(ohm::FieldKey::rF, 1);
    const double v = cut.toDouble() * factor;
    writeField(1, {.text = cut, .value = v});  // the template's value too: what is shown is what a restart brings back
    return v;
}

void LedRsetScreen::showCurrent(double i) {
    setResult(0, i);
    if (!std::isfinite(i)) setResultText(0, QString::fromUtf8(LedKit::kDash));
    if (!resultText_) return;
    // The line spans the page: a new width of its current, on most keys, laid
    // the page out again for nothing. It keeps the room it has taken.
    if (!std::isfinite(i)) {
        ohm::PageKit::setTextKeepingRoom(resultText_, QStringLiteral("I = %1").arg(QString::fromUtf8(LedKit::kDash)));
        return;
    }
    ohm::PageKit::setTextKeepingRoom(resultText_, QStringLiteral("I = %1 %2")
                                 .arg(resultTextFor(Quantity::Current, i, 0).value_or(QString()),
                                      autoUnitFor(Quantity::Current, i)));
}

// ---- constant current -------------------------------------------------------

Calc10ViewControllerSub4IPAD::Calc10ViewControllerSub4IPAD(QWidget* parent) : LedRsetScreen(declare(4), parent) {}

namespace {
// The switch, closed and open, laid over the circuit.
const QString kSwitchClosed = QStringLiteral("Calc10_sub04_switch_closed"), kSwitchOpen = QStringLiteral("Calc10_sub04_switch_open");
}  // namespace

void Calc10ViewControllerSub4IPAD::decodePicturesAhead() const {
    LedRsetScreen::decodePicturesAhead();
    for (const QString& name : {kSwitchClosed, kSwitchOpen}) ohm::Resources::decodeAhead(name, {});
}

bool Calc10ViewControllerSub4IPAD::switchClosed() const { return keys().get(kSwitch); }

void Calc10ViewControllerSub4IPAD::viewDidLoad() {
    LedRsetScreen::viewDidLoad();
    closed_ = layer(kSwitchClosed);
    opened_ = layer(kSwitchOpen);
    closed_->setObjectName("switchClosed");
    opened_->setObjectName("switchOpened");
    for (QLabel* l : {opened_, closed_}) {
        addOverPicture(0, l, 0.5, 0.5);
        ohm::Animations::fade(l, 0, 0, 0);
    }
    switchButton_ = new QPushButton;
    switchButton_->setObjectName("switchButton");
    ohm::nameButton(switchButton_, ::Lang::text("Switch", "Schalter"));
    switchButton_->setFlat(true);
    switchButton_->setFocusPolicy(Qt::NoFocus);
    switchButton_->setCursor(Qt::PointingHandCursor);
    switchButton_->setStyleSheet("QPushButton { background: transparent; border: none; }");
    connect(switchButton_, &QPushButton::clicked, this, [this] { doSwitchAction(); });
    addOverPicture(0, switchButton_, kSwitchX, kSwitchY);

    hint_ = new QLabel(Lang::text("tap on the switch to change its state ...",
                                  "drücke auf den Schalter um seinen Zustand zu ändern ..."));
    hint_->setObjectName("tapOnSchematicToTextView");
    hint_->setWordWrap(true);
    hint_->setStyleSheet(ohm::AppState::useDarkMode() ? "color: #30d030;" : "color: #108010;");
    extraArea()->insertWidget(0, hint_);
    // Owned: stopped when the screen leaves, a new appearance starts it anew.
    hintTimer_ = makeTimer([this] { ohm::Animations::fade(hint_, 1, 0, 0.5); });
    place();
    doSwitchAnimation();
    doCalculation();
}

void Calc10ViewControllerSub4IPAD::place() {
    auto* pic = closed_ ? qobject_cast<QLabel*>(closed_->parentWidget()) : nullptr;
    if (!pic) return;
    const QRect r = pixmapRect(pic);
    if (r.isEmpty()) return;
    // Scaled again only for a new size: each appearance places the switch.
    const bool scale = r.size() != switchPixmapsFor_.size();
    switchPixmapsFor_ = r;
    for (QLabel* l : {opened_, closed_}) {
        const QImage img = l->property("image").value<QImage>();
        if (scale && !img.isNull())
            l->setPixmap(QPixmap::fromImage(img.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        l->setGeometry(r);
    }
    const QSize b(int(kSwitchW * r.width()), int(kSwitchH * r.height()));
    switchButton_->setGeometry(int(r.x() + kSwitchX * r.width() - b.width() / 2.0),
                               int(r.y() + kSwitchY * r.height() - b.height() / 2.0), b.width(), b.height());
    switchButton_->raise();
}

void Calc10ViewControllerSub4IPAD::viewDidAppear(bool animated) {
    LedRsetScreen::viewDidAppear(animated);
    place();
    if (hint_) {
        ohm::Animations::fade(hint_, 1, 1, 0);
        hintTimer_->start(3.0, false);
    }
}

void Calc10ViewControllerSub4IPAD::loadScreenKeys() {
    LedRsetScreen::loadScreenKeys();
    doSwitchAnimation();
}

void Calc10ViewControllerSub4IPAD::exampleButtonPressed() {
    keys().set(kSwitch, true);
    LedRsetScreen::exampleButtonPressed();
}

void Calc10ViewControllerSub4IPAD::doSwitchAction() {
    keys().set(kSwitch, !switchClosed());
    doSwitchAnimation();
    doCalculation();
}

void Calc10ViewControllerSub4IPAD::doSwitchAnimation() {
    if (!closed_ || !opened_) return;
    const bool on = switchClosed();
    ohm::Animations::fade(on ? closed_ : opened_, 0, 1, 0.5);
    ohm::Animations::fade(on ? opened_ : closed_, 1, 0, 0.5);
}

void Calc10ViewControllerSub4IPAD::doCalculation() {
    if (!resultText_) return;
    showCurrent(LedFormulas::constantCurrent(rset(), switchClosed()));
}

// ---- PWM ----------------------------------------------------------------------

Calc10ViewControllerSub5IPAD::Calc10ViewControllerSub5IPAD(QWidget* parent) : LedRsetScreen(declare(5), parent) {}

double Calc10ViewControllerSub5IPAD::setting() const {
    return LedFormulas::clampPwmSetting(double(float(keys().get(kPwm))));
}

PwmWaveformView* Calc10ViewControllerSub5IPAD::sineWaveLayer() const {
    for (auto* w : findChildren<PwmWaveformView*>())
        if (w->property("tag").toInt() == 100) return w;
    return nullptr;
}

void Calc10ViewControllerSub5IPAD::viewDidLoad() {
    LedRsetScreen::viewDidLoad();
    auto* area = extraArea();
    const bool dark = ohm::AppState::useDarkMode();
    const QString red = dark ? "color: red;" : QString();
    auto* caption = new QLabel(Lang::text("PWM Control", "PWM Kontrolle"));
    caption->setObjectName("pwmControlLabel");
    caption->setStyleSheet(red);
    slider_ = new ohm::Slider;
    slider_->setObjectName("slider1");
    slider_->setMinimumValue(-1);
    slider_->setMaximumValue(1);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double v) { sliderValue1Changed(v); });
    duty_ = new QLabel;
    duty_->setObjectName("dutyCycleLabel");
    vfb_ = new QLabel;
    vfb_->setObjectName("vfbLabel");
    error_ = new QLabel;
    error_->setObjectName("errorLabel");
    error_->setWordWrap(true);
    for (QLabel* l : {duty_, vfb_}) l->setStyleSheet(red);
    error_->setStyleSheet(dark ? "color: red;" : "color: #c00000;");
    wave_ = new PwmWaveformView;
    wave_->setProperty("tag", 100);
    wave_->setFixedHeight(180);
    wave_->setMinimumWidth(200);
    for (QWidget* w : std::initializer_list<QWidget*>{caption, slider_, duty_, vfb_, error_}) area->insertWidget(area->count() - 1, w);
    area->addWidget(wave_);
    updateTimer_ = makeTimer([this] { updatePWM(); });
    loaded_ = true;
    loadScreenKeys();
    doCalculation();
}

void Calc10ViewControllerSub5IPAD::viewDidAppear(bool animated) {
    LedRsetScreen::viewDidAppear(animated);
    // The wave shows a second after the screen comes up, and again after
    // every time it was left before its update came.
    if (wave_ && !wave_->hasContent()) updateTimer_->start(1.0, false);
}

void Calc10ViewControllerSub5IPAD::viewWillDisappear(bool animated) {
    LedRsetScreen::viewWillDisappear(animated);
    if (wave_) wave_->finish();  // no glide runs on behind a screen that has gone
}

void Calc10ViewControllerSub5IPAD::loadScreenKeys() {
    LedRsetScreen::loadScreenKeys();
    if (!loaded_) return;
    slider_->setValue(setting());
    // Loaded values reach the wave half a second later; a newer load replaces this one.
    if (wave_->hasContent() || isVisible()) updateTimer_->start(0.5, false);
}

void Calc10ViewControllerSub5IPAD::exampleButtonPressed() {
    keys().set(kPwm, 0.0f);
    LedRsetScreen::exampleButtonPressed();
}

void Calc10ViewControllerSub5IPAD::sliderValue1Changed(double v) {
    keys().set(kPwm, float(LedFormulas::clampPwmSetting(v)));
    updatePWM();
    doCalculation();
}

void Calc10ViewControllerSub5IPAD::updatePWM() {
    auto* w = sineWaveLayer();
    if (!w) return;
    w->setFrequency(0.05);
    w->setAmplitude(80.0);
    w->setDutycycle(setting());
}

void Calc10ViewControllerSub5IPAD::doCalculation() {
    if (!loaded_) return;
    const auto p = LedFormulas::pwm(setting(), rset());
    ohm::PageKit::setTextInPlace(error_, p.warning ? Lang::text("Attention: N-Channel MOSFET current limit exceeded (1.2A max)!!!",
                                           "Vorsicht: das N-Kanal MOSFET Stromlimit wurde überschritten (1.2A max)!!!")
                              : QString());
    showCurrent(p.i);
    ohm::PageKit::setTextInPlace(duty_, Lang::text("Duty Cycle", "Tastgrad") + QString::asprintf(": %.2f (%.f%%)", p.d, p.d * 100));
    ohm::PageKit::setTextInPlace(vfb_, "V<sub>FB</sub>: " + QString::fromStdString(Quantities::label(Quantity::Voltage, p.d * 0.2)));
}

OHM_SCREEN(Calc10ViewControllerSub4IPAD, 10, 4);
OHM_SCREEN(Calc10ViewControllerSub5IPAD, 10, 5);
