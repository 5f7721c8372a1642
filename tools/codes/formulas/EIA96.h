#pragma once
// The EIA-96 marking on three wheels: first digit, second digit and the
// multiplier letter. Code 01..96 names the E96 value at that position;
// letter row r multiplies by 10^(r - 3) (Z 0.001 up to F 100000).
#include <string>

namespace codes {

// Rows of the second wheel after the first digit's row: 1..9 after 0,
// 0..6 after 9, so only the codes 01..96 can be set.
int eia96SecondWheelRows(int firstRow, int listLength);
// Row of the second-wheel list a wheel row shows (one further after 0).
int eia96SecondListRow(int firstRow, int secondRow);

// Code minus one, 0..95, of the wheel rows (clamped into the codes).
int eia96CodeIndex(int firstRow, int secondRow);

// The E96 value of the code times the letter row's multiplier, in ohms.
double eia96Resistance(int firstRow, int secondRow, int letterRow);

// The letter of a letter-list entry ("Y or R" gives Y) and its
// alternative ("R"), or "" when the marking has only one.
std::string eia96Letter(const std::string& entry);
std::string eia96Alternative(const std::string& letter);

// The entry as shown on the wheel: "Y or R" reads "Y od R" in German.
std::string eia96WheelText(const std::string& entry, bool german);

// "EIA-96 Code: 68X or 68S".
std::string eia96Marking(const std::string& d1, const std::string& d2, const std::string& letterEntry,
                         bool german);

}  // namespace codes
