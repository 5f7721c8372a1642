#include "audio/scope/AudioScopeScreen.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QVariantAnimation>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "audio/scope/BrixAudioPlot.h"
#include "audio/scope/MicrophoneInput.h"
#include "core/keyboards/CustomView.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Switch.h"

namespace {

bool phone() { return ohm::DeviceProfile::current().isPhone(); }

// The label size's range is the slider's, kept here.
double storedLabelSize() { return std::clamp(ohm::settings().get(ohm::Key::C11FFTLabelSize), Calc11ViewControllerIPAD::kLabelSizeMin, Calc11ViewControllerIPAD::kLabelSizeMax); }

int storedSegment() { return int(std::clamp<int64_t>(ohm::settings().get(ohm::Key::C11SegmentedControl), 0, 2)); }
bool switchOn() { return ohm::settings().get(ohm::Key::C11Switch) != "OFF"; }

QString noDeviceText() {
    return Lang::text("No microphone: there is no audio input device, so nothing is captured.",
                           "Kein Mikrofon: Es ist kein Audio-Eingabegerät vorhanden, daher wird nichts aufgenommen.");
}

}  // namespace

Calc11ViewControllerIPAD::Calc11ViewControllerIPAD(QWidget* parent) : ohm::ViewController(parent) {}

Calc11ViewControllerIPAD::~Calc11ViewControllerIPAD() = default;

QLabel* Calc11ViewControllerIPAD::lbl(int n) const { return n >= 1 && n <= 5 ? lbl_[n - 1] : nullptr; }

void Calc11ViewControllerIPAD::viewDidLoad() {
    audioPlot_ = new BrixAudioPlot(this);
    audioPlot_->setObjectName("audioPlot");
    audioPlot_->onRefresh = [this] { pullCapture(); };
    for (int i = 0; i < 5; ++i) {
        lbl_[i] = new QLabel(this);
        lbl_[i]->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
    }
    uiSwitch_ = new ohm::Switch(this);
    uiSwitch_->setObjectName("uiSwitch");
    segmentedControl_ = new ohm::SegmentedControl({}, this);
    segmentedControl_->setObjectName("segmentedControl");
    sliderX_ = new ohm::Slider(this);
    sliderY_ = new ohm::Slider(this);
    sliderFFTLabelSize_ = new ohm::Slider(this);
    for (ohm::Slider* s : {sliderX_, sliderY_}) {
        s->setMinimumValue(0.5);
        s->setMaximumValue(50);
    }
    sliderFFTLabelSize_->setMinimumValue(kLabelSizeMin);
    sliderFFTLabelSize_->setMaximumValue(kLabelSizeMax);
    notice_ = new QLabel(this);
    notice_->setObjectName("noticeLabel");
    notice_->setWordWrap(true);
    notice_->hide();

    connect(uiSwitch_, &ohm::Switch::valueChanged, this, &Calc11ViewControllerIPAD::toggleMicrophone);
    connect(segmentedControl_, &ohm::SegmentedControl::valueChanged, this, &Calc11ViewControllerIPAD::plotTypeSegmentChanged);
    connect(sliderX_, &ohm::Slider::valueChanged, this, &Calc11ViewControllerIPAD::sliderValueXChanged);
    connect(sliderY_, &ohm::Slider::valueChanged, this, &Calc11ViewControllerIPAD::sliderValueYChanged);
    connect(sliderFFTLabelSize_, &ohm::Slider::valueChanged, this, &Calc11ViewControllerIPAD::sliderValueFFTLabelSizeChanged);
    loadTexts();
}

void Calc11ViewControllerIPAD::loadTexts() {
    segmentedControl_->setTitles({Lang::text("Waveform", "Signal"), Lang::text("Level", "Pegel"), "FFT"});
    showMicrophoneState();
    lbl_[1]->setText(Lang::text("Capture", "Type"));
    lbl_[2]->setText(Lang::text("time scale", "Zeit Skalierung"));
    lbl_[3]->setText(Lang::text("amplitude scale", "Amplitude Skalierung"));
    lbl_[4]->setText(Lang::text("FFT label size", "FFT Textgröße"));
}

void Calc11ViewControllerIPAD::viewWillAppear(bool) {
    scaleViews();
    // The graticule's frame lines, 1.5 px wide, in its 768 x 620 pixels.
    audioPlot_->setBackgroundImage(ohm::Resources::image("Calc11_oscilloscope_ipad"), QRectF(24, 30, 720, 560));
    audioPlot_->setColor(Qt::white);
    QFont f("Nimbus Sans");
    f.setWeight(QFont::Light);
    for (QLabel* l : lbl_) {
        f.setPointSizeF(l->font().pointSizeF());
        l->setFont(f);
    }
    segmentedControl_->setSelectedSegmentIndex(storedSegment());
}

void Calc11ViewControllerIPAD::viewDidAppear(bool) {
    shown_ = true;
    // First visit; the label size came later, so it has a mark of its own.
    if (!ohm::settings().has(ohm::Key::C11FirstTime)) {
        ohm::settings().set(ohm::Key::C11FirstTime, "NO");
        ohm::settings().set(ohm::Key::C11Switch, "ON");
        ohm::settings().set(ohm::Key::C11XSndVal, 1.0f);
        ohm::settings().set(ohm::Key::C11YSndVal, 5.0f);
        ohm::settings().set(ohm::Key::C11SegmentedControl, 0);
    }
    if (!ohm::settings().has(ohm::Key::C11FirstTime2024)) {
        ohm::settings().set(ohm::Key::C11FirstTime2024, "NO");
        ohm::settings().set(ohm::Key::C11FFTLabelSize, 18.0f);
    }
    setUIMode();
    initScope();
    // Permission counts as granted on the desktop: the answer is immediate.
    uiSwitch_->setOn(switchOn());
    updateScope();
    audioPlot_->setRefreshActive(true);
}

void Calc11ViewControllerIPAD::viewWillDisappear(bool) {
    shown_ = false;
    audioPlot_->setRefreshActive(false);
    microphone_.reset();  // stops the capture; a new one comes with the next visit
}

void Calc11ViewControllerIPAD::initScope() {
    sliderX_->setValue(ohm::settings().get(ohm::Key::C11XSndVal));
    sliderY_->setValue(ohm::settings().get(ohm::Key::C11YSndVal));
    sliderFFTLabelSize_->setValue(storedLabelSize());
    segmentedControl_->setSelectedSegmentIndex(storedSegment());
    audioPlot_->setPlotType(BrixAudioPlot::Buffer);
    audioPlot_->setShouldCenterYAxis(false);
    audioPlot_->setGain(float(sliderY_->value()));
    audioPlot_->setXScale(float(sliderX_->value()));
    audioPlot_->setLabelSize(float(sliderFFTLabelSize_->value()));
    QPointer<Calc11ViewControllerIPAD> self(this);
    microphone_ = std::make_unique<ohm::audio::MicrophoneInput>([self] {
        if (self) self->deviceLost();
    });
    noInput_ = !microphone_->available();
    if (!noInput_) notice_->hide();
    else showNotice(noDeviceText());
    showMicrophoneState();
}

void Calc11ViewControllerIPAD::updateScope() {
    const bool on = switchOn();
    if (microphone_) {
        if (on && shown_) microphone_->start();
        else microphone_->stop();
    }
    showMicrophoneState();
    captureType_ = storedSegment();
    switch (captureType_) {
    case 0: drawBufferPlot(); break;
    case 1: drawRollingPlot(); break;
    default: drawFFTPlot(); break;
    }
    if (captureType_ == 2) {
        fade(sliderFFTLabelSize_, 1);
        fade(lbl_[4], 1);
        fade(sliderX_, 0.25);
        fade(lbl_[2], 0.25);
        ohm::settings().set(ohm::Key::C11XSndVal, 1.0f);
        sliderX_->setValue(1.0);
        sliderX_->setEnabled(false);
    } else {
        fade(sliderFFTLabelSize_, 0.25);
        fade(lbl_[4], 0.25);
        fade(sliderX_, 1);
        fade(lbl_[2], 1);
        sliderX_->setEnabled(true);
    }
    audioPlot_->setGain(float(ohm::settings().get(ohm::Key::C11YSndVal)));
    audioPlot_->setXScale(float(ohm::settings().get(ohm::Key::C11XSndVal)));
    audioPlot_->setLabelSize(float(storedLabelSize()));
    loadTexts();
}

void Calc11ViewControllerIPAD::drawBufferPlot() {
    audioPlot_->setPlotType(BrixAudioPlot::Buffer);
    audioPlot_->setShouldMirror(false);
    audioPlot_->setShouldFill(false);
    audioPlot_->setShouldCenterYAxis(true);
    audioPlot_->setCaptureType(0);
}

void Calc11ViewControllerIPAD::drawRollingPlot() {
    audioPlot_->setPlotType(BrixAudioPlot::Rolling);
    audioPlot_->setShouldFill(true);
    audioPlot_->setShouldMirror(true);
    audioPlot_->setShouldCenterYAxis(true);
    audioPlot_->setCaptureType(1);
}

void Calc11ViewControllerIPAD::drawFFTPlot() {
    audioPlot_->setPlotType(BrixAudioPlot::Buffer);
    audioPlot_->setShouldFill(true);
    audioPlot_->setShouldMirror(false);
    audioPlot_->setShouldCenterYAxis(false);
    audioPlot_->setCaptureType(2);
}

void Calc11ViewControllerIPAD::pullCapture() {
    if (!microphone_ || !shown_) return;
    if (captureType_ == 2) {
        // The spectrum only in its own mode: the other two only copy points.
        if (microphone_->updateSpectrum()) {
            const auto& fft = microphone_->fft();
            audioPlot_->setMaxFrequency(fft.peakFrequency());
            audioPlot_->updateBuffer(fft.magnitudes().data(), int(fft.magnitudes().size()));
        }
    } else {
        microphone_->drain([this](const float* s, int n) { audioPlot_->updateBuffer(s, n); });
    }
}

void Calc11ViewControllerIPAD::toggleMicrophone(bool on) {
    ohm::settings().set(ohm::Key::C11Switch, on ? "ON" : "OFF");
    ohm::SettingsStore::standard().synchronize();
    updateScope();
}

void Calc11ViewControllerIPAD::plotTypeSegmentChanged(int index) {
    index = std::clamp(index, 0, 2);
    ohm::settings().set(ohm::Key::C11SegmentedControl, index);
    captureType_ = index;
    updateScope();
}

void Calc11ViewControllerIPAD::sliderValueXChanged(double v) {
    ohm::settings().set(ohm::Key::C11XSndVal, float(v));
    audioPlot_->setXScale(float(v));
}

void Calc11ViewControllerIPAD::sliderValueYChanged(double v) {
    ohm::settings().set(ohm::Key::C11YSndVal, float(v));
    audioPlot_->setGain(float(v));
}

void Calc11ViewControllerIPAD::sliderValueFFTLabelSizeChanged(double v) {
    ohm::settings().set(ohm::Key::C11FFTLabelSize, float(v));
    audioPlot_->setLabelSize(float(v));
}

// Without an input device the switch has nothing to turn on: it says so
// instead of "Microphone ON".
void Calc11ViewControllerIPAD::showMicrophoneState() {
    if (!lbl_[0]) return;
    if (noInput_) lbl_[0]->setText(Lang::text("No microphone", "Kein Mikrofon"));
    else lbl_[0]->setText(switchOn() ? Lang::text("Microphone ON", "Mikrofon EIN") : Lang::text("Microphone OFF", "Mikrofon AUS"));
    if (!uiSwitch_) return;
    uiSwitch_->setEnabled(!noInput_);
    // Without a device the switch stands off; the stored choice waits for the next one.
    const QSignalBlocker quiet(uiSwitch_);
    uiSwitch_->setOn(!noInput_ && switchOn());
}

void Calc11ViewControllerIPAD::deviceLost() {
    microphone_.reset();
    noInput_ = true;
    showMicrophoneState();
    showNotice(Lang::text("The microphone was disconnected: nothing is captured. Open the scope again to use another input device.",
                               "Das Mikrofon wurde getrennt: Es wird nichts aufgenommen. Öffne das Oszilloskop erneut, um ein anderes Eingabegerät zu nutzen."));
}

void Calc11ViewControllerIPAD::showNotice(const QString& text) {
    notice_->setText(text);
    notice_->show();
    scaleViews();
}

// The effect is only there while a control is dimmed or on its way: an
// undimmed control draws as any other.
void Calc11ViewControllerIPAD::fade(QWidget* w, double opacity) {
    auto apply = [w](double o) {
        if (o >= 0.999) {
            w->setGraphicsEffect(nullptr);
            return;
        }
        auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
        if (!e) w->setGraphicsEffect(e = new QGraphicsOpacityEffect(w));
        e->setOpacity(o);
    };
    auto* current = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    const double from = current ? current->opacity() : 1.0;
    for (auto* old : w->findChildren<QVariantAnimation*>(QStringLiteral("fade"), Qt::FindDirectChildrenOnly)) old->stop();
    if (!isVisible() || std::abs(from - opacity) < 1e-3) {
        apply(opacity);
        return;
    }
    auto* a = new QVariantAnimation(w);
    a->setObjectName("fade");
    a->setDuration(500);
    a->setEasingCurve(QEasingCurve::OutCubic);
    a->setStartValue(from);
    a->setEndValue(opacity);
    connect(a, &QVariantAnimation::valueChanged, w, [apply](const QVariant& v) { apply(v.toDouble()); });
    connect(a, &QVariantAnimation::finished, w, [apply, opacity] { apply(opacity); });
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void Calc11ViewControllerIPAD::setUIMode() {
    const bool dark = ohm::AppState::useDarkMode();
    const QString ink = dark ? "white" : "black";
    for (QLabel* l : lbl_) l->setStyleSheet("color: " + ink + ";");
    notice_->setStyleSheet("color: rgb(255, 149, 0);");
    CustomControls::setSwitchLookAfteriOS12(uiSwitch_, false);
    CustomControls::setSegmentControlLook(segmentedControl_, false, false, 14);
}

void Calc11ViewControllerIPAD::resizeEvent(QResizeEvent* e) {
    ohm::ViewController::resizeEvent(e);
    if (isViewLoaded()) scaleViews();
}

void Calc11ViewControllerIPAD::scaleViews() {
    if (!audioPlot_) return;
    const double w = width(), h = height();
    const bool isPhone = phone();
    const bool landscape = !isPhone && w > h && w >= 768 + 200;
    QRectF plot;
    if (isPhone || w <= 768) plot = QRectF(0, isPhone ? 0 : 70, w, std::round(w * 620.0 / 768.0));
    else if (landscape) plot = QRectF(w - 768, std::max(0.0, (h - 620) / 2), 768, 620);
    else plot = QRectF((w - 768) / 2, 70, 768, 620);
    audioPlot_->setGeometry(plot.toRect());

    double colW = isPhone ? w - 20 : 300;
    double x, y;
    if (landscape) {
        colW = std::min(colW, w - plot.width() - 10);
        x = std::max(0.0, (plot.left() - colW) / 2);
        y = std::max(0.0, plot.center().y() - 150);
    } else {
        x = (w - colW) / 2;
        y = plot.bottom() + 10;
    }
    const double gap = isPhone ? 0 : 10;
    auto place = [&](QWidget* wdg, double height) {
        wdg->setGeometry(QRectF(x, y, colW, height).toRect());
        y += height;
    };
    const QSize sw = uiSwitch_->sizeHint();
    lbl_[0]->setGeometry(QRectF(x, y, colW - sw.width() - 8, 31).toRect());
    uiSwitch_->setGeometry(QRectF(x + colW - sw.width(), y, sw.width(), 31).toRect());
    y += 31 + gap;
    place(lbl_[1], 31);
    place(segmentedControl_, 29);
    y += gap;
    place(lbl_[2], 31);
    place(sliderX_, 31);
    y += gap;
    place(lbl_[3], 31);
    place(sliderY_, 31);
    y += gap;
    place(lbl_[4], 31);
    place(sliderFFTLabelSize_, 31);
    if (notice_->isVisible()) {
        y += 8;
        const int nh = notice_->heightForWidth(int(colW));
        place(notice_, std::max(31, nh));
    }
    setMinimumHeight(int(std::ceil(std::max(y, plot.bottom()) + 10)));
}

// One screen for both idioms; the hosts know it by the layout "Calc11View".
OHM_SCREEN_ENTRY(Calc11ViewControllerIPAD, 11, 0, QStringLiteral("Calc11View"), std::nullopt);
