// The lines a family's listings hold besides their entries: blank lines, totals,
// headers and summaries. A grammar gives no entry for them, and nothing is amiss;
// any other line a grammar gives no entry for is a line the listing could not read.
#pragma once

#include "Net/forms/AccountValueTypes.h"

#include <string_view>

namespace orv::detail {

// inStratusSection: the line came while a Stratus VOS section still expected entries.
bool IsPassedOverLine(ServerType serverType, std::string_view line, bool listFilterSet,
                      bool inStratusSection);

} // namespace orv::detail
