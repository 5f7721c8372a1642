#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "app/shell/NoticeLine.h"

using namespace ohm;

// A message the user did not ask for comes up while keys are still on their
// way to a field: they reach the field, which keeps the focus; further
// messages join the line, and its OK takes it away.
TEST(NoticeLine, KeysQueuedAsAMessageComesUpReachTheField) {
    QWidget window;
    window.resize(400, 300);
    auto* field = new QLineEdit(&window);
    field->setGeometry(10, 200, 200, 30);
    window.show();
    window.activateWindow();
    field->setFocus();
    ASSERT_NE(window.windowHandle(), nullptr);
    for (const auto& [key, text] : {std::pair{Qt::Key_4, "4"}, std::pair{Qt::Key_7, "7"}}) {
        QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(window.windowHandle(), new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    }
    NoticeLine* line = NoticeLine::tell(&window, "The settings file was removed while Ohmquill was running.");
    QCoreApplication::processEvents();
    EXPECT_EQ(field->text(), "47");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->geometry().top(), 0);
    EXPECT_EQ(line->width(), window.width());

    EXPECT_EQ(NoticeLine::tell(&window, "It was made again with every setting shown."), line);
    EXPECT_EQ(line->text(),
              "The settings file was removed while Ohmquill was running.\nIt was made again with every setting shown.");
    QTest::mouseClick(line->okButton(), Qt::LeftButton);
    EXPECT_TRUE(line->isHidden());
    EXPECT_TRUE(field->hasFocus());
    EXPECT_EQ(NoticeLine::tell(&window, "Once more.")->text(), "Once more.");  // a new message alone
}
