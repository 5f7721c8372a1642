// Renders the shell's pictures into resources/: the forty group icons, the
// subtool tiles, the menu and side-bar symbols and the introduction pictures.
// Plain line drawings, so real artwork can replace any of them by name.
// Build and run with scripts/render-icons.
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "../../core/services/ToolGroups.h"
#include "../../platform/ui/StraightAlpha.h"

static QString out;
static const QColor ink(40, 44, 52);

static void save(const QImage& img, const QString& name) {
    if (!ohm::straightAlpha(img).save(out + "/" + name + ".png", "PNG", 9)) std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
}

static QFont font(double px, bool bold = true) {
    QFont f("Nimbus Sans");
    f.setPixelSize(int(px));
    f.setBold(bold);
    return f;
}

// All group drawings use a 100 x 100 canvas.
using Draw = std::function<void(QPainter&)>;

static void resistor(QPainter& p, QPointF a, QPointF b, bool us = true) {
    const QPointF d = (b - a) / 6;
    p.drawLine(a, a + d);
    if (us) {
        QPainterPath z(a + d);
        const QPointF n(-d.y() * 0.6, d.x() * 0.6);
        for (int i = 1; i <= 8; ++i) z.lineTo(a + d + (d * 4) * (i / 8.0) + (i == 8 ? QPointF() : (i % 2 ? n : -n)));
        p.drawPath(z);
    } else {
        const QPointF n(-d.y() * 0.4, d.x() * 0.4);
        QPolygonF box{a + d + n, a + d * 5 + n, a + d * 5 - n, a + d - n};
        p.drawPolygon(box);
    }
    p.drawLine(a + d * 5, b);
}

static void chip(QPainter& p, const QString& label, int pins = 4) {
    p.drawRoundedRect(QRectF(25, 28, 50, 44), 3, 3);
    for (int i = 0; i < pins; ++i) {
        const double x = 31 + i * (38.0 / (pins - 1));
        p.drawLine(QPointF(x, 28), QPointF(x, 18));
        p.drawLine(QPointF(x, 72), QPointF(x, 82));
    }
    p.setFont(font(label.size() > 3 ? 13 : 16));
    p.drawText(QRectF(25, 28, 50, 44), Qt::AlignCenter, label);
}

static void text(QPainter& p, const QString& t, double px, QRectF r = {0, 0, 100, 100}) {
    p.setFont(font(px));
    p.drawText(r, Qt::AlignCenter, t);
}

static void sine(QPainter& p, QRectF r, double periods = 1.5) {
    QPainterPath s;
    for (int i = 0; i <= 60; ++i) {
        const double x = r.left() + r.width() * i / 60.0;
        const double y = r.center().y() - r.height() / 2 * std::sin(i / 60.0 * periods * 2 * M_PI);
        i ? s.lineTo(x, y) : s.moveTo(x, y);
    }
    p.drawPath(s);
}

static void capacitor(QPainter& p, QPointF c, bool vertical = false) {
    if (vertical) {
        p.drawLine(c + QPointF(-12, -4), c + QPointF(12, -4));
        p.drawLine(c + QPointF(-12, 4), c + QPointF(12, 4));
    } else {
        p.drawLine(c + QPointF(-4, -12), c + QPointF(-4, 12));
        p.drawLine(c + QPointF(4, -12), c + QPointF(4, 12));
    }
}

static void diode(QPainter& p, QPointF a, QPointF b) {
    const QPointF m = (a + b) / 2;
    p.drawLine(a, b);
    QPolygonF tri{m + QPointF(-9, -10), m + QPointF(-9, 10), m + QPointF(7, 0)};
    p.setBrush(p.pen().color());
    p.drawPolygon(tri);
    p.setBrush(Qt::NoBrush);
    p.drawLine(m + QPointF(8, -10), m + QPointF(8, 10));
}

static void transistor(QPainter& p, bool mos = false) {
    p.drawEllipse(QPointF(55, 50), 24, 24);
    p.drawLine(QPointF(22, 50), QPointF(46, 50));
    if (mos) {
        p.drawLine(QPointF(46, 36), QPointF(46, 64));
        p.drawLine(QPointF(52, 36), QPointF(52, 64));
        p.drawLine(QPointF(52, 38), QPointF(66, 38));
        p.drawLine(QPointF(52, 62), QPointF(66, 62));
        p.drawLine(QPointF(66, 38), QPointF(66, 22));
        p.drawLine(QPointF(66, 62), QPointF(66, 78));
    } else {
        p.drawLine(QPointF(48, 38), QPointF(48, 62));
        p.drawLine(QPointF(48, 44), QPointF(66, 30));
        p.drawLine(QPointF(48, 56), QPointF(66, 70));
        p.drawLine(QPointF(66, 30), QPointF(66, 20));
        p.drawLine(QPointF(66, 70), QPointF(66, 80));
        QPolygonF arrow{QPointF(66, 70), QPointF(56, 67), QPointF(61, 61)};
        p.setBrush(p.pen().color());
        p.drawPolygon(arrow);
        p.setBrush(Qt::NoBrush);
    }
}

static void gate(QPainter& p) {
    QPainterPath g(QPointF(30, 30));
    g.lineTo(50, 30);
    g.arcTo(QRectF(30, 30, 40, 40), 90, -180);
    g.lineTo(30, 70);
    g.closeSubpath();
    p.drawPath(g);
    p.drawLine(QPointF(16, 40), QPointF(30, 40));
    p.drawLine(QPointF(16, 60), QPointF(30, 60));
    p.drawLine(QPointF(70, 50), QPointF(84, 50));
}

struct Group {
    int number;
    QColor background;
    Draw draw;
};

static QList<Group> groups() {
    const QColor blue(205, 225, 250), green(210, 240, 215), orange(252, 226, 200), purple(228, 215, 248),
        yellow(250, 240, 190), grey(225, 228, 232), red(250, 212, 212), teal(200, 238, 236);
    return {
        {1, blue, [](QPainter& p) { resistor(p, {12, 50}, {88, 50}); }},
        {2, blue, [](QPainter& p) {
             resistor(p, {8, 35}, {50, 35});
             capacitor(p, {70, 35});
             p.drawLine(QPointF(50, 35), QPointF(66, 35));
             p.drawLine(QPointF(74, 35), QPointF(92, 35));
             QPainterPath coil(QPointF(20, 70));
             for (int i = 0; i < 4; ++i) coil.arcTo(QRectF(20 + i * 15, 62, 15, 16), 180, -180);
             p.drawPath(coil);
             p.drawLine(QPointF(8, 70), QPointF(20, 70));
             p.drawLine(QPointF(80, 70), QPointF(92, 70));
         }},
        {3, blue, [](QPainter& p) {
             p.drawPolygon(QPolygonF{QPointF(30, 22), QPointF(30, 78), QPointF(78, 50)});
             p.drawLine(QPointF(14, 36), QPointF(30, 36));
             p.drawLine(QPointF(14, 64), QPointF(30, 64));
             p.drawLine(QPointF(78, 50), QPointF(90, 50));
             text(p, "−", 16, {30, 26, 16, 20});
             text(p, "+", 16, {30, 54, 16, 20});
         }},
        {4, purple, [](QPainter& p) { chip(p, "555"); }},
        {5, green, [](QPainter& p) {
             p.drawRect(QRectF(14, 14, 72, 72));
             p.drawLine(QPointF(24, 30), QPointF(60, 30));
             p.drawLine(QPointF(60, 30), QPointF(76, 46));
             p.drawLine(QPointF(24, 56), QPointF(76, 56));
             p.drawEllipse(QPointF(76, 46), 5, 5);
             p.drawEllipse(QPointF(30, 74), 5, 5);
             p.drawLine(QPointF(35, 74), QPointF(76, 74));
         }},
        {6, teal, [](QPainter& p) { sine(p, {12, 25, 76, 50}); }},
        {7, yellow, [](QPainter& p) {
             p.drawLine(QPointF(12, 38), QPointF(88, 38));
             QPainterPath a(QPointF(12, 66));
             a.lineTo(30, 66); a.lineTo(30, 52); a.lineTo(88, 52);
             p.drawPath(a);
             QPainterPath b(QPointF(12, 82));
             b.lineTo(55, 82); b.lineTo(55, 68); b.lineTo(88, 68);
             p.drawPath(b);
             text(p, "Δt", 18, {20, 10, 60, 24});
         }},
        {8, orange, [](QPainter& p) { transistor(p); }},
        {9, orange, [](QPainter& p) {
             resistor(p, {12, 55}, {88, 55}, false);
             p.drawLine(QPointF(28, 78), QPointF(72, 32));
             p.drawLine(QPointF(72, 32), QPointF(80, 32));
             text(p, "ϑ", 18, {14, 14, 30, 26});
         }},
        {10, red, [](QPainter& p) {
             diode(p, {12, 55}, {88, 55});
             p.drawLine(QPointF(52, 38), QPointF(62, 22));
             p.drawLine(QPointF(62, 40), QPointF(72, 24));
             p.drawLine(QPointF(62, 22), QPointF(56, 24));
             p.drawLine(QPointF(72, 24), QPointF(66, 26));
         }},
        {11, grey, [](QPainter& p) {
             p.drawRoundedRect(QRectF(12, 20, 76, 60), 6, 6);
             QPen thin = p.pen();
             thin.setWidthF(1);
             p.save();
             p.setPen(thin);
             for (int i = 1; i < 4; ++i) p.drawLine(QPointF(12 + i * 19, 20), QPointF(12 + i * 19, 80));
             p.drawLine(QPointF(12, 50), QPointF(88, 50));
             p.restore();
             sine(p, {16, 32, 68, 36}, 2);
         }},
        {12, grey, [](QPainter& p) { text(p, "0x1F\n1011", 20); }},
        {13, yellow, [](QPainter& p) { text(p, "Ω", 40, {0, 6, 100, 50}); text(p, "U = R · I", 15, {0, 56, 100, 30}); }},
        {14, grey, [](QPainter& p) {
             p.drawPolygon(QPolygonF{QPointF(12, 32), QPointF(88, 32), QPointF(80, 68), QPointF(20, 68)});
             for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(26 + i * 12, 44), 3, 3);
             for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(32 + i * 12, 56), 3, 3);
         }},
        {15, purple, [](QPainter& p) { chip(p, "74", 5); }},
        {16, orange, [](QPainter& p) { transistor(p); text(p, "NPN", 11, {0, 82, 50, 16}); }},
        {17, purple, [](QPainter& p) { chip(p, "MCU", 5); }},
        {18, green, [](QPainter& p) { chip(p, "LDO", 3); }},
        {19, red, [](QPainter& p) { diode(p, {12, 50}, {88, 50}); }},
        {20, orange, [](QPainter& p) { transistor(p, true); }},
        {21, grey, [](QPainter& p) {
             p.drawRect(QRectF(34, 36, 32, 28));
             for (int i = 0; i < 3; ++i) {
                 p.drawRect(QRectF(36 + i * 10, 26, 6, 10));
                 p.drawRect(QRectF(36 + i * 10, 64, 6, 10));
             }
             text(p, "SMD", 12, {0, 80, 100, 18});
         }},
        {22, green, [](QPainter& p) {
             p.drawRoundedRect(QRectF(12, 22, 76, 56), 4, 4);
             for (int i = 0; i < 10; ++i) p.drawPoint(QPointF(18 + i * 7, 28));
             p.drawRect(QRectF(38, 42, 24, 24));
             p.drawRect(QRectF(70, 56, 14, 16));
         }},
        {23, green, [](QPainter& p) {
             chip(p, "REG", 3);
             p.drawLine(QPointF(8, 50), QPointF(25, 50));
             p.drawLine(QPointF(75, 50), QPointF(92, 50));
         }},
        {24, yellow, [](QPainter& p) {
             p.drawLine(QPointF(6, 50), QPointF(22, 50));
             p.drawLine(QPointF(78, 50), QPointF(94, 50));
             p.drawRoundedRect(QRectF(22, 36, 56, 28), 10, 10);
             const QColor bands[] = {QColor(140, 80, 30), Qt::black, Qt::red, QColor(210, 170, 40)};
             for (int i = 0; i < 4; ++i) p.fillRect(QRectF(32 + i * 10 + (i == 3 ? 6 : 0), 37, 5, 26), bands[i]);
         }},
        {25, green, [](QPainter& p) {
             p.fillRect(QRectF(14, 44, 72, 12), p.pen().color());
             p.drawLine(QPointF(14, 30), QPointF(14, 38));
             p.drawLine(QPointF(86, 30), QPointF(86, 38));
             p.drawLine(QPointF(14, 34), QPointF(86, 34));
             text(p, "w", 16, {0, 60, 100, 22});
         }},
        {26, red, [](QPainter& p) {
             p.drawEllipse(QPointF(50, 50), 30, 30);
             p.setBrush(p.pen().color());
             p.drawEllipse(QPointF(50, 50), 14, 14);
             p.setBrush(Qt::NoBrush);
             text(p, "A", 14, {62, 12, 30, 20});
         }},
        {27, red, [](QPainter& p) { p.drawEllipse(QPointF(50, 40), 16, 16); text(p, "AWG", 18, {0, 62, 100, 26}); }},
        {28, teal, [](QPainter& p) {
             sine(p, {10, 26, 80, 44});
             QPen dash = p.pen();
             dash.setStyle(Qt::DashLine);
             p.setPen(dash);
             p.drawLine(QPointF(10, 32), QPointF(90, 32));
             text(p, "RMS", 14, {0, 74, 100, 20});
         }},
        {29, grey, [](QPainter& p) {
             QLinearGradient g(12, 0, 88, 0);
             const QColor c[] = {QColor(130, 0, 200), Qt::blue, Qt::green, Qt::yellow, QColor(255, 140, 0), Qt::red};
             for (int i = 0; i < 6; ++i) g.setColorAt(i / 5.0, c[i]);
             p.fillRect(QRectF(12, 34, 76, 24), g);
             text(p, "nm", 14, {0, 64, 100, 20});
         }},
        {30, teal, [](QPainter& p) {
             p.drawPolygon(QPolygonF{QPointF(14, 42), QPointF(26, 42), QPointF(40, 30), QPointF(40, 70), QPointF(26, 58), QPointF(14, 58)});
             for (int i = 0; i < 3; ++i) p.drawArc(QRectF(38 - i * 8, 34 - i * 8, 20 + i * 16, 32 + i * 16), -50 * 16, 100 * 16);
         }},
        {31, orange, [](QPainter& p) {
             p.drawRect(QRectF(20, 62, 60, 14));
             for (int i = 0; i < 6; ++i) p.drawLine(QPointF(24 + i * 10.4, 62), QPointF(24 + i * 10.4, 24));
         }},
        {32, teal, [](QPainter& p) { text(p, "dB", 36); }},
        {33, purple, [](QPainter& p) {
             p.drawRect(QRectF(30, 22, 40, 56));
             text(p, "D", 14, {32, 28, 16, 18});
             text(p, "Q", 14, {52, 28, 16, 18});
             p.drawLine(QPointF(14, 37), QPointF(30, 37));
             p.drawLine(QPointF(70, 37), QPointF(86, 37));
             p.drawPolyline(QPolygonF{QPointF(30, 58), QPointF(38, 64), QPointF(30, 70)});
             p.drawLine(QPointF(14, 64), QPointF(30, 64));
         }},
        {34, purple, [](QPainter& p) { gate(p); }},
        {35, blue, [](QPainter& p) {
             capacitor(p, {50, 46}, true);
             p.drawLine(QPointF(50, 20), QPointF(50, 42));
             p.drawLine(QPointF(50, 50), QPointF(50, 62));
             text(p, "Q = C · U", 13, {0, 66, 100, 22});
         }},
        {36, green, [](QPainter& p) {
             chip(p, "I/O", 5);
         }},
        {37, yellow, [](QPainter& p) {
             p.drawEllipse(QPointF(24, 60), 4, 4);
             p.drawEllipse(QPointF(76, 60), 4, 4);
             p.drawLine(QPointF(27, 58), QPointF(70, 36));
             p.drawLine(QPointF(8, 60), QPointF(20, 60));
             p.drawLine(QPointF(80, 60), QPointF(92, 60));
         }},
        {38, blue, [](QPainter& p) {
             p.drawLine(QPointF(14, 80), QPointF(14, 18));
             p.drawLine(QPointF(14, 80), QPointF(88, 80));
             QPainterPath c(QPointF(16, 36));
             c.lineTo(46, 36);
             c.cubicTo(QPointF(60, 36), QPointF(64, 70), QPointF(86, 76));
             p.drawPath(c);
         }},
        {39, red, [](QPainter& p) {
             p.drawPolygon(QPolygonF{QPointF(50, 18), QPointF(82, 50), QPointF(50, 82), QPointF(18, 50)});
             diode(p, {28, 40}, {40, 28});
             diode(p, {60, 28}, {72, 40});
         }},
        {40, purple, [](QPainter& p) { chip(p, "4000", 5); }},
    };
}

static QImage canvas(int size, const QColor& bg) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(bg);
    return img;
}

static void drawGroup(QImage& img, const Group& g, const QColor& stroke) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(img.width() / 100.0, img.height() / 100.0);
    p.setPen(QPen(stroke, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.draw(p);
}

using Symbol = std::function<void(QPainter&)>;

static void symbol(const QString& name, const Symbol& draw, const QColor& stroke = Qt::white, int size = 64) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(stroke, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    p.end();
    save(img, name);
}

static QPolygonF star() {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? 5.5 : 13, a = -M_PI / 2 + i * M_PI / 5;
        s << QPointF(16 + r * std::cos(a), 17 + r * std::sin(a));
    }
    return s;
}

static void symbols() {
    symbol("favorites_iphone", [](QPainter& p) { p.drawPolygon(star()); });
    symbol("favorites_filled_iphone", [](QPainter& p) {
        p.setBrush(QColor(255, 200, 40));
        p.drawPolygon(star());
    });
    symbol("favorites_filled", [](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawPolygon(star());
    });
    symbol("folder", [](QPainter& p) {
        p.drawPolygon(QPolygonF{QPointF(4, 9), QPointF(12, 9), QPointF(15, 12), QPointF(28, 12), QPointF(28, 25), QPointF(4, 25)});
    });
    symbol("notes", [](QPainter& p) {
        p.drawRect(QRectF(7, 4, 18, 24));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(10, 10 + i * 4.5), QPointF(22, 10 + i * 4.5));
    });
    for (const char* l : {"en", "de"}) {
        symbol(QString("presets_") + l, [l](QPainter& p) {
            p.drawRoundedRect(QRectF(4, 6, 24, 20), 3, 3);
            p.setFont(font(8));
            p.drawText(QRectF(4, 6, 24, 20), Qt::AlignCenter, QString(l) == "de" ? "Bsp." : "Ex.");
        });
    }
    symbol("info", [](QPainter& p) {
        p.drawEllipse(QPointF(16, 16), 12, 12);
        p.drawLine(QPointF(16, 14), QPointF(16, 23));
        p.drawPoint(QPointF(16, 9.5));
    });
    symbol("adobe_pdf_icon", [](QPainter& p) {
        p.drawPolygon(QPolygonF{QPointF(7, 3), QPointF(20, 3), QPointF(26, 9), QPointF(26, 29), QPointF(7, 29)});
        p.setFont(font(7));
        p.drawText(QRectF(7, 12, 19, 12), Qt::AlignCenter, "PDF");
    });
    symbol("search_item", [](QPainter& p) {
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
    });
    symbol("formula_search_iphone", [](QPainter& p) {
        p.setFont(font(12, false));
        p.drawText(QRectF(1, 2, 22, 18), Qt::AlignCenter, "ƒ(x)");
        p.drawEllipse(QPointF(20, 21), 5, 5);
        p.drawLine(QPointF(24, 25), QPointF(29, 30));
    });
    symbol("icloud_iphone", [](QPainter& p) {
        QPainterPath c;
        c.moveTo(8, 24);
        c.arcTo(QRectF(3, 14, 10, 10), 270, -180);
        c.arcTo(QRectF(9, 7, 14, 14), 160, -150);
        c.arcTo(QRectF(19, 13, 10, 11), 90, -180);
        c.closeSubpath();
        p.drawPath(c);
    });
    symbol("database_icon", [](QPainter& p) {
        p.drawEllipse(QRectF(6, 4, 20, 7));
        p.drawLine(QPointF(6, 7.5), QPointF(6, 24.5));
        p.drawLine(QPointF(26, 7.5), QPointF(26, 24.5));
        p.drawArc(QRectF(6, 21, 20, 7), 180 * 16, 180 * 16);
        p.drawArc(QRectF(6, 13, 20, 7), 180 * 16, 180 * 16);
    });
    symbol("settings_phone", [](QPainter& p) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(16 + 8 * std::cos(a), 16 + 8 * std::sin(a)), QPointF(16 + 13 * std::cos(a), 16 + 13 * std::sin(a)));
        }
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.drawEllipse(QPointF(16, 16), 3, 3);
    });
    symbol("manual", [](QPainter& p) {
        p.drawPolygon(QPolygonF{QPointF(16, 8), QPointF(4, 5), QPointF(4, 26), QPointF(16, 29)});
        p.drawPolygon(QPolygonF{QPointF(16, 8), QPointF(28, 5), QPointF(28, 26), QPointF(16, 29)});
    });
    symbol("quit", [](QPainter& p) {
        p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, -240 * 16);
        p.drawLine(QPointF(16, 3), QPointF(16, 15));
    });
    symbol("burger", [](QPainter& p) {
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(7, 10 + i * 6), QPointF(25, 10 + i * 6));
    });
    symbol("exit", [](QPainter& p) {
        p.drawLine(QPointF(20, 7), QPointF(11, 16));
        p.drawLine(QPointF(11, 16), QPointF(20, 25));
    });
    auto resistorSymbol = [](bool us) {
        QImage img(120, 48, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 128, 128), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.scale(1.2, 0.48);
        resistor(p, {4, 50}, {96, 50}, us);
        p.end();
        save(img, us ? "resistor_symbol_us" : "resistor_symbol_eu");
    };
    resistorSymbol(true);
    resistorSymbol(false);
}

static void introduction(const QList<Group>& gs) {
    for (int panel = 1; panel <= 5; ++panel) {
        for (bool dark : {false, true}) {
            if (panel == 5 && dark) continue;
            QImage img(480, 300, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor stroke = dark ? QColor(230, 230, 235) : ink;
            // A few group icons, a different set on each panel.
            static const int sets[5][6] = {{1, 2, 3, 8, 10, 24}, {1, 13, 24, 12, 35, 38}, {6, 11, 30, 28, 32, 7},
                                           {15, 16, 17, 19, 20, 40}, {22, 33, 34, 36, 37, 39}};
            for (int k = 0; k < 6; ++k) {
                const Group& g = gs[sets[panel - 1][k] - 1];
                QImage icon = canvas(120, dark ? g.background.darker(330) : g.background);
                drawGroup(icon, g, stroke);
                const QRectF r(20 + (k % 3) * 150, 20 + (k / 3) * 140, 120, 120);
                QPainterPath clip;
                clip.addRoundedRect(r, 18, 18);
                p.setClipPath(clip);
                p.drawImage(r, icon);
                p.setClipping(false);
                p.setPen(QPen(QColor(128, 128, 128), 1));
                p.drawPath(clip);
            }
            p.end();
            for (const char* l : {"en", "de"})
                save(img, QString("IntroductionImage%1_%2%3").arg(panel, 2, 10, QChar('0')).arg(l).arg(dark ? "_dark" : ""));
        }
    }
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_icons <resources folder>\n");
        return 2;
    }
    out = QString::fromLocal8Bit(argv[1]);
    const bool redrawTiles = argc > 2 && QString::fromLocal8Bit(argv[2]) == "--redraw-tiles";
    const QList<Group> gs = groups();
    // The icons shown as they are in the dark appearance too: a deeper tile
    // with light ink, so they neither glare on the dark page nor fade on the light one.
    static const QList<int> shownAsIs{5, 10, 11, 14, 16, 17, 18, 21, 24, 25, 29, 36, 37};
    for (const Group& g : gs) {
        const bool asIs = shownAsIs.contains(g.number);
        QColor tile = g.background;
        if (asIs) tile = QColor::fromHslF(tile.hslHueF() < 0 ? 0 : tile.hslHueF(), std::min(1.0f, tile.hslSaturationF() * 0.55f), 0.36f);
        QImage icon = canvas(192, tile);
        drawGroup(icon, g, asIs ? QColor(242, 242, 245) : ink);
        save(icon, QString("%1_icon_ipad").arg(g.number));
        if (g.number == 6 || g.number == 22) {
            QImage dark = canvas(192, g.background.darker(330));
            drawGroup(dark, g, QColor(230, 230, 235));
            save(dark, QString("%1_icon_ipad_dark").arg(g.number));
        }
        // Subtool tiles: the group's drawing, small, over the subtool's number,
        // only where there is no tile yet: a group's picture program draws the
        // tiles of its own subtools ("--redraw-tiles" writes every one anew).
        for (int k = 1; k <= ohm::ToolGroups::subtoolCount(g.number); ++k) {
            const QString tileName = QString("Calc%1Item%2").arg(g.number).arg(k);
            if (!redrawTiles && QFileInfo::exists(out + "/" + tileName + ".png")) continue;
            QImage tile = canvas(96, g.background);
            {
                QPainter p(&tile);
                p.setRenderHint(QPainter::Antialiasing);
                p.translate(22, 4);
                p.scale(0.52, 0.52);
                p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                g.draw(p);
                p.resetTransform();
                p.setPen(ink);
                p.setFont(font(30));
                p.drawText(QRectF(0, 52, 96, 42), Qt::AlignCenter, QString::number(k));
            }
            save(tile, tileName);
        }
    }
    symbols();
    introduction(gs);
    return 0;
}
