#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/KeyNavigation.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/SideBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ViewController.h"

using namespace ohm;

namespace {

class KeyNavigationTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeyNavigation::install();
        window.resize(600, 400);
        page = new QPushButton("page", &window);
        page->setGeometry(10, 10, 80, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        page->setFocus();
    }
    void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(to, Qt::Key(key), mods);
        QApplication::processEvents();
    }
    // A back button of the page, as a page's bar holds one.
    QPushButton* backButton(int& pressed) {
        auto* b = new QPushButton("Back", &window);
        b->setGeometry(100, 10, 80, 30);
        b->show();
        QObject::connect(b, &QPushButton::clicked, [&pressed] { ++pressed; });
        KeyNavigation::markEscapeButton(b, true);
        return b;
    }

    QWidget window;
    QPushButton* page = nullptr;
};

TEST_F(KeyNavigationTest, PopoverStartsOnTheCheckedChoiceArrowsWalkEscapeClosesAsOutside) {
    auto* content = new QWidget;
    QList<QPushButton*> choices;
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::number(i), content);
        b->setGeometry(5, 5 + 35 * i, 80, 30);
        choices << b;
    }
    choices[1]->setCheckable(true);
    choices[1]->setChecked(true);
    int pressed = 0, dismissed = 0;
    QObject::connect(choices[2], &QPushButton::clicked, [&] { ++pressed; });
    QPointer<Popover> popover = new Popover(content);
    popover->setPreferredContentSize({90, 110});
    popover->didDismiss = [&] { ++dismissed; };
    bool allow = false;
    popover->shouldDismiss = [&] { return allow; };
    popover->presentFromRect(QRect(300, 50, 0, 0), &window, Popover::Arrow::Up, false);
    EXPECT_EQ(QApplication::focusWidget(), choices[1]);
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), choices[2]);
    press(Qt::Key_Down);  // stays on the last
    EXPECT_EQ(QApplication::focusWidget(), choices[2]);
    press(Qt::Key_Return);
    ScreenTimer::advance(100);  // the click animates
    EXPECT_EQ(pressed, 1);
    press(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), choices[1]);

    press(Qt::Key_Escape);  // refused, as a click outside would be
    EXPECT_TRUE(popover->isPresented());
    allow = true;
    press(Qt::Key_Escape);
    EXPECT_FALSE(popover->isPresented());
    EXPECT_EQ(dismissed, 1);
}

TEST_F(KeyNavigationTest, EscapeClosesTheNewestOverlayFirstThenGoesBack) {
    int back = 0;
    QPushButton* pageBack = backButton(back);
    auto* bar = new SideBar({{QImage(), "one"}});
    bar->showIn(&window, false);

    // A popup with its own close button: Escape presses it.
    auto* content = new ViewController;
    auto* close = new QPushButton("x", content);
    int closes = 0;
    QObject::connect(close, &QPushButton::clicked, [&] { ++closes; });
    KeyNavigation::markEscapeButton(close);
    QPointer<ModalPopup> popup = ModalPopup::present(content, &window, false);
    press(Qt::Key_Escape);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(bar->isClosing());
    popup->dismiss(false);
    QApplication::processEvents();

    // A popup without one is closed.
    QPointer<ModalPopup> plain = ModalPopup::present(new ViewController, &window, false);
    press(Qt::Key_Escape);
    EXPECT_TRUE(!plain || plain->isClosing());
    EXPECT_FALSE(bar->isClosing());

    press(Qt::Key_Escape);  // the popup fading out lets the key reach the bar
    EXPECT_TRUE(bar->isClosing());
    EXPECT_EQ(back, 0);
    ScreenTimer::advance(400);  // the bar slides out

    page->setFocus();
    press(Qt::Key_Escape);
    EXPECT_EQ(back, 1);
    press(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(back, 2);
    press(Qt::Key_Left);  // a plain arrow is not back
    pageBack->hide();     // a hidden page's button is never pressed
    press(Qt::Key_Escape);
    EXPECT_EQ(back, 2);
}

TEST_F(KeyNavigationTest, EnterPressesTheFocusedButtonButDialogsKeepTheirKeys) {
    int clicks = 0;
    QObject::connect(page, &QPushButton::clicked, [&] { ++clicks; });
    page->setFocus();
    press(Qt::Key_Return);
    ScreenTimer::advance(100);  // the click animates
    press(Qt::Key_Enter, Qt::KeypadModifier);
    ScreenTimer::advance(100);
    EXPECT_EQ(clicks, 2);

    QDialog dialog(&window);
    auto* ok = new QPushButton("OK", &dialog);
    ok->setDefault(true);
    int back = 0;
    backButton(back);
    bool accepted = false;
    QObject::connect(&dialog, &QDialog::rejected, [&] { accepted = false; });
    QObject::connect(ok, &QPushButton::clicked, [&] { accepted = true; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Escape);
    EXPECT_EQ(back, 0);  // Escape closed the dialog, not the page below
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(KeyNavigationTest, FocusRingFollowsKeyboardFocusOnly) {
    auto* other = new QPushButton("other", &window);
    other->setGeometry(200, 100, 80, 30);
    other->show();
    auto ring = [&]() -> QWidget* {
        for (QWidget* w : window.findChildren<QWidget*>("ohmFocusRing"))
            if (w->isVisible()) return w;
        return nullptr;
    };
    other->setFocus(Qt::TabFocusReason);
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->geometry().contains(other->geometry()));
    EXPECT_NE(ring()->geometry(), other->geometry());
    other->move(250, 150);
    EXPECT_TRUE(ring()->geometry().contains(other->geometry()));
    QTest::mouseClick(page, Qt::LeftButton);
    page->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ring(), nullptr);
}

// The ring scrolls with its widget and stays under a sheet laid over the page.
TEST_F(KeyNavigationTest, FocusRingScrollsWithItsWidgetUnderASheet) {
    auto* scroll = new QScrollArea(&window);
    scroll->setGeometry(0, 50, 300, 200);
    auto* content = new QWidget;
    content->resize(280, 1000);
    auto* field = new QPushButton("field", content);
    field->setGeometry(20, 100, 80, 30);
    scroll->setWidget(content);
    scroll->show();
    field->setFocus(Qt::TabFocusReason);
    QWidget* ring = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>("ohmFocusRing"))
        if (w->isVisible()) ring = w;
    ASSERT_NE(ring, nullptr);
    const auto onWindow = [&](QWidget* w) { return QRect(w->mapTo(&window, QPoint()), w->size()); };
    scroll->verticalScrollBar()->setValue(60);
    QApplication::processEvents();
    EXPECT_TRUE(onWindow(ring).contains(onWindow(field)));
    EXPECT_EQ(onWindow(ring).center(), onWindow(field).center());
    // The ring's left edge as the window shows it: the ring's blue, then the sheet's ground.
    const QPoint edge = onWindow(ring).topLeft() + QPoint(1, ring->height() / 2);
    const auto blueAt = [&] {
        const QColor c = window.grab().toImage().pixelColor(edge);
        return c.blue() > 200 && c.red() < 100;
    };
    EXPECT_TRUE(blueAt());
    auto* sheet = new QWidget(&window);
    sheet->setAutoFillBackground(true);
    QPalette pal = sheet->palette();
    pal.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(pal);
    sheet->setGeometry(window.rect());
    sheet->show();
    field->move(field->x(), field->y() + 1);  // placed again while the sheet is up
    QApplication::processEvents();
    EXPECT_FALSE(blueAt());
}

TEST(SliderKeys, ArrowsMoveAHundredthPageKeysATenth) {
    Slider s;
    s.setMinimumValue(0);
    s.setMaximumValue(50);
    s.setValue(10);
    double reported = -1;
    QObject::connect(&s, &Slider::valueChanged, [&](double v) { reported = v; });
    s.show();
    s.track()->setFocus();
    QTest::keyClick(s.track(), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(reported, 10.5);
    QTest::keyClick(s.track(), Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(reported, 15.5);
    QTest::keyClick(s.track(), Qt::Key_Left);
    EXPECT_DOUBLE_EQ(reported, 15.0);
}

}  // namespace
