// Draws the pictures of the LED calculators into the resources folder: the
// series-resistor circuits for one, two and N LEDs, the constant-current
// source with its two switch layers, the PWM backlight driver, the formulas,
// the parts the circuit generator lays out and the subtool tiles 1 to 6.
// Black lines on a transparent ground; the dark appearance inverts them.
// Circuits come with European resistor boxes and "-us" zigzags, and with the
// letter U and "-v" for V.
//
//   g++ -std=c++20 -fPIC led.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_led
//   QT_QPA_PLATFORM=offscreen /tmp/draw_led ..
#include <QGuiApplication>

#include <functional>

#include "formula_kit.h"
#include "schematic_kit.h"
#include "tile_kit.h"

using namespace schem;

namespace {

QString dir;

struct Look {
    ResistorStyle style = ResistorStyle::EU;
    bool text = true;
    bool v = false;  // voltage letter V instead of U
};

QString volt(const Look& l, const QString& rest) { return QString(l.v ? "V" : "U") + rest; }
void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, t, a);
}

using Draw = std::function<void(QPainter&, const Look&)>;

bool picture(const QString& file, QSize size, const Draw& draw, const Look& look) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}

// Every variant of a circuit: symbols and letters.
bool circuit(const QString& file, QSize size, const Draw& draw) {
    bool ok = true;
    for (ResistorStyle st : {ResistorStyle::EU, ResistorStyle::US})
        for (bool v : {false, true}) {
            const QString n = file + (st == ResistorStyle::US ? "-us" : "") + (v ? "-v" : "");
            ok &= picture(n, size, draw, {st, true, v});
        }
    return ok;
}

// ---- series resistor: supply, R, and one, two or N LEDs -------------------

const QSize kSeriesSize(460, 260);

void series(QPainter& p, const Look& l, int leds) {
    source(p, QPointF(60, 80), QPointF(60, 180), SourceKind::DC);
    wire(p, {QPointF(60, 80), QPointF(60, 40), QPointF(130, 40)});
    resistor(p, QPointF(130, 40), QPointF(250, 40), l.style);
    name(p, l, QPointF(190, 66), "R");
    wire(p, QPointF(250, 40), QPointF(340, 40));
    if (l.text) {
        arrow(p, QPointF(270, 26), QPointF(320, 26), 7);
        label(p, QPointF(295, 12), "I_F");
    }
    const double x = 340, top = 40, bottom = 220;
    if (leds == 1) {
        led(p, QPointF(x, top), QPointF(x, bottom));
        name(p, l, QPointF(x + 36, 130), volt(l, "_F"), Qt::AlignLeft | Qt::AlignVCenter);
    } else if (leds == 2) {
        led(p, QPointF(x, top), QPointF(x, 130));
        led(p, QPointF(x, 130), QPointF(x, bottom));
        name(p, l, QPointF(x + 36, 85), volt(l, "_F"), Qt::AlignLeft | Qt::AlignVCenter);
        name(p, l, QPointF(x + 36, 175), volt(l, "_F"), Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        led(p, QPointF(x, top), QPointF(x, 110));
        p.save();
        p.setPen(pen(1.5));
        p.setPen(QPen(Qt::black, 2, Qt::DotLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 110), QPointF(x, 150));
        p.restore();
        led(p, QPointF(x, 150), QPointF(x, bottom));
        name(p, l, QPointF(x + 36, 130), "N × " + volt(l, "_F"), Qt::AlignLeft | Qt::AlignVCenter);
    }
    wire(p, {QPointF(x, bottom), QPointF(60, bottom), QPointF(60, 180)});
    name(p, l, QPointF(28, 130), volt(l, "_IN"), Qt::AlignCenter);
}

// ---- constant-current source ----------------------------------------------

const QSize kCurrentSize(400, 330);
const QPointF kSwitchTop(300, 45), kSwitchBottom(300, 85);

void constantCurrent(QPainter& p, const Look& l) {
    source(p, QPointF(60, 80), QPointF(60, 260), SourceKind::DC);
    wire(p, {QPointF(60, 80), QPointF(60, 30), QPointF(300, 30), kSwitchTop});
    terminal(p, kSwitchTop);
    terminal(p, kSwitchBottom);
    wire(p, kSwitchBottom, QPointF(300, 95));
    led(p, QPointF(300, 95), QPointF(300, 144));
    const auto q1 = transistor(p, QPointF(290, 180), Bipolar::NPN);
    wire(p, q1.emitter, QPointF(300, 232));
    dot(p, QPointF(300, 232));
    resistor(p, QPointF(300, 232), QPointF(300, 300), l.style);
    const auto q2 = transistor(p, QPointF(200, 232), Bipolar::NPN, true);
    wire(p, {q2.base, QPointF(300, 232)});
    wire(p, {q2.collector, QPointF(190, 180), q1.base});
    dot(p, QPointF(190, 180));
    wire(p, {QPointF(150, 30), QPointF(150, 70)});
    dot(p, QPointF(150, 30));
    resistor(p, QPointF(150, 70), QPointF(150, 160), l.style);
    wire(p, {QPointF(150, 160), QPointF(150, 180), QPointF(190, 180)});
    wire(p, {q2.emitter, QPointF(190, 300)});
    wire(p, {QPointF(300, 300), QPointF(60, 300), QPointF(60, 260)});
    dot(p, QPointF(190, 300));
    name(p, l, QPointF(28, 170), volt(l, "_B"));
    name(p, l, QPointF(125, 115), "R_1");
    name(p, l, QPointF(330, 266), "R_SET", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(322, 180), "Q_1", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(150, 232), "Q_2", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(340, 120), "LED", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(322, 65), "S", Qt::AlignLeft | Qt::AlignVCenter);
}

// The switch alone, in the circuit's frame, so it lies exactly over the gap.
void switchLayer(QPainter& p, bool closed) {
    if (closed) wire(p, kSwitchTop, kSwitchBottom);
    else wire(p, kSwitchBottom, QPointF(278, 50));
}

// ---- PWM backlight driver --------------------------------------------------

const QSize kPwmSize(470, 310);

void pwmDriver(QPainter& p, const Look& l) {
    source(p, QPointF(50, 90), QPointF(50, 230), SourceKind::DC);
    wire(p, {QPointF(50, 90), QPointF(50, 40), QPointF(190, 40), QPointF(190, 80)});
    const QRectF box(150, 80, 130, 140);
    p.drawRect(box);
    if (l.text) {
        label(p, box.center() + QPointF(0, -4), "LED", Qt::AlignCenter, 14);
        label(p, box.center() + QPointF(0, 14), "driver", Qt::AlignCenter, 14);
        const double s = 11;
        label(p, QPointF(190, 84), "VIN", Qt::AlignHCenter | Qt::AlignTop, s);
        label(p, QPointF(154, 180), "CTRL", Qt::AlignLeft | Qt::AlignVCenter, s);
        label(p, QPointF(276, 100), "SW", Qt::AlignRight | Qt::AlignVCenter, s);
        label(p, QPointF(276, 190), "FB", Qt::AlignRight | Qt::AlignVCenter, s);
        label(p, QPointF(215, 216), "GND", Qt::AlignHCenter | Qt::AlignBottom, s);
    }
    // The PWM input with its pulse.
    terminal(p, QPointF(100, 180));
    wire(p, QPointF(104, 180), QPointF(150, 180));
    wire(p, {QPointF(88, 160), QPointF(96, 160), QPointF(96, 148), QPointF(108, 148), QPointF(108, 160),
             QPointF(116, 160), QPointF(116, 148), QPointF(128, 148), QPointF(128, 160), QPointF(136, 160)});
    name(p, l, QPointF(100, 200), "PWM", Qt::AlignHCenter | Qt::AlignTop);
    // LED string from SW down to the feedback node.
    wire(p, {QPointF(280, 100), QPointF(380, 100)});
    led(p, QPointF(380, 100), QPointF(380, 150));
    led(p, QPointF(380, 150), QPointF(380, 205));
    wire(p, QPointF(380, 205), QPointF(380, 215));
    dot(p, QPointF(380, 215));
    wire(p, {QPointF(280, 190), QPointF(330, 190), QPointF(330, 215), QPointF(380, 215)});
    resistor(p, QPointF(380, 215), QPointF(380, 280), l.style);
    wire(p, {QPointF(380, 280), QPointF(50, 280), QPointF(50, 230)});
    wire(p, QPointF(215, 220), QPointF(215, 280));
    dot(p, QPointF(215, 280));
    name(p, l, QPointF(402, 248), "R_SET", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, QPointF(362, 250), volt(l, "_FB"), Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, QPointF(18, 160), volt(l, "_IN"));
}

// ---- a 5 mm LED: the longer lead is the anode, the flat rim the cathode ----
// In colour, so the dark appearance takes its own picture instead of an
// inverted one.

const QSize kPackageSize(200, 200);

bool ledPackage(const QString& file, bool dark) {
    Sheet sheet(kPackageSize.width(), kPackageSize.height());
    QPainter& p = sheet.p();
    const QColor ink = dark ? Qt::white : Qt::black;
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Dome and rim.
    QPainterPath body;
    body.moveTo(60, 100);
    body.lineTo(60, 45);
    body.arcTo(QRectF(60, 20, 50, 50), 180, -180);
    body.lineTo(110, 100);
    body.closeSubpath();
    p.setBrush(QColor(220, 40, 40, 200));
    p.drawPath(body);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(54, 100, 60, 8));
    // The flat side of the rim marks the cathode.
    p.setPen(QPen(ink, 3));
    p.drawLine(QPointF(113, 100), QPointF(113, 108));
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(74, 108), QPointF(74, 190));    // anode, the longer lead
    p.drawLine(QPointF(96, 108), QPointF(96, 165));    // cathode
    // Names without words, so one picture serves both languages.
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(78, 182), QPointF(140, 182));
    p.drawLine(QPointF(100, 150), QPointF(140, 150));
    p.drawLine(QPointF(117, 104), QPointF(140, 104));
    p.setPen(ink);
    label(p, QPointF(146, 182), "A (+)", Qt::AlignLeft | Qt::AlignVCenter, 14);
    label(p, QPointF(146, 150), "K (−)", Qt::AlignLeft | Qt::AlignVCenter, 14);
    label(p, QPointF(146, 104), "K", Qt::AlignLeft | Qt::AlignVCenter, 14);
    return sheet.save(dir, file);
}

// ---- generator parts (drawn twice as fine as the frames they fill) ---------

constexpr double kFine = 2;

bool part(const QString& file, QSizeF frame, const std::function<void(QPainter&)>& draw) {
    Sheet sheet(int(frame.width() * kFine), int(frame.height() * kFine));
    QPainter& p = sheet.p();
    p.scale(kFine, kFine);
    p.setPen(pen(1.5));
    draw(p);
    return sheet.save(dir, file);
}

bool generatorParts() {
    bool ok = true;
    // One LED of a row, its wire at the row's height (32 of 75).
    for (bool v : {true, false})
        ok &= part(v ? "led_part_01_ipad" : "led_part_01_ipad-u", {80, 75}, [v](QPainter& p) {
            p.save();
            p.scale(0.8, 0.8);
            led(p, QPointF(0, 40), QPointF(100, 40));
            p.restore();
            label(p, QPointF(40, 52), QString(v ? "V" : "U") + "_F", Qt::AlignHCenter | Qt::AlignTop, 12);
        });
    // The supply: its terminal at the start of the supply wire.
    for (bool v : {true, false})
        ok &= part(v ? "led_part_02_ipad" : "led_part_02_ipad-u", {28, 22}, [v](QPainter& p) {
            terminal(p, QPointF(22, 18));
            label(p, QPointF(11, 0), "+" + QString(v ? "V" : "U") + "_IN", Qt::AlignHCenter | Qt::AlignTop, 9);
        });
    ok &= part("led_part_03_ipad", {21, 7}, [](QPainter& p) { wire(p, QPointF(0, 3.5), QPointF(21, 3.5)); });
    ok &= part("led_part_04_ipad", {5, 69}, [](QPainter& p) {
        wire(p, QPointF(2.5, 1), QPointF(2.5, 69));
        p.save();
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(2.5, 2), 2, 2);
        p.restore();
    });
    // A string's resistor and its return to ground, wire at 9 of 39.
    for (ResistorStyle st : {ResistorStyle::EU, ResistorStyle::US})
        ok &= part(st == ResistorStyle::US ? "led_part_05_ipad-us" : "led_part_05_ipad", {64, 39},
                   [st](QPainter& p) {
                       p.save();
                       p.translate(0, 9);
                       p.scale(0.5, 0.5);
                       resistor(p, QPointF(0, 0), QPointF(100, 0), st);
                       p.restore();
                       wire(p, {QPointF(50, 9), QPointF(56, 9), QPointF(56, 24)});
                       for (int i = 0; i < 3; ++i) {
                           const double half = 6 - 2 * i, y = 24 + 3 * i;
                           p.drawLine(QPointF(56 - half, y), QPointF(56 + half, y));
                       }
                   });
    return ok;
}

// A small plan of strings for the generator's tile.
void generatorTile(QPainter& p, const Look& l) {
    wire(p, {QPointF(20, 20), QPointF(20, 100)});
    for (int row = 0; row < 2; ++row) {
        const double y = 20 + 80 * row;
        wire(p, QPointF(20, y), QPointF(30, y));
        for (int j = 0; j < 3; ++j) led(p, QPointF(30 + 70 * j, y), QPointF(100 + 70 * j, y));
        resistor(p, QPointF(240, y), QPointF(330, y), l.style);
    }
}

bool tile(int k, QSize size, const Draw& draw) {
    const QColor ground(205, 225, 250);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        const QString n = QString("Calc10Item%1%2").arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, ground, size, k, [&](QPainter& p) { draw(p, {style, false}); }, {84, 50}, 9))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    for (int n = 1; n <= 3; ++n) {
        const Draw d = [n](QPainter& p, const Look& l) { series(p, l, n); };
        const QString sub = QString("Calc10_sub%1").arg(n, 2, 10, QChar('0'));
        ok &= circuit(sub + "_pic01", kSeriesSize, d);
        ok &= tile(n, kSeriesSize, d);
    }
    ok &= ledPackage("Calc10_sub01_pic04", false) && ledPackage("Calc10_sub01_pic04_dark", true);
    // IA is the current through the series value RE the results use, not IF.
    ok &= formula::save(dir, "Calc10_sub01_pic02", {"R = (%_{IN} − %_{F}) / I_{F}", "I_{A} = (%_{IN} − %_{F}) / R_{E}", "P_{LED} = I_{A} · %_{F}"});
    ok &= formula::save(dir, "Calc10_sub02_pic02",
                        {"R = (%_{IN} − 2 · %_{F}) / I_{F}", "I_{A} = (%_{IN} − 2 · %_{F}) / R_{E}", "P_{LED} = I_{A} · %_{F}"});
    ok &= formula::save(dir, "Calc10_sub03_pic02",
                        {"R = (%_{IN} − N · %_{F}) / I_{F}", "I_{A} = (%_{IN} − N · %_{F}) / R_{E}", "P_{LED} = I_{A} · %_{F}"});

    ok &= circuit("Calc10_sub04_pic01", kCurrentSize, constantCurrent);
    ok &= picture("Calc10_sub04_switch_open", kCurrentSize, [](QPainter& p, const Look&) { switchLayer(p, false); }, {});
    ok &= picture("Calc10_sub04_switch_closed", kCurrentSize, [](QPainter& p, const Look&) { switchLayer(p, true); }, {});
    ok &= formula::save(dir, "Calc10_sub04_pic02", {"I = 0.7 V / R_{SET}"});
    ok &= tile(4, kCurrentSize, [](QPainter& p, const Look& l) {
        constantCurrent(p, l);
        switchLayer(p, true);
    });

    ok &= circuit("Calc10_sub05_pic01", kPwmSize, pwmDriver);
    ok &= formula::save(dir, "Calc10_sub05_pic02", {"d = (s + 1) / 2", "%_{FB} = d · 200 mV", "I = %_{FB} / R_{SET}"});
    ok &= tile(5, kPwmSize, pwmDriver);

    ok &= generatorParts();
    ok &= tile(6, QSize(350, 120), generatorTile);
    return ok ? 0 : 1;
}
