#pragma once
// What a calculator screen declares: its storage prefix, fields, results,
// example, pictures and texts. Plain values that own their texts, so a
// screen may build its declaration at run time.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/values/Units.h"
#include "platform/store/Settings.h"

enum class KeyboardClass {
    Main, MainMinus, Resistor, ResistorWithTolerance, Capacitor, CapacitorWithTolerance, Inductor,
    InductorWithTolerance, Voltage, VoltageWithTolerance, Frequency, Time, HexOctDecBin, RLCCode
};


// A text in English and German; one argument serves both.
struct LangText {
    std::string en, de;
    LangText() = default;
    LangText(const char* both) : en(both), de(both) {}
    LangText(std::string both) : en(both), de(std::move(both)) {}
    LangText(std::string english, std::string german) : en(std::move(english)), de(std::move(german)) {}
    // The text of the app's language.
    QString text() const;
    bool empty() const { return en.empty() && de.empty(); }
};

// The page names a keyboard class opens on: units, E-series (or steps and
// decades), tolerances; empty where the keyboard has no such page.
struct KeyboardPages {
    std::string unit, e, t;
};
KeyboardPages pagesOf(KeyboardClass keyboard);

struct FieldDecl {
    KeyboardClass keyboard = KeyboardClass::Main;
    LangText caption;
    // Tags of the field's page buttons (unique on the screen); 0: no such
    // button. An empty page name is the keyboard's own (pagesOf).
    int unitTag = 0;
    std::string unitPage;
    int eTag = 0;
    std::string ePage;
    int tTag = 0;
    std::string tPage;
    bool slider = false;
    // Generic keyboards: the nine unit titles (" " for an empty key) and the
    // unit family the Mac-mode popover offers.
    QStringList units;
    std::string unitFamily;
    // Whether the example copies the preferred tolerance into this field.
    bool tolerance = false;
    // A heading the field's row starts a section under; empty: none.
    LangText section;
    // On the system keyboard a leading minus is read (generic fields: their minus key).
    bool minus = false;
    // The calculation (1..) of a screen of several (ScreenDecl::parts) the
    // field feeds; 0: it serves them all.
    int part = 0;

    // A field on a component keyboard: its buttons take the tags from
    // firstTag on, one per page the keyboard has (units, E-series, tolerance).
    static FieldDecl component(KeyboardClass keyboard, LangText caption, int firstTag, bool slider = true);
    // A field on the generic keyboard (with a minus key if asked) and its unit button.
    static FieldDecl generic(LangText caption, QStringList units, std::string unitFamily, int unitTag,
                             bool minus = false);
};

// An optional text that cannot be made from a null pointer by mistake
// (a string built from null throws).
struct OptText : std::optional<std::string> {
    using std::optional<std::string>::optional;
    OptText(std::nullptr_t) = delete;
};

// A yes/no member that a text cannot fill by mistake in positional braces.
struct Flag {
    constexpr Flag(bool on = true) : on(on) {}
    Flag(const char*) = delete;
    constexpr operator bool() const { return on; }
    bool on;
};

// One field of the example; absent members are not written.
struct ExampleDecl {
    std::string dVal;
    OptText dUnit;
    double rVal = 0;
    OptText rUnit;
    OptText eVal1;  // none: the preferred series (fields with an E page)
    OptText eVal2;
    std::optional<double> maxVal;      // none: the preferred series' range
    double dF = 0;
    double rF = 0;                     // SL rF on component keyboards, TF rF on generic ones
    std::optional<int> sndVal = 0;     // none: the slider keeps its stored position
};

struct ResultDecl {
    Quantity quantity = Quantity::None;
    LangText title;
    Flag hasUnitButton = true;  // false: a plain number, or a fixed unit text beside it
    LangText fixedUnit;
    LangText section;  // a heading above the result's row; empty: none
    // false: the unit button's choice is the screen's own, not part of a
    // saved calculation, and the example leaves it (such results follow the
    // saved ones).
    Flag saved = true;
    // The calculation (1..) of a screen of several that gives the result; 0: none of them.
    int part = 0;
};

// The field with a section heading above it.
inline FieldDecl underHeading(LangText section, FieldDecl f) {
    f.section = std::move(section);
    return f;
}

// A label over a picture that the screen fills (an input repeated beside its
// part): its tag and its place as fractions of the picture's width and height.
struct PictureLabelDecl {
    int tag = 0;
    double x = 0, y = 0;
};

struct PictureDecl {
    QString name;               // resource name
    bool resistors = false;     // "-us" variant with US symbols
    bool voltageLetter = false; // "-u"/"-v" variants
    bool zoomable = true;
    bool schematic = false;     // tag 100: zoom captures the labels over it too
    std::vector<PictureLabelDecl> labels;
    LangText caption;           // a heading above the picture; empty: none
};

// A list the user picks one row of, kept as an integer under prefix + suffix
// (a series for the neighbours, say). A link-style button above the results
// opens it; rows come from a property list of entries "0", "1", ... with
// "en" and "de" texts.
struct ChoiceDecl {
    std::string suffix;
    LangText button;
    QString plist;
    int rows = 0;
    bool endsEditing = false;   // the fields' keyboards go down when it opens
};

struct ScreenDecl {
    QString prefix;  // "C1S1"
    LangText heading;
    std::vector<FieldDecl> fields;
    std::vector<ResultDecl> results;
    std::vector<ExampleDecl> example;
    std::vector<PictureDecl> pictures;
    std::optional<ChoiceDecl> choice;
    QString firstVisitSuffix = "TF_FirstTime-V2";
    // Texts a result may show besides numbers (warnings, "∞"); the contract
    // test takes these as valid.
    std::vector<LangText> resultTexts;
    // Once shown, the warning line keeps its place, faded out while no result
    // has a warning: for a warning that comes and goes with the keys, which
    // moved every result below it on every other key.
    bool warningKeepsPlace = false;
    // A screen of several independent calculations: the headings of each
    // (an empty one: none), under which its fields and then its results
    // stand in a group of their own, so it is plain which inputs drive which
    // result. Fields and results of part 0 stand before and after them.
    std::vector<LangText> parts;
};

// The field, or the result, as one of calculation `part`'s.
inline FieldDecl inPart(int part, FieldDecl f) {
    f.part = part;
    return f;
}
inline ResultDecl inPart(int part, ResultDecl r) {
    r.part = part;
    return r;
}

