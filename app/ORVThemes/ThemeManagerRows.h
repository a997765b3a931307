// Which values of a theme the theme manager lists, under which labels, in which
// order: the four categories of the "Application" page (window layout and editor
// values) and the three styles of the "Compare" page (the compare section). A row
// points into the theme it was made from.
#pragma once

#include "ORVThemes/Theme.h"

#include <vector>

namespace orvThemes {

struct ThemeManagerRow
{
    enum Kind
    {
        COLOR,
        GRADIENT,
        COLOR_PAIR,
        FONT
    };

    // Untranslated.
    const char* label;
    Kind kind;
    // The one member that matches kind is set.
    Color* color = nullptr;
    Gradient* gradient = nullptr;
    ColorBgFg* pair = nullptr;
    Font* font = nullptr;
};

class ThemeManagerRows
{
public:
    enum CATEGORY
    {
        CATEGORY_DOCKABLE_PANES = 0,
        CATEGORY_TABS = 1,
        CATEGORY_TOOLBARS = 2,
        CATEGORY_CONTROLS = 3,
        CATEGORY_TEXT_EDITOR = 4,
    };
    enum STYLE
    {
        STYLE_TEXT = 0,
        STYLE_BINARY = 1,
        STYLE_FOLDER = 2,
    };

    // The rows of an "Application" category; none above CATEGORY_TEXT_EDITOR.
    static std::vector<ThemeManagerRow> Application(Theme& theme, int category);
    // The rows of a compare style; none for another style.
    static std::vector<ThemeManagerRow> Compare(Theme& theme, int style);
};

} // namespace orvThemes
