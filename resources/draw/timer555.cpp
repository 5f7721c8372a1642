// Draws the pictures of the 555 Timer IC group into the resources folder:
// the circuits (European resistor boxes, "-us" zigzags), the timing diagrams
// (letter U, "-v" for V), the formulas and the subtool tiles. Black lines on a
// transparent ground; the dark appearance inverts them (the LED pictures,
// drawn with the op-amp group, stay as they are).
//
//   g++ -std=c++20 -fPIC timer555.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_timer555
//   QT_QPA_PLATFORM=offscreen /tmp/draw_timer555 ..
#include <QGuiApplication>

#include <functional>
#include <vector>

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

void name(QPainter& p, const Look& l, QPointF at, const QString& t, Qt::Alignment a = Qt::AlignCenter) {
    if (l.text) label(p, at, t, a);
}
QString volt(const Look& l, const QString& rest) { return QString(l.v ? "V" : "U") + rest; }

// The 555 as a box with its pin numbers: 2 TR, 6 THR, 7 DIS on the left,
// 3 OUT on the right, 8 VCC and 4 RESET on top, 1 GND below.
struct Chip {
    QRectF box;
    QPointF tr, thr, dis, out, vcc, reset, gnd;
};
Chip chip(QPainter& p, const Look& l, QRectF box) {
    p.drawRect(box);
    Chip c{box,
           {box.left(), box.top() + 30},  {box.left(), box.top() + 80}, {box.left(), box.top() + 130},
           {box.right(), box.top() + 80}, {box.left() + 30, box.top()}, {box.right() - 30, box.top()},
           {box.center().x(), box.bottom()}};
    if (l.text) {
        label(p, box.center(), "555", Qt::AlignCenter, 18);
        const double s = 11;
        label(p, c.tr + QPointF(4, 0), "2", Qt::AlignLeft | Qt::AlignVCenter, s);
        label(p, c.thr + QPointF(4, 0), "6", Qt::AlignLeft | Qt::AlignVCenter, s);
        label(p, c.dis + QPointF(4, 0), "7", Qt::AlignLeft | Qt::AlignVCenter, s);
        label(p, c.out - QPointF(4, 0), "3", Qt::AlignRight | Qt::AlignVCenter, s);
        label(p, c.vcc + QPointF(0, 4), "8", Qt::AlignHCenter | Qt::AlignTop, s);
        label(p, c.reset + QPointF(0, 4), "4", Qt::AlignHCenter | Qt::AlignTop, s);
        label(p, c.gnd - QPointF(0, 4), "1", Qt::AlignHCenter | Qt::AlignBottom, s);
    }
    return c;
}

// A normally open push button between a (top) and b (bottom), vertical.
void pushButton(QPainter& p, QPointF a, QPointF b) {
    const double mid = (a.y() + b.y()) / 2;
    wire(p, a, {a.x(), mid - 8});
    wire(p, b, {b.x(), mid + 8});
    p.drawLine(QPointF(a.x() - 14, mid - 16), QPointF(a.x() - 14, mid + 0));
    p.drawLine(QPointF(a.x() - 14, mid - 8), QPointF(a.x() - 4, mid - 8));
    p.drawLine(QPointF(a.x() + 4, mid - 2), QPointF(a.x() + 4, mid - 14));
}

using Draw = std::function<void(QPainter&, const Look&)>;

// The supply rail from its "+" terminal to x = right.
void supply(QPainter& p, const Look& l, double rail, double right) {
    wire(p, {40, rail}, {right, rail});
    terminal(p, {40, rail});
    name(p, l, {40, rail - 14}, "+");
}

// A picture of text lines (formulas without voltage letters).
Draw textLines(const QString& text) {
    return [text](QPainter& p, const Look&) {
        p.setFont(font(17));
        p.drawText(QRectF(10, 5, 400, 100), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
}

// A 555 astable: the chip (DIS, THR, TR on the left, OUT on the right) and
// its timing column at x: R from supplyY to DIS, R from DIS to THR, THR tied
// to TR, C from capTop to ground. VCC and RESET go up to supplyY.
struct Astable555 {
    QRectF box;
    QPointF dis, thr, tr, out;
};
Astable555 astable555(QPainter& p, const Look& l, QRectF box, double x, double supplyY, double capTop, double gndY) {
    const Astable555 a{box, {box.left(), box.top() + 30}, {box.left(), box.top() + 110}, {box.left(), box.top() + 170},
                       {box.right(), box.top() + 100}};
    p.drawRect(box);
    if (l.text) {
        label(p, box.center(), "555", Qt::AlignCenter, 18);
        label(p, a.dis + QPointF(4, 0), "7", Qt::AlignLeft | Qt::AlignVCenter, 11);
        label(p, a.thr + QPointF(4, 0), "6", Qt::AlignLeft | Qt::AlignVCenter, 11);
        label(p, a.tr + QPointF(4, 0), "2", Qt::AlignLeft | Qt::AlignVCenter, 11);
        label(p, a.out - QPointF(4, 0), "3", Qt::AlignRight | Qt::AlignVCenter, 11);
    }
    for (double cx : {box.left() + 30, box.right() - 30}) {
        wire(p, {cx, box.top()}, {cx, supplyY});
        dot(p, {cx, supplyY});
    }
    resistor(p, {x, supplyY}, {x, a.dis.y()}, l.style);
    dot(p, {x, supplyY});
    wire(p, {x, a.dis.y()}, a.dis);
    dot(p, {x, a.dis.y()});
    resistor(p, {x, a.dis.y()}, {x, a.thr.y()}, l.style);
    wire(p, {x, a.thr.y()}, a.thr);
    dot(p, {x, a.thr.y()});
    const double tie = box.left() - 30;
    wire(p, {tie, a.thr.y()}, {tie, a.tr.y()});
    wire(p, {tie, a.tr.y()}, a.tr);
    dot(p, {tie, a.thr.y()});
    wire(p, {x, a.thr.y()}, {x, capTop});
    capacitor(p, {x, capTop}, {x, gndY});
    return a;
}

constexpr QSize kMonoSize(500, 350);  // room below for the trigger button

// Monostable: R from the supply to THR/DIS, C to ground, a push button on TR
// (held high by a pull-up), the output driving an LED.
void monostable(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 290;
    const Chip c = chip(p, l, QRectF(250, 80, 120, 160));
    wire(p, {40, rail}, {470, rail});
    name(p, l, {40, rail - 14}, "+", Qt::AlignCenter);
    terminal(p, {40, rail});
    wire(p, c.vcc, {c.vcc.x(), rail});
    wire(p, c.reset, {c.reset.x(), rail});
    dot(p, {c.vcc.x(), rail});
    dot(p, {c.reset.x(), rail});
    // Timing network.
    resistor(p, {140, rail}, {140, 100}, l.style);
    dot(p, {140, rail});
    wire(p, {140, 100}, {140, 225});  // crosses the trigger line, no junction
    wire(p, {140, c.thr.y()}, c.thr);
    wire(p, {140, c.dis.y()}, c.dis);
    dot(p, {140, c.thr.y()});
    dot(p, {140, c.dis.y()});
    capacitor(p, {140, 225}, {140, gndY - 10});
    // Trigger: pull-up and push button to ground.
    resistor(p, {70, rail}, {70, 95}, l.style);
    dot(p, {70, rail});
    wire(p, {70, 95}, {70, c.tr.y()});
    wire(p, {70, c.tr.y()}, c.tr);
    dot(p, {70, c.tr.y()});
    pushButton(p, {70, c.tr.y()}, {70, gndY - 10});
    // Output LED.
    wire(p, c.out, {440, c.out.y()});
    led(p, {440, c.out.y()}, {440, gndY - 10});
    // Ground rail.
    wire(p, {70, gndY - 10}, {440, gndY - 10});
    wire(p, c.gnd, {c.gnd.x(), gndY - 10});
    for (double x : {140.0, c.gnd.x()}) dot(p, {x, gndY - 10});
    ground(p, {c.gnd.x(), gndY - 10});
    name(p, l, {175, 48}, "R");
    name(p, l, {175, 240}, "C");
}

// Bistable operation: TR and RESET held high by R1 and R2, S1 pulls TR low
// (output high, LED lit), S2 pulls RESET low (output low); THR and DIS sit
// on ground. The screen puts its LED and switch buttons over these places.
constexpr QSize kBistableSize(500, 330);
constexpr QPointF kBistableLed(430, 247), kBistableS1(70, 195), kBistableS2(480, 170);
void bistable(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 280;
    const Chip c = chip(p, l, QRectF(250, 80, 120, 160));
    wire(p, {40, rail}, {370, rail});
    name(p, l, {40, rail - 14}, "+", Qt::AlignCenter);
    terminal(p, {40, rail});
    wire(p, c.vcc, {c.vcc.x(), rail});
    dot(p, {c.vcc.x(), rail});
    // Set: R1 and S1 on TR.
    resistor(p, {70, rail}, {70, 95}, l.style);
    dot(p, {70, rail});
    wire(p, {70, 95}, {70, c.tr.y()});
    wire(p, {70, c.tr.y()}, c.tr);
    dot(p, {70, c.tr.y()});
    pushButton(p, {70, c.tr.y()}, {70, gndY});
    // Reset: R2 lies in the rail's end, down to the RESET line, and S2 on it
    // (the rail ends at R2 instead of running through it).
    resistor(p, {370, rail}, {450, rail}, l.style);
    wire(p, {450, rail}, {450, 60});
    wire(p, {{c.reset.x(), c.reset.y()}, {c.reset.x(), 60}, {480, 60}});
    dot(p, {450, 60});
    pushButton(p, {480, 60}, {480, gndY});
    // THR and DIS on ground.
    wire(p, {{c.thr.x(), c.thr.y()}, {200, c.thr.y()}, {200, gndY}});
    wire(p, c.dis, {200, c.dis.y()});
    dot(p, {200, c.dis.y()});
    // Output LED with its series resistor.
    wire(p, c.out, {430, c.out.y()});
    resistor(p, {430, c.out.y()}, {430, 212}, l.style);
    led(p, {430, 225}, {430, 268});
    wire(p, {430, 212}, {430, 225});
    wire(p, {430, 268}, {430, gndY});
    wire(p, {70, gndY}, {480, gndY});
    wire(p, c.gnd, {c.gnd.x(), gndY});
    for (double x : {200.0, c.gnd.x(), 430.0}) dot(p, {x, gndY});
    ground(p, {c.gnd.x(), gndY});
    name(p, l, {100, 62}, "R_1");
    name(p, l, {410, 49}, "R_2", Qt::AlignCenter);
    name(p, l, {452, 186}, "R_L", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {40, 195}, "S1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {455, 125}, "S2", Qt::AlignRight | Qt::AlignVCenter);
}

// Bistable multivibrator (toggle): R1 and R2 hold TR and THR at half the
// supply; C follows the output through R3, and the button S lays C's
// voltage on TR/THR, so every press flips the output.
constexpr QPointF kToggleLed(440, 247), kToggleS(200, 210);
void toggle(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 290;
    const Chip c = chip(p, l, QRectF(250, 80, 120, 160));
    wire(p, {40, rail}, {470, rail});
    name(p, l, {40, rail - 14}, "+", Qt::AlignCenter);
    terminal(p, {40, rail});
    wire(p, c.vcc, {c.vcc.x(), rail});
    wire(p, c.reset, {c.reset.x(), rail});
    dot(p, {c.vcc.x(), rail});
    dot(p, {c.reset.x(), rail});
    // The divider on TR and THR.
    wire(p, {{c.tr.x(), c.tr.y()}, {200, c.tr.y()}, {200, c.thr.y()}, c.thr});
    dot(p, {200, 135});
    resistor(p, {140, rail}, {140, 125}, l.style);
    dot(p, {140, rail});
    wire(p, {{140, 125}, {140, 150}});
    wire(p, {140, 135}, {200, 135});
    dot(p, {140, 135});
    resistor(p, {140, 150}, {140, gndY}, l.style);
    // Output: LED with its resistor, and R3 to C.
    wire(p, c.out, {440, c.out.y()});
    resistor(p, {440, c.out.y()}, {440, 212}, l.style);
    wire(p, {440, 212}, {440, 225});
    led(p, {440, 225}, {440, 268});
    wire(p, {440, 268}, {440, gndY});
    dot(p, {400, c.out.y()});
    resistor(p, {400, c.out.y()}, {400, 235}, l.style);
    wire(p, {400, 235}, {400, 255});
    capacitor(p, {400, 255}, {400, gndY});
    dot(p, {400, 255});
    wire(p, {400, 255}, {200, 255});
    pushButton(p, {200, c.thr.y()}, {200, 255});
    dot(p, {200, c.thr.y()});
    wire(p, {140, gndY}, {440, gndY});
    wire(p, c.gnd, {c.gnd.x(), gndY});
    for (double x : {c.gnd.x(), 400.0}) dot(p, {x, gndY});
    ground(p, {c.gnd.x(), gndY});
    name(p, l, {118, 78}, "R_1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {118, 220}, "R_2", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {382, 200}, "R_3", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {382, 275}, "C", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {462, 186}, "R_L", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {176, 210}, "S", Qt::AlignRight | Qt::AlignVCenter);
}

// The demonstration clock (555 astable of R, 4.7 kΩ and 10 µF) driving a
// 4017 decade counter: ten LEDs on Q0..Q9 (counter), or six LEDs fed through
// diodes from Q0..Q5 and back from Q6..Q9 (running light, 10 steps a sweep).
constexpr QSize kStepperSize(760, 420);
constexpr double kQTop = 75, kQStep = 28, kKnightBus = 560, kKnightBusStep = 28, kKnightLedY = 352;
void stepper(QPainter& p, const Look& l, bool knight) {
    const double rail = 30, gndY = 390, x = 100;
    const QRectF box(180, 70, 110, 200);
    supply(p, l, rail, 700);
    const QPointF out = astable555(p, l, box, x, rail, 320, gndY).out;
    name(p, l, {x - 14, 65}, "R", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 14, 140}, "4.7 kΩ", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 18, 355}, "10 µF", Qt::AlignRight | Qt::AlignVCenter);
    // The 4017: clock from the 555's output, reset and clock inhibit on ground.
    const QRectF c(360, 55, 110, 300);
    p.drawRect(c);
    if (l.text) label(p, {c.left() + 40, c.top() + 40}, "4017", Qt::AlignCenter, 18);
    wire(p, out, {c.left(), out.y()});
    name(p, l, {c.left() + 4, out.y()}, "CLK", Qt::AlignLeft | Qt::AlignVCenter);
    for (auto [y, pin] : {std::pair{270.0, "INH"}, std::pair{320.0, "RST"}}) {
        wire(p, {{c.left(), y}, {335, y}, {335, gndY}});
        name(p, l, {c.left() + 4, y}, pin, Qt::AlignLeft | Qt::AlignVCenter);
        dot(p, {335, y == 270.0 ? 320.0 : gndY});
    }
    wire(p, {c.left() + 55, c.top()}, {c.left() + 55, rail});
    dot(p, {c.left() + 55, rail});
    wire(p, {c.left() + 55, c.bottom()}, {c.left() + 55, gndY});
    dot(p, {c.left() + 55, gndY});
    for (int i = 0; i < 10; ++i) {
        const double y = kQTop + kQStep * i;
        name(p, l, {c.right() - 4, y}, QString("Q%1").arg(i), Qt::AlignRight | Qt::AlignVCenter);
        if (!knight) {
            wire(p, {c.right(), y}, {560, y});
            led(p, {560, y}, {600, y});
            wire(p, {600, y}, {640, y});
            dot(p, {640, y});
        } else {
            const int k = i <= 5 ? i : 10 - i;
            const double bus = kKnightBus + kKnightBusStep * k;
            wire(p, {c.right(), y}, {495, y});
            diode(p, {495, y}, {525, y});
            wire(p, {525, y}, {bus, y});
            dot(p, {bus, y});
        }
    }
    if (!knight) {
        wire(p, {640, kQTop}, {640, gndY});
        name(p, l, {650, kQTop - 26}, "LED 0…9", Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        for (int k = 0; k < 6; ++k) {
            const double bus = kKnightBus + kKnightBusStep * k;
            const int first = k;  // Q k is the highest line of bus k
            wire(p, {bus, kQTop + kQStep * first}, {bus, kKnightLedY - 18});
            led(p, {bus, kKnightLedY - 18}, {bus, kKnightLedY + 18});
            wire(p, {bus, kKnightLedY + 18}, {bus, gndY});
            dot(p, {bus, gndY});
        }
    }
    wire(p, {x, gndY}, {knight ? kKnightBus + 5 * kKnightBusStep : 640, gndY});
    wire(p, {box.center().x(), box.bottom()}, {box.center().x(), gndY});
    dot(p, {box.center().x(), gndY});
    ground(p, {box.center().x(), gndY});
}
void counterCircuit(QPainter& p, const Look& l) { stepper(p, l, false); }
void knightCircuit(QPainter& p, const Look& l) { stepper(p, l, true); }

// The clocks' formulas; a 4017 moves on once per period t1 + t2.
constexpr QSize kStepperFormulaSize(420, 110);
const char* const kClockLines = "t1 = ln 2 · (R + 4.7 kΩ) · 10 µF\nt2 = ln 2 · 4.7 kΩ · 10 µF\nf = 1 / (t1 + t2)";

// Heads or tails: while S is held the 555 runs fast and clocks a 4013 wired
// as a toggle (D from /Q); on release it stops at random with L1 (Q) or L2
// (/Q) lit.
constexpr QSize kCoinSize(620, 360);
constexpr QPointF kCoinL1(580, 185), kCoinL2(540, 275), kCoinS(235, 57);
void coin(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 335, x = 100, node = 85;
    const QRectF box(180, 110, 110, 200);
    supply(p, l, rail, 580);
    // S switches the 555's supply and its timing network.
    pushButton(p, {235, rail}, {235, node});
    dot(p, {235, rail});
    wire(p, {x, node}, {260, node});
    dot(p, {235, node});
    const QPointF out = astable555(p, l, box, x, node, 290, gndY).out;
    name(p, l, {x - 14, 112}, "R_1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 14, 180}, "R_2", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 16, 312}, "C", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {212, 57}, "S", Qt::AlignRight | Qt::AlignVCenter);
    // The 4013 flip-flop toggling on every clock edge.
    const QRectF f(360, 110, 120, 180);
    p.drawRect(f);
    if (l.text) label(p, {f.center().x(), f.top() + 30}, "4013", Qt::AlignCenter, 18);
    wire(p, out, {f.left(), out.y()});
    name(p, l, {f.left() + 4, 150}, "D", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {f.left() + 4, out.y()}, "CLK", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {f.right() - 4, 150}, "Q", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {f.right() - 4, 250}, "Q̅", Qt::AlignRight | Qt::AlignVCenter);
    for (auto [y, pin] : {std::pair{250.0, "S"}, std::pair{275.0, "R"}}) {
        wire(p, {{f.left(), y}, {340, y}});
        name(p, l, {f.left() + 4, y}, pin, Qt::AlignLeft | Qt::AlignVCenter);
    }
    wire(p, {340, 250}, {340, gndY});
    dot(p, {340, 275});
    dot(p, {340, gndY});
    wire(p, {f.center().x(), f.top()}, {f.center().x(), rail});
    dot(p, {f.center().x(), rail});
    wire(p, {f.center().x(), f.bottom()}, {f.center().x(), gndY});
    dot(p, {f.center().x(), gndY});
    // D from /Q.
    wire(p, {{f.right(), 250}, {495, 250}, {495, 95}, {345, 95}, {345, 150}, {f.left(), 150}});
    dot(p, {495, 250});
    // The two LEDs.
    wire(p, {f.right(), 150}, {580, 150});
    led(p, {580, 160}, {580, 210});
    wire(p, {580, 150}, {580, 160});
    wire(p, {580, 210}, {580, gndY});
    wire(p, {495, 250}, {540, 250});
    led(p, {540, 255}, {540, 300});
    wire(p, {540, 250}, {540, 255});
    wire(p, {540, 300}, {540, gndY});
    for (double cx : {540.0}) dot(p, {cx, gndY});
    name(p, l, {562, 185}, "L1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {518, 275}, "L2", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {x, gndY}, {580, gndY});
    wire(p, {box.center().x(), box.bottom()}, {box.center().x(), gndY});
    dot(p, {box.center().x(), gndY});
    ground(p, {box.center().x(), gndY});
}

// Flashlight: a 555 astable of 4.7 kΩ, R and 10 µF; four LEDs from the
// output to ground light while it is high (t1), four from the supply into
// the output while it is low (t2).
constexpr QSize kFlashSize(600, 370);
constexpr double kFlashX[4] = {380, 430, 480, 530};
constexpr double kFlashBank1Y = 220, kFlashBank2Y = 125;
void flashlight(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 340, x = 120;
    const QRectF box(200, 80, 110, 200);
    supply(p, l, rail, kFlashX[3]);
    const QPointF out = astable555(p, l, box, x, rail, 290, gndY).out;
    name(p, l, {x - 14, 70}, "4.7 kΩ", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 14, 150}, "R", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {x - 18, 315}, "10 µF", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, out, {kFlashX[3], out.y()});
    for (double cx : kFlashX) {
        dot(p, {cx, out.y()});
        // From the supply into the output: lit while the output is low.
        resistor(p, {cx, rail}, {cx, 90}, l.style);
        dot(p, {cx, rail});
        wire(p, {cx, 90}, {cx, kFlashBank2Y - 20});
        led(p, {cx, kFlashBank2Y - 20}, {cx, kFlashBank2Y + 20});
        wire(p, {cx, kFlashBank2Y + 20}, {cx, out.y()});
        // From the output to ground: lit while it is high.
        led(p, {cx, kFlashBank1Y - 20}, {cx, kFlashBank1Y + 20});
        wire(p, {cx, out.y()}, {cx, kFlashBank1Y - 20});
        resistor(p, {cx, kFlashBank1Y + 30}, {cx, 310}, l.style);
        wire(p, {cx, kFlashBank1Y + 20}, {cx, kFlashBank1Y + 30});
        wire(p, {cx, 310}, {cx, gndY});
        dot(p, {cx, gndY});
    }
    wire(p, {x, gndY}, {kFlashX[3], gndY});
    wire(p, {box.center().x(), box.bottom()}, {box.center().x(), gndY});
    dot(p, {box.center().x(), gndY});
    ground(p, {box.center().x(), gndY});
    name(p, l, {kFlashX[3] + 28, kFlashBank2Y}, "t2", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {kFlashX[3] + 28, kFlashBank1Y}, "t1", Qt::AlignLeft | Qt::AlignVCenter);
}


// Sequential timer: two monostable 555 stages; S triggers stage 1 (LED1 for
// T1), the falling edge of its output reaches stage 2's trigger through the
// 10 nF / 10 kΩ differentiator (LED2 for T2).
constexpr QSize kSequenceSize(720, 330);
constexpr QPointF kSequenceLed1(350, 205), kSequenceLed2(660, 205), kSequenceS(60, 205);
void sequence(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 300;
    supply(p, l, rail, 660);
    auto stage = [&](double left, double timingX, const QString& r, const QString& c) {
        const Chip k = chip(p, l, QRectF(left, 80, 110, 160));
        wire(p, k.vcc, {k.vcc.x(), rail});
        wire(p, k.reset, {k.reset.x(), rail});
        dot(p, {k.vcc.x(), rail});
        dot(p, {k.reset.x(), rail});
        resistor(p, {timingX, rail}, {timingX, 100}, l.style);
        dot(p, {timingX, rail});
        wire(p, {timingX, 100}, {timingX, 225});  // crosses the trigger line, no junction
        wire(p, {timingX, k.thr.y()}, k.thr);
        wire(p, {timingX, k.dis.y()}, k.dis);
        dot(p, {timingX, k.thr.y()});
        dot(p, {timingX, k.dis.y()});
        capacitor(p, {timingX, 225}, {timingX, gndY});
        dot(p, {timingX, gndY});
        wire(p, k.gnd, {k.gnd.x(), gndY});
        dot(p, {k.gnd.x(), gndY});
        name(p, l, {timingX + 24, 62}, r, Qt::AlignLeft | Qt::AlignVCenter);
        name(p, l, {timingX + 22, 262}, c, Qt::AlignLeft | Qt::AlignVCenter);
        return k;
    };
    const Chip a = stage(200, 130, "R_1", "C_1");
    const Chip b = stage(500, 460, "R_2", "C_2");
    // Stage 1's trigger: pull-up and S to ground.
    resistor(p, {60, rail}, {60, 95}, l.style);
    dot(p, {60, rail});
    wire(p, {60, 95}, {60, a.tr.y()});
    wire(p, {60, a.tr.y()}, a.tr);
    dot(p, {60, a.tr.y()});
    pushButton(p, {60, a.tr.y()}, {60, gndY});
    name(p, l, {36, 205}, "S", Qt::AlignRight | Qt::AlignVCenter);
    // Outputs with their LEDs; stage 1's output also feeds the differentiator.
    for (auto [o, x] : {std::pair{a.out, 350.0}, std::pair{b.out, 660.0}}) {
        wire(p, o, {x, o.y()});
        led(p, {x, 180}, {x, 230});
        wire(p, {x, o.y()}, {x, 180});
        wire(p, {x, 230}, {x, gndY});
    }
    dot(p, {340, a.out.y()});
    wire(p, {{340, a.out.y()}, {340, b.tr.y()}, {360, b.tr.y()}});
    capacitor(p, {360, b.tr.y()}, {400, b.tr.y()});
    wire(p, {400, b.tr.y()}, b.tr);
    resistor(p, {420, rail}, {420, 95}, l.style);
    dot(p, {420, rail});
    wire(p, {420, 95}, {420, b.tr.y()});
    dot(p, {420, b.tr.y()});
    name(p, l, {380, 88}, "10 nF");
    name(p, l, {398, 62}, "10 kΩ", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {330, 205}, "LED1", Qt::AlignRight | Qt::AlignVCenter);
    name(p, l, {640, 205}, "LED2", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {60, gndY}, {660, gndY});
    dot(p, {350, gndY});
    ground(p, {a.gnd.x(), gndY});
}


// Inside the 555: the divider of three equal resistors sets 2/3 and 1/3 of
// the supply; the threshold comparator resets the flip-flop, the trigger
// comparator sets it; Q̄ drives the inverting output stage and the discharge
// transistor. Pins as terminals with number and name.
constexpr QSize kInsideSize(580, 430);
void inside(QPainter& p, const Look& l) {
    auto pin = [&](QPointF at, const QString& text, Qt::Alignment a) {
        terminal(p, at);
        name(p, l, at + QPointF(a & Qt::AlignRight ? -8 : a & Qt::AlignLeft ? 8 : 0, a & Qt::AlignBottom ? -10 : a & Qt::AlignTop ? 10 : 0),
             text, a);
    };
    const double dx = 100;
    // Divider.
    wire(p, {20, 25}, {dx, 25});
    pin({20, 25}, "8 VCC", Qt::AlignLeft | Qt::AlignTop);
    resistor(p, {dx, 25}, {dx, 95}, l.style);
    wire(p, {dx, 90}, {dx, 110});
    resistor(p, {dx, 110}, {dx, 270}, l.style);
    wire(p, {dx, 270}, {dx, 290});
    resistor(p, {dx, 290}, {dx, 360}, l.style);
    wire(p, {dx, 360}, {dx, 385});
    wire(p, {20, 385}, {dx, 385});
    dot(p, {dx, 385});
    pin({20, 385}, "1 GND", Qt::AlignLeft | Qt::AlignTop);
    for (double y : {60.0, 190.0, 325.0}) name(p, l, {dx + 16, y}, "5 kΩ", Qt::AlignLeft | Qt::AlignVCenter);
    // Comparators: THR against 2/3, 1/3 against TRIG.
    const OpAmpPins c1 = opAmp(p, {260, 120}, true);
    const OpAmpPins c2 = opAmp(p, {260, 260}, true);
    wire(p, {{dx, 100}, {c1.minus.x(), 100}});
    dot(p, {dx, 100});
    wire(p, {20, 100}, {dx, 100});
    pin({20, 100}, "5 CONT", Qt::AlignLeft | Qt::AlignBottom);
    wire(p, {{dx, 280}, {180, 280}, {180, c2.plus.y()}, c2.plus});
    dot(p, {dx, 280});
    wire(p, {{190, 20}, {190, c1.plus.y()}, c1.plus});
    pin({190, 20}, "6 THR", Qt::AlignLeft | Qt::AlignVCenter);
    wire(p, {{195, 410}, {195, c2.minus.y()}, c2.minus});
    pin({195, 410}, "2 TRIG", Qt::AlignLeft | Qt::AlignVCenter);
    // Flip-flop: R from the threshold, S from the trigger, R̄ from RESET.
    const QRectF ff(340, 100, 80, 180);
    p.drawRect(ff);
    wire(p, {{c1.out.x(), c1.out.y()}, {325, c1.out.y()}, {325, 130}, {ff.left(), 130}});
    wire(p, {{c2.out.x(), c2.out.y()}, {325, c2.out.y()}, {325, 250}, {ff.left(), 250}});
    name(p, l, {ff.left() + 6, 130}, "R", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {ff.left() + 6, 250}, "S", Qt::AlignLeft | Qt::AlignVCenter);
    name(p, l, {ff.center().x(), ff.top() + 10}, "R̄", Qt::AlignHCenter | Qt::AlignTop);
    name(p, l, {ff.right() - 6, 190}, "Q̄", Qt::AlignRight | Qt::AlignVCenter);
    wire(p, {ff.center().x(), 20}, {ff.center().x(), ff.top()});
    pin({ff.center().x(), 20}, "4 RESET", Qt::AlignLeft | Qt::AlignVCenter);
    // Output stage (inverting) and discharge transistor.
    wire(p, {ff.right(), 190}, {460, 190});
    dot(p, {440, 190});
    p.drawPolygon(QPolygonF({QPointF(460, 170), QPointF(460, 210), QPointF(492, 190)}));
    p.drawEllipse(QPointF(497, 190), 5, 5);
    wire(p, {502, 190}, {545, 190});
    pin({545, 190}, "3 OUT", Qt::AlignRight | Qt::AlignBottom);
    const TransistorPins t = transistor(p, {476, 330}, Bipolar::NPN);
    wire(p, {{440, 190}, {440, 330}, t.base});
    wire(p, {{t.collector.x(), t.collector.y()}, {t.collector.x(), 270}, {545, 270}});
    pin({545, 270}, "7 DIS", Qt::AlignRight | Qt::AlignBottom);
    wire(p, t.emitter, {t.emitter.x(), 395});
    ground(p, {t.emitter.x(), 395});
}

// The 8-pin packages seen from above, pin 1 at the notch or dot: DIP with
// through-hole pins, SOIC with gull-wing leads on a narrower body.
constexpr QSize kPackageSize(420, 300);
void package(QPainter& p, const Look& l, bool soic) {
    static const char* const names[8] = {"GND", "TRIG", "OUT", "RESET", "CONT", "THRES", "DISCH", "VCC"};
    const QRectF body = soic ? QRectF(170, 60, 80, 180) : QRectF(150, 50, 120, 200);
    p.drawRect(body);
    if (soic) p.drawEllipse(QPointF(body.left() + 9, body.top() + 8), 4, 4);
    else p.drawArc(QRectF(body.center().x() - 14, body.top() - 14, 28, 28), 180 * 16, 180 * 16);
    const double step = body.height() / 4;
    for (int i = 0; i < 4; ++i) {
        const double y = body.top() + step * (i + 0.5);
        for (bool left : {true, false}) {
            const double x = left ? body.left() : body.right();
            const double dir = left ? -1 : 1;
            if (soic) {
                wire(p, {x, y}, {x + dir * 12, y});
                p.drawRect(QRectF(left ? x - 26 : x + 12, y - 5, 14, 10));
            } else {
                p.drawRect(QRectF(left ? x - 20 : x, y - 6, 20, 12));
            }
            const int n = left ? i + 1 : 8 - i;
            name(p, l, {x + dir * 34, y}, QString("%1 %2").arg(n).arg(names[n - 1]),
                 (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            name(p, l, {x - dir * 12, y}, QString::number(n), (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        }
    }
    name(p, l, {body.center().x(), body.bottom() + 24}, soic ? "SOIC-8" : "DIP-8");
}
void dip(QPainter& p, const Look& l) { package(p, l, false); }
void soic(QPainter& p, const Look& l) { package(p, l, true); }

// Output against the set and reset presses of the bistable: high from S1
// until S2.
constexpr QSize kBistableDiagramSize(500, 300);
void bistableDiagram(QPainter& p, const Look& l) {
    const double x0 = 70, x1 = 480;
    auto axis = [&](double y, const QString& n) {
        arrow(p, {x0, y + 5}, {x1, y + 5});
        arrow(p, {x0, y + 5}, {x0, y - 55});
        label(p, {x0 - 8, y - 25}, n, Qt::AlignRight | Qt::AlignVCenter);
    };
    axis(80, "S1");
    axis(170, "S2");
    axis(270, volt(l, "_OUT"));
    p.drawPolyline(QPolygonF({QPointF(x0, 80), QPointF(130, 80), QPointF(130, 40), QPointF(150, 40), QPointF(150, 80),
                              QPointF(x1 - 20, 80)}));
    p.drawPolyline(QPolygonF({QPointF(x0, 170), QPointF(330, 170), QPointF(330, 130), QPointF(350, 130),
                              QPointF(350, 170), QPointF(x1 - 20, 170)}));
    p.drawPolyline(QPolygonF({QPointF(x0, 270), QPointF(130, 270), QPointF(130, 225), QPointF(330, 225),
                              QPointF(330, 270), QPointF(x1 - 20, 270)}));
    label(p, {x1, 285}, "t", Qt::AlignRight | Qt::AlignVCenter);
}

// Output of the toggle: every press of S flips it.
constexpr QSize kToggleDiagramSize(500, 210);
void toggleDiagram(QPainter& p, const Look& l) {
    const double x0 = 70, x1 = 480;
    auto axis = [&](double y, const QString& n) {
        arrow(p, {x0, y + 5}, {x1, y + 5});
        arrow(p, {x0, y + 5}, {x0, y - 55});
        label(p, {x0 - 8, y - 25}, n, Qt::AlignRight | Qt::AlignVCenter);
    };
    axis(80, "S");
    axis(180, volt(l, "_OUT"));
    QPolygonF press{QPointF(x0, 80)};
    for (double x : {130.0, 250.0, 370.0})
        press << QPointF(x, 80) << QPointF(x, 40) << QPointF(x + 20, 40) << QPointF(x + 20, 80);
    press << QPointF(x1 - 20, 80);
    p.drawPolyline(press);
    p.drawPolyline(QPolygonF({QPointF(x0, 180), QPointF(130, 180), QPointF(130, 135), QPointF(250, 135),
                              QPointF(250, 180), QPointF(370, 180), QPointF(370, 135), QPointF(x1 - 20, 135)}));
    label(p, {x1, 195}, "t", Qt::AlignRight | Qt::AlignVCenter);
}

// Timing diagram of a one-shot: the trigger pulse low, the output high for T.
constexpr QSize kMonoDiagramSize(500, 220);
void monostableDiagram(QPainter& p, const Look& l) {
    const double x0 = 70, x1 = 480;
    auto axis = [&](double y, const QString& n) {
        arrow(p, {x0, y + 5}, {x1, y + 5});
        arrow(p, {x0, y + 5}, {x0, y - 60});
        label(p, {x0 - 8, y - 30}, n, Qt::AlignRight | Qt::AlignVCenter);
    };
    axis(90, volt(l, "_TR"));
    axis(200, volt(l, "_OUT"));
    p.drawPolyline(QPolygonF({QPointF(x0, 40), QPointF(140, 40), QPointF(140, 90), QPointF(160, 90), QPointF(160, 40),
                              QPointF(x1 - 20, 40)}));
    p.drawPolyline(QPolygonF({QPointF(x0, 200), QPointF(140, 200), QPointF(140, 150), QPointF(360, 150),
                              QPointF(360, 200), QPointF(x1 - 20, 200)}));
    arrow(p, {250, 130}, {140, 130}, 7);
    arrow(p, {250, 130}, {360, 130}, 7);
    label(p, {250, 118}, "T");
    label(p, {x1, 215}, "t", Qt::AlignRight | Qt::AlignVCenter);
}


// Comparator: R1 and R2 divide the supply; the divider point drives TR and
// THR together, the output an LED.
constexpr QSize kComparatorSize(500, 350);
void comparator(QPainter& p, const Look& l) {
    const double rail = 40, gndY = 290;
    const Chip c = chip(p, l, QRectF(250, 80, 120, 160));
    wire(p, {40, rail}, {470, rail});
    terminal(p, {40, rail});
    for (double x : {130.0, c.vcc.x(), c.reset.x()}) dot(p, {x, rail});
    wire(p, c.vcc, {c.vcc.x(), rail});
    wire(p, c.reset, {c.reset.x(), rail});
    resistor(p, {130, rail}, {130, 150}, l.style);
    wire(p, {130, 150}, {130, c.thr.y()});
    resistor(p, {130, c.thr.y()}, {130, gndY}, l.style);
    dot(p, {130, c.thr.y()});
    wire(p, {130, c.thr.y()}, c.thr);
    wire(p, {210, c.thr.y()}, {210, c.tr.y()});
    wire(p, {210, c.tr.y()}, c.tr);
    dot(p, {210, c.thr.y()});
    wire(p, c.out, {440, c.out.y()});
    led(p, {440, c.out.y()}, {440, gndY});
    wire(p, {130, gndY}, {440, gndY});
    wire(p, c.gnd, {c.gnd.x(), gndY});
    dot(p, {c.gnd.x(), gndY});
    ground(p, {c.gnd.x(), gndY});
    name(p, l, {95, 85}, "R_1");
    name(p, l, {95, 205}, "R_2");
}

// Output against the divider voltage: high from 2/3, low from 1/3 of the
// supply, held between (the hysteresis loop).
constexpr QSize kComparatorDiagramSize(420, 240);
void comparatorDiagram(QPainter& p, const Look& l) {
    const double x0 = 60, y0 = 200, x1 = 400, yTop = 20;
    const double third = 100, twoThirds = 200, high = 70;
    arrow(p, {x0, y0}, {x1, y0});
    arrow(p, {x0, y0}, {x0, yTop});
    label(p, {x0 - 6, 40}, volt(l, "_OUT"), Qt::AlignRight | Qt::AlignVCenter);
    label(p, {x1, y0 + 16}, volt(l, "_DIV"), Qt::AlignRight | Qt::AlignVCenter);
    // Rising: low until 2/3, then high; falling: high until 1/3.
    p.drawLine(QPointF(x0, y0 - 2), QPointF(x0 + twoThirds, y0 - 2));
    arrow(p, {x0 + twoThirds, y0 - 2}, {x0 + twoThirds, high + 25}, 8);
    p.drawLine(QPointF(x0 + twoThirds, high), QPointF(x0 + twoThirds, high + 25));
    p.drawLine(QPointF(x0 + third, high), QPointF(x1 - 40, high));
    arrow(p, {x0 + third, high}, {x0 + third, y0 - 30}, 8);
    p.drawLine(QPointF(x0 + third, y0 - 30), QPointF(x0 + third, y0 - 2));
    QPen dash = p.pen();
    dash.setStyle(Qt::DashLine);
    dash.setWidthF(1);
    p.save();
    p.setPen(dash);
    p.drawLine(QPointF(x0, high), QPointF(x0 + third, high));
    p.restore();
    label(p, {x0 + third, y0 + 18}, "⅓ " + volt(l, "_IN"));
    label(p, {x0 + twoThirds, y0 + 18}, "⅔ " + volt(l, "_IN"));
    label(p, {x0 - 6, high}, volt(l, "_IN"), Qt::AlignRight | Qt::AlignVCenter);
}


// Astable: R1 from the supply to DIS, R2 on to THR/TR, C to ground; LED1
// from the supply into the output (lit while it is low), LED2 from the
// output to ground. The diode across R2 is a layer of its own.
constexpr QSize kAstableSize(500, 350);
void astableBase(QPainter& p, const Look& l, bool body) {
    const double rail = 30, gndY = 320, x = 160;
    const QRectF box(260, 70, 120, 200);
    const QPointF dis(box.left(), 100), thr(box.left(), 180);
    if (body) {
        wire(p, {40, rail}, {470, rail});
        terminal(p, {40, rail});
        name(p, l, {40, rail - 14}, "+");
        astable555(p, l, box, x, rail, 255, gndY);
        // Output: LED1 from the supply, LED2 to ground.
        wire(p, {box.right(), 170}, {440, 170});
        dot(p, {440, 170});
        led(p, {440, rail}, {440, 170});
        dot(p, {440, rail});
        led(p, {440, 170}, {440, gndY});
        wire(p, {x, gndY}, {440, gndY});
        wire(p, {box.center().x(), box.bottom()}, {box.center().x(), gndY});
        dot(p, {box.center().x(), gndY});
        ground(p, {box.center().x(), gndY});
        name(p, l, {x + 32, 60}, "R_1");
        name(p, l, {x + 32, 133}, "R_2");
        name(p, l, {x + 30, 290}, "C");
        name(p, l, {410, 100}, "LED1");
        name(p, l, {410, 245}, "LED2");
    } else {
        // The diode across R2, pointing from DIS to THR.
        wire(p, {x, dis.y() + 8}, {110, dis.y() + 8});
        diode(p, {110, dis.y() + 8}, {110, thr.y() - 8});
        wire(p, {110, thr.y() - 8}, {x, thr.y() - 8});
        dot(p, {x, dis.y() + 8});
        dot(p, {x, thr.y() - 8});
        name(p, l, {88, 140}, "D");
    }
}
void astable(QPainter& p, const Look& l) { astableBase(p, l, true); }
void astableDiode(QPainter& p, const Look& l) { astableBase(p, l, false); }
void astableTile(QPainter& p, const Look& l) { astableBase(p, l, true); astableBase(p, l, false); }


// Turn-on delay: the supply switch feeds the rail; R charges C, which drives
// THR and TR together; at 2/3 of the supply the output goes low and LED1,
// from the rail into the output, lights.
constexpr QSize kDelaySize(500, 350);
void turnOnDelay(QPainter& p, const Look& l) {
    const double rail = 30, gndY = 320, x = 160;
    const QRectF box(260, 70, 120, 200);
    const QPointF thr(box.left(), 180), tr(box.left(), 240);
    p.drawRect(box);
    if (l.text) {
        label(p, box.center(), "555", Qt::AlignCenter, 18);
        label(p, thr + QPointF(4, 0), "6", Qt::AlignLeft | Qt::AlignVCenter, 11);
        label(p, tr + QPointF(4, 0), "2", Qt::AlignLeft | Qt::AlignVCenter, 11);
        label(p, {box.right() - 4, 170}, "3", Qt::AlignRight | Qt::AlignVCenter, 11);
    }
    terminal(p, {30, rail});
    name(p, l, {30, rail - 14}, "+");
    // The supply switch: an open lever between the terminal and the rail.
    wire(p, {30, rail}, {60, rail});
    dot(p, {60, rail});
    p.drawLine(QPointF(60, rail), QPointF(95, rail - 16));
    wire(p, {100, rail}, {470, rail});
    dot(p, {100, rail});
    name(p, l, {80, rail + 16}, "S");
    for (double cx : {box.left() + 30, box.right() - 30}) {
        wire(p, {cx, box.top()}, {cx, rail});
        dot(p, {cx, rail});
    }
    resistor(p, {x, rail}, {x, thr.y()}, l.style);
    dot(p, {x, rail});
    wire(p, {x, thr.y()}, thr);
    dot(p, {x, thr.y()});
    wire(p, {230, thr.y()}, {230, tr.y()});
    wire(p, {230, tr.y()}, tr);
    dot(p, {230, thr.y()});
    wire(p, {x, thr.y()}, {x, 255});
    capacitor(p, {x, 255}, {x, gndY});
    wire(p, {box.right(), 170}, {440, 170});
    led(p, {440, rail}, {440, 170});
    dot(p, {440, rail});
    wire(p, {x, gndY}, {box.center().x(), gndY});
    wire(p, {box.center().x(), box.bottom()}, {box.center().x(), gndY});
    dot(p, {box.center().x(), gndY});
    ground(p, {box.center().x(), gndY});
    name(p, l, {x + 32, 90}, "R");
    name(p, l, {x + 30, 290}, "C");
}

// The supply switch's two faces: a rocker, on (pic02) and off (pic03).
bool switchPicture(const QString& file, bool on) {
    Sheet sheet(80, 44);
    QPainter& p = sheet.p();
    p.setBrush(on ? QColor(4, 200, 0) : QColor(255, 59, 48));
    p.drawRoundedRect(QRectF(4, 4, 72, 36), 18, 18);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(on ? 58 : 22, 22), 14, 14);
    return sheet.save(dir, file);
}

// A formula line; every '_' lowers the letters and digits after it.
bool formula(const QString& file, const QString& text) {
    const QFont fb = font(18), fs = font(13);
    struct Run { QString t; bool sub; };
    std::vector<Run> runs;
    for (int i = 0; i < text.size();) {
        if (text[i] == '_') {
            int j = i + 1;
            while (j < text.size() && text[j].isLetterOrNumber()) ++j;
            runs.push_back({text.mid(i + 1, j - i - 1), true});
            i = j;
        } else {
            int j = text.indexOf('_', i);
            if (j < 0) j = int(text.size());
            runs.push_back({text.mid(i, j - i), false});
            i = j;
        }
    }
    double w = 30;
    for (const Run& r : runs) w += QFontMetricsF(r.sub ? fs : fb).horizontalAdvance(r.t) + (r.sub ? 1 : 0);
    Sheet sheet(int(w), 44);
    QPainter& p = sheet.p();
    double x = 15;
    const double base = 22 + QFontMetricsF(fb).ascent() / 2 - 2;
    for (const Run& r : runs) {
        p.setFont(r.sub ? fs : fb);
        p.drawText(QPointF(x, base + (r.sub ? 5 : 0)), r.t);
        x += QFontMetricsF(r.sub ? fs : fb).horizontalAdvance(r.t) + (r.sub ? 1 : 0);
    }
    return sheet.save(dir, file);
}

// A formula in both letters: U first, then "-v" with V.
bool formulaLetters(const QString& file, const QString& a, const QString& b) {
    return formula(file, "U" + a + "U" + b) && formula(file + "-v", "V" + a + "V" + b);
}


bool picture(const QString& file, QSize size, const Draw& draw, const Look& look) {
    Sheet sheet(size.width(), size.height());
    draw(sheet.p(), look);
    return sheet.save(dir, file);
}
bool circuit(const QString& file, QSize size, const Draw& draw) {
    return picture(file, size, draw, {ResistorStyle::EU}) && picture(file + "-us", size, draw, {ResistorStyle::US});
}
bool letters(const QString& file, QSize size, const Draw& draw) {
    return picture(file, size, draw, {ResistorStyle::EU, true, false}) &&
           picture(file + "-v", size, draw, {ResistorStyle::EU, true, true});
}

// Subtool tile: the circuit on the group's ground above the subtool's number.
bool tile(int k, QSize size, const Draw& draw) {
    const QColor groundColour(205, 225, 250);
    for (ResistorStyle style : {ResistorStyle::EU, ResistorStyle::US}) {
        const QString n = QString("Calc4Item%1%2").arg(k).arg(style == ResistorStyle::US ? "-us" : "");
        if (!tilekit::save(dir, n, groundColour, size, k, [&](QPainter& p) { draw(p, {style, false}); }, {88, 52}, 9))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    ok &= circuit("Calc4_sub01_pic01", kMonoSize, monostable);
    ok &= letters("Calc4_sub01_pic02", kMonoDiagramSize, monostableDiagram);
    ok &= formula("Calc4_sub01_pic03", "T = ln 3 · R · C ≈ 1.1 · R · C");
    ok &= tile(1, kMonoSize, monostable);
    ok &= circuit("Calc4_sub03_pic01", kAstableSize, astable);
    ok &= picture("Calc4_sub03_pic04", kAstableSize, astableDiode, {});
    ok &= formula("Calc4_sub03_pic02", "t_H = ln 2 · (R_1 + R_2) · C,  t_L = ln 2 · R_2 · C");
    ok &= formula("Calc4_sub03_pic03", "t_H = ln 2 · R_1 · C,  t_L = ln 2 · R_2 · C");
    ok &= tile(3, kAstableSize, astableTile);
    ok &= circuit("Calc4_sub11_pic01", kDelaySize, turnOnDelay);
    ok &= formula("Calc4_sub11_pic02", "T = ln 3 · R · C ≈ 1.1 · R · C");
    ok &= tile(11, kDelaySize, turnOnDelay);
    ok &= switchPicture("Calc33_sub02_pic02", true);
    ok &= switchPicture("Calc33_sub02_pic03", false);
    ok &= circuit("Calc4_sub02_pic01", kBistableSize, bistable);
    ok &= letters("Calc4_sub02_pic02", kBistableDiagramSize, bistableDiagram);
    ok &= tile(2, kBistableSize, bistable);
    ok &= circuit("Calc4_sub04_pic01", kBistableSize, toggle);
    ok &= letters("Calc4_sub04_pic02", kToggleDiagramSize, toggleDiagram);
    ok &= tile(4, kBistableSize, toggle);
    ok &= circuit("Calc4_sub06_pic01", kStepperSize, counterCircuit);
    ok &= picture("Calc4_sub06_pic02", kStepperFormulaSize, textLines(kClockLines), {});
    ok &= tile(6, kStepperSize, counterCircuit);
    ok &= circuit("Calc4_sub07_pic01", kStepperSize, knightCircuit);
    ok &= picture("Calc4_sub07_pic02", kStepperFormulaSize, textLines(kClockLines), {});
    ok &= tile(7, kStepperSize, knightCircuit);
    ok &= circuit("Calc4_sub08_pic01", kCoinSize, coin);
    ok &= tile(8, kCoinSize, coin);
    ok &= circuit("Calc4_sub09_pic01", kFlashSize, flashlight);
    ok &= picture("Calc4_sub09_pic02", kStepperFormulaSize, textLines("t1 = ln 2 · (4.7 kΩ + R) · 10 µF\nt2 = ln 2 · R · 10 µF\nf = 1 / (t1 + t2)"), {});
    ok &= tile(9, kFlashSize, flashlight);
    ok &= circuit("Calc4_sub10_pic01", kSequenceSize, sequence);
    ok &= picture("Calc4_sub10_pic02", kStepperFormulaSize, textLines("T1 = ln 3 · R1 · C1 ≈ 1.1 · R1 · C1\nT2 = ln 3 · R2 · C2 ≈ 1.1 · R2 · C2"), {});
    ok &= tile(10, kSequenceSize, sequence);
    ok &= circuit("Calc4_sub12_pic01", kInsideSize, inside);
    ok &= tile(12, kInsideSize, inside);
    ok &= picture("Calc4_sub12_pic03", kPackageSize, dip, {});
    ok &= picture("Calc4_sub12_pic04", kPackageSize, soic, {});
    ok &= circuit("Calc4_sub05_pic01", kComparatorSize, comparator);
    ok &= letters("Calc4_sub05_pic02", kComparatorDiagramSize, comparatorDiagram);
    ok &= formulaLetters("Calc4_sub05_pic03", "_DIV = ", "_IN · R_2 / (R_1 + R_2)");
    ok &= tile(5, kComparatorSize, comparator);
    return ok ? 0 : 1;
}
