// One syntax colour group of a language: colours with an automatic-background
// flag, and a font style.
#pragma once

#include "ORVThemes/ColorBgFgAuto.h"

#include <string>
#include <utility>

namespace orvThemes {

class SyntaxColorGroup
{
public:
    enum FONT_STYLE
    {
        Normal = 0,
        Bold = 1,
        Italic = 2,
        Underline = 3,
    };

    static const char* const TAG_FONT_STYLE;
    static const char* const VALUE_FONT_STYLE_VALUE_NORMAL;
    static const char* const VALUE_FONT_STYLE_VALUE_BOLD;
    static const char* const VALUE_FONT_STYLE_VALUE_ITALIC;
    static const char* const VALUE_FONT_STYLE_VALUE_UNDERLINE;

    // Appends the group's "ColorPair" (with Auto) and then its "FontStyle" element,
    // both to parent.
    void ParseToXML(xmlNode* parent, const std::string& category) const;

    // The style's word; empty for a value outside the enumeration.
    static std::string GetFontStyleString(int style);
    // (category, style) of a "FontStyle" element: the first of the four words, tried
    // in enumeration order, that the element's first child holds. (empty, Normal)
    // for any other element and for a "FontStyle" that holds none of the words.
    static std::pair<std::string, FONT_STYLE> ParseFontStyle(const xmlNode* element);

    bool operator==(const SyntaxColorGroup& other) const;
    bool operator!=(const SyntaxColorGroup& other) const { return !(*this == other); }

    ColorBgFgAuto colors_;
    FONT_STYLE fontStyle_ = Normal;
};

} // namespace orvThemes
