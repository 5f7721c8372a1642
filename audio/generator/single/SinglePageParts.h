#pragma once
// The small pieces the tone, sweep and noise pages share: number texts, the
// frequency fields' input rule and keyboard, the warning colour and pictures.
#include <QString>

class QPushButton;
class QSize;
class QWidget;
class MainKeyboard;
class MainKeyboardDelegate;
namespace ohm {
class SegmentedControl;
class TextField;
}

namespace SinglePage {

// The warning colour when `ok` is false, else the field's own.
QString warningUnless(bool ok);
// Marks a field in the warning colour (`warn`) or takes the mark back. It
// paints as the warning sheet painted it; outside any sheet it is marked by
// its palette, as a sheet of its own would put it under the style-sheet
// style, whose polish was most of a key that crossed the range's end.
void markWarning(QWidget* field, bool warn);
// The field is marked in the warning colour, by its sheet or its palette.
bool isMarkedWarning(const QWidget* field);
// Gives a number field the input look of every field (its frame drawn once
// per size and kept), in the appearance now on, with the mark it had over it.
void inputLook(ohm::TextField* field);
// The number a field's text gives in `unit` ("Hz", "s"; "" a plain number), typed as an
// engineer types it ("1k", "2.5 kHz", "1e3", "0,5"); NaN when it cannot be
// read or is empty.
double readNumber(const QString& text, const char* unit = "Hz");
// A time as the sweep labels show it, in the unit of its size: "12.5 s", "10.0 min".
QString seconds(double s);
// A limit button's title: "20 Hz" below 1 kHz, "1.5 kHz" from there on.
QString limitTitle(double hz);
// Digits, one ".", deletion; the leading value must not be 0 unless it is "0" or ".".
bool acceptsFrequencyText(const QString& text);
// The input rule of a number field: on the system keyboard every typed key
// stands (the field is marked while its text cannot be read) and a paste is
// taken whole and readable or not at all; our keyboards keep acceptsFrequencyText.
void takeTypedNumbers(ohm::TextField* field, const char* unit = "Hz");
// A frequency field: decimal comma, the input rule, the number keyboard
// beside it (hidden; typed into directly unless in Mac mode).
MainKeyboard* numberField(ohm::TextField* field, QWidget* keyboardParent, MainKeyboardDelegate* delegate = nullptr,
                          const char* unit = "Hz");
// A picture of the resources as an icon; false (the title stays) when it is missing.
bool setPicture(QPushButton* b, const QString& name, const QSize& size);
// A button whose face is one of our drawn pictures, never a glyph a font may
// lack: the picture (a template in the accent colour when `tinted`) and what
// the button does, as its tooltip and accessible name.
void setFace(QPushButton* b, const QString& picture, const QString& name, const QSize& size, bool tinted = false);

// A phone narrower than 375 points (320): rows that hold their texts on
// every other phone are laid out otherwise there.
bool narrowPhone();

// A worded button may shrink to the width its text needs, no further (not
// to the style's wider least width, which a phone row cannot give).
void fitToText(QPushButton* b);
// Segments as narrow as their texts allow, in a type of `pixelSize`: eight
// steps or presets in a phone's row. Setting the titles again undoes it.
void compactSegments(ohm::SegmentedControl* c, int pixelSize);

}  // namespace SinglePage
