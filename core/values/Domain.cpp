#include "core/values/Domain.h"

namespace Domain {

namespace {

constexpr DomainWarning kNegative[] = {
    {"negativeResistance", "These inputs give a negative resistance, which no circuit has.",
     "Diese Eingaben ergeben einen negativen Widerstand, den keine Schaltung hat."},
    {"negativeCapacitance", "These inputs give a negative capacitance, which no circuit has.",
     "Diese Eingaben ergeben eine negative Kapazität, die keine Schaltung hat."},
    {"negativeInductance", "These inputs give a negative inductance, which no circuit has.",
     "Diese Eingaben ergeben eine negative Induktivität, die keine Schaltung hat."},
    {"negativeLength", "These inputs give a negative length, which cannot be.",
     "Diese Eingaben ergeben eine negative Länge, die es nicht geben kann."},
    {"negativeArea", "These inputs give a negative area, which cannot be.",
     "Diese Eingaben ergeben eine negative Fläche, die es nicht geben kann."},
    {"negativeTime", "These inputs give a negative time, which cannot be.",
     "Diese Eingaben ergeben eine negative Zeit, die es nicht geben kann."},
    {"negativeFrequency", "These inputs give a negative frequency, which cannot be.",
     "Diese Eingaben ergeben eine negative Frequenz, die es nicht geben kann."},
    {"negativeSpeed", "These inputs give a negative speed, which cannot be.",
     "Diese Eingaben ergeben eine negative Geschwindigkeit, die es nicht geben kann."},
};

}  // namespace

bool neverNegative(Quantity q) {
    switch (q) {
        case Quantity::Resistance: case Quantity::Capacitance: case Quantity::Inductance: case Quantity::Length:
        case Quantity::Area: case Quantity::Time: case Quantity::Frequency: case Quantity::Speed:
        case Quantity::CapacitancePerLength: case Quantity::InductancePerLength:
            return true;
        default:
            return false;
    }
}

const DomainWarning& negativeWarning(Quantity q) {
    switch (q) {
        case Quantity::Resistance: return kNegative[0];
        case Quantity::Capacitance: case Quantity::CapacitancePerLength: return kNegative[1];
        case Quantity::Inductance: case Quantity::InductancePerLength: return kNegative[2];
        case Quantity::Length: return kNegative[3];
        case Quantity::Area: return kNegative[4];
        case Quantity::Time: return kNegative[5];
        case Quantity::Frequency: return kNegative[6];
        default: return kNegative[7];
    }
}

Checked nonNegative(Quantity q, double value) {
    return Checked(value).unless(neverNegative(q) && value < 0, negativeWarning(q));
}

}  // namespace Domain
