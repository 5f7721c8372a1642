// The side menu's Example replaces every input; Ctrl+Z brings them back
// until the next change, and a note says so.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;

namespace {
CalculatorScreen* monostable(ScreenHarness& h) {
    return dynamic_cast<CalculatorScreen*>(h.openTool(4, 0));
}
}  // namespace

TEST(ExampleUndo, CtrlZBringsTheValuesBackUntilTheNextChange) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        CalculatorScreen* s = monostable(h);
        ASSERT_TRUE(s);
        const QString example = s->textField(1)->text();
        h.retype(s->textField(1), "12");
        ASSERT_EQ(s->textField(1)->text(), "12");
        s->loadExample();
        EXPECT_EQ(s->textField(1)->text(), example);
        auto* note = h.window()->findChild<QLabel*>("toast");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->text().contains("Ctrl+Z"));
        QTest::keyClick(h.window()->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(s->textField(1)->text(), "12");
        EXPECT_FALSE(s->undoExample()) << "once";
        s = static_cast<CalculatorScreen*>(h.restart());
        EXPECT_EQ(s->textField(1)->text(), "12");
        // A change after the example: it stays.
        s->loadExample();
        h.retype(s->textField(2), "22");
        EXPECT_FALSE(s->undoExample());
        EXPECT_EQ(s->textField(1)->text(), example);
    }
}
