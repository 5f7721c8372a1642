// Shared symbols for the circuit-picture programs in this folder: black
// 2 px lines with round caps on a transparent ground (the dark appearance
// inverts them), 15 px labels, open terminals and filled junction dots.
//
// Two-terminal parts are drawn between two points a and b on any axis: the
// body sits in the middle and the remaining length becomes wire, so a chain
// of parts can be laid out by its connection points alone. Parts with more
// pins (op-amp, transistor) return where their pins are.
#pragma once

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPolygonF>
#include <QString>
#include <QtMath>

#include <initializer_list>

#include "../../platform/ui/StraightAlpha.h"

namespace schem {

constexpr double kLine = 2;         // pen width
constexpr double kPartLength = 60;  // body length of resistors and inductors
constexpr double kFontPx = 15;
constexpr double kDotRadius = 3;
constexpr double kTerminalRadius = 4;

inline QPen pen(double width = kLine) {
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

inline QFont font(double px = kFontPx) {
    QFont f("Sans Serif");
    f.setPixelSize(int(px));
    return f;
}

// A picture with its painter set up for drawing; save() ends the painting
// and writes the PNG (at the image writer's `quality`, which for PNG is how
// hard it is compressed) and, beside it, the drawing itself (a QPicture's
// data, compressed, ".pic"), which the app replays at the size a picture is
// shown when it is enlarged.
class Sheet {
public:
    Sheet(int width, int height) : size_(width, height) {
        p_.begin(&drawing_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(pen());
    }
    QPainter& p() { return p_; }
    bool save(const QString& dir, const QString& name, int quality = -1) {
        if (p_.isActive()) p_.end();
        QImage img(size_, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.drawPicture(0, 0, drawing_);
        q.end();
        QFile pic(dir + "/" + name + ".pic");
        return ohm::straightAlpha(img).save(dir + "/" + name + ".png", nullptr, quality) && pic.open(QIODevice::WriteOnly) &&
               pic.write(qCompress(QByteArray(drawing_.data(), qsizetype(drawing_.size())), 9)) > 0;
    }

private:
    QSize size_;
    QPicture drawing_;
    QPainter p_;
};

// The drawing a sheet wrote beside `name`.png, for pictures drawn from other
// pictures; null when there is none.
inline QPicture drawing(const QString& dir, const QString& name) {
    QFile f(dir + "/" + name + ".pic");
    const QByteArray data = f.open(QIODevice::ReadOnly) ? qUncompress(f.readAll()) : QByteArray();
    QPicture pic;
    if (!data.isEmpty()) pic.setData(data.constData(), uint(data.size()));
    return pic;
}

// ---- wires and connection marks -------------------------------------------

inline void wire(QPainter& p, QPointF a, QPointF b) { p.drawLine(a, b); }

inline void wire(QPainter& p, std::initializer_list<QPointF> points) {
    p.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

// Junction of three or more wires.
inline void dot(QPainter& p, QPointF at) {
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(at, kDotRadius, kDotRadius);
    p.restore();
}

// Open connection terminal.
inline void terminal(QPainter& p, QPointF at) {
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(at, kTerminalRadius, kTerminalRadius);
    p.restore();
}

// Arrow from `from` to `to` with a filled head, for voltage and current marks.
inline void arrow(QPainter& p, QPointF from, QPointF to, double head = 9) {
    p.drawLine(from, to);
    const QLineF l(to, from);
    if (l.length() <= 0) return;
    const QPointF u = (from - to) / l.length();
    const QPointF n(-u.y(), u.x());
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({to, to + u * head + n * head * 0.4, to + u * head - n * head * 0.4}));
    p.restore();
}

// ---- labels ----------------------------------------------------------------

// Text placed at `anchor` by `align`: AlignCenter centres it there, AlignLeft
// starts it there, AlignBottom puts its base line there and so on. A '_'
// starts a subscript ("U_out"), drawn smaller and lower.
inline void label(QPainter& p, QPointF anchor, const QString& text,
                  Qt::Alignment align = Qt::AlignCenter, double px = kFontPx) {
    const int cut = text.indexOf('_');
    const QString base = cut < 0 ? text : text.left(cut);
    const QString sub = cut < 0 ? QString() : text.mid(cut + 1);
    const QFont fb = font(px), fs = font(px * 0.72);
    const double wb = QFontMetricsF(fb).horizontalAdvance(base);
    const double ws = sub.isEmpty() ? 0 : QFontMetricsF(fs).horizontalAdvance(sub) + 1;
    const double w = wb + ws, h = QFontMetricsF(fb).height();
    double x = anchor.x() - w / 2, y = anchor.y() - h / 2;
    if (align & Qt::AlignLeft) x = anchor.x();
    if (align & Qt::AlignRight) x = anchor.x() - w;
    if (align & Qt::AlignTop) y = anchor.y();
    if (align & Qt::AlignBottom) y = anchor.y() - h;
    p.save();
    p.setFont(fb);
    if (sub.isEmpty()) {
        // Same box layout as a plain centred drawText, so simple names match.
        p.drawText(QRectF(x - 100, y, w + 200, h), Qt::AlignHCenter | Qt::AlignVCenter, base);
    } else {
        const double ascent = QFontMetricsF(fb).ascent();
        p.drawText(QPointF(x, y + ascent), base);
        p.setFont(fs);
        p.drawText(QPointF(x + wb + 1, y + ascent + px * 0.28), sub);
    }
    p.restore();
}

// ---- two-terminal parts ----------------------------------------------------

namespace detail {

// Draws the leads from a and b to a body of `bodyLength` centred between them
// and hands the painter over turned so that the body lies on the x axis from
// -bodyLength/2 to +bodyLength/2, a on the left.
template <class Body>
void twoTerminal(QPainter& p, QPointF a, QPointF b, double bodyLength, Body body) {
    const QLineF line(a, b);
    const double len = line.length();
    const QPointF mid = (a + b) / 2;
    if (len > bodyLength) {
        const QPointF u = (b - a) / len;
        p.drawLine(a, mid - u * (bodyLength / 2));
        p.drawLine(mid + u * (bodyLength / 2), b);
    }
    p.save();
    p.translate(mid);
    p.rotate(-line.angle());
    body(p);
    p.restore();
}

inline void zigzag(QPainter& p, double length, double height, int peaks) {
    const double l = -length / 2;
    QPainterPath zig(QPointF(l, 0));
    const double step = length / (2 * peaks);
    for (int i = 0; i < 2 * peaks; ++i) zig.lineTo(l + step * (i + 0.5), i % 2 ? height : -height);
    zig.lineTo(-l, 0);
    p.drawPath(zig);
}

}  // namespace detail

enum class ResistorStyle { EU, US };

inline void resistor(QPainter& p, QPointF a, QPointF b, ResistorStyle style = ResistorStyle::EU) {
    detail::twoTerminal(p, a, b, kPartLength, [style](QPainter& q) {
        if (style == ResistorStyle::EU)
            q.drawRect(QRectF(-kPartLength / 2, -10, kPartLength, 20));
        else
            detail::zigzag(q, kPartLength, 10, 6);
    });
}

inline void capacitor(QPainter& p, QPointF a, QPointF b) {
    detail::twoTerminal(p, a, b, 10, [](QPainter& q) {
        q.drawLine(QPointF(-5, -16), QPointF(-5, 16));
        q.drawLine(QPointF(5, -16), QPointF(5, 16));
    });
}

// Electrolytic: positive plate (on a's side) open with a '+', negative filled.
inline void polarisedCapacitor(QPainter& p, QPointF a, QPointF b) {
    detail::twoTerminal(p, a, b, 14, [](QPainter& q) {
        q.drawRect(QRectF(-7, -16, 4, 32));
        q.save();
        q.setBrush(Qt::black);
        q.drawRect(QRectF(3, -16, 4, 32));
        q.restore();
        q.drawLine(QPointF(-17, -16), QPointF(-11, -16));
        q.drawLine(QPointF(-14, -19), QPointF(-14, -13));
    });
}

inline void inductor(QPainter& p, QPointF a, QPointF b) {
    detail::twoTerminal(p, a, b, kPartLength, [](QPainter& q) {
        const double l = -kPartLength / 2;
        QPainterPath coil(QPointF(l, 0));
        const int humps = 4;
        const double w = kPartLength / humps;
        for (int i = 0; i < humps; ++i) coil.arcTo(QRectF(l + i * w, -w / 2, w, w), 180, -180);
        q.drawPath(coil);
    });
}

enum class SourceKind { DC, AC };

// Circle source; a DC source is marked '+' on a's side and '-' on b's. The
// marks and the AC wave stay upright whichever way the wire runs.
inline void source(QPainter& p, QPointF a, QPointF b, SourceKind kind) {
    constexpr double r = 20;
    detail::twoTerminal(p, a, b, 2 * r, [](QPainter& q) { q.drawEllipse(QPointF(0, 0), r, r); });
    const QPointF c = (a + b) / 2;
    if (kind == SourceKind::AC) {
        QPainterPath sine(c + QPointF(-12, 0));
        sine.cubicTo(c + QPointF(-8, -14), c + QPointF(-4, -14), c);
        sine.cubicTo(c + QPointF(4, 14), c + QPointF(8, 14), c + QPointF(12, 0));
        p.drawPath(sine);
        return;
    }
    const double len = QLineF(a, b).length();
    if (len <= 0) return;
    const QPointF u = (b - a) / len, plus = c - u * 10, minus = c + u * 10;
    constexpr double s = 4;
    p.drawLine(plus - QPointF(s, 0), plus + QPointF(s, 0));
    p.drawLine(plus - QPointF(0, s), plus + QPointF(0, s));
    p.drawLine(minus - QPointF(s, 0), minus + QPointF(s, 0));
}

// Battery cell: long (positive) plate on a's side.
inline void battery(QPainter& p, QPointF a, QPointF b) {
    detail::twoTerminal(p, a, b, 10, [](QPainter& q) {
        q.drawLine(QPointF(-5, -18), QPointF(-5, 18));
        q.save();
        q.setPen(pen(4));
        q.drawLine(QPointF(5, -9), QPointF(5, 9));
        q.restore();
    });
}

enum class DiodeKind { Plain, Zener, LED };

// Anode at a, cathode at b.
inline void diode(QPainter& p, QPointF a, QPointF b, DiodeKind kind = DiodeKind::Plain) {
    detail::twoTerminal(p, a, b, 24, [kind](QPainter& q) {
        q.save();
        q.setBrush(Qt::black);
        q.drawPolygon(QPolygonF({QPointF(-10, -12), QPointF(-10, 12), QPointF(10, 0)}));
        q.restore();
        q.drawLine(QPointF(-12, 0), QPointF(12, 0));
        q.drawLine(QPointF(10, -12), QPointF(10, 12));
        if (kind == DiodeKind::Zener) {
            q.drawLine(QPointF(10, -12), QPointF(5, -16));
            q.drawLine(QPointF(10, 12), QPointF(15, 16));
        }
        if (kind == DiodeKind::LED) {
            q.save();
            q.setPen(pen(1.5));
            for (double dx : {-4.0, 4.0}) arrow(q, QPointF(dx, -16), QPointF(dx + 10, -28), 6);
            q.restore();
        }
    });
}

inline void led(QPainter& p, QPointF a, QPointF b) { diode(p, a, b, DiodeKind::LED); }

// ---- ground ----------------------------------------------------------------

// Ground below `at`: a short lead and three shrinking bars.
inline void ground(QPainter& p, QPointF at) {
    p.drawLine(at, at + QPointF(0, 10));
    for (int i = 0; i < 3; ++i) {
        const double half = 12 - 4 * i, y = at.y() + 10 + 5 * i;
        p.drawLine(QPointF(at.x() - half, y), QPointF(at.x() + half, y));
    }
}

// ---- op-amp ----------------------------------------------------------------

struct OpAmpPins {
    QPointF minus, plus, out;
};

// Triangle of `size` centred at `c`, pointing right; the inverting input is
// on top unless `minusOnTop` is false. Short leads end at the returned pins.
inline OpAmpPins opAmp(QPainter& p, QPointF c, bool minusOnTop = true, double size = 80) {
    const double h = size / 2;
    p.drawPolygon(QPolygonF({c + QPointF(-h, -h), c + QPointF(-h, h), c + QPointF(h, 0)}));
    const double dy = size / 4, lead = 12;
    const QPointF top = c + QPointF(-h - lead, -dy), bottom = c + QPointF(-h - lead, dy);
    const OpAmpPins pins{minusOnTop ? top : bottom, minusOnTop ? bottom : top, c + QPointF(h + lead, 0)};
    p.drawLine(top, top + QPointF(lead, 0));
    p.drawLine(bottom, bottom + QPointF(lead, 0));
    p.drawLine(pins.out, pins.out - QPointF(lead, 0));
    // Signs inside the triangle, 10 px in from its left edge.
    const double sx = c.x() - h + 10, s = 4;
    const QPointF mi(sx, pins.minus.y()), pl(sx, pins.plus.y());
    p.drawLine(mi - QPointF(s, 0), mi + QPointF(s, 0));
    p.drawLine(pl - QPointF(s, 0), pl + QPointF(s, 0));
    p.drawLine(pl - QPointF(0, s), pl + QPointF(0, s));
    return pins;
}

// ---- bipolar transistor ----------------------------------------------------

enum class Bipolar { NPN, PNP };

struct TransistorPins {
    QPointF base, collector, emitter;
};

// Transistor in a circle centred at `c`: base from the left (from the right if
// `mirrored`), collector up, emitter down; the arrow on the emitter points out
// for NPN and in for PNP.
inline TransistorPins transistor(QPainter& p, QPointF c, Bipolar type, bool mirrored = false) {
    const double sx = mirrored ? -1 : 1;
    auto at = [&](double x, double y) { return c + QPointF(sx * x, y); };
    p.drawEllipse(c, 24, 24);
    p.drawLine(at(-8, -14), at(-8, 14));                 // base bar
    p.drawLine(at(-36, 0), at(-8, 0));                   // base lead
    p.drawLine(at(-8, -7), at(10, -19));                 // collector
    p.drawLine(at(10, -19), at(10, -36));
    p.drawLine(at(-8, 7), at(10, 19));                   // emitter
    p.drawLine(at(10, 19), at(10, 36));
    const QPointF inner = at(-8, 7), outer = at(10, 19);
    const QPointF tip = type == Bipolar::NPN ? inner + (outer - inner) * 0.85 : inner + (outer - inner) * 0.2;
    const QPointF back = type == Bipolar::NPN ? inner + (outer - inner) * 0.45 : inner + (outer - inner) * 0.6;
    const QPointF u = (tip - back) / QLineF(back, tip).length(), n(-u.y(), u.x());
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, tip - u * 9 + n * 4, tip - u * 9 - n * 4}));
    p.restore();
    return {at(-36, 0), at(10, -36), at(10, 36)};
}

}  // namespace schem
