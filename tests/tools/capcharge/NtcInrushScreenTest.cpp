#include <gtest/gtest.h>

#include <QBackingStore>
#include <QMouseEvent>
#include <QTest>
#include <limits>

#include "ScreenHarness.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/TextField.h"
#include "tools/capcharge/NtcInrushGraphView.h"
#include "tools/capcharge/NtcInrushScreen.h"

using ohm::test::ScreenHarness;
using NtcInrushFormulas::Inputs;

TEST(NtcInrushScreen, ExampleAxesAndRefusals) {
    for (auto mode : {ScreenHarness::Mode::Mac, ScreenHarness::Mode::Touch}) {
        ScreenHarness h(mode);
        auto* s = h.open<Calc35ViewControllerSub5IPAD>();
        auto* g = s->graphView();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->message().isEmpty());
        EXPECT_EQ(g->timeLabels(), (QStringList{"0 s", "27.2 ms", "54.4 ms", "81.6 ms", "108.8 ms", "136 ms"}));
        EXPECT_EQ(g->currentLabels(), (QStringList{"0 A", "2 A", "4 A", "5.9 A", "7.9 A", "9.9 A"}));
        EXPECT_EQ(h.storedText("C35S5SL_1_SndVal"), "8");  // 4.7 in E12
    }
    ScreenHarness h;
    auto* s = h.open<Calc35ViewControllerSub5IPAD>();
    h.paste(s->textField(2), "0");
    EXPECT_TRUE(s->graphView()->message().contains("in is zero"));
    h.type(s->textField(2), "0.01");  // 10 mV: starts below 10 mA
    EXPECT_TRUE(s->graphView()->message().contains("10 mA"));
    h.clear(s->textField(2));
    h.type(s->textField(2), "9");
    h.clear(s->textField(3));
    h.type(s->textField(3), "150");
    EXPECT_TRUE(s->graphView()->message().startsWith("R0 is > 100Ω"));
}

// The read-out stays within the plot and a press builds no curve anew.
TEST(NtcInrushGraph, ReadOutOverCachedCurves) {
    NtcInrushGraphView g;
    g.resize(1000, 400);
    g.setInputs({.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20});
    g.grab();
    EXPECT_EQ(g.buildCount(), 1);
    // 10 ms of 136 ms over 920 pt.
    QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(40 + int(std::lround(920 * 10.0 / 136)), 100));
    ASSERT_EQ(g.readOut().size(), 3);
    EXPECT_EQ(g.readOut()[1], "Without NTC: 1.1 A");
    EXPECT_EQ(g.readOut()[2], "With NTC: 1.1 A");
    QMouseEvent far(QEvent::MouseMove, QPointF(5000, 100), QPointF(5000, 100), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&g, &far);
    EXPECT_EQ(g.readOut()[0], "136 ms");  // held at the end of the axis
    g.grab();
    EXPECT_EQ(g.buildCount(), 1);
    const int paints = g.paintCount();
    g.setInputs({.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20});
    QCoreApplication::processEvents();
    EXPECT_EQ(g.paintCount(), paints);
}

TEST(NtcInrushGraph, DegenerateInputsNeverDraw) {
    const double inf = std::numeric_limits<double>::infinity();
    const Inputs cases[] = {{.vin = 0, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20},
                            {.vin = 9, .c = 0, .r0 = 4.7, .rhot = 0.1, .tauTh = 20},
                            {.vin = -9, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20},
                            {.vin = inf, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20},
                            {.vin = 9, .c = 1e-3, .r0 = -2, .rhot = -3, .tauTh = 20},
                            {.vin = 0.01, .c = 1e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20}};
    for (const QSize size : {QSize(320, 300), QSize(1000, 400)}) {
        for (const Inputs& in : cases) {
            NtcInrushGraphView g;
            g.resize(size);
            g.setInputs(in);
            g.grab();
            EXPECT_FALSE(g.message().isEmpty());
            EXPECT_EQ(g.buildCount(), 0);
            QTest::mousePress(&g, Qt::LeftButton, {}, QPoint(100, 100));
            EXPECT_TRUE(g.readOut().isEmpty());
        }
    }
    // τth = 0 draws (hot at once).
    NtcInrushGraphView g;
    g.resize(600, 300);
    g.setInputs({.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 0});
    EXPECT_TRUE(g.message().isEmpty());
}

namespace {
// The view rendered into a picture of `format` at `scale`, within `part`
// (all of it when empty), as 32-bit pixels.
QImage rendered(NtcInrushGraphView& g, QImage::Format format, qreal scale, const QRegion& part = {}) {
    QImage img(g.size() * scale, format);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::white);
    // A part lands where it stands in the whole.
    g.render(&img, part.boundingRect().topLeft(), part);
    return img.convertToFormat(QImage::Format_RGB32);
}

// Pixels of a and b whose channels differ by more than `by`.
int pixelsApart(const QImage& a, const QImage& b, int by) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > by || std::abs(qGreen(p) - qGreen(q)) > by || std::abs(qBlue(p) - qBlue(q)) > by) ++n;
        }
    return n;
}
}  // namespace

// The plot's lines are set from the picture's own pixels where it has 32 of them,
// by the raster engine's strokes elsewhere: both draw the same lines, and a
// part painted alone comes out as it does in the whole.
TEST(NtcInrushGraph, CurvesFromPixelsAsTheEngineStrokesThem) {
    NtcInrushGraphView g;
    g.resize(1000, 400);
    g.setInputs({.vin = 9, .c = 4.7e-3, .r0 = 4.7, .rhot = 0.1, .tauTh = 20});
    for (const qreal scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const QImage own = rendered(g, QImage::Format_RGB32, scale);
        const QImage engine = rendered(g, QImage::Format_RGB888, scale);
        ASSERT_EQ(own.size(), engine.size());
        // Drawn apart, alike but for the edges' shades: a curve a pixel off,
        // thinner or missing would part thousands of pixels.
        EXPECT_NE(own, engine);
        EXPECT_LE(pixelsApart(own, engine, 48), 20 * scale);
        EXPECT_EQ(pixelsApart(own, engine, 200), 0);
        // The red curve falls from near the current's top just right of the axis.
        int reds = 0;
        for (int y = int(40 * scale); y < int(200 * scale); ++y) {
            const QRgb p = own.pixel(int(45 * scale), y);
            reds += qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
        }
        EXPECT_GE(reds, 2 * scale);
        // A part painted alone, across both curves.
        const QRect part(30, 40, 300, 330);
        const QImage alone = rendered(g, QImage::Format_RGB32, scale, part);
        const QRect px(part.topLeft() * scale, part.size() * scale);
        EXPECT_EQ(alone.copy(px), own.copy(px));
        // Nothing beside it: the red curve's tail crosses there.
        for (int y = 0; y < alone.height(); ++y) ASSERT_EQ(alone.pixel(px.right() + 1, y), qRgb(255, 255, 255)) << y;
        // Rects painted at once, over the curves' starts, their tails along
        // the time's axis with its texts, and the blue curve alone: each as
        // in the whole, nothing between them.
        const QRegion parts = QRegion(20, 30, 120, 90) + QRegion(100, 90, 60, 200) + QRegion(300, 330, 400, 50) +
                              QRegion(600, 100, 200, 60);
        ASSERT_GT(parts.rectCount(), 3);
        const QImage several = rendered(g, QImage::Format_RGB32, scale, parts);
        int wrong = 0;
        for (int y = 0; y < several.height(); ++y)
            for (int x = 0; x < several.width(); ++x) {
                const bool in = parts.contains(QPoint(int(x / scale), int(y / scale)));
                wrong += several.pixel(x, y) != (in ? own.pixel(x, y) : qRgb(255, 255, 255));
            }
        EXPECT_EQ(wrong, 0);
    }
}

// On the window the lines and texts go into its own pixels (the texts
// copied from what they set before), and a key repaints the bands its curves
// and texts changed: the window shows what a grab draws anew there, after
// keys that move the curves alone, that change the times' or the currents'
// texts as well, after backspaces that bring them back, and after a paint of
// the whole, in both appearances.
TEST(NtcInrushGraph, TheWindowShowsWhatAGrabDraws) {
    struct Key {
        int field;
        const char* typed;  // none: a backspace
        bool newTimes, newCurrents;
    };
    const Key keys[] = {{1, "1", false, false},  // 4.71 mF
                        {1, nullptr, false, false},
                        {1, "5", true, false},  // 4.75 mF: 137 ms
                        {1, nullptr, true, false},
                        {2, "1", true, true},  // 91 V
                        {2, "5", true, true},
                        {2, nullptr, true, true},
                        {2, nullptr, true, true}};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ScreenHarness h;
        ohm::SettingsStore::standard().setBool(dark, "UseDarkMode");
        auto* s = h.open<Calc35ViewControllerSub5IPAD>();
        h.settle();
        auto* pixels = dynamic_cast<QImage*>(h.window()->backingStore()->paintDevice());
        ASSERT_TRUE(pixels);
        auto* g = s->graphView();
        for (const Key& key : keys) {
            SCOPED_TRACE(key.typed ? key.typed : "backspace");
            const QStringList times = g->timeLabels(), currents = g->currentLabels();
            if (key.typed) h.type(s->textField(key.field), key.typed);
            else QTest::keyClick(s->textField(key.field), Qt::Key_Backspace);
            h.settle();
            EXPECT_EQ(g->timeLabels() != times, key.newTimes);
            EXPECT_EQ(g->currentLabels() != currents, key.newCurrents);
            const QRect at(g->mapTo(h.window(), QPoint()), g->size());
            for (int paint = 0; paint < 2; ++paint) {
                EXPECT_EQ(pixels->copy(at), h.window()->grab().toImage().convertToFormat(pixels->format()).copy(at));
                g->update();
                h.settle();
            }
        }
        ohm::SettingsStore::standard().setBool(false, "UseDarkMode");
    }
}
