// The logic pinnings draw each active-LOW pin with the overbar its maker
// prints: the pin tables mark those pins, the painter turns the mark into a
// bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/draw/logic_pins.h"

namespace {

QStringList barred(const QStringList& pins) {
    QStringList out;
    for (const QString& p : pins)
        if (p.contains('~')) out << plainPin(p);
    out.sort();
    return out;
}

}  // namespace

// From the pin descriptions of Nexperia's 74HC/HCT sheets and HEF4511B / TI's
// CD4000B sheets; an empty list is a part whose enables are active HIGH.
TEST(LogicPinnings, ActiveLowPinsCarryTheirBar) {
    struct Part {
        const std::map<QString, QStringList>& table;
        const char* type;
        QStringList low;
    };
    const Part parts[] = {
        {kLogicPins, "595", {"MR", "OE"}},
        {kLogicPins, "138", {"E1", "E2", "Y0", "Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7"}},
        {kLogicPins, "74", {"1RD", "1SD", "2RD", "2SD"}},
        {kLogicPins, "109", {"1K", "1RD", "1SD", "2K", "2RD", "2SD"}},
        {kLogicPins, "125", {"1OE", "2OE", "3OE", "4OE"}},
        {kLogicPins, "126", {}},
        {kLogicPins, "245", {"OE"}},
        {kLogicPins, "161", {"MR", "PE"}},
        {kLogicPins, "165", {"CE", "PL"}},
        {kLogicPins, "241", {"1OE"}},
        {kLogicPins, "4094", {}},
        {kCmosPins, "4511", {"BI", "LT"}},
        {kCmosPins, "4543", {}},
    };
    for (const Part& part : parts) {
        SCOPED_TRACE(part.type);
        ASSERT_TRUE(part.table.count(part.type));
        QStringList want = part.low;
        want.sort();
        EXPECT_EQ(barred(part.table.at(part.type)), want);
    }
}

TEST(LogicPinnings, TheMarkBecomesABarOverTheRestOfTheName) {
    const std::pair<const char*, const char*> cases[] = {
        {"1~RD", "1R\u0305D\u0305"}, {"U/~D", "U/D\u0305"}, {"VCC", "VCC"}, {"1Q\u0305", "1Q\u0305"}};
    for (const auto& [marked, shown] : cases) {
        EXPECT_EQ(shownPin(QString::fromUtf8(marked)), QString::fromUtf8(shown)) << marked;
        EXPECT_FALSE(plainPin(QString::fromUtf8(marked)).contains('~'));
    }
}
