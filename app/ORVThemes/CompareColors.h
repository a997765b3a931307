// The one place painting code asks for compare colours.
#pragma once

#include "ORVThemes/Compare.h"

namespace orvThemes {

class Theme;

// The theme's compare section; the fixed black-on-white set while Compare::BW is
// set (printing without colour) or when theme is null. Read only.
const Compare* GetCompare(const Theme* theme);

} // namespace orvThemes
