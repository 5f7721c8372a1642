#pragma once
// Colour inversion of pictures for the dark appearance, which subtool icons
// are inverted, and grey-scale copies (unlit LEDs). No state: every call
// makes a new picture and reads "UseDarkMode" anew.
#include <QImage>

class InvertImage {
public:
    static QImage inverseColor(const QImage& image);  // forwards to invertedImage
    static bool checkIfToolInverts(int group, int subtool);  // subtool 0-based
    // Grey with the source's transparency, one pixel per point of the source.
    static QImage convertImageToGrayScale(const QImage& image);
};

// The inversion: same size and scale, colour c -> 1 - c, alpha kept.
QImage invertedImage(const QImage& image);
