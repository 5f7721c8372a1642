#pragma once
// The divider's dB reference keys, shared by the screen and its popup.
#include "platform/store/Settings.h"

namespace DividerKeys {
using namespace ohm::schema;
// The output as last calculated (none without inputs) and the 0 dB reference (V).
inline constexpr RealKey Vout{"C1S3_VoutValue", 0, false, -1e308, 1e308, true};
inline constexpr RealKey ZeroDbRef{"C1S3_zeroDBrefValue", 0, false, -1e308, 1e308, true};
// The level set on the slider (dB) and whether it could not be reached.
inline constexpr RealKey Db{"C1S3SL_3_SndVal", 0, false, -1e308, 1e308, true};
inline constexpr BoolKey RefError{"C1S3_DBrefErrorValue"};
// Which resistor the level changes: R1 (0) or R2.
inline constexpr IntKey ChangeR2{"C1S3SEG_1_Val"};
// The popup's first two lines as last shown.
inline constexpr TextKey RefLine{"C1S3_zeroDBref", ""};
inline constexpr TextKey RefLine2{"C1S3_zeroDBref2", ""};
inline constexpr TextKey FirstTime{"C1S3SubView_FirstTime", ""};
}  // namespace DividerKeys
