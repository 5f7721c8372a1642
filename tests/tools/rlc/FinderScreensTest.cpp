#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "RlcTestSupport.h"
#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "core/keyboards/ComponentKeyboard.h"
#include "core/keyboards/InvertImage.h"
#include "core/keyboards/KeyboardKey.h"
#include "core/services/USPopupViewController.h"
#include "platform/ui/Popover.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/rlc/RlcScreens.h"
#include "TestClock.h"

using ohm::test::ScreenHarness;
using namespace rlctest;

namespace {

CutOffFinderScreen* open(ScreenHarness& h, const Make& m) { return static_cast<CutOffFinderScreen*>(h.openWith(m)); }
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

bool shown(QWidget* w) { return w->property("ohmShown").toBool(); }
// A range note gone is hidden, not left clear over its field's text, where
// every new text of the field would paint it again.
bool noteShown(QWidget* note) {
    EXPECT_EQ(shown(note), note->isVisibleTo(note->parentWidget())) << qPrintable(note->objectName());
    return shown(note);
}
// The colour the field's text is painted in.
QColor textColour(ohm::TextField* f) { return f->palette().color(QPalette::Text); }
const QColor kComputed(QColor::fromRgbF(0.498f, 0, 0).name());

// What the computed field k shows and stores.
void expectWritten(ScreenHarness& h, CutOffFinderScreen* s, int k, const char* text, const char* unit,
                   const char* decade, double dF, double rF) {
    const std::string where = s->prefix().toStdString() + " field " + std::to_string(k);
    EXPECT_EQ(s->computedField(), k) << where;
    EXPECT_EQ(s->textField(k)->text(), text) << where;
    EXPECT_EQ(s->unitButton(k)->text(), QString::fromUtf8(unit)) << where;
    EXPECT_EQ(h.storedText(s->prefix() + "TF_" + QString::number(k) + "_EVal2"), decade) << where;
    EXPECT_DOUBLE_EQ(h.storedDouble(s->prefix() + "SL_" + QString::number(k) + "_dF"), dF) << where;
    EXPECT_DOUBLE_EQ(h.storedDouble(s->prefix() + "SL_" + QString::number(k) + "_rF"), rF) << where;
    EXPECT_EQ(textColour(s->textField(k)), kComputed) << where;
    EXPECT_EQ(textColour(s->textField(3 - k)), QColor(Qt::black)) << where;
    EXPECT_TRUE(shown(s->computedMark(k))) << where;
    EXPECT_FALSE(shown(s->computedMark(3 - k))) << where;
}

}  // namespace

TEST(CutOffFinders, FirstVisitComputesTheSecondComponent) {
    struct Case { Make make; const char* text; const char* unit; const char* decade; double dF, rF; const char* labels[5]; };
    const Case cases[] = {
        {make<Calc2ViewControllerSub7IPAD>(), "4.82", "nF", "1-10", 1, 1e-9,
         {"33 Ω", "fc = 1 MHz", "4.82 nF", "33 Ω", "4.82 nF"}},
        {make<Calc2ViewControllerSub8IPAD>(), "5.25", "µH", "1-10", 1, 1e-6,
         {"33 Ω", "fc = 1 MHz", "5.25 µH", "33 Ω", "5.25 µH"}},
        {make<Calc2ViewControllerSub9IPAD>(), "372.50", "nH", "100-1000", 100, 1e-9,
         {"68 nF", "fc = 1 MHz", "372.50 nH", "68 nF", "372.50 nH"}},
    };
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = open(h, c.make);
        expectWritten(h, s, 2, c.text, c.unit, c.decade, c.dF, c.rF);
        // The value the screen goes on with is the one written back (and stored).
        EXPECT_DOUBLE_EQ(s->value(2), h.storedDouble(s->prefix() + "TF_2_rVal")) << s->prefix().toStdString();
        EXPECT_NE(s->value(2), 6.8e-8) << s->prefix().toStdString();
        for (int tag = 0; tag < 5; ++tag)
            EXPECT_EQ(s->rLabel(tag)->text(), QString::fromUtf8(c.labels[tag])) << s->prefix().toStdString();
        EXPECT_EQ(store().integerForKey((s->prefix() + "selField").toStdString()), 0);
        EXPECT_FALSE(noteShown(s->rangeNote(1)));
        EXPECT_FALSE(noteShown(s->rangeNote(2)));
        EXPECT_EQ(s->EButton(2)->text(), QStringLiteral("E12: %1").arg(c.decade));
    }
}

// The component changed last stays the input; f never changes the choice.
TEST(CutOffFinders, TheComponentChangedLastStaysTheInput) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
    // Typing a capacitance (in the nF written back): R is computed.
    h.clear(s->textField(2));
    h.type(s->textField(2), "10");
    expectWritten(h, s, 1, "15.92", "Ω", "10-100", 10, 1);
    EXPECT_DOUBLE_EQ(h.storedDouble("C2S7TF_1_rVal"), 1 / (((10e-9 * 1e6) * 2) * 3.141592653589793));
    // Moving the R slider: C is computed again.
    h.moveSlider(s->slider(1), 0);
    EXPECT_EQ(s->textField(1)->text(), "10");
    expectWritten(h, s, 2, "15.92", "nF", "10-100", 10, 1e-9);
    // The frequency slider and typing f keep C computed, and R as set.
    h.moveSlider(s->slider(3), 9);  // 1.9 MHz
    EXPECT_EQ(s->textField(1)->text(), "10");
    expectWritten(h, s, 2, "8.38", "nF", "1-10", 1, 1e-9);
    h.type(s->textField(3), "0");  // 1.90 MHz
    EXPECT_EQ(s->textField(1)->text(), "10");
    EXPECT_EQ(s->computedField(), 2);
    // A decade chosen on C's keyboard makes C the input, at the C shown.
    h.press(s->EButton(2));
    ASSERT_TRUE(h.pressKey(s->textField(2), "10-100"));
    EXPECT_EQ(s->EButton(2)->text(), "E12: 10-100");
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(1)->text(), "10.00");
    // The written-back C moves on its slider in the unit and decade written back.
    h.moveSlider(s->slider(1), 3);  // 18 Ω: C computed
    expectWritten(h, s, 2, "4.65", "nF", "1-10", 1, 1e-9);
    h.moveSlider(s->slider(2), 10);  // E12 6.8
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(2)->text(), "6.8");
    EXPECT_EQ(s->unitButton(2)->text(), "nF");
    EXPECT_DOUBLE_EQ(s->value(2), 6.8e-9);
}

// A load sets the choice it carries, whatever keyboard page was used before.
TEST(CutOffFinders, LoadedChoiceAndTheExample) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = open(h, make<Calc2ViewControllerSub8IPAD>());
    h.clear(s->textField(2));
    h.type(s->textField(2), "10");
    ASSERT_TRUE(h.pressKey(s->textField(2), "mH"));
    ASSERT_EQ(s->computedField(), 1);
    expectWritten(h, s, 1, "62.83", "kΩ", "10-100", 10, 1e3);  // 2 pi 10 mH 1 MHz
    const std::string withR = savedString("C2S8");
    EXPECT_NE(withR.find("selField"), std::string::npos);

    h.type(s->textField(1), "1");  // field 1 becomes the input
    ASSERT_EQ(s->computedField(), 2);
    s->returnFromFMHelper(QString::fromStdString(withR));
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(1)->text(), "62.83");
    EXPECT_EQ(s->textField(2)->text(), "10");
    // The example keeps the choice: R is computed from 68 nH.
    s->exampleButtonPressed();
    ohm::ScreenTimer::advance(1100);  // past the load's flash: the fields' colours come back
    expectWritten(h, s, 1, "427.26", "mΩ", "100-1000", 100, 1e-3);
    // A keystroke on f after the load keeps it too.
    h.type(s->textField(3), "0");
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(2)->text(), "68");
}

TEST(CutOffFinders, OutOfRangeNotesBelongToTheComputedField) {
    ScreenHarness h;
    auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
    // No R: C is out of range and its field empty; unit and decade stay.
    h.clear(s->textField(1));
    EXPECT_EQ(s->textField(2)->text(), "");
    EXPECT_EQ(h.storedText("C2S7TF_2_dVal"), "");
    EXPECT_EQ(s->unitButton(2)->text(), "nF");
    EXPECT_TRUE(noteShown(s->rangeNote(2)));
    EXPECT_EQ(s->rLabel(2)->text(), "");
    EXPECT_EQ(s->rLabel(0)->text(), "");
    h.type(s->textField(1), "33");
    EXPECT_FALSE(noteShown(s->rangeNote(2)));
    EXPECT_EQ(s->textField(2)->text(), "4.82");

    // No C: R out of range; typing R then makes R an input and its note goes.
    h.clear(s->textField(2));
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_TRUE(noteShown(s->rangeNote(1)));
    h.type(s->textField(1), "47");
    EXPECT_EQ(s->computedField(), 2);
    EXPECT_FALSE(noteShown(s->rangeNote(1)));
    EXPECT_EQ(s->textField(1)->text(), "47");
    EXPECT_EQ(s->textField(2)->text(), "3.39");
}

// The row is chosen after rounding: 0.99999996 mH is 1.00 mH, not 1000.00 µH.
TEST(CutOffFinders, RowChosenAfterRounding) {
    ScreenHarness h;
    auto* s = open(h, make<Calc2ViewControllerSub8IPAD>());
    h.clear(s->textField(3));
    h.type(s->textField(3), "0.001");  // 1 kHz in MHz
    h.clear(s->textField(1));
    h.type(s->textField(1), "6.283185");
    expectWritten(h, s, 2, "1.00", "mH", "1-10", 1, 1e-3);
}

TEST(CutOffFinders, DamagedChoiceReadsAsTheFirstField) {
    ScreenHarness h;
    open(h, make<Calc2ViewControllerSub9IPAD>());
    h.close();
    store().setInteger(5, "C2S9selField");
    auto* s = static_cast<CutOffFinderScreen*>(h.restart());
    EXPECT_EQ(s->computedField(), 2);
    EXPECT_EQ(store().integerForKey("C2S9selField"), 0);
    // The stored choice and the computed value survive a restart.
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    ASSERT_EQ(s->computedField(), 1);
    const QString c = s->textField(1)->text();
    s = static_cast<CutOffFinderScreen*>(h.restart());
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(1)->text(), c);
    EXPECT_EQ(textColour(s->textField(1)), kComputed);
}

// With the system keyboard the computed field's keyboard is made only when
// asked for; it then opens on the unit and decade written back, as the one
// made with the screen does.
TEST(CutOffFinders, AKeyboardMadeAfterAWriteBackOpensOnIt) {
    struct Look {
        QStringList titles;
        QList<bool> marks;
        int64_t unit, series, decade;
        bool operator==(const Look&) const = default;
    };
    auto typedThenLook = [](ScreenHarness::Mode mode) {
        ScreenHarness h(mode);
        auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
        h.clear(s->textField(1));
        h.type(s->textField(1), "0.1");  // C written back in µF, 1-10
        EXPECT_EQ(s->unitButton(2)->text(), "µF");
        auto* kb = qobject_cast<ComponentKeyboard*>(s->customKeyboard(2));
        Look l{{}, {}, kb->selUnit, kb->selUnitE1, kb->selUnitE2};
        for (KeyboardKey* key : kb->shiftButtons()) {
            l.titles << key->text();
            l.marks << key->isMarked();
        }
        return l;
    };
    const Look touch = typedThenLook(ScreenHarness::Mode::Touch);
    EXPECT_TRUE(touch.marks.value(int(touch.unit))) << touch.titles.join(' ').toStdString();
    EXPECT_EQ(typedThenLook(ScreenHarness::Mode::Mac), touch);
}

// A fade under way when the screen goes calls nothing afterwards.
TEST(CutOffFinders, HiddenDuringAFade) {
    ScreenHarness h;
    auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
    h.clear(s->textField(2));
    h.type(s->textField(2), "1");
    ASSERT_EQ(s->computedField(), 1);
    h.close();
    ohm::test::runFor(700);
    SUCCEED();
}

// On the Mac a unit chosen in the popover of the computed field makes it the
// input; the frequency's popover changes nothing.
TEST(CutOffFinders, MacUnitPopoverChoosesTheInput) {
    ScreenHarness h;
    auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
    auto choose = [&](int k, const char* unit) {
        h.tap(s->textField(k));
        h.press(s->unitButton(k));
        ASSERT_NE(s->macUnitPopover(), nullptr);
        auto* content = qobject_cast<USPopupViewController*>(s->macUnitPopover()->content());
        ASSERT_NE(content, nullptr);
        QPushButton* pick = nullptr;
        for (QPushButton* b : content->choiceButtons())
            if (b->text() == QString::fromUtf8(unit)) pick = b;
        ASSERT_NE(pick, nullptr) << unit;
        h.press(pick);
        ohm::test::runFor(300);
    };
    choose(2, "µF");  // the 4.82 shown, now in µF, is the input
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(1)->text(), "33.02");
    EXPECT_EQ(s->unitButton(1)->text(), "mΩ");
    choose(3, "kHz");  // 1 kHz: R follows, the choice stays
    EXPECT_EQ(s->computedField(), 1);
    EXPECT_EQ(s->textField(1)->text(), "33.02");
    EXPECT_EQ(s->unitButton(1)->text(), "Ω");
}

// US symbols and the letter V pick the filters' variants; German texts; in the
// dark the computed field is yellow and the input white.
TEST(CutOffFinders, PicturesTextsAndDarkAppearance) {
    ScreenHarness h;
    store().setString("US", "ResistorSymbolType");
    store().setString("V", "VoltageCharacterType");
    ohm::AppState::setLanguageCode("de");
    store().setBool(true, "UseDarkMode");
    auto* s = open(h, make<Calc2ViewControllerSub8IPAD>());
    std::vector<QImage> filters;
    for (auto* l : s->findChildren<QLabel*>())
        if (l->property("tag").toInt() == 100) filters.push_back(l->property("image").value<QImage>());
    ASSERT_EQ(filters.size(), 2u);
    EXPECT_EQ(filters[0], InvertImage::inverseColor(ohm::Resources::image("Calc2_sub08_pic03-us-v")));
    EXPECT_EQ(filters[1], InvertImage::inverseColor(ohm::Resources::image("Calc2_sub08_pic04-us-v")));
    EXPECT_EQ(s->mainHeading()->text(), "Suche R oder L für eine bestimmte Grenzfrequenz");
    EXPECT_EQ(s->computedMark(2)->findChild<QLabel*>("status2")->text(), "L wird berechnet");
    EXPECT_EQ(s->rangeNote(2)->text(), "Bereichsüberschreitung!");
    EXPECT_EQ(textColour(s->textField(2)), QColor(Qt::yellow));
    EXPECT_EQ(textColour(s->textField(1)), QColor(Qt::white));
    store().setBool(false, "UseDarkMode");
    ohm::AppState::setLanguageCode("en");
}

// The computed component's decade changes with R ("E12: 1-10" and
// "E12: 100-1000"): its button is as wide as its widest title throughout,
// so the fields keep their places and the page is not laid out again.
TEST(CutOffFinders, ADecadeChangeKeepsThePageInPlace) {
    ScreenHarness h;
    auto* s = open(h, make<Calc2ViewControllerSub7IPAD>());
    ohm::TextField* r = s->textField(1);
    QPushButton* e = s->EButton(2);
    h.type(r, "1");
    h.settle();
    const int width = e->width();
    ohm::test::LayoutRequests requests;
    e->parentWidget()->installEventFilter(&requests);
    QStringList titles;
    for (int key = 0; key < 4; ++key) {
        if (key % 2 == 0) QTest::keyClick(r, Qt::Key_Backspace);
        else h.type(r, "1");
        h.settle();
        titles << e->text();
        EXPECT_EQ(e->width(), width) << key;
        EXPECT_GE(e->width(), e->sizeHint().width()) << key;
    }
    EXPECT_EQ(requests.laid, 0);
    EXPECT_EQ(titles, QStringList({"E12: 1-10", "E12: 100-1000", "E12: 1-10", "E12: 100-1000"}));
}
