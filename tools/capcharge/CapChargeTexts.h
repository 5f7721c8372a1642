#pragma once
// Texts and fields the capacitor screens share.
#include <QString>
#include <QStringList>

#include "core/keyboards/ScreenDecl.h"

namespace CapChargeTexts {

QStringList voltageUnits();
QStringList timeUnits();
// A component field with its unit button at unitTag and its series button at eTag.
FieldDecl component(KeyboardClass keyboard, LangText caption, int unitTag, int eTag);
// A result title with the unit of its prefixed value: "Charge Q (mC)"; the
// bare title while the value has no unit to show (undefined or unbounded).
QString titleWithUnit(const LangText& title, double scaled, const std::string& prefix, const char* unit);

}  // namespace CapChargeTexts
