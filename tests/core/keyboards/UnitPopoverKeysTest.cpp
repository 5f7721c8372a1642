// A calculator screen on the desktop, by keys alone: the unit and tolerance
// popovers of a field, and where the keys are after they or the saved
// calculations close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ManageStorageString.h"
#include "core/services/USPopupViewController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;

namespace {

const ScreenDecl& decl() {
    static const ScreenDecl d = [] {
        ScreenDecl s;
        s.prefix = "C98S1";
        s.heading = {"Keys", "Tasten"};
        s.fields = {FieldDecl::component(KeyboardClass::ResistorWithTolerance, {"R1"}, 1),
                    FieldDecl::component(KeyboardClass::Capacitor, {"C1"}, 4)};
        s.results = {{Quantity::Resistance, "R"}};
        s.example = {{.dVal = "47", .dUnit = "Ω", .rVal = 47, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = 7},
                     {.dVal = "10", .dUnit = "nF", .rVal = 1e-8, .rUnit = "F", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = 0}};
        return s;
    }();
    return d;
}

class KeysScreen : public CalculatorScreen {
public:
    KeysScreen() : CalculatorScreen(decl()) {}
    void doCalculation() override { setResult(0, value(1)); }
};

struct Walk {
    ScreenHarness h;
    KeysScreen* s = h.open<KeysScreen>();
    Walk() { QApplication::setActiveWindow(h.window()); }

    QWidget* focus() const { return h.window()->focusWidget(); }
    QString focusedChoice() const {
        auto* b = qobject_cast<QPushButton*>(focus());
        return b && s->macUnitPopover() && s->macUnitPopover()->isAncestorOf(b) ? b->text() : QString();
    }
    void key(int k) {
        QTest::keyClick(focus(), Qt::Key(k));
        h.settle();
    }
    void letters(const char* text) {
        QTest::keyClicks(focus(), QString::fromUtf8(text));
        h.settle();
    }
    bool popoverOpen() const { return s->macUnitPopover() && s->macUnitPopover()->isPresented(); }
};

TEST(UnitPopoverKeys, ArrowsLettersAndEnterChooseThenTheKeysAreBackInTheField) {
    Walk w;
    w.h.tap(w.s->textField(1));
    w.h.press(w.s->unitButton(1));
    ASSERT_TRUE(w.popoverOpen());
    EXPECT_EQ(w.focusedChoice(), "Ω");  // the present unit
    w.key(Qt::Key_Down);
    EXPECT_EQ(w.focusedChoice(), "kΩ");
    w.letters("M");
    EXPECT_EQ(w.focusedChoice(), "MΩ");
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Return);
    EXPECT_FALSE(w.popoverOpen());
    EXPECT_EQ(w.h.storedText("C98S1TF_1_dUnit"), "kΩ");
    EXPECT_DOUBLE_EQ(w.h.storedDouble("C98S1TF_1_rVal"), 47000);
    EXPECT_EQ(w.s->unitButton(1)->text(), "kΩ");
    // The focus is on the field it belongs to, not on a bar button that the
    // next Enter would press.
    EXPECT_EQ(w.focus(), w.s->textField(1));

    // The tolerance list: a first digit jumps, Space picks.
    w.h.press(w.s->TButton(1));
    ASSERT_TRUE(w.popoverOpen());
    w.letters("1");
    const QString one = w.focusedChoice();
    EXPECT_TRUE(one == "1%" || one == "10%") << one.toStdString();
    w.letters("2");
    EXPECT_TRUE(w.focusedChoice() == "2%" || w.focusedChoice() == "20%");
    const QString chosen = w.focusedChoice();
    w.key(Qt::Key_Space);
    EXPECT_FALSE(w.popoverOpen());
    EXPECT_EQ(w.h.storedText("C98S1TF_1_TVal"), chosen);
    EXPECT_EQ(w.focus(), w.s->textField(1));

    // Escape closes it unchanged, the keys again in the field.
    w.h.tap(w.s->textField(2));
    w.h.press(w.s->unitButton(2));
    ASSERT_TRUE(w.popoverOpen());
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Escape);
    EXPECT_FALSE(w.popoverOpen());
    EXPECT_EQ(w.h.storedText("C98S1TF_2_dUnit"), "nF");
    EXPECT_EQ(w.focus(), w.s->textField(2));
}

TEST(UnitPopoverKeys, AfterLoadingASavedCalculationTheKeysAreInTheFieldThatWasEdited) {
    for (int field : {2, 0}) {
        Walk w;
        auto tokens = ManageStorageString::getArrayForCalc("C98S1", 2, nullptr, 0);
        std::string saved;
        for (size_t i = 0; i < tokens.size(); ++i) saved += tokens[i] + (i + 1 < tokens.size() ? ";" : "");
        if (field) w.h.tap(w.s->textField(field));
        w.s->showFMHelperView();
        w.h.settle();
        ASSERT_NE(w.s->savedCalculationsPopup(), nullptr);
        w.s->returnFromFMHelper(QString::fromStdString(saved));
        w.h.settle();
        EXPECT_EQ(w.focus(), w.s->textField(field ? field : 1)) << field;  // none edited: the first
    }
}

}  // namespace
