/*
 * Reads and writes one gradient entry: ControlId handles the id, and each end of the gradient is
 * an attribute of its own, so an element naming one end leaves the other as it was.
 */
#include "ORVThemes/ControlIdGradient.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const ControlIdGradient::TAG = "Gradient";
const char* const ControlIdGradient::ATTRIBUTE_COLOR_VALUE_FROM = "Start";
const char* const ControlIdGradient::ATTRIBUTE_COLOR_VALUE_TO = "Finish";

ControlIdGradient& ControlIdGradient::operator=(const ControlIdGradient& other)
{
    // ControlId's assignment is not called, which is what keeps the target's own id.
    gradient_ = other.gradient_;
    return *this;
}

void ControlIdGradient::ParseFromXML(const xmlNode* element)
{
    if (!HasName(element, TAG))
        return;
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        ControlId::ParseFromXML(attribute);
        if (HasName(attribute, ATTRIBUTE_COLOR_VALUE_FROM))
            gradient_.Start.Set(attribute);
        else if (HasName(attribute, ATTRIBUTE_COLOR_VALUE_TO))
            gradient_.Finish.Set(attribute);
    }
}

void ControlIdGradient::ParseToXML(xmlNode* parent) const
{
    // ToXML has already written the ID, so it comes before Start and Finish.
    xmlNode* element = ToXML(parent, TAG);
    AddAttribute(element, ATTRIBUTE_COLOR_VALUE_FROM, gradient_.Start.GetString());
    AddAttribute(element, ATTRIBUTE_COLOR_VALUE_TO, gradient_.Finish.GetString());
}

} // namespace orvThemes
