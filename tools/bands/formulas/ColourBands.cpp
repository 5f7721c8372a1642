#include "tools/bands/formulas/ColourBands.h"

namespace {

struct Entry {
    const char* english;
    const char* german;
    BandColour fill;
};

constexpr Entry kColours[] = {
    {"black", "schwarz", {0, 0, 0, 1}},
    {"brown", "braun", {0.6, 0.4, 0.2, 1}},
    {"red", "rot", {1, 0, 0, 1}},
    {"orange", "orange", {1, 165.0 / 255, 0, 1}},
    {"yellow", "gelb", {1, 1, 0, 1}},
    {"green", "grün", {0, 1, 0, 1}},
    {"blue", "blau", {0, 0, 1, 1}},
    {"violet", "violett", {238.0 / 255, 130.0 / 255, 238.0 / 255, 1}},
    {"gray", "grau", {190.0 / 255, 190.0 / 255, 190.0 / 255, 1}},
    {"white", "weiß", {1, 1, 1, 1}},
    {"silver", "silber", {}},
    {"gold", "gold", {}},
};

}  // namespace

std::string ColourBands::colourName(int index, bool german) {
    if (index < 0 || index > kGold) return {};
    return german ? kColours[index].german : kColours[index].english;
}

BandColour ColourBands::colourFor(int index) {
    if (index < 0 || index > 9) return clear();
    return kColours[index].fill;
}
