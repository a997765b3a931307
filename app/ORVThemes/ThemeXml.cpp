/*
 * Turns theme text into libxml2 trees and back, and gives the helpers for walking and building
 * them. Both directions go through ReplaceQuotes: Str2Xml turns typographic double quotes into
 * ASCII ones, while Xml2Str writes them as character references that the parser decodes again. The
 * nodes of a parsed tree are valid only while its XmlDocument lives.
 */
#include "ORVThemes/ThemeXml.h"

#include <libxml/parser.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstring>

namespace orvThemes {
namespace {

// Covers node and its following siblings and goes down into elements, so the text comes out in
// document order. Comments inside an element add nothing.
void AppendText(const xmlNode* node, std::string& out)
{
    for (const xmlNode* child = node; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content)
                out += reinterpret_cast<const char*>(child->content);
        } else if (child->type == XML_ELEMENT_NODE) {
            AppendText(child->children, out);
        }
    }
}

// The UTF-8 bytes of U+201C and U+201D. They differ in the last byte alone, so a match needs all
// three.
const char kLeftQuote[] = "\xE2\x80\x9C";
const char kRightQuote[] = "\xE2\x80\x9D";

// Every typographic double quote of the text replaced by left or right. Both begin
// with the byte E2, which is rare in theme files.
std::string ReplaceQuotes(const char* text, size_t size, const char* left, const char* right)
{
    std::string out;
    out.reserve(size);
    const char* at = text;
    const char* const end = text + size;
    while (at < end) {
        const void* lead = std::memchr(at, '\xE2', static_cast<size_t>(end - at));
        const char* stop = lead ? static_cast<const char*>(lead) : end;
        out.append(at, stop);
        if (stop == end)
            break;
        // The length test keeps memcmp inside the text when it ends in the middle of a character.
        if (end - stop >= 3 && std::memcmp(stop, kLeftQuote, 3) == 0) {
            out += left;
            at = stop + 3;
        } else if (end - stop >= 3 && std::memcmp(stop, kRightQuote, 3) == 0) {
            out += right;
            at = stop + 3;
        } else {
            // Some other character that starts with E2, such as U+2026. Its first byte is copied
            // here and the next append takes the rest.
            out += *stop;
            at = stop + 1;
        }
    }
    return out;
}

} // namespace

void XmlDocumentFree::operator()(xmlDoc* document) const
{
    xmlFreeDoc(document);
}

std::string GetXMLContentString(const xmlNode* node)
{
    std::string out;
    if (!node)
        return out;
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        if (node->content)
            out = reinterpret_cast<const char*>(node->content);
        break;
    case XML_ELEMENT_NODE:
    // Reading an attribute through an xmlNode pointer works because libxml2 gives both structures
    // the same leading fields, children among them.
    case XML_ATTRIBUTE_NODE:
        AppendText(node->children, out);
        break;
    default:
        break;
    }
    return out;
}

void xmlGenericErrorFunc(void*, const char*, ...) {}

void xmlStructuredErrorFunc(void*, xmlErrorPtr) {}

XmlDocument Str2Xml(const std::string& text)
{
    const std::string source = ReplaceQuotes(text.data(), text.size(), "\"", "\"");
    // libxml2 takes the length as an int, so a larger size would not survive the cast below.
    if (source.size() > static_cast<size_t>(INT_MAX))
        return nullptr;
    // The handlers are library state, not part of the parser context, so they are set again before
    // the parse.
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    // The defaults already leave entities and DTDs alone; NONET makes sure nothing
    // a document names is ever fetched.
    XmlDocument document(xmlCtxtReadMemory(context, source.data(), static_cast<int>(source.size()),
                                           nullptr, nullptr, XML_PARSE_NONET));
    xmlFreeParserCtxt(context);
    return document;
}

XmlTextCheck CheckXmlText(const std::string& text)
{
    XmlTextCheck check;
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        check.wellFormed = false;
        check.message = "the text is too large to read";
        return check;
    }
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return check;
    const XmlDocument document(xmlCtxtReadMemory(
        context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    if (!document) {
        // The error record belongs to the context, so its line and message are copied before the
        // context is freed.
        const xmlError* error = xmlCtxtGetLastError(context);
        check.wellFormed = false;
        check.line = error ? error->line : 0;
        check.message = error && error->message ? error->message : "";
        // libxml2 ends its messages with a line break. The cast is needed because isspace is
        // undefined for negative char values.
        while (!check.message.empty() &&
               std::isspace(static_cast<unsigned char>(check.message.back())))
            check.message.pop_back();
    }
    xmlFreeParserCtxt(context);
    return check;
}

std::string Xml2Str(const xmlDoc* document)
{
    xmlChar* buffer = nullptr;
    int size = 0;
    // The function takes a non-const document, hence the cast. If it fails, buffer stays null and
    // the result is empty.
    xmlDocDumpFormatMemoryEnc(const_cast<xmlDoc*>(document), &buffer, &size, "UTF-8", 1);
    std::string text;
    // The reader takes typographic quotes for ASCII ones, so values holding one get
    // character references, or the text would not read back.
    if (buffer && size > 0)
        text = ReplaceQuotes(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size),
                             "&#8220;", "&#8221;");
    xmlFree(buffer);
    return text;
}

bool HasName(const xmlNode* node, const char* name)
{
    return node && node->name && xmlStrEqual(node->name, BAD_CAST name);
}

bool HasName(const xmlAttr* attribute, const char* name)
{
    return attribute && attribute->name && xmlStrEqual(attribute->name, BAD_CAST name);
}

std::string AttributeText(const xmlAttr* attribute)
{
    // Reads the first value node. An attribute without one gives the empty string, as does a null
    // attribute.
    return attribute ? GetXMLContentString(attribute->children) : std::string();
}

xmlNode* AppendElement(xmlNode* parent, const char* tag)
{
    // The new element belongs to the parent's tree and is freed with it.
    return xmlNewChild(parent, nullptr, BAD_CAST tag, nullptr);
}

void AddAttribute(xmlNode* element, const char* name, const std::string& value)
{
    // xmlNewProp does not look for an existing attribute of that name, so add a name once per
    // element.
    xmlNewProp(element, BAD_CAST name, BAD_CAST value.c_str());
}

// For example "  42px" gives 42, and "-5" gives 0 because the sign is not a digit. A from past the
// end also gives 0.
unsigned long ReadDecimal(const std::string& text, size_t from)
{
    size_t i = from;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
        // Tested after each digit, so value stays within 4294967295 * 10 + 9 and cannot overflow
        // 64 bits. The text "4294967296" returns 4294967295.
        if (value > UINT32_MAX)
            return UINT32_MAX;
    }
    return static_cast<unsigned long>(value);
}

} // namespace orvThemes
