// The text field's edits, filter and editing events, and the input panel
// docking a custom keyboard and announcing it.
#include <QApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "SameFrame.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"

using ohm::NotificationCenter;
using ohm::TextField;

namespace {

struct Window {
    QWidget window;
    TextField* field = nullptr;
    TextField* other = nullptr;
    Window() {
        window.resize(400, 600);
        auto* l = new QVBoxLayout(&window);
        field = new TextField;
        other = new TextField;
        l->addWidget(field);
        l->addWidget(other);
        l->addStretch();
        window.setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.setFocus();  // no field is editing at the start
    }
};

// A digits-only filter that also logs what it was asked.
struct Filter {
    std::vector<std::tuple<int, int, QString>> asked;
    TextField::ChangeFilter fn() {
        return [this](int s, int l, const QString& r) {
            asked.emplace_back(s, l, r);
            for (QChar c : r)
                if (!c.isDigit()) return false;
            return true;
        };
    }
};

// A page filling a ground of its own colour, as a page under its fields.
void onGroundOfItsOwn(QWidget& page, QSize size) {
    page.resize(size);
    QPalette ground = page.palette();
    ground.setColor(QPalette::Window, QColor(90, 140, 200));
    page.setPalette(ground);
    page.setAutoFillBackground(true);
}

}  // namespace

TEST(TextField, TypingAndKeyboardOperationsHonourTheFilter) {
    Window w;
    Filter f;
    w.field->setChangeFilter(f.fn());
    int posted = 0;
    auto obs = NotificationCenter::defaultCenter().observe(
        ohm::kTextFieldTextDidChangeNotification, w.field, [&](const ohm::Notification&) { ++posted; });
    QSignalSpy changed(w.field, &TextField::editingChanged);

    QTest::mouseClick(w.field, Qt::LeftButton);
    QTest::keyClicks(w.field, "12a3");
    EXPECT_EQ(w.field->text(), "123");
    EXPECT_EQ(posted, 3);  // user typing posts; the refused key does not
    EXPECT_EQ(changed.count(), 3);

    // Typing in the middle: the filter is told the exact place.
    w.field->setCursorPosition(1);
    f.asked.clear();
    QTest::keyClick(w.field, '1');
    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0], std::make_tuple(1, 0, QString("1")));
    EXPECT_EQ(w.field->text(), "1123");
    QTest::keyClick(w.field, Qt::Key_Backspace);
    EXPECT_EQ(f.asked.back(), std::make_tuple(1, 1, QString()));
    EXPECT_EQ(w.field->text(), "123");

    // Keyboard operations: filtered, editingChanged, but no notification.
    posted = 0;
    changed.clear();
    w.field->setCursorPosition(3);
    w.field->insertText("x");
    EXPECT_EQ(w.field->text(), "123");
    w.field->insertText("4");
    EXPECT_EQ(w.field->text(), "1234");
    EXPECT_EQ(w.field->cursorPosition(), 4);
    w.field->setSelection(1, 2);
    w.field->insertText("9");
    EXPECT_EQ(w.field->text(), "194");
    w.field->deleteBackward();
    w.field->deleteBackward();
    EXPECT_EQ(w.field->text(), "4");
    w.field->setCursorPosition(0);
    w.field->deleteBackward();  // nothing before the cursor
    EXPECT_EQ(w.field->text(), "4");
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(changed.count(), 4);

    // setText is not an edit.
    w.field->setText("77");
    EXPECT_EQ(changed.count(), 4);
    QTest::keyClick(w.field, Qt::Key_End);
    QTest::keyClick(w.field, 'b');
    EXPECT_EQ(w.field->text(), "77");

    // A refused key over a selection keeps it selected: the next key replaces
    // the old digits instead of joining them ("k3" over "12" is "3", not "123").
    w.field->setText("12");
    w.field->selectAll();
    QTest::keyClick(w.field, 'k');
    EXPECT_EQ(w.field->text(), "12");
    EXPECT_EQ(w.field->selectedText(), "12");
    QTest::keyClick(w.field, '3');
    EXPECT_EQ(w.field->text(), "3");
}

// Plain keys skip the line edit's standard-key checks: what each key does to
// the text, the cursor, the selection, the undo history and the shortcut
// override must still be what a plain line edit does with it.
TEST(TextField, KeysActAsOnAPlainLineEdit) {
    struct Case {
        const char* text;
        int cursor, selStart, selLength;  // selLength 0: no selection
        bool readOnly;
        int key;
        Qt::KeyboardModifiers mods;
        const char* typed;
    };
    const Case cases[] = {
        {"12", 2, 0, 0, false, Qt::Key_3, Qt::NoModifier, "3"},
        {"12", 1, 0, 0, false, Qt::Key_A, Qt::NoModifier, "a"},
        {"12", 0, 0, 2, false, Qt::Key_7, Qt::NoModifier, "7"},
        {"12", 0, 0, 0, false, Qt::Key_A, Qt::ShiftModifier, "A"},
        {"12", 2, 0, 0, false, Qt::Key_5, Qt::KeypadModifier, "5"},
        {"12", 2, 0, 0, false, Qt::Key_5, Qt::ShiftModifier | Qt::KeypadModifier, "5"},
        {"12", 2, 0, 0, false, Qt::Key_Space, Qt::NoModifier, " "},
        {"12", 2, 0, 0, false, Qt::Key_A, Qt::NoModifier, ""},  // no text: types nothing
        {"12", 2, 0, 0, false, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"12", 0, 0, 0, false, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"123", 0, 1, 2, false, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"12", 2, 0, 0, false, Qt::Key_Backspace, Qt::ShiftModifier, ""},
        {"12", 0, 0, 0, false, Qt::Key_Delete, Qt::NoModifier, ""},
        {"12", 2, 0, 0, false, Qt::Key_Home, Qt::NoModifier, ""},
        {"12", 2, 0, 0, false, Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"42", 2, 0, 0, true, Qt::Key_5, Qt::NoModifier, "5"},
        {"42", 2, 0, 0, true, Qt::Key_Backspace, Qt::NoModifier, ""},
        {"42", 2, 0, 0, true, Qt::Key_Home, Qt::NoModifier, ""},
    };
    QWidget window;
    auto* plain = new QLineEdit(&window);
    auto* field = new TextField(&window);
    window.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " key " << std::hex << c.key << " mods " << c.mods.toInt());
        QSignalSpy edited[] = {QSignalSpy(plain, &QLineEdit::textEdited), QSignalSpy(field, &QLineEdit::textEdited)};
        QSignalSpy moved[] = {QSignalSpy(plain, &QLineEdit::cursorPositionChanged),
                              QSignalSpy(field, &QLineEdit::cursorPositionChanged)};
        bool overridden[2], accepted[2];
        QLineEdit* edits[] = {plain, field};
        for (int i = 0; i < 2; ++i) {
            QLineEdit* e = edits[i];
            e->setReadOnly(c.readOnly);
            e->setText(c.text);
            e->setCursorPosition(c.cursor);
            if (c.selLength) e->setSelection(c.selStart, c.selLength);
            edited[i].clear();
            moved[i].clear();
            QKeyEvent over(QEvent::ShortcutOverride, c.key, c.mods, QString::fromUtf8(c.typed));
            over.ignore();
            QCoreApplication::sendEvent(e, &over);
            overridden[i] = over.isAccepted();
            QKeyEvent press(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.typed));
            QCoreApplication::sendEvent(e, &press);
            accepted[i] = press.isAccepted();
        }
        EXPECT_EQ(overridden[1], overridden[0]);
        EXPECT_EQ(accepted[1], accepted[0]);
        EXPECT_EQ(field->text(), plain->text());
        EXPECT_EQ(field->cursorPosition(), plain->cursorPosition());
        EXPECT_EQ(field->selectedText(), plain->selectedText());
        EXPECT_EQ(field->isModified(), plain->isModified());
        EXPECT_EQ(edited[1].count(), edited[0].count());
        EXPECT_EQ(moved[1].count(), moved[0].count());
        plain->undo();
        field->undo();
        EXPECT_EQ(field->text(), plain->text());
        EXPECT_EQ(field->cursorPosition(), plain->cursorPosition());
        plain->redo();
        field->redo();
        EXPECT_EQ(field->text(), plain->text());
    }
}

// The clear button changes the text before Qt reports the edit: it is a user
// edit all the same, so what depends on the field follows.
TEST(TextField, TheClearButtonIsAUserEdit) {
    Window w;
    w.field->setClearButtonShown(true);
    w.field->setText("68");
    QSignalSpy changed(w.field, &TextField::editingChanged);
    QTest::mouseClick(w.field, Qt::LeftButton);
    QToolButton* clear = nullptr;
    for (QToolButton* b : w.field->findChildren<QToolButton*>())
        if (b->isVisibleTo(w.field)) clear = b;
    ASSERT_NE(clear, nullptr);
    QTest::mouseClick(clear, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.field->text(), "");
    EXPECT_EQ(changed.count(), 1);
    // Text set afterwards is no user edit.
    w.field->setText("");
    w.field->setText("5");
    EXPECT_EQ(changed.count(), 1);
}

TEST(TextField, ResultFieldIsSelectableButNeverChanges) {
    Window w;
    w.field->setResultField(true);
    w.field->setText("42");
    QTest::mouseClick(w.field, Qt::LeftButton);
    QTest::keyClicks(w.field, "5");
    w.field->insertText("5");
    w.field->deleteBackward();
    EXPECT_EQ(w.field->text(), "42");
    w.field->selectAll();
    EXPECT_EQ(w.field->selectedText(), "42");
}

// Numbers are laid out unshaped, other texts shaped (and a result, once it
// has shown words, shaped for good): either way a field shows each text as a
// plain line edit does, and still takes its parent's font and the font given
// to it.
TEST(TextField, ShowsEveryTextAsAPlainLineEdit) {
    QWidget page;
    QFont big = page.font();
    big.setPixelSize(17);
    page.setFont(big);
    auto* field = new TextField(&page);
    auto* bold = new TextField(&page);
    QFont b = page.font();
    b.setBold(true);
    bold->setFont(b);
    auto* plain = new QLineEdit(&page);
    auto* plainBold = new QLineEdit(&page);
    plainBold->setFont(b);
    auto* result = new TextField(&page);
    result->setResultField(true);
    auto* plainResult = new QLineEdit(&page);
    plainResult->setReadOnly(true);
    for (QLineEdit* e : {static_cast<QLineEdit*>(field), static_cast<QLineEdit*>(bold), static_cast<QLineEdit*>(result),
                         plain, plainBold, plainResult})
        e->resize(300, 36);
    page.show();
    const auto same = [](QLineEdit* a, QLineEdit* b, const QString& t) {
        a->setText(t);
        b->setText(t);
        return a->grab().toImage() == b->grab().toImage();
    };
    for (const char* t : {"1.23", "To Tv AV Wa", "-12.5e+3", "", "0,0012 %", "Ty 47", "1000"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(same(field, plain, t));
        EXPECT_TRUE(same(bold, plainBold, t));
        EXPECT_TRUE(same(result, plainResult, t));
    }
    big.setPixelSize(25);
    page.setFont(big);
    EXPECT_EQ(field->font().pixelSize(), 25);
    EXPECT_TRUE(bold->font().bold());
    for (const char* t : {"AVAWAY", "47.5"}) {
        SCOPED_TRACE(t);
        EXPECT_TRUE(same(field, plain, t));
        EXPECT_TRUE(same(bold, plainBold, t));
        EXPECT_TRUE(same(result, plainResult, t));
    }
}

// A frame kept as a picture draws what its rule draws, at every width and
// height (its ends as drawn, its middle repeated), and a rule set over it
// later still changes what it draws. Blending the kept picture rounds once
// more than drawing the rule: a corner's edge pixels may differ by a level
// or two, nothing else.
TEST(TextField, AKeptFrameDrawsAsItsSheet) {
    // On a ground of their page's own, as fields stand on a page.
    QWidget page;
    onGroundOfItsOwn(page, QSize(700, 100));
    auto* field = new TextField(&page);
    auto* plain = new QLineEdit(&page);
    page.show();
    int corner = 0;  // the side of the square a corner's rounding stays in
    const auto same = [&](const QString& text) {
        field->setText(text);
        plain->setText(text);
        plain->setGeometry(QRect(QPoint(0, 50), field->size()));
        return ohm::test::sameButCorners(page.grab(field->geometry()).toImage(), page.grab(plain->geometry()).toImage(),
                                         corner);
    };
    const QString rounded = "QLineEdit { border: %1px solid rgba(85,85,85,1); border-radius: %2px; background: %3; }";
    for (int border : {1, 2})
        for (int radius : {5, 12})
            for (const char* fill : {"rgba(255,255,255,1)", "rgba(0,0,0,0.5)"}) {
                const QString sheet = rounded.arg(border).arg(radius).arg(fill);
                field->setFrameSheet(sheet, border);
                plain->setStyleSheet(sheet);
                corner = radius + border;
                EXPECT_EQ(field->sizeHint(), plain->sizeHint());  // laid out as before
                EXPECT_EQ(field->minimumSizeHint(), plain->minimumSizeHint());
                for (QSize size : {QSize(20, 24), QSize(33, 24), QSize(34, 30), QSize(300, 24), QSize(301, 36)}) {
                    SCOPED_TRACE(QStringLiteral("%1 at %2x%3").arg(sheet).arg(size.width()).arg(size.height()).toStdString());
                    field->resize(size);
                    EXPECT_TRUE(same("4.7"));
                    EXPECT_TRUE(same(""));
                }
            }
    field->resize(300, 24);
    // Under a sheet of its page (one that puts the page's widgets under the
    // style-sheet style), and after it is gone again.
    field->setFrameSheet(rounded.arg(1).arg(5).arg("white"), 1);
    plain->setStyleSheet(rounded.arg(1).arg(5).arg("white"));
    corner = 6;
    for (const char* pageSheet : {"QLabel { color: white; } QLineEdit { border: 3px solid red; background: yellow; }", ""}) {
        SCOPED_TRACE(pageSheet);
        page.setStyleSheet(QLatin1String(pageSheet));
        EXPECT_EQ(field->sizeHint(), plain->sizeHint());
        EXPECT_TRUE(same("4.7"));
    }
    // A clear field over a drawing: the rule added takes the frame's ground away.
    const QString clear = " QLineEdit { background: transparent; }";
    field->setFrameSheet(rounded.arg(1).arg(5).arg("white"), 1);
    field->setStyleSheet(field->styleSheet() + clear);
    plain->setStyleSheet(rounded.arg(1).arg(5).arg("white") + clear);
    EXPECT_TRUE(field->frameSheet().isEmpty());
    corner = 0;
    EXPECT_TRUE(same("12"));
}

// A field in a kept frame, not being edited (a result, or a value written
// back), draws its number as the line edit with the frame's rule draws it:
// at every height, font and alignment, after each new number and after a
// whole repaint, also after a number too wide for it (and a shorter one
// too wide after one that fits) and after no number, beside its clear
// button too.
TEST(TextField, ANumberInAKeptFrameShowsAsItsSheet) {
    for (const int kind : {0, 1, 2}) {
        const bool result = kind == 0, clear = kind == 2;
        SCOPED_TRACE(result ? "result" : clear ? "input with its clear button" : "input");
        QWidget page;
        onGroundOfItsOwn(page, QSize(700, 120));
        auto* field = new TextField(&page);
        field->setResultField(result);
        auto* plain = new QLineEdit(&page);
        plain->setReadOnly(result);
        field->setClearButtonShown(clear);
        plain->setClearButtonEnabled(clear);
        const QString sheet = "QLineEdit { border: 1px solid rgba(85,85,85,1); border-radius: 5px; background: rgba(255,255,255,1); }";
        field->setFrameSheet(sheet, 1);
        plain->setStyleSheet(sheet);
        // The focus elsewhere, as on a page where an input is typed in.
        auto* typed = new QLineEdit(&page);
        typed->setGeometry(400, 0, 100, 24);
        page.show();
        typed->setFocus();
        QFont big = page.font();
        for (const int px : {13, 17, 25})
            for (const Qt::Alignment v : {Qt::AlignVCenter, Qt::AlignTop, Qt::AlignBottom})
                for (const QSize size : {QSize(300, 24), QSize(120, 36), QSize(60, 18)}) {
                    big.setPixelSize(px);
                    for (QLineEdit* e : {static_cast<QLineEdit*>(field), plain}) {
                        e->setFont(big);
                        e->setAlignment(Qt::AlignLeft | v);
                    }
                    field->setGeometry(QRect(QPoint(0, 0), size));
                    plain->setGeometry(QRect(QPoint(0, 60), size));
                    for (const char* text : {"4.7", "1000", "-12345.678e+3", "4.7", "-12.5e+3", "0,0012 %", "", "47.11", "", "9"}) {
                        SCOPED_TRACE(QStringLiteral("%1 px, %2 at %3x%4 ").arg(px).arg(int(v)).arg(size.width()).arg(size.height()).toStdString() + text);
                        field->setText(QString::fromUtf8(text));
                        plain->setText(QString::fromUtf8(text));
                        const QImage inPart = ohm::test::shownIn(page, field);
                        EXPECT_TRUE(ohm::test::sameButCorners(inPart, ohm::test::shownIn(page, plain), 6));
                        field->repaint();
                        EXPECT_EQ(inPart, ohm::test::shownIn(page, field));
                    }
                }
    }
}

// A field on a page that fills its ground paints its corners itself, and the
// page stops filling under it; over a widget below it the field leaves its
// corners to what is there. The window shows what a plain line edit shows.
TEST(TextField, PaintsItsCornersOnlyOverAKnownGround) {
    QWidget window;
    window.resize(400, 200);
    QPalette ground = window.palette();
    ground.setColor(QPalette::Window, QColor(90, 140, 200));
    window.setPalette(ground);
    auto* page = new QWidget(&window);  // a plain container, as a screen's page
    page->setGeometry(window.rect());
    auto* below = new QWidget(page);    // a drawing that comes in under the fields
    below->setAutoFillBackground(true);
    QPalette red = below->palette();
    red.setColor(QPalette::Window, Qt::red);
    below->setPalette(red);
    below->setGeometry(0, 0, 400, 100);
    below->hide();
    auto* field = new TextField(page);
    auto* plain = new QLineEdit(page);
    const QString sheet = "QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }";
    field->setFrameSheet(sheet, 1);
    plain->setStyleSheet(sheet);
    field->setGeometry(10, 10, 300, 24);
    plain->setGeometry(10, 50, 300, 24);
    for (QWidget* w : {static_cast<QWidget*>(field), static_cast<QWidget*>(plain)}) w->setFocusPolicy(Qt::NoFocus);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto showsAsPlain = [&](const QString& text) {
        field->setText(text);
        plain->setText(text);
        // A field that finds its ground gone has the page paint its corners again, a turn later.
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        return ohm::test::sameButCorners(shown.copy(field->geometry()), shown.copy(plain->geometry()), 6);
    };
    EXPECT_TRUE(showsAsPlain("4.7"));
    EXPECT_TRUE(showsAsPlain("12"));
    EXPECT_TRUE(field->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(plain->testAttribute(Qt::WA_OpaquePaintEvent));
    ground.setColor(QPalette::Window, QColor(30, 30, 30));  // the page turns dark
    window.setPalette(ground);
    EXPECT_TRUE(showsAsPlain("3.3"));
    below->show();
    EXPECT_TRUE(showsAsPlain("5"));
    EXPECT_FALSE(field->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(showsAsPlain("6"));
    below->hide();
    EXPECT_TRUE(showsAsPlain("7"));
    EXPECT_TRUE(showsAsPlain("8"));
    EXPECT_TRUE(field->testAttribute(Qt::WA_OpaquePaintEvent));
}

// A new text, a cursor move or a selection repaints the text's rect alone:
// the window then shows, pixel for pixel, what a repaint of all of it shows.
TEST(TextField, WhatAnEditRepaintsShowsAsAWholeRepaint) {
    Window w;
    w.field->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    w.field->setClearButtonShown(true);
    w.field->setPlaceholderText("R");
    w.field->setFocus();
    w.other->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    w.other->setResultField(true);
    w.other->setPlaceholderText("U");
    TextField* f = w.field;
    const auto shown = [&] {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        return w.window.screen()->grabWindow(w.window.winId()).toImage().copy(f->geometry());
    };
    const auto step = [&](const char* what, const std::function<void()>& edit) {
        SCOPED_TRACE(what);
        const QImage before = shown();
        edit();
        const QImage inPart = shown();
        EXPECT_NE(inPart, before);
        f->repaint();
        EXPECT_EQ(inPart, shown());
    };
    step("typed", [&] { QTest::keyClicks(f, "4700"); });
    step("the cursor moved", [&] { QTest::keyClick(f, Qt::Key_Left); });
    step("selected", [&] { QTest::keyClick(f, Qt::Key_Home, Qt::ShiftModifier); });
    step("replaced", [&] { QTest::keyClicks(f, "1"); });
    step("typed on", [&] { QTest::keyClicks(f, "5063"); });
    step("its last digit selected", [&] { f->setSelection(int(f->text().size()) - 1, 1); });
    step("typed over", [&] { QTest::keyClicks(f, "8"); });
    step("a middle selected", [&] { f->setSelection(1, 3); });
    step("typed over, shorter", [&] { QTest::keyClicks(f, "9"); });
    step("the cursor to the start", [&] { QTest::keyClick(f, Qt::Key_Home); });
    step("all selected", [&] { f->selectAll(); });
    step("typed over all", [&] { QTest::keyClicks(f, "2"); });
    step("composing", [&] {
        QInputMethodEvent compose(QStringLiteral("^^^"), {});
        QCoreApplication::sendEvent(f, &compose);
    });
    step("composed", [&] {
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("2"));
        QCoreApplication::sendEvent(f, &commit);
    });
    step("words", [&] { f->setText("volts"); });
    step("typed amid them", [&] {
        f->setCursorPosition(1);
        QTest::keyClicks(f, "WWW");
    });
    step("a number, typed amid it", [&] {
        f->setText("4700");
        f->setCursorPosition(1);
        QTest::keyClicks(f, "5");
    });
    step("typed at its end", [&] {
        f->end(false);
        QTest::keyClicks(f, "1");
    });
    step("a longer text than the field", [&] { f->setText(QString(80, u'8')); });
    step("emptied: the placeholder", [&] { f->clear(); });
    f->setPlaceholderText(QString());
    step("typed without a placeholder", [&] { QTest::keyClicks(f, "4"); });
    step("backspaced to nothing", [&] { QTest::keyClick(f, Qt::Key_Backspace); });
    step("typed on nothing", [&] { QTest::keyClicks(f, "47"); });
    // A result, not being edited: a new text repaints the columns of the old and the new.
    f = w.other;
    step("a result", [&] { f->setText("331.01"); });
    step("a shorter one", [&] { f->setText("7.07"); });
    step("a longer number", [&] { f->setText("-1234567.8E+5"); });
    step("a number longer still", [&] { f->setText("4444444444444444.44 %"); });
    step("a longer one", [&] { f->setText("-0.0405 mW"); });
    step("one wider than the field", [&] { f->setText(QString(80, u'6')); });
    step("back within it", [&] { f->setText("22.51"); });
    step("none: the placeholder", [&] { f->setText(QString()); });
    step("after the placeholder", [&] { f->setText("1.5"); });
    // Without a placeholder, an empty result repaints the columns the text left.
    f->setPlaceholderText(QString());
    step("none", [&] { f->setText(QString()); });
    step("after none", [&] { f->setText("-0.0405 mW"); });
    step("none again", [&] { f->setText(QString()); });
    step("a number after none", [&] { f->setText("1.48"); });
}

// A new colour for the text alone (a warning colour given and taken back)
// repaints the text's columns, not the frame and the clear button: the
// window then shows what a repaint of all of it shows. A palette that
// changes more repaints the field whole.
TEST(TextField, ANewTextColourRepaintsTheTextAlone) {
    Window w;
    TextField* f = w.field;
    f->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    f->setClearButtonShown(true);
    f->setFocus();
    QTest::keyClicks(f, "4700");
    struct Paints : QObject {
        std::vector<std::pair<QObject*, QRect>> seen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen.emplace_back(o, static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } paints;
    const QList<QToolButton*> sides = f->findChildren<QToolButton*>();
    ASSERT_FALSE(sides.isEmpty());
    f->installEventFilter(&paints);
    for (QToolButton* b : sides) b->installEventFilter(&paints);
    const auto shown = [&] {
        for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
        return w.window.screen()->grabWindow(w.window.winId()).toImage().copy(f->geometry());
    };
    const QImage plain = shown();
    const QPalette unmarked = f->palette();
    const auto recoloured = [&](const char* what, const QPalette& next) -> QImage {
        SCOPED_TRACE(what);
        paints.seen.clear();
        f->setTextPalette(next);
        const QImage inPart = shown();
        EXPECT_FALSE(paints.seen.empty());
        for (const auto& [o, r] : paints.seen) {
            EXPECT_EQ(o, f);
            EXPECT_LT(r.width(), f->width() / 2);
        }
        f->repaint();
        EXPECT_EQ(inPart, shown());
        return inPart;
    };
    const QImage marked = recoloured("marked", ohm::PageKit::textsColoured(f, ohm::PageKit::warningColour()));
    EXPECT_NE(marked, plain);
    EXPECT_EQ(f->palette().color(QPalette::Text), ohm::PageKit::warningColour());
    EXPECT_EQ(recoloured("taken back", unmarked), plain);
    // A new ground is more than the text.
    QPalette grounded = unmarked;
    grounded.setColor(QPalette::Base, Qt::yellow);
    paints.seen.clear();
    f->setTextPalette(grounded);
    shown();
    EXPECT_TRUE(std::any_of(paints.seen.begin(), paints.seen.end(), [&](const auto& p) { return p.first == f && p.second == f->rect(); }));
}

// A text colour given for under a sheet shows there, given before a sheet
// comes above the field or after, and goes with the sheet's colour once
// taken back.
TEST(TextField, ItsTextColourUnderASheetShowsWhenASheetComes) {
    QWidget page;
    page.resize(300, 60);
    auto* f = new TextField(&page);
    f->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    f->setGeometry(10, 10, 200, 24);
    f->setText("8888");
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto inks = [&](auto is) {
        const QImage img = f->grab().toImage();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (is(img.pixel(x, y))) return true;
        return false;
    };
    const auto red = [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; };
    const auto blue = [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; };
    f->setTextColourUnderSheets(QColor(255, 0, 0));
    page.setStyleSheet("QWidget { color: rgb(0, 0, 255); }");
    EXPECT_TRUE(inks(red));
    EXPECT_FALSE(inks(blue));
    f->setTextColourUnderSheets(QColor());
    EXPECT_TRUE(inks(blue));
    f->setTextColourUnderSheets(QColor(255, 0, 0));
    EXPECT_TRUE(inks(red));
    EXPECT_FALSE(inks(blue));
}

// A number being typed shows, cursor and all, as the line edit draws it
// where its cursor is known to show (after each key): at every font and
// alignment, with the clear button shown and without, the cursor at the
// end, amid the text and at its start, also where the field is lower than
// its line. The line edit's own paint is had by
// a timer event its editing object does not know: the field no longer
// knows the cursor shows, the line edit's cursor stays as it was.
TEST(TextField, ANumberBeingTypedShowsAsTheLineEditDrawsIt) {
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);  // a cursor that never blinks off between the two paints
    Window w;
    TextField* f = w.field;
    f->setFrameSheet("QLineEdit { border: 1px solid rgb(85,85,85); border-radius: 5px; background: white; }", 1);
    QObject* control = nullptr;
    for (QObject* c : f->children())
        if (qstrcmp(c->metaObject()->className(), "QWidgetLineControl") == 0) control = c;
    ASSERT_TRUE(control);
    f->setFocus();
    QFont font = f->font();
    for (const bool clear : {true, false})
        for (const int px : {13, 17, 25})
            for (const Qt::Alignment v : {Qt::AlignVCenter, Qt::AlignTop, Qt::AlignBottom}) {
                f->setClearButtonShown(clear);
                font.setPixelSize(px);
                f->setFont(font);
                // As high as its font asks, or lower than its line: the line is clipped.
                f->setFixedHeight(px == 25 && v == Qt::AlignBottom ? 18 : f->sizeHint().height());
                f->setAlignment(Qt::AlignLeft | v);
                f->clear();
                const auto same = [&](const char* what) {
                    SCOPED_TRACE(QStringLiteral("%1 px, %2, %3: %4").arg(px).arg(int(v)).arg(clear).arg(QLatin1String(what))
                                     .toStdString());
                    const QImage typed = ohm::test::shownIn(w.window, f);
                    QTimerEvent unknown(0x7fff0000);
                    QCoreApplication::sendEvent(control, &unknown);
                    f->repaint();
                    EXPECT_EQ(typed, ohm::test::shownIn(w.window, f));
                };
                for (const char* key : {"4", "7", ".", "1", "1", "e", "-", "3"}) {
                    QTest::keyClicks(f, key);
                    same(key);
                }
                QTest::keyClick(f, Qt::Key_Backspace);
                same("backspace");
                f->setCursorPosition(2);
                QTest::keyClicks(f, "9");
                same("amid it");
                QTest::keyClick(f, Qt::Key_Home);
                same("at its start");
            }
    hints->setCursorFlashTime(flash);
}

TEST(TextField, EditingEventsFollowTheFocus) {
    Window w;
    QSignalSpy began(w.field, &TextField::editingDidBegin);
    QSignalSpy ended(w.field, &TextField::editingDidEnd);
    QTest::mouseClick(w.field, Qt::LeftButton);
    EXPECT_TRUE(w.field->isEditing());
    QTest::mouseClick(w.other, Qt::LeftButton);
    EXPECT_FALSE(w.field->isEditing());
    EXPECT_TRUE(w.other->isEditing());
    EXPECT_TRUE(w.field->becomeFirstResponder());
    EXPECT_TRUE(w.field->isEditing());
    EXPECT_TRUE(w.field->resignFirstResponder());
    EXPECT_FALSE(w.field->isEditing());
    EXPECT_EQ(began.count(), 2);
    EXPECT_EQ(ended.count(), 2);
    w.field->setEnabled(false);
    EXPECT_FALSE(w.field->becomeFirstResponder());
}

// An input method (its candidate window beside the cursor) is told where
// each key leaves the cursor: typed at the end, amid the text, deleted,
// moved without an edit, over a selection, and a text set from outside.
TEST(TextField, TheInputMethodHearsWhereEachKeyLeavesTheCursor) {
    Window w;
    w.field->setText(QStringLiteral("12"));
    w.field->setFocus();
    ASSERT_EQ(QGuiApplication::focusObject(), w.field);
    QInputMethod* im = QGuiApplication::inputMethod();
    im->update(Qt::ImQueryInput);
    // What the input method was last told, against where the cursor stands.
    QRectF heard = im->cursorRectangle();
    QObject::connect(im, &QInputMethod::cursorRectangleChanged, w.field, [&] { heard = im->cursorRectangle(); });
    const auto expectHeard = [&] { EXPECT_EQ(heard, im->cursorRectangle()); };
    const auto press = [&](int key, const char* typed = "") {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, QString::fromUtf8(typed));
        QCoreApplication::sendEvent(w.field, &e);
        expectHeard();
    };
    press(Qt::Key_End);
    for (int k = 3; k <= 6; ++k) press(Qt::Key_0 + k, std::to_string(k).c_str());
    press(Qt::Key_Backspace);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    press(Qt::Key_7, "7");
    press(Qt::Key_Home);
    press(Qt::Key_Delete);
    w.field->setSelection(1, 2);
    expectHeard();
    press(Qt::Key_8, "8");
    w.field->setText(QStringLiteral("123456789"));
    expectHeard();
    EXPECT_EQ(w.field->text(), QStringLiteral("123456789"));
}

TEST(InputPanel, DocksTheKeyboardAndAnnouncesItAfterTheBeginHandlers) {
    Window w;
    auto keyboard = std::make_unique<QWidget>();
    keyboard->resize(400, 200);
    auto* key = new QPushButton("1", keyboard.get());
    QObject::connect(key, &QPushButton::clicked, w.field, [&] { w.field->insertText("1"); });
    w.field->setInputView(keyboard.get());

    std::string written;  // what a begin handler wrote into the store, say
    QObject::connect(w.field, &TextField::editingDidBegin, [&] { written = "ΩE"; });
    std::vector<std::string> seen;
    auto obs = NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [&](const ohm::Notification& n) {
            EXPECT_EQ(n.sender, keyboard.get());
            seen.push_back(written);
        });

    QTest::mouseClick(w.field, Qt::LeftButton);
    EXPECT_EQ(ohm::InputPanel::dockedView(), keyboard.get());
    EXPECT_TRUE(keyboard->isVisible());
    EXPECT_EQ(keyboard->parentWidget(), &w.window);
    EXPECT_EQ(keyboard->geometry(), QRect(0, 400, 400, 200));
    EXPECT_TRUE(seen.empty());  // queued, not yet
    QCoreApplication::processEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "ΩE");

    // Pressing a key neither takes the focus nor ends the editing.
    QTest::mouseClick(key, Qt::LeftButton);
    EXPECT_TRUE(w.field->hasFocus());
    EXPECT_TRUE(w.field->isEditing());
    EXPECT_EQ(w.field->text(), "1");

    // Resign and become again in one go: one announcement.
    w.field->resignFirstResponder();
    EXPECT_FALSE(keyboard->isVisible());
    w.field->becomeFirstResponder();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);

    // Window resize keeps it along the bottom.
    w.window.resize(500, 700);
    EXPECT_EQ(keyboard->geometry(), QRect(0, 500, 500, 200));

    // Ending the edit gives the view back to its owner.
    QTest::mouseClick(w.other, Qt::LeftButton);
    EXPECT_FALSE(keyboard->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(keyboard->parentWidget(), nullptr);
    EXPECT_EQ(ohm::InputPanel::dockedView(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2u);  // a field without a keyboard announces nothing
}

TEST(InputPanel, EndedBeforeTheLoopRunsAnnouncesNothing) {
    Window w;
    QWidget keyboard;
    keyboard.resize(10, 100);
    w.field->setInputView(&keyboard);
    int seen = 0;
    auto obs = NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [&](const ohm::Notification&) { ++seen; });
    w.field->becomeFirstResponder();
    w.field->resignFirstResponder();
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 0);
}

TEST(InputPanel, ScreenTornDownWhileEditing) {
    // The usual ownership: a screen owns its field and its keyboard.
    int seen = 0;
    auto obs = NotificationCenter::defaultCenter().observe(
        ohm::kKeyboardDidShowNotification, [&](const ohm::Notification&) { ++seen; });
    QPointer<QWidget> kb;
    {
        QWidget window;
        window.resize(300, 300);
        auto* screen = new QWidget(&window);
        auto* field = new TextField(screen);
        kb = new QWidget(screen);
        kb->resize(300, 100);
        field->setInputView(kb);
        window.show();
        field->becomeFirstResponder();
        ASSERT_EQ(kb->parentWidget(), &window);
    }
    EXPECT_TRUE(kb.isNull());
    EXPECT_EQ(ohm::InputPanel::dockedView(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 0);

    // Only the screen goes, the window stays.
    {
        QWidget window;
        window.resize(300, 300);
        auto* screen = new QWidget(&window);
        auto* field = new TextField(screen);
        kb = new QWidget(screen);
        field->setInputView(kb);
        window.show();
        field->becomeFirstResponder();
        delete screen;
        EXPECT_EQ(ohm::InputPanel::dockedView(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(kb.isNull());
    }

    // The keyboard deleted by its owner while docked.
    Window w;
    auto* k = new QWidget;
    w.field->setInputView(k);
    w.field->becomeFirstResponder();
    delete k;
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, 0);
    w.field->resignFirstResponder();
}
