#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "TempDataDir.h"
#include "core/services/USPopupViewController.h"
#include "platform/foundation/AppState.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Popover.h"

namespace {

using ohm::Value;
ohm::SettingsStore& settings() { return ohm::SettingsStore::standard(); }

struct Delegate : USPopupViewControllerDelegate {
    int returns = 0;
    void returnFromPopup(USPopupViewController*) override { ++returns; }
};

class UnitPopover : public ::testing::Test {
protected:
    void SetUp() override { ohm::AppState::setMacMode(true); }
    void TearDown() override { ohm::AppState::setMacMode(true); }

    // Opens the popover on `page` for field 1 of "C2S1" and taps `title`.
    void choose(const char* page, const QString& title) {
        settings().setString(page, "KeyBoardType");
        USPopupViewController popup;
        popup.setDelegate(&delegate);
        popup.setIsKeyboardUnitButton(true);
        popup.setTool("C2S1");
        popup.setSelectedTextField(1);
        popup.loadViewIfNeeded();
        titles = popup.unitArray;
        for (QPushButton* b : popup.choiceButtons())
            if (b->text() == title) QTest::mouseClick(b, Qt::LeftButton);
    }
    Value key(const char* suffix) { return settings().objectForKey(std::string("C2S1") + suffix); }

    ohm::test::TempDataDir dir;
    Delegate delegate;
    QStringList titles;
};

TEST_F(UnitPopover, UnitChoiceWritesUnitValueBaseAndFactors) {
    settings().setString("4.7", "C2S1TF_1_dVal");
    choose("Ω", QString::fromUtf8("kΩ"));
    EXPECT_EQ(titles, QStringList({"mΩ", "Ω", "kΩ", "MΩ", "GΩ"}));
    EXPECT_EQ(key("TF_1_dUnit"), Value("kΩ"));
    EXPECT_EQ(key("TF_1_rVal"), Value(4700.0));
    EXPECT_EQ(key("TF_1_rUnit"), Value("Ω"));
    EXPECT_EQ(key("SL_1_rF"), Value(1000.0));
    EXPECT_EQ(key("TF_1_rF"), Value(1000.0));
    EXPECT_EQ(delegate.returns, 1);

    choose("°C", "K");  // shown only: no conversion, base stays
    EXPECT_EQ(key("TF_1_rVal"), Value(4.7));
    EXPECT_EQ(key("TF_1_rUnit"), Value("°C"));
    choose("Sec", "ms");
    EXPECT_EQ(key("TF_1_rUnit"), Value("Sec"));
    EXPECT_EQ(key("TF_1_rVal"), Value(0.0047));
}

TEST_F(UnitPopover, SeriesDecadeAndTolerancePages) {
    settings().setString("10-100", "C2S1TF_1_EVal2");
    settings().setInteger(40, "C2S1SL_1_SndVal");
    choose("ΩE", "E24");
    EXPECT_EQ(key("TF_1_EVal1"), Value("E24"));
    EXPECT_EQ(key("SL_1_MinVal"), Value(0.0));
    EXPECT_EQ(key("SL_1_MaxVal"), Value(23.0));
    EXPECT_EQ(key("SL_1_SndVal"), Value(23));  // held on the shorter list
    EXPECT_EQ(key("TF_1_EVal2"), Value("10-100"));
    choose("FE", "100-1000");
    EXPECT_EQ(key("TF_1_EVal2"), Value("100-1000"));
    EXPECT_EQ(key("SL_1_dF"), Value(100.0));
    EXPECT_EQ(key("TF_1_EVal1"), Value("E24"));

    choose("HzE", "10-100");
    EXPECT_EQ(titles, QStringList({"1-10", "10-100", "100-1000"}));
    EXPECT_EQ(key("TF_1_EVal1"), Value("0.1"));
    EXPECT_EQ(key("SL_1_MaxVal"), Value(89.0));
    EXPECT_EQ(key("SL_1_dF"), Value(10.0));

    choose("FT", "2%");
    EXPECT_EQ(titles.first(), "0.5%");
    EXPECT_EQ(key("TF_1_TVal"), Value("2%"));
    EXPECT_EQ(key("TF_1_TrVal"), Value(0.02));
    choose("VT", "0.05%");
    EXPECT_EQ(titles.last(), "1%");
    EXPECT_EQ(key("TF_1_TrVal"), Value(0.0005));
    EXPECT_EQ(delegate.returns, 5);
}

TEST_F(UnitPopover, NoButtonsForResultUnitsOrUnknownPages) {
    choose("XYZ", "x");
    EXPECT_TRUE(titles.isEmpty());
    ohm::AppState::setMacMode(false);
    settings().setString("Ω", "KeyBoardType");
    USPopupViewController popup;  // result units: the screen adds its own buttons
    popup.loadViewIfNeeded();
    EXPECT_TRUE(popup.unitArray.isEmpty());
    EXPECT_TRUE(popup.choiceButtons().isEmpty());
    EXPECT_EQ(delegate.returns, 0);
}

TEST_F(UnitPopover, PresentedBelowTheButtonWithAGenericKeyboardsUnits) {
    QWidget view;
    view.resize(600, 400);
    auto* button = new QPushButton("mA", &view);
    button->setGeometry(100, 50, 60, 30);
    view.show();
    settings().setString("A", "KeyBoardType");
    settings().setString("250", "C2S1TF_2_dVal");
    ohm::Popover* popover =
        USPopupViewController::presentForField(&view, button, "C2S1", 2, &delegate, {" ", "µA", "mA", "A", " "});
    ASSERT_NE(popover, nullptr);
    auto* popup = qobject_cast<USPopupViewController*>(popover->content());
    ASSERT_EQ(popup->choiceButtons().size(), 3);
    EXPECT_EQ(popup->preferredContentSize(), QSize(100, 118));
    QTest::mouseClick(popup->choiceButtons()[1], Qt::LeftButton);
    EXPECT_EQ(settings().doubleForKey("C2S1TF_2_rVal"), 0.25);
    EXPECT_EQ(settings().stringForKey("C2S1TF_2_rUnit"), "A");
    EXPECT_EQ(delegate.returns, 1);
    popover->dismiss(false);
    delete popover;
}

}  // namespace

namespace {

// The popover lights the field's present choice and starts the arrow keys on it.
TEST_F(UnitPopover, PresentChoiceIsMarkedAndFocused) {
    struct Case {
        const char* page;
        const char* suffix;
        const char* stored;
        QStringList marked;
    };
    // A series page has a present series and a present decade.
    const Case cases[] = {{"Ω", "TF_1_dUnit", "kΩ", {"kΩ"}}, {"ΩE", "TF_1_EVal1", "E24", {"E24", "1-10"}},
                          {"ΩE", "TF_1_EVal2", "10-100", {"E24", "10-100"}}};
    QWidget view;
    view.resize(400, 400);
    view.show();
    for (const Case& c : cases) {
        settings().setString(c.page, "KeyBoardType");
        settings().setString("1-10", "C2S1TF_1_EVal2");
        settings().setString(c.stored, std::string("C2S1") + c.suffix);
        auto* button = new QPushButton("unit", &view);
        QPointer<ohm::Popover> popover = USPopupViewController::presentForField(&view, button, "C2S1", 1, &delegate);
        ASSERT_TRUE(popover);
        auto* content = qobject_cast<USPopupViewController*>(popover->content());
        ASSERT_NE(content, nullptr);
        QStringList checked;
        for (QPushButton* b : content->choiceButtons())
            if (b->isChecked()) checked << b->text();
        EXPECT_EQ(checked, c.marked) << c.page << " " << c.suffix;
        auto* focused = qobject_cast<QPushButton*>(view.focusWidget());
        EXPECT_TRUE(focused && focused->text() == c.marked[0]) << c.stored;
        popover->dismiss(false);
        delete popover;
    }
}

}  // namespace
