// The committed pictures of the drawing programs carry their drawing, so an
// enlarged one is drawn anew at its size and stays sharp.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStringList>
#include <cmath>

#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/StraightAlpha.h"

using namespace ohm;

namespace {

struct Program {
    const char* name;
    QStringList pictures;
};

const Program kPrograms[] = {
    {"library", {"trash_black", "trash_white", "favorites_big", "backButton"}},
    {"notes", {"trash_red", "NotesUndo", "NotesRedo"}},
    {"generator_faces", {"load-icon", "load-icon_white", "save-icon", "save-icon_white", "HistoryIcon", "Tuning_fork", "PlayImage", "PauseImage"}},
    {"boards", {"boards/board_rpi4b", "Calc22-Power"}},
    {"reference", {"Calc37_sub5_pic06", "Calc37_sub5_pic01", "Calc36Sub3_pic01-us", "con05_atx_ipad", "con04_rj45_ipad_dark",
                   "Calc9_sub02b_pic01", "Calc37Item6", "Calc36Item3", "Calc14Item5"}},
    {"basics", {"Calc1Item1", "Calc1Item5-us", "Calc1Item14", "Calc1_sub19_pic01-v", "Calc1_sub03c_pic02"}},
    {"audio", {"Calc_pic01_blue", "Calc6_Sub4_pic04", "WhiteNoiseTimeDomain", "repeat_white_siren", "Calc6Item4"}},
    {"codes", {"calc24_sub10_pic01", "calc24_sub07_pic01", "Calc12_sub02_pic02", "Calc24Item7"}},
    {"tile kit", {"Calc6Item1", "Calc10Item14_dark", "Calc39Item1-us", "Calc11Item1", "Calc25Item2"}},
    {"decibel", {"Calc32Sub4_pic01-v"}},
    {"physics", {"Calc13_pic03", "Calc28_pic5-u"}},
    {"scope", {"Calc11_oscilloscope_ipad"}},
    {"opamp", {"Calc4_LEDon"}},
    {"regulators", {"Calc23Item2-us"}},
    {"rlc", {"Calc2Item9"}},
};

// All the PNGs a program writes, as file patterns under the resources, with
// how many each finds at least (so that a pattern gone wrong finds some).
struct Written {
    const char* program;
    const char* pattern;
    int atLeast;
};

const Written kWritten[] = {
    {"boards", "boards/board_*.png", 40}, {"boards", "Calc22-*.png", 5},  {"reference", "Calc37_*.png", 41},
    {"reference", "Calc36Sub*_pic*.png", 14}, {"reference", "con0*.png", 36}, {"reference", "Calc9_sub*.png", 23},
    {"basics", "Calc1Item*.png", 31},           {"basics", "Calc1_*.png", 100},
    {"audio", "Calc_pic0*_blue.png", 4},        {"audio", "Calc_pic0*_white.png", 4},
    {"audio", "Calc6_Sub4_pic*.png", 5},        {"audio", "*NoiseTimeDomain.png", 6},
    {"audio", "repeat_*.png", 4},               {"audio", "no_volume.png", 1},
    {"audio", "Calc6Item4.png", 1},
    {"codes", "Calc24Item*.png", 10},           {"codes", "calc24_sub*.png", 4},
    {"codes", "Calc12*.png", 5},
    {"tile kit", "Calc3Item*.png", 21},         {"tile kit", "Calc4Item*.png", 24},
    {"tile kit", "Calc5Item*.png", 10},         {"tile kit", "Calc6Item*.png", 13},
    {"tile kit", "Calc8Item*.png", 18},         {"tile kit", "Calc10Item*.png", 28},
    {"tile kit", "Calc11Item*.png", 1},         {"tile kit", "Calc25Item*.png", 3},
    {"tile kit", "Calc33Item*.png", 13},        {"tile kit", "Calc34Item*.png", 9},
    {"tile kit", "Calc39Item*.png", 8},
    {"decibel", "Calc32Sub*.png", 27},          {"physics", "Calc13_*.png", 14},
    {"physics", "Calc28_*.png", 42},            {"physics", "Calc31_*.png", 6},
    {"scope", "Calc11_*.png", 1},               {"opamp", "Calc4_LED*.png", 2},
    {"regulators", "Calc23Item*.png", 14},      {"rlc", "Calc2Item*.png", 17},
    {"reference", "Calc37Item*.png", 8},        {"reference", "Calc36Item*.png", 7},
    {"reference", "Calc9Item*.png", 4},         {"reference", "Calc14Item*.png", 9},
};

QStringList picturesMatching(const QString& pattern) {
    const QString folder = pattern.section('/', 0, -2), file = pattern.section('/', -1);
    for (const QString& dir : Resources::searchDirectories()) {
        const QStringList found = QDir(folder.isEmpty() ? dir : dir + '/' + folder).entryList({file}, QDir::Files);
        if (found.isEmpty()) continue;
        QStringList names;
        for (const QString& f : found) names << (folder.isEmpty() ? QString() : folder + '/') + f.chopped(4);
        return names;
    }
    return {};
}

// Squared steps between neighbouring pixels, premultiplied, all channels: a
// drawing drawn at a size has its edges there, a scaled bitmap spreads them.
double edgeEnergy(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 1; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const auto* up = reinterpret_cast<const QRgb*>(img.constScanLine(y - 1));
        for (int x = 1; x < img.width(); ++x)
            for (int shift : {0, 8, 16, 24}) {
                const int c = int(row[x] >> shift & 0xff);
                const int dx = c - int(row[x - 1] >> shift & 0xff), dy = c - int(up[x] >> shift & 0xff);
                sum += double(dx * dx + dy * dy);
            }
    }
    return sum;
}

}  // namespace

TEST(DrawnPictures, EnlargedTheyAreDrawnAnew) {
    for (const Program& program : kPrograms)
        for (const QString& name : program.pictures) {
            SCOPED_TRACE(program.name + std::string(": ") + name.toStdString());
            const QImage img = Resources::image(name);
            ASSERT_FALSE(img.isNull());
            EXPECT_FALSE(img.text(Resources::kDrawingKey).isEmpty());
            const QSize large = img.size() * 3;
            const QImage drawn = ImageOps::redrawn(img, large);
            ASSERT_EQ(drawn.size(), large);
            const QImage scaled = img.scaled(large, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_GT(edgeEnergy(drawn), 1.5 * edgeEnergy(scaled));
        }
}

// Every premultiplied pixel, every alpha: the straight value is the exact
// round(c·255/a), and premultiplying it again gives the pixel back, so a
// picture compared straight is compared pixel for pixel.
TEST(DrawnPictures, StraightAlphaIsExactForEveryAlpha) {
    QImage pm(256, 255, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    for (int a = 1; a <= 255; ++a)
        for (int c = 0; c <= a; ++c) reinterpret_cast<QRgb*>(pm.scanLine(a - 1))[c] = qRgba(c, a - c, c / 2, a);
    const QImage straight = ohm::straightAlpha(pm);
    ASSERT_EQ(straight.format(), QImage::Format_ARGB32);
    const QImage back = straight.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int wrong = 0, lost = 0;
    for (int a = 1; a <= 255; ++a)
        for (int c = 0; c <= a; ++c) {
            const auto exact = [a](int v) { return int(std::lround(v * 255.0 / a)); };
            const QRgb s = reinterpret_cast<const QRgb*>(straight.constScanLine(a - 1))[c];
            if (s != qRgba(exact(c), exact(a - c), exact(c / 2), a)) ++wrong;
            if (reinterpret_cast<const QRgb*>(back.constScanLine(a - 1))[c] != qRgba(c, a - c, c / 2, a)) ++lost;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(ohm::straightPixel(0), 0u);
    EXPECT_EQ(ohm::straightPixel(qRgba(200, 10, 0, 100)), qRgba(255, 26, 0, 100));  // out of range: clamped
}

TEST(DrawnPictures, EveryPictureCarriesItsOwnDrawing) {
    for (const Written& w : kWritten) {
        SCOPED_TRACE(w.program + std::string(": ") + w.pattern);
        const QStringList names = picturesMatching(w.pattern);
        EXPECT_GE(names.size(), w.atLeast);
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const QImage img = Resources::image(name);
            EXPECT_FALSE(img.text(Resources::kDrawingKey).isEmpty());
            // Drawn at its own size it is the picture: not a drawing that
            // another program wrote under the same name.
            EXPECT_EQ(ohm::straightAlpha(ImageOps::redrawn(img, img.size())),
                      ohm::straightAlpha(img));
        }
    }
}

// The colours that mean something (a wire's) are the same in the dark
// picture as in the light one: the USB cable's "black" GND swatch stays
// black, never the white of D−; the RJ45 pairs keep theirs.
TEST(DrawnPictures, WireColoursAreTrueInBothAppearances) {
    struct Swatch {
        const char* picture;
        QPoint at;
        QColor colour;
    };
    const double rj45Wire = 25 + 12 + 5;  // the middle of wire 1 of the T568B plug
    const Swatch swatches[] = {
        {"con02_usb_cable_pinout_ipad", {201, 37}, QColor(220, 30, 30)},  // VBUS red
        {"con02_usb_cable_pinout_ipad", {201, 61}, Qt::white},            // D− white
        {"con02_usb_cable_pinout_ipad", {201, 85}, QColor(40, 160, 60)},  // D+ green
        {"con02_usb_cable_pinout_ipad", {201, 109}, Qt::black},           // GND black
        {"con04_rj45_ipad", {int(rj45Wire), 54}, QColor(245, 130, 30)},            // 1 white/orange: a stripe
        {"con04_rj45_ipad", {int(rj45Wire), 58}, Qt::white},                       // and its white
        {"con04_rj45_ipad", {int(rj45Wire + 14.5), 88}, QColor(245, 130, 30)},     // 2 orange
        {"con04_rj45_ipad", {int(rj45Wire + 7 * 14.5), 88}, QColor(130, 80, 40)},  // 8 brown
    };
    for (const Swatch& s : swatches)
        for (const QString& name : {QString(s.picture), QString(s.picture) + "_dark"}) {
            SCOPED_TRACE(name.toStdString() + " at " + std::to_string(s.at.x()) + "," + std::to_string(s.at.y()));
            const QImage img = Resources::image(name);
            ASSERT_FALSE(img.isNull());
            EXPECT_EQ(QColor(img.pixel(s.at)).name(), s.colour.name());
        }
}
