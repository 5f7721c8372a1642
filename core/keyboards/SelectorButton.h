#pragma once
// Subtool picture buttons: the phone menu's two-column tiles and the pad
// host's horizontal strip. Stateless: they style and place a button made by
// the caller and compute the scroll geometry.
class QPushButton;
class QString;

struct SelectorButton {
    // Styles the tile, sets its tag (the 0-based subtool) and frame.
    static QPushButton* createSelectorButton(QPushButton* button, int withTag, int forCalc);
    static double getScrollViewHeightForSize(int size);
    // Frame of tile `tag` for a width surplus (screen width - 320).
    struct Rect { double x, y, w, h; };
    static Rect tileFrame(int tag, double widthSurplus);
};

struct SelectorButtonPad {
    static QPushButton* createSelectorButton(QPushButton* button, int withTag, int forCalc);
    static double getScrollViewWidthForSize(int size);
    static QPushButton* setStateOfSelectorButton(QPushButton* button, bool isSelected);
    static double setContentViewOffset(int selected, int numberOfSubTools);
    static double setContentViewChange();
    // Large layout: portrait, or a screen of at least 1366 points either way.
    static bool largeLayout();
    static SelectorButton::Rect buttonFrame(int tag);
};

// Tag of a subtool button: kept as a dynamic property "tag".
int buttonTag(const QPushButton* button);
// The picture of subtool `tag` of group `calc`: "Calc%dItem%d", the "-us"
// variant first when the resistor symbol setting is "US", inverted in the
// dark appearance where the subtool's icon inverts.
class QImage;
QImage subtoolIcon(int calc, int tag);
