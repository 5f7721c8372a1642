#pragma once
// American Wire Gauge after ASTM B258: d = 0.127 mm * 92^((36 - n) / 39),
// gauge "0" being n = 0, "00" n = -1 down to "000000" n = -5; and the most
// current a copper wire of a gauge carries in free air and in conduit.
// Lengths in metres, areas in square metres, currents in amperes.
#include <optional>
#include <string>
#include <string_view>

#include "core/values/Domain.h"

namespace AwgConvert {

inline constexpr DomainWarning kNoSize{"noWireSize", "A gauge needs a diameter or an area above zero.",
                                       "Eine Drahtstärke braucht einen Durchmesser oder eine Fläche über null."};

// The gauge number of a text: "0" .. "000000" are 0 .. -5, the empty text is
// not a number, any other text its leading decimal number (0 when none).
double gaugeNumber(const std::string& text);
// A gauge as typed, in the form the other readings take: "0" .. "000000"
// (a seventh zero starts again from "0"), "1/0" .. "6/0" as those zeros, or
// a decimal number without sign ("12", "22.5"); blanks around are dropped.
// None for anything else ("4x", "-1", "1/2").
std::optional<std::string> readGauge(std::string_view text);
// The thinnest gauge taken: a thinner wire's area is so near zero that a
// double holds it only in part, and its diameter reads 0 soon after.
inline constexpr double kThinnestGauge = 3000;
// The leading decimal number of a text, 0 when there is none.
double decimalValue(const std::string& text);

// The real-valued gauge of a diameter (+inf for 0, not a number below 0).
double diameterToAwgRaw(double d);
// The gauge text nearest to a diameter: whole gauges from 1 on, the named
// gauges by band (-1 < raw <= 0 is "0", and so on); thicker than "000000"
// the out-of-range text in the language ("en" English, else German); empty
// (no gauge) for a diameter of 0 or less.
std::string diameterToAwg(double d, const std::string& lang);
std::string areaToAwg(double a, const std::string& lang);
// The thinnest gauge at least as thick as the diameter: what a wire must be
// to carry what that diameter carries.
std::string requiredAwg(double d, const std::string& lang);
std::string outOfRangeText(const std::string& lang);

double awgToDiameter(const std::string& text);  // not a number for the empty text
double awgToArea(const std::string& text);
double diameterToArea(double d);
double areaToDiameter(double a);

// By a diameter: the table row of the gauge it is named (diameterToAwg), 0
// outside the table.
double maxOpenAirAmpForRawAWG(double d);
double maxConduitAmpForRawAWG(double d);
// By a gauge text: the named gauges "0" .. "0000" and the bands of 1 .. 33.
double maxOpenAirAmpForAWG(const std::string& text);
double maxConduitAmpForAWG(const std::string& text);

}  // namespace AwgConvert
