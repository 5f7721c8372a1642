// Glyph runs blended straight into a window's pixels show as the painter
// draws them, and what the blend cannot take the painter draws.
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/GlyphBlit.h"
#include "platform/ui/PlainLines.h"

namespace {

struct TextRun {
    QFont font;
    QString text;
    QPointF at;
    QColor colour;
    QRegion clip;  // none: unclipped
};

// Draws its runs over its ground as the number fields and labels do.
class Runs : public QWidget {
public:
    std::vector<TextRun> runs;
    QColor ground = Qt::white;
    std::function<void(QPainter&)> setUp;  // a painter's state of the case

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ground);
        if (setUp) setUp(p);
        for (const TextRun& r : runs) {
            p.save();
            if (!r.clip.isEmpty()) p.setClipRegion(r.clip);
            p.setPen(r.colour);
            const std::optional<ohm::GlyphLine> line = ohm::fontGlyphs(r.text, r.font);
            ASSERT_TRUE(line.has_value()) << r.text.toStdString();
            ohm::GlyphBlit::draw(p, r.at, line->run);
            p.restore();
        }
    }
};

// Whether this machine sets its fonts for subpixel antialiasing: the painter
// then draws a widget's text in coloured fringes, which the blend leaves to
// it, and these cases hold the painter's pixels alone.
bool subpixelText() {
    FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>(QApplication::font().family().toUtf8().constData()));
    if (!asked) return false;
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, asked, &result);
    int rgba = FC_RGBA_UNKNOWN;
    if (found) FcPatternGetInteger(found, FC_RGBA, 0, &rgba);
    if (found) FcPatternDestroy(found);
    FcPatternDestroy(asked);
    return rgba != FC_RGBA_UNKNOWN && rgba != FC_RGBA_NONE;
}
// Runs were blended, where this machine's fonts let them be.
void expectBlended(long runs) {
    if (!subpixelText()) {
        EXPECT_GT(runs, 0);
    }
}

QFont sized(qreal px, bool bold = false, bool italic = false) {
    QFont f = QApplication::font();
    f.setPixelSize(int(px));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

struct Shown {
    Runs window;
    Shown() {
        window.resize(420, 260);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~Shown() { ohm::GlyphBlit::setEnabled(true); }
    QImage pixels() {
        window.repaint();
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // What the window shows blended (once its fonts are trusted), what the
    // painter alone shows, and how many runs were blended.
    struct Both {
        QImage blended, painted;
        long runs = 0;
    };
    Both both() {
        ohm::GlyphBlit::setEnabled(true);
        for (int i = 0; i < 4; ++i) pixels();
        const long before = ohm::GlyphBlit::blended();
        Both b;
        b.blended = pixels();
        b.runs = ohm::GlyphBlit::blended() - before;
        ohm::GlyphBlit::setEnabled(false);
        b.painted = pixels();
        ohm::GlyphBlit::setEnabled(true);
        return b;
    }
};

// Every eighth of a pixel across and down, sizes from a label's to a
// heading's, bold and slanted, dark on light and light on dark, cut by a
// clip through the glyphs.
TEST(GlyphBlit, ShowsAsThePainterDrawsIt) {
    Shown s;
    struct Case {
        const char* what;
        QFont font;
        QColor colour, ground;
        QRegion clip;
    };
    const std::vector<Case> cases = {
        {"a label's", QApplication::font(), Qt::black, Qt::white, {}},
        {"a result's, light on dark", sized(13), QColor(240, 240, 240), QColor(28, 28, 30), {}},
        {"coloured", sized(12), QColor(0, 122, 255), QColor(242, 242, 247), {}},
        {"a heading's, bold", sized(30, true), QColor(40, 40, 40), QColor(250, 250, 250), {}},
        {"slanted", sized(17, false, true), Qt::black, Qt::white, {}},
        {"clipped through its glyphs", sized(18), Qt::black, QColor(255, 255, 230), QRegion(30, 0, 55, 260)},
        {"clipped to two rects", sized(16), QColor(200, 30, 30), Qt::white,
         QRegion(0, 5, 420, 14) + QRegion(100, 60, 80, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.window.ground = c.ground;
        s.window.runs.clear();
        for (int k = 0; k < 8; ++k)
            s.window.runs.push_back({c.font, QStringLiteral("%1.%2 kΩ -3e%3").arg(12 + k).arg(k * 7).arg(k), QPointF(5 + k / 8.0 + (k % 2) * 210, 20 + 28 * (k / 2) + k / 8.0), c.colour, c.clip});
        const Shown::Both b = s.both();
        expectBlended(b.runs);
        EXPECT_EQ(b.blended, b.painted);
    }
}

// At the 64ths on either side of where the painter sets a glyph otherwise
// (the quarters of a pixel across, the half down), the blend's masks, made
// for one 64th and moved by whole pixels to the others, show as the painter
// draws the glyph there.
TEST(GlyphBlit, ShowsAsThePainterDrawsItAtTheEdgesOfItsPlaces) {
    Shown s;
    const int across[] = {0, 1, 14, 15, 16, 30, 31, 32, 46, 47, 48, 62, 63};
    const int down[] = {0, 31, 32, 63};
    for (const QFont& font : {QApplication::font(), sized(13), sized(21, true)}) {
        SCOPED_TRACE(font.pixelSize());
        s.window.runs.clear();
        int n = 0;
        for (int fy : down)
            for (int fx : across) {
                const QPointF at(4 + (n % 7) * 58 + fx / 64.0, 22 + (n / 7) * 32 + fy / 64.0);
                s.window.runs.push_back({font, QStringLiteral("a7WΩ"), at, QColor(20, 20, 20), {}});
                ++n;
            }
        const Shown::Both b = s.both();
        expectBlended(b.runs);
        EXPECT_EQ(b.blended, b.painted);
    }
}

// A repaint of part of the window blends within that part alone: the rest
// keeps what it showed, the text of the colour before.
TEST(GlyphBlit, BlendsWithinThePartRepainted) {
    Shown s;
    const auto afterPartRepainted = [&](bool blend) {
        ohm::GlyphBlit::setEnabled(blend);
        s.window.runs.clear();
        for (int k = 0; k < 6; ++k)
            s.window.runs.push_back({sized(20), QStringLiteral("%1.5 mV").arg(100 * k + 17), QPointF(8 + k / 4.0, 30 + 36 * k + k / 8.0), Qt::black, {}});
        s.pixels();
        for (auto& r : s.window.runs) r.colour = QColor(0, 90, 200);
        s.window.repaint(QRect(40, 0, 50, 260) );
        s.window.repaint(QRegion(0, 100, 420, 20) + QRegion(200, 0, 30, 260));
        return s.window.screen()->grabWindow(s.window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int i = 0; i < 4; ++i) afterPartRepainted(true);  // the font trusted
    const long before = ohm::GlyphBlit::blended();
    const QImage blended = afterPartRepainted(true);
    expectBlended(ohm::GlyphBlit::blended() - before);
    EXPECT_EQ(blended, afterPartRepainted(false));
}

// Under an opacity effect at full opacity the text is drawn through the
// effect's painter, onto the window: within the part repainted, as the painter draws it.
TEST(GlyphBlit, ShowsUnderAnEffectAsThePainterDrawsIt) {
    QWidget window;
    window.resize(420, 260);
    auto* runs = new Runs;
    runs->setParent(&window);
    runs->setGeometry(10, 10, 400, 240);
    auto* effect = new QGraphicsOpacityEffect(runs);
    effect->setOpacity(1.0);
    runs->setGraphicsEffect(effect);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto shown = [&](bool blend) {
        ohm::GlyphBlit::setEnabled(blend);
        runs->runs.clear();
        for (int k = 0; k < 6; ++k)
            runs->runs.push_back({sized(15), QStringLiteral("%1.25 nF").arg(40 * k + 3), QPointF(6 + k / 4.0, 24 + 34 * k + k / 8.0), Qt::black, {}});
        window.repaint();
        for (auto& r : runs->runs) r.colour = QColor(150, 20, 20);
        window.repaint(QRegion(50, 0, 40, 260) + QRegion(0, 90, 420, 25));
        return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    };
    for (int i = 0; i < 4; ++i) shown(true);
    const long before = ohm::GlyphBlit::blended();
    const QImage blended = shown(true);
    expectBlended(ohm::GlyphBlit::blended() - before);
    const QImage painted = shown(false);
    ohm::GlyphBlit::setEnabled(true);
    EXPECT_EQ(blended, painted);
}

// A painter that turns or scales, a clear colour, another composition or a
// picture that is not the window's: the painter draws the runs itself.
TEST(GlyphBlit, LeavesToThePainterWhatItCannotBlend) {
    Shown s;
    const auto run = [](QColor colour) { return TextRun{sized(14), QStringLiteral("4.7 kΩ"), QPointF(40.25, 60.5), colour, {}}; };
    struct Case {
        const char* what;
        QColor colour;
        std::function<void(QPainter&)> setUp;
    };
    const std::vector<Case> cases = {
        {"a half clear colour", QColor(0, 0, 0, 128), {}},
        {"turned", Qt::black, [](QPainter& p) { p.rotate(10); }},
        {"scaled", Qt::black, [](QPainter& p) { p.scale(1.5, 1.5); }},
        {"moved by part of a pixel", Qt::black, [](QPainter& p) { p.translate(0.5, 0); }},
        {"faded", Qt::black, [](QPainter& p) { p.setOpacity(0.5); }},
        {"another composition", Qt::black, [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); }},
        {"left of its origin", Qt::black, [](QPainter& p) { p.translate(-45, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.window.runs = {run(c.colour)};
        s.window.setUp = c.setUp;
        const Shown::Both b = s.both();
        EXPECT_EQ(b.runs, 0);
        EXPECT_EQ(b.blended, b.painted);
    }
    // A grab paints into a picture of its own.
    s.window.setUp = {};
    s.window.runs = {run(Qt::black)};
    s.both();
    const long before = ohm::GlyphBlit::blended();
    const QImage grabbed = s.window.grab().toImage();
    EXPECT_EQ(ohm::GlyphBlit::blended(), before);
    ohm::GlyphBlit::setEnabled(false);
    EXPECT_EQ(grabbed, s.window.grab().toImage());
}

}  // namespace
