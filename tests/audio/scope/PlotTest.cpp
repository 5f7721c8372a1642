// The scope plot's maths: horizontal steps per capture type, the peak
// label's place and text (kept off a graticule's bottom frame line), the
// rolling history, and the refresh timer that
// runs only while its screen lets it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <vector>

#include "ScreenHarness.h"
#include "audio/scope/BrixAudioPlot.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/ScreenTimer.h"

namespace {

struct PadProfile {
    PadProfile(ohm::Idiom idiom = ohm::Idiom::Pad) : saved(ohm::DeviceProfile::current()) {
        auto p = saved;
        p.idiom = idiom;
        ohm::DeviceProfile::setCurrent(p);
    }
    ~PadProfile() { ohm::DeviceProfile::setCurrent(saved); }
    ohm::DeviceProfile saved;
};

}  // namespace

TEST(ScopePlot, HorizontalStepFollowsCaptureType) {
    PadProfile pad;
    BrixAudioPlot plot;
    plot.resize(768, 620);
    plot.setGain(5);
    plot.setXScale(1);
    std::vector<float> buffer(512, 0.1f);
    plot.updateBuffer(buffer.data(), 512);
    plot.redraw();
    auto path = plot.path();
    ASSERT_GE(path.elementCount(), 512);
    EXPECT_NEAR(path.elementAt(1).x - path.elementAt(0).x, 1.7, 1e-9);  // 768/512 + 1/5
    EXPECT_NEAR(path.elementAt(1).y, 310 - 0.5 * 310, 1e-6);           // 0.1 × gain 5 up from the centre line
    EXPECT_NEAR(path.elementAt(0).y, 310, 1e-9);                        // ends pinned to the zero line

    plot.setCaptureType(2);
    plot.setShouldCenterYAxis(false);
    std::vector<float> mags(4096, 0.01f);
    plot.setGain(1);
    plot.updateBuffer(mags.data(), 4096);
    plot.redraw();
    path = plot.path();
    EXPECT_NEAR(path.elementAt(1).x - path.elementAt(0).x, 0.1875, 1e-9);  // xScale ignored
    EXPECT_NEAR(path.elementAt(1).y, 620 - 0.01 * 620, 1e-6);               // from the bottom, full height
}

TEST(ScopePlot, PeakLabelPlaceAndText) {
    PadProfile phone(ohm::Idiom::Phone);
    BrixAudioPlot plot;
    plot.resize(400, 200);
    plot.setCaptureType(2);
    plot.setShouldCenterYAxis(false);
    plot.setLabelSize(18);  // 100 × 25 on a phone
    struct Case {
        std::vector<float> values;
        float maxFrequency;
        double x, y;
        const char* text;
    } cases[] = {
        // Two equal highest: the first carries the label, centred over it (x 1 of 4 → 100 − 50).
        {{0, 0.5f, 0.2f, 0.5f}, 999.6f, 50, 100 - 25, "1000 Hz"},
        // At the right edge: pushed left to fit; at the top: y 0.
        {{0, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f, 0.1f, 0.2f, 1.0f}, 1000.0f, 300, 0, "1.00 kHz"},
        {{0, 0, 0, 0}, 439.45f, 0, 200 - 25, "439 Hz"},  // flat: x 0
    };
    for (const auto& c : cases) {
        // Points straight in (no end pinning) to place the peak at the last point.
        std::vector<QPointF> pts;
        for (size_t i = 0; i < c.values.size(); ++i) pts.emplace_back(double(i), c.values[i]);
        plot.setMaxFrequency(c.maxFrequency);
        plot.createPathWithPoints(pts.data(), int(pts.size()), QRectF(0, 0, 400, 200));
        EXPECT_DOUBLE_EQ(plot.labelFrame().x(), c.x) << c.text;
        EXPECT_DOUBLE_EQ(plot.labelFrame().y(), c.y) << c.text;
        EXPECT_EQ(plot.labelFrame().size(), QSizeF(100, 25));
        EXPECT_EQ(plot.labelText(), c.text);
    }
    plot.setCaptureType(0);
    std::vector<QPointF> pts{{0, 0}, {1, 1}};
    plot.createPathWithPoints(pts.data(), 2, QRectF(0, 0, 400, 200));
    EXPECT_EQ(plot.labelText(), "");  // only the spectrum is labelled
    EXPECT_TRUE(plot.createPathWithPoints(pts.data(), 0, QRectF(0, 0, 400, 200)).isEmpty());
}

// Over a graticule the label is never written over its bottom frame line (at
// 590 of 620): a silent spectrum's label that would cross it sits just above
// it; a label clear of the line stays where the peak puts it.
TEST(ScopePlot, PeakLabelStaysAboveTheGraticuleFrame) {
    PadProfile pad;
    BrixAudioPlot plot;
    plot.resize(768, 620);
    plot.setCaptureType(2);
    plot.setShouldCenterYAxis(false);
    QImage graticule(384, 310, QImage::Format_RGB32);  // drawn at twice its size
    graticule.fill(Qt::black);
    plot.setBackgroundImage(graticule, QRectF(12, 15, 360, 280));
    struct Case {
        std::vector<float> values;
        double y;
    } cases[] = {
        {{0, 0, 0, 0}, 590 - 1 - 50},     // silence: 570 would cross the line
        {{0, 0.02f, 0, 0}, 590 - 1 - 50},  // a low peak too
        {{0, 0.5f, 0, 0}, 310 - 50},       // clear of the line: as the peak places it
        {{0, 1.0f, 0, 0}, 0},
    };
    plot.setLabelSize(18);  // 200 × 50 on the pad
    for (const auto& c : cases) {
        std::vector<QPointF> pts;
        for (size_t i = 0; i < c.values.size(); ++i) pts.emplace_back(double(i), c.values[i]);
        plot.createPathWithPoints(pts.data(), int(pts.size()), QRectF(0, 0, 768, 620));
        EXPECT_DOUBLE_EQ(plot.labelFrame().y(), c.y) << c.values[1];
        EXPECT_EQ(plot.labelFrame().size(), QSizeF(200, 50));
    }
    // A small label below the line, clear of it, stays where it is.
    plot.setLabelSize(10);
    std::vector<QPointF> flat{{0, 0}, {1, 0}};
    plot.createPathWithPoints(flat.data(), 2, QRectF(0, 0, 768, 620));
    EXPECT_DOUBLE_EQ(plot.labelFrame().y(), 620 - 20 * 25.0 / 18);
}

TEST(ScopePlot, RollingHistoryStartsFlatAndFillsFromTheRight) {
    BrixAudioPlot plot;
    plot.resize(512, 100);
    plot.setPlotType(BrixAudioPlot::Rolling);
    EXPECT_EQ(plot.rollingHistory(), std::vector<float>(512, 0.0f));
    const std::vector<float> loud(256, 0.5f), nanBuffer(64, NAN);
    plot.updateBuffer(loud.data(), 256);
    plot.updateBuffer(nanBuffer.data(), 64);  // a NaN level counts as 0
    plot.updateBuffer(loud.data(), 256);
    const auto h = plot.rollingHistory();
    EXPECT_FLOAT_EQ(h[509], 0.5f);
    EXPECT_FLOAT_EQ(h[510], 0.0f);
    EXPECT_FLOAT_EQ(h[511], 0.5f);
    EXPECT_EQ(plot.pointCount(), 512);
    EXPECT_FLOAT_EQ(plot.points()[509].y(), 0.5f);
    EXPECT_FLOAT_EQ(plot.points()[511].y(), 0.0f);  // the newest is pinned to the zero line
    plot.setRollingHistoryLength(10000);
    EXPECT_EQ(plot.rollingHistoryLength(), 8192);
    plot.clear();
    EXPECT_EQ(plot.rollingHistory(), std::vector<float>(8192, 0.0f));

    std::vector<float> many(9000, 0.25f);
    plot.setPlotType(BrixAudioPlot::Buffer);
    plot.updateBuffer(many.data(), 9000);
    EXPECT_EQ(plot.pointCount(), 8192);  // longer input is cut
    plot.updateBuffer(many.data(), 0);
    EXPECT_EQ(plot.pointCount(), 0);
}

TEST(ScopePlot, RefreshTimerRunsOnlyWhileAllowed) {
    ohm::test::ManualClock clock;
    {
        BrixAudioPlot plot;
        int pulls = 0;
        plot.onRefresh = [&] { ++pulls; };
        EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
        plot.setRefreshActive(true);
        ohm::ScreenTimer::advance(100);
        EXPECT_GE(pulls, 5);
        plot.setRefreshActive(false);
        EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
        const int before = pulls;
        ohm::ScreenTimer::advance(100);
        EXPECT_EQ(pulls, before);
        plot.setRefreshActive(true);
        plot.setShouldOptimizeForRealtimePlot(false);  // no timer at all: each update redraws
        EXPECT_EQ(plot.displayLink(), nullptr);
        EXPECT_EQ(ohm::ScreenTimer::activeCount(), 0);
    }
}

// The column-wise paint must show what the path describes: the lit extent
// of each pixel column agrees for a dense waveform, a sparse stretched one, a
// filled spectrum and a mirrored filled envelope.
TEST(ScopePlot, PaintAgreesWithThePath) {
    PadProfile phone(ohm::Idiom::Phone);
    struct Case {
        const char* name;
        int count, captureType;
        float xScale;
        bool fill, mirror, centre;
    } cases[] = {{"dense waveform", 8192, 0, 0, false, false, true},
                 {"stretched waveform", 512, 0, 20, false, false, true},
                 {"spectrum", 4096, 2, 0, true, false, false},
                 {"rolling envelope", 512, 1, 0, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrixAudioPlot plot;
        plot.resize(300, 200);
        plot.setColor(Qt::white);
        plot.setCaptureType(c.captureType);
        plot.setXScale(c.xScale);
        plot.setShouldFill(c.fill);
        plot.setShouldMirror(c.mirror);
        plot.setShouldCenterYAxis(c.centre);
        std::vector<float> v(size_t(c.count));
        for (int i = 0; i < c.count; ++i) {
            const double t = i * 512.0 / c.count;  // the same shape at every density
            const double s = std::sin(t * 0.05) * 0.6 + std::sin(t * 0.9) * 0.2;
            v[size_t(i)] = float(c.centre && !c.mirror ? s : std::abs(s));
        }
        plot.setSampleData(v.data(), c.count);
        plot.redraw();
        QImage mine(300, 200, QImage::Format_ARGB32_Premultiplied), ref(300, 200, QImage::Format_ARGB32_Premultiplied);
        mine.fill(Qt::black);
        ref.fill(Qt::black);
        plot.render(&mine, QPoint(), QRegion(), QWidget::DrawChildren);
        {
            QPainter p(&ref);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::white, 1.5));
            p.setBrush(c.fill ? QBrush(Qt::white) : Qt::NoBrush);
            QPainterPath path = plot.path();
            path.setFillRule(Qt::WindingFill);
            p.drawPath(path);
        }
        // Per column, the lit extent of each drawing lies within the other's
        // over the neighbouring columns (steep lines differ by a pen's bleed).
        auto extent = [](const QImage& img, int x) {
            std::pair<int, int> e{1 << 20, -1};
            for (int y = 0; y < img.height(); ++y)
                if (qGray(img.pixel(x, y)) > 96) e = {std::min(e.first, y), std::max(e.second, y)};
            return e;
        };
        auto around = [&](const QImage& img, int x) {
            std::pair<int, int> e{1 << 20, -1};
            for (int k = std::max(0, x - 1); k <= std::min(299, x + 1); ++k) {
                const auto c = extent(img, k);
                e = {std::min(e.first, c.first), std::max(e.second, c.second)};
            }
            return e;
        };
        auto inside = [](std::pair<int, int> a, std::pair<int, int> b) {
            return a.second < 0 || (a.first >= b.first - 2 && a.second <= b.second + 2);
        };
        int columns = 0, agree = 0;
        for (int x = 0; x < 300; ++x) {
            const auto a = extent(mine, x), b = extent(ref, x);
            if (a.second < 0 && b.second < 0) continue;
            ++columns;
            agree += inside(a, around(ref, x)) && inside(b, around(mine, x));
        }
        ASSERT_GT(columns, 250);
        EXPECT_GE(double(agree) / columns, 0.95);
        if (c.fill) {  // the filled area, not only its outline
            int litA = 0, litB = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 300; ++x) {
                    litA += qGray(mine.pixel(x, y)) > 96;
                    litB += qGray(ref.pixel(x, y)) > 96;
                }
            EXPECT_NEAR(double(litA) / litB, 1.0, 0.1);
        }
    }
}
