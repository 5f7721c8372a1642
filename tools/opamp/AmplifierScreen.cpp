#include "tools/opamp/AmplifierScreen.h"

#include <string>

#include "platform/foundation/DeviceProfile.h"
#include "tools/opamp/formulas/AmplifierFormulas.h"

using namespace OpAmpTexts;

namespace {

std::string sub(const std::string& name, const std::string& index) { return name + "<sub>" + index + "</sub>"; }

// A resistor field with its unit, E-series and tolerance buttons.
FieldDecl resistorField(int k, int unitTag, int eTag, int tTag) {
    FieldDecl f = FieldDecl::component(KeyboardClass::ResistorWithTolerance, sub("R", std::to_string(k)), 0);
    f.unitTag = unitTag;
    f.eTag = eTag;
    f.tTag = tTag;
    return f;
}

FieldDecl voltageField(const std::string& rest, int unitTag) {
    return FieldDecl::generic(symbol(rest), voltageUnits(), "V", unitTag, true);
}

// Both resistors of the examples read 10 kΩ on the first notch of the decade 10-100.
ExampleDecl tenKilohm() {
    return {.dVal = "10", .dUnit = "kΩ", .rVal = 10000, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1000, .sndVal = 0};
}
ExampleDecl volts(const char* text, double v) {
    return {.dVal = text, .dUnit = "V", .rVal = v, .rUnit = "V", .rF = 1, .sndVal = std::nullopt};
}

ResultDecl voltage(LangText title) { return {Quantity::Voltage, std::move(title), true, {}}; }
ResultDecl number(LangText title) { return {Quantity::None, std::move(title), false, {}}; }

PictureDecl circuit(const QString& name, std::vector<PictureLabelDecl> labels) {
    return {.name = name, .resistors = true, .schematic = true, .labels = std::move(labels)};
}
PictureDecl formula(const QString& name, bool letter = true) { return {.name = name, .voltageLetter = letter}; }

ScreenDecl declare(AmplifierKind kind) {
    const std::string out = symbol("OUT");
    const LangText gain{"Voltage gain β", "Spannungsverstärkung β"};
    ScreenDecl s;
    switch (kind) {
        case AmplifierKind::Inverting:
            s.prefix = "C3S1";
            s.heading = {"Inverting Amplifier", "Invertierender Verstärker"};
            s.fields = {resistorField(1, 1, 3, 5), resistorField(2, 2, 4, 6), voltageField("IN", 7)};
            s.results = {voltage(out), voltage(minCaption(out)), voltage(maxCaption(out)), number(gain),
                         number(minCaption("β")), number(maxCaption("β"))};
            s.example = {tenKilohm(), tenKilohm(), volts("5", 5)};
            s.pictures = {circuit("Calc3_sub01_pic01", {{0, 115 / 480.0, 120 / 255.0}, {1, 300 / 480.0, 58 / 255.0}}),
                          formula("Calc3_sub01_pic02"), formula("Calc3_sub01_pic03")};
            break;
        case AmplifierKind::NonInverting:
            s.prefix = "C3S2";
            s.heading = {"Non-Inverting Amplifier", "Nichtinvertierender Verstärker"};
            s.fields = {resistorField(1, 1, 3, 5), resistorField(2, 2, 4, 6), voltageField("IN", 7)};
            // The gain keeps its V whatever the letter.
            s.results = {voltage(out),
                         voltage(minCaption(out)),
                         voltage(maxCaption(out)),
                         number(std::string("V<sub>GAIN</sub>")),
                         number({"Gain in dB", "Verstärkung in dB"}),
                         number(minCaption("β")),
                         number(maxCaption("β"))};
            s.example = {tenKilohm(), tenKilohm(), volts("5", 5)};
            s.pictures = {circuit("Calc3_sub02_pic01", {{0, 250 / 480.0, 216 / 295.0}, {1, 300 / 480.0, 198 / 295.0}}),
                          formula("Calc3_sub02_pic02"), formula("Calc3_sub02_pic03"), formula("Calc3_sub02_pic04")};
            break;
        case AmplifierKind::Differential:
            s.prefix = "C3S3";
            s.heading = {"Differential Amplifier", "Differenzverstärker / Subtrahierverstärker"};
            s.fields = {resistorField(1, 1, 3, 5), resistorField(2, 2, 4, 6), voltageField("IN1", 7),
                        voltageField("IN2", 8)};
            s.results = {voltage(out), voltage(minCaption(out)), voltage(maxCaption(out)), number(gain),
                         number(minCaption("β")), number(maxCaption("β"))};
            s.example = {tenKilohm(), tenKilohm(), volts("5", 5), volts("10", 10)};
            s.pictures = {circuit("Calc3_sub03_pic01", {{0, 130 / 500.0, 120 / 290.0},
                                                        {1, 175 / 500.0, 180 / 290.0},
                                                        {2, 330 / 500.0, 58 / 290.0},
                                                        {3, 295 / 500.0, 206 / 290.0}}),
                          formula("Calc3_sub03_pic02"), formula("Calc3_sub03_pic03", false)};
            break;
        case AmplifierKind::Summing:
            s.prefix = "C3S4";
            s.heading = {"Summing Amplifier", "Summierverstärker"};
            s.fields = {resistorField(1, 1, 4, 7), resistorField(2, 2, 5, 8), resistorField(3, 3, 6, 9),
                        voltageField("IN1", 10), voltageField("IN2", 11)};
            s.results = {voltage(out),
                         voltage(minCaption(out)),
                         voltage(maxCaption(out)),
                         number({"Gain β1", "Verstärkung β1"}),
                         number({"Gain β2", "Verstärkung β2"}),
                         number(minCaption("β1")),
                         number(maxCaption("β1")),
                         number(minCaption("β2")),
                         number(maxCaption("β2"))};
            s.example = {tenKilohm(), tenKilohm(), tenKilohm(), volts("5", 5), volts("5", 5)};
            s.pictures = {circuit("Calc3_sub04_pic01", {{0, 130 / 500.0, 120 / 290.0},
                                                        {1, 165 / 500.0, 180 / 290.0},
                                                        {2, 330 / 500.0, 58 / 290.0}}),
                          formula("Calc3_sub04_pic02"), formula("Calc3_sub04_pic03", false)};
            break;
    }
    return s;
}

const char* voltagePicture(AmplifierKind kind) {
    switch (kind) {
        case AmplifierKind::Inverting: return "Calc3_sub01_pic04";
        case AmplifierKind::NonInverting: return "Calc3_sub02_pic05";
        case AmplifierKind::Differential: return "Calc3_sub03_pic04";
        case AmplifierKind::Summing: return "Calc3_sub04_pic04";
    }
    return "";
}

}  // namespace

AmplifierScreen::AmplifierScreen(AmplifierKind kind, QWidget* parent)
    : OpAmpScreen(declare(kind), parent), kind_(kind) {}

void AmplifierScreen::viewDidLoad() {
    OpAmpScreen::viewDidLoad();
    layVoltagePicture(0, voltagePicture(kind_));
}

QStringList AmplifierScreen::voltagePictures() const { return {QString::fromLatin1(voltagePicture(kind_))}; }

bool AmplifierScreen::unitListOpensLeft(int tag) const {
    if (!ohm::DeviceProfile::current().isPad()) return true;
    switch (tag) {
        case 0: return kind_ == AmplifierKind::NonInverting || !landscape();
        case 1: return false;
        default: return true;
    }
}

void AmplifierScreen::doCalculation() {
    using namespace AmplifierFormulas;
    switch (kind_) {
        case AmplifierKind::Inverting:
        case AmplifierKind::NonInverting:
        case AmplifierKind::Differential: {
            const AmplifierFormulas::Result r = kind_ == AmplifierKind::Inverting  ? inverting(value(1), tol(1), value(2), tol(2), value(3))
                             : kind_ == AmplifierKind::NonInverting
                                 ? nonInverting(value(1), tol(1), value(2), tol(2), value(3))
                                 : differential(value(1), tol(1), value(2), tol(2), value(3), value(4));
            // "∞" only where R1 is a short (at its lower limit for the
            // extremes); any other infinity is beyond doubles.
            using Domain::finiteOrBeyond;
            const bool shorted = value(1) == 0, lowShorted = value(1) * (1 - tol(1)) == 0;
            // The voltages first: their unit keys are US_0 .. US_2.
            show(0, finiteOrBeyond(r.vout, shorted));
            show(1, finiteOrBeyond(r.voutMin, lowShorted));
            show(2, finiteOrBeyond(r.voutMax, lowShorted));
            int t = 3;
            show(t++, finiteOrBeyond(r.gain, shorted));
            if (kind_ == AmplifierKind::NonInverting) show(t++, finiteOrBeyond(gainDecibels(r.gain), shorted));
            show(t++, finiteOrBeyond(r.gainMin, shorted));
            show(t, finiteOrBeyond(r.gainMax, lowShorted));
            setRLabel(0, repeatText(1));
            if (kind_ == AmplifierKind::Differential) {
                // Each value stands at two resistors of the drawing.
                setRLabel(1, repeatText(1));
                setRLabel(2, repeatText(2));
                setRLabel(3, repeatText(2));
            } else {
                setRLabel(1, repeatText(2));
            }
            break;
        }
        case AmplifierKind::Summing: {
            const SummingResult r = summing(value(1), tol(1), value(2), tol(2), value(3), tol(3), value(4), value(5));
            // "∞" only through a shorted input resistor; any other is beyond doubles.
            using Domain::finiteOrBeyond;
            const bool open1 = value(1) == 0, open2 = value(2) == 0;
            const bool low1 = value(1) * (1 - tol(1)) == 0, low2 = value(2) * (1 - tol(2)) == 0;
            const Checked shown[] = {finiteOrBeyond(r.vout, open1 || open2),   finiteOrBeyond(r.voutMin, low1 || low2),
                                     finiteOrBeyond(r.voutMax, low1 || low2),  finiteOrBeyond(r.beta1, open1),
                                     finiteOrBeyond(r.beta2, open2),           finiteOrBeyond(r.beta1Min, low1),
                                     finiteOrBeyond(r.beta1Max, low1),         finiteOrBeyond(r.beta2Min, low2),
                                     finiteOrBeyond(r.beta2Max, low2)};
            for (int t = 0; t < 9; ++t) show(t, shown[t]);
            for (int k = 1; k <= 3; ++k) setRLabel(k - 1, repeatText(k));
            break;
        }
    }
}

OHM_SCREEN(Calc3ViewControllerSub1IPAD, 3, 1);
OHM_SCREEN(Calc3ViewControllerSub2IPAD, 3, 2);
OHM_SCREEN(Calc3ViewControllerSub3IPAD, 3, 3);
OHM_SCREEN(Calc3ViewControllerSub4IPAD, 3, 4);
