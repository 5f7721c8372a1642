#include <gtest/gtest.h>

#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScreenHarness.h"
#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "core/services/RetrieveStorageString.h"
#include "core/services/USPopupViewController.h"
#include "platform/ui/Popover.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/filters/FilterScreens.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
using Make = std::function<ohm::ViewController*()>;
template <class S> Make make() { return [] { return static_cast<ohm::ViewController*>(new S()); }; }
FilterScreen* open(ScreenHarness& h, const Make& m) { return static_cast<FilterScreen*>(h.openWith(m)); }

using Shown = std::vector<std::pair<const char*, const char*>>;  // result text, unit button ("" for none)

void expectResults(FilterScreen* s, const Shown& want) {
    for (size_t t = 0; t < want.size(); ++t) {
        EXPECT_EQ(s->resultTextField(int(t))->text(), QString::fromUtf8(want[t].first))
            << s->prefix().toStdString() << " result " << t;
        if (auto* b = s->resultUnitButton(int(t))) {
            EXPECT_EQ(b->text(), QString::fromUtf8(want[t].second)) << s->prefix().toStdString() << " result " << t;
        }
    }
}

std::string savedString(const QString& prefix) {
    auto tokens = RetrieveStorageString::getArrayForCalc(prefix.toStdString());
    std::string saved;
    if (tokens)
        for (size_t i = 0; i < tokens->size(); ++i) saved += (i ? ";" : "") + (*tokens)[i];
    return saved;
}

// Lets the load's flash of the unit titles run out.
void waitForFlash() { ohm::test::runFor(700); }

struct Screen {
    Make make;
    Shown example;
    std::vector<const char*> echoes;
    std::vector<int> thumbs;  // E12 positions of the example values
};

// The screens of the group that are built, with their first visit.
std::vector<Screen> screens() {
    return {
        {make<Calc38ViewControllerSub1IPAD>(), {{"338.63", "Hz"}, {"-0.691", ""}, {"-0.489", ""}},
         {"68 kΩ", "10 nF", "47 kΩ"}, {10, 0, 8}},
        // The high-pass takes its cut-off from R1 and C.
        {make<Calc38ViewControllerSub2IPAD>(), {{"234.05", "Hz"}, {"-0.691", ""}, {"-0.489", ""}},
         {"68 kΩ", "10 nF", "47 kΩ"}, {10, 0, 8}},
        {make<Calc38ViewControllerSub4IPAD>(), {{"234.05", "Hz"}, {"1.21", ""}, {"0.858", ""}},
         {"68 kΩ", "10 nF", "47 kΩ", "10 kΩ"}, {10, 0, 8, 0}},
        {make<Calc38ViewControllerSub5IPAD>(), {{"234.05", "Hz"}, {"1.21", ""}, {"0.858", ""}},
         {"68 kΩ", "10 nF", "47 kΩ", "10 kΩ"}, {10, 0, 8, 0}},
        // Band-passes: result 0 the R2·C2 corner, the upper one on the
        // inverting circuit and the lower one on the non-inverting; the gains
        // of corners this close lie well below A and A/√2.
        {make<Calc38ViewControllerSub3IPAD>(), {{"234.05", "Hz"}, {"338.63", "Hz"}, {"-0.591", ""}, {"-0.582", ""}},
         {"47 kΩ", "10 nF", "68 kΩ", "10 nF"}, {8, 0, 10, 0}},
        {make<Calc38ViewControllerSub6IPAD>(), {{"234.05", "Hz"}, {"338.63", "Hz"}, {"0.743", ""}, {"0.738", ""}},
         {"47 kΩ", "10 nF", "68 kΩ", "10 nF", "47 kΩ", "47 kΩ"}, {8, 0, 10, 0, 8, 8}},
    };
}

}  // namespace

// Each screen opens on its example: the cut-off from the right R-C pair,
// the gains, the values over the circuit and the thumbs on the values.
TEST(FilterScreens, FirstVisitShowsTheExample) {
    for (const auto& c : screens()) {
        ScreenHarness h;
        auto* s = open(h, c.make);
        const std::string p = s->prefix().toStdString();
        expectResults(s, c.example);
        for (size_t k = 0; k < c.echoes.size(); ++k) {
            EXPECT_EQ(s->rLabel(int(k))->text(), QString::fromUtf8(c.echoes[k])) << p;
            EXPECT_EQ(h.storedText(s->prefix() + QString("SL_%1_SndVal").arg(k + 1)), QString::number(c.thumbs[k])) << p;
            EXPECT_EQ(s->EButton(int(k) + 1)->text(), "E12: 10-100") << p;
        }
        // The base unit is stored with the value.
        EXPECT_EQ(h.storedText(s->prefix() + "TF_1_rUnit"), "Ω") << p;
        EXPECT_EQ(h.storedText(s->prefix() + "TF_2_rUnit"), "F") << p;
        EXPECT_EQ(s->isBandPass(), s->warningLabel() != nullptr) << p;
    }
}

// The example's thumbs stand on its values in the preferred series: E24
// has 6.8 at 20 and 4.7 at 16 (E12's 10 and 8 would read 2.7 and 2.2).
TEST(FilterScreens, ExampleThumbsFollowThePreferredSeries) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    store().setString("E24", "PreferredESeries");
    store().setDouble(23, "PreferredESeriesRange");
    s->exampleButtonPressed();
    EXPECT_EQ(h.storedText("C38S1SL_1_SndVal"), "20");
    EXPECT_EQ(h.storedText("C38S1SL_3_SndVal"), "16");
    h.moveSlider(s->slider(1), 20);
    EXPECT_EQ(s->textField(1)->text(), "68");
    EXPECT_DOUBLE_EQ(s->value(1), 68000);
}

// Typed on the keyboards, stepped on the sliders, stored at once and back
// after a restart.
TEST(FilterScreens, TouchKeyboardSlidersAndRestart) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    h.tap(s->textField(3));
    h.clear(s->textField(3));
    h.type(s->textField(3), "68");
    ASSERT_TRUE(h.pressKey(s->textField(3), "kΩ"));
    EXPECT_DOUBLE_EQ(s->value(3), 68000);
    expectResults(s, {{"234.05", "Hz"}, {"-1.0", ""}, {"-0.707", ""}});
    EXPECT_EQ(s->rLabel(2)->text(), "68 kΩ");
    // C's slider over E12 in nF, decade 10-100: notch 4 is 22 nF.
    h.moveSlider(s->slider(2), 4);
    EXPECT_EQ(s->textField(2)->text(), "22");
    EXPECT_NEAR(s->value(2), 2.2e-8, 1e-20);
    EXPECT_EQ(h.storedText("C38S1SL_2_SndVal"), "4");
    EXPECT_EQ(h.storedText("C38S1TF_2_dVal"), "22");
    const QString fc = s->resultTextField(0)->text();
    // R1 changes the gains only.
    h.moveSlider(s->slider(1), 0);
    EXPECT_EQ(s->resultTextField(0)->text(), fc);
    EXPECT_EQ(s->resultTextField(1)->text(), "-6.8");

    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);  // kHz
    auto* r = static_cast<FilterScreen*>(h.restart());
    EXPECT_EQ(r->textField(2)->text(), "22");
    EXPECT_EQ(r->textField(3)->text(), "68");
    EXPECT_EQ(r->slider(2)->value(), 4);
    EXPECT_EQ(r->resultUnitButton(0)->text(), "kHz");
    EXPECT_EQ(r->resultTextField(0)->text(), "0.11");  // 106.4 Hz
    EXPECT_EQ(r->resultTextField(1)->text(), "-6.8");
}

// A saved calculation brings back the units it was saved with.
TEST(FilterScreens, SavedCalculationRestoresUnits) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);
    const std::string saved = savedString("C38S1");
    const Shown before = {{"0.34", "kHz"}, {"-0.691", ""}, {"-0.489", ""}};
    expectResults(s, before);

    h.tap(s->textField(2));
    ASSERT_TRUE(h.pressKey(s->textField(2), "µF"));
    EXPECT_EQ(s->unitButton(2)->text(), "µF");
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(0);
    ASSERT_DOUBLE_EQ(s->value(2), 1e-5);
    ASSERT_EQ(s->resultUnitButton(0)->text(), "Hz");

    s->returnFromFMHelper(QString::fromStdString(saved));
    waitForFlash();
    EXPECT_EQ(h.storedText("C38S1US_0"), "2");
    EXPECT_EQ(s->unitButton(2)->text(), "nF");
    EXPECT_DOUBLE_EQ(s->value(2), 1e-8);
    expectResults(s, before);
}

// Empty fields: infinite corners and gains as signs, 0/0 empty.
TEST(FilterScreens, EmptyFieldsGiveLimitsAndNeverNaN) {
    ScreenHarness h;
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    h.paste(s->textField(1), "0");
    expectResults(s, {{"338.63", "Hz"}, {"-∞", ""}, {"-∞", ""}});
    h.paste(s->textField(3), "0");
    expectResults(s, {{"∞", "Hz"}, {"", ""}, {"", ""}});
}

// Damaged keys: a unit id beyond the list, a thumb beyond its list, an
// unknown series; a keyboard report without a series.
TEST(FilterScreens, DamagedStoreAndEmptySliderReport) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    h.close();
    store().setInteger(7, "C38S1US_0");
    store().setInteger(40, "C38S1SL_1_SndVal");
    store().setString("E7", "C38S1TF_2_EVal1");
    s = open(h, make<Calc38ViewControllerSub1IPAD>());
    EXPECT_EQ(h.storedText("C38S1US_0"), "0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Hz");
    // Held within the list, and on the field's value.
    EXPECT_EQ(h.storedText("C38S1SL_1_SndVal"), QString::number(int(s->slider(1)->value())));
    EXPECT_LE(s->slider(1)->value(), 11);
    // No list for "E7" on a fresh screen: the slider takes no moves.
    EXPECT_TRUE(s->EArray(2).empty());
    EXPECT_FALSE(s->slider(2)->isEnabled());
    EXPECT_EQ(s->textField(2)->text(), "10");
    EXPECT_TRUE(s->slider(1)->isEnabled());

    // A report without a series on field 3 keeps its value; its slider stops.
    h.tap(s->textField(3));
    s->sliderMinValue(0, 0, {}, 0, 1000);
    EXPECT_FALSE(s->slider(3)->isEnabled());
    EXPECT_DOUBLE_EQ(s->value(3), 47000);
    EXPECT_EQ(s->resultTextField(1)->text(), "-0.691");
}

// Loads and appearances never move the screen's widgets.
TEST(FilterScreens, LoadsAndAppearancesKeepTheFrames) {
    ScreenHarness h;
    auto* s = open(h, make<Calc38ViewControllerSub1IPAD>());
    auto frames = [s] {
        std::map<const QWidget*, QRect> m;
        for (const QWidget* w : s->findChildren<QWidget*>()) m[w] = w->geometry();
        return m;
    };
    const auto before = frames();
    for (int i = 0; i < 2; ++i) {
        s->exampleButtonPressed();
        s->disappear(false);
        s->appear(false);
        h.settle();
    }
    EXPECT_TRUE(frames() == before);
}

// The non-inverting low- and high-pass share their code, not their keys
// nor their saved calculations.
TEST(FilterScreens, NonInvertingTwinsKeepSeparateKeys) {
    ScreenHarness h;
    auto* low = open(h, make<Calc38ViewControllerSub4IPAD>());
    h.press(low->resultUnitButton(0));
    low->updateUnitAfterExitFromSelector(2);
    h.paste(low->textField(3), "0");
    EXPECT_EQ(low->resultTextField(1)->text(), "∞");
    EXPECT_EQ(low->resultTextField(0)->text(), "0.23");
    auto* high = open(h, make<Calc38ViewControllerSub5IPAD>());
    expectResults(high, {{"234.05", "Hz"}, {"1.21", ""}, {"0.858", ""}});
    EXPECT_EQ(h.storedText("C38S4US_0"), "2");
    EXPECT_EQ(h.storedText("C38S5US_0"), "0");
    EXPECT_NE(savedString("C38S4"), savedString("C38S5"));
    // R3 over R2: 1 + 20k/10k.
    h.clear(high->textField(3));
    h.type(high->textField(3), "10");
    h.clear(high->textField(4));
    h.type(high->textField(4), "20");
    EXPECT_EQ(high->resultTextField(1)->text(), "3.0");
    EXPECT_EQ(high->resultTextField(2)->text(), "2.12");
}

// The order warning: the inverting example has its upper corner (R2·C2)
// below its lower one and shows it; the non-inverting example is in order.
// Equal corners and a corner without a value show none.
TEST(FilterScreens, BandPassWarnsOfCornersInTheWrongOrder) {
    ScreenHarness h;
    auto* inv = open(h, make<Calc38ViewControllerSub3IPAD>());
    ASSERT_NE(inv->warningLabel(), nullptr);
    EXPECT_FALSE(inv->warningLabel()->isHidden());
    EXPECT_TRUE(inv->warningLabel()->text().startsWith("The upper cut-off frequency"));
    h.clear(inv->textField(3));
    h.type(inv->textField(3), "47");  // R2 = R1, C2 = C1: equal corners
    EXPECT_TRUE(inv->warningLabel()->isHidden());
    EXPECT_EQ(inv->resultTextField(0)->text(), inv->resultTextField(1)->text());
    h.clear(inv->textField(3));
    h.type(inv->textField(3), "4.7");  // upper corner ten times the lower
    EXPECT_TRUE(inv->warningLabel()->isHidden());
    EXPECT_EQ(inv->resultTextField(2)->text(), "-0.0909");

    auto* non = open(h, make<Calc38ViewControllerSub6IPAD>());
    EXPECT_TRUE(non->warningLabel()->isHidden());
    h.paste(non->textField(3), "0");  // R2 = 0: the lower corner at infinity
    EXPECT_FALSE(non->warningLabel()->isHidden());
    expectResults(non, {{"∞", "Hz"}, {"338.63", "Hz"}, {"0.0", ""}, {"0.0", ""}});
    h.paste(non->textField(1), "0");
    h.paste(non->textField(2), "0");
    h.paste(non->textField(4), "0");  // both corners at infinity, the gains without a value
    EXPECT_TRUE(non->warningLabel()->isHidden());
    expectResults(non, {{"∞", "Hz"}, {"∞", "Hz"}, {"", ""}, {"", ""}});
}

// Both result units of a band-pass travel in its saved calculations.
TEST(FilterScreens, BandPassSavesBothResultUnits) {
    ScreenHarness h;
    auto* s = open(h, make<Calc38ViewControllerSub6IPAD>());
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(2);
    expectResults(s, {{"234.05", "Hz"}, {"0.34", "kHz"}});
    const std::string saved = savedString("C38S6");
    h.press(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(2);
    h.press(s->resultUnitButton(1));
    s->updateUnitAfterExitFromSelector(0);
    s->returnFromFMHelper(QString::fromStdString(saved));
    waitForFlash();
    EXPECT_EQ(h.storedText("C38S6US_0"), "0");
    EXPECT_EQ(h.storedText("C38S6US_1"), "2");
    expectResults(s, {{"234.05", "Hz"}, {"0.34", "kHz"}});
}

// Dark: the circuit (its US and V variant chosen first) shows inverted and
// the warning red.
TEST(FilterScreens, DarkAppearanceInvertsTheChosenCircuit) {
    ScreenHarness h;
    store().setBool(true, "UseDarkMode");
    store().setString("US", "ResistorSymbolType");
    store().setString("V", "VoltageCharacterType");
    auto* s = open(h, make<Calc38ViewControllerSub3IPAD>());
    EXPECT_TRUE(s->warningLabel()->styleSheet().contains("red"));
    QImage circuit;
    for (const QLabel* l : s->findChildren<QLabel*>())
        if (l->property("tag").toInt() == 100 && l->property("image").isValid()) circuit = l->property("image").value<QImage>();
    ASSERT_FALSE(circuit.isNull());
    EXPECT_EQ(circuit, InvertImage::inverseColor(ohm::Resources::image("Calc38_sub3_pic01-us-v")));
}

TEST(FilterScreens, GermanTexts) {
    ScreenHarness h;
    ohm::AppState::setLanguageCode("de");
    auto* inv = open(h, make<Calc38ViewControllerSub3IPAD>());
    EXPECT_EQ(inv->mainHeading()->text(), "Aktiver Bandpassfilter (Inv.)");
    EXPECT_TRUE(inv->warningLabel()->text().startsWith("Die obere Grenzfrequenz (R2 · C2) liegt unter der unteren"));
    auto* non = open(h, make<Calc38ViewControllerSub5IPAD>());
    EXPECT_EQ(non->mainHeading()->text(), "Aktiver Hochpassfilter (Nicht-Inv.)");
    EXPECT_EQ(non->tLabel(1)->text(), "Verstärkung im Durchlassbereich (A)");
    ohm::AppState::setLanguageCode("en");
}

// On the Mac the unit popup of the field being edited rewrites that field's
// keys, and the results follow; the other fields keep theirs.
TEST(FilterScreens, MacFieldPopupRewritesTheEditingField) {
    ScreenHarness h;
    auto* s = open(h, make<Calc38ViewControllerSub4IPAD>());
    h.tap(s->textField(2));
    h.press(s->unitButton(2));
    EXPECT_EQ(h.storedText("KeyBoardType"), "F");
    ASSERT_NE(s->macUnitPopover(), nullptr);
    auto* content = qobject_cast<USPopupViewController*>(s->macUnitPopover()->content());
    ASSERT_NE(content, nullptr);
    QPushButton* pick = nullptr;
    for (QPushButton* b : content->choiceButtons())
        if (b->text() == QString::fromUtf8("µF")) pick = b;
    ASSERT_NE(pick, nullptr);
    h.press(pick);
    ohm::test::runFor(300);
    EXPECT_EQ(h.storedText("C38S4TF_2_dUnit"), "µF");
    EXPECT_DOUBLE_EQ(s->value(2), 1e-5);
    EXPECT_EQ(s->unitButton(2)->text(), "µF");
    EXPECT_EQ(s->rLabel(1)->text(), "10 µF");
    EXPECT_EQ(h.storedText("C38S4TF_1_dUnit"), "kΩ");
    waitForFlash();
    expectResults(s, {{"0.23", "Hz"}});
}

// On a phone every screen, its circuit, formulas and diagram, fits the width.
TEST(FilterScreens, FitAPhone) {
    for (const auto& c : screens()) {
        ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
        auto* s = open(h, c.make);
        h.settle();
        EXPECT_EQ(s->declaration().pictures.size(), 3u) << s->prefix().toStdString();
        auto* area = s->findChild<QScrollArea*>();
        ASSERT_TRUE(area && area->widget());
        EXPECT_LE(area->widget()->minimumSizeHint().width(), h.window()->width()) << s->prefix().toStdString();
    }
}
