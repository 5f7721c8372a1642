#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QToolButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/keyboards/KeyboardBase.h"
#include "core/keyboards/KeyboardKey.h"
#include "core/services/ManageStorageString.h"
#include "core/services/USPopupViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;

namespace {

// A screen of the test's own: a resistance with its series and slider, a
// capacitance, and a voltage on the generic keyboard; results R x 2, R x C
// and a plain ratio.
const ScreenDecl& testDecl() {
    static const ScreenDecl d = [] {
        ScreenDecl s;
        s.prefix = "C99S1";
        s.heading = {"Test screen", "Testseite"};
        FieldDecl r;
        r.keyboard = KeyboardClass::Resistor;
        r.caption = {"Resistance", "Widerstand"};
        r.unitTag = 1; r.unitPage = "Ω"; r.eTag = 2; r.ePage = "ΩE"; r.slider = true;
        FieldDecl c;
        c.keyboard = KeyboardClass::Capacitor;
        c.unitTag = 3; c.unitPage = "F"; c.eTag = 4; c.ePage = "FE"; c.slider = true;
        FieldDecl v;
        v.keyboard = KeyboardClass::MainMinus;
        v.unitTag = 5; v.unitFamily = "V";
        v.units = {" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};
        s.fields = {r, c, v};
        s.results = {{Quantity::Resistance, "2R"}, {Quantity::Time, "Tau"}, {Quantity::None, {"Ratio", "Verhältnis"}},
                     {Quantity::Resistance, "V/1mA"}, {Quantity::Capacitance, "C"}};
        s.example = {{.dVal = "33", .dUnit = "Ω", .rVal = 33, .rUnit = "Ω", .eVal2 = "10-100", .dF = 10, .rF = 1, .sndVal = 6},
                     {.dVal = "68", .dUnit = "nF", .rVal = 6.8e-8, .rUnit = "nF", .eVal2 = "10-100", .dF = 10, .rF = 1e-9, .sndVal = 10},
                     {.dVal = "5", .dUnit = "V", .rVal = 5, .rUnit = "V", .dF = 0, .rF = 1, .sndVal = 0}};
        return s;
    }();
    return d;
}

class TestScreen : public CalculatorScreen {
public:
    TestScreen() : CalculatorScreen(testDecl()) {}
    int calculations = 0;
    void doCalculation() override {
        ++calculations;
        setResult(0, 2 * value(1));
        setResult(1, value(1) * value(2));
        setResult(2, value(3) != 0 ? value(1) / value(3) : value(1) / 0.0);
        setResult(3, value(3) * 1000);  // below 0 V no resistance: the template's own reason
        setResult(4, Checked(value(2)).unless(value(3) == 0, kNoSupply));
    }
    static constexpr DomainWarning kNoSupply{"noSupply", "The supply must not be 0 V.", "Die Versorgung darf nicht 0 V sein."};
};

QString key(const char* k) { return QString("C99S1") + k; }

// The test screen with a picture of the opamp group's.
class PictureScreen : public CalculatorScreen {
public:
    PictureScreen() : CalculatorScreen(decl()) {}
    void doCalculation() override {}
    static const ScreenDecl& decl() {
        static const ScreenDecl d = [] {
            ScreenDecl s = testDecl();
            s.pictures = {{.name = "Calc3Sub08_pic01"}};
            return s;
        }();
        return d;
    }
};

QPixmap shownPicture(QWidget* screen) {
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->property("image").isValid() && !l->pixmap().isNull()) return l->pixmap();
    return {};
}

}  // namespace

TEST(CalculatorScreen, FirstVisitLoadsTheExampleAndComputes) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    EXPECT_EQ(h.storedText(key("TF_FirstTime-V2")), "NO");
    EXPECT_EQ(s->textField(1)->text(), "33");
    EXPECT_EQ(s->unitButton(1)->text(), "Ω");
    EXPECT_EQ(s->EButton(1)->text(), "E12: 10-100");
    EXPECT_EQ(h.storedText(key("TF_1_EVal1")), "E12");
    EXPECT_DOUBLE_EQ(h.storedDouble(key("SL_1_MaxVal")), 11);
    EXPECT_EQ(s->resultTextField(0)->text(), "66.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
    EXPECT_EQ(s->resultTextField(1)->text(), "2.24");  // 33 Ω x 68 nF = 2.244 µs
    EXPECT_EQ(s->resultUnitButton(1)->text(), "µs");
    EXPECT_EQ(s->resultTextField(2)->text(), "6.6");
}

// Built ahead (shown once with its updates off, hidden again), a first visit
// stands as its example's flash leaves it: every field shown in its own
// font, every unit title back, nothing of the flash to come. Hidden as any
// screen is, it flashes on.
TEST(CalculatorScreen, FirstVisitBuiltAheadStandsAsItsFlashEnds) {
    for (const bool ahead : {true, false}) {
        ScreenHarness h;  // a data folder of its own: a first visit each time
        auto* s = new TestScreen;
        s->setUpdatesEnabled(!ahead);
        s->setParent(h.window());
        s->loadViewIfNeeded();
        s->show();
        s->hide();
        s->setUpdatesEnabled(true);
        ohm::test::runFor(300);  // where the flash is bold
        EXPECT_EQ(s->textField(1)->font().bold(), !ahead);
        EXPECT_EQ(s->textField(1)->palette().color(QPalette::Text).alpha(), 255) << ahead;
        EXPECT_EQ(s->resultUnitButton(0)->font().bold(), !ahead);
        EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω") << ahead;
        ohm::test::runFor(1100);
        EXPECT_FALSE(s->textField(1)->font().bold());
        delete s;
    }
}

TEST(CalculatorScreen, SecondVisitWritesNothingAndShowsWhatWasLeft) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.clear(s->textField(1));
    h.type(s->textField(1), "47");
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "47");
    EXPECT_DOUBLE_EQ(s->value(1), 47);
    EXPECT_EQ(s->resultTextField(0)->text(), "94.0");
}

TEST(CalculatorScreen, TouchKeyboardReportsAreStored) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    ASSERT_NE(f->inputView(), nullptr);
    h.clear(f);
    h.type(f, "4.7");
    ASSERT_TRUE(h.pressKey(f, "kΩ"));
    EXPECT_EQ(h.storedText(key("TF_1_dVal")), "4.7");
    EXPECT_EQ(h.storedText(key("TF_1_dUnit")), "kΩ");
    EXPECT_DOUBLE_EQ(h.storedDouble(key("TF_1_rVal")), 4700);
    EXPECT_EQ(h.storedText(key("TF_1_rUnit")), "Ω");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_EQ(s->resultTextField(0)->text(), "9.4");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "kΩ");
}

TEST(CalculatorScreen, ESeriesButtonOpensTheEPageAndTheSeriesReportIsStored) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<TestScreen>();
    h.press(s->EButton(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), "ΩE");
    ASSERT_TRUE(h.pressKey(s->textField(1), "E24"));
    ASSERT_TRUE(h.pressKey(s->textField(1), "100-1000"));
    EXPECT_EQ(s->EButton(1)->text(), "E24: 100-1000");
    EXPECT_DOUBLE_EQ(h.storedDouble(key("SL_1_MaxVal")), 23);
    EXPECT_DOUBLE_EQ(h.storedDouble(key("SL_1_dF")), 100);
    // A later tap into the same field opens the E page again; a tap into
    // another field opens that field's unit page, and then the first field's.
    h.tap(s->textField(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), "ΩE");
    h.tap(s->textField(2));
    EXPECT_EQ(h.storedText("KeyBoardType"), "F");
    h.tap(s->textField(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), "Ω");
}

TEST(CalculatorScreen, SliderWalksTheSeriesInTheChosenUnit) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    ohm::SettingsStore::standard().setString("kΩ", "C99S1TF_1_dUnit");
    ohm::SettingsStore::standard().setDouble(1000, "C99S1SL_1_rF");
    h.moveSlider(s->slider(1), 7);
    EXPECT_EQ(s->textField(1)->text(), "39");
    EXPECT_DOUBLE_EQ(h.storedDouble(key("TF_1_rVal")), 39000);
    EXPECT_DOUBLE_EQ(s->value(1), 39000);
    EXPECT_EQ(h.storedText(key("SL_1_SndVal")), "7");
    EXPECT_EQ(s->resultTextField(0)->text(), "78.0");
    // A stored range wider than the list reads the list's last value.
    ohm::SettingsStore::standard().setDouble(40, "C99S1SL_1_MaxVal");
    s->initCalc();
    h.moveSlider(s->slider(1), 40);
    EXPECT_EQ(s->textField(1)->text(), "82");
}

TEST(CalculatorScreen, ChangeFilterTakesNumberTextsOnly) {
    struct Case { const char* current; int start, length; const char* replacement; bool minus, ok; };
    const Case cases[] = {
        {"1.2", 3, 0, ".", false, false}, {"1.2", 3, 0, "5", false, true}, {"", 0, 0, ".", false, true},
        {"", 0, 0, "0", false, true},     {"1", 1, 0, "a", false, false},  {"", 0, 0, "5;x", false, false},
        {"", 0, 0, "1e400", false, false}, {"", 0, 0, "-5", false, false}, {"", 0, 0, "-5", true, true},
        {"", 0, 0, "-", true, true},      {"5", 0, 0, "-", false, false},  {"12", 0, 2, "", false, true},
        {"1", 1, 0, " ", false, false},   {"3", 0, 1, "4.75", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptsFieldChange(c.current, c.start, c.length, c.replacement, false, c.minus), c.ok)
            << c.current << " + " << c.replacement;
    EXPECT_FALSE(acceptsFieldChange("1", 1, 0, "2", true));
}

// Typed as engineers write numbers: the field shows the number in the unit
// the prefix names, its unit button follows, and the store has what the
// keyboard path would write.
TEST(CalculatorScreen, MacModeFieldsReadEngineeringNotation) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    struct Case { int field; const char* typed; const char* shown; const char* unit; double value; };
    const Case cases[] = {
        {1, "4k7", "4.7", "kΩ", 4700},     {1, "470R", "470", "Ω", 470},      {1, "1M5", "1.5", "MΩ", 1.5e6},
        {1, "0R1", "0.1", "Ω", 0.1},       {1, "1e3", "1", "kΩ", 1000},       {1, "10 kΩ", "10", "kΩ", 1e4},
        {1, "4,7", "4.7", "kΩ", 4700},     {1, "10k ohm", "10", "kΩ", 1e4},   {2, "2n2", "2.2", "nF", 2.2e-9},
        {2, "2.2u", "2.2", "µF", 2.2e-6},  {2, "2.2µ", "2.2", "µF", 2.2e-6},  {2, "100 nF", "100", "nF", 1e-7},
        {2, "4.7E3", "4.7", "µF", 4.7e-6}, {2, "1f", "0.001", "pF", 1e-15},  {3, "3V3", "3.3", "V", 3.3},
        {3, "-5", "-5", "V", -5},          {3, "500mV", "500", "mV", 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* f = s->textField(c.field);
        h.tap(f);
        f->selectAll();
        ohm::test::typeKeys(f, c.typed);
        h.settle();
        EXPECT_EQ(f->text(), QString(c.typed).replace(',', '.'));  // a field being typed keeps its text
        EXPECT_NEAR(s->value(c.field), c.value, std::fabs(c.value) * 1e-12);
        h.endEditing(f);
        EXPECT_EQ(f->text(), c.shown);
        EXPECT_EQ(s->unitButton(c.field)->text(), c.unit);
        EXPECT_FALSE(s->isUnreadable(c.field));
        const QString k = QString("TF_%1_").arg(c.field);
        EXPECT_EQ(h.storedText(key(qPrintable(k + "dVal"))), c.shown);
        EXPECT_EQ(h.storedText(key(qPrintable(k + "dUnit"))), c.unit);
        EXPECT_NEAR(h.storedDouble(key(qPrintable(k + "rVal"))), c.value, std::fabs(c.value) * 1e-12);
    }
    // The results follow: 2 x 10 kΩ.
    EXPECT_EQ(s->resultTextField(0)->text(), "20.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "kΩ");
    // The unit's factor goes where the slider and the popover read it.
    EXPECT_DOUBLE_EQ(h.storedDouble(key("SL_1_rF")), 1000);
    EXPECT_EQ(h.storedText(key("TF_1_rUnit")), "Ω");
    EXPECT_DOUBLE_EQ(h.storedDouble(key("TF_3_rF")), 0.001);
}

TEST(CalculatorScreen, TextThatCannotBeReadStaysMarkedAndGivesNoResult) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    for (const char* bad : {"4x7", "1.2.3", "abc", "-5", "4.7k7"}) {
        SCOPED_TRACE(bad);
        h.tap(f);
        f->selectAll();
        ohm::test::typeKeys(f, bad);
        h.endEditing(f);
        EXPECT_EQ(f->text(), bad);  // as typed, never a part of it read
        EXPECT_TRUE(s->isUnreadable(1));
        EXPECT_TRUE(std::isnan(s->value(1)));
        EXPECT_TRUE(s->fieldHint(1)->isVisibleTo(s));
        EXPECT_TRUE(s->fieldHint(1)->text().startsWith("Resistance takes a number such as 4.7, 4k7, 1e3"));
        EXPECT_TRUE(s->fieldHint(1)->text().endsWith("not below zero."));
        EXPECT_EQ(s->resultTextField(0)->text(), "");  // never 47
        EXPECT_EQ(s->resultTextField(1)->text(), "");
    }
    // The store keeps the text as typed over the value from before the edit,
    // never the "4.7k" of "4.7k7" read on the way (nor its unit).
    EXPECT_EQ(h.storedText(key("TF_1_dVal")), "4.7k7");
    EXPECT_EQ(h.storedText(key("TF_1_dUnit")), "Ω");
    EXPECT_EQ(s->unitButton(1)->text(), "Ω");
    // Half an exponent is not marked while it is typed; a number mends the field.
    h.tap(f);
    f->selectAll();
    ohm::test::typeKeys(f, "1e");
    EXPECT_FALSE(s->isUnreadable(1));
    EXPECT_TRUE(std::isnan(s->value(1)));
    ohm::test::typeKeys(f, "2");
    EXPECT_FALSE(s->fieldHint(1)->isVisibleTo(s));
    EXPECT_DOUBLE_EQ(s->value(1), 100);  // in the unit shown
    // After a restart the field shows what was typed, unreadable again.
    h.tap(f);
    f->selectAll();
    ohm::test::typeKeys(f, "4x7");
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_TRUE(s->isUnreadable(1));
    EXPECT_EQ(s->textField(1)->text(), "4x7");
    EXPECT_TRUE(std::isnan(s->value(1)));
    EXPECT_TRUE(s->fieldHint(1)->isVisibleTo(s));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    // A text the saved string cannot carry (its separator) leaves the value
    // from before the edit, "4k7" read on the way and its unit included.
    h.retype(s->textField(1), "47");
    h.tap(s->textField(1));
    s->textField(1)->selectAll();
    ohm::test::typeKeys(s->textField(1), "4k7;");
    EXPECT_TRUE(s->isUnreadable(1));
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "47");
    EXPECT_EQ(s->unitButton(1)->text(), "Ω");
    EXPECT_DOUBLE_EQ(s->value(1), 47);
    // In German the line says it in German.
    ohm::AppState::setLanguageCode("de");
    s = static_cast<TestScreen*>(h.restart());
    h.type(s->textField(1), "x");
    EXPECT_TRUE(s->fieldHint(1)->text().startsWith("Widerstand nimmt eine Zahl wie 4,7, 4k7, 1e3"));
    ohm::AppState::setLanguageCode("en");
}

// A number past what a double holds is refused for that, typed or pasted,
// not as no number of the field.
TEST(CalculatorScreen, ANumberPastADoubleSaysSo) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    struct Case {
        const char* text;
        const char* said;
    };
    const char* larger = "Resistance: the number is larger than the largest this program can hold";
    const char* nearer = "Resistance: the number is nearer zero than the smallest this program can hold";
    for (const Case c : {Case{"1e400", larger}, Case{"1e308k", larger}, Case{"1e-400", nearer}, Case{"1e-306f", nearer}}) {
        SCOPED_TRACE(c.text);
        h.tap(f);
        f->selectAll();
        ohm::test::typeKeys(f, c.text);
        h.endEditing(f);
        EXPECT_TRUE(s->isUnreadable(1));
        EXPECT_TRUE(s->fieldHint(1)->text().startsWith(c.said)) << s->fieldHint(1)->text().toStdString();
    }
    h.paste(f, "1e400");
    EXPECT_EQ(f->text(), "1e-306f");  // refused whole
    EXPECT_TRUE(s->inputHint()->text().startsWith("Not pasted: the number is larger than the largest"))
        << s->inputHint()->text().toStdString();
}

TEST(CalculatorScreen, ClearingAFieldClearsItsResults) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    ASSERT_EQ(s->resultTextField(0)->text(), "66.0");
    h.clear(s->textField(1));
    EXPECT_TRUE(std::isnan(s->value(1)));
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    EXPECT_EQ(s->resultTextField(1)->text(), "");
    EXPECT_FALSE(s->isUnreadable(1));  // empty is no error
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "");
    EXPECT_EQ(s->resultTextField(0)->text(), "");
    // Its clear button does the same.
    auto* c = s->textField(2);
    h.tap(c);
    ASSERT_FALSE(c->text().isEmpty());
    QToolButton* clear = nullptr;
    for (QToolButton* b : c->findChildren<QToolButton*>())
        if (b->isVisibleTo(c)) clear = b;
    ASSERT_NE(clear, nullptr);
    h.press(clear);
    EXPECT_EQ(c->text(), "");
    EXPECT_EQ(s->resultTextField(4)->text(), "");
}

// "V_IN 12, select all, type k3" once gave "123": a key over a selection
// always replaces it.
TEST(CalculatorScreen, TypingOverASelectionNeverSplices) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(3);
    h.paste(f, "12");
    f->selectAll();
    ohm::test::typeKeys(f, "k3");
    EXPECT_EQ(f->text(), "k3");
    EXPECT_TRUE(std::isnan(s->value(3)));
    h.paste(f, "12");
    f->selectAll();
    ohm::test::typeKeys(f, "-5");
    EXPECT_EQ(f->text(), "-5");
    EXPECT_DOUBLE_EQ(s->value(3), -5);
    // A refused paste keeps the selection: the next key replaces it.
    h.paste(f, "12");
    f->selectAll();
    QGuiApplication::clipboard()->setText("abc");
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->text(), "12");
    ohm::test::typeKeys(f, "7");
    EXPECT_EQ(f->text(), "7");
}

TEST(CalculatorScreen, PasteIsReadOrRefusedWhole) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    h.paste(f, "4k7");
    EXPECT_DOUBLE_EQ(s->value(1), 4700);
    h.paste(f, " 2,2 kΩ ");
    EXPECT_DOUBLE_EQ(s->value(1), 2200);
    for (const char* bad : {"1.2.3", "4x7", "-1", "1e400", "Ωµ€"}) {
        SCOPED_TRACE(bad);
        s->inputHint()->hide();
        h.paste(f, bad);
        EXPECT_EQ(f->text(), "2.2");  // a paste shows at once the number read, in the unit beside it
        EXPECT_DOUBLE_EQ(s->value(1), 2200);
        EXPECT_TRUE(s->inputHint()->isVisibleTo(s));
        EXPECT_TRUE(s->inputHint()->text().startsWith("Not pasted"));
    }
    h.endEditing(f);
    EXPECT_EQ(f->text(), "2.2");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
}

// "Not pasted: ..." goes as soon as its field takes a later paste or key; a
// change of another field leaves it standing.
TEST(CalculatorScreen, RefusedPasteHintGoesWithTheNextChangeOfItsField) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        h.paste(f, "4x7");
        ASSERT_TRUE(s->inputHint()->isVisibleTo(s));
        h.paste(s->textField(2), "3");
        EXPECT_TRUE(s->inputHint()->isVisibleTo(s));
        if (byKey) {
            f->setFocus();
            f->setCursorPosition(int(f->text().size()));
            ohm::test::typeKeys(f, "1");
        } else {
            h.paste(f, "5");
        }
        EXPECT_FALSE(s->inputHint()->isVisibleTo(s));
    }
}

TEST(CalculatorScreen, TypedUnitsSurviveSaveLoadAndRestart) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.paste(s->textField(1), "4k7");
    h.paste(s->textField(2), "2n2");
    h.endEditing(s->textField(2));
    auto tokens = ManageStorageString::getArrayForCalc("C99S1", 3, nullptr, 0);
    std::string saved;
    for (size_t i = 0; i < tokens.size(); ++i) saved += tokens[i] + (i + 1 < tokens.size() ? ";" : "");
    h.paste(s->textField(1), "1");
    s->showFMHelperView();
    h.settle();
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(1)->text(), "4.7");
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    EXPECT_DOUBLE_EQ(s->value(1), 4700);
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(s->textField(2)->text(), "2.2");
    EXPECT_EQ(s->unitButton(2)->text(), "nF");
    EXPECT_DOUBLE_EQ(s->value(2), 2.2e-9);
    EXPECT_EQ(s->resultTextField(1)->text(), "10.34");  // 4.7 kΩ x 2.2 nF = 10.34 µs
    // The slider walks in the typed unit.
    h.moveSlider(s->slider(1), 1);
    EXPECT_NEAR(s->value(1), 1000 * h.storedDouble(key("SL_1_dF")) * 1.2, 1e-6);
}

// A subnormal value (5e-324 Ω: its quotients are infinite) is refused on
// the ways into a field typing does not cover: a stored value read at the
// start and a loaded calculation, each with its reason and no result.
TEST(CalculatorScreen, ASubnormalStoredOrLoadedIsRefused) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto& store = ohm::SettingsStore::standard();
    const auto refused = [&](CalculatorScreen* on) {
        EXPECT_TRUE(on->isUnreadable(1));
        EXPECT_TRUE(std::isnan(on->value(1)));
        EXPECT_TRUE(on->fieldHint(1)->text().startsWith("Resistance: the number is nearer zero than the smallest"))
            << on->fieldHint(1)->text().toStdString();
        EXPECT_EQ(on->resultTextField(0)->text(), "");
    };
    store.setString("1", "C99S1TF_1_dVal");
    store.setString("Ω", "C99S1TF_1_dUnit");
    store.setDouble(5e-324, "C99S1TF_1_rVal");
    s = static_cast<TestScreen*>(h.restart());
    refused(s);
    auto tokens = ManageStorageString::getArrayForCalc("C99S1", 3, nullptr, 0);
    std::string saved;
    for (size_t i = 0; i < tokens.size(); ++i) saved += tokens[i] + (i + 1 < tokens.size() ? ";" : "");
    h.paste(s->textField(1), "4k7");
    h.endEditing(s->textField(1));
    EXPECT_DOUBLE_EQ(s->value(1), 4700);
    s->showFMHelperView();
    h.settle();
    s->returnFromFMHelper(QString::fromStdString(saved));
    refused(s);
}

// A typed value puts the slider where its list comes nearest; outside the
// slider's range it stands at the near end.
TEST(CalculatorScreen, TypedValueMovesTheSlider) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    struct Case { const char* typed; int position; };
    for (const Case c : {Case{"47", 8}, Case{"100", 11}, Case{"12", 1}, Case{"4k7", 0}, Case{"1M", 0}, Case{"82M", 11}}) {
        SCOPED_TRACE(c.typed);
        h.paste(s->textField(1), c.typed);
        EXPECT_EQ(int(std::lround(s->slider(1)->value())), c.position);
        EXPECT_EQ(h.storedDouble(key("SL_1_SndVal")), c.position);
    }
    h.paste(s->textField(1), "4x7");  // nothing readable: the slider stays
    EXPECT_EQ(int(std::lround(s->slider(1)->value())), 11);
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(int(std::lround(s->slider(1)->value())), 11);
}

// On our keyboards too, however the value is typed: their keys, the desk
// keyboard beside them (Return ends it), a paste.
TEST(CalculatorScreen, TypedValueMovesTheSliderOnEveryKeyboard) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = h.open<TestScreen>();
    auto* f = s->textField(1);
    struct Case {
        const char* way;
        const char* typed;
        int position;
    };
    for (const Case c : {Case{"keys", "22", 4}, Case{"desk", "39", 7}, Case{"paste", "27", 5}}) {
        SCOPED_TRACE(c.way);
        const std::string way = c.way;
        if (way == "keys") {
            h.clear(f);
            h.type(f, c.typed);
        } else if (way == "desk") {
            h.tap(f);
            f->setFocus();
            f->selectAll();
            ohm::test::typeKeys(f, c.typed);
            QTest::keyClick(f, Qt::Key_Return);
        } else {
            h.paste(f, c.typed);
        }
        h.settle();
        EXPECT_EQ(f->text(), c.typed);
        EXPECT_EQ(int(std::lround(s->slider(1)->value())), c.position);
        EXPECT_EQ(h.storedDouble(key("SL_1_SndVal")), c.position);
    }
}

// Ctrl+C on a result copies it with its unit; the context menu offers both.
TEST(CalculatorScreen, ResultsCopyWithTheirUnit) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.paste(s->textField(1), "4k7");
    h.endEditing(s->textField(1));
    auto* r = s->resultTextField(0);
    ASSERT_EQ(s->resultUnitButton(0)->text(), "kΩ");
    const QString shown = r->text();  // 9.4
    ASSERT_TRUE(shown.startsWith("9.4"));
    auto copy = [&] {
        QGuiApplication::clipboard()->clear();
        r->setFocus();
        QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    };
    r->deselect();
    EXPECT_EQ(copy(), shown + " kΩ");
    r->selectAll();
    EXPECT_EQ(copy(), shown + " kΩ");
    r->setSelection(0, 1);
    EXPECT_EQ(copy(), "9");  // part of the number: as selected
    // The plain ratio has no unit to add.
    r = s->resultTextField(2);
    r->deselect();
    EXPECT_EQ(copy(), r->text());

    r = s->resultTextField(0);
    for (const auto& [choice, expected] : {std::pair{0, shown}, std::pair{1, shown + " kΩ"}}) {
        QStringList titles;
        auto c = QObject::connect(r, &ohm::TextField::contextMenuShown, r, [&, choice = choice](QMenu* menu) {
            for (QAction* a : menu->actions()) titles << a->text();
            menu->actions().at(choice)->trigger();
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
        });
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(2, 2), r->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(r, &e);
        QObject::disconnect(c);
        EXPECT_EQ(titles, QStringList({"Copy value", "Copy value with unit"}));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    }
}

TEST(CalculatorScreen, ResultUnitPopoverStoresTheChoice) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.press(s->resultUnitButton(0));
    ASSERT_NE(s->unitPopoverController(), nullptr);
    // Six units: 35 x 6 + 12.5 points high, 100 wide, beside the button.
    EXPECT_GE(s->unitPopoverController()->content()->height(), 222);
    EXPECT_GE(s->unitPopoverController()->width(), 100);
    EXPECT_GE(s->unitPopoverController()->height(), 222);
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C99S1USMB"), 0);
    s->updateUnitAfterExitFromSelector(3);  // kΩ
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C99S1US_0"), 3);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "kΩ");
    EXPECT_EQ(s->resultTextField(0)->text(), "0.07");
    // A stored id beyond the list reads as Auto, never past the end.
    ohm::SettingsStore::standard().setInteger(99, "C99S1US_0");
    s->doCalculation();
    EXPECT_EQ(s->resultTextField(0)->text(), "66.0");
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
    // Each result follows its own choice, written straight into the store
    // (as screens and saved calculations do), on the next calculation.
    for (int id : {1, 2, 1}) {
        ohm::SettingsStore::standard().setInteger(id, "C99S1US_4");
        s->doCalculation();
        EXPECT_EQ(s->resultTextField(4)->text(), resultTextFor(Quantity::Capacitance, 6.8e-8, id)) << id;
        EXPECT_EQ(s->resultTextField(0)->text(), "66.0");
    }
    s->exampleButtonPressed();
    EXPECT_EQ(ohm::SettingsStore::standard().integerForKey("C99S1US_0"), 0);
    // The titles flash after a reload and come back within 1.1 s.
    ohm::test::runFor(1100);
    EXPECT_EQ(s->resultUnitButton(0)->text(), "Ω");
}

TEST(CalculatorScreen, HidePopupNotificationOnlyWhileOnDisplay) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.press(s->resultUnitButton(1));
    ASSERT_TRUE(s->unitPopoverController() && s->unitPopoverController()->isPresented());
    ohm::NotificationCenter::defaultCenter().post("hidePopupNotification");
    h.settle();
    EXPECT_TRUE(!s->unitPopoverController() || !s->unitPopoverController()->isPresented());
    s->disappear(false);
    EXPECT_EQ(ohm::NotificationCenter::defaultCenter().observerCount("hidePopupNotification"), 0u);
}

TEST(CalculatorScreen, MacModeUnitButtonOpensThePopoverThatWritesTheUnit) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.tap(s->textField(1));
    h.press(s->unitButton(1));
    ASSERT_NE(s->macUnitPopover(), nullptr);
    auto* content = qobject_cast<USPopupViewController*>(s->macUnitPopover()->content());
    ASSERT_NE(content, nullptr);
    QPushButton* kilo = nullptr;
    for (QPushButton* b : content->choiceButtons())
        if (b->text() == "kΩ") kilo = b;
    ASSERT_NE(kilo, nullptr);
    h.press(kilo);
    EXPECT_EQ(h.storedText(key("TF_1_dUnit")), "kΩ");
    EXPECT_DOUBLE_EQ(s->value(1), 33000);
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
    ohm::test::runFor(300);
    EXPECT_EQ(s->macUnitPopover(), nullptr);
}

TEST(CalculatorScreen, SavedCalculationLoadsBackValuesAndUnits) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    auto tokens = ManageStorageString::getArrayForCalc("C99S1", 3, nullptr, 0);
    std::string saved;
    for (size_t i = 0; i < tokens.size(); ++i) saved += tokens[i] + (i + 1 < tokens.size() ? ";" : "");
    h.clear(s->textField(1));
    h.type(s->textField(1), "470");
    ohm::SettingsStore::standard().setString("kΩ", "C99S1TF_1_dUnit");
    s->showFMHelperView();
    h.settle();
    ASSERT_NE(s->savedCalculationsPopup(), nullptr);
    s->returnFromFMHelper(QString::fromStdString(saved));
    EXPECT_EQ(s->textField(1)->text(), "33");
    EXPECT_DOUBLE_EQ(s->value(1), 33);
    EXPECT_EQ(s->unitButton(1)->text(), "Ω");
    EXPECT_EQ(s->resultTextField(0)->text(), "66.0");
}

TEST(CalculatorScreen, MacModeUnitPopoverIsSizedForItsChoices) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.tap(s->textField(1));
    h.press(s->unitButton(1));
    ASSERT_NE(s->macUnitPopover(), nullptr);
    auto* content = qobject_cast<USPopupViewController*>(s->macUnitPopover()->content());
    ASSERT_NE(content, nullptr);
    const int n = int(content->choiceButtons().size());
    ASSERT_GT(n, 0);
    EXPECT_GE(content->height(), 35 * n);
    EXPECT_GE(s->macUnitPopover()->height(), 35 * n);
}

TEST(CalculatorScreen, AResultWithoutValueIsEmpty) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.paste(s->textField(3), "0");  // R / 0: unbounded
    EXPECT_EQ(s->resultTextField(2)->text(), "∞");
    h.paste(s->textField(1), "0");  // 0 / 0: no value at all
    EXPECT_EQ(s->resultTextField(2)->text(), "");
}

// Outside its domain a result shows no number and the warning line says why,
// each reason once, in the app's language; it goes when the inputs are sound.
TEST(CalculatorScreen, AResultOutsideItsDomainShowsNoValueAndTheReason) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    EXPECT_TRUE(s->warningLine()->isHidden());
    h.clear(s->textField(3));
    h.type(s->textField(3), "-5");
    EXPECT_EQ(s->resultTextField(3)->text(), "");
    EXPECT_EQ(s->resultWarning(3)->key, "negativeResistance");
    EXPECT_EQ(s->resultTextField(2)->text(), "-6.6");  // a plain ratio keeps its sign
    EXPECT_FALSE(s->warningLine()->isHidden());
    EXPECT_EQ(s->warningLine()->text(), "These inputs give a negative resistance, which no circuit has.");

    h.paste(s->textField(3), "0");
    EXPECT_EQ(s->resultTextField(3)->text(), "0.0");
    EXPECT_EQ(s->resultTextField(4)->text(), "");
    EXPECT_EQ(s->resultWarning(4), &TestScreen::kNoSupply);
    EXPECT_EQ(s->warningLine()->text(), "The supply must not be 0 V.");
    ohm::AppState::setLanguageCode("de");
    s = static_cast<TestScreen*>(h.restart());
    EXPECT_EQ(s->warningLine()->text(), "Die Versorgung darf nicht 0 V sein.");
    ohm::AppState::setLanguageCode("en");

    h.type(s->textField(3), "5");
    EXPECT_EQ(s->resultTextField(4)->text(), "68.0");
    EXPECT_TRUE(s->warningLine()->isHidden());
}

TEST(CalculatorScreen, EnterGoesOnToTheNextFieldAndTheLastKeepsTheFocus) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    h.tap(s->textField(1));
    QTest::keyClick(s->textField(1), Qt::Key_Return);
    EXPECT_FALSE(s->textField(1)->isEditing());
    EXPECT_TRUE(s->textField(2)->isEditing());
    h.tap(s->textField(3));
    QTest::keyClick(s->textField(3), Qt::Key_Return);
    EXPECT_TRUE(s->textField(3)->isEditing());
    EXPECT_TRUE(s->textField(3)->hasFocus());
}

TEST(CalculatorScreen, TheFieldBeingEditedScrollsAboveTheDockedKeyboard) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    h.window()->resize(800, 420);
    auto* s = h.open<TestScreen>();
    h.tap(s->textField(3));
    h.settle();
    // The field's own keyboard made as its editing began, no other.
    QWidget* kb = s->madeKeyboard(3);
    ASSERT_TRUE(kb && kb->isVisible());
    EXPECT_EQ(h.window()->findChildren<KeyboardBase*>().size(), 1);
    const int kbTop = kb->mapTo(h.window(), QPoint(0, 0)).y();
    const int fieldBottom = s->textField(3)->mapTo(h.window(), QPoint(0, s->textField(3)->height())).y();
    EXPECT_LE(fieldBottom, kbTop);
}

TEST(CalculatorScreen, OpeningBringsUpNoKeyboard) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = h.open<TestScreen>();
    h.window()->activateWindow();
    h.settle();
    EXPECT_TRUE(s->findChildren<KeyboardBase*>().isEmpty());  // each made when first needed
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(s->textField(k)->isEditing()) << k;
        EXPECT_FALSE(s->customKeyboard(k)->isVisible()) << k;
    }
}

// A screen opened again shows the pixmap it showed; another look or room
// shows its own.
TEST(CalculatorScreen, PicturesShownAgainFollowTheLookAndTheRoom) {
    ScreenHarness h(ScreenHarness::Mode::Mac, ohm::Idiom::Phone);  // a phone's room is its width
    const QPixmap light = shownPicture(h.open<PictureScreen>());
    ASSERT_FALSE(light.isNull());
    EXPECT_EQ(shownPicture(h.restart()).cacheKey(), light.cacheKey());
    ohm::SettingsStore::standard().setBool(true, "UseDarkMode");
    const QImage dark = shownPicture(h.restart()).toImage();
    EXPECT_EQ(dark.size(), light.size());
    EXPECT_NE(dark, light.toImage());
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    EXPECT_EQ(shownPicture(h.restart()).toImage(), light.toImage());
    ohm::DeviceProfile narrow = ohm::DeviceProfile::current();
    narrow.width -= 40;
    ohm::DeviceProfile::setCurrent(narrow);
    EXPECT_EQ(shownPicture(h.restart()).width(), light.width() - 40);
}

// A screen makes its keyboards when one is asked for, with the system
// keyboard as with ours: each alike in both, and the store's page stays.
TEST(CalculatorScreen, KeyboardsMadeWhenAskedForAreAlikeInBothModes) {
    struct Keyboard {
        QStringList titles;
        QList<bool> marks;
        bool operator==(const Keyboard&) const = default;
    };
    const auto look = [](QWidget* w) {
        Keyboard k;
        for (KeyboardKey* key : qobject_cast<KeyboardBase*>(w)->shiftButtons()) {
            k.titles << key->text();
            k.marks << key->isMarked();
        }
        return k;
    };
    std::vector<Keyboard> made;
    QString page;
    {
        ScreenHarness h(ScreenHarness::Mode::Touch);
        auto* s = h.open<TestScreen>();
        for (int k = 1; k <= 3; ++k) made.push_back(look(s->customKeyboard(k)));
        page = h.storedText("KeyBoardType");
    }
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    EXPECT_TRUE(s->findChildren<KeyboardBase*>().isEmpty());
    EXPECT_EQ(h.storedText("KeyBoardType"), page);
    ohm::settings().set(ohm::Key::KeyBoardType, "ΩE");  // as a unit button sets it
    for (int k = 3; k >= 1; --k) EXPECT_EQ(look(s->customKeyboard(k)), made[size_t(k - 1)]) << k;
    EXPECT_EQ(s->customKeyboard(1), s->customKeyboard(1));
    EXPECT_EQ(h.storedText("KeyBoardType"), "ΩE");
}

// A user action reaches the store as one transaction and the results are
// computed once, however many reports the keyboard sends for it.
TEST(CalculatorScreen, OneActionIsOneStoreUpdateAndOneCalculation) {
    using Mode = ScreenHarness::Mode;
    using Step = std::function<void(ScreenHarness&, TestScreen*)>;
    auto tap1 = [](ScreenHarness& h, TestScreen* s) { h.tap(s->textField(1)); };
    auto popoverUnit = [](ScreenHarness& h, TestScreen* s) {
        auto* content = qobject_cast<USPopupViewController*>(s->macUnitPopover()->content());
        for (QPushButton* b : content->choiceButtons())
            if (b->text() == "kΩ") h.press(b);
    };
    struct Case {
        const char* what;
        Mode mode;
        Step before, act;
    };
    const Case cases[] = {
        {"digit, system keyboard", Mode::Mac, tap1, [](auto& h, auto* s) { h.type(s->textField(1), "4"); }},
        {"digit, our keyboard", Mode::Touch, tap1, [](auto& h, auto* s) { EXPECT_TRUE(h.pressKey(s->textField(1), "4")); }},
        {"delete, our keyboard", Mode::Touch, tap1, [](auto& h, auto* s) { EXPECT_TRUE(h.pressKey(s->textField(1), "del")); }},
        {"digit, our generic keyboard", Mode::Touch, [](auto& h, auto* s) { h.tap(s->textField(3)); },
         [](auto& h, auto* s) { EXPECT_TRUE(h.pressKey(s->textField(3), "7")); }},
        {"unit key, our keyboard", Mode::Touch, tap1, [](auto& h, auto* s) { EXPECT_TRUE(h.pressKey(s->textField(1), "kΩ")); }},
        {"series key, our keyboard", Mode::Touch, [](auto& h, auto* s) { h.press(s->EButton(1)); },
         [](auto& h, auto* s) { EXPECT_TRUE(h.pressKey(s->textField(1), "E24")); }},
        {"unit from the popover, system keyboard", Mode::Mac,
         [](auto& h, auto* s) { h.tap(s->textField(1)); h.press(s->unitButton(1)); }, popoverUnit},
        {"slider, system keyboard", Mode::Mac, tap1, [](auto& h, auto* s) { h.moveSlider(s->slider(1), 8); }},
        {"slider, our keyboard", Mode::Touch, tap1, [](auto& h, auto* s) { h.moveSlider(s->slider(1), 8); }},
        {"paste, system keyboard", Mode::Mac, tap1, [](auto& h, auto* s) { h.paste(s->textField(1), "4k7"); }},
        {"paste, our keyboard", Mode::Touch, tap1, [](auto& h, auto* s) { h.paste(s->textField(1), "47"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenHarness h(c.mode);
        auto* s = h.open<TestScreen>();
        c.before(h, s);
        const uint64_t commits = ohm::SettingsStore::standard().commits();
        s->calculations = 0;
        c.act(h, s);
        EXPECT_EQ(s->calculations, 1);
        EXPECT_EQ(ohm::SettingsStore::standard().commits(), commits + 1);
    }
}

// "12 Tab 3.2 Tab 20": Tab goes from field to field, never into a button, and
// back with Shift+Tab; the buttons follow the last field. Alt+Down opens a
// field's list, and a character typed on a button goes on into its field.
TEST(CalculatorScreen, TabWalksTheFieldsAndButtonsKeepNoKeys) {
    ScreenHarness h;
    auto* s = h.open<TestScreen>();
    const auto focused = [] { return QApplication::focusWidget(); };
    h.tap(s->textField(1));
    s->textField(1)->selectAll();
    for (const char* typed : {"12", "3.2", "20"}) {
        ohm::test::typeKeys(focused(), typed);
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    h.settle();
    EXPECT_EQ(s->textField(1)->text(), "12");
    EXPECT_EQ(s->textField(2)->text(), "3.2");
    EXPECT_EQ(s->textField(3)->text(), "20");
    EXPECT_EQ(focused(), s->unitButton(1)) << "after the last field the first field's buttons";
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), s->textField(3));
    QTest::keyClick(focused(), Qt::Key_Backtab);
    EXPECT_EQ(focused(), s->textField(2));
    // A key on a button is not lost: it goes on into the button's field.
    s->EButton(2)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(s->EButton(2), "7");
    EXPECT_EQ(focused(), s->textField(2));
    EXPECT_EQ(s->textField(2)->text(), "3.27");
    // Alt+Down: the field's unit list.
    QTest::keyClick(s->textField(1), Qt::Key_Down, Qt::AltModifier);
    h.settle();
    EXPECT_TRUE(s->macUnitPopover());
}

// A wheel notch moves the page by three lines of its text, not a few pixels.
TEST(CalculatorScreen, AWheelNotchScrollsThreeLines) {
    ScreenHarness h;
    h.window()->resize(800, 160);
    auto* s = h.open<TestScreen>();
    h.settle();
    auto* area = s->findChild<QScrollArea*>();
    ASSERT_TRUE(area);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 150);
    const QPointF at(area->viewport()->width() / 2.0, area->viewport()->height() / 2.0);
    QWheelEvent notch(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area->viewport(), &notch);
    EXPECT_GE(bar->value(), 3 * QFontMetrics(area->font()).lineSpacing() * QApplication::wheelScrollLines() / 3);
}


// A text the system keyboard left that cannot be read stays so on our
// keyboards: a key reports the value in its own buffer, never taken as the
// field's; the unit it chooses is.
TEST(CalculatorScreen, OurKeysOnAnUnreadableTextKeepItUnread) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    h.open<TestScreen>();
    ohm::SettingsStore::standard().setString("4x7", "C99S1TF_1_dVal");
    auto* s = static_cast<TestScreen*>(h.restart());
    auto* f = s->textField(1);
    for (const char* key : {"", "5", "kΩ"}) {
        SCOPED_TRACE(key);
        if (*key) {
            h.tap(f);
            h.pressKey(f, key);
        }
        EXPECT_EQ(f->text(), "4x7");
        EXPECT_TRUE(s->isUnreadable(1));
        EXPECT_TRUE(std::isnan(s->value(1)));
        EXPECT_EQ(s->resultTextField(0)->text(), "");
    }
    EXPECT_EQ(s->unitButton(1)->text(), "kΩ");
}
