#include "Generated/CommandsXMLCheck.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "Generated/CommandsXMLWriter.h"
#include "ORVThemes/ThemeXml.h"
#include "services/AppVersion.h"

#include <libxml/parser.h>

#include <unistd.h>

namespace {

orvThemes::XmlDocument ReadFile(const std::string& path)
{
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return nullptr;
    // The defaults leave entities and DTDs alone; NONET keeps the network out.
    orvThemes::XmlDocument document(
        xmlCtxtReadFile(context, path.c_str(), nullptr, XML_PARSE_NONET));
    xmlFreeParserCtxt(context);
    return document;
}

bool HoldsOnlyCommandItems(const xmlNode* root)
{
    for (const xmlNode* child = root->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && !orvThemes::HasName(child, "CommandItem"))
            return false;
    return true;
}

} // namespace

bool CheckCommandsXMLStatus(const wxString& path, const wxString& version)
{
    const std::string native = Native(path);
    if (::access(native.c_str(), F_OK) != 0)
        return false;
    const orvThemes::XmlDocument document = ReadFile(native);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root || !orvThemes::HasName(root, "COMMANDS") || !HoldsOnlyCommandItems(root)) {
        ::unlink(native.c_str());
        return false;
    }
    for (const xmlAttr* attribute = root->properties; attribute; attribute = attribute->next)
        if (orvThemes::HasName(attribute, "version"))
            return wxString::FromUTF8(orvThemes::AttributeText(attribute).c_str()) == version;
    return false;
}

bool UpdateCommandsXMLFile(zdConfig& settings)
{
    const bool current = CheckCommandsXMLStatus(GetCommandsXmlPath(), ZdxAppVersion());
    if (current && settings.m_commandsVersion == kCommandsVersionStamp)
        return false;
    const zdxCommandsXMLWriter writer;
    if (writer.Succeeded())
        settings.m_commandsVersion = kCommandsVersionStamp;
    return writer.Succeeded();
}
