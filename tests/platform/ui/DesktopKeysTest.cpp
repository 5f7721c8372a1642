// Keys where a desktop user presses them: the choices of a popover, the
// focus coming back after an overlay, an enlarged picture holding the keys,
// and the wheel over a slider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "platform/ui/KeyNavigation.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Slider.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/ZoomOverlay.h"

using namespace ohm;

namespace {

class DesktopKeys : public ::testing::Test {
protected:
    void SetUp() override {
        KeyNavigation::install();
        window.resize(600, 400);
        field = new QLineEdit(&window);
        field->setGeometry(10, 10, 120, 30);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
    }
    void press(int key) {
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(to, Qt::Key(key), Qt::NoModifier);
        QApplication::processEvents();
    }
    void type(const QString& letter) {
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : &window, letter);
        QApplication::processEvents();
    }
    QString focusedText() const {
        auto* b = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return b ? b->text() : QString();
    }

    QWidget window;
    QLineEdit* field = nullptr;
};

// A unit list as the field's unit button opens it.
struct Choices {
    QWidget* content = new QWidget;
    QList<QPushButton*> buttons;
    QStringList picked;
    explicit Choices(const QStringList& titles) {
        for (int i = 0; i < titles.size(); ++i) {
            auto* b = new QPushButton(titles[i], content);
            b->setGeometry(5, 5 + 35 * i, 80, 30);
            QObject::connect(b, &QPushButton::clicked, [this, b] { picked << b->text(); });
            buttons << b;
        }
    }
};

TEST_F(DesktopKeys, PopoverChoicesByArrowsEnterSpaceAndFirstLettersThenTheFocusGoesBack) {
    Choices c({"mΩ", "Ω", "kΩ", "MΩ", "µΩ", "0.1", "ms", "min"});
    Popover popover(c.content);
    popover.setPreferredContentSize({90, 300});
    popover.presentFromRect(QRect(300, 50, 0, 0), &window, Popover::Arrow::Up, false);
    c.buttons[1]->setFocus();  // as the unit popover starts on the present unit

    // First letters jump forward and wrap; the same case first, "u" for "µ".
    const struct {
        const char* typed;
        const char* lands;
    } jumps[] = {{"k", "kΩ"}, {"M", "MΩ"}, {"m", "ms"}, {"m", "min"}, {"m", "mΩ"}, {"K", "kΩ"},
                 {"u", "µΩ"}, {"0", "0.1"}, {"x", "0.1"}};
    for (const auto& j : jumps) {
        type(j.typed);
        EXPECT_EQ(focusedText(), QString::fromUtf8(j.lands)) << j.typed;
    }
    press(Qt::Key_Up);
    EXPECT_EQ(focusedText(), "µΩ");
    press(Qt::Key_Return);  // picks at once, no animation to wait for
    press(Qt::Key_Down);
    press(Qt::Key_Space);
    press(Qt::Key_Enter);
    EXPECT_EQ(c.picked, (QStringList{"µΩ", "0.1", "0.1"}));

    // Escape closes it as a click outside; the keys go back to the field.
    int dismissed = 0;
    popover.didDismiss = [&] { ++dismissed; };
    press(Qt::Key_Escape);
    EXPECT_FALSE(popover.isPresented());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(QApplication::focusWidget(), field);

    // Closed by its presenter after a choice: the same; a content that puts
    // the focus into its own box keeps it there.
    popover.presentFromRect(QRect(300, 50, 0, 0), &window, Popover::Arrow::Up, false);
    EXPECT_EQ(QApplication::focusWidget(), field);  // a field being edited keeps the keys
    c.buttons[0]->setFocus();
    popover.dismiss(false);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

TEST_F(DesktopKeys, ArrowKeysInASearchBoxOfAPopoverStayInTheBox) {
    auto* content = new QWidget;
    auto* box = new QLineEdit(content);
    box->setGeometry(5, 5, 200, 30);
    auto* done = new QPushButton("Done", content);
    done->setGeometry(5, 40, 80, 30);
    // The content's own appearance step chooses the search box.
    struct Content : ViewController {
        QLineEdit* box = nullptr;
        void viewDidAppear(bool) override { box->setFocus(); }
    };
    auto* vc = new Content;
    vc->box = box;
    content->setParent(vc);
    Popover popover(vc);
    popover.setPreferredContentSize({220, 100});
    field->clearFocus();
    popover.presentFromRect(QRect(300, 50, 0, 0), &window, Popover::Arrow::None, false);
    EXPECT_EQ(QApplication::focusWidget(), box);
    box->setText("abc");
    box->setCursorPosition(3);
    press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->cursorPosition(), 2);
    popover.dismiss(false);
}

TEST_F(DesktopKeys, APopupGivesTheFocusBackOrToTheFieldItWasToldOf) {
    auto* other = new QLineEdit(&window);
    other->setGeometry(10, 50, 120, 30);
    other->show();
    for (QLineEdit* back : {static_cast<QLineEdit*>(nullptr), other}) {
        field->setFocus();
        auto* content = new ViewController;
        auto* inside = new QPushButton("Load", content);
        QPointer<ModalPopup> popup = ModalPopup::present(content, &window, false);
        if (back) popup->setReturnFocus(back);
        inside->setFocus();
        popup->dismiss(false);
        EXPECT_EQ(QApplication::focusWidget(), back ? back : field);
    }
}

TEST_F(DesktopKeys, AnEnlargedPictureHoldsTheKeysAndEscapeClosesItFirst) {
    int back = 0;
    auto* pageBack = new QPushButton("Back", &window);
    pageBack->setGeometry(200, 10, 80, 30);
    pageBack->show();
    QObject::connect(pageBack, &QPushButton::clicked, [&] { ++back; });
    KeyNavigation::markEscapeButton(pageBack, true);
    auto* below = new QLineEdit(&window);
    below->setGeometry(10, 50, 120, 30);
    below->show();

    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QPointer<ZoomOverlay> zoom = new ZoomOverlay(picture);
    zoom->showInView(&window);
    EXPECT_EQ(QApplication::focusWidget(), zoom.data());
    press(Qt::Key_Tab);  // no walk through the fields beneath
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), zoom.data());
    type("12");
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_TRUE(below->text().isEmpty());
    QTest::keyClick(zoom, Qt::Key_Left, Qt::AltModifier);  // the page's back waits under the picture
    EXPECT_EQ(back, 0);

    press(Qt::Key_Escape);
    EXPECT_TRUE(!zoom || zoom->isClosing());
    EXPECT_EQ(back, 0);
    EXPECT_EQ(QApplication::focusWidget(), field);  // where the keys were
    press(Qt::Key_Escape);  // the closing picture lets the key reach the page
    EXPECT_EQ(back, 1);
}

// An ignored wheel event goes on to the parents, the page's scroll area
// among them (Qt passes on a real one that a widget leaves).
TEST_F(DesktopKeys, TheWheelOverASliderScrollsThePageUntilTheSliderHasTheFocus) {
    auto* slider = new Slider(&window);
    slider->setGeometry(10, 50, 200, 30);
    slider->setMaximumValue(10);
    slider->setValue(5);
    slider->show();
    int moves = 0;
    QObject::connect(slider, &Slider::valueChanged, [&] { ++moves; });
    auto notch = [&] {
        QWidget* track = slider->track();
        const QPointF at(track->width() / 2.0, track->height() / 2.0);
        QWheelEvent e(at, track->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(track, &e);
        return e.isAccepted();
    };
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(notch()) << i;  // left to the page
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(slider->value(), 5);

    slider->track()->setFocus();
    EXPECT_TRUE(notch());
    EXPECT_EQ(moves, 1);
    EXPECT_LT(slider->value(), 5);
}

}  // namespace
