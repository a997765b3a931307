/*
 * Writes a colour pair as one XML element and reads it back, with the category travelling beside
 * the pair instead of inside it. ReadAttribute does the matching for one attribute, so a derived
 * pair can reuse it and handle only its own additions.
 */
#include "ORVThemes/ColorBgFg.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const ColorBgFg::TAG = "ColorPair";
const char* const ColorBgFg::ATTRIBUTE_CATEGORY = "Category";
const char* const ColorBgFg::ATTRIBUTE_FOREGROUND_COLOR = "Foreground";
const char* const ColorBgFg::ATTRIBUTE_BACKGROUND_COLOR = "Background";

ColorBgFg::ColorBgFg(const Color& bg, const Color& fg) : background(bg), foreground(fg) {}

xmlNode* ColorBgFg::ParseToXML(xmlNode* parent, const std::string& category) const
{
    xmlNode* element = AppendElement(parent, TAG);
    AddAttribute(element, ATTRIBUTE_CATEGORY, category);
    AddAttribute(element, ATTRIBUTE_FOREGROUND_COLOR, foreground.GetString());
    AddAttribute(element, ATTRIBUTE_BACKGROUND_COLOR, background.GetString());
    return element;
}

// The result tells whether the attribute was consumed, not whether its value was readable: a
// malformed colour still returns true and leaves black.
bool ColorBgFg::ReadAttribute(const xmlAttr* attribute, std::string& category)
{
    if (HasName(attribute, ATTRIBUTE_FOREGROUND_COLOR))
        foreground.Set(attribute);
    else if (HasName(attribute, ATTRIBUTE_BACKGROUND_COLOR))
        background.Set(attribute);
    else if (HasName(attribute, ATTRIBUTE_CATEGORY))
        category = AttributeText(attribute);
    else
        return false;
    return true;
}

std::pair<std::string, ColorBgFg> ColorBgFg::ParseFromXML(const xmlNode* element)
{
    std::pair<std::string, ColorBgFg> result;
    if (!HasName(element, TAG))
        return result;
    // Attributes may come in any order, and unknown ones are skipped because the result of
    // ReadAttribute is ignored.
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        result.second.ReadAttribute(attribute, result.first);
    return result;
}

bool ColorBgFg::operator==(const ColorBgFg& other) const
{
    return background == other.background && foreground == other.foreground;
}

} // namespace orvThemes
