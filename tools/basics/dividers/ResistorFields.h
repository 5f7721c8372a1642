#pragma once
// Writing a resistance back into a resistor field of a divider screen, and
// the exchange of two such fields: the value moves, each field keeps its
// own series, decade, tolerance and slider.
class CalculatorScreen;
class QPushButton;

namespace ResistorFields {

// Field k shows `ohms` auto-ranged (mΩ .. GΩ) with at most `maxFraction`
// digits; its factor is stored where typing and the slider read it.
void write(CalculatorScreen& s, int k, double ohms, int maxFraction);
// Exchanges the values of fields k1 and k2, then reloads the screen.
void swap(CalculatorScreen& s, int k1, int k2);
// The swap button, placed in the screen's own area.
QPushButton* makeSwapButton(CalculatorScreen& s, int k1, int k2);
// Its picture decoded ahead, for a screen that has the button.
void decodeSwapPictureAhead();

}  // namespace ResistorFields
