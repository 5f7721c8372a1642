#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/values/EngineeringInput.h"
#include "core/values/ResultConvert.h"
#include "core/values/Units.h"
#include "core/values/ValueConvert.h"
#include "platform/foundation/ValuesContext.h"
#include "tools/basics/formulas/DividerFormulas.h"
#include "tools/capcharge/formulas/CapChargeFormulas.h"
#include "tools/codes/formulas/CodeTexts.h"
#include "tools/physics/formulas/PhysicsFormulas.h"
#include "tools/rlc/formulas/RlcFormulas.h"

namespace {

// Every row of the unit table, text to value and back: a number typed with
// the title is read in the base unit by its factor, and that value shown in
// the unit is the number typed.
TEST(UnitTable, EveryRowReadsAndWritesBack) {
    for (const Units::Unit& u : Units::kUnits) {
        const EngineeringInput::UnitOption option{u.title, u.factor};
        const EngineeringInput::Field field{{&option, 1}, u.title, true, false};
        for (const char* typed : {"4.7", "-0.0125", "2200"}) {
            const std::string text = std::string(typed) + " " + std::string(u.title);
            SCOPED_TRACE(text);
            const auto r = EngineeringInput::read(text, field);
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->unit, u.title);
            EXPECT_DOUBLE_EQ(r->value, Units::toBase(std::strtod(typed, nullptr), u));
            EXPECT_EQ(ResultConvert::numberText(Units::fromBase(r->value, u), false, 1e15, 4, 0, 0), typed);
        }
    }
}

// The prefix edges of every quantity with an automatic unit, at three
// fraction digits: below the smallest prefix, a number just below the next
// one (whose digits read 1000: it stays in its unit, judged as it is), past
// the largest, what reads as zero and what is past them all.
TEST(UnitRule, PrefixEdgesOfEveryQuantity) {
    ohm::ValuesContext::setDecimalPointsSource([] { return 3; });
    struct Row {
        Quantity q;
        const char* texts[7];  // 0.5e-3, 999.9995, 1e12, 1e-30, 1e30, -0.5e-3, 0
    };
    const Row rows[] = {
        {Quantity::Resistance, {"0.5 mΩ", "1000.0 Ω", "1.0e12 Ω", "1.0e-30 Ω", "1.0e30 Ω", "-0.5 mΩ", "0.0 Ω"}},
        {Quantity::Voltage, {"500.0 µV", "1000.0 V", "1.0e12 V", "1.0e-30 V", "1.0e30 V", "-500.0 µV", "0.0 V"}},
        {Quantity::Current, {"500.0 µA", "1000.0 A", "1.0e12 A", "1.0e-30 A", "1.0e30 A", "-500.0 µA", "0.0 A"}},
        // GHz reach up to a million of them; Hz is the smallest unit.
        {Quantity::Frequency, {"5.0e-4 Hz", "1000.0 Hz", "1000.0 GHz", "1.0e-30 Hz", "1.0e30 Hz", "-5.0e-4 Hz", "0.0 Hz"}},
        {Quantity::Time, {"500.0 µs", "16.667 min", "1.0e12 s", "1.0e-30 s", "1.0e30 s", "-500.0 µs", "0.0 s"}},
        // The base unit is the largest: it goes on past a thousand.
        {Quantity::Capacitance, {"500.0 µF", "1000.0 F", "1.0e12 F", "1.0e-30 F", "1.0e30 F", "-500.0 µF", "0.0 F"}},
        {Quantity::Inductance, {"500.0 µH", "1000.0 H", "1.0e12 H", "1.0e-30 H", "1.0e30 H", "-500.0 µH", "0.0 H"}},
        {Quantity::Length, {"500.0 µm", "1000.0 m", "1.0e12 m", "1.0e-30 m", "1.0e30 m", "-500.0 µm", "0.0 m"}},
        {Quantity::Area, {"500.0 mm²", "1000.0 m²", "1.0e12 m²", "1.0e-30 m²", "1.0e30 m²", "-500.0 mm²", "0.0 m²"}},
        {Quantity::Power, {"500.0 µW", "1000.0 W", "1.0e12 W", "1.0e-30 W", "1.0e30 W", "-500.0 µW", "0.0 W"}},
        {Quantity::SlewRate, {"5.0e-4 V/s", "1000.0 V/s", "1.0 V/ps", "1.0e-30 V/s", "1.0e30 V/s", "-5.0e-4 V/s", "0.0 V/s"}},
    };
    constexpr double kEdges[] = {0.5e-3, 999.9995, 1e12, 1e-30, 1e30, -0.5e-3, 0};
    for (const Row& r : rows)
        for (size_t i = 0; i < std::size(kEdges); ++i)
            EXPECT_EQ(Quantities::label(r.q, kEdges[i]), r.texts[i]) << kEdges[i];
    ohm::ValuesContext::setDecimalPointsSource(nullptr);
}

// The places that write a value back into a field pick the unit of the
// results at the digits they write, wherever they show the value at all:
// 0.5 mΩ was "mΩ" in the results and "Ω" in Ohm's law and the dividers.
TEST(UnitRule, FieldsPickTheUnitOfTheResults) {
    using codes::Component;
    const auto autoUnit = [](Quantity q, double x, int digits) { return ValueConvert::scaled(q, x, digits).unit; };
    for (double x : {0.5e-3, 0.47, 0.9995, 1.0, 999.99, 999.9995, 999.996, 4700.0, 999.9995e9, 1e12, 1e-30, 1e30,
                     -33.0, 0.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(OhmsLaw::show(OhmsLaw::R, x, 3).unit, autoUnit(Quantity::Resistance, x, 3));
        EXPECT_EQ(DividerFormulas::resistanceDisplay(x, 3).unit, autoUnit(Quantity::Resistance, x, 3));
        // The cut-off finder writes two decimals: where they read 1000.00 in
        // the results' unit, it writes 1.00 in the next one up.
        const auto roundsUp = [](Quantity q, double v) { return std::fabs(ValueConvert::scaled(q, v, 2).value) >= 999.995; };
        if (const auto w = RlcFormulas::writeBack(RlcFormulas::Component::Resistance, x)) {
            if (!roundsUp(Quantity::Resistance, x)) {
                EXPECT_EQ(w->unit, autoUnit(Quantity::Resistance, x, 2));
            }
        }
        if (const auto e = codes::fieldEntryFor(Component::Resistor, x)) {
            EXPECT_EQ(e->unit, autoUnit(Quantity::Resistance, x, 10));
        }
        // Farads and henries the same, on the decades of picofarads and henries.
        for (double scale : {1e-12, 1e-9}) {
            const double c = x * scale;
            if (const auto w = RlcFormulas::writeBack(RlcFormulas::Component::Capacitance, c)) {
                if (!roundsUp(Quantity::Capacitance, c)) {
                    EXPECT_EQ(w->unit, autoUnit(Quantity::Capacitance, c, 2));
                }
            }
            if (const auto w = RlcFormulas::writeBack(RlcFormulas::Component::Inductance, c)) {
                if (!roundsUp(Quantity::Inductance, c)) {
                    EXPECT_EQ(w->unit, autoUnit(Quantity::Inductance, c, 2));
                }
            }
            if (const auto e = codes::fieldEntryFor(Component::Capacitor, c)) {
                EXPECT_EQ(e->unit, autoUnit(Quantity::Capacitance, c, 10));
            }
            // A charge takes the prefix of the capacitance of the same number.
            EXPECT_EQ(CapChargeFormulas::chargePrefix(c, 3).prefix + "F", autoUnit(Quantity::Capacitance, c, 3));
        }
    }
}

}  // namespace
