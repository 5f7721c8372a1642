// Text rules, set-up preselection, the page handshake through the settings
// store, key marking, mode keys and keyboard sizes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "KeyboardRecorder.h"
#include "TempDataDir.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/InputPanel.h"
#include "platform/ui/TextField.h"

#include <QCoreApplication>

using namespace kbtest;

namespace {

ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
std::string storedPage() { return store().stringForKey("KeyBoardType").value_or("<absent>"); }
void showKeyboards() { ohm::NotificationCenter::defaultCenter().post("UIKeyboardDidShowNotification"); }
QStringList topLine(const KeyboardBase& kb) {
    QStringList t;
    for (KeyboardKey* k : kb.shiftButtons()) t << k->text();
    return t;
}

const QStringList kOhms{" ", " ", "mΩ", "Ω", "kΩ", "MΩ", "GΩ", " ", " "};
const QStringList kSeries{"0.1", "E6", "E12", "E24", "E48", "E96", "1-10", "10-100", "100-1000"};
const QStringList kVolts{" ", " ", "µV", "mV", "V", "kV", " ", " ", " "};

class Keyboards : public ::testing::Test {
protected:
    ohm::test::TempDataDir dir;
    Recorder rec;
    ohm::TextField field;
};

// --- text rules -------------------------------------------------------------

TEST_F(Keyboards, textRules) {
    struct Rule {
        bool minus;
        const char* before;
        int cursor;  // -1: at the end
        const char* keys;
        const char* after;
        std::string lastReport;
    };
    const Rule rules[] = {
        {false, "", -1, ".", ".", mainValue(0, "V", 0, "V", 1)},
        {false, "1.5", -1, "2", "1.52", mainValue(1.52, "V", 1.52, "V", 1)},
        {false, "", -1, "0 0 7", "007", mainValue(7, "V", 7, "V", 1)},
        {false, "5", -1, "del", "", mainValue(0, "V", 0, "V", 1)},
        {true, "12", -1, "-", "-12", mainValue(-12, "V", -12, "V", 1)},
        {true, "-12", -1, "-", "-12", mainValue(-12, "V", -12, "V", 1)},
        {true, "", -1, "-", "-", mainValue(0, "V", 0, "V", 1)},
        {true, "12", 1, "-", "-12", mainValue(-12, "V", -12, "V", 1)},
        {true, "-3", 1, "5", "-53", mainValue(-53, "V", -53, "V", 1)},
        // A "-" typed before or inside a negative number keeps its digits.
        {true, "-5", 0, "-", "-5", mainValue(-5, "V", -5, "V", 1)},
        {true, "-12", 2, "-", "-12", mainValue(-12, "V", -12, "V", 1)},
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(std::string(r.before) + " + " + r.keys);
        Recorder rec;
        ohm::TextField f;
        std::unique_ptr<UnitListKeyboard> kb;
        if (r.minus) {
            auto m = std::make_unique<MainKeyboardMinus>();
            m->setDelegate(&rec);
            kb = std::move(m);
        } else {
            auto m = std::make_unique<MainKeyboard>();
            m->setDelegate(&rec);
            kb = std::move(m);
        }
        kb->setTextView(&f);
        kb->setUnits(kVolts, "V");
        f.setText(r.before);
        if (r.cursor >= 0) f.setCursorPosition(r.cursor);
        int changes = 0;
        auto obs = ohm::NotificationCenter::defaultCenter().observe("UITextFieldTextDidChangeNotification", &f,
                                                                     [&](const ohm::Notification&) { ++changes; });
        ASSERT_TRUE(press(*kb, r.keys));
        EXPECT_EQ(f.text().toStdString(), r.after);
        ASSERT_FALSE(rec.log.empty());
        EXPECT_EQ(rec.log.back(), r.lastReport);
        EXPECT_EQ(changes, int(QString(r.keys).split(' ').size())) << "one text-change notification per key";
    }
}

// A second "." is refused: the typed digits stay, nothing is reported.
TEST_F(Keyboards, secondDotIsRefusedOnEveryKeyboard) {
    struct Case { const char* before; int cursor; };
    for (const Case c : {Case{"1.2", -1}, Case{"12.5", 1}, Case{".", 0}}) {
        SCOPED_TRACE(c.before);
        Recorder r;
        ohm::TextField f;
        MainKeyboard kb;
        kb.setTextView(&f);
        kb.setUnits(kVolts, "V");
        kb.setDelegate(&r);
        f.setText(c.before);
        if (c.cursor >= 0) f.setCursorPosition(c.cursor);
        int changes = 0;
        auto obs = ohm::NotificationCenter::defaultCenter().observe("UITextFieldTextDidChangeNotification", &f,
                                                                     [&](const ohm::Notification&) { ++changes; });
        ASSERT_TRUE(press(kb, "."));
        EXPECT_EQ(f.text().toStdString(), c.before);
        EXPECT_TRUE(r.log.empty());
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(Keyboards, componentKeyboardsShareTheTextRulesAndHideWithoutValue) {
    ResistorKeyboard kb;
    kb.setTextView(&field);
    kb.setKeyboardWithUnit("kΩ", "E12", "10-100", {});
    kb.setDelegate(&rec);
    field.setText("12.5");
    field.setCursorPosition(1);
    ASSERT_TRUE(press(kb, "."));
    EXPECT_EQ(field.text(), "12.5");
    EXPECT_EQ(field.cursorPosition(), 1);
    ASSERT_TRUE(field.becomeFirstResponder());
    rec.log.clear();
    ASSERT_TRUE(press(kb, "hide"));
    EXPECT_EQ(rec.log, std::vector<std::string>{"hide"});
    EXPECT_FALSE(field.isEditing());
}

TEST_F(Keyboards, disableDotMakesTheDotInert) {
    MainKeyboard kb;
    kb.disableDot();
    kb.setTextView(&field);
    kb.setUnits(kVolts, "V");
    kb.setDelegate(&rec);
    KeyboardKey* dot = keyTitled(kb.characterKeys(), ".");
    ASSERT_TRUE(dot);
    EXPECT_FALSE(dot->isEnabled());
    EXPECT_DOUBLE_EQ(dot->alpha(), 0.25);
    ASSERT_TRUE(press(kb, "1 . 5"));
    EXPECT_EQ(field.text(), "15");
    EXPECT_TRUE(keyTitled(kb.characterKeys(), "5")->isEnabled());
}

// --- set-up ----------------------------------------------------------------

TEST_F(Keyboards, setUpPreselectsEveryPageAndLeavesTheUnitPageName) {
    struct Row {
        std::function<std::unique_ptr<ComponentKeyboard>()> make;
        SetupTexts setup;
        int64_t unit, e1, e2, tol;
        const char* page;
    };
    auto make = [](auto tag) {
        return [] { return std::unique_ptr<ComponentKeyboard>(new typename decltype(tag)::type); };
    };
    const Row rows[] = {
        {make(std::type_identity<ResistorKeyboardWithTolerance>{}), {"kΩ", "E24", "10-100", "5%"}, 4, 3, 7, 6, "Ω"},
        {make(std::type_identity<ResistorKeyboard>{}), {"kΩ", "E24", "10-100", "5%"}, 4, 3, 7, 0, "Ω"},
        {make(std::type_identity<CapacitorKeyboard>{}), {"µF", "E6", "1-10", "5%"}, 4, 1, 6, 0, "F"},
        {make(std::type_identity<CapacitorKeyboardWithTolerance>{}), {"pF", "E96", "100-1000", "0.5%"}, 2, 5, 8, 3, "F"},
        {make(std::type_identity<CapacitorKeyboardWithTolerance>{}), {"pF", "E96", "100-1000", "0.1%"}, 2, 5, 8, 0, "F"},
        {make(std::type_identity<InductorKeyboard>{}), {"H", "0.1", "1-10", ""}, 6, 0, 6, 0, "H"},
        {make(std::type_identity<InductorKeyboardWithTolerance>{}), {"nH", "E48", "10-100", "0.05%"}, 3, 4, 7, 0, "H"},
        {make(std::type_identity<VoltageKeyboard>{}), {"kV", "E12", "10-100", "1%"}, 5, 0, 7, 0, "V"},
        {make(std::type_identity<VoltageKeyboardWithTolerance>{}), {"mV", "0.1", "10-100", "1%"}, 3, 0, 0, 6, "V"},
        {make(std::type_identity<FrequencyKeyboard>{}), {"GHz", "0.1", "100-1000", ""}, 6, 0, 8, 0, "Hz"},
        {make(std::type_identity<TimeKeyboard>{}), {"s", "E12", "1-10", ""}, 4, 0, 6, 0, "Sec"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.page) + " " + r.setup.unit);
        store().setString("HzE", "KeyBoardType");
        auto kb = r.make();
        kb->setKeyboardWithUnit(QString::fromUtf8(r.setup.unit), r.setup.series, r.setup.decade, r.setup.tolerance);
        EXPECT_EQ(kb->selUnit, r.unit);
        EXPECT_EQ(kb->selUnitE1, r.e1);
        EXPECT_EQ(kb->selUnitE2, r.e2);
        EXPECT_EQ(kb->selUnitT, r.tol);
        EXPECT_EQ(storedPage(), r.page);
        EXPECT_EQ(topLine(*kb), kb->unitArray_O) << "ends with the unit titles on the top line";
        EXPECT_EQ(kb->unitArray, kb->unitArray_O);

        // Texts that match no key leave every index as it was.
        kb->setKeyboardWithUnit("x", "E7", "1-100", "3%");
        EXPECT_EQ(kb->selUnit, r.unit);
        EXPECT_EQ(kb->selUnitE1, r.e1);
        EXPECT_EQ(kb->selUnitE2, r.e2);
        EXPECT_EQ(kb->selUnitT, r.tol);
    }
}

TEST_F(Keyboards, theKeyboardSetUpLastLeavesItsPageName) {
    ResistorKeyboard r;
    CapacitorKeyboard c;
    r.setKeyboardWithUnit("kΩ", "E12", "1-10", {});
    c.setKeyboardWithUnit("nF", "E12", "1-10", {});
    EXPECT_EQ(storedPage(), "F");
    EXPECT_EQ(c.selUnitF, 3);
    EXPECT_EQ(c.unitArray_F.at(3), "nF");
}

TEST_F(Keyboards, setUnitsShowsTheGivenKeysAndMarksOnlyTheSavedUnit) {
    for (bool minus : {false, true}) {
        SCOPED_TRACE(minus ? "MainKeyboardMinus" : "MainKeyboard");
        std::unique_ptr<UnitListKeyboard> kb;
        if (minus) kb = std::make_unique<MainKeyboardMinus>();
        else kb = std::make_unique<MainKeyboard>();
        kb->setUnits({" ", "mA", "A", " ", " ", " ", " ", " ", " "}, "A");
        kb->setUnits(kVolts, "mV");
        EXPECT_EQ(kb->selUnit, 3);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(kb->shiftButtons()[i]->isVisibleTo(kb.get()), i >= 2 && i <= 5) << i;
            EXPECT_EQ(kb->shiftButtons()[i]->isMarked(), i == 3) << i;
        }
    }
}

TEST_F(Keyboards, aShorterUnitListReadsAsBlankKeys) {
    MainKeyboard kb;
    kb.setTextView(&field);
    kb.setDelegate(&rec);
    kb.setUnits({" ", " ", "ps", "ns", "µs", "ms", "s", "min", "hrs"}, "hrs");
    kb.setUnits({"mA", "A"}, "µA");
    ASSERT_TRUE(press(kb, "2"));
    EXPECT_EQ(rec.log, std::vector<std::string>{mainValue(2, " ", 2, "", 1)});
}

// --- page key and handshake ------------------------------------------------

TEST_F(Keyboards, pageKeyCyclesThroughTheKeyboardsOwnPages) {
    struct Row {
        std::function<std::unique_ptr<ComponentKeyboard>()> make;
        const char* start;
        std::vector<std::string> after;
    };
    auto make = [](auto tag) {
        return [] { return std::unique_ptr<ComponentKeyboard>(new typename decltype(tag)::type); };
    };
    const Row rows[] = {
        {make(std::type_identity<ResistorKeyboard>{}), "Ω", {"ΩE", "Ω", "ΩE"}},
        {make(std::type_identity<ResistorKeyboardWithTolerance>{}), "Ω", {"ΩE", "ΩT", "Ω"}},
        {make(std::type_identity<CapacitorKeyboard>{}), "ΩE", {"F", "FE", "F"}},
        {make(std::type_identity<CapacitorKeyboardWithTolerance>{}), "F", {"FE", "FT", "F"}},
        {make(std::type_identity<InductorKeyboardWithTolerance>{}), "HT", {"H", "HE", "HT"}},
        {make(std::type_identity<VoltageKeyboardWithTolerance>{}), "V", {"VT", "V", "VT"}},
        {make(std::type_identity<VoltageKeyboard>{}), "VT", {"V", "VE", "V"}},
        {make(std::type_identity<TimeKeyboard>{}), "Sec", {"SecE", "Sec"}},
        {make(std::type_identity<FrequencyKeyboard>{}), "Hz", {"HzE", "Hz"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.start);
        auto kb = r.make();
        store().setString(r.start, "KeyBoardType");
        for (const std::string& name : r.after) {
            kb->changeTopLineButton()->click();
            EXPECT_EQ(storedPage(), name);
            const bool e = QString::fromStdString(name).endsWith('E');
            const bool t = QString::fromStdString(name).endsWith('T');
            EXPECT_EQ(topLine(*kb), e ? kb->unitArray_E : t ? kb->unitArray_T : kb->unitArray_O);
            EXPECT_EQ(kb->keyboardBackground()->pictureName(), e ? "Keyboard_Units_ESeries" : "Keyboard_Units");
        }
    }
}

TEST_F(Keyboards, didShowFollowsTheStoredPage) {
    enum Shown { Unit, E, T };
    struct Row {
        std::function<std::unique_ptr<ComponentKeyboard>()> make;
        const char* page;
        bool call;  // a value under "KeyBoardCallViaButton" before the appearance
        Shown shown;
    };
    auto make = [](auto tag) {
        return [] { return std::unique_ptr<ComponentKeyboard>(new typename decltype(tag)::type); };
    };
    const Row rows[] = {
        {make(std::type_identity<ResistorKeyboard>{}), "ΩE", false, Unit},
        {make(std::type_identity<ResistorKeyboard>{}), "ΩE", true, E},
        {make(std::type_identity<ResistorKeyboardWithTolerance>{}), "ΩT", false, T},
        {make(std::type_identity<VoltageKeyboardWithTolerance>{}), "VT", false, Unit},
        {make(std::type_identity<VoltageKeyboardWithTolerance>{}), "VT", true, T},
        {make(std::type_identity<FrequencyKeyboard>{}), "HzE", true, E},
        {make(std::type_identity<CapacitorKeyboard>{}), "ΩE", true, Unit},  // another keyboard's page
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.page) + (r.call ? " call" : ""));
        store().removeObjectForKey("KeyBoardCallViaButton");
        auto kb = r.make();
        kb->setKeyboardWithUnit(kb->unitArray_O.at(4), "E12", "1-10", "1%");
        kb->changeTopLineButton()->click();  // leave the unit page and come back
        while (QString::fromStdString(storedPage()) != kb->design().unitPage) kb->changeTopLineButton()->click();
        store().setString(r.page, "KeyBoardType");
        if (r.call) store().setString("YES", "KeyBoardCallViaButton");
        showKeyboards();
        EXPECT_EQ(topLine(*kb), r.shown == E ? kb->unitArray_E : r.shown == T ? kb->unitArray_T : kb->unitArray_O);
        EXPECT_EQ(store().stringForKey("KeyBoardCallViaButton"), "NO");
        EXPECT_EQ(storedPage(), r.page) << "an appearance writes no page name";
    }
}

TEST_F(Keyboards, theEPageNeedsAnEarlierAppearance) {
    ResistorKeyboard kb;
    kb.setKeyboardWithUnit("kΩ", "E12", "1-10", {});
    store().setString("ΩE", "KeyBoardType");
    showKeyboards();
    EXPECT_EQ(topLine(kb), kOhms);
    EXPECT_EQ(store().stringForKey("KeyBoardCallViaButton"), "NO");
    showKeyboards();
    EXPECT_EQ(topLine(kb), kSeries);
    EXPECT_EQ(kb.keyboardBackground()->pictureName(), "Keyboard_Units_ESeries");
}

TEST_F(Keyboards, aButtonCallOpensTheEPageWhenTheFieldsKeyboardDocks) {
    QWidget window;
    window.resize(1180, 820);
    auto* f = new ohm::TextField(&window);
    window.show();
    ResistorKeyboard kb;
    kb.setTextView(f);
    kb.setKeyboardWithUnit("kΩ", "E12", "1-10", {});
    EXPECT_EQ(f->inputView(), &kb);
    // The screen's side of an E-button press.
    store().setString("ΩE", "KeyBoardType");
    ASSERT_TRUE(f->becomeFirstResponder());
    store().setString("YES", "KeyBoardCallViaButton");
    QCoreApplication::processEvents();
    EXPECT_EQ(ohm::InputPanel::dockedView(), &kb);
    EXPECT_EQ(kb.height(), KeyboardBase::keyboardSize().height());
    EXPECT_EQ(topLine(kb), kSeries);
    EXPECT_EQ(store().stringForKey("KeyBoardCallViaButton"), "NO");
    f->resignFirstResponder();
    QCoreApplication::processEvents();
}

TEST_F(Keyboards, twoKeyboardsShareTheStoredPage) {
    ResistorKeyboard a, b;
    a.setKeyboardWithUnit("kΩ", "E12", "1-10", {});
    b.setKeyboardWithUnit("Ω", "E6", "10-100", {});
    a.changeTopLineButton()->click();
    EXPECT_EQ(storedPage(), "ΩE");
    EXPECT_EQ(topLine(b), kOhms) << "the other keyboard changes on its next appearance";
    store().setString("YES", "KeyBoardCallViaButton");
    showKeyboards();
    EXPECT_EQ(topLine(b), kSeries);
    // Its next page-key press starts from the shared name.
    b.changeTopLineButton()->click();
    EXPECT_EQ(storedPage(), "Ω");
}

TEST_F(Keyboards, aForeignPageNameLeavesTheShownPageWorking) {
    ResistorKeyboard r;
    CapacitorKeyboard c;
    r.setTextView(&field);
    r.setKeyboardWithUnit("Ω", "E12", "1-10", {});
    c.setKeyboardWithUnit("nF", "E12", "1-10", {});
    r.setDelegate(&rec);
    ASSERT_EQ(storedPage(), "F");
    field.setText("3");
    ASSERT_TRUE(press(r, "u:kΩ"));
    EXPECT_EQ(r.selUnit, 4);
    EXPECT_TRUE(r.shiftButtons()[4]->isMarked());
    EXPECT_EQ(rec.log, (std::vector<std::string>{value(3, "kΩ", 3000, "Ω"), slider(11, 12, 8.2, 1, 1000)}));
}

TEST_F(Keyboards, someKeyboardsWaitForTheirPageNameBeforeShowingAPage) {
    store().setString("HE", "KeyBoardType");
    InductorKeyboard waiting;
    TimeKeyboard time;
    ResistorKeyboard always;
    EXPECT_EQ(topLine(waiting), QStringList(9, " "));
    EXPECT_EQ(waiting.keyboardBackground()->pictureName(), "");
    EXPECT_EQ(topLine(time), QStringList(9, " "));
    EXPECT_EQ(topLine(always), kOhms);
    store().setString("H", "KeyBoardType");
    InductorKeyboard shown;
    EXPECT_EQ(shown.shiftButtons()[4]->text(), "µH");
    EXPECT_EQ(shown.keyboardBackground()->pictureName(), "Keyboard_Units");
}

// --- marking ----------------------------------------------------------------

TEST_F(Keyboards, ePageMarksSeriesLargeAndDecadeSmall) {
    ResistorKeyboard kb;
    kb.setKeyboardWithUnit("kΩ", "E12", "10-100", {});
    kb.changeTopLineButton()->click();
    struct Look {
        int key;
        bool bold, marked;
        qreal size;
    };
    for (const Look& l : {Look{2, true, true, 18}, Look{7, true, true, 12}, Look{0, false, false, 18},
                          Look{8, false, false, 12}}) {
        SCOPED_TRACE(l.key);
        KeyboardKey* k = kb.shiftButtons()[l.key];
        EXPECT_EQ(k->titleBold(), l.bold);
        EXPECT_EQ(k->isMarked(), l.marked);
        EXPECT_EQ(k->titleSize(), l.size);
    }
    kb.changeTopLineButton()->click();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(kb.shiftButtons()[i]->isMarked(), i == 4) << i;
}

// --- mode keyboards ----------------------------------------------------------

TEST_F(Keyboards, modeKeyboardsEnableTheKeysOfTheStoredMode) {
    struct Row {
        bool hex;
        const char* page;
        QString enabled;  // one-character titles; "*" every key
    };
    const Row rows[] = {
        {true, "BIN", "01"},         {true, "OCT", "01234567"},      {true, "DEC", "0123456789"},
        {true, "HEX", "0123456789ABCDEF "}, {true, "Ω", "*"},       {false, "RLC-R", "0123456789R"},
        {false, "RLC-C", "0123456789DFGJKM"}, {false, "HEX", "*"},
    };
    HexOctDecBinKeyboard hex;
    RLCCodeKeyboard code;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        store().setString(r.page, "KeyBoardType");
        showKeyboards();
        const KeyboardBase& kb = r.hex ? static_cast<KeyboardBase&>(hex) : code;
        ASSERT_EQ(kb.characterKeys().size(), 18);
        for (KeyboardKey* k : kb.characterKeys()) {
            const bool on = r.enabled == "*" || r.enabled.contains(k->text());
            EXPECT_EQ(k->isEnabled(), on) << k->text().toStdString();
            EXPECT_DOUBLE_EQ(k->alpha(), on ? 1 : 0.5);
        }
    }
}

TEST_F(Keyboards, numberBaseKeyboardFollowsTheModeWhenAttached) {
    HexOctDecBinKeyboard kb;
    store().setString("BIN", "KeyBoardType");
    EXPECT_TRUE(keyTitled(kb.characterKeys(), "7")->isEnabled());
    kb.setTextView(&field);
    EXPECT_FALSE(keyTitled(kb.characterKeys(), "7")->isEnabled());
    kb.setDelegate(&rec);
    ASSERT_TRUE(press(kb, "1 7 0"));
    EXPECT_EQ(field.text(), "10");
}

// --- sizes --------------------------------------------------------------------

TEST(KeyboardSize, followsIdiomWidthAndInset) {
    const ohm::DeviceProfile saved = ohm::DeviceProfile::current();
    const ohm::AppState::ScreenMetrics savedMetrics = ohm::AppState::screenMetrics();
    struct Row {
        ohm::Idiom idiom;
        float width, inset;
        QSize size;
        const char* variant;
    };
    const Row rows[] = {
        {ohm::Idiom::Pad, 1024, 0, {1024, 230}, "iPad"},   {ohm::Idiom::Pad, 1024, 20, {1024, 286}, "iPadX"},
        {ohm::Idiom::Phone, 320, 0, {320, 115}, "iPhone"}, {ohm::Idiom::Phone, 375, 34, {375, 168}, "iPhoneX"},
        {ohm::Idiom::Pad, 0, 0, {1180, 265}, "iPad"},  // not measured: the window width
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.variant);
        ohm::DeviceProfile p = saved;
        p.idiom = r.idiom;
        p.width = 1180;
        ohm::DeviceProfile::setCurrent(p);
        ohm::AppState::screenMetrics().width = r.width;
        ohm::AppState::screenMetrics().bottomInset = r.inset;
        EXPECT_EQ(KeyboardBase::keyboardSize(), r.size);
        EXPECT_EQ(KeyboardBase::layoutVariant(), r.variant);
        MainKeyboard kb;
        EXPECT_EQ(kb.height(), r.size.height());
    }
    ohm::DeviceProfile::setCurrent(saved);
    ohm::AppState::screenMetrics() = savedMetrics;
}

}  // namespace
