#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/WheelPicker.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextField.h"
#include "tools/regulators/AdjustableScreen.h"

using ohm::test::ScreenHarness;

namespace {

std::string result(CalculatorScreen* s, int t) {
    return (s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text()).toStdString();
}

void set(ScreenHarness& h, CalculatorScreen* s, int k, const char* text) {
    h.clear(s->textField(k));
    h.type(s->textField(k), text);
}

double opacity(const QWidget* w) {
    const auto* e = qobject_cast<const QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}

std::string nearby(AdjustableScreen* s) {
    return s->alternativeResultsTextView()->property("plainText").toString().toStdString();
}

AdjustableScreen* open(ScreenHarness& h, Polarity p) {
    if (p == Polarity::Positive) return h.open<Calc23ViewControllerSub3IPAD>();
    return h.open<Calc23ViewControllerSub4IPAD>();
}

// The list's row naming a part, found by its text so a reordered list keeps the test.
int rowNamed(JupPickerHelperViewController* picker, const char* name) {
    for (int r = 0; r < int(picker->data().size()); ++r)
        if (picker->titleForRow(r) == name) return r;
    return -1;
}

}  // namespace

// The example on both screens: R3 on, method 1, E12 and 5 %, VREF 1 %.
TEST(AdjustableScreen, ExampleResultsAndNearbyPairs) {
    for (Polarity p : {Polarity::Positive, Polarity::Negative}) {
        ScreenHarness h;
        auto* s = open(h, p);
        const std::string m = p == Polarity::Negative ? "-" : "";
        EXPECT_EQ(result(s, 0), m + "3.3 V");
        EXPECT_EQ(result(s, 1), m + "3.08 V");
        EXPECT_EQ(result(s, 2), m + "3.54 V");
        // The output named by the letter chosen ("U" here).
        EXPECT_EQ(nearby(s), "Nearby results\n"
                             "R1: 1.50 kΩ, R2: 2.20 kΩ, Uout: " + m + "3.20 V \n"
                             "R1: 1.80 kΩ, R2: 2.70 kΩ, Uout: " + m + "3.27 V \n"
                             "R1: 2.70 kΩ, R2: 3.90 kΩ, Uout: " + m + "3.27 V \n"
                             "R1: 3.30 kΩ, R2: 4.70 kΩ, Uout: " + m + "3.28 V \n");
        EXPECT_EQ(s->rLabel(2)->text().toStdString(), "R3 = 330 kΩ");
        ohm::SettingsStore::standard().setString("V", "VoltageCharacterType");
        auto* v = static_cast<AdjustableScreen*>(h.restart());
        EXPECT_NE(nearby(v).find("R1: 1.50 kΩ, R2: 2.20 kΩ, Vout: " + m + "3.20 V \n"), std::string::npos) << nearby(v);
        ohm::SettingsStore::standard().setString("U", "VoltageCharacterType");
        s = static_cast<AdjustableScreen*>(h.restart());
        EXPECT_TRUE(s->formulaPictureName().contains("pic07")) << s->formulaPictureName().toStdString();
    }
}

// Typed values move the nearby pairs as a screen opened on them shows them,
// and typing the example back shows the example's pairs again.
TEST(AdjustableScreen, NearbyPairsFollowTypedValues) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub3IPAD>();
    const std::string example = nearby(s);
    set(h, s, 1, "4k7");
    const std::string typed = nearby(s);
    EXPECT_NE(typed, example);
    s = h.open<Calc23ViewControllerSub3IPAD>();
    EXPECT_EQ(nearby(s), typed);
    set(h, s, 1, "2k2");
    set(h, s, 1, "4k7");
    EXPECT_EQ(nearby(s), typed);
}

// Off, R3 enters nothing and its controls are greyed; on again, it is back.
TEST(AdjustableScreen, R3SwitchOffAndOn) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub3IPAD>();
    h.press(s->r3Switch());
    EXPECT_FALSE(s->r3Used());
    EXPECT_FALSE(ohm::SettingsStore::standard().boolForKey("C23S3SwitchState"));
    EXPECT_EQ(result(s, 0), "3.29 V");
    EXPECT_FALSE(s->textField(3)->isEnabled());
    EXPECT_DOUBLE_EQ(opacity(s->textField(3)), 0.5);
    EXPECT_TRUE(s->formulaPictureName().contains("pic05"));
    const std::string without = nearby(s);
    // Another R3 changes nothing while it is off.
    ohm::SettingsStore::standard().setDouble(1000, "C23S3TF_3_rVal");
    s->initCalc();
    s->doCalculation();
    EXPECT_EQ(result(s, 0), "3.29 V");
    EXPECT_EQ(nearby(s), without);
    h.press(s->r3Switch());
    EXPECT_TRUE(s->r3Used());
    EXPECT_TRUE(s->textField(3)->isEnabled());
    EXPECT_NE(result(s, 0), "3.29 V");
}

// A click on the reference marking flips the method: caption, formula,
// results, and the chosen part's line goes.
TEST(AdjustableScreen, MethodFlipsOnTheReferenceMarking) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub3IPAD>();
    s->returnFromJupPickerHelper(0);
    EXPECT_DOUBLE_EQ(opacity(s->currentlySelectedLDO()), 1.0);
    ASSERT_TRUE(s->vrefMarker(0)->isEnabled());
    h.press(s->vrefMarker(0));
    EXPECT_EQ(s->calculationMethod(), 0);
    EXPECT_EQ(h.storedDouble("C23S3CalculationMethod"), 0);
    EXPECT_EQ(h.storedDouble("C23S3LDOSelected"), 0);
    EXPECT_DOUBLE_EQ(opacity(s->currentlySelectedLDO()), 0.0);
    ASSERT_NE(s->vrefCaption(), nullptr);
    EXPECT_TRUE(s->vrefCaption()->text().contains("R2"));
    EXPECT_TRUE(s->formulaPictureName().contains("pic08"));
    EXPECT_FALSE(s->vrefMarker(0)->isEnabled());
    // Reference across R2, the pin current through R1' (2185.43 Ω):
    // 1.25 · (1 + 2185.43 / 3300) + 50 µA · 2185.43 Ω.
    EXPECT_EQ(result(s, 0), "2.19 V");
    h.press(s->vrefMarker(1));
    EXPECT_EQ(s->calculationMethod(), 1);
    EXPECT_EQ(result(s, 0), "3.3 V");
}

// A part from the list sets the reference, the pin current and the method by
// its name; R1..R3 stay. Editing a field by hand drops the part's line.
TEST(AdjustableScreen, ChoosingAPartAndEditingAfterwards) {
    struct Case { Polarity p; const char* part; const char* vref; const char* iadj; };
    const Case cases[] = {{Polarity::Positive, "LP2951", "1.235", "0.02"},
                          {Polarity::Negative, "TPS723", "-1.186", "0"}};
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = open(h, c.p);
        const QString pre = s->prefix();
        s->showPickerHelperView();
        h.settle();
        JupPickerHelperViewController* picker = s->pickerHelper();
        ASSERT_NE(picker, nullptr);
        const int row = rowNamed(picker, c.part);
        ASSERT_GE(row, 0) << c.part;
        picker->pickerView->selectRow(row, 0, false, true);
        h.press(picker->pickAndCloseButton);
        EXPECT_EQ(s->calculationMethod(), 0) << c.part;
        EXPECT_EQ(s->textField(4)->text().toStdString(), c.vref);
        EXPECT_EQ(s->textField(5)->text().toStdString(), c.iadj);
        EXPECT_EQ(s->textField(1)->text().toStdString(), "2.2");
        EXPECT_TRUE(s->currentlySelectedLDO()->text().contains(c.part));
        EXPECT_EQ(h.storedDouble(pre + "LDOSelected"), 1);
        EXPECT_NEAR(h.storedDouble(pre + "TF_5_rVal"), std::stod(c.iadj) / 1e6, 1e-15);
        // Any other part takes method 1.
        s->returnFromJupPickerHelper(0);
        EXPECT_EQ(s->calculationMethod(), 1);
        EXPECT_EQ(h.storedDouble(pre + "Picker"), 0);
        set(h, s, 1, "2.7");
        EXPECT_EQ(h.storedDouble(pre + "LDOSelected"), 0);
        EXPECT_DOUBLE_EQ(opacity(s->currentlySelectedLDO()), 0.0);
        // Reopened, the line stays hidden.
        auto* again = static_cast<AdjustableScreen*>(h.restart());
        EXPECT_DOUBLE_EQ(opacity(again->currentlySelectedLDO()), 0.0);
    }
}

// The negative screen takes a positive reference and pin current as negative,
// shows them with their sign and keeps the typed entry stored.
TEST(AdjustableScreen, NegativeScreenNegatesPositiveEntries) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub4IPAD>();
    EXPECT_EQ(s->textField(4)->text().toStdString(), "-1.25");
    EXPECT_EQ(s->textField(5)->text().toStdString(), "-50.0");
    // On the system keyboard the store holds what the field shows.
    EXPECT_EQ(h.storedText("C23S4TF_4_dVal").toStdString(), "-1.25");
    const std::string nominal = result(s, 0);
    // The list's LM337 holds its figures negative: the same results.
    s->returnFromJupPickerHelper(0);
    set(h, s, 5, "50");
    set(h, s, 1, "2.2");  // leaving the field shows its sign
    EXPECT_EQ(s->textField(4)->text().toStdString(), "-1.25");
    EXPECT_EQ(s->textField(5)->text().toStdString(), "-50");
    EXPECT_EQ(result(s, 0), nominal);
    // Repeated calculations add no second sign.
    s->doCalculation();
    EXPECT_EQ(s->textField(5)->text().toStdString(), "-50");
    // Reopened, the entry shows with its sign again.
    auto* again = static_cast<AdjustableScreen*>(h.restart());
    EXPECT_EQ(again->textField(5)->text().toStdString(), "-50");
}

// Without R1 or R2, or on the step list, the nearby area shows its heading only.
TEST(AdjustableScreen, NearbyHeadingOnlyWithoutPairs) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub3IPAD>();
    set(h, s, 2, "0");
    EXPECT_EQ(nearby(s), "Nearby results\n");
    // R1 = 0 with method 1 divides by zero: no number rather than "inf".
    set(h, s, 2, "3.3");
    set(h, s, 1, "0");
    EXPECT_EQ(s->resultTextField(0)->text().toStdString(), "–");
    EXPECT_EQ(nearby(s), "Nearby results\n");
    set(h, s, 1, "2.2");
    set(h, s, 2, "3.3");
    ohm::SettingsStore::standard().setString("0.1", "C23S3TF_1_EVal1");
    s->doCalculation();
    EXPECT_EQ(nearby(s), "Nearby results\n");
}

// A saved calculation brings back the part's row and the R3 switch, but the
// method it does not carry stays as it is.
TEST(AdjustableScreen, LoadingASavedCalculationKeepsTheMethod) {
    ScreenHarness h;
    auto* s = h.open<Calc23ViewControllerSub3IPAD>();
    s->returnFromJupPickerHelper(2);
    h.press(s->r3Switch());
    const QString saved = ohm::test::contract::savedString(*s);
    s->returnFromJupPickerHelper(0);
    h.press(s->r3Switch());
    h.press(s->vrefMarker(0));
    ASSERT_EQ(s->calculationMethod(), 0);
    s->returnFromFMHelper(saved);
    h.settle();
    EXPECT_EQ(h.storedDouble("C23S3Picker"), 2);
    EXPECT_FALSE(s->r3Used());
    EXPECT_FALSE(s->r3Switch()->isOn());
    EXPECT_FALSE(s->textField(3)->isEnabled());
    EXPECT_EQ(s->calculationMethod(), 0);
    EXPECT_TRUE(s->formulaPictureName().contains("pic06"));
}

// The drawn LM317 and LM337 give at most 37 V: a divider past that says so
// beside the inputs, and the warning goes when the output is back in range.
TEST(AdjustableScreen, OutputPastThePartsLimitIsWarned) {
    for (Polarity p : {Polarity::Positive, Polarity::Negative}) {
        ScreenHarness h;
        auto* s = open(h, p);
        EXPECT_FALSE(s->warningLabel()->isVisibleTo(s));
        h.paste(s->textField(2), "100k");
        h.endEditing(s->textField(2));
        ASSERT_TRUE(s->warningLabel()->isVisibleTo(s)) << s->resultTextField(0)->text().toStdString();
        EXPECT_EQ(s->warningLabel()->text().toStdString(),
                  std::string("The ") + (p == Polarity::Positive ? "LM317 gives at most 37" : "LM337 gives at most -37") +
                      " V at its output (datasheet); this divider asks for more.");
        EXPECT_LT(s->warningLabel()->mapTo(s, QPoint()).y(), s->resultTextField(0)->mapTo(s, QPoint()).y());
        h.paste(s->textField(2), "2.7k");
        h.endEditing(s->textField(2));
        EXPECT_FALSE(s->warningLabel()->isVisibleTo(s));
    }
}
