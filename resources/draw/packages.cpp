// Draws the IC and power package outlines that the SMD package list and the
// regulator list name: leadless (QFN/DFN/SON), low-profile quad flat, ball
// grid array, SC-70, SOT-23-3, SOT-89, DPAK and three-lead D2PAK. Unlike the
// sketches of lists_parts.cpp every outline is laid out to scale in millimetres from
// the nominal figures of its JEDEC outline or maker's drawing (named below),
// then fitted into the same sheet sizes; black lines on a transparent ground.
//
//   g++ -std=c++20 -fPIC packages.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_packages
//   QT_QPA_PLATFORM=offscreen /tmp/draw_packages ..
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
bool ok = true;
const QColor kMetal(160, 160, 160);

void label(QPainter& p, const QRectF& r, const QString& t, double px = 14, Qt::Alignment a = Qt::AlignCenter) {
    p.save();
    p.setFont(font(px));
    p.drawText(r, a, t);
    p.restore();
}

// Millimetres to sheet pixels: the outline's extent `mm` is scaled into `box`,
// centred, so every picture of a kind fills its sheet alike.
struct Scale {
    double k;
    QPointF origin;
    Scale(QSizeF mm, QRectF box) {
        k = std::min(box.width() / mm.width(), box.height() / mm.height());
        origin = box.center() - QPointF(mm.width() * k / 2, mm.height() * k / 2);
    }
    // A rectangle given in millimetres from the outline's top-left corner.
    QRectF r(double x, double y, double w, double h) const { return {origin.x() + x * k, origin.y() + y * k, w * k, h * k}; }
    QPointF pt(double x, double y) const { return origin + QPointF(x * k, y * k); }
};

void filled(QPainter& p, const QRectF& r, const QColor& c) {
    p.save();
    p.setBrush(c);
    p.drawRect(r);
    p.restore();
}

// The moulded body, drawn over the leads' inner ends, with its caption.
void body(QPainter& p, const QRectF& r, const QString& caption) {
    p.save();
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.restore();
    if (!caption.isEmpty()) label(p, r, caption, 16);
}

void pinOneDot(QPainter& p, QPointF at, double radius) {
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(at, radius, radius);
    p.restore();
}

// ---- quad flat packages with gull-wing leads (JEDEC MS-026), top view ------

void quadFlat(const QString& name, int pins, double size, double span, double pitch, double leadW, const QString& caption) {
    Sheet s(420, 320);
    QPainter& p = s.p();
    const Scale m({span, span}, QRectF(90, 30, 240, 240));
    const int side = pins / 4;
    const double in = (span - size) / 2, first = in + size / 2 - pitch * (side - 1) / 2;
    for (int i = 0; i < side; ++i) {
        const double c = first + pitch * i - leadW / 2;
        p.drawRect(m.r(0, c, in, leadW));            // left, pin 1 at the top
        p.drawRect(m.r(c, in + size, leadW, in));    // bottom
        p.drawRect(m.r(in + size, c, in, leadW));    // right
        p.drawRect(m.r(c, 0, leadW, in));            // top
    }
    body(p, m.r(in, in, size, size), caption);
    pinOneDot(p, m.pt(in + size * 0.1, in + size * 0.1), 5);
    label(p, QRectF(0, 285, 420, 30), QStringLiteral("%1 Pins, e = %2 mm").arg(pins).arg(pitch));  // e: the lead pitch, as outline drawings name it
    ok &= s.save(dir, name);
}

// ---- leadless packages (JEDEC MO-220 quad, MO-229 dual), bottom view ----------

// Pads along two or four edges of the body with the exposed pad in the middle.
// Seen from below the numbering runs clockwise, pin 1 at the top of the right
// edge; the exposed pad's chamfered corner points at it.
void leadless(const QString& name, int pins, int sides, double w, double h, double pitch, double padL, double padW,
              double epadW, double epadH, const QString& caption) {
    Sheet s(420, 320);
    QPainter& p = s.p();
    const Scale m({w, h}, QRectF(110, 40, 200, 200));
    const int side = pins / sides;
    auto along = [&](double len, int i) { return len / 2 - pitch * (side - 1) / 2 + pitch * i - padW / 2; };
    body(p, m.r(0, 0, w, h), {});
    for (int i = 0; i < side; ++i) {
        filled(p, m.r(w - padL, along(h, i), padL, padW), kMetal);  // right, top to bottom
        filled(p, m.r(0, along(h, i), padL, padW), kMetal);          // left
        if (sides == 4) {
            filled(p, m.r(along(w, i), 0, padW, padL), kMetal);
            filled(p, m.r(along(w, i), h - padL, padW, padL), kMetal);
        }
    }
    const QRectF e = m.r((w - epadW) / 2, (h - epadH) / 2, epadW, epadH);
    const double c = std::min(e.width(), e.height()) * 0.15;
    p.save();
    p.setBrush(kMetal);
    p.drawPolygon(QPolygonF({e.topLeft(), e.topRight() - QPointF(c, 0), e.topRight() + QPointF(0, c), e.bottomRight(), e.bottomLeft()}));
    p.restore();
    const QRectF first = m.r(w - padL, along(h, 0), padL, padW);
    label(p, QRectF(first.right() + 6, first.center().y() - 10, 30, 20), "1", 14, Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QRectF(0, 250, 420, 26), caption, 16);
    label(p, QRectF(0, 280, 420, 26), QStringLiteral("%1 pads and exposed pad, %2 mm pitch, bottom view").arg(pins).arg(pitch));
    ok &= s.save(dir, name);
}

// ---- ball grid array, bottom view ------------------------------------------

void ballGrid(const QString& name, int rows, double body, double pitch, double ball, const QString& caption) {
    Sheet s(420, 320);
    QPainter& p = s.p();
    const Scale m({body, body}, QRectF(110, 30, 200, 200));
    const QRectF b = m.r(0, 0, body, body);
    const double c = b.width() * 0.06;
    p.drawPolygon(QPolygonF({b.topLeft(), b.topRight() - QPointF(c, 0), b.topRight() + QPointF(0, c), b.bottomRight(), b.bottomLeft()}));
    const double first = body / 2 - pitch * (rows - 1) / 2;
    p.save();
    p.setPen(pen(1));
    p.setBrush(kMetal);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < rows; ++c) p.drawEllipse(m.pt(first + pitch * c, first + pitch * r), ball * m.k / 2, ball * m.k / 2);
    p.restore();
    // From below, ball A1 sits at the top right, at the body's chamfered corner.
    label(p, QRectF(m.pt(body, 0).x() + 4, m.pt(0, first).y() - 10, 40, 20), "A1", 13, Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QRectF(0, 240, 420, 26), caption, 16);
    label(p, QRectF(0, 272, 420, 40),
          QStringLiteral("%1 balls (%2 x %2), %3 mm pitch, bottom view").arg(rows * rows).arg(rows).arg(pitch));
    ok &= s.save(dir, name);
}

// ---- small outline transistor-style packages, top view ----------------------

// Leads by pin number: x of the lead centre (mm from the body's left edge) and
// whether it leaves the bottom edge.
struct Lead {
    double x;
    bool bottom;
};

void smallOutline(const QString& name, double len, double bodyW, double span, double leadW, const std::vector<Lead>& leads,
                  const QString& caption) {
    Sheet s(420, 260);
    QPainter& p = s.p();
    const Scale m({len, span}, QRectF(120, 40, 180, 150));
    const double out = (span - bodyW) / 2;
    for (size_t i = 0; i < leads.size(); ++i) {
        const Lead& l = leads[i];
        const QRectF r = m.r(l.x - leadW / 2, l.bottom ? out + bodyW : 0, leadW, out);
        p.drawRect(r);
        const QRectF t(r.center().x() - 20, l.bottom ? r.bottom() + 2 : r.top() - 22, 40, 20);
        label(p, t, QString::number(i + 1));
    }
    body(p, m.r(0, out, len, bodyW), caption);
    ok &= s.save(dir, name);
}

// JEDEC TO-243 (SOT-89): three flat leads on one edge, the middle one wider and
// joined to the tab that shows at the opposite edge.
void sot89(const QString& name, const QString& caption) {
    Sheet s(420, 340);
    QPainter& p = s.p();
    const double len = 4.5, bodyW = 2.5, tabOut = 0.6, leadL = 1.0, e = 1.5;
    const Scale m({len, tabOut + bodyW + leadL}, QRectF(110, 30, 200, 240));
    p.drawRect(m.r(len / 2 - 0.81, 0, 1.62, tabOut + 0.2));
    label(p, m.r(len / 2 - 0.81, 0, 1.62, tabOut), "(2)");  // the tab is pin 2
    const double widths[] = {0.44, 0.52, 0.44};
    for (int i = 0; i < 3; ++i) {
        const QRectF r = m.r(len / 2 + e * (i - 1) - widths[i] / 2, tabOut + bodyW - 0.2, widths[i], leadL + 0.2);
        p.drawRect(r);
        label(p, QRectF(r.center().x() - 20, r.bottom() + 4, 40, 20), QString::number(i + 1));
    }
    body(p, m.r(0, tabOut, len, bodyW), caption);
    ok &= s.save(dir, name);
}

// DPAK and D2PAK: a moulded body on a heat-sink tab, two gull-wing leads and the
// trimmed middle lead, which is joined to the tab. Top view, tab at the top.
struct TabOutline {
    double bodyW, bodyL, tabW, tabOut, pitch, leadW, leadL;
};

void tabPackage(const QString& name, const TabOutline& o, const QString& caption) {
    Sheet s(420, 340);
    QPainter& p = s.p();
    const Scale m({o.bodyW, o.tabOut + o.bodyL + o.leadL}, QRectF(110, 20, 200, 270));
    p.drawRect(m.r((o.bodyW - o.tabW) / 2, 0, o.tabW, o.tabOut + 0.5));
    label(p, m.r((o.bodyW - o.tabW) / 2, 0, o.tabW, o.tabOut), "(2)");  // the tab is pin 2
    const double mid = o.bodyW / 2, top = o.tabOut + o.bodyL;
    for (int i = 0; i < 3; ++i) {
        const double l = i == 1 ? o.leadL * 0.25 : o.leadL;
        const QRectF r = m.r(mid + o.pitch * (i - 1) - o.leadW / 2, top - 0.2, o.leadW, l + 0.2);
        p.drawRect(r);
        label(p, QRectF(r.center().x() - 20, r.bottom() + 2, 40, 20), QString::number(i + 1));
    }
    body(p, m.r(0, o.tabOut, o.bodyW, o.bodyL), caption);
    ok &= s.save(dir, name);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");

    // JEDEC MS-026 low-profile quad flat packages, 0.5 mm pitch, lead width 0.22 mm.
    quadFlat("LQFP-64", 64, 10, 12, 0.5, 0.22, "LQFP-64\n10 x 10 mm");
    quadFlat("LQFP-100", 100, 14, 16, 0.5, 0.22, "LQFP-100\n14 x 14 mm");
    quadFlat("LQFP-144", 144, 20, 22, 0.5, 0.22, "LQFP-144\n20 x 20 mm");

    // JEDEC MO-220 quad flat no-lead packages; pad and exposed-pad sizes are the
    // nominal figures of Microchip's package drawings for the list's examples
    // (20-lead QFN 4x4 ML, 28-lead QFN 6x6 ML, 32-pad VQFN 5x5 MU, 44-lead QFN 8x8 ML,
    // 64-lead QFN 9x9 MR).
    leadless("QFN-20", 20, 4, 4, 4, 0.5, 0.40, 0.25, 2.60, 2.60, "QFN-20, 4 x 4 mm");
    leadless("QFN-28", 28, 4, 6, 6, 0.65, 0.55, 0.30, 3.70, 3.70, "QFN-28, 6 x 6 mm");
    leadless("QFN-32", 32, 4, 5, 5, 0.5, 0.40, 0.25, 3.10, 3.10, "QFN-32, 5 x 5 mm");
    leadless("QFN-44", 44, 4, 8, 8, 0.65, 0.40, 0.30, 6.45, 6.45, "QFN-44, 8 x 8 mm");
    leadless("QFN-64", 64, 4, 9, 9, 0.5, 0.40, 0.25, 7.15, 7.15, "QFN-64, 9 x 9 mm");
    // JEDEC MO-229 dual flat no-lead: Microchip 8-lead DFN 2x3 (MC), pads on the 2-mm edges.
    leadless("DFN-8", 8, 2, 3, 2, 0.5, 0.40, 0.25, 1.50, 1.30, "DFN-8, 2 x 3 mm");

    // Fine-pitch ball grid arrays (JEDEC MO-275), full 0.8-mm arrays of the
    // examples' Microchip drawings: 289-ball TFBGA 14x14, 324-ball LFBGA 15x15.
    ballGrid("BGA-289", 17, 14, 0.8, 0.40, "BGA-289, 14 x 14 mm");
    ballGrid("BGA-324", 18, 15, 0.8, 0.40, "BGA-324, 15 x 15 mm");

    // JEDEC MO-203 SC-70: 2.00 mm long, 1.25 mm body, 2.10 mm across the leads,
    // 0.65 mm pitch. Five leads (variant AA): pin 4 opposite pin 3, pin 5 opposite
    // pin 1; six leads (AB, also called SOT-363): 4 to 6 back along the top.
    const double e70 = 0.65, c70 = 1.0;
    smallOutline("SC-70-5", 2.0, 1.25, 2.1, 0.22,
                 {{c70 - e70, true}, {c70, true}, {c70 + e70, true}, {c70 + e70, false}, {c70 - e70, false}}, "SC-70-5");
    smallOutline("SC-70-6", 2.0, 1.25, 2.1, 0.22,
                 {{c70 - e70, true}, {c70, true}, {c70 + e70, true}, {c70 + e70, false}, {c70, false}, {c70 - e70, false}},
                 "SC-70-6\n(SOT-363)");

    // JEDEC TO-252AA (DPAK) and TO-263AB (three-lead D2PAK), nominal figures.
    const TabOutline dpak{6.54, 6.10, 5.21, 1.0, 2.29, 0.76, 2.8};
    const TabOutline d2pak{10.16, 9.15, 8.0, 1.3, 2.54, 0.81, 4.8};
    tabPackage("DPAK", dpak, "DPAK\n(TO-252)");
    tabPackage("D2PAK", d2pak, "D2PAK\n(TO-263-3)");

    // The regulator pictures, named as the regulator list names them: the shared
    // "TI" prefix, then the outline.
    // JEDEC TO-236 (SOT-23-3): 2.90 mm long, 1.30 mm body, 2.40 mm across, pins 1 and 2 1.90 mm apart.
    smallOutline("TI-SOT-23-3-package", 2.9, 1.3, 2.4, 0.4, {{0.5, true}, {2.4, true}, {1.45, false}}, "SOT-23-3");
    sot89("TI-SOT-89-package", "SOT-89");
    tabPackage("TI-TO-252-package", dpak, "TO-252\n(DPAK)");
    // TI WSON (NGN) and SON (DRJ), 8 pads, 4 x 4 mm, 0.8 mm pitch.
    leadless("TI-WSON-8-package", 8, 2, 4, 4, 0.8, 0.50, 0.30, 2.20, 3.00, "WSON-8, 4 x 4 mm");
    leadless("TI-SON-8-package", 8, 2, 4, 4, 0.8, 0.50, 0.30, 2.20, 3.00, "SON-8, 4 x 4 mm");
    return ok ? 0 : 1;
}
