// Texts drawn from a plain layout of their own, unshaped where that sets
// them alike: pixel for pixel as QPainter::drawText draws them, for every
// alignment, wrapped and not, on fractional places, turned, and for texts
// that kern, break lines or go back to drawText.
#include <gtest/gtest.h>

#include <QImage>
#include <QFontMetrics>
#include <QPainter>

#include <functional>

#include "platform/ui/PlainLines.h"

using namespace ohm;

namespace {

const QString kTexts[] = {
    QStringLiteral("12.5 ms"),
    QStringLiteral("AVATAR: Ty To Te Yo We, office"),
    QStringLiteral("0.5τ\n1.2 s"),
    QStringLiteral("With NTC"),
    QStringLiteral("A long note that breaks into lines where the box ends, at its words"),
    QStringLiteral("tab\there & there"),
    QStringLiteral("100 µF = 0.1 mF  "),
    // Words the font kerns, around a value.
    QStringLiteral("Frequency = 8.97e-3 Hz"),
    QStringLiteral("AVATAR: Ty To W 100 Ω"),
    QStringLiteral("Four bands show only two digits, 0.1 mF."),
    QStringLiteral("Four bands give 1.0 MΩ."),
    QStringLiteral("P (6.8 kΩ Resistor)"),
    QStringLiteral("Four bands give, 100.0 µF. Ty"),
};

QImage canvas() {
    QImage img(260, 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

// One image from drawText, one from the plain layout, painted alike.
template <class Draw>
void expectAlike(const std::string& what, Draw&& draw) {
    QImage theirs = canvas(), ours = canvas();
    for (auto [img, plain] : {std::pair{&theirs, false}, std::pair{&ours, true}}) {
        QPainter p(img);
        QFont f = p.font();
        f.setPixelSize(13);
        p.setFont(f);
        p.setPen(QColor(20, 40, 160));
        draw(p, plain);
    }
    EXPECT_EQ(theirs, ours) << what;
}

}  // namespace

TEST(PlainText, InARectAsDrawTextDrawsIt) {
    const int aligns[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignVCenter, Qt::AlignCenter,
                          Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          Qt::AlignCenter | Qt::TextWordWrap, Qt::AlignLeft | Qt::TextDontClip};
    const QRectF rects[] = {{10, 10, 200, 60}, {3.25, 7.6, 33, 16}, {0, 0, 60, 40}, {-12.5, 20.3, 90, 12}};
    for (const QString& t : kTexts)
        for (int a : aligns)
            for (const QRectF& r : rects)
                expectAlike(t.toStdString() + " align " + std::to_string(a) + " at " + std::to_string(r.x()), [&](QPainter& p, bool plain) {
                    if (plain) drawPlainText(p, r, a, t);
                    else p.drawText(r, a, t);
                });
}

TEST(PlainText, TurnedAndMovedAsDrawTextDrawsIt) {
    // Set as one run, wrapped into three lines.
    const QString wrapped = QStringLiteral("bands show only two digits of 4.7 and 100 in lines");
    for (const QString& t : kTexts)
        for (const double turn : {0.0, -50.0, 90.0})
            for (const double scale : {1.0, 1.5})
                for (const int wrap : {0, int(Qt::TextWordWrap)}) {
                    const QString& text = wrap ? wrapped : t;
                    expectAlike(text.toStdString() + " turned " + std::to_string(turn) + " scaled " + std::to_string(scale),
                                [&](QPainter& p, bool plain) {
                                    p.translate(120.5, 60.25);
                                    p.rotate(turn);
                                    p.scale(scale, scale * 0.9);
                                    const QRectF box(-65, -15, 130, 30);
                                    if (plain) drawPlainText(p, box, Qt::AlignLeft | Qt::AlignVCenter | wrap, text);
                                    else p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | wrap, text);
                                });
                }
}

TEST(PlainText, OnABaselineAsDrawTextDrawsIt) {
    const QPointF baselines[] = {{5, 14}, {40.3, 52}, {7.77, 33.33}, {0.5, 11.015625}, {120, 99.9}};
    for (const QString& t : kTexts)
        for (const QPointF& b : baselines)
            for (const QPointF& shift : {QPointF(0, 0), QPointF(3, 7), QPointF(0.5, 0.25)})
                expectAlike(t.toStdString() + " at " + std::to_string(b.x()) + "," + std::to_string(b.y()) + " moved " +
                                std::to_string(shift.x()),
                            [&](QPainter& p, bool plain) {
                                p.translate(shift);
                                if (plain) drawPlainText(p, b, t);
                                else p.drawText(b, t);
                            });
}

// A font that spaces its letters or words, or sets them in capitals, lays
// out otherwise than its glyphs one after the other.
TEST(PlainText, SpacedAndCapitalFontsAsDrawTextDrawsThem) {
    const std::function<void(QFont&)> looks[] = {
        [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5); },
        [](QFont& f) { f.setWordSpacing(3); },
        [](QFont& f) { f.setCapitalization(QFont::AllUppercase); },
    };
    for (size_t k = 0; k < std::size(looks); ++k)
        for (const QString& t : {QStringLiteral("12.5 ms"), QStringLiteral("With NTC")})
            expectAlike(t.toStdString() + " look " + std::to_string(k), [&](QPainter& p, bool plain) {
                QFont f = p.font();
                looks[k](f);
                p.setFont(f);
                if (plain) drawPlainText(p, QRectF(10, 10, 200, 60), Qt::AlignLeft | Qt::AlignTop, t);
                else p.drawText(QRectF(10, 10, 200, 60), Qt::AlignLeft | Qt::AlignTop, t);
            });
    // Wrapped, runs of spaces too, at every width from a word's to the line's.
    const QString words = QStringLiteral("bands show  only two digits of 4.7  and 100 in lines");
    for (size_t k = 0; k < std::size(looks); ++k)
        for (int w = 30; w <= 250; ++w)
            expectAlike(words.toStdString() + " look " + std::to_string(k) + " at " + std::to_string(w), [&](QPainter& p, bool plain) {
                QFont f = p.font();
                looks[k](f);
                p.setFont(f);
                const QRectF r(3, 2, w, 116);
                if (plain) drawPlainText(p, r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words);
                else p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, words);
            });
}

// The layouts are kept from one draw to the next: a text drawn again in
// another font or wrapped at another width, or after many other texts have
// taken its place, is still drawn as drawText draws it then.
TEST(PlainText, KeptLayoutsFollowFontWrapAndText) {
    const QString note = kTexts[4];
    for (int round = 0; round < 2; ++round) {
        for (const int px : {13, 17, 13})
            for (const bool bold : {false, true})
                for (const double width : {200.0, 120.0, 200.0}) {
                    const QRectF r(4, 4, width, 110);
                    QImage theirs = canvas(), ours = canvas();
                    for (auto [img, plain] : {std::pair{&theirs, false}, std::pair{&ours, true}}) {
                        QPainter p(img);
                        QFont f = p.font();
                        f.setPixelSize(px);
                        f.setBold(bold);
                        p.setFont(f);
                        if (plain) drawPlainText(p, r, Qt::AlignLeft | Qt::TextWordWrap, note);
                        else p.drawText(r, Qt::AlignLeft | Qt::TextWordWrap, note);
                    }
                    EXPECT_EQ(theirs, ours) << "round " << round << ", " << px << " px, bold " << bold << ", " << width;
                }
        // More texts than are kept, each one drawn: the note's layouts go.
        for (int k = 0; k < 100; ++k)
            expectAlike("number " + std::to_string(k), [&](QPainter& p, bool plain) {
                const QString t = QString::number(k * 1.25) + " mA";
                if (plain) drawPlainText(p, QPointF(10, 30), t);
                else p.drawText(QPointF(10, 30), t);
            });
    }
}

// The advance a text's glyphs add up to is the font metrics' own, rounded
// as they round it, in fonts that kern and at sizes that are not whole.
TEST(PlainText, AdvanceAsTheFontMetricsMeasureIt) {
    const QString texts[] = {QString(),
                             QStringLiteral("URIN = 40.85 mV"),
                             QStringLiteral("UREF = UL = 380.52 V"),
                             QStringLiteral("AVATAR: Ty To"),
                             QStringLiteral("1 V "),
                             QStringLiteral("0.5τ = 1.2 µs, 4.7 kΩ")};
    for (const bool bold : {false, true})
        for (const qreal size : {9.0, 10.5, 13.5}) {
            QFont f;
            f.setBold(bold);
            f.setPointSizeF(size);
            QFont px = f;
            px.setPixelSize(16);
            for (const QFont& font : {f, px})
                for (const QString& t : kTexts)
                    EXPECT_EQ(textAdvance(t, font), QFontMetrics(font).horizontalAdvance(t)) << t.toStdString();
            for (const QString& t : texts)
                EXPECT_EQ(textAdvance(t, f), QFontMetrics(f).horizontalAdvance(t)) << t.toStdString() << " " << size;
        }
}

// A paragraph around values, in words the font kerns, wrapped at every
// width from a word's to the whole line's, at every alignment, on
// fractional places and in fonts whose glyphs reach past their advance:
// its lines break where drawText breaks them and show as it shows them.
// Those around values are set from their glyphs (not laid out whole) at
// most widths; one the font joins letters in ("ffi") is laid out.
TEST(PlainText, WrappedParagraphsBreakAsDrawTextBreaksThem) {
    // How many of the widths in a hundred at least set the text from its
    // glyphs: fewer where a line can end before a word that turns to
    // another script (kΩ), whose line a layout measures otherwise.
    const struct {
        QString text;
        int glyphs;
    } cases[] = {
        {QStringLiteral("To ensure an inrush current of less than 200mA, a Load Switch with a controlled rise time "
                        "greater than 77.47 µs must be used. Ty AVAWAY 77.47 µs, this would result in it."),
         90},
        {QStringLiteral("Four bands give, 100.0 µF. Ty Wo Yo AV 4.7 kΩ and E12-E24 or 8.97e-3 Hz/V"), 50},
        {QStringLiteral("   bands that lead with spaces, 4.7 and 100 in lines"), 90},
        {QStringLiteral("AVATAR: Ty To Te Yo We, office AVA AVA 1.5 kΩ"), 0},
        {QStringLiteral("A long note that breaks into lines where the box ends, at its words"), 0},
    };
    const int aligns[] = {Qt::AlignLeft | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom};
    const std::function<void(QFont&)> looks[] = {
        [](QFont&) {},
        [](QFont& f) { f.setItalic(true); },
        [](QFont& f) {
            f.setBold(true);
            f.setPointSizeF(10.3);
        },
    };
    for (const auto& c : cases)
        for (const auto& look : looks) {
            QFont font;
            font.setPixelSize(13);
            look(font);
            int fast = 0, widths = 0;
            for (int w = 30; w <= 300; ++w) {
                PlainLines lines;
                lines.layOut(c.text, font, w);
                fast += !lines.wrapped.empty();
                ++widths;
                // Each width at one of the alignments and places, in turn.
                const QPointF places[] = {QPointF(2, 1), QPointF(3.3, 0.7), QPointF(-1.6, -0.4)};
                const int a = aligns[w % 3];
                const QPointF at = places[w / 3 % 3];
                {
                        QImage theirs(320, 120, QImage::Format_ARGB32_Premultiplied), ours = theirs;
                        for (auto [img, plain] : {std::pair{&theirs, false}, std::pair{&ours, true}}) {
                            img->fill(Qt::white);
                            QPainter p(img);
                            p.setFont(font);
                            const QRectF r(at, QSizeF(w, 118));
                            if (plain) drawPlainText(p, r, a | Qt::TextWordWrap, c.text);
                            else p.drawText(r, a | Qt::TextWordWrap, c.text);
                        }
                        ASSERT_EQ(theirs, ours) << c.text.left(12).toStdString() << " " << font.toString().toStdString()
                                                << " at " << w << " align " << a << " from " << at.x() << "," << at.y();
                    }
            }
            if (c.glyphs) {
                EXPECT_GT(fast, widths * c.glyphs / 100) << c.text.toStdString() << " " << font.toString().toStdString();
            } else if (&look == &looks[0]) {
                EXPECT_EQ(fast, 0) << c.text.toStdString();
            }
        }
}
