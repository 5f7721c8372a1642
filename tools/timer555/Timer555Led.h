#pragma once
// The output LED the 555 screens lay over their circuits.
class QLabel;
class QPixmap;

namespace Timer555Led {
// A 30 × 30 LED label, transparent for the mouse.
QLabel* make(const char* objectName);
// Shows the lit or the dark LED (never inverted in the dark appearance).
void show(QLabel* led, bool on);
// Both pictures decoded ahead, for a screen that shows the LED.
void decodeAhead();
}  // namespace Timer555Led
