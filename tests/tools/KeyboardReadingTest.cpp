// A value typed on our keyboards is read as the system keyboard's typing is:
// the same stored keys, the slider at the nearest entry of its list, an
// emptied field without a value.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "platform/store/Settings.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "tools/basics/dividers/DefaultDividerScreen.h"
#include "tools/basics/dividers/ExtendedDividerScreen.h"
#include "tools/regulators/ZenerScreens.h"
#include "tools/timer555/MonostableScreen.h"
#include "platform/ui/InputPanel.h"
#include "core/services/ScreenFactory.h"
#include "platform/foundation/DeviceProfile.h"
#include "tools/codes/CodeConverterScreen.h"
#include "tools/codes/ColourCodeScreen.h"
#include <functional>

using ohm::test::ScreenHarness;

namespace {

struct Typed {
    CalculatorScreen* (*open)(ScreenHarness&);
    int field;
    const char* number;
    const char* unit;  // the unit key pressed on our keyboard; typed after the number on the system one
};

// Types `t` into its field as each keyboard does, editing ended.
CalculatorScreen* typeInto(ScreenHarness& h, ScreenHarness::Mode mode, const Typed& t) {
    CalculatorScreen* s = t.open(h);
    ohm::TextField* f = s->textField(t.field);
    h.clear(f);
    if (mode == ScreenHarness::Mode::Touch) {
        h.type(f, QString::fromUtf8(t.number));
        EXPECT_TRUE(h.pressKey(f, QString::fromUtf8(t.unit))) << t.unit;
    } else {
        h.type(f, QString::fromUtf8(t.number) + " " + QString::fromUtf8(t.unit));
        h.endEditing(f);
    }
    h.settle();
    return s;
}

template <class S>
CalculatorScreen* opened(ScreenHarness& h) {
    return h.open<S>();
}

}  // namespace

TEST(KeyboardReading, SliderFollowsAValueTypedOnEitherKeyboard) {
    const Typed cases[] = {
        {opened<Calc4ViewControllerSub1IPAD>, 2, "10", "µF"},   // 555 monostable: C
        {opened<Calc4ViewControllerSub1IPAD>, 1, "150", "kΩ"},  // and R
        {opened<Calc1ViewControllerSub3aIPAD>, 1, "2.2", "kΩ"},  // voltage divider: R1
        {opened<Calc1ViewControllerSub3bIPAD>, 1, "68", "kΩ"},   // extended divider: R1
    };
    for (const Typed& t : cases) {
        int position[2] = {-1, -1};
        std::string stored[2];
        for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
            ScreenHarness h(mode);
            CalculatorScreen* s = typeInto(h, mode, t);
            ASSERT_TRUE(s);
            const ohm::Slider* slider = s->slider(t.field);
            ASSERT_TRUE(slider) << t.number << t.unit;
            const int m = mode == ScreenHarness::Mode::Touch;
            position[m] = int(std::floor(slider->value() + 1e-6));
            stored[m] = s->keys().get(ohm::FieldKey::dVal, t.field);
            // The entry the slider stands on is the list's nearest to the value.
            const auto& list = s->EArray(t.field);
            const double scale = s->keys().get(ohm::SliderKey::dF, t.field) * s->keys().get(ohm::SliderKey::rF, t.field);
            ASSERT_FALSE(list.empty());
            const double x = s->value(t.field) / scale;
            for (double e : list)
                EXPECT_LE(std::fabs(std::log(list[size_t(position[m])] / x)), std::fabs(std::log(e / x)) + 1e-12)
                    << t.number << t.unit << " mode " << m;
            EXPECT_EQ(s->keys().get(ohm::SliderKey::SndVal, t.field), position[m]);
        }
        EXPECT_EQ(position[0], position[1]) << t.number << t.unit;
        EXPECT_EQ(stored[0], stored[1]) << t.number << t.unit;
    }
}

TEST(KeyboardReading, AnEmptiedFieldHasNoValueOnEitherKeyboard) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        CalculatorScreen* s = h.open<Calc1ViewControllerSub3aIPAD>();
        h.clear(s->textField(1));
        if (mode == ScreenHarness::Mode::Mac) h.endEditing(s->textField(1));
        h.settle();
        EXPECT_TRUE(std::isnan(s->value(1)));
        EXPECT_EQ(s->keys().get(ohm::FieldKey::dVal, 1), "");
        for (int t : {0, 3}) EXPECT_EQ(s->resultTextField(t)->text(), "") << "result " << t;
        s = static_cast<CalculatorScreen*>(h.restart());
        EXPECT_TRUE(std::isnan(s->value(1)));
        EXPECT_EQ(s->resultTextField(0)->text(), "");
    }
}

// Our keyboard over the page's bottom: the last input being edited and the
// first result below it stay above the keys.
TEST(KeyboardReading, TheKeysLeaveTheLastInputAndItsFirstResultInSight) {
    using Open = CalculatorScreen* (*)(ScreenHarness&);
    const std::pair<const char*, Open> cases[] = {
        {"voltage divider", opened<Calc1ViewControllerSub3aIPAD>},
        {"zener", opened<Calc23ViewControllerSub1IPAD>},
    };
    for (const auto& [name, open] : cases) for (auto idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone}) {
        SCOPED_TRACE(std::string(name) + (idiom == ohm::Idiom::Phone ? " phone" : " pad"));
        ScreenHarness h(ScreenHarness::Mode::Touch, idiom);
        // A window lower than the page: the keys cover the page's bottom.
        h.window()->resize(h.window()->width(), h.window()->height() * 3 / 4);
        CalculatorScreen* s = open(h);
        ASSERT_TRUE(s);
        int last = 0;
        for (int k = 1; s->textField(k); ++k)
            if (s->textField(k)->isVisible()) last = k;
        ASSERT_GT(last, 0);
        ohm::TextField* f = s->textField(last);
        h.tap(f);
        h.settle();
        const QWidget* keys = ohm::InputPanel::dockedView();
        ASSERT_TRUE(keys && keys->isVisible());
        const int keysTop = keys->mapTo(h.window(), QPoint(0, 0)).y();
        const auto bottomOf = [&](const QWidget* w) { return w->mapTo(h.window(), QPoint(0, w->height())).y(); };
        EXPECT_LE(bottomOf(f), keysTop);
        const int fieldBottom = f->mapTo(s, QPoint(0, f->height())).y();
        const ohm::TextField* first = nullptr;
        for (int t = 0; s->resultTextField(t); ++t) {
            const ohm::TextField* r = s->resultTextField(t);
            if (r->isVisible() && r->mapTo(s, QPoint(0, 0)).y() > fieldBottom &&
                (!first || r->mapTo(s, QPoint(0, 0)).y() < first->mapTo(s, QPoint(0, 0)).y()))
                first = r;
        }
        ASSERT_TRUE(first);
        EXPECT_LE(bottomOf(first), keysTop);
    }
}

// On the narrowest phone the keys leave the field typed and the screen's
// answer in sight together: the code's value under its drawing, the divider's
// R2 when R2 is asked for (its fifth result).
TEST(KeyboardReading, TheKeysLeaveTheFieldAndTheAnswerInSight) {
    const struct {
        const char* name;
        int group, subtool, field;
        std::function<QWidget*(CalculatorScreen*)> answer;
    } cases[] = {
        {"C code", 24, 6, 1, [](CalculatorScreen* s) { return static_cast<CodeConverterScreen*>(s)->conversionLabel(0); }},
        {"4-band code", 24, 0, 1, [](CalculatorScreen* s) { return static_cast<ColourCodeScreen*>(s)->conversionLabel(0); }},
        {"R2 = ?", 1, 2, 1, [](CalculatorScreen* s) {
             auto* d = static_cast<Calc1ViewControllerSub3bIPAD*>(s);
             d->changeCalculationTypeSegment(2);
             return static_cast<QWidget*>(d->resultTextField(d->solvedResult()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenHarness h(ScreenHarness::Mode::Touch, ohm::Idiom::Phone);
        ohm::DeviceProfile::current().width = 320;
        ohm::DeviceProfile::current().height = 568;
        h.window()->resize(320, 568);
        auto* s = dynamic_cast<CalculatorScreen*>(h.openWith([&c] {
            return c.group == 1 ? static_cast<ohm::ViewController*>(new Calc1ViewControllerSub3bIPAD)
                                : ohm::ScreenFactory::create(c.group, c.subtool, ohm::Idiom::Phone);
        }));
        ASSERT_TRUE(s);
        QWidget* answer = c.answer(s);
        ASSERT_TRUE(answer);
        ohm::TextField* f = s->textField(c.field);
        h.tap(f);
        h.settle();
        const QWidget* keys = ohm::InputPanel::dockedView();
        ASSERT_TRUE(keys && keys->isVisible());
        const int keysTop = keys->mapTo(h.window(), QPoint(0, 0)).y();
        for (const QWidget* w : {static_cast<const QWidget*>(f), static_cast<const QWidget*>(answer)}) {
            EXPECT_LE(w->mapTo(h.window(), QPoint(0, w->height())).y(), keysTop) << w->objectName().toStdString();
            EXPECT_GE(w->mapTo(h.window(), QPoint(0, 0)).y(), 0) << w->objectName().toStdString();
        }
    }
}
