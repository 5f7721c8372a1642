#pragma once
// One look for fields, their boxes and buttons in the light and the dark
// appearance, and the small shifts of the narrow pad layout. No state:
// "UseDarkMode" is read at every call, so a view keeps its look until it is
// styled again. Each styling operation changes the view and returns it.
#include <QColor>

class QWidget;
class QAbstractButton;
class QLineEdit;
class QSlider;
class QLabel;
class QImage;

namespace ohm {
class SegmentedControl;
class Switch;
}

class CustomView {
public:
    static QWidget* forInputBackgroundView(QWidget* view);
    static QAbstractButton* forInputButtonView(QAbstractButton* button);
    static QAbstractButton* forButtonPickerView(QAbstractButton* button);
    static QAbstractButton* forButtonPickerPopoverView(QAbstractButton* button);
    // In a popover: black on white with a light grey border in either appearance.
    static QLineEdit* setInputFieldMode(QLineEdit* field, bool inPopover = false);
    // A field whose text cannot be read: a red frame; off gives the input look back.
    static QLineEdit* setUnreadableFieldMode(QLineEdit* field, bool on);
    static QLineEdit* setOutputFieldMode(QLineEdit* field);
    static QWidget* forTransparentBackgroundView(QWidget* view);
    static QAbstractButton* forRoundRedButton(QAbstractButton* button);
    static QAbstractButton* forRoundBlackButton(QAbstractButton* button);
    // A new parentless view with the given view's geometry (the caller places
    // it): the strip gradient with a light line along its bottom edge.
    static QWidget* createBackgroundViewForView(QWidget* view);

    // Narrow pad layout in portrait (start-up width below 768): narrower by
    // 12 and, with shiftRight, moved 12 to the right.
    static void setUIViewForSmallerThanMinXIB(QWidget* view, bool shiftRight);
    static void setUISliderForSmallerThanMinXIB(QWidget* slider, bool shiftRight);
    static void setUITextFieldForSmallerThanMinXIB(QWidget* field, bool shiftRight);
    // Moved 12 to the right with shiftRight, else 12 to the left; width kept.
    static void setUILabelForSmallerThanMinXIB(QWidget* label, bool shiftRight);
    static void setUIButtonForSmallerThanMinXIB(QWidget* button, bool shiftRight);
    static bool narrowLayout();
};

// Segmented controls and switches in the system's newer look (from version 13).
class CustomControls {
public:
    static ohm::SegmentedControl* setSegmentControlLook(ohm::SegmentedControl* control, bool separatorON,
                                                        bool isInvert, float fontSize);
    static QImage imageWithColorForSegmentedControl(const QColor& colour);
    static ohm::Switch* setSwitchLookAfteriOS12(ohm::Switch* sw, bool isInvert);
};
