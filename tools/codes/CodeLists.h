#pragma once
// The code lists of the wheel screens as plain string lists: a property
// list of arrays of texts keyed "0", "1", ...; anything else is left out,
// so a damaged list gives short or empty columns, never a fault.
#include <QString>

#include "tools/codes/formulas/CeramicCode.h"

namespace codes_ui {

codes::CeramicList loadCodeList(const QString& plistName);

}  // namespace codes_ui
