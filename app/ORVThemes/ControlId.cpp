/*
 * Writes and reads the ID attribute that layout entries share: derived entries start their element
 * with ToXML and offer each attribute to ParseFromXML.
 */
#include "ORVThemes/ControlId.h"

#include "ORVThemes/ThemeXml.h"

namespace orvThemes {

const char* const ControlId::ATTRIBUTE_ID = "ID";

xmlNode* ControlId::ToXML(xmlNode* parent, const char* tag) const
{
    xmlNode* element = AppendElement(parent, tag);
    AddAttribute(element, ATTRIBUTE_ID, xmlId_);
    return element;
}

void ControlId::ParseFromXML(const xmlAttr* attribute)
{
    if (HasName(attribute, ATTRIBUTE_ID))
        xmlId_ = AttributeText(attribute);
}

} // namespace orvThemes
