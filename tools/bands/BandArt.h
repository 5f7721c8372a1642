#pragma once
// Pictures and colours shared by the drawn components and the pickers:
// the gold and silver band pictures (drawn when the app resource is
// missing), the pickers' own band colours and the fonts.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include "tools/bands/BandedDrawing.h"
#include "tools/bands/formulas/ColourBands.h"

namespace BandArt {

QColor toQColor(const BandColour& c);

// "calc24_sub01_pic05" (gold) or "calc24_sub01_pic06" (silver) stretched to size.
QImage picture(Picture which, QSize size);

// The pickers' colour of a colour index: silver a pale blue-grey under its
// picture, gold clear under its picture; clear outside 0..11.
QColor pickerColour(int index);
Picture pictureOf(int index);
// Names on black, brown, blue and gold read in white.
QColor textColourOn(int index);

// The original's families map to Nimbus Sans at the same sizes.
QFont font(double pixelSize, bool bold = false);

}  // namespace BandArt
