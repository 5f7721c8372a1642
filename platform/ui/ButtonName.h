#pragma once
// A button that shows only a picture says what it does: as its tooltip and
// to screen readers.
#include <QString>

class QAbstractButton;

namespace ohm {

void nameButton(QAbstractButton* button, const QString& name);

}  // namespace ohm
