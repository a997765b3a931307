#include "menus/MenuConfigModel.h"

#include "Config/NativePath.h"
#include "common/UuidText.h"
#include "menus/MenuFileBlocks.h"
#include "menus/MenuRestore.h"
#include "menus/MenuTemplate.h"
#include "menus/MenuXml.h"
#include "platform/AtomicFile.h"

#include <wx/filefn.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

const wxString kSeparatorEntry = wxS("Separator");
const wxString kSubmenuName = wxS("Menu");
const wxString kNewMenuLabel = wxS("New Item");

bool IsElement(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && orvThemes::HasName(node, name);
}

const xmlChar* Utf8(const std::string& text)
{
    return reinterpret_cast<const xmlChar*>(text.c_str());
}

xmlNode* NewElement(xmlNode* parent, const char* name)
{
    return xmlNewChild(parent, nullptr, BAD_CAST name, nullptr);
}

void SetAttribute(xmlNode* element, const char* name, const wxString& value)
{
    xmlSetProp(element, BAD_CAST name, Utf8(value.utf8_string()));
}

xmlNode* MenuBarOf(xmlDoc* document)
{
    return const_cast<xmlNode*>(FirstChildElement(xmlDocGetRootElement(document), "MenuBar"));
}

std::string TemplateText()
{
    std::string text;
    for (const wxString& line : MenuTemplateLines())
        text += line.utf8_string() + '\n';
    return text;
}

// The blanks a read file had between its elements; libxml2 lays out (one element a line)
// only elements whose children are all elements.
void DropBlankText(xmlNode* first)
{
    for (xmlNode* node = first; node;) {
        xmlNode* next = node->next;
        if (xmlIsBlankNode(node)) {
            xmlUnlinkNode(node);
            xmlFreeNode(node);
        } else if (node->type == XML_ELEMENT_NODE) {
            DropBlankText(node->children);
        }
        node = next;
    }
}

std::string DocumentBytes(xmlDoc* document, const char* encoding)
{
    orvThemes::XmlDocument copy(xmlCopyDoc(document, 1));
    if (!copy)
        return std::string();
    DropBlankText(xmlDocGetRootElement(copy.get()));
    xmlChar* buffer = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(copy.get(), &buffer, &size, encoding, 1);
    std::string bytes(buffer ? reinterpret_cast<const char*>(buffer) : "",
                      buffer ? static_cast<std::size_t>(size) : 0);
    xmlFree(buffer);
    return bytes;
}

// ASCII, the other characters as references; a name ASCII cannot hold (a non-ASCII
// element name) makes the document UTF-8 instead, so nothing is lost.
std::string DocumentBytes(xmlDoc* document)
{
    const std::string ascii = DocumentBytes(document, "ASCII");
    return ReadMenuXmlText(ascii) ? ascii : DocumentBytes(document, "UTF-8");
}

bool WriteBytes(const wxString& path, const std::string& bytes, wxString& error)
{
    std::string reason;
    if (zdPlatform::ReplaceFileContents(Native(path), bytes, &reason))
        return true;
    error =
        wxString::Format(_("\"%s\" could not be written: %s."), path, wxString::FromUTF8(reason));
    return false;
}

void WriteMenu(xmlNode* parent, const zdxMenuTreeNode& node)
{
    xmlNode* menu = NewElement(parent, "Menu");
    SetAttribute(menu, "Label", node.label);
    SetAttribute(menu, "UID", node.uid);
    // Each submenu entry takes the next child menu in tree order, so submenus keep
    // their places among the commands and follow the tree's order.
    std::size_t nextChild = 0;
    for (const wxString& entry : node.entries) {
        switch (MenuEntryKind(entry)) {
        case zdxMenuEntryKind::Submenu:
            if (nextChild < node.children.size())
                WriteMenu(menu, node.children[nextChild++]);
            break;
        case zdxMenuEntryKind::Separator:
            NewElement(menu, "Separator");
            break;
        case zdxMenuEntryKind::Command:
            SetAttribute(NewElement(menu, "CommandItem"), "IDName",
                         StringToCommandObject(entry).Name);
            break;
        }
    }
    // Child menus whose submenu entries were taken out still show in the tree: they go
    // after the last entry rather than vanish.
    for (; nextChild < node.children.size(); ++nextChild)
        WriteMenu(menu, node.children[nextChild]);
}

void CollectLabels(const zdxMenuTreeNode& node, std::map<wxString, wxString>& labels)
{
    for (const wxString& entry : node.entries) {
        if (MenuEntryKind(entry) != zdxMenuEntryKind::Command)
            continue;
        const CommandObject command = StringToCommandObject(entry);
        if (!command.CustomLabel.empty() && !command.Name.empty())
            labels[command.Name] = command.CustomLabel;
    }
    for (const zdxMenuTreeNode& child : node.children)
        CollectLabels(child, labels);
}

xmlNode* FindMenuByUid(xmlNode* first, const wxString& uid)
{
    for (xmlNode* node = first; node; node = node->next) {
        if (!IsElement(node, "Menu"))
            continue;
        if (AttributeValue(node, "UID") == uid)
            return node;
        if (xmlNode* inner = FindMenuByUid(node->children, uid))
            return inner;
    }
    return nullptr;
}

// Reads a menu's child nodes into its entries and child menus. A command whose id
// name the table lacks, or that has no label, is left out.
void ReadMenu(const xmlNode* first, zdxMenuTreeNode& node, const zdxCommandMap& commands)
{
    for (const xmlNode* child = first; child; child = child->next) {
        if (IsElement(child, "Menu")) {
            zdxMenuTreeNode menu;
            menu.label = AttributeValue(child, "Label");
            menu.uid = AttributeValue(child, "UID");
            menu.shown = wxGetTranslation(WithoutFirstAmpersand(menu.label));
            node.entries.push_back(SubmenuEntry(menu.label, menu.uid));
            ReadMenu(child->children, menu, commands);
            node.children.push_back(std::move(menu));
        } else if (IsElement(child, "CommandItem")) {
            const auto command = commands.find(AttributeValue(child, "IDName"));
            if (command != commands.end() && !StringToCommandObject(command->second).Label.empty())
                node.entries.push_back(command->second);
        } else if (IsElement(child, "Separator")) {
            node.entries.push_back(kSeparatorEntry);
        }
    }
}

} // namespace

struct zdxMenuDocument
{
    orvThemes::XmlDocument document;
};

zdxMenuConfigModel::zdxMenuConfigModel(const zdxCommandMap& commands) : m_commands(commands) {}
zdxMenuConfigModel::~zdxMenuConfigModel() = default;
zdxMenuConfigModel::zdxMenuConfigModel(zdxMenuConfigModel&&) noexcept = default;

zdxMenuEntryKind MenuEntryKind(const wxString& entry)
{
    const CommandObject command = StringToCommandObject(entry);
    if (command.Name == kSubmenuName)
        return zdxMenuEntryKind::Submenu;
    if (command.Label == kSeparatorEntry)
        return zdxMenuEntryKind::Separator;
    return zdxMenuEntryKind::Command;
}

wxString SubmenuEntry(const wxString& label, const wxString& uid)
{
    CommandObject command;
    // A "|" would shift the fields and make the entry a command; the entry's label is
    // only shown (the file takes the menu's own label), so a broken bar stands in.
    command.Label = label;
    command.Label.Replace(wxS("|"), wxString(wxUniChar(0x00A6)));
    command.Name = kSubmenuName;
    command.ID = uid;
    return CommandObjectToString(command);
}

wxString WithoutFirstAmpersand(const wxString& label)
{
    wxString text = label;
    const std::size_t ampersand = text.find(wxS('&'));
    if (ampersand != wxString::npos)
        text.erase(ampersand, 1);
    return text;
}

wxString MenuEntryText(const wxString& entry)
{
    const CommandObject command = StringToCommandObject(entry);
    return wxGetTranslation(
        WithoutFirstAmpersand(command.CustomLabel.empty() ? command.Label : command.CustomLabel));
}

bool zdxMenuConfigModel::LoadFile(const wxString& path)
{
    orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    if (document && MenuBarOf(document.get())) {
        m_document = std::make_unique<zdxMenuDocument>(zdxMenuDocument{std::move(document)});
        BuildTree();
        return true;
    }
    LoadText(TemplateText());
    return false;
}

bool zdxMenuConfigModel::LoadText(const std::string& text)
{
    orvThemes::XmlDocument document = ReadMenuXmlText(text);
    if (!document || !MenuBarOf(document.get()))
        return false;
    m_document = std::make_unique<zdxMenuDocument>(zdxMenuDocument{std::move(document)});
    BuildTree();
    return true;
}

void zdxMenuConfigModel::BuildTree()
{
    m_root = zdxMenuTreeNode();
    m_root.uid = wxS("0");
    m_root.shown = wxGetTranslation(kSubmenuName);
    const xmlNode* menuBar = MenuBarOf(m_document->document.get());
    m_hasRoot = menuBar->children != nullptr;
    for (const xmlNode* node = menuBar->children; node; node = node->next) {
        if (!IsElement(node, "Menu"))
            continue;
        zdxMenuTreeNode menu;
        menu.label = AttributeValue(node, "Label");
        menu.uid = AttributeValue(node, "UID");
        menu.shown = wxGetTranslation(WithoutFirstAmpersand(menu.label));
        ReadMenu(node->children, menu, m_commands);
        m_root.children.push_back(std::move(menu));
    }
}

bool zdxMenuConfigModel::RestoreDefaults(bool restoreDefaults, bool deleteUser,
                                         const wxString& menuPath, wxString& error)
{
    if (!restoreDefaults && !deleteUser)
        return true;
    std::string text;
    if (deleteUser) {
        text = TemplateText();
    } else {
        wxString userText;
        const wxString merged =
            ReadMenuFileText(menuPath, userText) ? MergeDefaultAndUserMenus(userText) : wxString();
        if (merged.empty()) {
            error = wxString::Format(_("The menus of \"%s\" could not be read; the menus are left "
                                       "as they were."),
                                     menuPath);
            return false;
        }
        text = merged.utf8_string();
    }
    if (!LoadText(text)) {
        error = _("The default menus could not be read; the menus are left as they were.");
        return false;
    }
    m_modified = true;
    return true;
}

const zdxMenuTreeNode* zdxMenuConfigModel::Node(const zdxMenuPath& path) const
{
    return const_cast<zdxMenuConfigModel*>(this)->MutableNode(path);
}

zdxMenuTreeNode* zdxMenuConfigModel::MutableNode(const zdxMenuPath& path)
{
    if (!m_hasRoot)
        return nullptr;
    zdxMenuTreeNode* node = &m_root;
    for (const std::size_t index : path) {
        if (index >= node->children.size())
            return nullptr;
        node = &node->children[index];
    }
    return node;
}

zdxMenuPath zdxMenuConfigModel::AddNewMenu(const zdxMenuPath& parent)
{
    zdxMenuTreeNode* node = MutableNode(parent);
    if (!node)
        return parent;
    zdxMenuTreeNode menu;
    menu.uid = orv::GenerateUUID();
    menu.label = kNewMenuLabel;
    menu.shown = kNewMenuLabel;
    node->entries.push_back(SubmenuEntry(menu.label, menu.uid));
    node->children.push_back(std::move(menu));
    m_modified = true;
    zdxMenuPath path = parent;
    path.push_back(node->children.size() - 1);
    return path;
}

void zdxMenuConfigModel::EndLabelEdit(const zdxMenuPath& item, const wxString& label,
                                      LabelEdit state)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (label.empty() || !node || item.empty())
        return;
    const wxString old = node->shown;
    node->shown = label;
    node->label = label;
    zdxMenuTreeNode* parent = MutableNode(zdxMenuPath(item.begin(), item.end() - 1));
    if (state == LabelEdit::kNaming) {
        if (!parent->entries.empty())
            parent->entries.pop_back();
        parent->entries.push_back(SubmenuEntry(label, node->uid));
    } else if (state == LabelEdit::kRenaming && item.size() > 1) {
        for (wxString& entry : parent->entries)
            if (MenuEntryKind(entry) == zdxMenuEntryKind::Submenu &&
                StringToCommandObject(entry).Label == old) {
                entry = SubmenuEntry(label, node->uid);
                break;
            }
    }
    m_modified = true;
}

bool zdxMenuConfigModel::DeleteMenu(const zdxMenuPath& item)
{
    if (item.empty() || !MutableNode(item))
        return false;
    zdxMenuTreeNode* parent = MutableNode(zdxMenuPath(item.begin(), item.end() - 1));
    const wxString shown = parent->children[item.back()].shown;
    const auto entry =
        std::find_if(parent->entries.begin(), parent->entries.end(), [&shown](const wxString& e) {
            return MenuEntryKind(e) == zdxMenuEntryKind::Submenu &&
                   StringToCommandObject(e).Label == shown;
        });
    if (entry != parent->entries.end())
        parent->entries.erase(entry);
    parent->children.erase(parent->children.begin() + static_cast<long>(item.back()));
    m_modified = true;
    return true;
}

zdxMenuPath zdxMenuConfigModel::MoveMenu(const zdxMenuPath& item, bool up)
{
    m_modified = true;
    if (item.empty() || !MutableNode(item))
        return item;
    std::vector<zdxMenuTreeNode>& siblings =
        MutableNode(zdxMenuPath(item.begin(), item.end() - 1))->children;
    const std::size_t at = item.back();
    if (up ? at == 0 : at + 1 >= siblings.size())
        return item;
    const std::size_t to = up ? at - 1 : at + 1;
    std::swap(siblings[at], siblings[to]);
    zdxMenuPath moved = item;
    moved.back() = to;
    return moved;
}

zdxMenuPath zdxMenuConfigModel::MoveMenuUp(const zdxMenuPath& item)
{
    return MoveMenu(item, true);
}

zdxMenuPath zdxMenuConfigModel::MoveMenuDown(const zdxMenuPath& item)
{
    return MoveMenu(item, false);
}

std::vector<unsigned> zdxMenuConfigModel::AddEntries(const zdxMenuPath& item,
                                                     const std::vector<wxString>& texts,
                                                     const std::vector<unsigned>& selectedRows)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (!node)
        return selectedRows;
    const std::size_t position =
        selectedRows.empty() ? node->entries.size()
                             : std::min<std::size_t>(selectedRows.back() + 1, node->entries.size());
    for (const wxString& text : texts)
        node->entries.insert(node->entries.begin() + static_cast<long>(position),
                             text == wxS("Separator-") ? kSeparatorEntry : text);
    m_modified = true;
    std::vector<unsigned> rows;
    for (std::size_t i = 0; i < texts.size(); ++i)
        rows.push_back(static_cast<unsigned>(position + i));
    return rows;
}

int zdxMenuConfigModel::RemoveEntries(const zdxMenuPath& item,
                                      const std::vector<unsigned>& selectedRows)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (!node)
        return -1;
    m_modified = true;
    if (selectedRows.empty())
        return -1;
    for (auto row = selectedRows.rbegin(); row != selectedRows.rend(); ++row)
        if (*row < node->entries.size())
            node->entries.erase(node->entries.begin() + static_cast<long>(*row));
    if (node->entries.empty())
        return -1;
    return static_cast<int>(std::min<std::size_t>(selectedRows.back(), node->entries.size() - 1));
}

std::vector<unsigned> zdxMenuConfigModel::MoveEntriesUp(const zdxMenuPath& item,
                                                        const std::vector<unsigned>& selectedRows)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (!node)
        return selectedRows;
    m_modified = true;
    if (selectedRows.empty() || selectedRows.front() == 0 ||
        selectedRows.back() >= node->entries.size())
        return selectedRows;
    std::vector<unsigned> moved;
    for (const unsigned row : selectedRows) {
        std::swap(node->entries[row], node->entries[row - 1]);
        moved.push_back(row - 1);
    }
    return moved;
}

std::vector<unsigned> zdxMenuConfigModel::MoveEntriesDown(const zdxMenuPath& item,
                                                          const std::vector<unsigned>& selectedRows)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (!node || selectedRows.empty() || selectedRows.back() + 1 >= node->entries.size())
        return selectedRows;
    std::vector<unsigned> moved(selectedRows.size());
    for (std::size_t i = selectedRows.size(); i-- > 0;) {
        std::swap(node->entries[selectedRows[i]], node->entries[selectedRows[i] + 1]);
        moved[i] = selectedRows[i] + 1;
    }
    m_modified = true;
    return moved;
}

bool zdxMenuConfigModel::CanTakeCustomLabel(const wxString& entry)
{
    return MenuEntryKind(entry) == zdxMenuEntryKind::Command &&
           !StringToCommandObject(entry).Name.empty();
}

bool zdxMenuConfigModel::SetCustomLabel(const zdxMenuPath& item, unsigned row, const wxString& text,
                                        bool cancelled)
{
    zdxMenuTreeNode* node = MutableNode(item);
    if (cancelled || !node || row >= node->entries.size() ||
        !CanTakeCustomLabel(node->entries[row]))
        return false;
    CommandObject command = StringToCommandObject(node->entries[row]);
    command.CustomLabel = text;
    node->entries[row] = CommandObjectToString(command);
    m_modified = true;
    return true;
}

std::string zdxMenuConfigModel::MenuDocumentText() const
{
    if (!m_document)
        return std::string();
    orvThemes::XmlDocument copy(xmlCopyDoc(m_document->document.get(), 1));
    if (!copy)
        return std::string();
    if (xmlNode* old = MenuBarOf(copy.get())) {
        xmlUnlinkNode(old);
        xmlFreeNode(old);
    }
    xmlNode* menuBar = NewElement(xmlDocGetRootElement(copy.get()), "MenuBar");
    for (const zdxMenuTreeNode& menu : m_root.children)
        WriteMenu(menuBar, menu);
    return DocumentBytes(copy.get());
}

std::map<wxString, wxString> zdxMenuConfigModel::CustomLabels() const
{
    std::map<wxString, wxString> labels;
    CollectLabels(m_root, labels);
    return labels;
}

bool zdxMenuConfigModel::Save(const wxString& menuPath, const wxString& commandsPath,
                              wxString& error) const
{
    const std::string text = MenuDocumentText();
    if (text.empty()) {
        error = wxString::Format(_("\"%s\" could not be written: there are no menus."), menuPath);
        return false;
    }
    return WriteBytes(menuPath, text, error) &&
           StoreCustomLabels(commandsPath, CustomLabels(), error);
}

bool zdxMenuConfigModel::SaveDocument(const wxString& path, wxString& error) const
{
    return WriteBytes(path, DocumentBytes(m_document->document.get()), error);
}

bool zdxMenuConfigModel::RenameMenu(const wxString& uid, const wxString& label,
                                    const wxString& path, wxString& error)
{
    xmlNode* menuBar = m_document ? MenuBarOf(m_document->document.get()) : nullptr;
    xmlNode* target = menuBar ? FindMenuByUid(menuBar->children, uid) : nullptr;
    if (!target)
        return false;
    SetAttribute(target, "Label", label);
    return SaveDocument(path, error);
}

bool zdxMenuConfigModel::AddNewMenu(const NewMenu& menu, const wxString& path, wxString& error)
{
    xmlNode* menuBar = m_document ? MenuBarOf(m_document->document.get()) : nullptr;
    xmlNode* target = !menuBar || menu.m_parentUID == wxS("0")
                          ? menuBar
                          : FindMenuByUid(menuBar->children, menu.m_parentUID);
    if (!target)
        return false;
    xmlNode* added = NewElement(target, "Menu");
    SetAttribute(added, "Label", menu.m_menuLabel);
    SetAttribute(added, "UID", menu.m_menuUID);
    return SaveDocument(path, error);
}

bool zdxMenuConfigModel::DeleteMenu(const wxString& uid, const wxString& path, wxString& error)
{
    xmlNode* menuBar = m_document ? MenuBarOf(m_document->document.get()) : nullptr;
    xmlNode* target = menuBar ? FindMenuByUid(menuBar->children, uid) : nullptr;
    if (!target)
        return false;
    xmlUnlinkNode(target);
    xmlFreeNode(target);
    return SaveDocument(path, error);
}

bool StoreCustomLabels(const wxString& path, const std::map<wxString, wxString>& labels,
                       wxString& error)
{
    if (labels.empty())
        return true;
    // The program writes the file at start-up; without one there is nothing to update.
    if (!wxFileExists(path))
        return true;
    const orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root) {
        error = wxString::Format(_("The custom labels could not be stored: \"%s\" cannot be read."),
                                 path);
        return false;
    }
    bool changed = false;
    for (const auto& [name, label] : labels)
        for (xmlNode* node = root->children; node; node = node->next) {
            if (node->type != XML_ELEMENT_NODE || AttributeValue(node, "Name") != name)
                continue;
            if (AttributeValue(node, "CustomLabel") != label) {
                SetAttribute(node, "CustomLabel", label);
                changed = true;
            }
            break;
        }
    return !changed || WriteBytes(path, DocumentBytes(document.get()), error);
}
