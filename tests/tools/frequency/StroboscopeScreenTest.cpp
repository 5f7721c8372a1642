#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/frequency/StroboscopeScreen.h"
#include "tools/led/PwmWaveformView.h"
#include "TestClock.h"

using ohm::ScreenTimer;
using ohm::test::ScreenHarness;
using Screen = Calc6ViewControllerSub7IPAD;

namespace {

// The harness's: it leaves the manual clock on, as every test program runs.
using ohm::test::ManualClock;

// A torch that logs when it changes, on the test clock.
struct Log {
    std::vector<std::pair<long long, bool>> changes;
};
class FakeTorch : public StrobeTorch {
public:
    FakeTorch(Log* log, bool available) : log_(log), available_(available) {}
    bool available() const override { return available_; }
    void setOn(bool on) override {
        if (on == on_) return;
        on_ = on;
        log_->changes.emplace_back(ScreenTimer::manualNow(), on);
    }
    bool isOn() const override { return on_; }

private:
    Log* log_;
    bool available_;
    bool on_ = false;
};

struct WithFakeTorch {
    Log log;
    explicit WithFakeTorch(bool available = true) {
        Screen::setTorchFactory([this, available] { return std::make_unique<FakeTorch>(&log, available); });
    }
    ~WithFakeTorch() { Screen::setTorchFactory({}); }
};

void retype(ScreenHarness& h, ohm::TextField* f, const QString& text) {
    h.clear(f);
    h.type(f, text);
}
double opacity(QWidget* w) {
    auto* e = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    return e ? e->opacity() : 1.0;
}
// The share of one period the PWM view draws at its upper level.
double drawnUpperShare(const PwmWaveformView* v) {
    PwmWaveformView::Params p = v->target();
    const int period = int(std::lround(2 * 3.14159265358979 / p.frequency));
    int upper = 0;
    for (int x = 0; x < period * 20; ++x) upper += PwmWaveformView::isUpper(p, x) ? 1 : 0;
    return double(upper) / (period * 20);
}

}  // namespace

TEST(Stroboscope, ExampleReadOutsSlidersAndWave) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        WithFakeTorch torch;
        ScreenHarness h(mode);
        auto* s = h.open<Screen>();
        EXPECT_EQ(s->frequencyLabel()->text(), "Frequency = 0.67 Hz");
        EXPECT_EQ(s->dutyCycleLabel()->text(), "Duty Cycle: 0.667 (66.7%)");
        EXPECT_TRUE(s->onOffButton()->isEnabled());
        EXPECT_TRUE(s->usableLook());
        // Example thumbs stand on 1 s and 500 ms: a touch does not jump.
        EXPECT_EQ(int(s->slider(1)->value()), 0);
        EXPECT_EQ(int(s->slider(2)->value()), 40);
        h.moveSlider(s->slider(2), 40);
        EXPECT_EQ(s->textField(2)->text(), "500");
        h.moveSlider(s->slider(1), 0);
        EXPECT_EQ(s->textField(1)->text(), "1");
        EXPECT_EQ(s->frequencyLabel()->text(), "Frequency = 0.67 Hz");
        // The wave's upper level takes the duty cycle, 66.7 %, not 61 %.
        EXPECT_NEAR(drawnUpperShare(s->sineWaveLayer()), 2.0 / 3, 0.01);
        h.moveSlider(s->slider(2), 89);  // 990 ms
        EXPECT_NEAR(drawnUpperShare(s->sineWaveLayer()), 1.0 / 1.99, 0.01);
    }
}

TEST(Stroboscope, LitAndDarkPhasesOnTheTestClock) {
    ManualClock clock;
    WithFakeTorch torch;
    ScreenHarness h;
    auto* s = h.open<Screen>();
    h.press(s->onOffButton());
    ASSERT_TRUE(s->isRunning());
    ScreenTimer::advance(499);
    EXPECT_TRUE(torch.log.changes.empty());  // dark for the whole τ-off first
    ScreenTimer::advance(3000);
    // Lit at 500 for 996 ms, dark for 486 ms, and so on.
    const auto& c = torch.log.changes;
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0], (std::pair<long long, bool>{500, true}));
    EXPECT_EQ(c[1], (std::pair<long long, bool>{1496, false}));
    EXPECT_EQ(c[2], (std::pair<long long, bool>{1982, true}));
    EXPECT_EQ(c[3], (std::pair<long long, bool>{2978, false}));
    // The shortest times: 21 ms lit and 11 ms dark, not a frame each.
    retype(h, s->textField(1), "0.025");
    retype(h, s->textField(2), "25");
    EXPECT_FALSE(s->isRunning());  // an empty field on the way stopped it
    h.press(s->onOffButton());
    torch.log.changes.clear();
    ScreenTimer::advance(2000);
    ASSERT_GE(c.size(), 6u);
    for (size_t i = 2; i + 1 < c.size(); ++i) EXPECT_EQ(c[i + 1].first - c[i].first, c[i].second ? 21 : 11) << i;
    EXPECT_EQ(s->frequencyLabel()->text(), "Frequency = 20.0 Hz");
    // The button stops it dark.
    h.press(s->onOffButton());
    EXPECT_FALSE(s->isRunning());
    EXPECT_FALSE(s->torch()->isOn());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
}

TEST(Stroboscope, OutOfRangeStopsAndLeavingDarkens) {
    ManualClock clock;
    WithFakeTorch torch;
    ScreenHarness h;
    auto* s = h.open<Screen>();
    const auto look = [s] { return s->onOffButton()->icon().pixmap(QSize(64, 64)).toImage(); };
    const QImage usable = look();
    ASSERT_FALSE(usable.isNull());
    h.press(s->onOffButton());
    ScreenTimer::advance(600);
    ASSERT_TRUE(s->torch()->isOn());
    retype(h, s->textField(1), "0.01");  // 10 ms: out of range
    EXPECT_NE(look(), usable);  // the disabled switch
    EXPECT_TRUE(s->outOfRangeTextView()->text().endsWith("greater than 25.0 ms and smaller than 1.0 min"))
        << s->outOfRangeTextView()->text().toStdString();
    EXPECT_FALSE(s->torch()->isOn());
    EXPECT_FALSE(s->isRunning());
    EXPECT_FALSE(s->onOffButton()->isChecked());
    EXPECT_FALSE(s->usableLook());
    h.press(s->onOffButton());  // cannot start
    EXPECT_FALSE(s->isRunning());
    EXPECT_FALSE(s->onOffButton()->isChecked());
    // Corrected at once: the look turns back to the read-outs, and the strobe stays stopped.
    retype(h, s->textField(1), "1");
    EXPECT_TRUE(s->usableLook());
    EXPECT_EQ(look(), usable);
    EXPECT_FALSE(s->isRunning());
    ohm::test::runFor(650);
    EXPECT_NEAR(opacity(s->outOfRangeTextView()), 0, 0.01);
    EXPECT_NEAR(opacity(s->frequencyLabel()), 1, 0.01);
    // Empty and negative-free zero times show no number.
    h.clear(s->textField(2));
    EXPECT_FALSE(s->usableLook());
    retype(h, s->textField(2), "500");
    // Leaving while lit: dark at once, no timer left.
    h.press(s->onOffButton());
    ScreenTimer::advance(600);
    ASSERT_TRUE(s->torch()->isOn());
    s->disappear(false);
    EXPECT_FALSE(s->torch()->isOn());
    EXPECT_EQ(ScreenTimer::activeCount(), 0);
    EXPECT_FALSE(s->onOffButton()->isChecked());
}

// Keys crossing the range in turn swap the switch's picture for one of its
// size and lay the page out no more.
TEST(Stroboscope, CrossingTheRangeLaysNothingOut) {
    WithFakeTorch torch;
    ScreenHarness h;
    auto* s = h.open<Screen>();
    retype(h, s->textField(1), "5");  // 51 s, and 511 s beyond the longest
    ASSERT_TRUE(s->usableLook());
    // The first keys keep room for the longest read-outs; then none lays out.
    ohm::test::typeInTurn(h, s->textField(1), s->frequencyLabel(), s->onOffButton());
    h.clear(s->textField(1));
    h.type(s->textField(1), "5");
    const auto keys = ohm::test::typeInTurn(h, s->textField(1), s->frequencyLabel(), s->onOffButton());
    EXPECT_EQ(keys.laid, 0);
    EXPECT_FALSE(keys.moved);
    EXPECT_TRUE(s->usableLook());
    QTest::keyClick(s->textField(1), '1');
    h.settle();
    EXPECT_FALSE(s->usableLook());
}

TEST(Stroboscope, WithoutATorchTheStrobeIsDisabled) {
    WithFakeTorch torch(false);
    ScreenHarness h;
    auto* s = h.open<Screen>();
    EXPECT_FALSE(s->flashlightAvailable());
    EXPECT_FALSE(s->onOffButton()->isEnabled());
    EXPECT_FALSE(s->usableLook());
    EXPECT_TRUE(s->outOfRangeTextView()->text().startsWith("Flashlight not available!"));
    QApplication::closeAllWindows();
    EXPECT_TRUE(torch.log.changes.empty());
}

// Built (as ahead of its showing), the page's notice already stands as its
// appearance then leaves it, so showing it lays nothing out anew.
TEST(Stroboscope, TheNoticeStandsAsBuiltAsItsAppearanceLeavesIt) {
    ScreenHarness h;
    bool built = false;
    auto* s = static_cast<Screen*>(h.openWith([&] {
        auto* made = new Screen();
        made->loadViewIfNeeded();
        built = made->noticeLabel()->isVisibleTo(made);
        return static_cast<ohm::ViewController*>(made);
    }));
    EXPECT_EQ(s->noticeLabel()->isVisibleTo(s), built);
}

TEST(Stroboscope, OnScreenLampIsTheDefaultTorch) {
    ScreenHarness h;
    auto* s = h.open<Screen>();
    ASSERT_NE(s->lamp(), nullptr);
    EXPECT_TRUE(s->flashlightAvailable());
    EXPECT_LT(s->lamp()->width() * s->lamp()->height(), s->window()->width() * s->window()->height() / 10);
    // The notice about flashing light comes once per run.
    s->disappear(false);
    s->appear(false);
    EXPECT_TRUE(s->noticeLabel()->isHidden());
}
