// A package drawing that numbers its pins gets each pin's name beside its
// number: under a pin drawn at the bottom, over one drawn at the top.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/foundation/Resources.h"
#include "tools/lists/PinNames.h"
#include "platform/ui/StraightAlpha.h"

namespace {

// Dark pixels in a band of rows.
int inkIn(const QImage& img, int top, int bottom) {
    int n = 0;
    for (int y = std::max(0, top); y < std::min(img.height(), bottom); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) < 100;
    return n;
}

}  // namespace

TEST(PinNames, WrittenBesideTheNumbersOfTheDrawing) {
    struct Case {
        const char* package;
        bool namesOnTop;  // a pin drawn at the top (SOT-23's pin 3): the picture may grow over it
    };
    for (const Case& c : {Case{"TI-TO-220-package", false}, Case{"TI-SOT-223-package", false}, Case{"TI-TO-92-package", false},
                          Case{"TI-SOT-23-3-package", true}}) {
        SCOPED_TRACE(c.package);
        const QImage drawn = ohm::Resources::image(c.package);
        ASSERT_FALSE(drawn.isNull());
        const QImage named = lists::withPinNames(drawn, {"ADJ", "OUT", "IN"});
        EXPECT_EQ(named.width(), drawn.width());
        ASSERT_GE(named.height(), drawn.height());
        // The drawing as it was, moved down by what grew over it; the names
        // are ink it did not have.
        const int up = c.namesOnTop ? named.height() - drawn.height() : 0;
        EXPECT_EQ(ohm::straightAlpha(named.copy(0, up, drawn.width(), drawn.height())).pixel(drawn.width() / 2, drawn.height() / 2),
                  ohm::straightAlpha(drawn).pixel(drawn.width() / 2, drawn.height() / 2));
        EXPECT_GT(inkIn(named, 0, named.height()), inkIn(drawn, 0, drawn.height()) + 30);
    }
    // No names, or a picture that is no drawing of ours: as it was.
    const QImage drawn = ohm::Resources::image("TI-TO-220-package");
    EXPECT_EQ(lists::withPinNames(drawn, {}), drawn);
    QImage plain(40, 40, QImage::Format_ARGB32);
    plain.fill(Qt::white);
    EXPECT_EQ(lists::withPinNames(plain, {"IN"}), plain);
}
