// The colour-band pickers through what the user touches: wheel rows, chart
// cells, "pick and close", the close control and the popup's closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "TempDataDir.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ModalPopup.h"
#include "platform/ui/Switch.h"
#include "platform/ui/WheelPicker.h"
#include "tools/bands/BandedDrawing.h"
#include "tools/bands/ColourBandPickers.h"
#include "tools/bands/formulas/CreateCapacitor.h"
#include "tools/bands/formulas/CreateInductor.h"
#include "tools/bands/formulas/CreateResistor.h"
#include "TestClock.h"

namespace {

struct Report {
    double value = 0, tolerance = 0, voltage = 0;
};

// One delegate for every picker: it records what arrives.
struct Recorder : ResistorPicker4BandViewControllerDelegate,
                  ResistorPicker5BandViewControllerDelegate,
                  CapacitorPicker4BandViewControllerDelegate,
                  CapacitorPicker5BandViewControllerDelegate,
                  InductorPicker4BandViewControllerDelegate {
    std::optional<Report> picked, dismissed;
    int cancels = 0;

    void returnFromResistorPicker(ResistorPicker4BandViewController*, double v, double t) override { picked = {v, t}; }
    void returnFromResistorPicker(ResistorPicker5BandViewController*, double v, double t) override { picked = {v, t}; }
    void returnFromCapacitorPicker(CapacitorPicker4BandViewController*, double v, double t) override { picked = {v, t}; }
    void returnFromCapacitorPicker(CapacitorPicker5BandViewController*, double v, double t, double u) override {
        picked = {v, t, u};
    }
    void returnFromInductorPicker(InductorPicker4BandViewController*, double v, double t) override { picked = {v, t}; }
    void resistorPickerViewDismissedWithValue(double v, double t) override { dismissed = {v, t}; }
    void capacitorPickerViewDismissedWithValue(double v, double t) override { dismissed = {v, t}; }
    void capacitorPickerViewDismissedWithValue(double v, double t, double u) override { dismissed = {v, t, u}; }
    void inductorPickerViewDismissedWithValue(double v, double t) override { dismissed = {v, t}; }
    void cancelButtonClicked(ResistorPicker4BandViewController*) override { ++cancels; }
    void cancelButtonClicked(ResistorPicker5BandViewController*) override { ++cancels; }
    void cancelButtonClicked(CapacitorPicker4BandViewController*) override { ++cancels; }
    void cancelButtonClicked(CapacitorPicker5BandViewController*) override { ++cancels; }
    void cancelButtonClicked(InductorPicker4BandViewController*) override { ++cancels; }
};

// A component as a screen has it: drawn first (which writes the ring keys),
// then handed to a new picker of its kind.
struct Component {
    enum Kind { R4, R5, C4, C5, L4 } kind;
    double value, tolerance, voltage = 0;
    double lowest = 1;  // resistors: the lowest value drawn
};

std::unique_ptr<ColourBandPicker> openPicker(const Component& c, Recorder& rec, bool show = true) {
    std::unique_ptr<ColourBandPicker> p;
    switch (c.kind) {
    case Component::R4: {
        CreateResistor::for4BandTPTfromValue(c.value, c.tolerance, 1, c.lowest);
        auto* r = new ResistorPicker4BandViewController;
        r->setDelegate(&rec);
        p.reset(r);
        break;
    }
    case Component::R5: {
        CreateResistor::for5BandTPTfromValue(c.value, c.tolerance, 1, c.lowest);
        auto* r = new ResistorPicker5BandViewController;
        r->setDelegate(&rec);
        p.reset(r);
        break;
    }
    case Component::C4: {
        CreateCapacitor::for4BandTPTfromValue(c.value, c.tolerance);
        auto* r = new CapacitorPicker4BandViewController;
        r->setDelegate(&rec);
        p.reset(r);
        break;
    }
    case Component::C5: {
        CreateCapacitor::for5BandTPTfromValue(c.value, c.tolerance, c.voltage);
        auto* r = new CapacitorPicker5BandViewController;
        r->setDelegate(&rec);
        r->setVoltage(c.voltage);
        p.reset(r);
        break;
    }
    case Component::L4: {
        CreateInductor::for4BandTPTfromValue(c.value, c.tolerance);
        auto* r = new InductorPicker4BandViewController;
        r->setDelegate(&rec);
        p.reset(r);
        break;
    }
    }
    p->setValue(c.value);
    p->setTolerance(c.tolerance);
    if (show) {
        p->show();
        p->appear(true);
    }
    return p;
}

// Lets the animated preselection turn the wheels and report (or show its message).
void settle(ColourBandPicker& p) {
    ohm::test::runFor(300);
    ASSERT_TRUE(p.valueLabel() && !p.valueLabel()->text().isEmpty());
}

void clickRow(ColourBandPicker& p, int wheel, int row) {
    QListWidget* list = p.picker()->wheel(wheel);
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

std::vector<int> selectedRows(const ColourBandPicker& p) {
    std::vector<int> rows;
    for (int w = 0; w < p.picker()->numberOfWheels(); ++w) rows.push_back(p.picker()->selectedRow(w));
    return rows;
}

class ColourBandPickers : public ::testing::Test {
protected:
    void SetUp() override {
        ohm::AppState::setLanguageCode("en");
        ohm::DeviceProfile::setCurrent(ohm::DeviceProfile{});
    }
    void TearDown() override { ohm::AppState::setLanguageCode("en"); }
    void useChart() {
        ohm::SettingsStore::standard().setString("NO", prefix + "Picker_FirstTime");
        ohm::SettingsStore::standard().setInteger(0, prefix + "PickerMode");
    }
    ohm::test::TempDataDir dir;
    Recorder rec;
    std::string prefix = "4BandResistor";
};

TEST_F(ColourBandPickers, WheelsStartFromTheDrawnBands) {
    struct Case {
        Component component;
        std::vector<int> rows;
        const char* label;
    };
    const Case cases[] = {
        {{Component::R4, 4700, 0.05}, {3, 7, 2, 7}, "4.7 kΩ (5.00%)"},
        {{Component::R4, 0.47, 0.05, 0, 0.01}, {3, 7, 8, 7}, "470.0 mΩ (5.00%)"},
        {{Component::R5, 1000, 0.01}, {0, 0, 0, 1, 0}, "1.0 kΩ (1.00%)"},
        // the third digit shows: 4.75 kΩ, never rounded to 4.8 kΩ
        {{Component::R5, 4750, 0.01}, {3, 7, 5, 1, 0}, "4.75 kΩ (1.00%)"},
        {{Component::C4, 4.7e-9, 0.1}, {3, 7, 2, 4}, "4.7 nF (10.00%)"},
        {{Component::C5, 22e-9, 0.05, 250}, {1, 2, 3, 8, 1}, "22.0 nF (5.00%, 250 V)"},
        {{Component::L4, 4.7e-6, 0.05}, {3, 7, 6, 4}, "4.7 µH (5.00%)"},
        // coded 05 × 0.1 µH; the wheels show it as 50 × 0.01 µH
        {{Component::L4, 0.5e-6, 0.02}, {4, 0, 5, 2}, "500.0 nH (2.00%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto p = openPicker(c.component, rec);
        settle(*p);
        EXPECT_EQ(selectedRows(*p), c.rows);
        EXPECT_EQ(p->valueLabel()->text().toStdString(), c.label);
        EXPECT_TRUE(p->message().isEmpty());
    }
}

TEST_F(ColourBandPickers, TurnedWheelsArePickedAndClosed) {
    struct Turn {
        int wheel, row;
    };
    struct Case {
        Component component;
        std::vector<Turn> turns;
        Report expected;
        const char* label;
    };
    const Case cases[] = {
        {{Component::R4, 4700, 0.05}, {{2, 3}}, {47000, 0.05}, "47.0 kΩ (5.00%)"},
        {{Component::R4, 4700, 0.05}, {{2, 9}, {3, 5}}, {4.7, 0.0005}, "4.7 Ω (0.05%)"},
        {{Component::R4, 4700, 0.05}, {{2, 8}}, {0.47, 0.05}, "470.0 mΩ (5.00%)"},
        {{Component::R5, 1000, 0.01}, {{0, 3}, {1, 7}, {2, 5}, {3, 9}}, {47.5, 0.01}, "47.5 Ω (1.00%)"},
        {{Component::C4, 4.7e-9, 0.1}, {{2, 3}, {3, 5}}, {47e-9, 0.05}, "47.0 nF (5.00%)"},
        {{Component::C5, 22e-9, 0.05, 250}, {{3, 4}, {4, 3}}, {22e-9, 0.0025, 630}, "22.0 nF (0.25%, 630 V)"},
        {{Component::L4, 4.7e-6, 0.05}, {{2, 5}, {3, 0}}, {0.47e-6, 0.2}, "470.0 nH (20.00%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        rec = Recorder{};
        auto p = openPicker(c.component, rec);
        settle(*p);
        for (const Turn& t : c.turns) clickRow(*p, t.wheel, t.row);
        EXPECT_EQ(p->valueLabel()->text().toStdString(), c.label);
        EXPECT_FALSE(rec.picked) << "nothing is handed back while turning";
        QTest::mouseClick(p->pickAndCloseButton(), Qt::LeftButton);
        ASSERT_TRUE(rec.picked);
        EXPECT_DOUBLE_EQ(rec.picked->value, c.expected.value);
        EXPECT_EQ(rec.picked->tolerance, c.expected.tolerance);
        EXPECT_EQ(rec.picked->voltage, c.expected.voltage);
        // closing after the pick passes the same choice on once more
        p->disappear(false);
        ASSERT_TRUE(rec.dismissed);
        EXPECT_DOUBLE_EQ(rec.dismissed->value, c.expected.value);
    }
}

TEST_F(ColourBandPickers, ClosingWithoutAChoiceReportsNothing) {
    // each of these would come back changed from the wheels' reading
    const Component cases[] = {
        {Component::R4, 4700, 0.2},      // 20 % has no resistor band (was 1 %)
        {Component::L4, 4.7e-6, 0.005},  // no 0.5 % inductor band (was 20 %)
        {Component::C4, 4.75e-9, 0.1},   // two digits only (was 4.7 nF)
    };
    QWidget window;
    window.resize(900, 700);
    window.show();
    for (const Component& c : cases) {
        SCOPED_TRACE(c.value);
        rec = Recorder{};
        auto p = openPicker(c, rec, false);
        auto* popup = ohm::ModalPopup::present(p.release(), &window, false);
        ohm::test::runFor(300);  // past the preselection's report
        popup->dismiss(false);
        EXPECT_FALSE(rec.dismissed);
        EXPECT_FALSE(rec.picked);
        ohm::test::runFor(50);
    }
}

TEST_F(ColourBandPickers, ClosingAfterTurningAWheelPassesTheChoiceOn) {
    auto p = openPicker({Component::R4, 4700, 0.05}, rec);
    settle(*p);
    clickRow(*p, 1, 0);  // violet to black: 40 × 100
    p->disappear(false);
    ASSERT_TRUE(rec.dismissed);
    EXPECT_DOUBLE_EQ(rec.dismissed->value, 4000);
    EXPECT_EQ(rec.dismissed->tolerance, 0.05);
}

TEST_F(ColourBandPickers, FlippingTheTextSwitchUndoesTheTurnedWheels) {
    auto p = openPicker({Component::R4, 4700, 0.05}, rec);
    settle(*p);
    clickRow(*p, 2, 3);
    QTest::mouseClick(p->textSwitch(), Qt::LeftButton);
    EXPECT_FALSE(ohm::SettingsStore::standard().boolForKey("4BandResistorTextSwitchMode"));
    settle(*p);
    EXPECT_EQ(selectedRows(*p), (std::vector<int>{3, 7, 2, 7}));
    EXPECT_EQ(p->valueLabel()->text().toStdString(), "4.7 kΩ (5.00%)");
    p->disappear(false);
    EXPECT_FALSE(rec.dismissed);
}

TEST_F(ColourBandPickers, ValuesTheWheelsCannotShowGiveAMessageAndNoRow) {
    struct Case {
        Component component;
        const char* message;
    };
    const Case cases[] = {
        {{Component::R4, 15e9, 0.05}, "This value cannot be shown as color bands."},   // white multiplier
        {{Component::R4, 0.05, 0.05, 0, 0.01}, "This value cannot be shown as color bands."},  // black first digit
        {{Component::R4, 0, 0.05}, "This value cannot be shown as color bands."},      // no rings at all
        {{Component::R5, 0.47, 0.05, 0, 0.01}, "This value cannot be shown as color bands."},
        {{Component::C4, 5e-12, 0.1}, "This value cannot be shown as color bands."},
        {{Component::C4, 2.2e-3, 0.1}, "This value cannot be shown as color bands."},  // gray multiplier
        {{Component::L4, 2.2, 0.1}, "This value cannot be shown as color bands."},
        {{Component::R4, 4700, 0.2}, "This tolerance cannot be shown as a color band."},
        {{Component::C5, 22e-9, 0.05, 50}, "This voltage cannot be shown as a color band."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        SCOPED_TRACE(c.component.value);
        rec = Recorder{};
        auto p = openPicker(c.component, rec);
        ohm::test::runFor(300);
        EXPECT_EQ(p->message().toStdString(), c.message);
        EXPECT_EQ(p->valueLabel()->text(), p->message());
        for (int w = 0; w < p->picker()->numberOfWheels(); ++w) {
            EXPECT_GE(p->picker()->selectedRow(w), 0);
            EXPECT_LT(p->picker()->selectedRow(w), p->picker()->numberOfRows(w));
        }
        // nothing was chosen: "pick and close" and closing leave the value as it was
        QTest::mouseClick(p->pickAndCloseButton(), Qt::LeftButton);
        ASSERT_TRUE(rec.picked);
        EXPECT_EQ(rec.picked->value, c.component.value);
        EXPECT_EQ(rec.picked->tolerance, c.component.tolerance);
    }
}

TEST_F(ColourBandPickers, AToleranceWithoutABandLeavesTheDigitsShown) {
    auto p = openPicker({Component::R4, 4700, 0.2}, rec);
    ohm::test::runFor(300);
    EXPECT_EQ(selectedRows(*p), (std::vector<int>{3, 7, 2, 0}));
    clickRow(*p, 3, 7);  // the user picks gold: now the label reads the wheels
    EXPECT_EQ(p->valueLabel()->text().toStdString(), "4.7 kΩ (5.00%)");
    EXPECT_TRUE(p->message().isEmpty());
}

TEST_F(ColourBandPickers, ChartTapsHandBackAtOnce) {
    struct Case {
        Component component;
        int tag;
        Report expected;
    };
    const Case cases[] = {
        {{Component::R4, 4700, 0.05}, 24 + 7, {470e6, 0.05}},  // x 10000000
        {{Component::R4, 4700, 0.05}, 24 + 11, {4.7, 0.05}},   // 0.1
        {{Component::R4, 4700, 0.05}, 36 + 7, {4700, 0.001}},  // violet tolerance
        {{Component::R4, 4700, 0.2}, 12 + 2, {4200, 0.2}},     // a tolerance without a band stays
        {{Component::R5, 1000, 0.01}, 24 + 5, {1050, 0.01}},
        {{Component::R5, 1000, 0.01}, 36 + 10, {1, 0.01}},
        {{Component::C4, 4.75e-9, 0.1}, 12 + 2, {4.2e-9, 0.1}},   // recoded to two digits
        {{Component::C4, 4.75e-9, 0.1}, 36 + 0, {4.75e-9, 0.2}},  // the value stays as it was
        {{Component::C5, 22e-9, 0.05, 250}, 48 + 6, {22e-9, 0.05, 630}},
        {{Component::C5, 22e-9, 0.05, 250}, 12 + 7, {27e-9, 0.05, 250}},
        {{Component::L4, 4.7e-6, 0.05}, 24 + 11, {4.7e-6, 0.05}},
        {{Component::L4, 4.7e-6, 0.05}, 24 + 4, {0.47, 0.05}},
    };
    const char* prefixes[] = {"4BandResistor", "5BandResistor", "4BandCapacitor", "5BandCapacitor", "4BandInductor"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SCOPED_TRACE(c.component.value);
        rec = Recorder{};
        prefix = prefixes[c.component.kind];
        useChart();
        auto p = openPicker(c.component, rec);
        ASSERT_EQ(p->mode(), 0);
        QAbstractButton* cell = p->chartCell(c.tag);
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_TRUE(rec.picked);
        EXPECT_NEAR(rec.picked->value, c.expected.value, c.expected.value * 1e-12);
        EXPECT_EQ(rec.picked->tolerance, c.expected.tolerance);
        EXPECT_EQ(rec.picked->voltage, c.expected.voltage);
    }
}

TEST_F(ColourBandPickers, ChartCellsWithoutABandMeaningCannotBeTapped) {
    useChart();
    auto p = openPicker({Component::R4, 4700, 0.05}, rec);
    // black, silver, gold first digits; gray and white multipliers; black, orange, yellow, white tolerances
    for (int tag : {0, 10, 11, 24 + 8, 24 + 9, 36 + 0, 36 + 3, 36 + 4, 36 + 9, -12, -1}) {
        SCOPED_TRACE(tag);
        ASSERT_TRUE(p->chartCell(tag));
        EXPECT_FALSE(p->chartCell(tag)->isEnabled());
        p->doCalculation(tag);
    }
    EXPECT_FALSE(rec.picked);
}

TEST_F(ColourBandPickers, ChartOfAValueWithoutBandsShowsTheMessage) {
    useChart();
    auto p = openPicker({Component::R4, 0, 0.05}, rec);
    EXPECT_EQ(p->message().toStdString(), "This value cannot be shown as color bands.");
    QTest::mouseClick(p->chartCell(12 + 5), Qt::LeftButton);
    EXPECT_FALSE(rec.picked);
}

TEST_F(ColourBandPickers, FirstOpeningStartsOnTheWheelsWithNames) {
    auto& store = ohm::SettingsStore::standard();
    {
        auto p = openPicker({Component::C4, 4.7e-9, 0.1}, rec);
        EXPECT_EQ(store.stringForKey("4BandCapacitorPicker_FirstTime"), "NO");
        EXPECT_TRUE(store.boolForKey("4BandCapacitorTextSwitchMode"));
        EXPECT_EQ(p->mode(), 1);
        EXPECT_TRUE(p->textSwitch()->isOn());
        p->segmentedControlValueDidChange(0);
        EXPECT_EQ(store.integerForKey("4BandCapacitorPickerMode"), 0);
    }
    auto again = openPicker({Component::C4, 4.7e-9, 0.1}, rec);
    EXPECT_EQ(again->mode(), 0);
    EXPECT_TRUE(again->chartCell(0 + 1));
}

TEST_F(ColourBandPickers, TheCloseControlOnlyCancels) {
    auto p = openPicker({Component::L4, 4.7e-6, 0.05}, rec);
    settle(*p);
    QTest::mouseClick(p->closeButton(), Qt::LeftButton);
    EXPECT_EQ(rec.cancels, 1);
    EXPECT_FALSE(rec.picked);
}

TEST_F(ColourBandPickers, GermanTexts) {
    ohm::AppState::setLanguageCode("de");
    auto p = openPicker({Component::R4, 4700, 0.2}, rec);
    ohm::test::runFor(300);
    EXPECT_EQ(p->message().toStdString(), "Diese Toleranz kann nicht als Farbring dargestellt werden.");
    EXPECT_EQ(p->pickAndCloseButton()->text().toStdString(), "auswählen und schließen");
    EXPECT_EQ(p->picker()->titleForRow(0, 3).toStdString(), "braun");
}

// A screen that is also a QObject: once it is gone, nothing reaches it.
struct ScreenDelegate : QObject, ResistorPicker4BandViewControllerDelegate {
    int* calls;
    explicit ScreenDelegate(int* c) : calls(c) {}
    void returnFromResistorPicker(ResistorPicker4BandViewController*, double, double) override { ++*calls; }
    void resistorPickerViewDismissedWithValue(double, double) override { ++*calls; }
    void cancelButtonClicked(ResistorPicker4BandViewController*) override { ++*calls; }
};

TEST_F(ColourBandPickers, DelayedReportsNeverReachWhatIsGone) {
    CreateResistor::for4BandTPTfromValue(4700, 0.05, 1, 1);
    {
        // the picker goes before its wheels report
        auto* p = new ResistorPicker4BandViewController;
        p->setDelegate(&rec);
        p->show();
        p->appear(true);
        delete p;
        ohm::test::runFor(350);
    }
    int calls = 0;
    auto* screen = new ScreenDelegate(&calls);
    ResistorPicker4BandViewController p;
    p.setValue(4700);
    p.setTolerance(0.05);
    p.setDelegate(screen);
    p.show();
    p.appear(true);
    delete screen;  // the screen goes while its picker is still open
    ohm::test::runFor(350);
    clickRow(p, 2, 3);
    p.returnFromPicker();
    p.closePopup();
    p.disappear(false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(p.valueLabel()->text().toStdString(), "47.0 kΩ (5.00%)");
}

}  // namespace
