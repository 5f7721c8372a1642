// The committed pictures of the drawing programs carry their drawing, so an
// enlarged one is drawn anew at its size and stays sharp.
#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"

using namespace ohm;

namespace {

struct Program {
    const char* name;
    QStringList pictures;
};

const Program kPrograms[] = {
    {"library", {"trash_black", "trash_white", "favorites_big", "backButton"}},
    {"notes", {"trash_red", "NotesUndo", "NotesRedo"}},
};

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
