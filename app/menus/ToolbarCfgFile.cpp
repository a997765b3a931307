#include "menus/ToolbarCfgFile.h"

#include "Config/NativePath.h"
#include "common/UuidText.h"
#include "menus/MenuXml.h"
#include "platform/AtomicFile.h"
#include "services/PromptService.h"

#include <wx/translation.h>

#include <unistd.h>

namespace {

// The XML escapes, and character references for the blanks a reader would otherwise
// turn into spaces, so every name reads back as it was.
std::string Escaped(const wxString& value)
{
    std::string text;
    for (const char c : value.utf8_string()) {
        switch (c) {
        case '&':
            text += "&amp;";
            break;
        case '<':
            text += "&lt;";
            break;
        case '>':
            text += "&gt;";
            break;
        case '"':
            text += "&quot;";
            break;
        case '\t':
            text += "&#9;";
            break;
        case '\n':
            text += "&#10;";
            break;
        case '\r':
            text += "&#13;";
            break;
        default:
            text += c;
        }
    }
    return text;
}

void Show(const wchar_t* message)
{
    ZDxMessageBox(wxGetTranslation(message).wc_str(), zdxBoxStyle::kOkCentre);
}

bool Exists(const wxString& path)
{
    return ::access(Native(path).c_str(), F_OK) == 0;
}

} // namespace

CToolbarCfgFile::CToolbarCfgFile(const wxString& path, const zdxCommandMap& commands)
    : m_path(path), m_commands(commands)
{
}

void CToolbarCfgFile::CheckFileIsAccesible()
{
    m_accessible = !m_path.empty() && ::access(Native(m_path).c_str(), R_OK | W_OK) == 0;
}

orvThemes::XmlDocument CToolbarCfgFile::ParseChecked(bool showMessages)
{
    orvThemes::XmlDocument document = ReadMenuXmlFile(m_path);
    const wchar_t* problem = nullptr;
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!document)
        problem = L"Failed to parse toolbar data file.";
    else if (!root)
        problem = L"Toolbar data file is empty.";
    else if (!orvThemes::HasName(root, "ZDX_MENU_TOOL"))
        problem = L"Cannot parse toolbar data file. Incorrect content.";
    if (!problem)
        return document;
    if (showMessages)
        Show(problem);
    return nullptr;
}

bool CToolbarCfgFile::Load(zdxToolbarMap& toolbars, bool withIds)
{
    if (!Exists(m_path))
        return false;
    CheckFileIsAccesible();
    if (!m_accessible)
        return false;
    toolbars.clear();
    const orvThemes::XmlDocument document = ParseChecked(true);
    if (!document)
        return false;
    BuildMap(xmlDocGetRootElement(document.get())->children, toolbars, withIds);
    return true;
}

bool CToolbarCfgFile::LoadToolbarsFromFile(zdxToolbarMap& toolbars)
{
    return Load(toolbars, true);
}

bool CToolbarCfgFile::LoadToolbarsFromFile_v2Format(zdxToolbarMap& toolbars)
{
    return Load(toolbars, false);
}

void CToolbarCfgFile::CreateToolBarMap(const xmlNode* first, zdxToolbarMap& toolbars) const
{
    BuildMap(first, toolbars, true);
}

void CToolbarCfgFile::CreateToolBarMap_v2Format(const xmlNode* first, zdxToolbarMap& toolbars) const
{
    BuildMap(first, toolbars, false);
}

void CToolbarCfgFile::BuildMap(const xmlNode* first, zdxToolbarMap& toolbars, bool withIds) const
{
    const xmlNode* list = first;
    while (list && !(list->type == XML_ELEMENT_NODE && orvThemes::HasName(list, "ToolBar")))
        list = list->next;
    if (!list)
        return;
    for (const xmlNode* node = list->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !orvThemes::HasName(node, "ToolBarName"))
            continue;
        const wxString name = AttributeValue(node, "Label");
        if (CToolbar::FindTBDataItem(toolbars, name) != toolbars.end())
            continue;
        CToolbar toolbar;
        toolbar.m_name = name;
        for (const xmlNode* child = node->children; child; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            if (withIds && orvThemes::HasName(child, "ToolbarID")) {
                const wxString id = AttributeValue(child, "IDValue");
                toolbar.m_id = id.empty() ? orv::GenerateUUID() : id;
            } else if (orvThemes::HasName(child, "Separator")) {
                toolbar.m_items.push_back(CToolbarItem::Separator());
            } else {
                const auto command = m_commands.find(AttributeValue(child, "IDName"));
                if (command != m_commands.end())
                    toolbar.m_items.emplace_back(StringToCommandObject(command->second));
            }
        }
        const int number = static_cast<int>(toolbars.size());
        toolbars[number] = std::move(toolbar);
    }
}

std::string CToolbarCfgFile::ToolbarFileText(const zdxToolbarMap& toolbars)
{
    std::string text = "<?xml version=\"1.0\"?>\n<ZDX_MENU_TOOL version=\"" +
                       std::to_string(kToolbarFileVersion) + "\">\n \n<ToolBar>\n";
    for (const auto& [number, toolbar] : toolbars) {
        text += "<ToolBarName Label=\"" + Escaped(toolbar.m_name) + "\">\n";
        text += "<ToolbarID IDValue = \"" + Escaped(toolbar.m_id) + "\" /> \n";
        for (const CToolbarItem& item : toolbar.m_items) {
            if (item.m_separator)
                text += "<Separator/>\n";
            else
                text += "<CommandItem IDName =\"" + Escaped(item.m_command.Name) + "\" /> \n";
        }
        text += "</ToolBarName> \n";
    }
    text += "</ToolBar>\n</ZDX_MENU_TOOL> \n";
    return text;
}

bool CToolbarCfgFile::SaveToolbarsToFile(zdxToolbarMap toolbars, std::string* error)
{
    if (Exists(m_path)) {
        CheckFileIsAccesible();
        if (!m_accessible) {
            if (error)
                *error = "the file cannot be read and written";
            return false;
        }
    }
    return zdPlatform::ReplaceFileContents(Native(m_path), ToolbarFileText(toolbars), error);
}

bool CToolbarCfgFile::GetToolbarVersionInFile(unsigned int& version)
{
    if (!Exists(m_path))
        return false;
    CheckFileIsAccesible();
    if (!m_accessible)
        return false;
    const orvThemes::XmlDocument document = ParseChecked(true);
    if (!document)
        return false;
    const std::string text =
        AttributeValue(xmlDocGetRootElement(document.get()), "version").utf8_string();
    version = text.find('.') != std::string::npos
                  ? 0
                  : static_cast<unsigned>(orvThemes::ReadDecimal(text));
    return true;
}
