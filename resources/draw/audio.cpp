// Draws the Function Generator's pictures into the resources folder: the
// subtool tile (a sine source driving a loudspeaker), the five page symbols
// of the selector, the waveform buttons (white and blue), the repeat
// and siren symbols, the mute symbol, and the noise colours' time-domain
// pictures rendered from the tone engine itself.
//
//   g++ -std=c++20 -fPIC -I../.. audio.cpp ../../audio/engine/ToneGenerator.cpp \
//       ../../audio/engine/AudioOutput.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_audio
//   QT_QPA_PLATFORM=offscreen /tmp/draw_audio ..
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <memory>

#include "audio/engine/AudioOutput.h"
#include "audio/engine/ToneGenerator.h"
#include "schematic_kit.h"

namespace ohm::audio {
// The draw program renders without any sound output.
std::unique_ptr<AudioStream> openDeviceOutput(const OpenRequest&, std::string* error) {
    if (error) *error = "none";
    return nullptr;
}
}  // namespace ohm::audio

namespace {

QString dir;
const QColor kInk(40, 44, 52);

using schem::Sheet;

bool save(Sheet& s, const QString& name) { return s.save(dir, name, 9); }

double waveAt(int waveform, double t) {
    const double ph = t - std::floor(t);  // 0..1 of a period
    switch (waveform) {
        case 1: return ph < 0.5 ? 1 : -1;
        case 2: return ph < 0.25 ? 4 * ph : ph < 0.75 ? 2 - 4 * ph : 4 * ph - 4;
        case 3: return 1 - 2 * ph;
        default: return std::sin(2 * M_PI * ph);
    }
}

QPainterPath wavePath(int waveform, QRectF box, double periods) {
    QPainterPath path;
    const int n = 400;
    for (int i = 0; i <= n; ++i) {
        const double x = box.left() + box.width() * i / n;
        const double y = box.center().y() - waveAt(waveform, periods * i / n) * box.height() / 2;
        if (i == 0) path.moveTo(x, y);
        else path.lineTo(x, y);
    }
    return path;
}

// The waveform buttons' white and blue forms ("Calc_pic0N_white", "_blue"):
// the Frequency group's black symbols, recoloured, so both groups show one
// design; drawn here only where a black one's drawing is missing.
void blackWaveform(QPainter& p, int w) {
    const QPicture pic = schem::drawing(dir, QString("Calc_pic0%1_black").arg(w + 1));
    if (!pic.isNull()) {
        p.drawPicture(0, 0, pic);
        return;
    }
    p.save();
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(wavePath(w, QRectF(4, 12, 44, 28), w == 3 ? 2 : 1.5));
    p.restore();
}

bool waveformButtons() {
    const struct {
        const char* suffix;
        QColor colour;
    } looks[] = {{"white", Qt::white}, {"blue", QColor(0, 122, 255)}};
    bool ok = true;
    for (int w = 0; w < 4; ++w)
        for (const auto& l : looks) {
            Sheet s(52, 52);
            QPainter& p = s.p();
            blackWaveform(p, w);
            // The colour where the black symbol is, as opaque as it is there.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(QRect(0, 0, 52, 52), l.colour);
            ok &= save(s, QString("Calc_pic0%1_%2").arg(w + 1).arg(l.suffix));
        }
    return ok;
}

// Selector symbols: tone, sweep, noise, settings, dual tone.
bool pageSymbols() {
    bool ok = true;
    auto symbol = [&](const QString& name, QSize size, const std::function<void(QPainter&)>& draw) {
        Sheet s(size.width(), size.height());
        QPainter& p = s.p();
        p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(p);
        ok &= save(s, name);
    };
    symbol("Calc6_Sub4_pic01", {76, 120}, [](QPainter& p) { p.drawPath(wavePath(0, QRectF(6, 30, 64, 60), 1)); });
    symbol("Calc6_Sub4_pic02", {160, 120}, [](QPainter& p) {
        QPainterPath path;
        for (int i = 0; i <= 600; ++i) {
            const double x = 6 + 148.0 * i / 600;
            const double t = double(i) / 600;
            const double y = 60 - 40 * std::sin(2 * M_PI * (2 * t + 6 * t * t));  // rising frequency
            if (i == 0) path.moveTo(x, y);
            else path.lineTo(x, y);
        }
        p.drawPath(path);
    });
    symbol("Calc6_Sub4_pic03", {176, 120}, [](QPainter& p) {
        ohm::audio::ToneGenerator g;
        QPainterPath path;
        for (int i = 0; i <= 160; ++i) {
            const double y = 60 - 45 * std::clamp(g.noiseSample(1), -1.0, 1.0);
            if (i == 0) path.moveTo(8, y);
            else path.lineTo(8 + i, y);
        }
        p.setPen(QPen(kInk, 3));
        p.drawPath(path);
    });
    symbol("Calc6_Sub4_pic04", {120, 120}, [](QPainter& p) {
        // A gear: ring and teeth.
        p.drawEllipse(QPointF(60, 60), 30, 30);
        p.drawEllipse(QPointF(60, 60), 10, 10);
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            p.drawLine(QPointF(60 + 32 * std::cos(a), 60 + 32 * std::sin(a)), QPointF(60 + 48 * std::cos(a), 60 + 48 * std::sin(a)));
        }
    });
    symbol("Calc6_Sub4_pic05", {160, 120}, [](QPainter& p) {
        p.drawPath(wavePath(0, QRectF(6, 8, 148, 44), 2));
        p.drawPath(wavePath(1, QRectF(6, 68, 148, 44), 3));
    });
    return ok;
}

// Subtool tile: a sine source driving a loudspeaker, on the group's ground.
bool generatorTile() {
    Sheet s(96, 96);
    QPainter& p = s.p();
    p.fillRect(QRect(0, 0, 96, 96), QColor(255, 226, 196));
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Source: a circle with a sine inside.
    p.drawEllipse(QPointF(24, 28), 14, 14);
    p.drawPath(wavePath(0, QRectF(15, 22, 18, 12), 1));
    // Wires to the loudspeaker.
    p.drawLine(QPointF(24, 14), QPointF(24, 8));
    p.drawLine(QPointF(24, 8), QPointF(56, 8));
    p.drawLine(QPointF(56, 8), QPointF(56, 22));
    p.drawLine(QPointF(24, 42), QPointF(24, 48));
    p.drawLine(QPointF(24, 48), QPointF(56, 48));
    p.drawLine(QPointF(56, 48), QPointF(56, 34));
    // Loudspeaker: magnet box and cone.
    p.drawRect(QRectF(52, 22, 8, 12));
    QPolygonF cone;
    cone << QPointF(60, 22) << QPointF(72, 12) << QPointF(72, 44) << QPointF(60, 34);
    p.drawPolygon(cone);
    p.drawArc(QRectF(70, 18, 10, 20), -60 * 16, 120 * 16);
    p.drawArc(QRectF(72, 12, 16, 32), -60 * 16, 120 * 16);
    p.setPen(kInk);
    QFont f("Nimbus Sans");
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 52, 96, 42), Qt::AlignCenter, "4");
    return save(s, "Calc6Item4");
}

bool repeatSymbols() {
    bool ok = true;
    for (bool white : {true, false})
        for (bool siren : {false, true}) {
            Sheet s(96, 96);
            QPainter& p = s.p();
            const QColor c = white ? Qt::white : Qt::black;
            p.setPen(QPen(c, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (siren) {
                // Up and back down.
                p.drawLine(QPointF(12, 72), QPointF(48, 24));
                p.drawLine(QPointF(48, 24), QPointF(84, 72));
                p.drawLine(QPointF(48, 24), QPointF(36, 28));
                p.drawLine(QPointF(84, 72), QPointF(84, 58));
            } else {
                p.drawArc(QRectF(16, 20, 64, 56), 30 * 16, 300 * 16);
                p.drawLine(QPointF(76, 22), QPointF(76, 36));
                p.drawLine(QPointF(76, 36), QPointF(62, 34));
            }
            ok &= save(s, QString("repeat_%1%2").arg(white ? "white" : "black", siren ? "_siren" : ""));
        }
    return ok;
}

bool muteSymbol() {
    Sheet s(64, 64);
    QPainter& p = s.p();
    p.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF speaker;
    speaker << QPointF(8, 24) << QPointF(20, 24) << QPointF(34, 12) << QPointF(34, 52) << QPointF(20, 40) << QPointF(8, 40);
    p.drawPolygon(speaker);
    p.drawLine(QPointF(42, 24), QPointF(58, 40));
    p.drawLine(QPointF(58, 24), QPointF(42, 40));
    return save(s, "no_volume");
}

// Each colour's own samples from the engine, 400 frames at amplitude 1.
bool noisePictures() {
    const char* names[7] = {"WhiteNoiseTimeDomain", "PinkNoiseTimeDomain", "BrownNoiseTimeDomain", "BlueNoiseTimeDomain",
                            "VioletNoiseTimeDomain", "GreyNoiseTimeDomain", nullptr};
    bool ok = true;
    for (int tag = 0; tag < 6; ++tag) {
        ohm::audio::ToneGenerator g;
        for (int i = 0; i < 4000; ++i) g.noiseSample(tag + 1);  // past the filters' start
        Sheet s(400, 120);
        QPainter& p = s.p();
        p.setPen(QPen(kInk, 1.5));
        QPainterPath path;
        for (int i = 0; i < 400; ++i) {
            const double y = 60 - 56 * std::clamp(g.noiseSample(tag + 1), -1.0, 1.0);
            if (i == 0) path.moveTo(0, y);
            else path.lineTo(i, y);
        }
        p.drawPath(path);
        ok &= save(s, names[tag]);
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = waveformButtons();
    ok &= pageSymbols();
    ok &= generatorTile();
    ok &= repeatSymbols();
    ok &= muteSymbol();
    ok &= noisePictures();
    return ok ? 0 : 1;
}
