#pragma once
// Texts of values for results, labels over pictures and fields, and the
// value lists behind sliders: what every calculator screen shares.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/values/Units.h"

// Unit list of a quantity, "Auto" first where it has one.
QStringList unitListFor(Quantity q);
// Number text of a value in the quantity's base unit for a unit id; none for
// an id outside the list. Quantity::None formats the plain number.
std::optional<QString> resultTextFor(Quantity q, double value, int unitId);
// The automatic unit text for a value; empty for quantities without one.
QString autoUnitFor(Quantity q, double value);
// Every automatic unit the quantity's values can take, smallest first.
QStringList autoUnitsFor(Quantity q);
// A value with its automatic unit for labels and drawings (Quantities::label):
// "4.70 kΩ" at (2, 2), "1.00e28 Ω" past the prefixes, "–" without a value.
QString labelFor(Quantity q, double value, int maxFractionDigits = -1, int minFractionDigits = 1,
                 const char* separator = " ");
// A number already in its unit for a drawing: two fraction digits, a power of
// ten from a million up.
QString labelNumber(double value);

// Whether a field accepts an edit: range [start, start+length) of `current`
// becomes `replacement`. A result field being edited refuses everything.
bool acceptsFieldChange(const QString& current, int start, int length, const QString& replacement,
                        bool resultFieldEditing, bool allowMinus = false);

// The value list behind a slider: the step list 1.0 .. 9.9 for "0.1", one
// decade of a series for "E6" .. "E96"; none for any other text.
std::optional<std::vector<double>> valueListForSeries(const QString& series);
