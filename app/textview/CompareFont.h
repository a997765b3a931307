// The font of the text panes: the current theme's "Text Compare Font", or the
// desktop's monospace face at 10 points when the theme sets none.
#pragma once

#include <wx/font.h>

wxFont TextCompareFont();
