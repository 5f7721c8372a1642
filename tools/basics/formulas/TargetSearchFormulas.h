#pragma once
// Standard values around a wanted one: the E-series neighbours of a value,
// the part that completes a series or parallel pair to a wanted total, and
// the two-part circuits from E6/E12/E24 (parallel also E48/E96) that come
// nearest to a target. Values in ohms, farads or henries.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/basics/formulas/NetworkFormulas.h"

namespace TargetSearch {

using NetworkFormulas::Combination;
using NetworkFormulas::Component;

// A stored series choice 0..4; anything else (a damaged store) is E6.
const char* seriesForPicker(int picker);

// The slider position of a shown mantissa (the field's number over its
// decade factor, 1 <= m < 10) in the one-decade list of a series ("0.1":
// the steps 1.0 .. 9.9): the nearest entry, the lower one on a tie. So an
// example's position fits whichever series the user prefers.
int seriesPosition(double mantissa, const std::string& series);

// Distance of a neighbour from x in percent, positive on both sides:
// 100 - 100 L/x below, 100 H/x - 100 above. None when x is not a positive
// finite value or the neighbour is missing (0).
std::optional<double> lowerDeviation(double x, double lower);
std::optional<double> higherDeviation(double x, double higher);

struct Neighbour {
    double lower = 0;   // 0: none
    double higher = 0;  // 0: none
    std::optional<double> lowerDeviation;
    std::optional<double> higherDeviation;
};
// Neighbours of a positive finite value; a value of 0, below, or not finite
// has none.
Neighbour neighbour(Component c, double x, const std::string& series);

// The five series E6 .. E96, in this order.
inline constexpr std::array<const char*, 5> kAllSeries{"E6", "E12", "E24", "E48", "E96"};

// The names of the first `count` series of kAllSeries that hold x, joined
// with ", "; empty when none does.
std::string availability(double x, int count);

// The part that completes a pair with `part` to `total`: one side adds the
// values (R, L in series; C in parallel), the other adds reciprocals.
struct MissingSide {
    bool buildable = false;  // false: the warning shows and the results are empty
    double value = 0;
    Neighbour neighbours;
};
struct MissingPart {
    MissingSide sum;         // total - part
    MissingSide reciprocal;  // 1 / (1/total - 1/part)
};
// A sum needs total >= part (resistors, inductors: an equal total gives 0)
// or total > part (capacitors); a reciprocal pair needs part > total.
MissingPart findMissing(Component c, double part, double total, const std::string& series);

// Two standard parts for a target: a and b are the parts, value what the
// pair gives, error |100 - 100 value/target| in percent.
struct Circuit {
    double a = 0;
    double b = 0;
    double value = 0;
    double error = 0;
};

// Decimal windows a target is searched in: value = mantissa x 10^exponent.
// A target within 1e-9 of a power of ten has two (mantissa near 1 and near
// 10), so "100 nF" and "0.1 µF" search alike; zero, negative and
// non-finite targets have none.
struct Window {
    int exponent = 0;
    double mantissa = 0;
};
std::vector<Window> windows(double target);

// The pair nearest to the target over all windows; ties go to the earlier
// window, then to the first entry in table order. None without windows or
// for a series the topology has no table for (sums: E6 .. E24).
std::optional<Circuit> bestPair(Combination c, const std::string& series, double target);

// Further circuits: the `candidates` nearest pairs, nearest first (the first
// is bestPair), each kept only when its error text differs from the last kept
// row's, at most `rows` of them.
std::vector<Circuit> furtherPairs(Combination c, const std::string& series, double target,
                                  int candidates = 10, int rows = 3);

// An error in percent with two decimals, "." separator, no sign: the text a
// list compares rows by. Not finite: "∞".
std::string errorText(double errorPercent);

}  // namespace TargetSearch
