#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QLabel>

#include <cmath>

#include "ScreenHarness.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/wire/AwgScreen.h"
#include "tools/wire/formulas/AwgConvert.h"

using ohm::test::ScreenHarness;

namespace {
void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}
}  // namespace

TEST(AwgScreen, ExampleBothWays) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    // 1 mm is AWG 18.2: named AWG 18, and rated as AWG 18 is.
    EXPECT_EQ(s->resultTextField(6)->text(), "18");
    EXPECT_EQ(s->resultTextField(0)->text(), "16.0");
    EXPECT_EQ(s->resultTextField(1)->text(), "10.0");
    // Gauge 5 after ASTM B258: 4.62 mm, 16.77 mm² (Auto keeps the digits).
    EXPECT_EQ(s->resultTextField(2)->text(), "4.62");
    EXPECT_EQ(s->resultUnitButton(2)->text(), "mm");
    EXPECT_EQ(s->resultTextField(3)->text(), "16.77");
    EXPECT_EQ(s->resultUnitButton(3)->text(), "mm²");
    EXPECT_EQ(s->resultTextField(4)->text(), "101.0");
    EXPECT_EQ(s->resultTextField(5)->text(), "60.0");
}

TEST(AwgScreen, NamedGaugesAndTheTablesEnds) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    const struct { const char* gauge; const char* air; const char* conduit; } cases[] = {
        {"0000", "380.0", "225.0"}, {"0", "245.0", "150.0"}, {"14", "32.0", "15.0"},
        {"000000", "value not available", "value not available"},
        {"33", "value not available", "value not available"},
    };
    for (const auto& c : cases) {
        retype(h, s->textField(2), c.gauge);
        EXPECT_EQ(s->resultTextField(4)->text(), c.air) << c.gauge;
        EXPECT_EQ(s->resultTextField(5)->text(), c.conduit) << c.gauge;
    }
    // A seventh zero starts again from "0".
    retype(h, s->textField(2), "000000");
    h.type(s->textField(2), "0");
    EXPECT_EQ(s->textField(2)->text(), "0");
    EXPECT_EQ(s->resultTextField(4)->text(), "245.0");
    // Thicker than the table, or no diameter at all.
    retype(h, s->textField(1), "20");
    EXPECT_EQ(s->resultTextField(6)->text(), "out of range");
    EXPECT_EQ(s->resultTextField(0)->text(), "value not available");
    retype(h, s->textField(1), "");
    EXPECT_EQ(s->resultTextField(6)->text(), "");
    EXPECT_EQ(s->resultWarning(6), &AwgConvert::kNoSize);
}

// In and out of the table and back: the currents' texts and the unit their
// automatic selector shows, as a diameter typed first in the table gives them.
TEST(AwgScreen, CurrentsInAndOutOfTheTable) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    const QString unit = s->resultUnitButton(0)->text();
    const struct { const char* mm; const char* air; const char* conduit; } cases[] = {
        {"20", "value not available", "value not available"},
        {"1", "16.0", "10.0"},
        {"200", "value not available", "value not available"},
        {"20", "value not available", "value not available"},
        {"1", "16.0", "10.0"},
    };
    for (const auto& c : cases) {
        retype(h, s->textField(1), c.mm);
        EXPECT_EQ(s->resultTextField(0)->text(), c.air) << c.mm;
        EXPECT_EQ(s->resultTextField(1)->text(), c.conduit) << c.mm;
        EXPECT_EQ(s->resultUnitButton(0)->text(), unit) << c.mm;
        EXPECT_EQ(s->resultWarning(0), nullptr) << c.mm;
    }
}

TEST(AwgScreen, AreaModePersists) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    EXPECT_FALSE(s->textField(3)->isVisibleTo(s));
    h.press(s->inputTypeSegment()->segment(1));
    EXPECT_EQ(h.storedDouble("C27S1SEG_1"), 1);
    EXPECT_TRUE(s->textField(3)->isVisibleTo(s));
    EXPECT_FALSE(s->textField(1)->isVisibleTo(s));
    // 1 mm² is 1.128 mm across: AWG 17.
    EXPECT_EQ(s->resultTextField(6)->text(), "17");
    s = static_cast<Calc27ViewControllerIPAD*>(h.restart());
    EXPECT_EQ(s->inputTypeSegment()->selectedSegmentIndex(), 1);
    EXPECT_EQ(s->resultTextField(6)->text(), "17");
}

// The gauge a diameter is named and the currents beside it are one gauge's:
// typed as a gauge it gives the same currents. No gauge gives no gauge results.
TEST(AwgScreen, ShownGaugeAndItsCurrentsAgree) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    for (const char* mm : {"1", "0.95", "0.9", "2.5", "0.3"}) {
        retype(h, s->textField(1), mm);
        const QString gauge = s->resultTextField(6)->text();
        retype(h, s->textField(2), gauge);
        EXPECT_EQ(s->resultTextField(0)->text(), s->resultTextField(4)->text()) << mm << " mm, AWG " << gauge.toStdString();
        EXPECT_EQ(s->resultTextField(1)->text(), s->resultTextField(5)->text()) << mm << " mm, AWG " << gauge.toStdString();
    }
    retype(h, s->textField(2), "");
    for (int t = 2; t <= 5; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
}

// A gauge has a range: thirty nines, typed or pasted, are refused with the
// reason, not computed as infinity and kept as 0; 20 and 40 nines are no
// "0.0 m" diameter. Field, value used and store agree, also after a restart.
TEST(AwgScreen, AGaugePastItsRangeIsRefusedWithItsReason) {
    ScreenHarness h;
    auto* s = h.open<Calc27ViewControllerIPAD>();
    auto* f = s->textField(2);
    const QString gauge = s->key(TF::rVal, 2);
    const double before = h.storedDouble(gauge);
    for (int nines : {20, 30, 40}) {
        SCOPED_TRACE(nines);
        const QString text(nines, QLatin1Char('9'));
        h.paste(f, text);
        EXPECT_EQ(f->text(), "5");
        EXPECT_TRUE(s->inputHint()->text().contains("up to 3000")) << s->inputHint()->text().toStdString();
        retype(h, f, text);
        h.endEditing(f);
        EXPECT_EQ(f->text(), text);
        EXPECT_TRUE(s->isUnreadable(2));
        EXPECT_TRUE(std::isnan(s->value(2)));
        EXPECT_TRUE(s->fieldHint(2)->text().startsWith("AWG takes gauges up to 3000"))
            << s->fieldHint(2)->text().toStdString();
        for (int t = 2; t <= 5; ++t) EXPECT_EQ(s->resultTextField(t)->text(), "") << t;
        EXPECT_EQ(h.storedText(s->key(TF::dVal, 2)), text);
        EXPECT_EQ(h.storedDouble(gauge), before);  // the value from before the edit, for the saved string
        s = static_cast<Calc27ViewControllerIPAD*>(h.restart());
        f = s->textField(2);
        EXPECT_TRUE(s->isUnreadable(2));
        EXPECT_TRUE(std::isnan(s->value(2)));
        retype(h, f, "5");
        h.endEditing(f);
    }
    // The thinnest gauge taken has a diameter and an area.
    retype(h, f, "3000");
    h.endEditing(f);
    EXPECT_FALSE(s->isUnreadable(2));
    EXPECT_NE(s->resultTextField(2)->text(), "0.0");
    EXPECT_NE(s->resultTextField(3)->text(), "0.0");
}
