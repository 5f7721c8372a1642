#include "tools/frequency/FrequencyScreens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/keyboards/MainKeyboard.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Lang.h"
#include "platform/store/Settings.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "platform/ui/PageKit.h"
#include "tools/basics/search/ResultGrid.h"
#include "tools/frequency/formulas/FrequencyFormulas.h"
#include "tools/basics/PreferredSeries.h"

namespace {

// Wavelength: the medium, 0..2 (another value leaves the one shown).
constexpr ohm::schema::ScreenInt kMedium{{"SegControl"}};

const QStringList kFrequencyKeys{" ", " ", "mHz", "Hz", "kHz", "MHz", "GHz", " ", " "};
const QStringList kLengthKeys{" ", "µm", "mm", "cm", "m", "mil", "inch", "foot", " "};
const QStringList kNoKeys{" ", " ", " ", " ", " ", " ", " ", " ", " "};

ExampleDecl plain(const char* text, double v) {
    return {.dVal = text, .rVal = v, .rF = 1, .sndVal = std::nullopt};
}
ExampleDecl withUnit(const char* text, const char* unit, double v, double factor) {
    return {.dVal = text, .dUnit = unit, .rVal = v, .rUnit = unit, .rF = factor, .sndVal = std::nullopt};
}

// Shown and hidden as the inputs change: its sizes are kept per text.
QLabel* warningLabel(QWidget* parent, const char* name) {
    auto* l = new ohm::WrapLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::RichText);
    ohm::PageKit::showAsError(l);
    ohm::PageKit::keepsPlaceWhenHidden(l);
    l->hide();
    return l;
}

// ---- Wavelength and frequency -------------------------------------------

const LangText kMedia[] = {{"Air (20°C)", "Luft (20°C)"},
                           {"Water (25°C)", "Wasser (25°C)"},
                           {"Speed of Light", "Lichtgeschwindigkeit"}};

ScreenDecl declareWavelength() {
    ScreenDecl s;
    s.prefix = "C6S2";
    s.heading = {"Wavelength and Frequency", "Wellenlänge und Frequenz"};
    s.fields = {FieldDecl::generic({"Frequency", "Frequenz"}, kFrequencyKeys, "Hz", 1),
                FieldDecl::generic({"Wavelength λ", "Wellenlänge λ"}, kLengthKeys, "m", 2),
                FieldDecl::generic("ε<sub>r</sub> (f => λ)", kNoKeys, "", 0),
                FieldDecl::generic("ε<sub>r</sub> (λ => f)", kNoKeys, "", 0)};
    s.results = {{Quantity::Length, {"Frequency to Wavelength: λ", "Frequenz => Wellenlänge: λ"}},
                 {Quantity::Frequency, {"Wavelength to Frequency: f", "Wellenlänge => Frequenz: f"}},
                 {Quantity::Length, "3/4 λ"},
                 {Quantity::Length, "5/8 λ"},
                 {Quantity::Length, "1/2 λ"},
                 {Quantity::Length, "1/4 λ"}};
    s.example = {withUnit("300", "MHz", 3e8, 1e6), withUnit("1", "m", 1, 1), plain("1", 1), plain("1", 1)};
    s.pictures = {{.name = "Calc6_sub02_pic01"}, {.name = "Calc6_sub02_pic02"}, {.name = "Calc6_sub02_pic03"}};
    return s;
}

// ---- Parts per million ----------------------------------------------------

ScreenDecl declarePpm() {
    ScreenDecl s;
    s.prefix = "C6S3";
    s.heading = {"parts per million (ppm)", "Teile pro Million (ppm)"};
    const LangText toHz{"ppm to Hz", "ppm => Hz"}, toPpm{"Hz to ppm", "Hz => ppm"};
    s.fields = {underHeading(toHz, FieldDecl::generic({"Frequency", "Frequenz"}, kFrequencyKeys, "Hz", 1)),
                FieldDecl::generic({"Variation", "Abweichung"}, kNoKeys, "", 0),
                underHeading(toPpm, FieldDecl::generic({"Frequency", "Frequenz"}, kFrequencyKeys, "Hz", 3)),
                FieldDecl::generic({"f (min or max)", "f (min oder max)"}, kFrequencyKeys, "Hz", 4)};
    // The results with a unit first, so their selectors are US_0 .. US_5;
    // the screen lays p' out first in its section, Δx beside it.
    s.results = {{.quantity = Quantity::Frequency, .title = "Δf", .section = toHz},
                 {Quantity::Frequency, "f<sub>MIN</sub>"},
                 {Quantity::Frequency, "f<sub>MAX</sub>"},
                 {Quantity::Time, {"MAX - MIN Period", "MAX - MIN Periode"}},
                 {Quantity::Frequency, ""},
                 {Quantity::Time, {"MAX - MIN Period", "MAX - MIN Periode"}},
                 {Quantity::None, {"Variation", "Abweichung"}, false, "ppm"}};
    s.example = {withUnit("100", "kHz", 1e5, 1e3), plain("100", 100), withUnit("10000", "Hz", 1e4, 1),
                 withUnit("10000.1", "Hz", 10000.1, 1)};
    s.pictures = {{.name = "Calc6_sub03_pic01"}};
    return s;
}

// ---- Frequency and time -----------------------------------------------------

ScreenDecl declareFrequencyTime() {
    ScreenDecl s;
    s.prefix = "C6S8";
    s.heading = {"Frequency and Time", "Frequenz und Zeit"};
    const LangText cycles{"Calculate the time for the amount of clock cycles using the above frequency",
                          "Berechne die Zeit für die Anzahl der Takte basierend auf der oberen Frequenz"};
    const LangText time{"Time", "Zeit"};
    s.fields = {FieldDecl::component(KeyboardClass::Frequency, {"Frequency", "Frequenz"}, 1),
                underHeading(cycles, FieldDecl::generic({"Clock Cycles", "Takt-Zyklen"}, kNoKeys, "", 0)),
                underHeading(time, FieldDecl::component(KeyboardClass::Time, {"Period (T)", "Periode (T)"}, 3))};
    s.results = {{Quantity::Time, {"Period (T)", "Periode (T)"}},
                 {.quantity = Quantity::Time, .title = "", .section = cycles},
                 {.quantity = Quantity::Frequency, .title = {"Frequency", "Frequenz"}, .section = time}};
    s.example = {{.dVal = "1", .dUnit = "MHz", .rVal = 1e6, .rUnit = "MHz", .eVal1 = "0.1", .eVal2 = "1-10",
                  .maxVal = 89, .dF = 1, .rF = 1e6, .sndVal = 0},
                 plain("3", 3),
                 {.dVal = "500", .dUnit = "ms", .rVal = 0.5, .rUnit = "ms", .eVal1 = "0.1", .eVal2 = "100-1000",
                  .maxVal = 89, .dF = 100, .rF = 0.001, .sndVal = 40}};
    s.pictures = {{.name = "Calc6_sub08_pic01"}, {.name = "Calc6_sub08_pic02"}};
    return s;
}

// ---- Centre frequency ---------------------------------------------------------

ScreenDecl declareCentre() {
    ScreenDecl s;
    s.prefix = "C6S9";
    s.heading = {"Center Frequency", "Mittenfrequenz"};
    const ExampleDecl kHz[] = {
        {.dVal = "1", .dUnit = "kHz", .rVal = 1000, .rUnit = "kHz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
         .dF = 1, .rF = 1000, .sndVal = 0},
        {.dVal = "5", .dUnit = "kHz", .rVal = 5000, .rUnit = "kHz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
         .dF = 1, .rF = 1000, .sndVal = 40},
        {.dVal = "1.5", .dUnit = "kHz", .rVal = 1500, .rUnit = "kHz", .eVal1 = "0.1", .eVal2 = "1-10", .maxVal = 89,
         .dF = 1, .rF = 1000, .sndVal = 5}};
    // Two blocks: from the band edges, and from the centre and the bandwidth.
    s.parts = {{}, {}};
    s.fields = {inPart(1, FieldDecl::component(KeyboardClass::Frequency, "f<sub>1</sub>", 1)),
                inPart(1, FieldDecl::component(KeyboardClass::Frequency, "f<sub>2</sub>", 3)),
                inPart(2, FieldDecl::component(KeyboardClass::Frequency, "f<sub>0</sub>", 5)),
                inPart(2, FieldDecl::generic({"Bandwidth", "Bandbreite"}, kFrequencyKeys, "Hz", 7))};
    // Unit buttons first: centre, bandwidth and the two band edges are US_0 .. US_3.
    s.results = {inPart(1, {Quantity::Frequency, {"f<sub>0</sub> of f<sub>1</sub> and f<sub>2</sub>",
                                                  "f<sub>0</sub> aus f<sub>1</sub> und f<sub>2</sub>"}}),
                 inPart(1, {Quantity::Frequency, {"Bandwidth", "Bandbreite"}}),
                 inPart(2, {Quantity::Frequency, {"f<sub>1</sub> of f<sub>0</sub> and the bandwidth",
                                                  "f<sub>1</sub> aus f<sub>0</sub> und der Bandbreite"}}),
                 inPart(2, {Quantity::Frequency, {"f<sub>2</sub> of f<sub>0</sub> and the bandwidth",
                                                  "f<sub>2</sub> aus f<sub>0</sub> und der Bandbreite"}}),
                 inPart(1, {Quantity::None, {"Q-Factor of f<sub>1</sub> and f<sub>2</sub>", "Q-Faktor aus f<sub>1</sub> und f<sub>2</sub>"}, false}),
                 inPart(2, {Quantity::None, {"Q-Factor of f<sub>0</sub> and the bandwidth", "Q-Faktor aus f<sub>0</sub> und der Bandbreite"}, false})};
    s.example = {kHz[0], kHz[1], kHz[2], withUnit("100", "Hz", 100, 1)};
    s.pictures = {{.name = "Calc6_sub09_pic01"}, {.name = "Calc6_sub09_pic02"}};
    return s;
}

// ---- Crystal load capacitors -------------------------------------------------------

ScreenDecl declareCrystal() {
    ScreenDecl s;
    s.prefix = "C6S10";
    s.heading = {"Crystal Load Capacitors", "Quarz Lastkapazitäten"};
    FieldDecl load = FieldDecl::component(KeyboardClass::Capacitor, "C<sub>LOAD</sub>", 1);
    FieldDecl stray = FieldDecl::component(KeyboardClass::Capacitor, "C<sub>STRAY</sub>", 2);
    // Unit buttons 1 and 2, E buttons 3 and 4.
    load.unitTag = 1;
    load.eTag = 3;
    stray.unitTag = 2;
    stray.eTag = 4;
    load.tolerance = stray.tolerance = true;
    s.fields = {load, stray};
    s.results = {{Quantity::Capacitance, {"Symmetric: C<sub>1</sub> = C<sub>2</sub>", "Symmetrisch: C<sub>1</sub> = C<sub>2</sub>"}},
                 {Quantity::Capacitance, {"Next Lower E6 Value", "Nächstkleinere E6 Wert"}},
                 {Quantity::Capacitance, {"Next Higher E6 Value", "Nächsthöhere E6 Wert"}},
                 {Quantity::Capacitance, {"Asymmetric: C<sub>1</sub>", "Asymmetrisch: C<sub>1</sub>"}},
                 {Quantity::Capacitance, "C<sub>2</sub>"}};
    s.example = {{.dVal = "18", .dUnit = "pF", .rVal = 1.8e-11, .rUnit = "pF", .eVal2 = "10-100", .dF = 10, .rF = 1e-12, .sndVal = 3},
                 {.dVal = "2.7", .dUnit = "pF", .rVal = 2.7e-12, .rUnit = "pF", .eVal2 = "1-10", .dF = 1, .rF = 1e-12, .sndVal = 5}};
    s.pictures = {{.name = "Calc6Sub10_pic01", .resistors = true}, {.name = "Calc6Sub10_pic02"}};
    s.choice = ChoiceDecl{.suffix = "Picker",
                          .button = {"Next lower/higher E series setting", "Nächstkleinere/größere E-Reihe Einstellung"},
                          .plist = "LowerHigherESeries",
                          .rows = 5};
    s.resultTexts = {"not found"};
    return s;
}

}  // namespace

// ---- Wavelength and frequency -------------------------------------------

Calc6ViewControllerSub2IPAD::Calc6ViewControllerSub2IPAD(QWidget* parent) : CalculatorScreen(declareWavelength(), parent) {}

void Calc6ViewControllerSub2IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    auto* caption = new QLabel(Lang::text("Magnitude of the phase velocity", "Ausbreitungsgeschwindigkeit"), this);
    caption->setObjectName("velocityLabel");
    QStringList titles;
    for (const LangText& t : kMedia) titles << t.text();
    // The phone's German light takes its short form beside air and water.
    if (ohm::DeviceProfile::current().isPhone() && ohm::AppState::isGerman()) titles[2] = QStringLiteral("Lichtgeschw.");
    segment_ = new ohm::SegmentedControl(titles, this);
    segment_->setObjectName("velocitySegmentedControl");
    connect(segment_, &ohm::SegmentedControl::valueChanged, this, [this](int i) { velocitySegmentedControlChanged(i); });
    if (ohm::AppState::useDarkMode()) {
        auto look = segment_->look();
        look.tint = QColor::fromRgbF(0.28, 0.77, 1.0);
        segment_->setLook(look);
    }
    current_ = new QLabel(this);
    current_->setObjectName("currentVelocityLabel");
    extraArea()->addWidget(caption);
    extraArea()->addWidget(segment_);
    extraArea()->addWidget(current_);
    loadScreenKeys();
    doCalculation();
}

void Calc6ViewControllerSub2IPAD::loadScreenKeys() {
    const long long stored = keys().get(kMedium);
    medium_ = stored >= 0 && stored <= 2 ? int(stored) : medium_;
    if (segment_) {
        QSignalBlocker quiet(segment_);
        segment_->setSelectedSegmentIndex(medium_);
    }
    doTextUpdate();
}

void Calc6ViewControllerSub2IPAD::doTextUpdate() {
    const auto v = FrequencyFormulas::mediumVelocity(medium_);
    if (!v) return;
    velocity_ = *v;
    if (current_) current_->setText(QStringLiteral("c = %1 m/s").arg(qint64(*v)));
}

void Calc6ViewControllerSub2IPAD::velocitySegmentedControlChanged(int index) {
    if (index < 0 || index > 2) return;
    keys().set(kMedium, index);
    medium_ = index;
    doTextUpdate();
    doCalculation();
}

void Calc6ViewControllerSub2IPAD::exampleButtonPressed() {
    // The example returns the first two results to Auto; the fractions keep theirs.
    long long kept[4];
    for (int t = 2; t < 6; ++t) kept[t - 2] = keys().get(ohm::TemplateKey::US, t);
    keys().set(kMedium, 2);
    CalculatorScreen::exampleButtonPressed();
    for (int t = 2; t < 6; ++t) keys().set(ohm::TemplateKey::US, t, kept[t - 2]);
    initCalc();
    doCalculation();
}

void Calc6ViewControllerSub2IPAD::doCalculation() {
    const auto w = FrequencyFormulas::wavelength(velocity_, value(1), value(2), value(3), value(4));
    setResult(0, w.lambda);
    setResult(1, w.frequency);
    setResult(2, w.threeQuarters);
    setResult(3, w.fiveEighths);
    setResult(4, w.half);
    setResult(5, w.quarter);
}

// ---- Parts per million ----------------------------------------------------

Calc6ViewControllerSub3IPAD::Calc6ViewControllerSub3IPAD(QWidget* parent) : CalculatorScreen(declarePpm(), parent) {}

void Calc6ViewControllerSub3IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // Second section: its heading, then the variation p' with Δx beside it
    // under one caption, then the period difference.
    if (QGridLayout* g = ResultGrid::of(*this); g && !toPpmHeading_) {
        toPpmHeading_ = new QLabel(QStringLiteral("<b>%1</b>").arg(Lang::text("Hz to ppm", "Hz => ppm")),
                                   resultTextField(0)->parentWidget());
        toPpmHeading_->setObjectName("sectionHeading");
        ResultGrid::add(*this, toPpmHeading_, 5, 0, 6);
        ResultGrid::place(*this, 6, 6);
        ResultGrid::place(*this, 4, 6, 3);
        ResultGrid::place(*this, 5, 7);
    }
}

void Calc6ViewControllerSub3IPAD::doCalculation() {
    const auto r = FrequencyFormulas::ppm(value(1), value(2), value(3), value(4));
    setResult(0, r.deltaF);
    setResult(1, r.fMin);
    setResult(2, r.fMax);
    setResult(3, r.t1);
    setResult(4, r.deltaX);
    setResult(5, r.t2);
    setResult(6, r.ppm);
}

// ---- Frequency and time -----------------------------------------------------

Calc6ViewControllerSub8IPAD::Calc6ViewControllerSub8IPAD(QWidget* parent) : CalculatorScreen(declareFrequencyTime(), parent) {}

void Calc6ViewControllerSub8IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    // Clock cycles are whole numbers.
    if (auto* k = qobject_cast<MainKeyboard*>(customKeyboard(2))) k->disableDot();
}

void Calc6ViewControllerSub8IPAD::doCalculation() {
    const auto r = FrequencyFormulas::frequencyTime(value(1), value(2), value(3));
    setResult(0, r.period);
    setResult(1, r.cyclesTime);
    setResult(2, r.frequency);
}

// ---- Centre frequency ---------------------------------------------------------

Calc6ViewControllerSub9IPAD::Calc6ViewControllerSub9IPAD(QWidget* parent) : CalculatorScreen(declareCentre(), parent) {}

void Calc6ViewControllerSub9IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    error1_ = warningLabel(this, "errorLabel01");
    error1_->setText(Lang::text("f<sub>1</sub> must not be greater than f<sub>2</sub>: no bandwidth and Q-factor.",
                                "f<sub>1</sub> darf nicht größer als f<sub>2</sub> sein: keine Bandbreite und kein Q-Faktor."));
    error2_ = warningLabel(this, "errorLabel02");
    error2_->setText(Lang::text("f<sub>0</sub> and the bandwidth must be greater than 0 for the band edges.",
                                "f<sub>0</sub> und die Bandbreite müssen für die Bandgrenzen größer als 0 sein."));
    extraArea()->addWidget(error1_);
    extraArea()->addWidget(error2_);
    doCalculation();
}

void Calc6ViewControllerSub9IPAD::doCalculation() {
    const auto r = FrequencyFormulas::centre(value(1), value(2), value(3), value(4));
    setResult(0, r.centre);
    setResult(1, r.bandwidth);
    setResult(2, r.lower);
    setResult(3, r.upper);
    setResult(4, r.q1);
    setResult(5, r.q2);
    if (error1_) error1_->setVisible(r.cornersSwapped);
    if (error2_) error2_->setVisible(r.bandInvalid);
}

// ---- Crystal load capacitors -------------------------------------------------------

Calc6ViewControllerSub10IPAD::Calc6ViewControllerSub10IPAD(QWidget* parent) : CalculatorScreen(declareCrystal(), parent) {}

void Calc6ViewControllerSub10IPAD::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    error_ = warningLabel(this, "errorLabel");
    extraArea()->addWidget(error_);
    setHeadingLabels();
    doCalculation();
}

void Calc6ViewControllerSub10IPAD::loadScreenKeys() {
    PreferredSeries::keepAsChoice(keys());
    // A damaged saved calculation may hold another index: E6 then.
    pickerVal_ = FrequencyFormulas::crystalSeriesIndex(keys().get(PreferredSeries::kPicker));
    setHeadingLabels();
}

void Calc6ViewControllerSub10IPAD::setHeadingLabels() {
    const QString series = FrequencyFormulas::kCrystalSeries[size_t(pickerVal_)];
    if (auto* l = tLabel(1)) l->setText(Lang::text("Next Lower %1 Value", "Nächstkleinere %1 Wert").arg(series));
    if (auto* l = tLabel(2)) l->setText(Lang::text("Next Higher %1 Value", "Nächsthöhere %1 Wert").arg(series));
    if (auto* l = tLabel(3))
        l->setText(Lang::text("%1 (%2): C<sub>1</sub>", "%1 (%2): C<sub>1</sub>")
                       .arg(Lang::text("Asymmetric", "Asymmetrisch"), series));
}

void Calc6ViewControllerSub10IPAD::doCalculation() {
    using FrequencyFormulas::CrystalMessage;
    const auto r = FrequencyFormulas::crystal(value(1), value(2), pickerVal_);
    if (error_) {
        QString text;
        switch (r.message) {
            case CrystalMessage::StrayAboveLoad:
                text = Lang::text("Error: C<sub>LOAD</sub> must not be smaller than C<sub>STRAY</sub>!",
                                  "Fehler: C<sub>LOAD</sub> darf nicht kleiner als C<sub>STRAY</sub>!");
                break;
            case CrystalMessage::LoadHigh:
                text = Lang::text("Warning: a typical C<sub>LOAD</sub> value is in the range of 10pF - 100pF",
                                  "Vorsicht: ein typischer Wert für C<sub>LOAD</sub> liegt im Bereich von 10pF - 100pF");
                break;
            case CrystalMessage::StrayHigh:
                text = Lang::text("Warning: a typical C<sub>STRAY</sub> value is in the range of 1pF - 5pF",
                                  "Vorsicht: ein typischer Wert für C<sub>STRAY</sub> liegt im Bereich von 1pF - 5pF");
                break;
            case CrystalMessage::None: break;
        }
        // Hidden, it keeps its last text and so its place.
        if (!text.isEmpty()) ohm::PageKit::setTextInPlace(error_, text);
        ohm::PageKit::showInPlace(error_, !text.isEmpty());
    }
    if (r.message == CrystalMessage::StrayAboveLoad) {
        for (int t = 0; t < 5; ++t) {
            setResult(t, 0);  // Auto titles the button "pF"
            setResultText(t, QString());
        }
        return;
    }
    setResult(0, r.symmetric);
    setResult(1, r.lower);
    setResult(2, r.higher);
    setResult(3, r.c1);
    setResult(4, r.c2);
    if (r.c1 == 0) setResultText(3, "not found");
    if (r.c2 == 0) setResultText(4, "not found");
}

OHM_SCREEN(Calc6ViewControllerSub2IPAD, 6, 2);
OHM_SCREEN(Calc6ViewControllerSub3IPAD, 6, 3);
OHM_SCREEN(Calc6ViewControllerSub8IPAD, 6, 8);
OHM_SCREEN(Calc6ViewControllerSub9IPAD, 6, 9);
OHM_SCREEN(Calc6ViewControllerSub10IPAD, 6, 10);
