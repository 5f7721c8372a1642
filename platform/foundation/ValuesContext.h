#pragma once
// What result texts need of the running app, without the app: the language
// code and the number of fraction digits. The app installs its store-backed
// source at start; formulas and their tests use the plain defaults.
#include <string>

namespace ohm::ValuesContext {

// "en" or "de".
const std::string& languageCode();
void setLanguageCode(const std::string& code);

// Fraction digits of result texts, 1..10; 2 unless a source says otherwise.
int decimalPoints();
// Where decimalPoints() reads from; null restores the default.
void setDecimalPointsSource(int (*source)());

}  // namespace ohm::ValuesContext
