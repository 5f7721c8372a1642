#pragma once
// A short message over a window that goes by itself ("Added to Favorites"):
// it takes no clicks and no focus, and a new one replaces the one before.
#include <QString>

class QLabel;
class QWidget;

namespace ohm {

struct Toast {
    // Shown at the bottom of `over`'s window for `seconds`; the label is
    // named "toast" and deletes itself.
    static QLabel* show(QWidget* over, const QString& text, double seconds = 2.0);
};

}  // namespace ohm
