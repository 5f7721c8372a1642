#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

#include "ScreenHarness.h"
#include "app/hosts/PadGroupHosts.h"
#include "core/services/ToolGroups.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/TextField.h"
#include "tools/logic/GateScreens.h"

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

TextField* firstInput(QWidget* screen) {
    for (TextField* f : screen->findChildren<TextField*>())
        if (!f->isResultField() && f->isEnabled() && f->isVisibleTo(screen) && !f->isReadOnly()) return f;
    return nullptr;
}

class ScreensShownAgain : public ::testing::TestWithParam<int> {};

// A screen the host shows again as it was left reads as one built anew from
// what is stored: after a value typed into it, and after the screens of its
// group that were chosen in between.
TEST_P(ScreensShownAgain, ReadAsOneBuiltAnew) {
    const int group = GetParam();
    test::ManualClock clock;
    test::ScreenHarness harness;
    auto* host = static_cast<PadGroupHost*>(harness.openWith([group] { return static_cast<ViewController*>(makePadGroupHost(group)); }));
    ASSERT_NE(host, nullptr);
    const int n = host->subtoolCount();
    int shownAgain = 0;
    for (int i = 0; i < n; ++i) {
        host->doViewLoading(i, false);
        ScreenTimer::advance(5000);
        if (TextField* f = firstInput(host->shownScreen())) {
            harness.type(f, QStringLiteral("7"));
            harness.endEditing(f);
        }
        ScreenTimer::advance(5000);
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

std::vector<int> hostedGroups() {
    std::vector<int> out;
    for (int g = 1; g <= ToolGroups::groupCount; ++g)
        if (padHostRow(g)) out.push_back(g);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryGroupHost, ScreensShownAgain, ::testing::ValuesIn(hostedGroups()));

}  // namespace
