/*
 * Decides whether the commands file on disk can be kept; if so, moves outdated default keys in it,
 * otherwise has it written anew. UpdateCommandsXMLFile ties the steps together:
 * CheckCommandsXMLStatus judges the file, and the stored stamp must match as well, before
 * MoveCatalogueKeys edits it. The check has a side effect, because a file that does not parse or
 * has the wrong shape is deleted.
 */
#include "Generated/CommandsXMLCheck.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "Generated/CommandsXMLWriter.h"
#include "ORVThemes/ThemeXml.h"
#include "platform/AtomicFile.h"
#include "services/AppVersion.h"

#include <libxml/parser.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

orvThemes::XmlDocument ReadFile(const std::string& path)
{
    // Both handlers are set before parsing, so errors in a damaged file go to them and not to
    // standard error.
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
    // Text and comments between the items are passed over, and a root without children is
    // accepted.
    for (const xmlNode* child = root->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && !orvThemes::HasName(child, "CommandItem"))
            return false;
    return true;
}

// Keys the catalogue moved since a kept file was written: the command, its key-set
// column, the old default and the new one. A user's own key stays.
struct MovedKey
{
    const char* name;
    // Counted from 0 within a group of five, so 4 is the fifth key set.
    size_t column;
    const char* before;
    const char* after;
};
const MovedKey kMovedKeys[] = {
    {"ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS", 4, "Ctrl+Shift+P", "Cmd+Alt+Shift+P"},
    {"ID_EDIT_NEXT_DIFFERENCE_CHARACTERS", 4, "Ctrl+Shift+N", "Cmd+Alt+Shift+N"},
};

std::string Attribute(const xmlNode* element, const char* name)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next)
        if (orvThemes::HasName(attribute, name))
            return orvThemes::AttributeText(attribute);
    return std::string();
}

// The field with every group's column replaced where it still holds before.
bool MoveKey(std::string& field, const MovedKey& move)
{
    std::vector<std::string> columns;
    size_t start = 0;
    for (size_t end; (end = field.find(':', start)) != std::string::npos; start = end + 1)
        columns.push_back(field.substr(start, end - start));
    // The piece after the last colon. A field without a colon gives one column, so columns[0]
    // exists below.
    columns.push_back(field.substr(start));
    bool moved = false;
    // Tests columns 4, 9, 14 and so on. "::::Ctrl+Shift+N" splits into five columns and becomes
    // "::::Cmd+Alt+Shift+N"; a field with fewer than five is left as it is.
    for (size_t i = move.column; i < columns.size(); i += 5)
        if (columns[i] == move.before) {
            columns[i] = move.after;
            moved = true;
        }
    if (!moved)
        return false;
    field = columns[0];
    for (size_t i = 1; i < columns.size(); ++i)
        field += ":" + columns[i];
    return true;
}

} // namespace

// True means the file was rewritten; nothing to move, an unreadable file and a failed write all
// give false.
bool MoveCatalogueKeys(const wxString& path)
{
    const std::string native = Native(path);
    const orvThemes::XmlDocument document = ReadFile(native);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        return false;
    bool changed = false;
    for (xmlNode* item = root->children; item; item = item->next) {
        if (item->type != XML_ELEMENT_NODE || !orvThemes::HasName(item, "CommandItem"))
            continue;
        const std::string name = Attribute(item, "Name");
        for (const MovedKey& move : kMovedKeys) {
            // Read again for each move, so a second move of the same command would build on the
            // first.
            std::string field = Attribute(item, "ShortcutKey");
            if (name == move.name && MoveKey(field, move)) {
                xmlSetProp(item, BAD_CAST "ShortcutKey", BAD_CAST field.c_str());
                changed = true;
            }
        }
    }
    if (!changed)
        return false;
    const std::string text = CommandsXmlDocumentText(document.get());
    return !text.empty() && zdPlatform::ReplaceFileContents(native, text);
}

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
    // A root without a version counts as outdated, but the file stays.
    return false;
}

bool UpdateCommandsXMLFile(zdConfig& settings)
{
    // Evaluated before the stamp is looked at, so a malformed file is removed whatever the stamp
    // says.
    const bool current = CheckCommandsXMLStatus(GetCommandsXmlPath(), ZdxAppVersion());
    if (current && settings.m_commandsVersion == kCommandsVersionStamp) {
        MoveCatalogueKeys(GetCommandsXmlPath());
        return false;
    }
    const zdxCommandsXMLWriter writer;
    // The stamp is set only after a successful write; after a failure an old stamp still forces a
    // new attempt at the next call.
    if (writer.Succeeded())
        settings.m_commandsVersion = kCommandsVersionStamp;
    return writer.Succeeded();
}
