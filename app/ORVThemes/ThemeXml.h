// The XML side of theme files: reading text into a tree with libxml2's safe
// defaults, writing a tree back as text, and the small tree helpers every theme
// section reads and writes itself with.
//
// Parsing never substitutes entities, loads no DTD and never touches the network;
// the text helpers do not expand entity references either, so a document cannot
// make a value grow beyond what its own bytes hold.
#pragma once

#include <libxml/tree.h>

#include <memory>
#include <string>

namespace orvThemes {

struct XmlDocumentFree
{
    void operator()(xmlDoc* document) const;
};
using XmlDocument = std::unique_ptr<xmlDoc, XmlDocumentFree>;

// The text a node holds, as UTF-8: a text, CDATA, comment or processing node's own
// text; for an element or attribute the text of all its text and CDATA nodes in
// order. Entity references contribute nothing. Empty for a null node.
std::string GetXMLContentString(const xmlNode* node);

// Parses theme text; null when it is not well-formed XML. Typographic double quotes
// (U+201C, U+201D) count as ASCII ones. The library's error messages are discarded
// from the first call on.
XmlDocument Str2Xml(const std::string& text);

// Whether text is well-formed XML as Str2Xml parses it, and where the parser first
// stopped when it is not (message without its line end).
struct XmlTextCheck
{
    bool wellFormed = true;
    int line = 0;
    std::string message;
};
XmlTextCheck CheckXmlText(const std::string& text);

// The document as formatted UTF-8 text; empty when the library gives nothing.
// Typographic double quotes inside values are written as character references, so
// Str2Xml reads the text back as it was.
std::string Xml2Str(const xmlDoc* document);

// The handlers Str2Xml installs; both discard the message.
void xmlGenericErrorFunc(void* context, const char* format, ...);
void xmlStructuredErrorFunc(void* context, xmlErrorPtr error);

// Tree helpers.
bool HasName(const xmlNode* node, const char* name);
bool HasName(const xmlAttr* attribute, const char* name);
// The attribute's text (the text of its value node).
std::string AttributeText(const xmlAttr* attribute);
xmlNode* AppendElement(xmlNode* parent, const char* tag);
void AddAttribute(xmlNode* element, const char* name, const std::string& value);

// Reads leading decimal digits after optional white space, as a stream extraction
// of an unsigned number does; 0 when there are none. Saturates at UINT32_MAX.
unsigned long ReadDecimal(const std::string& text, size_t from = 0);

} // namespace orvThemes
