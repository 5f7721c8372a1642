#pragma once
// The checks of the screen contract, each answering the problems it found
// (empty: none), so that tests can prove each one fails where it should.
#include <QString>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/foundation/Value.h"

class CalculatorScreen;
class QWidget;
namespace ohm {
class ViewController;
}

namespace ohm::test {
class ScreenHarness;
}

namespace ohm::test::contract {

using Problems = std::vector<std::string>;

// Collects Qt warnings while installed (the offscreen platform's own notes aside).
struct WarningTrap {
    static void install();
    static void remove();
    static std::vector<std::string> take();
};

// The declaration against its row of the saved-calculation layout table.
Problems layoutProblems(const CalculatorScreen& s);
// Every result text a number (at most 15 significant digits), empty, "–",
// "∞" or a text the screen declares; no minus on a never-negative quantity.
Problems resultProblems(const CalculatorScreen& s);
// Every result with a unit shows its own beside its value (its unit button or
// fixed unit text in the next cell of the grid); none shows another's.
Problems resultUnitProblems(const CalculatorScreen& s);
// Mac mode, for field k just typed or pasted: when its text reads it holds the
// stored value its text shows (its value is the stored "rVal"; once typing
// ended, "dVal" is its text); when it cannot be read it has no value.
Problems storedValueProblems(const CalculatorScreen& s, int k);
bool validResultText(const CalculatorScreen& s, const QString& text);
// Result t reads as the value behind it: never as zero, and with three
// significant digits where its unit does not change with its size.
Problems shownValueProblems(const CalculatorScreen& s, int t);
// Declared result texts that are words for no number ("NaN", "inf").
Problems declarationProblems(const CalculatorScreen& s);
// A screen of several calculations: each one's fields and results stand
// together, in part order, under its heading shown in sight.
Problems partProblems(const CalculatorScreen& s);
// "nan" or "inf", in any letter case, in a field, label or picture caption.
Problems wordProblems(const ViewController& screen);
bool hasNoNumberWord(const QString& text);
// The texts a screen shows in its labels and buttons, as read, each symbol's
// sub- and superscripts left out ("R<sub>tot</sub>" reads "R").
std::vector<QString> shownTexts(const QWidget& screen);
// The rows of a component list's table for every record of every list it
// offers (the part's first package), as the table shows them; a word of a
// value that the records themselves hold (a part's name, its datasheet's
// description) is the record's own and left out. Empty for other screens.
std::vector<QString> listRowTexts(const QWidget& screen, bool german);
// Every button of the screen pressed in turn: the texts of each popover or
// popup it opens (closed again before the next).
std::vector<QString> openedTexts(ScreenHarness& h, QWidget& screen);
// German texts that also stand in the English screen and hold a word German
// does not write so (acronyms, symbols and shared words such as "Info" aside).
Problems untranslatedProblems(const std::vector<QString>& english, const std::vector<QString>& german);
// Every number field in turn at 0, -1 (where the keyboard has a minus),
// 1e300 and 1e-300, the others as they were: the results and texts after each.
Problems sweepProblems(ScreenHarness& h, CalculatorScreen& s);
// Every number field set well above and well below each other field (ten
// times and a tenth of its value, in the same base unit), the others as they
// were: the results after each, the signs of powers and currents among them.
Problems pairSweepProblems(ScreenHarness& h, CalculatorScreen& s);
// Every number field in turn made unreadable ("4x7" typed, Mac mode) and
// emptied, while typed and once editing ended: each result that depends on
// it (whose text changes when the field holds other valid values), each
// other field the screen writes from it and each text over a picture shows
// no number, and the others show what they showed with the field readable
// or none; "0" or "∞" in a dependent result's place is a value the field
// does not have. Its unit button keeps the unit it had.
Problems unreadableFieldProblems(ScreenHarness& h, CalculatorScreen& s);
// Whether a result text carries no number: empty, "–" or words without digits.
bool showsNoNumber(const QString& text);
// Whether a text over a picture carries a number (not the digit of a name: "R1").
bool showsValue(const QString& text);
// The texts laid over the screen's pictures.
std::vector<QString> pictureTexts(const CalculatorScreen& s);
// Every number field made unreadable ("4x7" typed key by key on the system
// keyboard; on our own, left so in the store): after a restart, a saved
// calculation loaded and an example undone each shows "4x7" again, marked
// and without a value, and the results and keys are what they were.
Problems keptTextProblems(ScreenHarness& h, CalculatorScreen& s);
// Mac mode: every number field pasted at 1e-300, 1e300, thirty nines and
// powers of ten that move it to another unit: its text, its unit button,
// the store and the value the results use agree as pasted and after a
// restart (or the field is marked, without a value).
Problems shownEqualsKeptProblems(ScreenHarness& h, CalculatorScreen& s);
// Every slider stands on the entry of its list nearest its field's value.
Problems sliderProblems(const CalculatorScreen& s, const std::string& after);
// Every number field in turn at 1e290, then 1e300 (Mac mode): a result that
// is a number at the first and "∞" or "-∞" at the second is a finite value
// past the largest double, which shows no number and the reason instead.
Problems overflowProblems(ScreenHarness& h, CalculatorScreen& s);
// A power or current that reads negative where it cannot be.
Problems signProblems(const CalculatorScreen& s);

// Types a valid random value into every field.
void typeValidInputs(ScreenHarness& h, CalculatorScreen& s, std::mt19937& rng);

struct Snapshot {
    std::vector<QString> fields, results;
    std::map<std::string, Value> keys;  // the screen's own
};
Snapshot snapshot(const CalculatorScreen& s);
Problems differences(const Snapshot& was, const Snapshot& now);
// The keys of the store that are not the screen's, with their values.
std::map<std::string, Value> keysOutside(const QString& prefix);
// Whether a key belongs to a prefix ("C1S1..." but not "C1S10...").
bool ownKey(const std::string& key, const QString& prefix);
// The saved-calculation string the popup would store now.
QString savedString(const CalculatorScreen& s);
// Stored keys that are neither in the settings schema nor under a screen's
// storage prefix ("C<group>S<subtool>...").
Problems unknownKeyProblems();

// Whether a page fits the width it is given: no horizontal scroll range and
// no shown widget beyond the screen's left or right edge, nor below its
// bottom where nothing scrolls, nor a slider squeezed to a few lengths of its
// handle. A scroll area with the property "scrollsSideways" is a control that
// does so on purpose.
Problems fitProblems(const QWidget& screen);
// No two shown widgets of one parent cover each other.
Problems overlapProblems(const QWidget& screen);
// No label's text is cut: wider than the label without wrapping, or taller than it.
Problems labelTextProblems(const QWidget& screen);
// A worded button narrower or lower than its text (and its picture): a
// sliver, "10(" for "-100", "We" for "Weiß" beside its noise picture.
Problems buttonTextProblems(const QWidget& screen);
// No value written over a picture covers what the picture draws: the glyphs
// of a label laid on a picture label stand on its ground, off its lines and symbols.
Problems labelInkProblems(const QWidget& screen);
// Every shown button that is only a picture has a tooltip and an accessible name.
Problems iconButtonProblems(const QWidget& screen);
// Every tile that opens a tool names it: a subtool tile (a button with a
// "tag", as the strips and group menus make them) by its tooltip and its
// accessible name, a widget that draws tiles of its own by its "tileNames",
// one per tile; a bare number names nothing.
Problems tileNameProblems(const QWidget& page);
// No label or button, shown or kept for later, holds a character that none
// of the fonts on the machine draws (it would show as an empty box).
Problems glyphProblems(const QWidget& screen);

// Leaves the screen (its disappear step) and reports timers still running,
// anything that fires afterwards and popovers left in the window; brings it
// back for the harness.
Problems timerProblemsAfterLeaving(ScreenHarness& h, ViewController& screen);

// OHM_MONKEY_ACTIONS and OHM_MONKEY_SEED override the defaults.
int monkeyActions(int fallback);
unsigned monkeySeed(unsigned fallback);
Problems runMonkey(ScreenHarness& h, int actions, unsigned seed);

}  // namespace ohm::test::contract
