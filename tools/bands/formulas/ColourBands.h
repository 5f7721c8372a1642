#pragma once
// The colour-band model shared by the code makers, the pickers and the
// colour-code screens: colour indexes 0..11, ring values and band arrays.
//
// Encodings:
//  - colour index: 0 black .. 9 white, 10 silver, 11 gold (band arrays);
//  - ring value:   digit + 1 (1 black .. 10 white); multiplier ring =
//                  exponent + 1, so 0 is gold (x0.1) and -1 silver (x0.01);
//  - tolerance:    a fraction (0.05), compared for exact equality.
#include <array>
#include <string>

struct BandColour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    bool operator==(const BandColour&) const = default;
};

// Rings of a two-digit code (four-band resistor, capacitor, inductor).
struct TwoDigitRings {
    int first = 0;
    int second = 0;
    int multiplier = 0;

    bool operator==(const TwoDigitRings&) const = default;
};

// Rings of a three-digit code (five-band resistor).
struct ThreeDigitRings {
    int first = 0;
    int second = 0;
    int third = 0;
    int multiplier = 0;

    bool operator==(const ThreeDigitRings&) const = default;
};

// Band arrays exchanged with the pickers: digits as colour indexes, the
// multiplier as an exponent (or 10 silver, 11 gold), then the tolerance
// colour index (and the voltage colour index of a five-band capacitor).
using FourBands = std::array<int, 4>;
using FiveBands = std::array<int, 5>;

class ColourBands {
public:
    static constexpr int kSilver = 10;
    static constexpr int kGold = 11;

    // "black" .. "white", "silver", "gold" (German when asked); "" for an
    // index outside 0..11.
    static std::string colourName(int index, bool german);

    // The fill of a colour index 0..9; clear for every other index, since
    // silver and gold bands are drawn as pictures.
    static BandColour colourFor(int index);

    static BandColour clear() { return {}; }
};
