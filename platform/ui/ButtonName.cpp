#include "platform/ui/ButtonName.h"

#include <QAbstractButton>

namespace ohm {

void nameButton(QAbstractButton* button, const QString& name) {
    if (!button) return;
    button->setToolTip(name);
    button->setAccessibleName(name);
}

}  // namespace ohm
