// The data of the ten component keyboards.
#include "core/keyboards/CapacitorKeyboard.h"
#include "core/keyboards/CapacitorKeyboardWithTolerance.h"
#include "core/keyboards/FrequencyKeyboard.h"
#include "core/keyboards/InductorKeyboard.h"
#include "core/keyboards/InductorKeyboardWithTolerance.h"
#include "core/keyboards/ResistorKeyboard.h"
#include "core/keyboards/ResistorKeyboardWithTolerance.h"
#include "core/keyboards/TimeKeyboard.h"
#include "core/keyboards/VoltageKeyboard.h"
#include "core/keyboards/VoltageKeyboardWithTolerance.h"
#include "core/values/Units.h"

namespace {

// The factors of a page's unit titles, from the one unit table.
std::vector<ComponentKeyboard::UnitFactor> fromTable(const QStringList& units) {
    std::vector<ComponentKeyboard::UnitFactor> out;
    for (const QString& t : units)
        if (const Units::Unit* u = Units::find(t.toStdString())) out.push_back({u->title.data(), u->factor});
    return out;
}

using Design = ComponentKeyboard::Design;

const QStringList kSeriesAndDecades{"0.1", "E6", "E12", "E24", "E48", "E96", "1-10", "10-100", "100-1000"};
// Voltage, frequency and time: the step list and the decades, no E-series.
const QStringList kStepAndDecades{"0.1", " ", " ", " ", " ", " ", "1-10", "10-100", "100-1000"};
const QStringList kTolerances{"0.05%", "0.1%", "0.25%", "0.5%", "1%", "2%", "5%", "10%", "20%"};

Design resistance(bool tolerance) {
    Design d;
    d.unitPage = "Ω";
    d.ePage = "ΩE";
    if (tolerance) {
        d.tolerancePage = "ΩT";
        d.tolerances = kTolerances;
    }
    d.units = {" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
    d.eList = kSeriesAndDecades;
    d.factors = fromTable(d.units);
    d.baseUnit = "Ω";
    return d;
}

// Capacitance and inductance share prefixes p to the base unit.
Design reactive(const char* base, bool tolerance) {
    const QString b = QString::fromUtf8(base);
    Design d;
    d.unitPage = b;
    d.ePage = b + "E";
    if (tolerance) {
        d.tolerancePage = b + "T";
        // The capacitance page offers 0.5% to 20%, each at its usual position.
        d.tolerances = b == "F" ? QStringList{" ", " ", " ", "0.5%", "1%", "2%", "5%", "10%", "20%"} : kTolerances;
    }
    d.units = {" ", " ", "p" + b, "n" + b, "µ" + b, "m" + b, b, " ", " "};
    d.eList = kSeriesAndDecades;
    d.factors = fromTable(d.units);
    d.baseUnit = b;
    // The inductance keyboard without tolerance waits for its page name before showing a page.
    d.unitPageOnCreation = tolerance || b == "F";
    return d;
}

Design stepOnly(const char* unitPage, QStringList units, const char* base) {
    Design d;
    d.unitPage = QString::fromUtf8(unitPage);
    d.ePage = d.unitPage + "E";
    d.units = std::move(units);
    d.eList = kStepAndDecades;
    d.factors = fromTable(d.units);
    d.baseUnit = QString::fromUtf8(base);
    d.unitPageOnCreation = false;
    return d;
}

const QStringList kVoltageUnits{" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};

Design voltageWithTolerance() {
    Design d;
    d.unitPage = "V";
    d.tolerancePage = "VT";
    d.units = kVoltageUnits;
    d.tolerances = {" ", " ", "0.05%", "0.1%", "0.25%", "0.5%", "1%", " ", " "};
    d.factors = fromTable(d.units);
    d.baseUnit = "V";
    d.tolerancePageNeedsCall = true;  // its tolerance page stands where the others' E page does
    return d;
}

// Built once; each keyboard refers to its design for its lifetime.
template <Design (*make)()>
const Design& once() {
    static const Design d = make();
    return d;
}
Design resistor() { return resistance(false); }
Design resistorWithTolerance() { return resistance(true); }
Design capacitor() { return reactive("F", false); }
Design capacitorWithTolerance() { return reactive("F", true); }
Design inductor() { return reactive("H", false); }
Design inductorWithTolerance() { return reactive("H", true); }
Design voltage() { return stepOnly("V", kVoltageUnits, "V"); }
Design frequency() {
    return stepOnly("Hz", {" ", " ", "mHz", "Hz", "kHz", "MHz", "GHz", " ", " "}, "Hz");
}
Design timeDesign() { return stepOnly("Sec", {" ", " ", " ", "ms", "s", " ", " ", " ", " "}, "Sec"); }

}  // namespace

ResistorKeyboard::ResistorKeyboard(QWidget* parent) : ComponentKeyboardFor(once<resistor>(), parent) {}
ResistorKeyboardWithTolerance::ResistorKeyboardWithTolerance(QWidget* parent)
    : ComponentKeyboardFor(once<resistorWithTolerance>(), parent) {}
CapacitorKeyboard::CapacitorKeyboard(QWidget* parent) : ComponentKeyboardFor(once<capacitor>(), parent) {}
CapacitorKeyboardWithTolerance::CapacitorKeyboardWithTolerance(QWidget* parent)
    : ComponentKeyboardFor(once<capacitorWithTolerance>(), parent) {}
InductorKeyboard::InductorKeyboard(QWidget* parent) : ComponentKeyboardFor(once<inductor>(), parent) {}
InductorKeyboardWithTolerance::InductorKeyboardWithTolerance(QWidget* parent)
    : ComponentKeyboardFor(once<inductorWithTolerance>(), parent) {}
VoltageKeyboard::VoltageKeyboard(QWidget* parent) : ComponentKeyboardFor(once<voltage>(), parent) {}
VoltageKeyboardWithTolerance::VoltageKeyboardWithTolerance(QWidget* parent)
    : ComponentKeyboardFor(once<voltageWithTolerance>(), parent) {}
FrequencyKeyboard::FrequencyKeyboard(QWidget* parent) : ComponentKeyboardFor(once<frequency>(), parent) {}
TimeKeyboard::TimeKeyboard(QWidget* parent) : ComponentKeyboardFor(once<timeDesign>(), parent) {}
