// The built-in themes as theme-file texts, compiled in from resources/themes/ at
// build time. The arrays are not NUL-terminated; the lengths are authoritative.
#pragma once

namespace orvThemes {

#define ZD_BUILT_IN_THEME(symbol)                                                                  \
    extern const unsigned char symbol##_xe_theme[];                                                \
    extern const unsigned int symbol##_xe_theme_len;
ZD_BUILT_IN_THEME(Charcoal)
ZD_BUILT_IN_THEME(Espresso)
ZD_BUILT_IN_THEME(Glitch)
ZD_BUILT_IN_THEME(Midnight)
ZD_BUILT_IN_THEME(Modern_Light)
ZD_BUILT_IN_THEME(Ore)
ZD_BUILT_IN_THEME(Slate)
ZD_BUILT_IN_THEME(Sterling)
ZD_BUILT_IN_THEME(Titanium)
ZD_BUILT_IN_THEME(Twilight)
#undef ZD_BUILT_IN_THEME

} // namespace orvThemes
