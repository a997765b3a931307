// The editor colours of a theme: text views, markers, line numbers and the
// selected items of lists. The "Editor" element of a theme file; every value is
// named by its category text.
//
// "Active Line" names two values: the colour pair of the active line
// (CATEGORY_ACTIVE_LINE, member activeLine_, a "ColorPair" element) and whether
// the active line is highlighted at all (CATEGORY_ACTIVE_LINE_ENABLED, member
// activeLineEnabled_, a "Boolean" element). Both carry the text "Active Line".
#pragma once

#include "ORVThemes/ColorBgFg.h"

#include <string>
#include <utility>

namespace orvThemes {

class Editor
{
public:
    static const char* const TAG;
    static const char* const TAG_COLOR;
    static const char* const TAG_BOOLEAN;
    static const char* const ATTRIBUTE_CATEGORY;
    static const char* const ATTRIBUTE_VALUE;
    static const char* const VALUE_TRUE;
    static const char* const VALUE_FALSE;

    // Colour pairs.
    static const char* const CATEGORY_PLAIN_TEXT;
    static const char* const CATEGORY_SELECTED_TEXT;
    static const char* const CATEGORY_ACTIVE_LINE;
    static const char* const CATEGORY_ACTIVE_COLUMN;
    static const char* const CATEGORY_HIGHLIGHT_ALL;
    static const char* const CATEGORY_TAGS;
    static const char* const CATEGORY_AUTO_TEMPLATES;
    static const char* const CATEGORY_FOLDING_CONTROLS;
    static const char* const CATEGORY_BRACE_HIGHLIGHT;
    static const char* const CATEGORY_LINE_NUMBERS_AND_RULERS;
    static const char* const CATEGORY_HIGHLIGHTED_CONTROL_ITEM;
    static const char* const CATEGORY_HIGHLIGHTED_CONTROL_ITEM_INACTIVE;
    // Colours.
    static const char* const CATEGORY_SPACES_TABS_LINE_ENDS;
    static const char* const CATEGORY_BOOKMARKS;
    static const char* const CATEGORY_COLUMN_MARKER;
    static const char* const CATEGORY_READ_ONLY_BACKGROUND;
    static const char* const CATEGORY_LCI_SAVED;
    static const char* const CATEGORY_LCI_UNSAVED;
    // The boolean.
    static const char* const CATEGORY_ACTIVE_LINE_ENABLED;

    // Appends "Editor": the 12 pairs, the 6 colours, then the boolean.
    void ParseToXML(xmlNode* parent) const;
    // Reads an "Editor" element. The two "Highlighted Control Item" pairs first take
    // their fixed values (white on #0950D0, black on #B0B0B0), since older files do
    // not carry them; everything else a file omits stays. Always true.
    bool ParseFromXML(const xmlNode* element);

    static void ParseColorToXML(xmlNode* parent, const std::string& category, const Color& color);
    static void ParseBooleanToXML(xmlNode* parent, const std::string& category, bool value);
    // (category, value); (empty, black) unless the element is a "Color".
    static std::pair<std::string, Color> ParseColorFromXML(const xmlNode* element);
    // (category, value); (empty, false) unless the element is a "Boolean".
    static std::pair<std::string, bool> ParseBooleanFromXML(const xmlNode* element);

    bool operator==(const Editor& other) const;
    bool operator!=(const Editor& other) const { return !(*this == other); }

    ColorBgFg plainText_;
    ColorBgFg selectedText_;
    ColorBgFg activeLine_;
    ColorBgFg activeColumn_;
    ColorBgFg highlightAll_;
    ColorBgFg tags_;
    ColorBgFg autoTemplates_;
    ColorBgFg foldingControls_;
    ColorBgFg braceHighlight_;
    ColorBgFg lineNumbersAndRulers_;
    Color spacesTabsLineEnds_;
    Color bookmarks_;
    Color columnMarker_;
    Color readOnlyBackground_;
    Color lciSaved_;
    Color lciUnsaved_;
    bool activeLineEnabled_ = true;
    ColorBgFg highlightedControlItem_;
    ColorBgFg highlightedControlItemInactive_;
};

} // namespace orvThemes
