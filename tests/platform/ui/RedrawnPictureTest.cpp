// Pictures of our drawings enlarged: drawn anew from the drawing at the size
// they are shown, with what was done to them since they were loaded, and only
// while they still are that drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/foundation/Resources.h"
#include "platform/foundation/ScreenTimer.h"
#include "platform/ui/FitPicture.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/ZoomOverlay.h"
#include "platform/ui/StraightAlpha.h"

using namespace ohm;

namespace {

constexpr int kW = 60, kH = 40;

void drawSample(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(10.5, 0), QPointF(10.5, kH));  // one pixel column, fully
    p.setPen(QPen(Qt::blue, 2));
    p.drawEllipse(QRectF(25, 8, 24, 24));
}

QImage replayed(const QPicture& pic, QSize pixels) {
    QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.scale(double(pixels.width()) / kW, double(pixels.height()) / kH);
    p.drawPicture(0, 0, pic);
    return out;
}

// A resource folder holding one drawing, "sample", as the drawing programs write it.
struct SampleDrawing {
    QTemporaryDir dir;
    QByteArray old = qgetenv("OHMQUILL_RESOURCES");
    QPicture pic;
    SampleDrawing() {
        qputenv("OHMQUILL_RESOURCES", dir.path().toLocal8Bit());
        QPainter p(&pic);
        drawSample(p);
        p.end();
        EXPECT_TRUE(replayed(pic, {kW, kH}).save(dir.filePath("sample.png")));
        writePic(qCompress(QByteArray(pic.data(), qsizetype(pic.size())), 9));
    }
    void writePic(const QByteArray& bytes) {
        QFile f(dir.filePath("sample.pic"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    ~SampleDrawing() {
        if (old.isEmpty()) qunsetenv("OHMQUILL_RESOURCES");
        else qputenv("OHMQUILL_RESOURCES", old);
    }
};

using Ops = std::function<QImage(const QImage&)>;
struct OpsCase {
    const char* name;
    Ops ops;
};

const OpsCase kOps[] = {
    {"AsLoaded", [](const QImage& i) { return i; }},
    {"Inverted", [](const QImage& i) { return ImageOps::invertedImage(i); }},
    {"FilledWhite", [](const QImage& i) { return ImageOps::fillTransparency(i, Qt::white); }},
    {"InvertedThenFilled", [](const QImage& i) { return ImageOps::fillTransparency(ImageOps::invertedImage(i), Qt::white); }},
    {"FilledThenInverted", [](const QImage& i) { return ImageOps::invertedImage(ImageOps::fillTransparency(i, Qt::yellow)); }},
};

QImage argb(const QImage& i) { return ohm::straightAlpha(i); }

}  // namespace

class RedrawnPicture : public ::testing::TestWithParam<OpsCase> {};

TEST_P(RedrawnPicture, DrawnAnewWithTheSameOperations) {
    SampleDrawing d;
    const QImage shown = GetParam().ops(Resources::image("sample"));
    ASSERT_EQ(shown.size(), QSize(kW, kH));
    // At its own size it is the picture shown; four times as large, the drawing so.
    EXPECT_EQ(argb(ImageOps::redrawn(shown, shown.size())), argb(shown));
    const QImage large = argb(GetParam().ops(replayed(d.pic, {4 * kW, 4 * kH})));
    EXPECT_EQ(argb(ImageOps::redrawn(shown, {4 * kW, 4 * kH})), large);
    const QRect part(50, 30, 100, 60);
    EXPECT_EQ(argb(ImageOps::redrawn(shown, {4 * kW, 4 * kH}, part)), large.copy(part));
}

INSTANTIATE_TEST_SUITE_P(Ops, RedrawnPicture, ::testing::ValuesIn(kOps),
                         [](const ::testing::TestParamInfo<OpsCase>& i) { return std::string(i.param.name); });

TEST(RedrawnPicture, OnlyWhileThePictureIsStillItsDrawing) {
    SampleDrawing d;
    const QImage loaded = Resources::image("sample");
    ASSERT_FALSE(ImageOps::redrawn(loaded, {200, 100}).isNull());
    QImage painted = loaded;
    {
        QPainter p(&painted);
        p.fillRect(QRect(40, 30, 10, 5), Qt::red);  // a value written over it
    }
    EXPECT_TRUE(ImageOps::redrawn(painted, {200, 100}).isNull());
    EXPECT_TRUE(ImageOps::redrawn(ImageOps::grayScale(loaded), {200, 100}).isNull());
    EXPECT_TRUE(ImageOps::redrawn(ImageOps::aspectFit(loaded, {30, 20}), {200, 100}).isNull());
    EXPECT_TRUE(ImageOps::redrawn(ImageOps::filled(Qt::red, {kW, kH}), {200, 100}).isNull());
    EXPECT_TRUE(ImageOps::redrawn(loaded, {}).isNull());
    d.writePic("not a drawing");
    EXPECT_TRUE(ImageOps::redrawn(loaded, {200, 100}).isNull());
}

TEST(RedrawnPicture, ByNameAtTheSizeShownFromItsDrawingAlone) {
    SampleDrawing d;
    EXPECT_EQ(argb(ImageOps::drawnAt("sample", {4 * kW, 4 * kH})), argb(replayed(d.pic, {4 * kW, 4 * kH})));
    EXPECT_EQ(argb(ImageOps::drawnAt("sample", {kW / 2, kH / 2})), argb(replayed(d.pic, {kW / 2, kH / 2})));
    EXPECT_TRUE(ImageOps::drawnAt("nothing", {kW, kH}).isNull());
    EXPECT_TRUE(ImageOps::drawnAt("sample", {}).isNull());
    d.writePic("not a drawing");
    EXPECT_TRUE(ImageOps::drawnAt("sample", {kW, kH}).isNull());
    QFile::remove(d.dir.filePath("sample.pic"));
    EXPECT_TRUE(ImageOps::drawnAt("sample", {kW, kH}).isNull());
}

// Grey pixels across the drawing's one-pixel line on the middle row of the
// zoom: a drawing drawn anew keeps its edges, a scaled bitmap smears them.
int greyAcrossTheLine(const QImage& img) {
    int grey = 0;
    const int y = img.height() / 2;
    for (int x = 0; x < img.width(); ++x) {
        const int v = qRed(img.pixel(x, y));
        if (qBlue(img.pixel(x, y)) == v && v > 40 && v < 215) ++grey;
    }
    return grey;
}

TEST(RedrawnPicture, TheZoomDrawsItAtTheSizeItShows) {
    SampleDrawing d;
    const QImage shown = ImageOps::fillTransparency(Resources::image("sample"), Qt::white);
    QImage bitmap = shown.copy();
    bitmap.setText(Resources::kDrawingKey, QString());
    QWidget win;
    win.resize(kW * 8, kH * 8);  // zoomed four times, past what the zoom draws whole
    win.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win));
    auto grabAt4 = [&win](const QImage& img) {
        auto* z = new ZoomOverlay(img);
        z->showInView(&win);
        ScreenTimer::advance(400);  // faded in
        z->setZoomScale(4, QPointF(10.5 * 8, 4 * kH));  // the line stays where it is
        const QImage out = z->grab().toImage();
        delete z;
        return out;
    };
    const QImage drawn = grabAt4(shown), scaled = grabAt4(bitmap);
    EXPECT_LE(greyAcrossTheLine(drawn), 2);
    EXPECT_GE(greyAcrossTheLine(scaled), 6);
}

// A page part enlarged (a graph, text over pictures) is rendered at a larger
// size rather than grabbed as shown, and never past a few million pixels.
TEST(RedrawnPicture, WidgetsGrabbedForTheZoomAreRenderedLarger) {
    QWidget w;
    w.resize(300, 200);
    QLabel text(QStringLiteral("V_OUT = 12.5 V"), &w);
    text.setGeometry(10, 10, 200, 30);
    const QImage img = ImageOps::grabForZoom(&w, {}, Qt::white);
    EXPECT_EQ(img.devicePixelRatio(), 4);
    EXPECT_EQ(ImageOps::pointSize(img).toSize(), w.size());
    QWidget red(&w);
    red.setGeometry(150, 100, 50, 50);
    red.setAutoFillBackground(true);
    red.setPalette(QPalette(Qt::red));
    const QImage part = ImageOps::grabForZoom(&w, QRect(150, 100, 100, 50), Qt::white);
    EXPECT_EQ(ImageOps::pointSize(part).toSize(), QSize(100, 50));
    EXPECT_EQ(part.pixelColor(40, 40), QColor(Qt::red));     // the area's own corner
    EXPECT_EQ(part.pixelColor(300, 40), QColor(Qt::white));

    w.resize(2000, 1500);
    const QImage big = ImageOps::grabForZoom(&w, {}, Qt::white);
    EXPECT_LE(double(big.width()) * big.height(), 4.1e6);
    EXPECT_GE(big.devicePixelRatio(), 1);
}

// A fitted picture shown at more pixels than it was drawn with (a high-density
// screen; here a picture of half a pixel per point) is drawn anew, not enlarged.
TEST(RedrawnPicture, AFittedPictureShownLargerIsDrawnAnew) {
    SampleDrawing d;
    QImage shown = ImageOps::fillTransparency(Resources::image("sample"), Qt::white);
    shown.setDevicePixelRatio(0.5);
    QImage bitmap = shown.copy();
    bitmap.setText(Resources::kDrawingKey, QString());
    auto fitted = [](const QImage& img) {
        FitPicture fit;
        fit.setImage(img);
        fit.resize(kW * 2, kH * 2);
        return fit.pixmap().toImage();
    };
    const QImage drawn = fitted(shown), scaled = fitted(bitmap);
    ASSERT_EQ(drawn.size(), QSize(kW * 2, kH * 2));
    EXPECT_LE(greyAcrossTheLine(drawn), 2);
    EXPECT_GE(greyAcrossTheLine(scaled), 4);
}
