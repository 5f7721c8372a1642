#pragma once
// Flashes fields and button titles after values were loaded, so the user
// sees what changed: hidden for 0.1 s, bold for 0.5 s, then in their own
// font again; a flash takes 1.1 s in all. Each flash belongs to its field or button: nothing of it
// runs once that is gone.
#include <QList>

class QLineEdit;
class QAbstractButton;
class QWidget;

class AnimateTextField {
public:
    static void forTextFieldArray(const QList<QLineEdit*>& fields);
    static void forUnitButtonArray(const QList<QAbstractButton*>& buttons);
    // Every flash of the fields and buttons within `w` at its end now, as
    // its last step leaves them.
    static void finishWithin(const QWidget* w);
};
