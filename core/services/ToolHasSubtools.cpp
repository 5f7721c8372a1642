#include "core/services/ToolHasSubtools.h"

#include "core/services/ToolGroups.h"

int32_t ToolHasSubtools::nrOfToolsForCalc(int32_t group) { return ohm::ToolGroups::subtoolCount(group); }
