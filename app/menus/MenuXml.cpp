/*
 * Wraps libxml2 for the menu readers: two entry points parse a file or a text through the shared
 * ReadSafely, and two helpers search the resulting tree. The returned document owns its nodes, so
 * pointers from FirstChildElement last only as long as it does.
 */
#include "menus/MenuXml.h"

#include "Config/NativePath.h"

#include <libxml/parser.h>

namespace {

// Runs read with a fresh parser context, libxml2's errors going to the theme reader's
// handlers; null when no context could be made.
template <typename Read> orvThemes::XmlDocument ReadSafely(Read read)
{
    // The handlers are libxml2 settings outside the context; they are set before each parse and
    // stay in place afterwards.
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    // The document is taken over before the context is freed; freeing a context does not free the
    // tree it produced.
    orvThemes::XmlDocument document(read(context));
    xmlFreeParserCtxt(context);
    return document;
}

} // namespace

orvThemes::XmlDocument ReadMenuXmlFile(const wxString& path)
{
    const std::string native = Native(path);
    return ReadSafely([&native](xmlParserCtxtPtr context) {
        return xmlCtxtReadFile(context, native.c_str(), nullptr, XML_PARSE_NONET);
    });
}

orvThemes::XmlDocument ReadMenuXmlText(const std::string& text)
{
    return ReadSafely([&text](xmlParserCtxtPtr context) {
        // libxml2 takes the length as an int, so the text must not exceed INT_MAX bytes.
        return xmlCtxtReadMemory(context, text.data(), static_cast<int>(text.size()), nullptr,
                                 nullptr, XML_PARSE_NONET);
    });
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
    // The element itself must not be null, unlike the parent given to FirstChildElement.
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (orvThemes::HasName(attribute, name))
            return wxString::FromUTF8(orvThemes::AttributeText(attribute).c_str());
    return wxString();
}
