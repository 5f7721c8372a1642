#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "SameFrame.h"
#include "ScreenHarness.h"
#include "app/hosts/PadGroupHosts.h"
#include "core/services/ToolGroups.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/decibel/NomogramScreens.h"
#include "tools/logic/GateScreens.h"
#include "tools/timer555/BistableScreens.h"
#include "tools/transistor/BistableScreen.h"

namespace {

using namespace ohm;

// What a person reads on a screen: every field's and label's text, what
// shows, and which buttons are on.
QStringList reading(const QWidget* screen) {
    QStringList out;
    for (const TextField* f : screen->findChildren<TextField*>())
        out << QStringLiteral("field %1 %2 %3").arg(f->objectName(), f->text()).arg(f->isVisibleTo(screen));
    for (const QLabel* l : screen->findChildren<QLabel*>())
        if (l->isVisibleTo(screen)) out << QStringLiteral("label %1 %2").arg(l->objectName(), l->text());
    for (const QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (b->isCheckable()) out << QStringLiteral("button %1 %2").arg(b->objectName()).arg(b->isChecked());
    return out;
}

// What a person sees of a screen: where each widget that shows stands, every
// field's and label's text, which buttons are on.
QStringList look(const QWidget* screen) {
    QStringList out;
    for (const QWidget* w : screen->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(screen)) continue;
        const QRect r = w->geometry();
        out << QStringLiteral("%1 %2 %3,%4 %5x%6")
                   .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
    for (const TextField* f : screen->findChildren<TextField*>()) out << QStringLiteral("field %1 %2").arg(f->objectName(), f->text());
    for (const QLabel* l : screen->findChildren<QLabel*>())
        if (l->isVisibleTo(screen)) out << QStringLiteral("label %1 %2").arg(l->objectName(), l->text());
    for (const QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (b->isCheckable()) out << QStringLiteral("button %1 %2").arg(b->objectName()).arg(b->isChecked());
    return out;
}

// The lines of `a` that `b` lacks and the other way round, for a failure's message.
std::string difference(const QStringList& a, const QStringList& b) {
    QStringList out;
    for (const QString& l : a)
        if (!b.contains(l)) out << "- " + l;
    for (const QString& l : b)
        if (!a.contains(l)) out << "+ " + l;
    return out.mid(0, 12).join('\n').toStdString();
}

TextField* firstInput(QWidget* screen) {
    for (TextField* f : screen->findChildren<TextField*>())
        if (!f->isResultField() && f->isEnabled() && f->isVisibleTo(screen) && !f->isReadOnly()) return f;
    return nullptr;
}

PadGroupHost* openHost(test::ScreenHarness& harness, int group) {
    return static_cast<PadGroupHost*>(harness.openWith([group] { return static_cast<ViewController*>(makePadGroupHost(group)); }));
}

// A value typed into the screen's first field, as a person types it.
void typeSeven(test::ScreenHarness& harness, QWidget* screen) {
    if (TextField* f = firstInput(screen)) {
        harness.type(f, QStringLiteral("7"));
        harness.endEditing(f);
    }
    ScreenTimer::advance(5000);
}

class ScreensShownAgain : public ::testing::TestWithParam<int> {};

// A screen the host shows again as it was left reads as one built anew from
// what is stored: after a value typed into it, and after the screens of its
// group that were chosen in between.
TEST_P(ScreensShownAgain, ReadAsOneBuiltAnew) {
    const int group = GetParam();
    test::ManualClock clock;
    test::ScreenHarness harness;
    PadGroupHost* host = openHost(harness, group);
    ASSERT_NE(host, nullptr);
    const int n = host->subtoolCount();
    int shownAgain = 0;
    for (int i = 0; i < n; ++i) {
        host->doViewLoading(i, false);
        ScreenTimer::advance(5000);
        typeSeven(harness, host->shownScreen());
        ViewController* left = host->shownScreen();
        host->doViewLoading((i + 1) % n, false);
        ScreenTimer::advance(5000);
        host->doViewLoading(i, false);
        ScreenTimer::advance(5000);
        if (host->shownScreen() != left) continue;
        ++shownAgain;
        const QStringList again = reading(left);
        // Chosen once more while shown, it is made anew from the store.
        host->doViewLoading(i, false);
        ScreenTimer::advance(5000);
        ASSERT_NE(host->shownScreen(), left);
        EXPECT_EQ(again, reading(host->shownScreen())) << "subtool " << group << "." << i + 1;
    }
    RecordProperty("shownAgain", shownAgain);
}

// The logic gates share one drawing standard: a gate shown again draws the
// one chosen on another gate while it waited.
TEST(ScreensShownAgainShared, AGateTakesTheStandardChosenOnAnother) {
    test::ManualClock clock;
    test::ScreenHarness harness;
    auto* host = static_cast<PadGroupHost*>(harness.openWith([] { return static_cast<ViewController*>(makePadGroupHost(34)); }));
    host->doViewLoading(1, false);
    auto* first = qobject_cast<GateScreen*>(host->shownScreen());
    ASSERT_NE(first, nullptr);
    host->doViewLoading(2, false);
    auto* other = qobject_cast<GateScreen*>(host->shownScreen());
    ASSERT_NE(other, nullptr);
    const int chosen = (other->standardControl()->selectedSegmentIndex() + 1) % 3;
    other->standardControl()->setSelectedSegmentIndex(chosen);
    emit other->standardControl()->valueChanged(chosen);
    ScreenTimer::advance(5000);
    host->doViewLoading(1, false);
    ScreenTimer::advance(5000);
    ASSERT_EQ(host->shownScreen(), first);
    EXPECT_EQ(first->standardControl()->selectedSegmentIndex(), chosen);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(first->symbolOpacity(s), s == chosen ? 1.0 : 0.0) << s;
}

class ScreensBuiltAhead : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        flash_ = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);  // a steady cursor in both pictures
    }
    void TearDown() override { QApplication::setCursorFlashTime(flash_); }

private:
    int flash_ = 0;
};

// While the first screen is looked at, the host builds the group's others.
// Each, once chosen, looks exactly as one made at the tap: the same widgets in
// the same places, the same texts, the same pixels, also after values typed
// into the screens chosen before it.
TEST_P(ScreensBuiltAhead, LookAsOnesMadeAtTheTap) {
    const int group = GetParam();
    test::ManualClock clock;
    test::ScreenHarness harness;
    PadGroupHost* host = openHost(harness, group);
    ASSERT_NE(host, nullptr);
    const int n = host->subtoolCount();
    const int opened = host->rememberedSubtool();
    for (int i = 0; i < n; ++i)
        if (i != opened) {
            EXPECT_EQ(host->screenInSlot(i), nullptr) << "built before the person paused";
        }
    ScreenTimer::advance(5000);
    EXPECT_FALSE(host->buildsAhead());
    int builtAhead = 0, madeAnew = 0;
    for (int i = 0; i < n; ++i) {
        ViewController* ahead = host->screenInSlot(i);
        // One whose fields another screen wrote since (the rectifiers share
        // theirs) is made anew.
        if (ahead && !ahead->standsAsStored()) {
            host->doViewLoading(i, false);
            EXPECT_NE(host->shownScreen(), ahead);
            ++madeAnew;
        } else if (i != opened && ahead) {
            ++builtAhead;
            host->doViewLoading(i, false);
            ASSERT_EQ(host->shownScreen(), ahead);
            ScreenTimer::advance(5000);
            QCoreApplication::sendPostedEvents();
            const QStringList seen = look(ahead);
            const QImage picture = ahead->grab().toImage();
            // Chosen once more while shown, it is made at the tap.
            host->doViewLoading(i, false);
            ScreenTimer::advance(5000);
            ASSERT_NE(host->shownScreen(), ahead);
            QCoreApplication::sendPostedEvents();
            const QStringList made = look(host->shownScreen());
            // The stroboscope's flash notice shows at its first appearance in the process alone.
            const bool firstAppearance = group == 6 && i + 1 == 7;
            if (!firstAppearance) {
                EXPECT_TRUE(seen == made) << "subtool " << group << "." << i + 1 << "\n" << difference(seen, made);
            }
            // Pixels that differ between two made at the tap (an animation's
            // phase, a lamp's state) are left out.
            const QImage madePicture = host->shownScreen()->grab().toImage();
            host->doViewLoading(i, false);
            ScreenTimer::advance(5000);
            QCoreApplication::sendPostedEvents();
            if (!firstAppearance && madePicture == host->shownScreen()->grab().toImage()) {
                EXPECT_TRUE(picture == madePicture) << "subtool " << group << "." << i + 1;
            }
        } else {
            host->doViewLoading(i, false);
            ScreenTimer::advance(5000);
        }
        typeSeven(harness, host->shownScreen());
    }
    RecordProperty("builtAhead", builtAhead);
    RecordProperty("madeAnew", madeAnew);
    if (group == 39) {
        EXPECT_EQ(madeAnew, 1);  // the centre tap, after the bridge
    }
}

// The bridge and centre-tap rectifiers keep their fields under the same
// keys: the one left, chosen again after a value typed into the other,
// shows that value.
TEST(ScreensShownAgainShared, AScreenWhoseFieldsAnotherWroteIsMadeAnew) {
    test::ManualClock clock;
    test::ScreenHarness harness;
    auto* host = static_cast<PadGroupHost*>(harness.openWith([] { return static_cast<ViewController*>(makePadGroupHost(39)); }));
    host->doViewLoading(3, false);
    ViewController* centreTap = host->shownScreen();
    host->doViewLoading(2, false);
    TextField* f = firstInput(host->shownScreen());
    ASSERT_NE(f, nullptr);
    harness.retype(f, QStringLiteral("33"));
    ScreenTimer::advance(5000);
    host->doViewLoading(3, false);
    EXPECT_NE(host->shownScreen(), centreTap);
    EXPECT_EQ(firstInput(host->shownScreen())->text(), QStringLiteral("33"));
}

// The bistable demonstrations forget their state on leaving: one left as a
// new one starts is shown again, one whose LED a switch changed is made anew
// and starts as a new one does.
TEST(ScreensShownAgainShared, ABistableDemoLeftSwitchedStartsAnew) {
    struct Case {
        int group, index;
        QPushButton* (*switchOf)(ViewController*);
        bool (*asNew)(ViewController*);
    };
    const Case cases[] = {
        {4, 1, [](ViewController* s) { return static_cast<Calc4ViewControllerSub2IPAD*>(s)->button(1); },
         [](ViewController* s) { return !static_cast<Calc4ViewControllerSub2IPAD*>(s)->ledLit(); }},
        {8, 5, [](ViewController* s) { return static_cast<Calc8ViewControllerSub6IPAD*>(s)->tactSwitch(1); },
         [](ViewController* s) {
             auto* b = static_cast<Calc8ViewControllerSub6IPAD*>(s);
             return b->ledLit(false) && !b->ledLit(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "." << c.index + 1);
        test::ManualClock clock;
        test::ScreenHarness harness;
        PadGroupHost* host = openHost(harness, c.group);
        host->doViewLoading(c.index, false);
        ViewController* left = host->shownScreen();
        host->doViewLoading(0, false);
        host->doViewLoading(c.index, false);
        EXPECT_EQ(host->shownScreen(), left);
        harness.press(c.switchOf(left));
        ASSERT_FALSE(c.asNew(left));
        host->doViewLoading(0, false);
        host->doViewLoading(c.index, false);
        EXPECT_NE(host->shownScreen(), left);
        EXPECT_TRUE(c.asNew(host->shownScreen()));
    }
}

// Building the group's other screens paints nothing of the screen shown: its
// labels and pictures stay as painted (its fields' clear buttons fade in on
// their own).
TEST(ScreensBuiltAheadPaint, NothingOfTheWindowIsPainted) {
    test::ManualClock clock;
    test::ScreenHarness harness;
    PadGroupHost* host = openHost(harness, 1);
    ScreenTimer::advance(560);  // the strip's tiles in
    QCoreApplication::sendPostedEvents();
    struct Paints : QObject {
        int n = 0;
        QStringList who;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                ++n;
                who << QString::fromLatin1(o->metaObject()->className()) + " " + o->objectName();
            }
            return false;
        }
    } paints;
    for (QLabel* l : host->shownScreen()->findChildren<QLabel*>()) l->installEventFilter(&paints);
    ASSERT_TRUE(host->buildsAhead());
    ScreenTimer::advance(5000);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(host->buildsAhead());
    EXPECT_EQ(paints.n, 0) << paints.who.join(", ").toStdString();
}

// A decibel scale built ahead is drawn as its screen hides; its first paint
// in the window copies that drawing, and shows as a scale drawn at the tap.
TEST(ScreensBuiltAheadPaint, ADecibelScaleShowsAsOneDrawnAtTheTap) {
    test::ManualClock clock;
    test::ScreenHarness harness;
    PadGroupHost* host = openHost(harness, 32);
    ScreenTimer::advance(5000);
    auto* ahead = dynamic_cast<Calc32ViewControllerSub3IPAD*>(host->screenInSlot(2));
    ASSERT_NE(ahead, nullptr);
    QWidget* scale = ahead->scaleView();
    const int drawnAhead = scale->property("drawings").toInt();
    EXPECT_EQ(drawnAhead, 1);
    host->doViewLoading(2, false);
    ASSERT_EQ(host->shownScreen(), ahead);
    QWidget& window = *scale->window();
    const QImage shown = test::shownIn(window, scale);
    EXPECT_EQ(scale->property("drawings").toInt(), drawnAhead) << "drawn again at its first paint";
    host->doViewLoading(2, false);  // chosen while shown: made at the tap
    auto* made = dynamic_cast<Calc32ViewControllerSub3IPAD*>(host->shownScreen());
    ASSERT_NE(made, ahead);
    const QImage drawn = test::shownIn(window, made->scaleView());
    EXPECT_EQ(made->scaleView()->property("drawings").toInt(), 1);
    EXPECT_TRUE(shown == drawn);
}

// The function generator shown again as it was left shows in the window as
// one made at the tap, its labels standing on the page's ground, in the
// light look and the dark.
TEST(ScreensShownAgainShared, TheFunctionGeneratorShowsAsOneMadeAtTheTap) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        test::ManualClock clock;
        test::ScreenHarness harness;
        SettingsStore::standard().setBool(dark, "UseDarkMode");
        PadGroupHost* host = openHost(harness, 6);
        ASSERT_NE(host, nullptr);
        host->doViewLoading(3, false);
        ScreenTimer::advance(5000);
        ViewController* left = host->shownScreen();
        host->doViewLoading(4, false);
        ScreenTimer::advance(5000);
        host->doViewLoading(3, false);
        ScreenTimer::advance(5000);
        ASSERT_EQ(host->shownScreen(), left);
        QWidget& window = *left->window();
        const QImage again = test::shownIn(window, left);
        ASSERT_GT(again.width() * again.height(), 100000);
        host->doViewLoading(3, false);  // chosen while shown: made at the tap
        ScreenTimer::advance(5000);
        ASSERT_NE(host->shownScreen(), left);
        EXPECT_TRUE(again == test::shownIn(window, host->shownScreen()));
    }
    SettingsStore::standard().setBool(false, "UseDarkMode");
}

// A strip whose tiles trade their looks back and forth copies them as it
// shows them: at each choice it shows in the window as the strip of a host
// opened anew on the same subtool, with titles of each kind and none, in the
// light look and the dark, and on at the other size of tiles.
TEST(ScreensShownAgainShared, AStripChosenBackAndForthShowsAsOneOpenedAnew) {
    const auto shown = [](PadGroupHost* host) { return test::shownIn(*host->window(), host->scrollViewButtons()); };
    const auto resized = [](PadGroupHost* host, QSize size) {
        host->window()->resize(size);
        ScreenTimer::advance(5000);
    };
    for (const bool dark : {false, true})
        for (const int group : {3, 6, 12, 24}) {
            SCOPED_TRACE(testing::Message() << (dark ? "dark " : "light ") << group);
            SettingsStore::standard().setBool(dark, "UseDarkMode");
            test::ManualClock clock;
            QSize sizes[2];
            QImage anew[2][2];  // by size, then subtool
            for (const int k : {0, 1})
                for (const int i : {0, 1}) {
                    test::ScreenHarness harness;
                    PadGroupHost* host = openHost(harness, group);
                    ASSERT_NE(host, nullptr);
                    sizes[0] = host->window()->size();
                    sizes[1] = sizes[0].transposed();
                    resized(host, sizes[k]);
                    host->doViewLoading(i, false);
                    ScreenTimer::advance(5000);
                    anew[k][i] = shown(host);
                }
            ASSERT_NE(anew[0][0].size(), anew[1][0].size());
            ASSERT_NE(anew[0][0], anew[0][1]);
            test::ScreenHarness harness;
            PadGroupHost* host = openHost(harness, group);
            ASSERT_NE(host, nullptr);
            for (const int k : {0, 1}) {
                resized(host, sizes[k]);
                for (const int i : {1, 0, 1, 0}) {
                    SCOPED_TRACE(testing::Message() << "size " << k << ", subtool " << i);
                    host->doViewLoading(i, false);
                    ScreenTimer::advance(5000);
                    EXPECT_TRUE(shown(host) == anew[k][i]);
                }
            }
        }
    SettingsStore::standard().setBool(false, "UseDarkMode");
}

std::vector<int> hostedGroups() {
    std::vector<int> out;
    for (int g = 1; g <= ToolGroups::groupCount; ++g)
        if (padHostRow(g)) out.push_back(g);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryGroupHost, ScreensShownAgain, ::testing::ValuesIn(hostedGroups()));
INSTANTIATE_TEST_SUITE_P(EveryGroupHost, ScreensBuiltAhead, ::testing::ValuesIn(hostedGroups()));

}  // namespace

