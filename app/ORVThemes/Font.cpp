/*
 * Reads and writes a font as one element whose Category tells which use it serves. An unset font
 * writes nothing, and the style flags are written only when true. Reading fills a temporary first,
 * so a rejected element leaves the object as it was.
 */
#include "ORVThemes/Font.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const Font::TAG = "Font";
const char* const Font::ATTRIBUTE_CATEGORY = "Category";
const char* const Font::ATTRIBUTE_FACE = "Face";
const char* const Font::ATTRIBUTE_BOLD = "Bold";
const char* const Font::ATTRIBUTE_ITALIC = "Italic";
const char* const Font::ATTRIBUTE_UNDERLINE = "Underline";
const char* const Font::ATTRIBUTE_SIZE = "Size";
const char* const Font::VALUE_TRUE = "true";

bool Font::operator==(const Font& other) const
{
    return face == other.face && bold == other.bold && italic == other.italic &&
           underline == other.underline && size == other.size;
}

void Font::ParseToXML(xmlNode* parent, const std::string& category) const
{
    if (!*this)
        return;
    xmlNode* element = AppendElement(parent, TAG);
    AddAttribute(element, ATTRIBUTE_CATEGORY, category);
    AddAttribute(element, ATTRIBUTE_FACE, face);
    if (bold)
        AddAttribute(element, ATTRIBUTE_BOLD, VALUE_TRUE);
    if (italic)
        AddAttribute(element, ATTRIBUTE_ITALIC, VALUE_TRUE);
    if (underline)
        AddAttribute(element, ATTRIBUTE_UNDERLINE, VALUE_TRUE);
    AddAttribute(element, ATTRIBUTE_SIZE, std::to_string(size));
}

bool Font::ParseFromXML(const xmlNode* element, const std::string& category)
{
    if (!HasName(element, TAG))
        return false;
    // Starts from a default Font, so attributes the element lacks take their defaults and not the
    // object's earlier values.
    Font read;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const std::string text = AttributeText(attribute);
        if (HasName(attribute, ATTRIBUTE_CATEGORY)) {
            // Another category rejects the element wherever the attribute stands, since nothing is
            // stored yet. An element with no Category is accepted.
            if (text != category)
                return false;
        } else if (HasName(attribute, ATTRIBUTE_FACE)) {
            read.face = text;
        } else if (HasName(attribute, ATTRIBUTE_BOLD)) {
            read.bold = text == VALUE_TRUE;
        } else if (HasName(attribute, ATTRIBUTE_ITALIC)) {
            read.italic = text == VALUE_TRUE;
        } else if (HasName(attribute, ATTRIBUTE_UNDERLINE)) {
            read.underline = text == VALUE_TRUE;
        } else if (HasName(attribute, ATTRIBUTE_SIZE)) {
            const unsigned long points = ReadDecimal(text);
            // The range is checked before the cast, so a huge number cannot overflow the int: 12
            // stays 12, 200 becomes 0.
            read.size = points >= 1 && points <= 199 ? static_cast<int>(points) : 0;
        }
    }
    *this = read;
    return true;
}

} // namespace orvThemes
