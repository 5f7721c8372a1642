// The numbers a screen shows are the values it holds: small results are not
// cut to zero, a typed value of any size is written back as itself, and the
// labels over a drawing repeat a field as it reads while it is typed.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QLabel>
#include <QPushButton>

#include "ScreenHarness.h"
#include "core/calculator/CalculatorScreen.h"
#include "core/services/ScreenFactory.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"

using ohm::test::ScreenHarness;

namespace {

CalculatorScreen* open(ScreenHarness& h, int group, int subtool) {
    return dynamic_cast<CalculatorScreen*>(h.openTool(group, subtool));
}


// The first field whose unit button shows `unit`.
int fieldIn(const CalculatorScreen* s, const QString& unit) {
    for (int k = 1; k <= s->numberOfTextFields(); ++k)
        if (s->unitButton(k) && s->unitButton(k)->text() == unit) return k;
    return 0;
}

}  // namespace

TEST(ShownValues, SmallResultsKeepTheirDigits) {
    struct Case {
        const char* what;
        int group, subtool, field;
        const char* typed;
        int result;
        const char* shown;
    };
    const Case cases[] = {
        {"−26 dB power ratio", 32, 1, 5, "-26", 5, "2.51e-3"},
        {"−26 dB voltage ratio", 32, 1, 5, "-26", 4, "0.0501"},
        {"−60 dB power ratio", 32, 1, 5, "-60", 5, "1.0e-6"},
        {"−60 dB voltage ratio", 32, 1, 5, "-60", 4, "1.0e-3"},
        {"0 dBm into 50 Ω: I_eff in A", 32, 0, 3, "0", 2, "4.47e-3"},
        {"1 W into 50 Ω: I_eff in A", 32, 0, 1, "1", 2, "0.141"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenHarness h;
        CalculatorScreen* s = open(h, c.group, c.subtool);
        ASSERT_TRUE(s);
        h.retype(s->textField(c.field), c.typed);
        EXPECT_EQ(s->resultTextField(c.result)->text(), c.shown);
    }
}

TEST(ShownValues, TypedValuesOfAnySizeStayTheirValue) {
    ScreenHarness h;
    CalculatorScreen* s = open(h, 4, 0);  // the 555 monostable: T = R·C·ln 3
    ASSERT_TRUE(s);
    const int r = fieldIn(s, "kΩ"), c = fieldIn(s, "µF");
    ASSERT_TRUE(r && c);
    // Without a unit a power of ten is in the unit shown (1e30 kΩ); with one, in that.
    h.retype(s->textField(r), "1e27");
    EXPECT_DOUBLE_EQ(s->value(r), 1e30);
    h.retype(s->textField(r), "1e30 Ω");
    h.retype(s->textField(c), "1e-30 F");
    EXPECT_EQ(s->textField(r)->text(), "1e30");
    EXPECT_EQ(s->unitButton(r)->text(), "Ω");
    EXPECT_EQ(s->textField(c)->text(), "1e-30");
    EXPECT_EQ(s->unitButton(c)->text(), "F");
    EXPECT_DOUBLE_EQ(s->value(r), 1e30);
    EXPECT_DOUBLE_EQ(s->value(c), 1e-30);
    EXPECT_EQ(s->resultTextField(0)->text(), "1.1");
    // Beyond a double's range either way: not read, the last value kept.
    for (const char* beyond : {"1e-400", "1e400"}) {
        h.paste(s->textField(c), beyond);
        EXPECT_EQ(s->textField(c)->text(), "1e-30") << beyond;
        EXPECT_DOUBLE_EQ(s->value(c), 1e-30) << beyond;
    }
    // An exponent with the base unit named shows in the unit of its size.
    h.retype(s->textField(c), "4.7e-9 F");
    EXPECT_EQ(s->textField(c)->text(), "4.7");
    EXPECT_EQ(s->unitButton(c)->text(), "nF");
}

TEST(ShownValues, LabelsRepeatAFieldAsItReadsWhileTyped) {
    ScreenHarness h;
    CalculatorScreen* s = open(h, 4, 0);
    ASSERT_TRUE(s);
    const int r = fieldIn(s, "kΩ");
    ASSERT_TRUE(r);
    const auto labelled = [&](const QString& text) {
        for (int tag = 0; tag < 4; ++tag)
            if (s->rLabel(tag) && s->rLabel(tag)->text() == text) return true;
        return false;
    };
    h.clear(s->textField(r));
    h.type(s->textField(r), "2M2");
    EXPECT_TRUE(labelled(QString::fromUtf8("2.2 MΩ")));
    // The unit button changes with the text, once typing ends.
    EXPECT_EQ(s->unitButton(r)->text(), QString::fromUtf8("kΩ"));
    // Unreadable, or emptied: no number, never a part of the text read on the way.
    h.type(s->textField(r), "x");
    EXPECT_TRUE(labelled(QString::fromUtf8("–")));
    h.endEditing(s->textField(r));
    EXPECT_TRUE(labelled(QString::fromUtf8("–")));
    EXPECT_EQ(s->unitButton(r)->text(), QString::fromUtf8("kΩ"));
    h.retype(s->textField(r), "2M2");
    EXPECT_EQ(s->unitButton(r)->text(), QString::fromUtf8("MΩ"));
    EXPECT_TRUE(labelled(QString::fromUtf8("2.2 MΩ")));
    h.clear(s->textField(r));
    EXPECT_TRUE(labelled(QString::fromUtf8("–")));
}

// A picture with values over it, on its page's ground, is copied straight
// into the window's pixels as the values move: the window shows what a grab
// of the picture draws through a painter, the values over it included.
TEST(ShownValues, APictureUnderMovingValuesShowsAsAGrabDrawsIt) {
    ScreenHarness h;
    CalculatorScreen* s = open(h, 1, 4);  // star and delta: values on the drawing
    ASSERT_TRUE(s);
    auto* picture = s->findChild<QLabel*>(QStringLiteral("picture0"));
    ASSERT_TRUE(picture);
    auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
    ASSERT_TRUE(pixels);
    h.tap(s->textField(1));
    for (const char* keys : {"1", "7", "0", "5"}) {
        SCOPED_TRACE(keys);
        h.type(s->textField(1), QString::fromUtf8(keys));
        h.settle();
        const QRect at(picture->mapTo(h.window(), QPoint()), picture->size());
        EXPECT_EQ(pixels->copy(at), picture->grab().toImage().convertToFormat(pixels->format()));
    }
    EXPECT_TRUE(picture->testAttribute(Qt::WA_OpaquePaintEvent));
}

// Keys typed on pages of many values, on the pad and on the phone (its
// keyboard over the page's last values): the window's pixels are the very
// pixels a grab of the window draws through the painter, wherever the
// fields, buttons, labels and drawings painted themselves straight into them.
TEST(ShownValues, KeysShowOnTheWindowAsAGrabDrawsIt) {
    for (const ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
    for (const auto& [group, subtool] : {std::pair{1, 4}, {1, 9}, {1, 18}, {8, 4}, {24, 3}}) {
        SCOPED_TRACE(testing::Message() << (idiom == ohm::Idiom::Phone ? "phone " : "pad ") << group << "." << subtool);
        ScreenHarness h(ScreenHarness::Mode::Mac, idiom);
        auto* s = h.openTool(group, subtool);
        ASSERT_TRUE(s);
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        auto* field = s->findChild<ohm::TextField*>(QStringLiteral("textField1"));
        ASSERT_TRUE(field);
        h.tap(field);
        for (const char* keys : {"1", "7", "0"}) {
            SCOPED_TRACE(keys);
            h.type(field, QString::fromUtf8(keys));
            h.settle();
            EXPECT_EQ(*pixels, h.window()->grab().toImage().convertToFormat(pixels->format()));
        }
    }
}

// Every screen, two keys typed in its first field, on the pad and the phone,
// with the mouse in the light and by touch in the dark (the keyboard over
// the page): the window's pixels as a grab of the window draws them.
TEST(ShownValues, EveryScreenShowsOnTheWindowAsAGrabDrawsIt) {
    for (const bool touch : {false, true})
    for (const ohm::Idiom idiom : {ohm::Idiom::Pad, ohm::Idiom::Phone})
    for (int group = 1; group <= 40; ++group)
    for (int subtool = 0; subtool <= 14; ++subtool) {
        if (!ohm::ScreenFactory::has(group, subtool, idiom)) continue;
        SCOPED_TRACE(testing::Message() << (touch ? "touch, dark, " : "mouse, light, ")
                                        << (idiom == ohm::Idiom::Phone ? "phone " : "pad ") << group << "." << subtool);
        ScreenHarness h(touch ? ScreenHarness::Mode::Touch : ScreenHarness::Mode::Mac, idiom);
        ohm::SettingsStore::standard().setBool(touch, "UseDarkMode");
        auto* s = h.openTool(group, subtool);
        ASSERT_TRUE(s);
        auto* field = s->findChild<ohm::TextField*>(QStringLiteral("textField1"));
        if (!field) continue;
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        h.tap(field);
        for (const char* keys : {"1", "7"}) h.type(field, QString::fromUtf8(keys));
        h.settle();
        const QImage grab = h.window()->grab().toImage().convertToFormat(pixels->format());
        if (*pixels == grab) continue;
        QRect differs;
        for (int y = 0; y < grab.height(); ++y)
            for (int x = 0; x < grab.width(); ++x)
                if (pixels->pixel(x, y) != grab.pixel(x, y)) differs |= QRect(x, y, 1, 1);
        ADD_FAILURE() << "the window differs from a grab in " << differs.x() << "," << differs.y() << " "
                      << differs.width() << "x" << differs.height();
    }
    ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
}
