// Draws the pictures of the RLC Codes and Number Converters screens into the
// resources folder: the SMD parts and the ceramic disc the code fields sit
// on (shown as they are, in colour), the explanation pictures of the
// EIA-96 and number converter screens (black on transparent; the dark
// appearance inverts them), the DMX DIP switch and its knob, and the
// subtool tiles.
//
//   g++ -std=c++20 -fPIC codes.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_codes
//   QT_QPA_PLATFORM=offscreen /tmp/draw_codes ..
#include <QGuiApplication>
#include <QLinearGradient>
#include <QString>
#include <functional>
#include <vector>

#include "schematic_kit.h"

using namespace schem;

namespace {

QString dir;
bool ok = true;

void save(Sheet& s, const QString& name) {
    if (!s.save(dir, name)) ok = false;
}

// Tinned end caps of a chip part, shaded from top to bottom.
void endCap(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(235, 235, 238));
    g.setColorAt(0.5, QColor(178, 180, 186));
    g.setColorAt(1, QColor(214, 215, 220));
    p.setPen(QPen(QColor(120, 120, 126), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 6, 6);
}

// A chip resistor seen from above: black body between two end caps; the
// code field sits in the middle of the body.
void chipPart(QPainter& p, const QRectF& r, QColor body) {
    const double cap = r.width() * 0.16;
    endCap(p, QRectF(r.left(), r.top(), cap + 12, r.height()));
    endCap(p, QRectF(r.right() - cap - 12, r.top(), cap + 12, r.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(QRectF(r.left() + cap, r.top() + 4, r.width() - 2 * cap, r.height() - 8));
}

// The SMD resistor of the resistor code field (white code on black).
void smdResistor() {
    Sheet s(360, 150);
    QPainter& p = s.p();
    chipPart(p, QRectF(20, 25, 320, 100), QColor(28, 28, 30));
    save(s, "calc24_sub06_pic01");
}

// A square shielded SMD power inductor: dark grey with its two pads.
void smdInductor() {
    Sheet s(360, 150);
    QPainter& p = s.p();
    endCap(p, QRectF(70, 50, 40, 50));
    endCap(p, QRectF(250, 50, 40, 50));
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.setBrush(QColor(52, 54, 58));
    p.drawRoundedRect(QRectF(95, 10, 170, 130), 18, 18);
    p.setPen(QPen(QColor(90, 92, 98), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(180, 75), 56, 56);
    save(s, "calc24_sub08_pic01");
}

// A ceramic disc capacitor with its two leads (black code on the disc).
void ceramicDisc(const QString& name) {
    Sheet s(360, 230);
    QPainter& p = s.p();
    p.setPen(QPen(QColor(150, 150, 155), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 150), QPointF(150, 225));
    p.drawLine(QPointF(210, 150), QPointF(210, 225));
    QRadialGradient g(QPointF(160, 70), 150);
    g.setColorAt(0, QColor(246, 178, 92));
    g.setColorAt(1, QColor(206, 120, 40));
    p.setPen(QPen(QColor(150, 85, 25), 2));
    p.setBrush(g);
    p.drawEllipse(QRectF(70, 5, 220, 165));
    save(s, name);
}

// The EIA-96 marking explained: 68X is code 68 (499) times 0.1.
void eia96Picture() {
    Sheet s(360, 190);
    QPainter& p = s.p();
    p.setPen(pen());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(110, 12, 140, 56));
    p.drawLine(QPointF(130, 12), QPointF(130, 68));
    p.drawLine(QPointF(230, 12), QPointF(230, 68));
    p.setFont(font(30));
    p.drawText(QRectF(130, 12, 100, 56), Qt::AlignCenter, "68X");
    arrow(p, QPointF(158, 72), QPointF(110, 118), 9);
    arrow(p, QPointF(205, 72), QPointF(255, 118), 9);
    p.setFont(font(16));
    p.drawText(QRectF(20, 120, 170, 24), Qt::AlignCenter, "68 → 499");
    p.drawText(QRectF(190, 120, 150, 24), Qt::AlignCenter, "X → × 0.1");
    p.setFont(font(20));
    p.drawText(QRectF(0, 152, 360, 30), Qt::AlignCenter, "499 × 0.1 = 49.9 Ω");
    save(s, "calc24_sub10_pic01");
}

// Place values of a binary number: 11001 is 16 + 8 + 1 = 25 = 0x19.
void numberPicture() {
    Sheet s(360, 170);
    QPainter& p = s.p();
    p.setPen(pen());
    const char* bits = "11001";
    const int weights[] = {16, 8, 4, 2, 1};
    for (int i = 0; i < 5; ++i) {
        const QRectF cell(55 + 52 * i, 20, 46, 46);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell, 5, 5);
        p.setFont(font(26));
        p.drawText(cell, Qt::AlignCenter, QString(bits[i]));
        p.setFont(font(14));
        p.drawText(QRectF(cell.left() - 6, 70, cell.width() + 12, 20), Qt::AlignCenter, QString::number(weights[i]));
    }
    p.setFont(font(18));
    p.drawText(QRectF(0, 98, 360, 28), Qt::AlignCenter, "16 + 8 + 1 = 25");
    p.drawText(QRectF(0, 130, 360, 28), Qt::AlignCenter, "11001b = 31o = 25 = 0x19");
    save(s, "Calc12_sub01_pic01");
}

// The DMX DIP switch: ten slots 53.25 apart from x 16, each 49 wide and
// 170 high from y 20; the knob stands at the top (on) or 90 lower.
void dipSwitch() {
    Sheet s(600, 224);
    QPainter& p = s.p();
    p.setPen(QPen(QColor(10, 40, 110), 2));
    p.setBrush(QColor(28, 78, 178));
    p.drawRoundedRect(QRectF(1, 1, 598, 222), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 18, 22));
    for (int i = 0; i < 10; ++i) p.drawRoundedRect(QRectF(16 + 53.25 * i, 20, 49, 170), 4, 4);
    p.setPen(Qt::white);
    QFont f = font(15);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 10; ++i)
        p.drawText(QRectF(16 + 53.25 * i, 194, 49, 26), Qt::AlignCenter, QString::number(i + 1));
    // "ON" with its arrow in the room right of the slots
    p.drawText(QRectF(548, 24, 48, 24), Qt::AlignCenter, "ON");
    p.setPen(QPen(Qt::white, 2.5));
    arrow(p, QPointF(572, 110), QPointF(572, 54), 9);
    save(s, "Calc12_sub02_pic01");

    Sheet knob(49, 75);
    QPainter& k = knob.p();
    QLinearGradient g(0, 0, 0, 75);
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(196, 198, 204));
    k.setPen(QPen(QColor(120, 122, 128), 1.5));
    k.setBrush(g);
    k.drawRoundedRect(QRectF(3, 2, 43, 71), 5, 5);
    k.setPen(QPen(QColor(150, 152, 158), 2));
    for (int i = 0; i < 3; ++i) k.drawLine(QPointF(12, 26 + 11 * i), QPointF(37, 26 + 11 * i));
    save(knob, "Calc12_sub02_pic02");
}

// ---- subtool tiles ----------------------------------------------------------

const QColor kTileRLCCodes(250, 240, 190);
const QColor kTileNumbers(225, 228, 232);
const QColor kInk(40, 44, 52);

void tile(const QString& name, QColor background, const std::function<void(QPainter&)>& draw) {
    Sheet s(96, 96);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 96, 96), background);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    save(s, name);
}

// A banded through-hole part across the tile.
void bandedPart(QPainter& p, QColor body, const std::vector<QColor>& bands) {
    p.drawLine(QPointF(6, 48), QPointF(90, 48));
    p.setPen(QPen(kInk, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(20, 34, 56, 28), 12, 12);
    const double step = 44.0 / double(bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(bands[i]);
        p.drawRect(QRectF(28 + step * double(i), 35, step * 0.55, 26));
    }
}

void textIn(QPainter& p, const QRectF& r, const QString& text, double px, QColor colour) {
    QFont f = font(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

void tiles() {
    const QColor brown(140, 70, 20), black(20, 20, 20), red(210, 30, 30), orange(240, 130, 20),
        yellow(240, 210, 30), violet(140, 60, 190), gold(200, 160, 50), green(40, 160, 60), blue(40, 90, 210);
    const QColor beige(222, 196, 150), lightBlue(130, 180, 230), lightGreen(130, 200, 140);
    tile("Calc24Item1", kTileRLCCodes, [&](QPainter& p) { bandedPart(p, beige, {yellow, violet, red, gold}); });
    tile("Calc24Item2", kTileRLCCodes,
         [&](QPainter& p) { bandedPart(p, lightBlue, {yellow, violet, black, brown, brown}); });
    tile("Calc24Item3", kTileRLCCodes, [&](QPainter& p) { bandedPart(p, orange.lighter(150), {yellow, violet, red, gold}); });
    tile("Calc24Item4", kTileRLCCodes,
         [&](QPainter& p) { bandedPart(p, orange.lighter(150), {brown, black, orange, black, blue}); });
    tile("Calc24Item5", kTileRLCCodes, [&](QPainter& p) { bandedPart(p, lightGreen, {brown, black, black, gold}); });
    tile("Calc24Item6", kTileRLCCodes, [&](QPainter& p) {
        chipPart(p, QRectF(10, 28, 76, 40), QColor(28, 28, 30));
        textIn(p, QRectF(10, 28, 76, 40), "472", 20, Qt::white);
    });
    tile("Calc24Item7", kTileRLCCodes, [&](QPainter& p) {
        p.setPen(QPen(QColor(120, 120, 126), 3));
        p.drawLine(QPointF(40, 60), QPointF(40, 90));
        p.drawLine(QPointF(56, 60), QPointF(56, 90));
        p.setPen(QPen(QColor(150, 85, 25), 2));
        p.setBrush(QColor(232, 150, 62));
        p.drawEllipse(QRectF(14, 12, 68, 54));
        textIn(p, QRectF(14, 12, 68, 54), "104", 20, black);
    });
    tile("Calc24Item8", kTileRLCCodes, [&](QPainter& p) {
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(52, 54, 58));
        p.drawRoundedRect(QRectF(18, 18, 60, 60), 10, 10);
        textIn(p, QRectF(18, 18, 60, 60), "4R7", 18, Qt::white);
    });
    tile("Calc24Item9", kTileRLCCodes, [&](QPainter& p) {
        p.setPen(QPen(QColor(150, 85, 25), 2));
        p.setBrush(QColor(232, 150, 62));
        p.drawEllipse(QRectF(10, 18, 76, 60));
        textIn(p, QRectF(10, 18, 76, 60), "X7R", 20, black);
    });
    tile("Calc24Item10", kTileRLCCodes, [&](QPainter& p) {
        chipPart(p, QRectF(10, 28, 76, 40), QColor(28, 28, 30));
        textIn(p, QRectF(10, 28, 76, 40), "01C", 20, Qt::white);
    });
    tile("Calc12Item1", kTileNumbers, [&](QPainter& p) {
        textIn(p, QRectF(0, 10, 96, 34), "0x19", 22, kInk);
        p.setPen(QPen(kInk, 1.5));
        const char* bits = "11001";
        for (int i = 0; i < 5; ++i) {
            const QRectF cell(9 + 16 * i, 54, 14, 22);
            p.setBrush(Qt::NoBrush);
            p.drawRect(cell);
            textIn(p, cell, QString(bits[i]), 13, kInk);
            p.setPen(QPen(kInk, 1.5));
        }
    });
    tile("Calc12Item2", kTileNumbers, [&](QPainter& p) {
        p.setPen(QPen(QColor(10, 40, 110), 1.5));
        p.setBrush(QColor(28, 78, 178));
        p.drawRoundedRect(QRectF(6, 26, 84, 44), 4, 4);
        for (int i = 0; i < 8; ++i) {
            const double x = 10 + 10 * i;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(18, 18, 22));
            p.drawRect(QRectF(x, 30, 7, 36));
            p.setBrush(Qt::white);
            const bool on = (170 >> (7 - i)) & 1;
            p.drawRect(QRectF(x, on ? 31 : 48, 7, 17));
        }
    });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    smdResistor();
    smdInductor();
    ceramicDisc("calc24_sub07_pic01");
    eia96Picture();
    numberPicture();
    dipSwitch();
    tiles();
    return ok ? 0 : 1;
}
