#include "tools/filters/FilterScreen.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/MeasuredLabel.h"
#include "platform/ui/Slider.h"
#include "tools/basics/formulas/TargetSearchFormulas.h"
#include "tools/filters/formulas/FilterFormulas.h"
#include "platform/store/Settings.h"

namespace {


bool bandPass(FilterKind k) { return k == FilterKind::InvertingBandPass || k == FilterKind::NonInvertingBandPass; }

FieldDecl resistor(const char* n, int tag) {
    return FieldDecl::component(KeyboardClass::Resistor, {std::string("R<sub>") + n + "</sub>"}, tag);
}
FieldDecl capacitor(const char* n, int tag) {
    const std::string c = *n ? std::string("C<sub>") + n + "</sub>" : std::string("C");
    return FieldDecl::component(KeyboardClass::Capacitor, {c}, tag);
}

// Example rows; the thumbs are placed by exampleButtonPressed().
ExampleDecl kOhm(const char* d, double r) {
    return {.dVal = d, .dUnit = "kΩ", .rVal = r, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = std::nullopt};
}
ExampleDecl nF10() {
    return {.dVal = "10", .dUnit = "nF", .rVal = 1e-8, .rUnit = "F", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = std::nullopt};
}

const LangText kFc{"Cut-Off Frequency (f<sub>c</sub>)", "Grenzfrequenz (f<sub>c</sub>)"};
const LangText kLower{"Lower Cut-Off Frequency (f<sub>L</sub>)", "Untere Grenzfrequenz (f<sub>L</sub>)"};
const LangText kUpper{"Upper Cut-Off Frequency (f<sub>H</sub>)", "Obere Grenzfrequenz (f<sub>H</sub>)"};

ScreenDecl declare(const FilterDecl& d) {
    ScreenDecl s;
    s.prefix = QStringLiteral("C38S%1").arg(d.sub);
    s.heading = d.heading;
    const bool band = bandPass(d.kind);
    using K = FilterKind;
    // Fields, example and the places of their values over the circuit
    // (resources/draw/filters.cpp prints them), field by field.
    std::vector<PictureLabelDecl> places;
    switch (d.kind) {
        case K::InvertingLowPass:
        case K::InvertingHighPass:
            s.fields = {resistor("1", 1), capacitor("", 3), resistor("2", 5)};
            s.example = {kOhm("68", 68e3), nF10(), kOhm("47", 47e3)};
            places = d.kind == K::InvertingLowPass
                ? std::vector<PictureLabelDecl>{{0, 0.263, 0.581}, {1, 0.613, 0.189}, {2, 0.613, 0.430}}
                : std::vector<PictureLabelDecl>{{0, 0.344, 0.581}, {1, 0.181, 0.581}, {2, 0.613, 0.430}};
            break;
        case K::InvertingBandPass:
            s.fields = {resistor("1", 1), capacitor("1", 3), resistor("2", 5), capacitor("2", 7)};
            s.example = {kOhm("47", 47e3), nF10(), kOhm("68", 68e3), nF10()};
            places = {{0, 0.181, 0.581}, {1, 0.344, 0.581}, {2, 0.613, 0.430}, {3, 0.613, 0.189}};
            break;
        case K::NonInvertingLowPass:
        case K::NonInvertingHighPass:
            s.fields = {resistor("1", 1), capacitor("", 3), resistor("2", 5), resistor("3", 7)};
            s.example = {kOhm("68", 68e3), nF10(), kOhm("47", 47e3), kOhm("10", 10e3)};
            places = d.kind == K::NonInvertingLowPass
                ? std::vector<PictureLabelDecl>{{0, 0.237, 0.378}, {1, 0.250, 0.616}, {2, 0.613, 0.744}, {3, 0.662, 0.633}}
                : std::vector<PictureLabelDecl>{{0, 0.250, 0.616}, {1, 0.237, 0.378}, {2, 0.613, 0.744}, {3, 0.662, 0.633}};
            break;
        case K::NonInvertingBandPass:
            s.fields = {resistor("1", 1), capacitor("1", 3), resistor("2", 5), capacitor("2", 7), resistor("3", 9),
                        resistor("4", 11)};
            s.example = {kOhm("47", 47e3), nF10(), kOhm("68", 68e3), nF10(), kOhm("47", 47e3), kOhm("47", 47e3)};
            places = {{0, 0.359, 0.378}, {1, 0.348, 0.616}, {2, 0.152, 0.616},
                      {3, 0.174, 0.378}, {4, 0.663, 0.744}, {5, 0.707, 0.633}};
            break;
    }
    if (band) {
        // Result 0 is the R2·C2 corner, result 1 the R1·C1 corner: the upper
        // and the lower edge of the inverting band-pass, the other way round
        // on the non-inverting one.
        const bool inv = d.kind == K::InvertingBandPass;
        s.results = {{Quantity::Frequency, inv ? kUpper : kLower},
                     {Quantity::Frequency, inv ? kLower : kUpper},
                     {Quantity::None, {"Gain at the Band Centre (A)", "Verstärkung in Bandmitte (A)"}, false},
                     {Quantity::None, {"Gain at f<sub>L</sub> and f<sub>H</sub>", "Verstärkung bei f<sub>L</sub> und f<sub>H</sub>"}, false}};
    } else {
        s.results = {{Quantity::Frequency, kFc},
                     {Quantity::None, {"Pass-Band Gain (A)", "Verstärkung im Durchlassbereich (A)"}, false},
                     {Quantity::None, {"Gain at f<sub>c</sub> (A / √2)", "Verstärkung bei f<sub>c</sub> (A / √2)"}, false}};
    }
    const QString base = QStringLiteral("Calc38_sub%1_").arg(d.sub);
    s.pictures = {{.name = base + "pic01", .resistors = true, .voltageLetter = true, .schematic = true, .labels = places},
                  {.name = base + "pic02"},
                  {.name = base + "pic03"}};
    s.resultTexts = {"∞", "-∞"};
    return s;
}

}  // namespace

FilterScreen::FilterScreen(const FilterDecl& decl, QWidget* parent)
    : CalculatorScreen(declare(decl), parent), filter_(decl) {}

bool FilterScreen::isBandPass() const { return bandPass(filter_.kind); }

void FilterScreen::viewDidLoad() {
    CalculatorScreen::viewDidLoad();
    if (!isBandPass() || !extraArea()) return;
    const bool inv = filter_.kind == FilterKind::InvertingBandPass;
    warning_ = new ohm::WrapLabel(LangText(inv ? "The upper cut-off frequency (R2 · C2) lies below the lower one (R1 · C1): "
                                                 "choose R2 · C2 smaller than R1 · C1."
                                               : "The lower cut-off frequency (R2 · C2) lies above the upper one (R1 · C1): "
                                                 "choose R2 · C2 larger than R1 · C1.",
                                           inv ? "Die obere Grenzfrequenz (R2 · C2) liegt unter der unteren (R1 · C1): "
                                                 "R2 · C2 kleiner als R1 · C1 wählen."
                                               : "Die untere Grenzfrequenz (R2 · C2) liegt über der oberen (R1 · C1): "
                                                 "R2 · C2 größer als R1 · C1 wählen.")
                                      .text());
    warning_->setObjectName("warningLabel");
    QFont f = warning_->font();
    f.setBold(true);
    f.setPixelSize(ohm::DeviceProfile::current().isPhone() ? 12 : 18);
    warning_->setFont(f);
    warning_->setStyleSheet(ohm::AppState::useDarkMode() ? "color: red;" : "color: #c00000;");
    // Shown and hidden in place: the rows below never move.
    QSizePolicy keep = warning_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    warning_->setSizePolicy(keep);
    extraArea()->addWidget(warning_);
    // Keeps its sizes: the layout asks a rich text its height many times.
    auto* note = new ohm::WrapLabel(LangText("f<sub>L</sub> and f<sub>H</sub> are the corner frequencies of the two R-C sections; "
                                     "when they lie close together, both lie inside the true −3 dB band.",
                                     "f<sub>L</sub> und f<sub>H</sub> sind die Eckfrequenzen der beiden RC-Glieder; "
                                     "liegen sie nahe beieinander, liegen beide innerhalb des wahren −3-dB-Bandes.")
                                .text());
    note->setObjectName("cornerNote");
    extraArea()->addWidget(note);
    doCalculation();
}

void FilterScreen::loadScreenKeys() {
    // A damaged store or an older version: a slider range or position
    // beyond its list is held at its last value. Runs before the lists are filled.
    for (int k = 1; k <= numberOfTextFields(); ++k) {
        const auto list = valueListForSeries(fieldText(ohm::FieldKey::EVal1, k));
        if (!list) continue;  // an unknown series: the list as it was
        holdSliderWithin(k, *list);
    }
}

void FilterScreen::exampleButtonPressed() {
    // The thumbs go where the example's values lie in the preferred series,
    // not where they lie in E12 (E12's 6.8 is beyond an E6 slider).
    const QString series = QString::fromStdString(ohm::settings().get(ohm::Key::PreferredESeries));
    if (valueListForSeries(series)) {
        const auto& ex = declaration().example;
        for (size_t i = 0; i < ex.size(); ++i)
            keys().set(ohm::SliderKey::SndVal, int(i) + 1,
                       TargetSearch::seriesPosition(ex[i].rVal / (ex[i].dF * ex[i].rF), series.toStdString()));
    }
    CalculatorScreen::exampleButtonPressed();
}

void FilterScreen::doCalculation() {
    using namespace FilterFormulas;
    using Domain::finiteOrBeyond;
    const double v1 = value(1), v2 = value(2), v3 = value(3);
    if (isBandPass()) {
        const double v4 = value(4);
        const bool inv = filter_.kind == FilterKind::InvertingBandPass;
        const BandPass b = inv ? invertingBandPass(v1, v2, v3, v4) : nonInvertingBandPass(v1, v2, v3, v4, value(5), value(6));
        // Result 0 is the R2·C2 corner on both. "∞" only over a true zero
        // (a corner of no R or C; the gain with R1 and C2 of zero, or R3 of
        // zero); any other infinity is beyond doubles.
        const bool openGain = inv ? v1 == 0 && v4 == 0 : value(5) == 0;
        setResult(0, finiteOrBeyond(inv ? b.upper : b.lower, v3 == 0 || v4 == 0));
        setResult(1, finiteOrBeyond(inv ? b.lower : b.upper, v1 == 0 || v2 == 0));
        setResult(2, finiteOrBeyond(b.gain, openGain));
        setResult(3, finiteOrBeyond(b.gainAtCorners, openGain));
        if (warning_) warning_->setVisible(b.wrongOrder);
    } else {
        FirstOrder r{};
        switch (filter_.kind) {
            case FilterKind::InvertingLowPass: r = invertingLowPass(v1, v2, v3); break;
            case FilterKind::InvertingHighPass: r = invertingHighPass(v1, v2, v3); break;
            default: r = nonInverting(v1, v2, v3, value(4)); break;
        }
        const bool lowPass = filter_.kind == FilterKind::InvertingLowPass;
        const bool nonInv = filter_.kind != FilterKind::InvertingLowPass && filter_.kind != FilterKind::InvertingHighPass;
        const bool openGain = nonInv ? v3 == 0 : v1 == 0;
        setResult(0, finiteOrBeyond(r.fc, v2 == 0 || (lowPass ? v3 : v1) == 0));
        setResult(1, finiteOrBeyond(r.gain, openGain));
        setResult(2, finiteOrBeyond(r.gainAtCutOff, openGain));
    }
    for (int k = 1; k <= numberOfTextFields(); ++k) {
        setRLabel(k - 1, repeatText(k));
        // A keyboard report without a series leaves a slider without a list:
        // it cannot name a value, so it takes no moves.
        if (auto* s = slider(k)) s->setEnabled(!EArray(k).empty());
    }
}
