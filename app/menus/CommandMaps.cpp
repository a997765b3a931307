/*
 * Fills one map from the command catalogue, then lays the user's commands file over it and builds
 * the accelerator list. The catalogue tables have to be filled before LoadCommandsXML runs, since
 * elements whose name the map lacks are skipped. Records are held as text, so a change decodes
 * one, edits it and stores it back.
 */
#include "menus/CommandMaps.h"

#include "Generated/Commands.h"
#include "menus/KeyAssignment.h"
#include "menus/MenuXml.h"

#include <set>

void zdxCommandMaps::Clear()
{
    m_commands.clear();
}

void zdxCommandMaps::Store(const wxString& name, const wxString& text)
{
    m_commands[name] = text;
}

void zdxCommandMaps::InitToolbarAndMenuCommandTables()
{
    const Commands* table = GetCommandIdLookupTable();
    if (!table)
        return;
    // Reached only with a table, so a missing catalogue leaves the previous content in place.
    Clear();
    for (const Commands* record = table; record->Name; ++record)
        Store(record->Name, CommandObjectToString(CommandObject(*record)));
}

bool zdxCommandMaps::FindMenuCommand(const wxString& idName, CommandObject& command) const
{
    const auto found = m_commands.find(idName);
    if (found == m_commands.end())
        return false;
    command = StringToCommandObject(found->second);
    return true;
}

bool zdxCommandMaps::LoadCommandsXML(const wxString& path, int keyMapMode)
{
    // Emptied before the file is read, so a failed read cannot leave keys from an earlier load.
    m_accelerators.clear();
    const orvThemes::XmlDocument document = ReadMenuXmlFile(path);
    const xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (!root)
        return false;
    std::set<wxString> seen;
    for (const xmlNode* node = root->children; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const wxString name = AttributeValue(node, "Name");
        CommandObject command;
        // For a repeated name this reads back what the earlier element stored, and the test for an
        // empty key below depends on that.
        if (!FindMenuCommand(name, command))
            continue;
        const wxString keys = AttributeValue(node, "ShortcutKey");
        // The first element gives the label and the key the menu item shows, which the
        // toolkit binds too; later ones only add keys.
        if (seen.insert(name).second) {
            command.CustomLabel = AttributeValue(node, "CustomLabel");
            command.ShortcutKey = keys;
            Store(name, CommandObjectToString(command));
        } else if (GetKeyString(command.ShortcutKey, keyMapMode).empty() &&
                   !GetKeyString(keys, keyMapMode).empty()) {
            // The first element holds no key in this key set: the item shows the first
            // later key, which fires as well.
            command.ShortcutKey = PrepareCustomShortcut(keyMapMode, command.ShortcutKey,
                                                        GetKeyString(keys, keyMapMode));
            Store(name, CommandObjectToString(command));
        }
        // Runs for repeated elements too, which is how one command gets several accelerators.
        AddShortCutToAccelList(keyMapMode, m_accelerators, keys, command.CommandId());
    }
    return true;
}
