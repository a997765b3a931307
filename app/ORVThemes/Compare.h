// The colours and fonts of the compare views: text, binary and folder compare.
// The "Compare" element of a theme file; entries are named by id
// (CompareEntries.def) and read as members: `compare.textMatchPair_.background`.
//
// Every colour, and each colour of every pair, has a fixed data index, so a view
// can keep an index and resolve it against whichever theme is current when it
// paints (GetColorFromDataIndex). Copies keep their own indices.
#pragma once

#include "ORVThemes/ColorBgFg.h"
#include "ORVThemes/Font.h"

#include <string>
#include <utility>
#include <vector>

namespace orvThemes {

class Compare
{
public:
    static const char* const TAG;
    static const char* const TAG_COLOR;
    static const char* const TAG_COLOR_PAIR;
    static const char* const ATTRIBUTE_ID;
    static const char* const ATTRIBUTE_VALUE;
    static const char* const ATTRIBUTE_FG;
    static const char* const ATTRIBUTE_BG;
    static const char* const CATEGORY_TEXT_COMPARE_FONT;
    static const char* const CATEGORY_BINARY_COMPARE_FONT;

    // True while a page prints without colour: GetCompare then hands out the
    // black-on-white set. Set and cleared by printing, on the GUI thread.
    static bool BW;

    Compare();
    Compare(const Compare& other);
    Compare& operator=(const Compare& other);

    // Copies the fonts and every value; data indices stay.
    void CopyFrom(const Compare& other);

    // Appends "Compare": the fonts when set, every colour, then every pair.
    void ParseToXML(xmlNode* parent) const;
    static void ParseToXML(xmlNode* parent, const std::string& id, const Color& color);
    static void ParseToXML(xmlNode* parent, const std::string& id, const ColorBgFg& pair);
    // (id, colour); (empty, black) unless the element is a "Color".
    static std::pair<std::string, Color> ParseColorFromXML(const xmlNode* element);
    // (id, pair); (empty, black on black) unless the element is a "ColorPair".
    static std::pair<std::string, ColorBgFg> ParseColorBgFgFromXML(const xmlNode* element);
    // Reads a "Compare" element; entries it does not name stay. Always true.
    bool ParseFromXML(const xmlNode* element);

    bool operator==(const Compare& other) const;
    bool operator!=(const Compare& other) const { return !(*this == other); }

    // The registered colour at a data index; one shared black for 38 and above.
    const Color& GetColorFromDataIndex(size_t index) const;

    const std::vector<std::pair<Color*, const char*>>& Colors() const { return colors_; }
    const std::vector<std::pair<ColorBgFg*, const char*>>& ColorPairs() const
    {
        return colorsBgFg_;
    }

    Font textCompareFont_;
    Font binaryCompareFont_;

#define ZD_COMPARE_COLOR(id, member) Color member;
#define ZD_COMPARE_PAIR(id, member) ColorBgFg member;
#include "ORVThemes/CompareEntries.def"
#undef ZD_COMPARE_COLOR
#undef ZD_COMPARE_PAIR

private:
    void Constructor();
    void Init(Color& color, const char* id);
    void Init(ColorBgFg& pair, const char* id);

    std::vector<std::pair<Color*, const char*>> colors_;
    std::vector<std::pair<ColorBgFg*, const char*>> colorsBgFg_;
    std::vector<const Color*> dataIndex_;
};

} // namespace orvThemes
