#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"
#include "tools/opamp/AmplifierScreen.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

AmplifierScreen* openAmp(ScreenHarness& h, const Make& m) { return static_cast<AmplifierScreen*>(h.openWith(m)); }

// Result texts, each with its unit button's title where it has one ("" for none).
using Want = std::vector<std::pair<const char*, const char*>>;
void expectResults(AmplifierScreen* s, const Want& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), QString::fromUtf8(want[t].first))
            << s->prefix().toStdString() << " result " << t;
        if (*want[t].second) {
            EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second))
                << s->prefix().toStdString() << " result " << t;
        }
    }
}

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(AmplifierScreens, FirstVisitShowsTheExamples) {
    struct Case { Make make; const char* prefix; Want results; };
    const Case cases[] = {
        // Min. is the lower value, of voltages and gains alike: -5.53 V below
        // -4.52 V, a gain of -1.11 below -0.905.
        {make<Calc3ViewControllerSub1IPAD>(), "C3S1",
         {{"-5.0", "V"}, {"-5.53", "V"}, {"-4.52", "V"}, {"-1.0", ""}, {"-1.11", ""}, {"-0.905", ""}}},
        {make<Calc3ViewControllerSub2IPAD>(), "C3S2",
         {{"10.0", "V"}, {"9.52", "V"}, {"10.53", "V"}, {"2.0", ""}, {"6.02", ""}, {"1.9", ""}, {"2.11", ""}}},
        // Four separate resistors: the input divider's mismatch lowers the smallest output.
        {make<Calc3ViewControllerSub3IPAD>(), "C3S3",
         {{"5.0", "V"}, {"4.47", "V"}, {"5.53", "V"}, {"1.0", ""}, {"0.905", ""}, {"1.11", ""}}},
        {make<Calc3ViewControllerSub4IPAD>(), "C3S4",
         {{"-10.0", "V"}, {"-11.05", "V"}, {"-9.05", "V"}, {"-1.0", ""}, {"-1.0", ""},
          {"-1.11", ""}, {"-0.905", ""}, {"-1.11", ""}, {"-0.905", ""}}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = openAmp(h, c.make);
        EXPECT_EQ(s->prefix(), c.prefix);
        expectResults(s, c.results);
        EXPECT_EQ(s->rLabel(0)->text(), QString::fromUtf8("10 kΩ"));
        EXPECT_EQ(store().stringForKey((s->prefix() + "TF_1_rUnit").toStdString()).value_or(""), "Ω");
    }
}

// On a pad's page the circuit and its formulas share one row: where they do
// not all fit at their own size, every one shrinks by the same factor, so the
// circuit (whose names are drawn into it) keeps legible, never cut to an
// equal share of the row beside short formulas.
TEST(AmplifierScreens, CircuitKeepsItsShareOfThePictureRow) {
    const Make screens[] = {make<Calc3ViewControllerSub1IPAD>(), make<Calc3ViewControllerSub2IPAD>(),
                            make<Calc3ViewControllerSub3IPAD>(), make<Calc3ViewControllerSub4IPAD>()};
    for (const Make& m : screens) {
        ScreenHarness h;
        auto* s = openAmp(h, m);
        s->window()->resize(1024, 768);
        h.settle();
        SCOPED_TRACE(s->prefix().toStdString());
        std::vector<double> scales;
        for (int i = 0;; ++i) {
            auto* pic = s->findChild<QLabel*>(QStringLiteral("picture%1").arg(i));
            if (!pic) break;
            const QImage own = pic->property("image").value<QImage>();
            ASSERT_FALSE(own.isNull()) << i;
            scales.push_back(double(pic->pixmap().width()) / own.width());
        }
        ASSERT_GE(scales.size(), 3u);
        EXPECT_GE(scales[0], 0.66);  // the drawn names 10 px at least
        for (double k : scales) EXPECT_NEAR(k, scales[0], 0.02);
        for (const auto& problem : ohm::test::contract::labelInkProblems(*s)) ADD_FAILURE() << problem;
    }
}

TEST(AmplifierScreens, SummingBoundsOverTheCornersWithInputsOfOppositeSign) {
    ScreenHarness h;
    auto* s = openAmp(h, make<Calc3ViewControllerSub4IPAD>());
    retype(h, s->textField(5), "-4");
    // (-0.99999... V: just below a volt.)
    expectResults(s, {{"-1000.0", "mV"}, {"-1.53", "V"}, {"-523.81", "mV"}, {"-1.0", ""}, {"-1.0", ""}});
    // Equal and opposite inputs: nominally nothing, but the corners reach both signs.
    retype(h, s->textField(4), "-5");
    retype(h, s->textField(5), "5");
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
    EXPECT_TRUE(s->resultTextField(1)->text().startsWith('-') != s->resultTextField(2)->text().startsWith('-'));
}

TEST(AmplifierScreens, DifferentialBoundsAtAHighCommonModeLevel) {
    ScreenHarness h;
    auto* s = openAmp(h, make<Calc3ViewControllerSub3IPAD>());
    retype(h, s->textField(3), "100");
    retype(h, s->textField(4), "105");
    expectResults(s, {{"5.0", "V"}, {"-5.53", "V"}, {"14.52", "V"}, {"1.0", ""}});
}

TEST(AmplifierScreens, MinusOnlyInVoltageFields) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = openAmp(h, make<Calc3ViewControllerSub3IPAD>());
        const bool mac = mode == ScreenHarness::Mode::Mac;
        // Our keyboard drops the minus; on the system keyboard it stays, unread.
        retype(h, s->textField(1), "-4");
        EXPECT_EQ(s->textField(1)->text(), mac ? "-4" : "4");
        EXPECT_EQ(s->isUnreadable(1), mac);
        if (mac) retype(h, s->textField(1), "4");
        retype(h, s->textField(4), "-4");
        EXPECT_EQ(s->textField(4)->text(), "-4");
        // VIN2 - VIN1 = -9 V with β = 10 kΩ / 4 kΩ.
        EXPECT_EQ(s->resultTextField(0)->text(), "-22.5");
        retype(h, s->textField(3), "1..5");
        EXPECT_EQ(s->textField(3)->text(), mac ? "1..5" : "1.5");
        EXPECT_EQ(s->isUnreadable(3), mac);
    }
}

TEST(AmplifierScreens, UnboundedAndUndefinedResults) {
    ScreenHarness h;
    auto* s = openAmp(h, make<Calc3ViewControllerSub1IPAD>());
    h.paste(s->textField(1), "0");
    expectResults(s, {{"-∞", "V"}, {"-∞", "V"}, {"-∞", "V"}, {"-∞", ""}, {"-∞", ""}, {"-∞", ""}});
    h.paste(s->textField(3), "0");
    // 0/0: nothing shown, never "NaN".
    expectResults(s, {{"", "V"}, {"", "V"}, {"", "V"}, {"-∞", ""}});
    h.paste(s->textField(2), "0");
    EXPECT_EQ(s->resultTextField(3)->text(), "");
    for (const auto& problem : ohm::test::contract::resultProblems(*s)) ADD_FAILURE() << problem;
}

TEST(AmplifierScreens, DamagedUnitIdShowsAuto) {
    ScreenHarness h;
    openAmp(h, make<Calc3ViewControllerSub3IPAD>());
    store().setInteger(7, "C3S3US_0");
    store().setInteger(-2, "C3S3US_2");
    auto* s = static_cast<AmplifierScreen*>(h.restart());
    expectResults(s, {{"5.0", "V"}, {"4.47", "V"}, {"5.53", "V"}, {"1.0", ""}});
    EXPECT_EQ(store().integerForKey("C3S3US_0"), 0);
}

TEST(AmplifierScreens, SavedCalculationKeepsTheVoltageUnit) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openAmp(h, make<Calc3ViewControllerSub1IPAD>());
    h.clear(s->textField(3));
    h.type(s->textField(3), "200");
    ASSERT_TRUE(h.pressKey(s->textField(3), "mV"));
    EXPECT_EQ(s->resultTextField(0)->text(), "-200.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mV");
    const QString saved = ohm::test::contract::savedString(*s);
    ASSERT_TRUE(h.pressKey(s->textField(3), "V"));
    EXPECT_EQ(s->resultTextField(0)->text(), "-200.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "V");
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(s->unitButton(3)->text(), "mV");
    EXPECT_EQ(s->resultTextField(0)->text(), "-200.0");
    // The unit titles flash after the load and come back.
    ohm::test::runFor(1100);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "mV");
    // A keystroke elsewhere recomputes every field from its text and factor.
    h.type(s->textField(1), "0");
    EXPECT_DOUBLE_EQ(s->value(3), 0.2);
    EXPECT_EQ(s->resultTextField(0)->text(), "-20.0");
}

TEST(AmplifierScreens, UnitListsOpenOnTheSideOfTheirResult) {
    using Arrow = ohm::Popover::Arrow;
    // Arrow Right: the list opens left of its button.
    struct Case { Make make; Arrow portrait[3]; Arrow landscape[3]; };
    const Case cases[] = {
        {make<Calc3ViewControllerSub1IPAD>(), {Arrow::Right, Arrow::Left, Arrow::Right}, {Arrow::Left, Arrow::Left, Arrow::Right}},
        {make<Calc3ViewControllerSub2IPAD>(), {Arrow::Right, Arrow::Left, Arrow::Right}, {Arrow::Right, Arrow::Left, Arrow::Right}},
        {make<Calc3ViewControllerSub3IPAD>(), {Arrow::Right, Arrow::Left, Arrow::Right}, {Arrow::Left, Arrow::Left, Arrow::Right}},
        {make<Calc3ViewControllerSub4IPAD>(), {Arrow::Right, Arrow::Left, Arrow::Right}, {Arrow::Left, Arrow::Left, Arrow::Right}},
    };
    for (const auto& c : cases)
        for (bool landscape : {false, true}) {
            ScreenHarness h;
            h.window()->resize(landscape ? QSize(1024, 768) : QSize(768, 1024));
            auto* s = openAmp(h, c.make);
            for (int t = 0; t < 3; ++t) {
                h.press(s->resultUnitButton(t));
                ASSERT_NE(s->unitPopoverController(), nullptr);
                EXPECT_EQ(s->unitPopoverController()->arrow(), (landscape ? c.landscape : c.portrait)[t])
                    << s->prefix().toStdString() << " result " << t << (landscape ? " landscape" : " portrait");
                s->unitPopoverController()->dismiss(false);
                h.settle();
            }
        }
    // On a phone every list opens left of its button.
    ScreenHarness phone(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = openAmp(phone, make<Calc3ViewControllerSub1IPAD>());
    phone.press(s->resultUnitButton(1));
    ASSERT_NE(s->unitPopoverController(), nullptr);
    EXPECT_EQ(s->unitPopoverController()->arrow(), Arrow::Right);
}
