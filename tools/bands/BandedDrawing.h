#pragma once
// What a drawn banded component shows: its body picture, one band per code
// band and how clearly the colour names above the bands read. The makers
// (the for…TPTfromValue operations) work it out; a BandedComponentView draws
// it, and draws the next one in place.
#include <QColor>
#include <QString>
#include <vector>

namespace BandArt {
enum class Picture { None, Gold, Silver };
}  // namespace BandArt

struct BandedDrawing {
    struct Band {
        double x = 0;                   // left edge, unscaled points
        QColor fill = Qt::transparent;  // beneath the picture, if any
        BandArt::Picture picture = BandArt::Picture::None;
        QString name;
        bool operator==(const Band&) const = default;
    };
    QString body;  // the body's picture
    std::vector<Band> bands;
    double labelAlpha = 1;
    bool operator==(const BandedDrawing&) const = default;
};
