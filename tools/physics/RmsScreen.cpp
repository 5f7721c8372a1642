#include "tools/physics/RmsScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/keyboards/InvertImage.h"
#include "platform/ui/ButtonName.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/Settings.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/physics/formulas/PhysicsFormulas.h"

namespace {

const QStringList kVolts = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
const QStringList kNone = {" ", " ", " ", " ", " ", " ", " ", " ", " "};

// The waveform picked (a damaged one reads as the first), the strip's scroll
// position (as stored: one that is no number leaves the strip where it is)
// and the segment.
constexpr ohm::schema::ScreenInt kWaveform{{"SelectedWaveform", 0, 0, Rms::kWaveforms - 1}};
constexpr ohm::schema::ScreenReal kScroll{{"ScrollViewXPos", 0, false, -1e308, 1e308, true}};
constexpr ohm::schema::ScreenInt kSegment{{"SegControl"}};
bool letterV() { return ohm::settings().get(ohm::Key::VoltageCharacterType) == "V"; }
QString withLetter(QString s) { return letterV() ? s : s.replace('V', 'U'); }

const char* const kNames[10][2] = {
    {"Sine-wave voltage", "Sinusspannung"},
    {"Square-wave voltage", "Rechteckspannung"},
    {"Square pulse (1)", "Rechteckimpuls (1)"},
    {"Square pulse (2)", "Rechteckimpuls (2)"},
    {"Triangular voltage", "Dreieckspannung"},
    {"Sawtooth voltage", "Sägezahnspannung"},
    {"Triangular pulse", "Dreieckimpuls"},
    {"Sawtooth pulse", "Sägezahnimpuls"},
    {"Pulsating Voltage (1)", "Pulsierende Gleichspannung (1)"},
    {"Pulsating Voltage (2)", "Pulsierende Gleichspannung (2)"},
};
constexpr int kFormula[10] = {1, 2, 6, 3, 4, 4, 4, 5, 1, 6};

ScreenDecl declare() {
    const std::string v = letterV() ? "V" : "U";
    ScreenDecl s;
    s.prefix = "C28S1";
    s.heading = {"RMS Value Calculator", "RMS - Root Mean Square"};
    // Peak (or peak-to-peak) to RMS, RMS to peak, and the pulses' duty.
    s.parts = {{v + "<sub>PEAK</sub> to " + v + "<sub>RMS</sub>", v + "<sub>PEAK</sub> zu " + v + "<sub>RMS</sub>"},
               {v + "<sub>RMS</sub> to " + v + "<sub>PEAK</sub>", v + "<sub>RMS</sub> zu " + v + "<sub>PEAK</sub>"},
               {"ti/T factor", "ti/T Faktor"}};
    s.fields = {inPart(1, FieldDecl::generic(v + "<sub>PEAK</sub>", kVolts, "V", 1)),
                inPart(2, FieldDecl::generic(v + "<sub>RMS</sub>", kVolts, "V", 2)),
                inPart(3, FieldDecl::generic({"ti/T factor", "ti/T Faktor"}, kNone, "", 0))};
    s.results = {inPart(1, {Quantity::Voltage, v + "<sub>RMS</sub>"}),
                 inPart(2, {Quantity::Voltage, v + "<sub>PEAK</sub>"}),
                 inPart(2, {Quantity::Voltage, v + "<sub>PP</sub>"})};
    const auto ex = [](const char* d, double r) {
        return ExampleDecl{.dVal = d, .dUnit = "V", .rVal = r, .rUnit = "V", .rF = 1, .sndVal = std::nullopt};
    };
    s.example = {ex("100", 100), ex("5", 5), {.dVal = "0.5", .rVal = 0.5, .rF = 1, .sndVal = std::nullopt}};
    return s;
}

QImage picture(const QString& name, bool letter) {
    ohm::Resources::Variant variant;
    if (letter) variant.voltageLetter = letterV() ? 'v' : 'u';
    QImage img = ohm::Resources::image(name, variant);
    return ohm::AppState::useDarkMode() ? InvertImage::inverseColor(img) : img;
}

}  // namespace

Calc28ViewControllerIPAD::Calc28ViewControllerIPAD(QWidget* parent) : CalculatorScreen(declare(), parent) {}

void Calc28ViewControllerIPAD::viewDidLoad() {
    strip_ = new QScrollArea(this);
    strip_->setObjectName("scrollView");
    strip_->setFixedHeight(130);
    strip_->setFrameShape(QFrame::NoFrame);
    strip_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A strip of choices: its bar says more follow.
    strip_->setProperty("scrollsSideways", true);
    nameButton_ = new QPushButton(this);
    nameButton_->setObjectName("waveformLabelButton");
    nameButton_->setFlat(true);
    connect(nameButton_, &QPushButton::clicked, this, [this] { waveformLabelButtonPressed(); });
    segment_ = new ohm::SegmentedControl({withLetter("Vpeak"), withLetter("Vpp")}, this);
    segment_->setObjectName("segControl");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { segmentedControlPressed(i); });
    waveformPic_ = new QLabel(this);
    labelledPic_ = new QLabel(this);
    formulaPic_ = new QLabel(this);
    warningLabel_ = new QLabel(withLetter("Vpeak = Vpp !!!"), this);
    warningLabel_->setStyleSheet("color: red;");
    warningLabel_->setVisible(false);
    warningTimer_ = makeTimer([this] { warningLabel_->setVisible(false); });
    createScrollView();
    CalculatorScreen::viewDidLoad();
    auto* choose = new QHBoxLayout;
    choose->addWidget(new QLabel(Lang::text("Choose Input:", "Eingabe wählen:"), this));
    choose->addWidget(segment_);
    choose->addWidget(warningLabel_);
    choose->addStretch(1);
    partArea(1)->addLayout(choose);  // which input the first calculation takes
    extraArea()->addWidget(new QLabel(Lang::text("Select A Waveform", "Signalform Auswählen"), this));
    extraArea()->addWidget(strip_);
    extraArea()->addWidget(nameButton_);
    // Side by side on the pad, one under the other on a phone.
    QBoxLayout* pics = ohm::DeviceProfile::current().isPhone() ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    pics->addWidget(waveformPic_);
    pics->addWidget(labelledPic_);
    pics->addWidget(formulaPic_);
    extraArea()->addLayout(pics);
    connect(strip_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int x) {
        if (!scrolling_) keys().set(kScroll, double(x));
    });
    loadScreenKeys();
    doCalculation();
}

void Calc28ViewControllerIPAD::createScrollView() {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(10, 5, 10, 5);
    for (int i = 0; i < Rms::kWaveforms; ++i) {
        auto* b = new QPushButton(row);
        b->setObjectName(QStringLiteral("waveformButton%1").arg(i));
        ohm::nameButton(b, ::Lang::text("Waveform %1", "Signalform %1").arg(i + 1));
        b->setProperty("tag", i);
        const QImage img = picture(QString("Calc28_pic%1").arg(i + 1), false);
        b->setIcon(QPixmap::fromImage(img));
        b->setIconSize(QSize(144, 90));
        b->setFixedSize(160, 110);
        connect(b, &QPushButton::clicked, this, [this, i] { waveformButtonPressed(i); });
        h->addWidget(b);
        buttons_.push_back(b);
    }
    strip_->setWidget(row);
}

void Calc28ViewControllerIPAD::loadScreenKeys() {
    waveform_ = int(keys().get(kWaveform));
    seg_ = keys().get(kSegment) == 1 ? 1 : 0;
    if (!segment_) return;
    {
        QSignalBlocker block(segment_);
        segment_->setSelectedSegmentIndex(seg_);
    }
    checkIsVppAllowed();
    updateSegControlRelatedText();
    doWaveformButtonAnimation();
    waveformLabelButtonPressed();
    const double x = keys().get(kScroll);
    scrolling_ = true;
    if (std::isfinite(x)) strip_->horizontalScrollBar()->setValue(int(std::clamp(x, 0.0, 1e6)));
    scrolling_ = false;
}

void Calc28ViewControllerIPAD::exampleButtonPressed() {
    keys().set(kWaveform, 0);
    keys().set(kScroll, 0.0);
    keys().set(kSegment, 0);
    CalculatorScreen::exampleButtonPressed();
}

void Calc28ViewControllerIPAD::waveformButtonPressed(int index) {
    if (index < 0 || index >= Rms::kWaveforms) return;
    keys().set(kWaveform, index);
    waveform_ = index;
    waveformLabelButtonPressed();
    doWaveformButtonAnimation();
    doCalculation();
}

// Frames the chosen button and brings it to the middle of the strip.
void Calc28ViewControllerIPAD::waveformLabelButtonPressed() {
    const QString blue = ohm::AppState::useDarkMode() ? "rgb(71,196,255)" : "rgb(0,122,255)";
    for (int i = 0; i < int(buttons_.size()); ++i)
        buttons_[size_t(i)]->setStyleSheet(i == waveform_ ? QString("border: 2px solid %1; border-radius: 5px;").arg(blue)
                                                         : "border: 1px solid lightgray; border-radius: 5px;");
    scrolling_ = true;
    if (QPushButton* b = waveformButton(waveform_)) strip_->ensureWidgetVisible(b, strip_->width() / 2 - b->width() / 2, 0);
    scrolling_ = false;
    checkIsVppAllowed();
}

void Calc28ViewControllerIPAD::doWaveformButtonAnimation() {
    if (!nameButton_) return;
    const bool de = Lang::isGerman();
    nameButton_->setText(QString::fromUtf8(kNames[waveform_][de ? 1 : 0]).toUpper());
    const int n = waveform_ + 1;
    waveformPic_->setPixmap(QPixmap::fromImage(picture(QString("Calc28_pic%1").arg(n), false)));
    labelledPic_->setPixmap(QPixmap::fromImage(picture(QString("Calc28_pic%1").arg(n), true)));
    formulaPic_->setPixmap(QPixmap::fromImage(picture(QString("Calc28_formula%1").arg(kFormula[waveform_]), true)));
}

// Only the waveforms symmetric about zero take a peak-to-peak input.
void Calc28ViewControllerIPAD::checkIsVppAllowed() {
    if (seg_ != 1 || Rms::peakToPeakAllowed(waveform_)) return;
    seg_ = 0;
    keys().set(kSegment, 0);
    if (segment_) {
        QSignalBlocker block(segment_);
        segment_->setSelectedSegmentIndex(0);
    }
    updateSegControlRelatedText();
    warningLabel_->setVisible(true);
    warningTimer_->start(1.5, false);  // held 1 s, then gone as the fade ends
}

void Calc28ViewControllerIPAD::segmentedControlPressed(int index) {
    if (index < 0 || index > 1) return;
    seg_ = index;
    keys().set(kSegment, index);
    checkIsVppAllowed();
    updateSegControlRelatedText();
    doCalculation();
}

void Calc28ViewControllerIPAD::updateSegControlRelatedText() {
    const std::string v = letterV() ? "V" : "U";
    const std::string from = v + (seg_ == 1 ? "<sub>PP</sub>" : "<sub>PEAK</sub>");
    if (auto* l = partHeading(1))
        l->setText(QString::fromStdString(from + (Lang::isGerman() ? " zu " : " to ") + v + "<sub>RMS</sub>"));
    if (auto* l = fieldCaption(1)) l->setText(QString::fromStdString(from));
}

void Calc28ViewControllerIPAD::doCalculation() {
    // ti/T counts only where the waveform has it; there a value outside 0..1
    // stays as typed and the results that rest on it show none, saying why.
    const bool duty = Rms::usesDuty(waveform_);
    if (auto* f = textField(3)) f->setEnabled(duty);
    const double d = value(3);
    const Rms::Results r = Rms::compute(waveform_, seg_ == 1, value(1), value(2), d);
    const bool outside = duty && !(d >= 0 && d <= 1);
    const auto checked = [&](double v, bool fromRms) {
        if (outside) return Checked::none(Rms::kDutyOutside);
        if (duty && fromRms && d == 0) return Checked::none(Rms::kNoPulse);
        return Domain::finiteOrBeyond(v);  // a finite input has a finite RMS, peak and swing
    };
    setResult(0, checked(r.vrms, false));
    setResult(1, checked(r.vpeak, true));
    setResult(2, checked(r.vpp, true));
}

OHM_SCREEN(Calc28ViewControllerIPAD, 28, 1);
