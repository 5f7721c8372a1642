#include "core/keyboards/KeyboardKey.h"
#include "core/keyboards/MainKeyboard.h"
#include "core/keyboards/MainKeyboardMinus.h"

// Eleven character keys: the unsigned keyboard offers no "-".
MainKeyboard::MainKeyboard(QWidget* parent) : UnitListKeyboard(11, false, parent) {}

void MainKeyboard::disableDot() {
    for (KeyboardKey* key : characterKeys()) {
        if (key->text() != QLatin1String(".")) continue;
        key->setEnabled(false);
        key->setAlpha(0.25);
    }
}

MainKeyboardMinus::MainKeyboardMinus(QWidget* parent) : UnitListKeyboard(12, true, parent) {}
