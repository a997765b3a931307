/*
 * Extends the colour pair's XML form with the automatic-background flag. Writing and reading both
 * let the base class handle the shared attributes first and then deal with the flag alone.
 */
#include "ORVThemes/ColorBgFgAuto.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const ColorBgFgAuto::ATTRIBUTE_AUTO = "Auto";

ColorBgFgAuto::ColorBgFgAuto(const Color& bg, const Color& fg, bool autoBackground)
    : ColorBgFg(bg, fg), Auto(autoBackground)
{
}

xmlNode* ColorBgFgAuto::ParseToXML(xmlNode* parent, const std::string& category) const
{
    xmlNode* element = ColorBgFg::ParseToXML(parent, category);
    AddAttribute(element, ATTRIBUTE_AUTO, Auto ? "true" : "false");
    return element;
}

std::pair<std::string, ColorBgFgAuto> ColorBgFgAuto::ParseFromXML(const xmlNode* element)
{
    std::pair<std::string, ColorBgFgAuto> result;
    if (!HasName(element, TAG))
        return result;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // The flag is looked at only when the base did not take the attribute. The comparison is
        // case-sensitive, so "True" or "1" turns Auto off, while a missing attribute leaves it on.
        if (!result.second.ReadAttribute(attribute, result.first) &&
            HasName(attribute, ATTRIBUTE_AUTO))
            result.second.Auto = AttributeText(attribute) == "true";
    }
    return result;
}

bool ColorBgFgAuto::operator==(const ColorBgFgAuto& other) const
{
    // The background counts even while Auto is set, so two automatic pairs with different stored
    // backgrounds are unequal.
    return ColorBgFg::operator==(other) && Auto == other.Auto;
}

} // namespace orvThemes
