#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/transistor/BiasingScreen.h"

using ohm::test::ScreenHarness;

namespace {
ohm::SettingsStore& store() { return ohm::SettingsStore::standard(); }
QString result(CalculatorScreen* s, int t) { return s->resultTextField(t)->text() + " " + s->resultUnitButton(t)->text(); }
}  // namespace

TEST(TransistorBiasingScreen, ExampleAndExponentLabel) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc8ViewControllerSub4IPAD>();
        EXPECT_EQ(result(s, 0), QString::fromUtf8("50.0 µA"));
        EXPECT_EQ(result(s, 7), "810.42 mV");
        EXPECT_EQ(result(s, 8), "1.36 V");
        EXPECT_EQ(s->sciLabel()->text(), "(0.0001 pA = 1e-16 A)");
        EXPECT_EQ(s->annotation(7)->text(), "12.00V");
        EXPECT_TRUE(s->temperatureWarning()->text().isEmpty());
    }
    EXPECT_EQ(Calc8ViewControllerSub4IPAD::exponentText(2500), "2.5e3");
    EXPECT_EQ(Calc8ViewControllerSub4IPAD::exponentText(9.9996e-7), "1e-6");
}

TEST(TransistorBiasingScreen, TemperatureUnitsAndBelowAbsoluteZero) {
    struct Case { const char* text; const char* unit; bool valid; };
    const Case cases[] = {{"77", "F", true}, {"298.15", "K", true}, {"-300", "°C", false}, {"-600", "F", false},
                          {"-5", "K", false}};
    for (const auto& c : cases) {
        ScreenHarness h;
        auto* s = h.open<Calc8ViewControllerSub4IPAD>();
        store().setString(c.unit, "C8S4TF_7_dUnit");
        store().setString(c.text, "C8S4TF_7_dVal");
        store().setDouble(QString(c.text).toDouble(), "C8S4TF_7_rVal");
        s = static_cast<Calc8ViewControllerSub4IPAD*>(h.restart());
        if (c.valid) {
            EXPECT_EQ(result(s, 7), "810.42 mV") << c.text << c.unit;
            EXPECT_TRUE(s->temperatureWarning()->text().isEmpty());
        } else {
            EXPECT_FALSE(s->temperatureWarning()->text().isEmpty()) << c.text << c.unit;
            for (int t : {7, 8, 9, 10}) EXPECT_TRUE(s->resultTextField(t)->text().isEmpty()) << t;
            EXPECT_FALSE(s->resultTextField(4)->text().isEmpty());
        }
    }
}

TEST(TransistorBiasingScreen, DegenerateRatiosShowDashes) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub4IPAD>();
    h.clear(s->textField(5));
    h.type(s->textField(5), "1");
    EXPECT_EQ(s->resultTextField(10)->text(), QString::fromUtf8("–"));
    EXPECT_EQ(s->rLabel(3)->text(), QString::fromUtf8("–"));
    h.clear(s->textField(6));
    h.type(s->textField(6), "0");
    EXPECT_EQ(s->resultTextField(7)->text(), QString::fromUtf8("–"));
    h.clear(s->textField(3));
    h.type(s->textField(3), "0");
    EXPECT_EQ(s->resultTextField(0)->text(), QString::fromUtf8("–"));
    for (int t = 0; t < 11; ++t) EXPECT_FALSE(s->resultTextField(t)->text().contains("inf")) << t;
}

// The values over the circuit follow the units they are shown in, there and
// back, also where the number itself stays the same.
TEST(TransistorBiasingScreen, AnnotationsFollowTheirUnits) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub4IPAD>();
    ASSERT_EQ(s->annotation(7)->text(), "12.00V");  // VSS, field 1
    ASSERT_EQ(s->annotation(0)->text(), QString::fromUtf8("50.00µA"));  // IB, result 0
    for (const char* unit : {"mV", "V"}) {
        store().setString(unit, "C8S4TF_1_dUnit");
        store().setDouble(QString(unit) == "V" ? 12 : 0.012, "C8S4TF_1_rVal");
        s->applyManualLoadChanges();
        EXPECT_EQ(s->textField(1)->text(), "12");
        EXPECT_EQ(s->annotation(7)->text(), QString("12.00") + unit);
    }
    s->showUnitSelectorPopover(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(4);  // mA
    EXPECT_EQ(s->annotation(0)->text(), "0.05mA");
    s->showUnitSelectorPopover(s->resultUnitButton(0));
    s->updateUnitAfterExitFromSelector(0);  // Auto
    EXPECT_EQ(s->annotation(0)->text(), QString::fromUtf8("50.00µA"));
}

// The exponent line follows IS as typed and its unit, also where the
// number stays the same.
TEST(TransistorBiasingScreen, TheExponentLineFollowsIS) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub4IPAD>();
    struct Case { const char* text; const char* unit; double amps; const char* line; };
    const Case cases[] = {{"0.0001", "nA", 1e-13, "(0.0001 nA = 1e-13 A)"},
                          {"2", "nA", 2e-9, "(2 nA = 2e-9 A)"},
                          {"0.0001", "pA", 1e-16, "(0.0001 pA = 1e-16 A)"}};
    for (const auto& c : cases) {
        store().setString(c.unit, "C8S4TF_6_dUnit");
        store().setString(c.text, "C8S4TF_6_dVal");
        store().setDouble(c.amps, "C8S4TF_6_rVal");
        s->applyManualLoadChanges();
        EXPECT_EQ(s->sciLabel()->text(), c.line);
    }
}

// What the window shows of the circuit after keys that move its values is
// what drawing it afresh gives: no value left behind where it stood, none
// missing where it went.
TEST(TransistorBiasingScreen, TheCircuitShowsWhereItsValuesWent) {
    ScreenHarness h;
    auto* s = h.open<Calc8ViewControllerSub4IPAD>();
    QWidget* window = h.window();
    const QWidget* circuit = s->annotation(0)->parentWidget();
    ASSERT_NE(circuit, nullptr);
    const auto shown = [&] {
        QCoreApplication::processEvents();
        const QRect area(circuit->mapTo(window, QPoint()), circuit->size());
        const auto rgb = [&](const QPixmap& pm) { return pm.toImage().copy(area).convertToFormat(QImage::Format_RGB32); };
        // The screen's picture of the window is what was painted into it.
        return std::pair{rgb(window->screen()->grabWindow(window->winId())), rgb(window->grab())};
    };
    auto* vss = s->textField(1);
    vss->setFocus();
    vss->setCursorPosition(int(vss->text().size()));
    const QRect before = s->annotation(7)->geometry();
    bool moved = false;
    for (Qt::Key k : {Qt::Key_1, Qt::Key_1, Qt::Key_Backspace, Qt::Key_Backspace}) {
        QTest::keyClick(vss, k, Qt::NoModifier);
        moved |= s->annotation(7)->geometry() != before;
        const auto [onScreen, afresh] = shown();
        EXPECT_TRUE(onScreen == afresh) << "VSS " << vss->text().toStdString();
        for (int tag = 0; tag < 9; ++tag) EXPECT_TRUE(s->annotation(tag)->updatesEnabled()) << tag;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(s->annotation(7)->geometry(), before);
}
