#include "tools/frequency/DemoScreens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Animations.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ZoomOverlay.h"
#include "tools/frequency/WaveLayers.h"
#include "tools/frequency/formulas/WaveformFormulas.h"
#include "core/values/Units.h"
#include "platform/store/Settings.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/SharedIcons.h"

namespace {

// The amplitude labels in the prefix of their size, as every value is written.
QString voltageText(double v) { return QString::fromStdString(Quantities::label(Quantity::Voltage, v)); }

// The sine demo's slider, held to 10..100; the Fourier demo's number of
// harmonics, held to 0..50; the first-visit marks.
constexpr ohm::schema::IntKey kSineSlider{"C6S6SL_1_SndVal", 0, 10, 100, true};
constexpr ohm::schema::IntKey kHarmonics{"C6S11SL_1_SndVal", 0, 0, 50, true};
constexpr ohm::schema::TextKey kSineFirstTime{"C6S6TF_FirstTime-V2", ""};
constexpr ohm::schema::TextKey kFourierFirstTime{"C6S11TF_FirstTime-V2", ""};
// The first visit starts on the square wave.
constexpr int kFirstWaveform = 1;

// The formula of the stored waveform, or of the one the first visit stores.
QString formulaPicture() {
    const int k = ohm::settings().has(kFourierFirstTime)
                      ? WaveformFormulas::kindOf(ohm::settings().get(ohm::Key::Calc6Sub11SegControlWaveform))
                      : kFirstWaveform;
    return QStringLiteral("Calc6_sub11_pic0%1").arg(k + 1);
}

using ohm::PageKit::heading;

QString waveformPicture(int i) { return QStringLiteral("Calc_pic0%1_black").arg(i + 1); }
void waveformPicturesAhead() {
    for (int i = 0; i < 4; ++i) ohm::Resources::decodeAhead(waveformPicture(i), {});
}

// The four waveform pictures as segments, 26 × 26, inverted in the dark.
ohm::SegmentedControl* waveformControl(QWidget* parent) {
    auto* c = new ohm::SegmentedControl({"", "", "", ""}, parent);
    c->setObjectName("waveformSegmentedControl");
    const QString names[4] = {::Lang::text("Sine", "Sinus"), ::Lang::text("Square", "Rechteck"), ::Lang::text("Triangle", "Dreieck"), ::Lang::text("Sawtooth", "Sägezahn")};
    for (int i = 0; i < 4; ++i) {
        ohm::nameButton(c->segment(i), names[i]);
        QImage img = ohm::Resources::image(waveformPicture(i));
        if (img.isNull()) continue;
        if (ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
        c->segment(i)->setIcon(ohm::SharedIcons::ofPicture(img.scaled(26, 26, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        c->segment(i)->setIconSize(QSize(26, 26));
    }
    return c;
}

void darkLook(ohm::SegmentedControl* c) {
    if (!ohm::AppState::useDarkMode()) return;
    auto look = c->look();
    look.tint = QColor::fromRgbF(0.28, 0.77, 1.0);
    c->setLook(look);
}

int storedAmplitude() {
    return int(ohm::settings().get(kSineSlider));
}

}  // namespace

// ---- Drag area -----------------------------------------------------------

WaveDragArea::WaveDragArea(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName("scrollView");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAutoFillBackground(false);
    setStyleSheet("background: transparent;");
    ohm::drawViewportPlain(this);
    viewport()->setCursor(Qt::OpenHandCursor);
    horizontalScrollBar()->setRange(0, extra_);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        offset_ = v;
        emit didScroll(offset_);
    });
}

void WaveDragArea::setExtraWidth(int extra) {
    extra_ = std::max(0, extra);
    horizontalScrollBar()->setRange(0, extra_);
}

double WaveDragArea::contentOffsetX() const { return offset_; }
void WaveDragArea::setContentOffsetX(double x) {
    offset_ = std::clamp(x, 0.0, double(extra_));
    {
        QSignalBlocker quiet(horizontalScrollBar());
        horizontalScrollBar()->setValue(int(std::lround(offset_)));
    }
    if (!signalsBlocked()) emit didScroll(offset_);
}

bool WaveDragArea::viewportEvent(QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton) break;
            dragging_ = true;
            pressX_ = m->position().x();
            pressValue_ = offset_;
            viewport()->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (!dragging_) break;
            // The content follows the pointer, as a scrolled page does.
            setContentOffsetX(pressValue_ - (m->position().x() - pressX_));
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!dragging_) break;
            dragging_ = false;
            viewport()->setCursor(Qt::OpenHandCursor);
            return true;
        default: break;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

// ---- Scrolling waveform --------------------------------------------------

Calc6ViewControllerSub6IPAD::Calc6ViewControllerSub6IPAD(QWidget* parent) : ohm::ViewController(parent) {
    setObjectName("Calc6ViewControllerSub6IPAD");
}

void Calc6ViewControllerSub6IPAD::decodePicturesAhead() const { waveformPicturesAhead(); }

void Calc6ViewControllerSub6IPAD::viewDidLoad() {
    if (!ohm::settings().has(kSineFirstTime)) {
        ohm::settings().set(kSineFirstTime, "NO");
        ohm::settings().set(ohm::Key::Calc6Sub6VpSwitch, false);
        ohm::settings().set(ohm::Key::Calc6Sub6VppSwitch, false);
        ohm::settings().set(kSineSlider, 100);
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->addWidget(heading(Lang::text("Signals: Frequency and Time", "Signale: Frequenz und Zeit"), this));
    hint_ = new QLabel(Lang::text("Scoll the waveform horizontally to change period and frequency",
                                  "Ziehe die Wellenform horizontal um die Periode und die Frequenz zu verändern"),
                       this);
    hint_->setObjectName("scrollInfoAtStart");
    hint_->setWordWrap(true);
    if (ohm::AppState::useDarkMode()) hint_->setStyleSheet("color: red;");
    v->addWidget(hint_);

    wave_ = new MySineWaveView(this);
    wave_->setObjectName("sineWaveView");
    wave_->setMinimumHeight(326);
    scroll_ = new WaveDragArea(wave_);
    connect(scroll_, &WaveDragArea::didScroll, this, [this](double x) { scrollViewDidScroll(x); });
    v->addWidget(wave_, 1);

    range_ = new ohm::SegmentedControl({"1 - 10", "10 - 100", "100 - 1k", "1k - 10k"}, this);
    range_->setObjectName("rangeSegmentedControl");
    range_->setSelectedSegmentIndex(int(std::clamp<long long>(ohm::settings().get(ohm::Key::Calc6Sub6SegControl), 0, 3)));
    connect(range_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { rangeSegmentedControlChanged(i); });
    waveform_ = waveformControl(this);
    waveform_->setSelectedSegmentIndex(WaveformFormulas::kindOf(ohm::settings().get(ohm::Key::Calc6Sub6SegControlWaveform)));
    connect(waveform_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { waveformSegmentedControlChanged(i); });
    darkLook(range_);
    darkLook(waveform_);
    v->addWidget(range_);
    v->addWidget(waveform_);

    auto* ampRow = new QHBoxLayout;
    amplitude_ = new ohm::Slider(this);
    amplitude_->setObjectName("amplitudeSlider");
    amplitude_->setMinimumValue(10);
    amplitude_->setMaximumValue(100);
    amplitude_->setValue(storedAmplitude());
    connect(amplitude_, &ohm::Slider::valueChanged, this, [this](double x) { amplitudeSliderChanged(x); });
    sliderLabel_ = new QLabel(this);
    sliderLabel_->setObjectName("sliderLabel");
    sliderLabel_->setMinimumWidth(60);
    ampRow->addWidget(amplitude_, 1);
    ampRow->addWidget(sliderLabel_);
    v->addLayout(ampRow);

    auto switchRow = [&](ohm::Switch*& sw, QLabel*& label, const ohm::schema::BoolKey& key, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(Lang::text("Show", "Anzeigen"), this));
        sw = new ohm::Switch(this);
        sw->setObjectName(name);
        sw->setOn(ohm::settings().get(key));
        if (ohm::AppState::useDarkMode()) {
            auto look = sw->look();
            look.onTint = QColor::fromRgbF(0.28, 0.77, 1.0);
            look.border = Qt::lightGray;
            look.borderWidth = 1;
            sw->setLook(look);
        }
        label = new QLabel(this);
        row->addWidget(sw);
        row->addWidget(label, 1);
        v->addLayout(row);
    };
    switchRow(vp_, vpLabel_, ohm::Key::Calc6Sub6VpSwitch, "vpSwitch");
    switchRow(vpp_, vppLabel_, ohm::Key::Calc6Sub6VppSwitch, "vppSwitch");
    connect(vp_, &QAbstractButton::toggled, this, [this](bool on) { vpSwitchStateChanged(on); });
    connect(vpp_, &QAbstractButton::toggled, this, [this](bool on) { vppSwitchStateChanged(on); });
    vpLabel_->setObjectName("VpLabel");
    vppLabel_->setObjectName("VppLabel");

    update_ = new ohm::ScreenTimer(this, [this] { updateSine(); });
    animate_ = new ohm::ScreenTimer(this, [this] { animateSine(); });
    fadeHint_ = new ohm::ScreenTimer(this, [this] { startupAnimation(); });
    const double a = storedAmplitude();
    vpLabel_->setText("Vp = " + voltageText(a / 20));
    vppLabel_->setText("Vpp = " + voltageText(a / 10));
    sliderLabel_->setText(voltageText(a / 10));
}

void Calc6ViewControllerSub6IPAD::viewDidAppear(bool animated) {
    ohm::ViewController::viewDidAppear(animated);
    // Each visit starts at the left end and shows the start-up sequence.
    scroll_->setGeometry(wave_->rect());
    scroll_->setExtraWidth(320);
    {
        QSignalBlocker quiet(scroll_);
        scroll_->setContentOffsetX(0);
    }
    offset_ = 0;
    ohm::Animations::fade(hint_, 1, 1, 0);
    update_->start(0.6, false);
    animate_->start(1.0, false);
    fadeHint_->start(2.0, false);
}

namespace {
// The screen's own timers and its wave's, which leaving stops.
std::vector<ohm::ScreenTimer*> endedAsItLeaves(const WaveLayerBase* wave, std::initializer_list<ohm::ScreenTimer*> own) {
    std::vector<ohm::ScreenTimer*> out(own);
    for (ohm::ScreenTimer* t : wave->findChildren<ohm::ScreenTimer*>()) out.push_back(t);
    return out;
}
}  // namespace

bool Calc6ViewControllerSub6IPAD::showsAgainAsLeft() const {
    return !runsAnything(endedAsItLeaves(wave_, {update_, animate_, fadeHint_}));
}

void Calc6ViewControllerSub6IPAD::viewWillDisappear(bool animated) {
    ohm::ViewController::viewWillDisappear(animated);
    for (auto* t : {update_, animate_, fadeHint_}) t->stop();
    wave_->startOver();
    // Let go between two steps, the slider stands where a new page puts it.
    amplitude_->setValue(storedAmplitude());
}

void Calc6ViewControllerSub6IPAD::updateSine() {
    const double a = storedAmplitude();
    wave_->setFrequency(offset_ / 1776.6 + 0.02);
    wave_->setAmplitude(a);
    wave_->setType(WaveformFormulas::kindOf(ohm::settings().get(ohm::Key::Calc6Sub6SegControlWaveform)));
    vpLabel_->setText("Vp = " + voltageText(a / 20));
    vppLabel_->setText("Vpp = " + voltageText(a / 10));
    sliderLabel_->setText(voltageText(a / 10));
    wave_->update();
}

void Calc6ViewControllerSub6IPAD::animateSine() {
    wave_->setFrequency(offset_ / 1776.6 + 0.04);
    scroll_->setContentOffsetX(35.5);  // reports through didScroll
}

void Calc6ViewControllerSub6IPAD::startupAnimation() { ohm::Animations::fade(hint_, 1, 0, 0.5); }

void Calc6ViewControllerSub6IPAD::scrollViewDidScroll(double x) {
    offset_ = x;
    // The drag area follows the wave's size.
    if (scroll_->geometry() != wave_->rect()) scroll_->setGeometry(wave_->rect());
    updateSine();
}

void Calc6ViewControllerSub6IPAD::rangeSegmentedControlChanged(int index) {
    if (index < 0 || index > 3) return;
    ohm::settings().set(ohm::Key::Calc6Sub6SegControl, index);
    wave_->setFrequency(0);
    updateSine();
}

void Calc6ViewControllerSub6IPAD::waveformSegmentedControlChanged(int index) {
    const int k = WaveformFormulas::kindOf(index);
    ohm::settings().set(ohm::Key::Calc6Sub6SegControlWaveform, k);
    wave_->setType(k);
    updateSine();
}

void Calc6ViewControllerSub6IPAD::amplitudeSliderChanged(double value) {
    ohm::settings().set(kSineSlider, std::clamp<long long>((long long)std::trunc(value), 10, 100));
    wave_->setAmplitude(0);
    updateSine();
}

void Calc6ViewControllerSub6IPAD::vpSwitchStateChanged(bool on) {
    ohm::settings().set(ohm::Key::Calc6Sub6VpSwitch, on);
    wave_->setAmplitude(0);
    updateSine();
}

void Calc6ViewControllerSub6IPAD::vppSwitchStateChanged(bool on) {
    ohm::settings().set(ohm::Key::Calc6Sub6VppSwitch, on);
    wave_->setAmplitude(0);
    updateSine();
}

// ---- Fourier series --------------------------------------------------------

Calc6ViewControllerSub11IPAD::Calc6ViewControllerSub11IPAD(QWidget* parent) : ohm::ViewController(parent) {
    setObjectName("Calc6ViewControllerSub11IPAD");
}

void Calc6ViewControllerSub11IPAD::decodePicturesAhead() const {
    waveformPicturesAhead();
    ohm::Resources::decodeAhead(formulaPicture(), {});
}

void Calc6ViewControllerSub11IPAD::viewDidLoad() {
    if (!ohm::settings().has(kFourierFirstTime)) {
        ohm::settings().set(kFourierFirstTime, "NO");
        ohm::settings().set(kHarmonics, 3);
        ohm::settings().set(ohm::Key::Calc6Sub11SegControlWaveform, kFirstWaveform);
    }
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(16, 12, 16, 12);
    v->addWidget(heading(Lang::text("Fourier series", "Fourierreihe"), this));
    wave_ = new FourierWaveView(this);
    wave_->setObjectName("fourierWaveView");
    wave_->setMinimumHeight(300);
    v->addWidget(wave_, 1);
    waveform_ = waveformControl(this);
    waveform_->setSelectedSegmentIndex(WaveformFormulas::kindOf(ohm::settings().get(ohm::Key::Calc6Sub11SegControlWaveform)));
    connect(waveform_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { waveformSegmentedControlChanged(i); });
    darkLook(waveform_);
    v->addWidget(waveform_);

    harmonics_ = new QWidget(this);
    auto* h = new QVBoxLayout(harmonics_);
    h->setContentsMargins(0, 0, 0, 0);
    harmonicsLabel_ = new QLabel(Lang::text("Number of harmonics", "Anzahl der harmonischen Frequenzkomponenten"), harmonics_);
    harmonicsLabel_->setObjectName("numberOfHarmonicsLabel");
    harmonicsLabel_->setWordWrap(true);  // the German words pass a 320-point phone's width
    auto* row = new QHBoxLayout;
    slider_ = new ohm::Slider(harmonics_);
    slider_->setObjectName("fourierFactorSlider");
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(50);
    const int n = int(ohm::settings().get(kHarmonics));
    slider_->setValue(n);
    connect(slider_, &ohm::Slider::valueChanged, this, [this](double x) { fourierFactorSliderChanged(x); });
    sliderLabel_ = new QLabel(QString::number(n), harmonics_);
    sliderLabel_->setObjectName("sliderLabel");
    sliderLabel_->setMinimumWidth(30);
    row->addWidget(slider_, 1);
    row->addWidget(sliderLabel_);
    h->addWidget(harmonicsLabel_);
    h->addLayout(row);
    v->addWidget(harmonics_);

    formula_ = new QLabel(this);
    formula_->setObjectName("formulaImageView");
    formula_->setAlignment(Qt::AlignCenter);
    formula_->setCursor(Qt::PointingHandCursor);
    formula_->installEventFilter(this);
    v->addWidget(formula_);
    v->addStretch(0);
    setFormulaImageView();
    update_ = new ohm::ScreenTimer(this, [this] { updateSine(); });
}

void Calc6ViewControllerSub11IPAD::viewDidAppear(bool animated) {
    ohm::ViewController::viewDidAppear(animated);
    update_->start(0.6, false);
}

bool Calc6ViewControllerSub11IPAD::showsAgainAsLeft() const { return !runsAnything(endedAsItLeaves(wave_, {update_})); }

void Calc6ViewControllerSub11IPAD::viewWillDisappear(bool animated) {
    ohm::ViewController::viewWillDisappear(animated);
    update_->stop();
    wave_->startOver();
    slider_->setValue(int(ohm::settings().get(kHarmonics)));
    // A new page shows the harmonics' controls until its first update.
    harmonicsShown_ = true;
    harmonics_->show();
    if (harmonics_->graphicsEffect()) ohm::Animations::fade(harmonics_, 1, 1, 0);
}

void Calc6ViewControllerSub11IPAD::updateSine() {
    const int n = int(ohm::settings().get(kHarmonics));
    const int k = WaveformFormulas::kindOf(ohm::settings().get(ohm::Key::Calc6Sub11SegControlWaveform));
    wave_->setFrequency(ohm::DeviceProfile::current().isPhone() ? 0.04 : 0.03);
    wave_->setAmplitude(100);
    wave_->setFourierFactor(n);
    wave_->setType(k);
    sliderLabel_->setText(QString::number(n));
    // The sine has no harmonics: their controls fade out and the formula takes their place.
    const bool show = k != WaveformFormulas::Sine;
    if (show == harmonicsShown_) return;
    harmonicsShown_ = show;
    if (show) {
        harmonics_->show();
        ohm::Animations::fade(harmonics_, 0, 1, 0.4);
    } else {
        ohm::Animations::fade(harmonics_, 1, 0, 0.4, [w = QPointer<QWidget>(harmonics_), this] {
            if (w && !harmonicsShown_) w->hide();
        });
    }
}

void Calc6ViewControllerSub11IPAD::waveformSegmentedControlChanged(int index) {
    const int k = WaveformFormulas::kindOf(index);
    ohm::settings().set(ohm::Key::Calc6Sub11SegControlWaveform, k);
    wave_->setType(k);
    updateSine();
    setFormulaImageView();
}

void Calc6ViewControllerSub11IPAD::fourierFactorSliderChanged(double value) {
    ohm::settings().set(kHarmonics, std::clamp<long long>((long long)std::trunc(value + 1e-6), 0, 50));
    wave_->setFourierFactor(0);
    updateSine();
}

void Calc6ViewControllerSub11IPAD::setFormulaImageView() {
    formulaName_ = formulaPicture();
    QImage img = ohm::Resources::image(formulaName_);
    if (!img.isNull() && ohm::AppState::useDarkMode()) img = InvertImage::inverseColor(img);
    formula_->setProperty("image", img);
    formula_->setPixmap(img.isNull() ? QPixmap() : QPixmap::fromImage(img));
}

bool Calc6ViewControllerSub11IPAD::eventFilter(QObject* o, QEvent* e) {
    if (o == formula_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        showZoomableImage();
        return true;
    }
    return ohm::ViewController::eventFilter(o, e);
}

void Calc6ViewControllerSub11IPAD::showZoomableImage() {
    ohm::PageKit::zoom(this, ohm::ImageOps::fillTransparency(formula_->property("image").value<QImage>(),
                                                        ohm::PageKit::zoomGround()));
}

OHM_SCREEN(Calc6ViewControllerSub6IPAD, 6, 6);
OHM_SCREEN(Calc6ViewControllerSub11IPAD, 6, 11);
