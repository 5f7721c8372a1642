#pragma once
// Two standard parts in series or in parallel: the pair tables of an E series
// spread over three decades, the matching tables of their combined values,
// and the search for the values nearest to a mantissa. Index i of a value
// table always belongs to pair i of the pair table of the same series and
// topology. Tables are built once and kept; a name a topology does not serve
// gives empty tables.
#include <array>
#include <string>
#include <vector>

class NearestSearcher {
public:
    NearestSearcher() = delete;

    using Pair = std::array<double, 2>;

    // Series: values v/10, v, v*10 for "E6", "E12", "E24".
    static const std::vector<Pair>& getResistorMatrixForSeriesCalculationOf(const std::string& series);
    static const std::vector<double>& getSeriesResistorMatrixFor(const std::string& series);

    // Parallel: values v, v*10, v*100 for "E6" .. "E96".
    static const std::vector<Pair>& getResistorMatrixForParallelCalculationOf(const std::string& series);
    static const std::vector<double>& getParallelResistorMatrixFor(const std::string& series);

    // The indices of the `withSizeOfArray` values nearest to x, nearest first;
    // equal distances in ascending index order, NaN distances last. A size
    // beyond the count gives all indices, a negative size none.
    static std::vector<int> searchNearestValuesOf(double x, const std::vector<double>& inArray,
                                                  int withSizeOfArray);
    // The one nearest index by the same order, without a list; -1 for an empty array.
    static int nearestIndexOf(double x, const std::vector<double>& inArray);
    // The same index over a value table above: one row per first part, its
    // values never falling along a row (the second part ascends) nor down a
    // column (so does the first), so the rows need one walk across them
    // instead of a look at every value.
    static int nearestPairIndexOf(double x, const std::vector<double>& pairValues);
    // The same index into a series' series or parallel tables, found from its parts.
    static int nearestSeriesPairIndexOf(double x, const std::string& series);
    static int nearestParallelPairIndexOf(double x, const std::string& series);
};

// Splits a value into a decimal exponent and a mantissa for the pair search.
class NumberFormatter {
public:
    NumberFormatter() = delete;

    // Above 1 the mantissa lies in (1, 10], below 1 in [1, 10); zero,
    // negative and non-finite values give 0.
    static int returnPowerOfTenForValue(double x);
    // x / 10^p.
    static double returnFormattedValueForValue(double x);
};
