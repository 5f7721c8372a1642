// The number converter and the DMX DIP-switch calculator.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QClipboard>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "ContractChecks.h"
#include "ScreenHarness.h"
#include "core/services/RetrieveStorageString.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/numbers/DmxScreen.h"
#include "tools/numbers/NumberConverterScreen.h"

using ohm::test::ScreenHarness;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }

template <class S> S* openPage(ScreenHarness& h) {
    return static_cast<S*>(h.openWith([] { return static_cast<ohm::ViewController*>(new S()); }));
}

using Converter = Calc12ViewControllerSub1IPAD;

QString fields(Converter* s) {
    return s->textField(1)->text() + " " + s->textField(2)->text() + " " + s->textField(3)->text() + " " +
           s->textField(4)->text();
}

QString bar(Converter* s) {
    QString out;
    for (int n = 31; n >= 0; --n) out += s->bitCell(n)->text();
    return out;
}

void enter(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.tap(f);
    h.clear(f);
    if (!text.isEmpty()) h.type(f, text);
}

// The saved string of a prefix as the popup would store it.
QString savedOf(const char* prefix) {
    const auto tokens = RetrieveStorageString::getArrayForCalc(prefix);
    QStringList parts;
    for (const auto& t : *tokens) parts << QString::fromStdString(t);
    return parts.join(';');
}

using ohm::test::ManualClock;

}  // namespace

TEST(NumberConverter, TheExampleAtOnceAndEachFieldAsSource) {
    ScreenHarness h;
    auto* s = openPage<Converter>(h);
    EXPECT_EQ(fields(s), "11001 31 25 0x19");  // on the first visit, at once
    EXPECT_EQ(bar(s), QString(27, '0') + "11001");

    enter(h, s->textField(4), "ff");
    EXPECT_EQ(fields(s), "11111111 377 255 ff");
    enter(h, s->textField(3), "4294967295");
    EXPECT_EQ(fields(s), QString(32, '1') + " 3" + QString(10, '7') + " 4294967295 0xFFFFFFFF");
    EXPECT_EQ(bar(s), QString(32, '1'));
    enter(h, s->textField(1), "");
    EXPECT_EQ(fields(s), " 0 0 0x0");
    EXPECT_EQ(bar(s), QString(32, '0'));

    // hexadecimal appended after another source
    enter(h, s->textField(1), "11001");
    h.tap(s->textField(4));
    h.type(s->textField(4), "A");
    EXPECT_EQ(s->textField(3)->text(), "410");
}

// Our keyboards refuse the key that would leave the base or 32 bits.
TEST(NumberConverter, ChangesPastThirtyTwoBitsOrOutsideTheBaseAreRefused) {
    ManualClock clock;
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openPage<Converter>(h);
    enter(h, s->textField(3), "999999999");
    h.type(s->textField(3), "9");  // 9999999999 needs 34 bits
    EXPECT_EQ(s->textField(3)->text(), "999999999");
    EXPECT_EQ(s->warningAlpha(), 1.0);
    ohm::ScreenTimer::advance(2000);
    EXPECT_EQ(s->warningAlpha(), 0.0);
    EXPECT_EQ(s->textField(1)->text(), "111011100110101100100111111111");
    // a deletion stays possible; text outside the base is refused
    QTest::keyClick(s->textField(3), Qt::Key_Backspace);
    EXPECT_EQ(s->textField(3)->text(), "99999999");
    for (const QString& bad : {QString("-5"), QString("1G"), QString(".")}) {
        EXPECT_FALSE(s->acceptsChange(3, bad)) << bad.toStdString();
        EXPECT_FALSE(s->acceptsChange(4, "0x" + bad)) << bad.toStdString();
    }
    EXPECT_TRUE(s->acceptsChange(4, "0x1f"));
    EXPECT_FALSE(s->acceptsChange(1, "012"));
}

// On the system keyboard a typed key stands, and a text the base cannot
// read is converted not at all, with the reason; a paste is taken whole or not.
TEST(NumberConverter, TypedTextOutsideTheBaseOrWidthIsNotConvertedAndSaysWhy) {
    ScreenHarness h;
    auto* s = openPage<Converter>(h);
    enter(h, s->textField(1), "1021");  // once read as 101
    EXPECT_EQ(s->textField(1)->text(), "1021");
    EXPECT_TRUE(s->reason()->isVisibleTo(s));
    EXPECT_EQ(s->reason()->text(), "Binary takes the digits 0 and 1 only.");
    EXPECT_TRUE(s->textField(1)->frameSheet().contains("2px solid"));  // framed as unreadable
    EXPECT_EQ(fields(s), "1021   ");
    EXPECT_EQ(h.storedText("C12S1TF_1_dVal"), "10");
    QTest::keyClick(s->textField(1), Qt::Key_Backspace);
    QTest::keyClick(s->textField(1), Qt::Key_Backspace);
    QTest::keyClick(s->textField(1), '1');
    EXPECT_FALSE(s->reason()->isVisibleTo(s));
    EXPECT_FALSE(s->textField(1)->frameSheet().contains("2px solid"));
    EXPECT_EQ(fields(s), "101 5 5 0x5");

    enter(h, s->textField(3), "4294967296");  // once read as 429496729
    EXPECT_EQ(s->reason()->text(), "The number is beyond 32 bits (4294967295 at most).");
    EXPECT_EQ(s->textField(1)->text(), "");
    EXPECT_EQ(h.storedText("C12S1TF_3_dVal"), "429496729");
    QTest::keyClick(s->textField(3), Qt::Key_Backspace);
    EXPECT_EQ(s->textField(4)->text(), "0x19999999");

    // Pasted: whole or not at all.
    h.tap(s->textField(4));
    s->textField(4)->selectAll();
    QGuiApplication::clipboard()->setText("0xFG");
    QTest::keyClick(s->textField(4), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s->textField(4)->text(), "0x19999999");
    EXPECT_EQ(s->reason()->text(), "Hexadecimal takes the digits 0 to 9 and the letters A to F only.");
    QGuiApplication::clipboard()->setText("0xFF");
    QTest::keyClick(s->textField(4), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(s->textField(3)->text(), "255");
}

TEST(NumberConverter, BitCellsShiftsInvertAndReverse) {
    ManualClock clock;
    ScreenHarness h;
    auto* s = openPage<Converter>(h);
    enter(h, s->textField(3), "0");
    h.press(s->bitCell(31));
    EXPECT_EQ(s->textField(3)->text(), "2147483648");
    EXPECT_EQ(s->keyboardHelper(), 1);
    EXPECT_EQ(s->textField(4)->text(), "0x80000000");
    h.press(s->button("ButtonShiftLeft"));  // bit 31 set: refused with the warning
    EXPECT_EQ(s->textField(3)->text(), "2147483648");
    EXPECT_EQ(s->warningAlpha(), 1.0);
    h.press(s->button("ButtonShiftRight"));
    EXPECT_EQ(s->textField(3)->text(), "1073741824");

    enter(h, s->textField(3), "25");
    h.press(s->button("ButtonInvert"));
    EXPECT_EQ(s->textField(4)->text(), "0xFFFFFFE6");
    EXPECT_EQ(s->keyboardHelper(), 1);
    h.press(s->button("ButtonInvert"));
    EXPECT_EQ(s->textField(3)->text(), "25");
    enter(h, s->textField(3), "1");
    h.press(s->button("ButtonRevert"));
    EXPECT_EQ(s->textField(3)->text(), "2147483648");
    enter(h, s->textField(3), "0");
    h.press(s->button("ButtonRevert"));
    EXPECT_EQ(s->textField(3)->text(), "0");
    EXPECT_EQ(s->keyboardHelper(), 3);  // nothing changed, the source stays
}

TEST(NumberConverter, SavedCalculationsAndRestartKeepTheBinaryText) {
    ScreenHarness h;
    auto* s = openPage<Converter>(h);
    enter(h, s->textField(3), "1234");
    const QString saved = savedOf("C12S1");
    enter(h, s->textField(3), "7");
    s->returnFromFMHelper(saved);
    EXPECT_EQ(fields(s), "10011010010 2322 1234 0x4D2");
    s = static_cast<Converter*>(h.restart());
    EXPECT_EQ(fields(s), "10011010010 2322 1234 0x4D2");
    EXPECT_EQ(s->keyboardHelper(), 0);
}

TEST(NumberConverter, TouchKeyboardsFollowTheFieldsBase) {
    ScreenHarness h(ScreenHarness::Mode::Touch);
    auto* s = openPage<Converter>(h);
    h.tap(s->textField(2));
    EXPECT_EQ(h.storedText("KeyBoardType"), "OCT");
    h.clear(s->textField(2));
    EXPECT_TRUE(h.pressKey(s->textField(2), "7"));
    EXPECT_EQ(s->textField(3)->text(), "7");
}

// Left while a field was the source, typed into on its keyboard with the
// page moved above it, and shown again as a host shows it, it reads as one
// built anew from the store.
TEST(NumberConverter, ShownAgainItReadsAsANewOne) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = openPage<Converter>(h);
    const auto look = [](Converter* c) {
        QStringList out{fields(c), bar(c), QString::number(c->keyboardHelper())};
        for (int k = 1; k <= 4; ++k) out << c->textField(k)->palette().color(QPalette::Text).name();
        const auto* scroll = c->findChild<QScrollArea*>();
        out << QString::number(scroll->verticalScrollBar()->value())
            << QString::number(scroll->widget()->layout()->contentsMargins().bottom());
        return out.join(QStringLiteral(" | "));
    };
    h.tap(s->textField(4));
    h.settle();
    h.clear(s->textField(4));
    ASSERT_TRUE(h.pressKey(s->textField(4), "F"));
    ASSERT_EQ(s->textField(3)->text(), "15");
    ASSERT_TRUE(s->showsAgainAsLeft());
    s->disappear(false);
    s->hide();
    s->show();
    s->appear(false);
    h.settle();
    const QString again = look(s);
    EXPECT_EQ(again, look(static_cast<Converter*>(h.restart())));
}

TEST(NumberConverter, TheTypedFieldStaysAboveTheKeyboard) {
    ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
    auto* s = openPage<Converter>(h);
    for (int k : {4, 1}) {
        h.tap(s->textField(k));
        h.settle();
        const QWidget* keys = ohm::InputPanel::dockedView();
        ASSERT_NE(keys, nullptr) << k;
        ASSERT_TRUE(keys->isVisible()) << k;
        const int fieldBottom = s->textField(k)->mapTo(s->window(), QPoint(0, s->textField(k)->height())).y();
        EXPECT_LE(fieldBottom, keys->mapTo(s->window(), QPoint(0, 0)).y()) << k;
        EXPECT_GE(s->textField(k)->mapTo(s->window(), QPoint(0, 0)).y(), 0) << k;
    }
}

TEST(DmxScreen, SwitchesOfTheAddress) {
    ScreenHarness h;
    auto* s = openPage<Calc12ViewControllerSub2IPAD>(h);
    EXPECT_EQ(s->textField(1)->text(), "170");
    EXPECT_EQ(s->valueLabel()->text(), "Binary Value: 10101010b");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s->knob(i)->property("on").toBool(), i % 2 == 1 && i < 8) << i;

    h.press(static_cast<QAbstractButton*>(s->tapArea(0)));
    EXPECT_EQ(s->textField(1)->text(), "171");
    EXPECT_EQ(h.storedText("C12S2TF_1_dVal"), "171");
    h.press(static_cast<QAbstractButton*>(s->tapArea(0)));
    h.press(static_cast<QAbstractButton*>(s->tapArea(9)));
    EXPECT_EQ(s->textField(1)->text(), "682");
    EXPECT_EQ(s->valueLabel()->text(), "Value out of Range!");  // DMX512 ends at 512
    EXPECT_EQ(s->knob(0), nullptr);

    h.clear(s->textField(1));
    h.type(s->textField(1), "512");
    EXPECT_TRUE(s->knob(9)->property("on").toBool());
    h.clear(s->textField(1));
    h.type(s->textField(1), "12.7");  // digits only
    EXPECT_EQ(s->textField(1)->text(), "127");
}

// The binary value in black (white in the dark) and the range note in red,
// painted as a label with the colour's style sheet paints them.
TEST(DmxScreen, TheValueLineIsColouredByItsState) {
    struct Case {
        bool dark;
        const char* typed;
        const char* sheet;
    };
    for (const Case& c : {Case{false, "170", "color: black;"}, Case{false, "1701", "color: red;"},
                          Case{true, "170", "color: white;"}, Case{true, "1701", "color: red;"}}) {
        SCOPED_TRACE(std::string(c.typed) + (c.dark ? " dark" : " light"));
        ScreenHarness h;
        store().setBool(c.dark, "UseDarkMode");
        auto* s = openPage<Calc12ViewControllerSub2IPAD>(h);
        h.clear(s->textField(1));
        h.type(s->textField(1), c.typed);
        QLabel* shown = s->valueLabel();
        QLabel twin(shown->text(), shown->parentWidget());
        twin.setFont(shown->font());
        twin.setGeometry(shown->geometry());
        twin.setStyleSheet(c.sheet);
        twin.show();
        EXPECT_EQ(shown->grab().toImage(), twin.grab().toImage());
    }
}

TEST(DmxScreen, StepsStopAtZeroAndNegativeTextsShowZero) {
    ScreenHarness h;
    auto* s = openPage<Calc12ViewControllerSub2IPAD>(h);
    h.clear(s->textField(1));
    h.type(s->textField(1), "3");
    h.press(s->stepRow(0)->segment(0));  // -8
    EXPECT_EQ(s->textField(1)->text(), "0");
    EXPECT_EQ(h.storedText("C12S2TF_1_dVal"), "0");
    h.press(s->stepRow(1)->segment(7));  // +128
    EXPECT_EQ(s->textField(1)->text(), "128");
    EXPECT_EQ(s->stepRow(1)->selectedSegmentIndex(), -1);  // momentary

    store().setString("-5", "C12S2TF_1_dVal");
    s = static_cast<Calc12ViewControllerSub2IPAD*>(h.restart());
    EXPECT_EQ(s->textField(1)->text(), "0");
    EXPECT_EQ(h.storedText("C12S2TF_1_dVal"), "0");
    EXPECT_EQ(s->valueLabel()->text(), "Value out of Range!");
}
