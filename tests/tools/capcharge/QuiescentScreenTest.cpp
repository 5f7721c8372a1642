#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "LayoutRequests.h"
#include "ScreenHarness.h"
#include "platform/foundation/AppState.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/QuiescentGraphView.h"
#include "tools/capcharge/QuiescentScreen.h"

using ohm::test::ScreenHarness;

namespace {
void retype(ScreenHarness& h, ohm::TextField* f, const char* text) {
    h.clear(f);
    h.type(f, text);
}
}  // namespace

TEST(QuiescentScreen, ExampleResultsAndAxes) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc35ViewControllerSub6IPAD>();
        EXPECT_EQ(s->resultTextField(0)->text(), "27.78");
        EXPECT_EQ(s->resultUnitButton(0)->text(), "µA");
        EXPECT_EQ(s->resultTextField(1)->text(), "87.5");
        EXPECT_EQ(s->resultUnitButton(1)->text(), "µW");
        EXPECT_EQ(s->resultTextField(2)->text(), "54.45");
        EXPECT_EQ(s->tLabel(2)->text(), "Energy (full charge) (J)");
        auto* g = s->graphView();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->message().isEmpty());
        EXPECT_EQ(g->voltageLabels(), (QStringList{"0 V", "660 mV", "1.3 V", "2 V", "2.6 V", "3.3 V"}));
        EXPECT_EQ(g->timeLabels().first(), "0 s");
        EXPECT_EQ(g->timeLabels().size(), 6);
    }
}

// The axis scales by the value, not by the unit's translated text: hours
// read "4 Std", never the seconds "14400 Std".
TEST(QuiescentScreen, GermanTimeAxisShowsTheSameNumbers) {
    const std::string was = ohm::AppState::languageCode();
    QStringList en, de;
    for (auto* list : {&en, &de}) {
        ohm::AppState::setLanguageCode(list == &en ? "en" : "de");
        ScreenHarness h;
        *list = h.open<Calc35ViewControllerSub6IPAD>()->graphView()->timeLabels();
    }
    ohm::AppState::setLanguageCode(was);
    ASSERT_EQ(en.size(), 6);
    ASSERT_EQ(de.size(), 6);
    EXPECT_TRUE(en.last().endsWith("hrs")) << en.last().toStdString();
    for (int k = 0; k < 6; ++k) {
        QString number = en[k];
        number.chop(en[k].endsWith("hrs") ? 3 : 0);
        EXPECT_EQ(de[k], en[k].endsWith("hrs") ? number + "Std" : en[k]) << k;
    }
}

TEST(QuiescentScreen, RefusalsKeepTheResults) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub6IPAD>();
    retype(h, s->textField(3), "3.2");  // Vf = Vi
    EXPECT_EQ(s->resultTextField(0)->text(), "0.0");
    EXPECT_TRUE(s->graphView()->message().contains("smaller or equal")) << s->graphView()->message().toStdString();
    retype(h, s->textField(3), "0");
    EXPECT_TRUE(s->graphView()->message().contains("zero or negative"));
    retype(h, s->textField(3), "3.1");
    retype(h, s->textField(5), "0");
    EXPECT_TRUE(s->graphView()->message().startsWith("Δt is zero"));
    EXPECT_TRUE(s->graphView()->timeLabels().isEmpty());
}

// A drag reads the curve under the pointer and builds nothing anew; a new
// size builds once; unchanged inputs leave the view alone.
TEST(QuiescentGraph, DragReadsWithoutRebuilding) {
    QuiescentGraphView g;
    g.resize(600, 250);
    g.drawCapacitorDischarge(3.2, 3.1, 3.3, 36000, 10);
    g.grab();
    const int builds = g.buildCount();
    EXPECT_EQ(builds, 1);
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(300, 100));  // the middle of the time axis
    EXPECT_EQ(g.readOut(), "3.1 V\n(10 hrs)") << g.readOut().toStdString();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 100), QPointF(5, 100), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&g, &move);  // pinned to the axis
    EXPECT_TRUE(g.readOut().startsWith("3.2 V")) << "[" << g.readOut().toStdString() << "]";
    g.grab();
    EXPECT_EQ(g.buildCount(), builds);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, QPoint(5, 100));
    EXPECT_TRUE(g.readOut().isEmpty());
    const int paints = g.paintCount();
    g.drawCapacitorDischarge(3.2, 3.1, 3.3, 36000, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.paintCount(), paints);
    g.resize(900, 300);
    g.grab();
    EXPECT_EQ(g.buildCount(), builds + 1);
}

TEST(QuiescentGraph, DegenerateInputsPaintTheMessage) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double vi, vf, vfull, dt, c; };
    const Case cases[] = {{3.2, 3.1, 3.3, 1, 0}, {3.2, 3.1, 3.3, 0, 1}, {3.2, -1, 3.3, 1, 1},
                          {3.2, 3.1, 0, 1, 1},   {inf, 3.1, 3.3, 1, 1}, {3.2, 3.1, 3.3, inf, 1}};
    for (const QSize size : {QSize(300, 250), QSize(1000, 400)}) {
        for (const Case& c : cases) {
            QuiescentGraphView g;
            g.resize(size);
            g.drawCapacitorDischarge(c.vi, c.vf, c.vfull, c.dt, c.c);
            g.grab();
            EXPECT_FALSE(g.message().isEmpty());
            QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 100));
            EXPECT_TRUE(g.readOut().isEmpty());
            EXPECT_EQ(g.buildCount(), 0);
        }
    }
}

// The energy's title names its prefix (kJ, J): a new one moves no field.
TEST(QuiescentScreen, ANewUnitInTheTitleKeepsThePageInPlace) {
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub6IPAD>();
    const auto keys = ohm::test::typeInTurn(h, s->textField(1), s->tLabel(2), s->resultTextField(2));
    EXPECT_EQ(keys.shown, QStringList({"Energy (full charge) (kJ)", "Energy (full charge) (J)", "Energy (full charge) (kJ)", "Energy (full charge) (J)"}));
    EXPECT_EQ(keys.laid, 0);
    EXPECT_FALSE(keys.moved);
}
