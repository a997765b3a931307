// A font of a theme, named by its category in the file. It is set when it has a
// face and a size; an unset font paints in the default font.
#pragma once

#include <libxml/tree.h>

#include <string>

namespace orvThemes {

class Font
{
public:
    static const char* const TAG;
    static const char* const ATTRIBUTE_CATEGORY;
    static const char* const ATTRIBUTE_FACE;
    static const char* const ATTRIBUTE_BOLD;
    static const char* const ATTRIBUTE_ITALIC;
    static const char* const ATTRIBUTE_UNDERLINE;
    static const char* const ATTRIBUTE_SIZE;
    static const char* const VALUE_TRUE;

    bool operator!() const { return size == 0 || face.empty(); }
    explicit operator bool() const { return !!*this; }

    bool operator==(const Font& other) const;
    bool operator!=(const Font& other) const { return !(*this == other); }

    // Writes nothing for an unset font; otherwise <Font Category= Face= [Bold="true"]
    // [Italic="true"] [Underline="true"] Size=/>.
    void ParseToXML(xmlNode* parent, const std::string& category) const;

    // Takes a "Font" element whose "Category" is this category or missing, replacing
    // the whole font; a size outside 1..199 reads as 0. False, font unchanged, for
    // any other element.
    bool ParseFromXML(const xmlNode* element, const std::string& category);

    std::string face;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int size = 0;
};

} // namespace orvThemes
