#include "Generated/CommandsXMLWriter.h"

#include "Config/NativePath.h"
#include "Generated/Commands.h"
#include "ORVThemes/ThemeXml.h"
#include "files/KeptOwnFiles.h"
#include "files/UserDirectories.h"
#include "platform/AtomicFile.h"
#include "services/AppVersion.h"
#include "services/PromptService.h"

#include <libxml/tree.h>

namespace {

std::string Utf8(const wchar_t* text)
{
    return wxString(text).utf8_string();
}

} // namespace

wxString GetCommandsXmlPath()
{
    return OwnFileInUse(GetZdxUserDirectoryPath() + wxS("/commands.xml"));
}

std::string CommandsXmlDocumentText(const xmlDoc* document)
{
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(const_cast<xmlDoc*>(document), &buffer, &size, "ASCII", 1);
    std::string text;
    if (buffer && size > 0)
        text.assign(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size));
    xmlFree(buffer);
    return text;
}

std::string CommandsXmlText(const wxString& version)
{
    orvThemes::XmlDocument document(xmlNewDoc(BAD_CAST "1.0"));
    if (!document)
        return std::string();
    xmlNode* root = xmlNewNode(nullptr, BAD_CAST "COMMANDS");
    if (!root)
        return std::string();
    xmlDocSetRootElement(document.get(), root);
    orvThemes::AddAttribute(root, "version", Utf8(version.wc_str()));
    for (const Commands* command = GetCommandIdLookupTable(); command->Name; ++command) {
        xmlNode* item = orvThemes::AppendElement(root, "CommandItem");
        const std::pair<const char*, const wchar_t*> fields[] = {
            {"Label", command->Label},
            {"Name", command->Name},
            {"ID", command->ID},
            {"ShortcutKey", command->ShortcutKey},
            {"CustomShortcut", command->CustomShortcut},
            {"Style", command->Style},
            {"Description", command->Description},
            {"Group", command->Group},
            {"bitmap", command->bitmap},
            {"CustomLabel", command->CustomLabel}};
        for (const auto& [name, value] : fields)
            orvThemes::AddAttribute(item, name, Utf8(value));
    }
    return CommandsXmlDocumentText(document.get());
}

zdxCommandsXMLWriter::zdxCommandsXMLWriter()
{
    LoadCommands();
}

void zdxCommandsXMLWriter::LoadCommands()
{
    m_succeeded = WriteXMLFromStructs();
    if (!m_succeeded)
        ZDxMessageBox(L"Error in writing XML !!!", zdxBoxStyle::kOkCentre, kToolkitCaption);
}

bool zdxCommandsXMLWriter::WriteXMLFromStructs()
{
    const std::string text = CommandsXmlText(ZdxAppVersion());
    if (text.empty())
        return false;
    return zdPlatform::ReplaceFileContents(Native(GetCommandsXmlPath()), text);
}
