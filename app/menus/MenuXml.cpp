#include "menus/MenuXml.h"

#include "Config/NativePath.h"

#include <libxml/parser.h>

orvThemes::XmlDocument ReadMenuXmlFile(const wxString& path)
{
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    orvThemes::XmlDocument document(
        xmlCtxtReadFile(context, Native(path).c_str(), nullptr, XML_PARSE_NONET));
    xmlFreeParserCtxt(context);
    return document;
}

orvThemes::XmlDocument ReadMenuXmlText(const std::string& text)
{
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    orvThemes::XmlDocument document(xmlCtxtReadMemory(
        context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    xmlFreeParserCtxt(context);
    return document;
}

const xmlNode* FirstChildElement(const xmlNode* parent, const char* name)
{
    for (const xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && orvThemes::HasName(child, name))
            return child;
    return nullptr;
}

wxString AttributeValue(const xmlNode* element, const char* name)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (orvThemes::HasName(attribute, name))
            return wxString::FromUTF8(orvThemes::AttributeText(attribute).c_str());
    return wxString();
}
