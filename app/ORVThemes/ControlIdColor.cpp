/*
 * Reads and writes one colour entry, leaving the id to ControlId and the colour's text form to
 * Color; an attribute the element lacks keeps its current value.
 */
#include "ORVThemes/ControlIdColor.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const ControlIdColor::TAG = "Color";
const char* const ControlIdColor::ATTRIBUTE_COLOR_VALUE = "Value";

ControlIdColor& ControlIdColor::operator=(const ControlIdColor& other)
{
    color_ = other.color_;
    return *this;
}

void ControlIdColor::ParseFromXML(const xmlNode* element)
{
    if (!HasName(element, TAG))
        return;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        // The base ignores attributes other than the id, so each one can be offered to both.
        ControlId::ParseFromXML(attribute);
        if (HasName(attribute, ATTRIBUTE_COLOR_VALUE))
            color_.Set(attribute);
    }
}

void ControlIdColor::ParseToXML(xmlNode* parent) const
{
    xmlNode* element = ToXML(parent, TAG);
    AddAttribute(element, ATTRIBUTE_COLOR_VALUE, color_.GetString());
}

} // namespace orvThemes
