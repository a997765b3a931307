// The menu configuration dialog's state without its window: the menu tree read from
// the menu document, each menu with its entry list, every edit of the tree and the
// entries, the Defaults sources built in memory, and the writers of the menu file
// and of the custom labels in the commands file. User-interface thread.
//
// Names used here for the dialog's members: the tree item payload (UID, label and
// entry list) is zdxMenuTreeNode; the document edits by UID take a NewMenu.
#pragma once

#include "menus/CommandMaps.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

// The entry forms: a command's text form, a submenu entry (Label = the submenu's
// label, Name "Menu", ID = its UID), or the word "Separator".
enum class zdxMenuEntryKind
{
    Command,
    Separator,
    Submenu,
};
zdxMenuEntryKind MenuEntryKind(const wxString& entry);
wxString SubmenuEntry(const wxString& label, const wxString& uid);
// The text the menu list shows for an entry: its custom label, else its label,
// without the first "&", translated.
wxString MenuEntryText(const wxString& entry);
// A label without its first "&".
wxString WithoutFirstAmpersand(const wxString& label);

// The parsed menu document (held by the model, defined where it is read).
struct zdxMenuDocument;

struct zdxMenuTreeNode
{
    wxString uid;   // "0" for the root
    wxString label; // as stored, "&" included
    wxString shown; // the text the tree shows
    std::vector<wxString> entries;
    std::vector<zdxMenuTreeNode> children; // child menus in tree order
};

// A tree item by the child positions from the root; empty: the root.
using zdxMenuPath = std::vector<std::size_t>;

struct NewMenu
{
    wxString m_parentUID; // "0": the menu bar itself
    wxString m_menuUID;
    wxString m_menuLabel;
};

class zdxMenuConfigModel
{
public:
    enum class LabelEdit
    {
        kPlain,
        kNaming,   // the first label of a menu Add New made
        kRenaming, // Rename started the edit
    };

    // commands: the menu command map (with the user's custom labels); it must outlive
    // the model.
    explicit zdxMenuConfigModel(const zdxCommandMap& commands);
    ~zdxMenuConfigModel();
    zdxMenuConfigModel(zdxMenuConfigModel&&) noexcept;

    // Reads the menu file; when it is missing, does not parse or has no "MenuBar", the
    // built-in template is read instead and false returned.
    bool LoadFile(const wxString& path);
    // Reads a document held in memory; false, changing nothing, when it does not parse
    // or has no "MenuBar".
    bool LoadText(const std::string& text);

    // Defaults: the built-in menus (deleteUser), or them with the user's own from the
    // menu file at menuPath (restoreDefaults alone); false with the reason when the
    // source cannot be built or read, leaving the document and tree as they were.
    // Neither box: nothing changes, true.
    bool RestoreDefaults(bool restoreDefaults, bool deleteUser, const wxString& menuPath,
                         wxString& error);

    // The tree has a root item (a MenuBar with at least one child node).
    bool HasRoot() const { return m_hasRoot; }
    const zdxMenuTreeNode& Root() const { return m_root; }
    // Null for a path the tree lacks.
    const zdxMenuTreeNode* Node(const zdxMenuPath& path) const;
    bool Modified() const { return m_modified; }

    // Menus. Each returns the path of the item to select afterwards.
    zdxMenuPath AddNewMenu(const zdxMenuPath& parent);
    void EndLabelEdit(const zdxMenuPath& item, const wxString& label, LabelEdit state);
    // After Yes; false for the root or a path the tree lacks.
    bool DeleteMenu(const zdxMenuPath& item);
    zdxMenuPath MoveMenuUp(const zdxMenuPath& item);
    zdxMenuPath MoveMenuDown(const zdxMenuPath& item);

    // Entries of a menu; selected rows ascending. Each returns the rows to select.
    // texts: the command list's hidden texts ("Separator-" for the separator row).
    std::vector<unsigned> AddEntries(const zdxMenuPath& item, const std::vector<wxString>& texts,
                                     const std::vector<unsigned>& selectedRows);
    int RemoveEntries(const zdxMenuPath& item, const std::vector<unsigned>& selectedRows);
    std::vector<unsigned> MoveEntriesUp(const zdxMenuPath& item,
                                        const std::vector<unsigned>& selectedRows);
    std::vector<unsigned> MoveEntriesDown(const zdxMenuPath& item,
                                          const std::vector<unsigned>& selectedRows);
    // Only command rows take a custom label; a cancelled edit changes nothing. True
    // when stored.
    static bool CanTakeCustomLabel(const wxString& entry);
    bool SetCustomLabel(const zdxMenuPath& item, unsigned row, const wxString& text,
                        bool cancelled);

    // The menu document with its MenuBar built from the tree, as the file takes it.
    std::string MenuDocumentText() const;
    // The custom labels of every command entry at every depth, by id name.
    std::map<wxString, wxString> CustomLabels() const;
    // OK: writes the menu file once, then the custom labels into the commands file
    // once; false with the file and the reason when either write fails (the old file
    // is left whole).
    bool Save(const wxString& menuPath, const wxString& commandsPath, wxString& error) const;

    // Edits of the document by UID, saved to path at once; false when no menu has the
    // UID (nothing saved) or the write failed (error set).
    bool RenameMenu(const wxString& uid, const wxString& label, const wxString& path,
                    wxString& error);
    bool AddNewMenu(const NewMenu& menu, const wxString& path, wxString& error);
    bool DeleteMenu(const wxString& uid, const wxString& path, wxString& error);

private:
    zdxMenuTreeNode* MutableNode(const zdxMenuPath& path);
    void BuildTree();
    zdxMenuPath MoveMenu(const zdxMenuPath& item, bool up);
    bool SaveDocument(const wxString& path, wxString& error) const;

    const zdxCommandMap& m_commands;
    std::unique_ptr<zdxMenuDocument> m_document;
    zdxMenuTreeNode m_root;
    bool m_hasRoot = false;
    bool m_modified = false;
};

// Stores each label as the "CustomLabel" of the first element of the commands file
// whose "Name" is its id name, in one read and one replacement of the file; false with
// the reason when the file cannot be read or written. No labels: nothing is touched.
bool StoreCustomLabels(const wxString& path, const std::map<wxString, wxString>& labels,
                       wxString& error);
