// A background and foreground colour, written as a "ColorPair" element named by
// its category.
#pragma once

#include "ORVThemes/Color.h"

#include <libxml/tree.h>

#include <string>
#include <utility>

namespace orvThemes {

class ColorBgFg
{
public:
    static const char* const TAG;
    static const char* const ATTRIBUTE_CATEGORY;
    static const char* const ATTRIBUTE_FOREGROUND_COLOR;
    static const char* const ATTRIBUTE_BACKGROUND_COLOR;

    ColorBgFg() = default;
    ColorBgFg(const Color& background, const Color& foreground);
    virtual ~ColorBgFg() = default;
    ColorBgFg(const ColorBgFg&) = default;
    ColorBgFg& operator=(const ColorBgFg&) = default;

    // Appends <ColorPair Category= Foreground= Background=/> and returns it.
    virtual xmlNode* ParseToXML(xmlNode* parent, const std::string& category) const;

    // (category, pair); an empty category and black on black unless the element is
    // a "ColorPair". Missing colours are black; a later duplicate attribute wins.
    static std::pair<std::string, ColorBgFg> ParseFromXML(const xmlNode* element);

    bool operator==(const ColorBgFg& other) const;
    bool operator!=(const ColorBgFg& other) const { return !(*this == other); }

    Color background;
    Color foreground;

protected:
    // Takes the attribute when it is one of the pair's own; false for any other.
    bool ReadAttribute(const xmlAttr* attribute, std::string& category);
};

} // namespace orvThemes
