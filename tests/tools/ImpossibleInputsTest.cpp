// Inputs no circuit can have (one above another where it cannot be, a value
// outside what the formula knows): the results that depend on them show no
// value, and the reason stands beside the inputs, above the results, where it
// is in sight while typing.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>
#include <utility>
#include <vector>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;

namespace {

struct Case {
    int group, subtool;                          // as numbered in the catalog, from 1
    std::vector<std::pair<int, const char*>> set;  // field, text
    std::vector<int> noValue;                    // results left empty
    const char* reason;                          // part of the reason, in English
};

const Case kCases[] = {
    // The emitter follower cannot lift its output above its supply.
    {23, 2, {{1, "3"}, {2, "6.2"}}, {0, 1, 2, 3}, "cannot lift its output above its supply"},
    // A final voltage above the initial one is no discharge.
    {35, 6, {{3, "3.3"}}, {0, 1}, "final voltage is above the initial one"},
    // Two 7 V diodes on a 12 V rail.
    {35, 4, {{4, "7"}}, {0, 1, 2, 3}, "Two diode drops"},
    // An LED of 12 V on 10 V.
    {10, 1, {{2, "12"}}, {0, 1, 2, 3, 4, 5}, "Uf cannot be larger than Uin"},
    // A trace that may not warm, and a current far beyond the charts of its relation.
    {25, 1, {{3, "0"}}, {0, 1, 2, 3}, "no temperature rise"},
    {25, 2, {{1, "1e19"}}, {0, 1, 2, 3}, "Outside the IPC-2221 charts"},
    // A dielectric below vacuum's.
    {7, 1, {{4, "0.01"}}, {2}, "faster than light"},
    {6, 2, {{3, "0.5"}}, {0, 2, 3, 4, 5}, "at least 1, that of vacuum"},  // f => λ
    {6, 2, {{4, "0.5"}}, {1}, "at least 1, that of vacuum"},              // λ => f
    {5, 9, {{4, "0.5"}}, {0}, "at least 1, that of vacuum"},              // plane pair C
    // A sum past the largest double: no "∞ Ω".
    {1, 1, {{1, "1e308"}, {2, "1e308"}}, {0, 1, 2, 3, 4}, "larger than the largest number"},
    // Finite results past the largest double, none of them unbounded: V²/R,
    // star sides, X_L, an op-amp's output, energy, a 555's time, a ratio.
    {1, 4, {{3, "1e308 V"}}, {5, 6, 7}, "larger than the largest number"},
    {1, 5, {{1, "1e308 Ω"}}, {0, 3, 6}, "larger than the largest number"},  // R_AB 1.21e308 stays
    {2, 3, {{2, "1e299 H"}, {3, "1e308 Hz"}}, {0, 1}, "larger than the largest number"},
    {2, 5, {{3, "1e3 H"}, {4, "1e308 Hz"}}, {0, 2}, "larger than the largest number"},
    {3, 2, {{3, "1e308 V"}}, {0, 1, 2}, "larger than the largest number"},
    {3, 7, {{4, "1e308 V"}}, {0}, "larger than the largest number"},
    {4, 1, {{1, "1e308 Ω"}, {2, "10 F"}}, {0}, "larger than the largest number"},
    {5, 10, {{3, "1e308"}}, {1}, "larger than the largest number"},
    {32, 2, {{5, "1e308"}}, {4, 5}, "larger than the largest number"},
    {35, 2, {{3, "1e308 V"}}, {2, 5}, "larger than the largest number"},
    {39, 1, {{1, "1e308 V"}}, {4}, "larger than the largest number"},
    // Air below absolute zero: no speed, and no time or distance in air.
    {30, 1, {{1, "-300"}}, {0, 1, 2}, "below absolute zero"},
    // The transistor stage with its base below the drop, and above the supply.
    {8, 1, {{4, "0.5"}}, {0, 1, 2, 3, 4, 5}, "the transistor is off"},
    {8, 1, {{4, "11"}}, {0, 1, 2, 3, 4, 5}, "VB is above VSS"},
};

int top(const QWidget* w, const QWidget* in) { return w->mapTo(in, QPoint(0, 0)).y(); }

// The screen of a tool (1-based subtool) with the given fields pasted.
CalculatorScreen* openWith(ScreenHarness& h, int group, int subtool, const std::vector<std::pair<int, const char*>>& set) {
    auto* s = dynamic_cast<CalculatorScreen*>(h.openTool(group, subtool - 1));
    if (!s) return nullptr;
    for (const auto& [k, text] : set) {
        h.paste(s->textField(k), QString::fromUtf8(text));
        h.endEditing(s->textField(k));
    }
    return s;
}

}  // namespace

TEST(ImpossibleInputs, NoValueAndTheReasonBesideTheInputs) {
    ohm::AppState::setLanguageCode("en");
    for (const Case& c : kCases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + ", subtool " + std::to_string(c.subtool) + ": " + c.reason);
        ScreenHarness h;
        auto* s = openWith(h, c.group, c.subtool, c.set);
        ASSERT_NE(s, nullptr);
        for (int t : c.noValue) EXPECT_EQ(s->resultTextField(t)->text(), "") << "result " << t;
        const QLabel* reason = nullptr;
        for (const QLabel* l : s->findChildren<QLabel*>())
            if (l->isVisibleTo(s) && l->text().contains(QString::fromUtf8(c.reason))) reason = l;
        ASSERT_NE(reason, nullptr) << "no shown text gives the reason";
        // Above the first result it speaks of (a screen of several calculations
        // says it in that one's), below the inputs.
        EXPECT_LT(top(reason, s), top(s->resultTextField(c.noValue.front()), s)) << "the reason stands below the results";
        EXPECT_GT(top(reason, s), top(s->textField(1), s));
    }
}

// Where the value is within a double, only the order of the steps overflowed:
// the number shows.
TEST(ImpossibleInputs, NoOverflowOnTheWayToAFiniteValue) {
    struct Finite {
        int group, subtool;
        std::vector<std::pair<int, const char*>> set;
        std::vector<int> results;
    };
    const Finite cases[] = {
        {1, 6, {{1, "1e308 Ω"}}, {0, 2}},        // R1·R2 / ΣR, the product first
        {1, 17, {{1, "1e308 Ω"}}, {6, 7, 8}},    // the error of a pair, 100·R first
        {32, 5, {{1, "1e308"}}, {2}},            // mismatch loss near total reflection
        {35, 2, {{1, "1e200 Ω"}, {3, "1e200 V"}}, {2}},  // V² over R
        {5, 3, {{4, "1e290"}}, {0}},             // a cover far thinner than the height
    };
    ohm::AppState::setLanguageCode("en");
    for (const Finite& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + ", subtool " + std::to_string(c.subtool));
        ScreenHarness h;
        auto* s = openWith(h, c.group, c.subtool, c.set);
        ASSERT_NE(s, nullptr);
        for (int t : c.results) {
            const QString shown = s->resultTextField(t)->text();
            EXPECT_TRUE(!shown.isEmpty() && !shown.contains(QStringLiteral("∞"))) << "result " << t << " reads \"" << shown.toStdString() << "\"";
        }
    }
}
