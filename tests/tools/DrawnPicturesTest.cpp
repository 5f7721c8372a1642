// The committed pictures of the drawing programs (resources/draw) carry
// their drawing beside them, so that enlarged they are drawn anew rather
// than scaled up.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"

using namespace ohm;

namespace {

struct Program {
    const char* name;
    const char* pictures;  // the PNGs it writes, as a file pattern under the resources
    int atLeast;           // so that a pattern gone wrong finds none
    const char* zoomed;    // one of them to enlarge
};

// The tiles (CalcNItemK) are scaled copies of other pictures and stay bitmaps.
const Program kPrograms[] = {
    {"BoardOutlines", "boards/board_*.png", 40, "boards/board_rpi4b"},
    {"BoardIcons", "Calc22-*.png", 5, "Calc22-Power"},
    {"SwitchDemos", "Calc37_*.png", 41, "Calc37_sub5_pic06"},
    {"SwitchDemosDark", "Calc37_sub[567]_pic01.png", 3, "Calc37_sub5_pic01"},
    {"GpioCircuits", "Calc36Sub*_pic*.png", 14, "Calc36Sub3_pic01-us"},
    {"Connectors", "con0*.png", 36, "con05_atx_ipad"},
    {"ConnectorsDark", "con0*_dark.png", 9, "con04_rj45_ipad_dark"},
    {"NonLinearResistors", "Calc9_sub*.png", 23, "Calc9_sub02b_pic01"},
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

QStringList pictures(const QString& pattern) {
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

// Sum of squared steps between neighbouring pixels over white: an edge drawn
// sharp puts its whole step between two pixels, a scaled one spreads it.
double edgeEnergy(const QImage& img) {
    const QImage g = ImageOps::fillTransparency(img, Qt::white).convertToFormat(QImage::Format_Grayscale8);
    double e = 0;
    for (int y = 0; y + 1 < g.height(); ++y) {
        const uchar *row = g.constScanLine(y), *below = g.constScanLine(y + 1);
        for (int x = 0; x + 1 < g.width(); ++x) {
            const double dx = row[x + 1] - row[x], dy = below[x] - row[x];
            e += dx * dx + dy * dy;
        }
    }
    return e;
}

class DrawnPictures : public ::testing::TestWithParam<Program> {};

TEST_P(DrawnPictures, EachCarriesItsDrawing) {
    const QStringList names = pictures(GetParam().pictures);
    EXPECT_GE(names.size(), GetParam().atLeast);
    for (const QString& n : names) {
        const QImage img = Resources::image(n);
        EXPECT_FALSE(img.text(Resources::kDrawingKey).isEmpty()) << n.toStdString();
        // and it is that picture's drawing, not one another program wrote under its name
        EXPECT_EQ(ImageOps::redrawn(img, img.size()).convertToFormat(QImage::Format_ARGB32), img.convertToFormat(QImage::Format_ARGB32))
            << n.toStdString();
    }
}

TEST_P(DrawnPictures, EnlargedIsDrawnAnewAndSharperThanScaled) {
    const QImage img = Resources::image(GetParam().zoomed);
    ASSERT_FALSE(img.isNull());
    const QSize large = img.size() * 3;
    const QImage drawn = ImageOps::redrawn(img, large);
    ASSERT_EQ(drawn.size(), large);
    EXPECT_GT(edgeEnergy(drawn), 1.5 * edgeEnergy(img.scaled(large, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

INSTANTIATE_TEST_SUITE_P(Programs, DrawnPictures, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& i) { return std::string(i.param.name); });

}  // namespace
