// Draws the pictures of the Decibel Tools: the formula of each source of the
// cross converter, gain and loss, VSWR and bit depth, and the two nomogram
// scales. Black on a transparent ground; "-v" variants write V for voltages.
//
//   g++ -std=c++20 -fPIC decibel.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_decibel
//   QT_QPA_PLATFORM=offscreen /tmp/draw_decibel ..
#include <QGuiApplication>

#include <cmath>

#include "formula_kit.h"

namespace {

// A nomogram: rows of scales sharing one x axis, `step` points per unit,
// a margin of half a 320-point screen on each side so that the value under
// a centred reading line is the scroll offset's value.
struct Row {
    QString title;
    double shift;  // value of this row = axis value + shift
};

constexpr double kMargin = 160;

void tick(QPainter& p, double x, double y, double len) { p.drawLine(QPointF(x, y), QPointF(x, y + len)); }

QImage dbmNomogram() {
    constexpr double step = 4.15;  // points per dB
    constexpr int lo = -110, hi = 50;
    const int w = int(2 * kMargin + (hi - lo) * step);
    QImage img(w, 326, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(schem::pen(1.5));
    // dBm, dBW and the dBuV levels of 50, 60, 75 and 240 ohms.
    const Row rows[] = {
        {"dBm", 0}, {"dBW", -30},
        {"dBµV 50 Ω", 106.98970004336019}, {"dBµV 60 Ω", 107.78151250383644},
        {"dBµV 75 Ω", 108.75061263391700}, {"dBµV 240 Ω", 113.80211241711606},
    };
    const double rowH = 50, top = 22;
    for (int r = 0; r < 6; ++r) {
        const double y = top + r * rowH;
        p.drawLine(QPointF(kMargin, y), QPointF(w - kMargin, y));
        p.setFont(schem::font(11));
        p.drawText(QRectF(4, y - 18, kMargin - 12, 16), Qt::AlignRight | Qt::AlignVCenter, rows[r].title);
        p.drawText(QRectF(w - kMargin + 8, y - 18, kMargin - 12, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   rows[r].title);
        // Ticks every dB, longer every 5, labelled every 10 of the row's own
        // values (so the shifted rows carry their own round numbers).
        const double first = std::ceil(lo + rows[r].shift), last = std::floor(hi + rows[r].shift);
        for (double v = first; v <= last; v += 1) {
            const double x = kMargin + (v - rows[r].shift - lo) * step;
            const long iv = std::lround(v);
            const bool ten = iv % 10 == 0, five = iv % 5 == 0;
            tick(p, x, y, ten ? 12 : five ? 8 : 4);
            if (ten) {
                p.setFont(schem::font(10));
                p.drawText(QRectF(x - 20, y + 13, 40, 14), Qt::AlignCenter, QString::number(iv));
            }
        }
    }
    return img;
}

QImage ratioNomogram(QChar letter) {
    const double step = 597.0 / 26.0;  // points per step
    const int w = int(2 * kMargin + 26 * step);
    QImage img(w, 326, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(schem::pen(1.5));
    const double db[] = {-100, -90, -80, -70, -60, -50, -40, -30, -20, -10, -6, -3, -1, 0,
                         1,    3,   6,   10,  20,  30,  40,  50,  60,  70,  80, 90, 100};
    auto ratioText = [](double r) {
        if (r >= 1e4 || r < 1e-3) {
            const double e = std::floor(std::log10(r) + 1e-9);
            const double m = r / std::pow(10.0, e);
            const QString exp = QString("e%1").arg(long(e));
            return std::fabs(m - 1) < 1e-6 ? "1" + exp : QString::number(m, 'f', 1) + exp;
        }
        if (r >= 1000) return QString::number(r, 'f', 0);
        return QString::number(r, 'g', 3);
    };
    const QString titles[] = {"dB", "P2/P1", QString(letter) + "2/" + QString(letter) + "1"};
    for (int row = 0; row < 3; ++row) {
        const double y = 40 + row * 95;
        p.drawLine(QPointF(kMargin, y), QPointF(w - kMargin, y));
        p.setFont(schem::font(12));
        p.drawText(QRectF(4, y - 20, kMargin - 12, 16), Qt::AlignRight | Qt::AlignVCenter, titles[row]);
        p.drawText(QRectF(w - kMargin + 8, y - 20, kMargin - 12, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   titles[row]);
        for (int s = 0; s <= 26; ++s) {
            const double x = kMargin + s * step;
            tick(p, x, y, 10);
            const double d = db[s];
            const QString t = row == 0 ? QString::number(d) : ratioText(std::pow(10.0, d / (row == 1 ? 10 : 20)));
            p.save();
            p.translate(x, y + 14);
            p.rotate(60);
            p.setFont(schem::font(10));
            p.drawText(QPointF(0, 4), t);
            p.restore();
        }
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    struct F { const char* name; QStringList text; };
    const F formulas[] = {
        // Cross converter, one per source field (power, dBW, dBm, RMS, peak-to-peak, dBµV, dBV, dBu).
        {"Calc32Sub1_pic01", {"%eff = √(P · Z)", "dBm = 10 · log₁₀(P / 1 mW)"}},
        {"Calc32Sub1_pic02", {"P = 10^(dBW / 10) · 1 W", "%eff = √(P · Z)"}},
        {"Calc32Sub1_pic03", {"P = 10^(dBm / 10) · 1 mW", "%eff = √(P · Z)"}},
        {"Calc32Sub1_pic04", {"P = %eff² / Z", "%pp = 2 · √2 · %eff"}},
        {"Calc32Sub1_pic05", {"%eff = %pp / (2 · √2)", "P = %eff² / Z"}},
        {"Calc32Sub1_pic06", {"%eff = 10^((dBµV − 120) / 20) · 1 V", "P = %eff² / Z"}},
        {"Calc32Sub1_pic07", {"%eff = 10^(dBV / 20) · 1 V", "P = %eff² / Z"}},
        {"Calc32Sub1_pic08", {"%eff = 10^(dBu / 20) · 0.7746 V", "0.7746 V = √(1 mW · 600 Ω)"}},
        // Gain and loss.
        {"Calc32Sub2_pic01", {"G = 20 · log₁₀(%1 / %2) dB", "%1 / %2 = 10^(G / 20)"}},
        {"Calc32Sub2_pic02", {"G = 10 · log₁₀(P1 / P2) dB", "P1 / P2 = 10^(G / 10)"}},
        // VSWR four ways.
        {"Calc32Sub5_pic01", {"Γ = (S − 1) / (S + 1)", "RL = −20 · log₁₀ Γ", "ML = −10 · log₁₀(1 − Γ²)"}},
        {"Calc32Sub5_pic02", {"S = (1 + Γ) / (1 − Γ)"}},
        {"Calc32Sub5_pic03", {"Γ = 10^(−RL / 20)"}},
        {"Calc32Sub5_pic04", {"Γ = √(P_rev / P_fwd)", "S = (1 + Γ) / (1 − Γ)"}},
        // Bits.
        {"Calc32Sub6_pic01", {"DR = 20 · log₁₀(2ⁿ) dB ≈ 6.02 · n dB"}},
    };
    for (const F& f : formulas) {
        QStringList t = f.text;
        for (QString& l : t) l.replace("P_rev", "Prev").replace("P_fwd", "Pfwd");
        if (!formula::save(dir, f.name, t)) return 1;
    }
    if (!dbmNomogram().save(dir + "/Calc32Sub3_pic01.png")) return 1;
    if (!ratioNomogram('U').save(dir + "/Calc32Sub4_pic01.png")) return 1;
    if (!ratioNomogram('V').save(dir + "/Calc32Sub4_pic01-v.png")) return 1;
    return 0;
}
