#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Resources.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/networks/NetworkScreens.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }

NetworkScreen* openNetwork(ScreenHarness& h, const Make& m) { return static_cast<NetworkScreen*>(h.openWith(m)); }

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

// What the five results read, with their unit buttons.
void expectResults(NetworkScreen* s, const std::vector<std::pair<const char*, const char*>>& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), want[t].first) << s->prefix().toStdString() << " result " << t;
        EXPECT_EQ(s->resultUnitButton(int(t))->text(), QString::fromUtf8(want[t].second))
            << s->prefix().toStdString() << " result " << t;
    }
}

// Picks a row of the series list as the user does.
void pickSeries(ScreenHarness& h, NetworkScreen* s, int row) {
    h.press(s->choiceButton());
    ASSERT_NE(s->choicePopover(), nullptr);
    auto* b = s->choicePopover()->findChild<QPushButton*>(QStringLiteral("choiceRow%1").arg(row));
    ASSERT_NE(b, nullptr);
    h.press(b);
}

void typeInto(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

}  // namespace

TEST(NetworkScreens, FirstVisitShowsTheExample) {
    struct Case {
        Make make; const char* prefix; const char* unit; double rVal;
        std::vector<std::pair<const char*, const char*>> results;
    };
    const Case cases[] = {
        {make<Calc1ViewControllerSub1IPAD>(), "C1S1", "Ω", 10,
         {{"20.0", "Ω"}, {"18.0", "Ω"}, {"22.0", "Ω"}, {"19.0", "Ω"}, {"21.0", "Ω"}}},
        {make<Calc1ViewControllerSub2IPAD>(), "C1S2", "Ω", 10,
         {{"5.0", "Ω"}, {"4.7", "Ω"}, {"5.6", "Ω"}, {"4.75", "Ω"}, {"5.25", "Ω"}}},
        {make<Calc1ViewControllerSub10IPAD>(), "C1S10", "µF", 1e-5,
         {{"5.0", "µF"}, {"4.7", "µF"}, {"5.6", "µF"}, {"4.75", "µF"}, {"5.25", "µF"}}},
        {make<Calc1ViewControllerSub11IPAD>(), "C1S11", "µF", 1e-5,
         {{"20.0", "µF"}, {"18.0", "µF"}, {"22.0", "µF"}, {"19.0", "µF"}, {"21.0", "µF"}}},
        {make<Calc1ViewControllerSub12IPAD>(), "C1S12", "µH", 1e-5,
         {{"20.0", "µH"}, {"18.0", "µH"}, {"22.0", "µH"}, {"19.0", "µH"}, {"21.0", "µH"}}},
        {make<Calc1ViewControllerSub13IPAD>(), "C1S13", "µH", 1e-5,
         {{"5.0", "µH"}, {"4.7", "µH"}, {"5.6", "µH"}, {"4.75", "µH"}, {"5.25", "µH"}}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = openNetwork(h, c.make);
        const QString p = c.prefix;
        EXPECT_EQ(s->prefix(), p);
        EXPECT_EQ(h.storedText(p + "TF_FirstTime-V2"), "NO");
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(s->textField(k)->text(), "10") << c.prefix;
            EXPECT_EQ(s->unitButton(k)->text(), QString::fromUtf8(c.unit)) << c.prefix;
            EXPECT_EQ(s->EButton(k)->text(), "E12: 10-100") << c.prefix;
            EXPECT_EQ(s->TButton(k)->text(), "5%") << c.prefix;
            EXPECT_DOUBLE_EQ(s->value(k), c.rVal) << c.prefix;
            EXPECT_DOUBLE_EQ(s->tol(k), 0.05) << c.prefix;
            EXPECT_DOUBLE_EQ(h.storedDouble(s->key(SL::MaxVal, k)), 11) << c.prefix;
            EXPECT_DOUBLE_EQ(s->slider(k)->value(), 0) << c.prefix;
        }
        expectResults(s, c.results);
        // The neighbours come from the preferred series (E12), and their titles say so.
        EXPECT_EQ(s->tLabel(1)->text(), "The next lower E12 series value") << c.prefix;
        EXPECT_EQ(s->tLabel(2)->text(), "The next higher E12 series value") << c.prefix;
        EXPECT_EQ(s->rLabel(1)->text(), QString("10 ") + QString::fromUtf8(c.unit)) << c.prefix;
        EXPECT_EQ(store().integerForKey((p + "Picker").toStdString()), 1) << c.prefix;
    }
}

// The preferred series is only where a screen starts: once taken it is the
// screen's own, so a later change of the setting, a restart and a saved
// calculation made with another series all keep what the titles name.
TEST(NetworkScreens, FirstVisitTakesThePreferredSeriesAsItsOwn) {
    ScreenHarness h;
    store().setString("E24", "PreferredESeries");
    auto* s = openNetwork(h, make<Calc1ViewControllerSub2IPAD>());
    EXPECT_EQ(store().integerForKey("C1S2Picker"), 2);
    EXPECT_EQ(s->tLabel(1)->text(), "The next lower E24 series value");
    expectResults(s, {{"5.0", "Ω"}, {"4.7", "Ω"}, {"5.1", "Ω"}});

    pickSeries(h, s, 0);
    auto tokens = RetrieveStorageString::getArrayForCalc("C1S2");
    ASSERT_TRUE(tokens);
    std::string saved;
    for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    pickSeries(h, s, 3);
    store().setString("E96", "PreferredESeries");
    s = static_cast<NetworkScreen*>(h.restart());
    EXPECT_EQ(s->tLabel(2)->text(), "The next higher E48 series value");

    s->returnFromFMHelper(QString::fromStdString(saved));
    ohm::test::runFor(1100);  // past the flash of the unit titles
    EXPECT_EQ(s->pickerVal(), 0);
    EXPECT_EQ(s->tLabel(1)->text(), "The next lower E6 series value");
    EXPECT_EQ(s->tLabel(2)->text(), "The next higher E6 series value");
    expectResults(s, {{"5.0", "Ω"}, {"4.7", "Ω"}, {"6.8", "Ω"}});
}

// A total that is itself a series value gets its neighbours, never itself,
// whichever path computed it: typed, a sum, a reciprocal sum, a slider.
TEST(NetworkScreens, NeighboursOfASeriesValueAreTheValuesAroundIt) {
    {
        ScreenHarness h;
        auto* s = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
        typeInto(h, s->textField(1), "110");
        typeInto(h, s->textField(2), "110");
        EXPECT_EQ(h.storedText("C1S1TF_1_dVal"), "110");
        EXPECT_DOUBLE_EQ(h.storedDouble("C1S1TF_2_rVal"), 110);
        expectResults(s, {{"220.0", "Ω"}, {"180.0", "Ω"}, {"270.0", "Ω"}});
        pickSeries(h, s, 0);
        EXPECT_EQ(store().integerForKey("C1S1Picker"), 0);
        EXPECT_EQ(s->tLabel(1)->text(), "The next lower E6 series value");
        expectResults(s, {{"220.0", "Ω"}, {"150.0", "Ω"}, {"330.0", "Ω"}});
    }
    {
        ScreenHarness h;  // 0.44 || 0.44 = 0.22000000000000003 Ω
        auto* s = openNetwork(h, make<Calc1ViewControllerSub2IPAD>());
        typeInto(h, s->textField(1), "0.44");
        typeInto(h, s->textField(2), "0.44");
        EXPECT_EQ(s->textField(1)->text(), "0.44");
        EXPECT_DOUBLE_EQ(s->value(1), 0.44);
        EXPECT_DOUBLE_EQ(s->value(2), 0.44) << s->textField(2)->text().toStdString();
        pickSeries(h, s, 1);
        expectResults(s, {{"220.0", "mΩ"}, {"180.0", "mΩ"}, {"270.0", "mΩ"}});
    }
    {
        ScreenHarness h;  // the slider's 10 x (1e-6 x 1.0) is 9.999999999999999e-06 F
        auto* s = openNetwork(h, make<Calc1ViewControllerSub11IPAD>());
        typeInto(h, s->textField(2), "0");
        h.moveSlider(s->slider(1), 1);
        h.moveSlider(s->slider(1), 0);
        EXPECT_EQ(s->textField(1)->text(), "10");
        pickSeries(h, s, 1);
        expectResults(s, {{"10.0", "µF"}, {"8.2", "µF"}, {"12.0", "µF"}});
    }
    {
        ScreenHarness h;  // 22 µF in series with 22 µF
        auto* s = openNetwork(h, make<Calc1ViewControllerSub10IPAD>());
        typeInto(h, s->textField(1), "22");
        typeInto(h, s->textField(2), "22");
        pickSeries(h, s, 2);
        expectResults(s, {{"11.0", "µF"}, {"10.0", "µF"}, {"12.0", "µF"}});
    }
    {
        ScreenHarness h;  // 22 µH parallel to 22 µH, both set by the slider
        auto* s = openNetwork(h, make<Calc1ViewControllerSub13IPAD>());
        for (int k = 1; k <= 2; ++k) h.moveSlider(s->slider(k), 4);  // E12 position 4: 22
        EXPECT_EQ(s->textField(2)->text(), "22");
        pickSeries(h, s, 2);
        expectResults(s, {{"11.0", "µH"}, {"10.0", "µH"}, {"12.0", "µH"}});
    }
}

TEST(NetworkScreens, TouchKeyboardStoresUnitsAndPrefixBoundaries) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openNetwork(h, make<Calc1ViewControllerSub12IPAD>());
    h.clear(s->textField(1));
    h.type(s->textField(1), "1");
    ASSERT_TRUE(h.pressKey(s->textField(1), "mH"));
    EXPECT_EQ(h.storedText("C1S12TF_1_dVal"), "1");
    EXPECT_EQ(h.storedText("C1S12TF_1_dUnit"), "mH");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S12TF_1_rVal"), 1e-3);
    EXPECT_EQ(h.storedText("C1S12TF_1_rUnit"), "H");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S12SL_1_rF"), 1e-3);
    EXPECT_EQ(s->unitButton(1)->text(), "mH");
    h.clear(s->textField(2));
    h.type(s->textField(2), "0");
    pickSeries(h, s, 1);
    expectResults(s, {{"1.0", "mH"}, {"820.0", "µH"}, {"1.2", "mH"}});

    // Tolerances from the keyboard's own page; 0.05% is on the inductance keyboard.
    h.press(s->TButton(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), "HT");
    ASSERT_TRUE(h.pressKey(s->textField(1), "0.05%"));
    EXPECT_EQ(s->TButton(1)->text(), "0.05%");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S12TF_1_TrVal"), 0.0005);
    EXPECT_EQ(s->resultTextField(3)->text(), "999.5");
}

TEST(NetworkScreens, EachToleranceActsOnItsOwnPart) {
    struct Case { Make make; const char* tol1; const char* tol2; const char* min; const char* max; };
    const Case cases[] = {
        {make<Calc1ViewControllerSub1IPAD>(), "20%", "20%", "16.0", "24.0"},
        {make<Calc1ViewControllerSub2IPAD>(), "20%", "20%", "4.0", "6.0"},
        {make<Calc1ViewControllerSub10IPAD>(), "5%", "20%", "4.34", "5.6"},
        {make<Calc1ViewControllerSub13IPAD>(), "0.05%", "20%", "4.44", "5.46"},
    };
    for (const auto& c : cases) {
        ScreenHarness h(ScreenHarness::Mode::Touch);
        auto* s = openNetwork(h, c.make);
        for (int k = 1; k <= 2; ++k) {
            h.press(s->TButton(k));
            ASSERT_TRUE(h.pressKey(s->textField(k), k == 1 ? c.tol1 : c.tol2)) << c.tol1;
        }
        EXPECT_EQ(s->resultTextField(3)->text(), c.min) << s->prefix().toStdString();
        EXPECT_EQ(s->resultTextField(4)->text(), c.max) << s->prefix().toStdString();
    }
}

TEST(NetworkScreens, SliderWalksTheChosenSeriesDecadeAndUnit) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
    h.press(s->EButton(1));
    ASSERT_TRUE(h.pressKey(s->textField(1), "E24"));
    ASSERT_TRUE(h.pressKey(s->textField(1), "100-1000"));
    h.press(s->unitButton(1));
    ASSERT_TRUE(h.pressKey(s->textField(1), "kΩ"));
    h.moveSlider(s->slider(1), 23);
    EXPECT_EQ(s->textField(1)->text(), "910");
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S1TF_1_rVal"), 910000);
    EXPECT_EQ(h.storedText("C1S1SL_1_SndVal"), "23");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_EQ(s->resultTextField(0)->text(), "910.01");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "kΩ");
}

TEST(NetworkScreens, EmptyFieldsGiveZeroWithoutFault) {
    struct Case { Make make; const char* unit; };
    const Case cases[] = {{make<Calc1ViewControllerSub1IPAD>(), "Ω"},
                          {make<Calc1ViewControllerSub2IPAD>(), "Ω"},
                          {make<Calc1ViewControllerSub10IPAD>(), "F"}};
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = openNetwork(h, c.make);
        typeInto(h, s->textField(1), "0");
        typeInto(h, s->textField(2), "0");
        for (int t : {0, 3, 4}) {
            EXPECT_EQ(s->resultTextField(t)->text(), "0.0") << s->prefix().toStdString() << " " << t;
            EXPECT_EQ(s->resultUnitButton(t)->text(), QString::fromUtf8(c.unit)) << s->prefix().toStdString();
        }
        // Zero is no series value: no neighbour either side.
        EXPECT_EQ(s->resultTextField(1)->text(), "") << s->prefix().toStdString();
        EXPECT_EQ(s->resultTextField(2)->text(), "") << s->prefix().toStdString();
    }
}

// The series go on in every decade; only past the largest double is there no
// higher neighbour: it shows empty, never "0.0".
TEST(NetworkScreens, MissingNeighbourShowsEmpty) {
    ScreenHarness h;
    auto* s = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
    typeInto(h, s->textField(1), "7800000000000000000000");  // 7.8e21 Ω
    ASSERT_DOUBLE_EQ(s->value(1), 7.8e21);
    EXPECT_EQ(s->resultTextField(2)->text(), "8.2e21");
    h.paste(s->textField(1), "1.79e308");
    h.endEditing(s->textField(1));
    ASSERT_DOUBLE_EQ(s->value(1), 1.79e308);
    EXPECT_EQ(s->resultTextField(2)->text(), "");
    EXPECT_FALSE(s->resultTextField(1)->text().isEmpty());
}

TEST(NetworkScreens, ResultUnitsAndTheExample) {
    ScreenHarness h;
    auto* s = openNetwork(h, make<Calc1ViewControllerSub10IPAD>());
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // nF
    EXPECT_EQ(s->resultTextField(0)->text(), "5000.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "nF");
    pickSeries(h, s, 3);
    h.moveSlider(s->slider(1), 5);
    s->exampleButtonPressed();
    // The example resets the inputs, the units and the sliders, never the series list.
    EXPECT_EQ(store().integerForKey("C1S10US_0"), 0);
    EXPECT_EQ(store().integerForKey("C1S10Picker"), 3);
    EXPECT_EQ(s->pickerVal(), 3);
    EXPECT_EQ(h.storedText("C1S10SL_1_SndVal"), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), "5.0");

    // An example that names no slider position: the slider goes to the value.
    auto* l = openNetwork(h, make<Calc1ViewControllerSub13IPAD>());
    h.moveSlider(l->slider(1), 5);
    l->exampleButtonPressed();
    EXPECT_EQ(l->textField(1)->text(), "10");
    const int at = int(l->slider(1)->value());
    EXPECT_DOUBLE_EQ(l->EArray(1).at(size_t(at)) * store().doubleForKey("C1S13SL_1_dF") * store().doubleForKey("C1S13SL_1_rF"),
                     l->value(1));
    EXPECT_EQ(h.storedText("C1S13SL_1_SndVal"), QString::number(at));
}

TEST(NetworkScreens, ExampleCopiesAToleranceTheKeyboardDoesNotOffer) {
    ScreenHarness h;
    store().setString("0.05%", "PreferredResistorTolerance");
    store().setDouble(0.0005, "PreferredResistorToleranceDouble");
    auto* s = openNetwork(h, make<Calc1ViewControllerSub11IPAD>());
    EXPECT_EQ(s->TButton(1)->text(), "0.05%");
    EXPECT_EQ(s->resultTextField(3)->text(), "19.99");
    EXPECT_EQ(s->resultTextField(4)->text(), "20.01");
}

// Save, change inputs, units and series, load: everything comes back.
TEST(NetworkScreens, SavedCalculationRoundTripRestoresValuesAndUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openNetwork(h, make<Calc1ViewControllerSub11IPAD>());
    h.clear(s->textField(1));
    h.type(s->textField(1), "4.7");
    ASSERT_TRUE(h.pressKey(s->textField(1), "nF"));
    pickSeries(h, s, 2);
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // nF
    const QString total = s->resultTextField(0)->text();
    auto tokens = RetrieveStorageString::getArrayForCalc("C1S11");
    ASSERT_TRUE(tokens);
    std::string saved;
    for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];

    h.clear(s->textField(1));
    h.type(s->textField(1), "22");
    ASSERT_TRUE(h.pressKey(s->textField(1), "mF"));
    pickSeries(h, s, 0);
    s->exampleButtonPressed();
    ASSERT_EQ(s->unitButton(1)->text(), "µF");

    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(1)->text(), "4.7");
    EXPECT_EQ(s->unitButton(1)->text(), "nF");
    EXPECT_DOUBLE_EQ(s->value(1), 4.7e-9);
    EXPECT_DOUBLE_EQ(h.storedDouble("C1S11SL_1_rF"), 1e-9);
    EXPECT_EQ(s->pickerVal(), 2);
    EXPECT_EQ(s->tLabel(1)->text(), "The next lower E24 series value");
    EXPECT_EQ(store().integerForKey("C1S11US_0"), 2);
    EXPECT_EQ(s->resultTextField(0)->text(), total);
    // The unit titles flash after the load and come back.
    ohm::test::runFor(1100);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "nF");
}

TEST(NetworkScreens, ReopensAsItWasLeft) {
    ScreenHarness h;
    auto* s = openNetwork(h, make<Calc1ViewControllerSub2IPAD>());
    typeInto(h, s->textField(1), "47");
    pickSeries(h, s, 4);
    h.press(s->resultUnitButton(3));
    s->updateUnitAfterExitFromSelector(1);  // mΩ
    s = static_cast<NetworkScreen*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "47");
    EXPECT_DOUBLE_EQ(s->value(1), 47);
    EXPECT_EQ(s->pickerVal(), 4);
    EXPECT_EQ(s->tLabel(2)->text(), "The next higher E96 series value");
    EXPECT_EQ(s->resultUnitButton(3)->text(), "mΩ");
    EXPECT_EQ(s->resultTextField(0)->text(), "8.25");  // 47 || 10
}

TEST(NetworkScreens, StoredSeriesRowOutsideTheListTakesTheNearestEnd) {
    ScreenHarness h;
    store().setInteger(9, "C1S1Picker");
    auto* s = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
    EXPECT_EQ(s->pickerVal(), 4);
    EXPECT_EQ(s->tLabel(1)->text(), "The next lower E96 series value");
    expectResults(s, {{"20.0", "Ω"}, {"19.6", "Ω"}, {"20.5", "Ω"}});
}

TEST(NetworkScreens, SeriesListClosesOnHidePopupAndKeepsOrEndsEditing) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openNetwork(h, make<Calc1ViewControllerSub2IPAD>());
    h.tap(s->textField(1));
    h.press(s->choiceButton());
    EXPECT_TRUE(s->textField(1)->isEditing());  // its keyboard stays up
    ASSERT_TRUE(s->choicePopover() && s->choicePopover()->isPresented());
    ohm::NotificationCenter::defaultCenter().post("hidePopupNotification");
    h.settle();
    EXPECT_TRUE(!s->choicePopover() || !s->choicePopover()->isPresented());

    auto* r = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
    h.tap(r->textField(1));
    h.press(r->choiceButton());
    EXPECT_FALSE(r->textField(1)->isEditing());
}

TEST(NetworkScreens, PicturesAndTextsFollowTheSettings) {
    ScreenHarness h;
    store().setString("US", "ResistorSymbolType");
    auto* s = openNetwork(h, make<Calc1ViewControllerSub1IPAD>());
    QLabel* pic = nullptr;
    for (auto* l : s->findChildren<QLabel*>())
        if (l->property("tag").toInt() == 100) pic = l;
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->property("image").value<QImage>(), ohm::Resources::image("Calc1_sub01_pic01-us"));
    EXPECT_EQ(s->rLabel(1)->parentWidget(), pic);  // the repeated inputs ride on the picture

    // Capacitor and inductor pictures have no symbol variants.
    auto* c = openNetwork(h, make<Calc1ViewControllerSub10IPAD>());
    EXPECT_EQ(c->declaration().pictures.at(0).resistors, false);

    ohm::AppState::setLanguageCode("de");
    auto* d = openNetwork(h, make<Calc1ViewControllerSub13IPAD>());
    EXPECT_EQ(d->mainHeading()->text(), "Parallelschaltung von Spulen");
    EXPECT_EQ(d->tLabel(1)->text(), "Der nächst kleinere Wert der E12-Reihe");
    EXPECT_EQ(d->tLabel(3)->text(), "Min. L<sub>PAR</sub> inklusive Toleranzen");
    EXPECT_EQ(d->choiceButton()->text(), "Nächstkleinere/größere E-Reihe Einstellung");
    ohm::AppState::setLanguageCode("en");
}
