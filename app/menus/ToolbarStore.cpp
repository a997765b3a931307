#include "menus/ToolbarStore.h"

#include "Generated/Commands.h"
#include "menus/ToolbarCfgFile.h"

#include <algorithm>

namespace {

const wchar_t* const kSeparator = L"Separator";

const std::vector<const wchar_t*> kMainEntries = {
    L"ID_NEW_SESSION",
    L"ID_FILE_FIND_DUPLICATES",
    L"ID_FILE_PRINT_PREVIEW",
    L"ID_FILE_PRINT_RESULT",
    L"ID_VIEW_ALL",
    L"ID_VIEW_DIFFERENCES",
    L"ID_VIEW_MATCHING",
    L"ID_VIEW_REFRESH",
    L"ID_NOGRP_STOP_COMPARE",
    L"ID_WINDOW_VERTICAL_LAYOUT",
    L"ID_WINDOW_HORIZONTAL_LAYOUT",
    L"ID_WINDOW_MAXIMIZE_FIRST_PANE",
    L"ID_WINDOW_MAXIMIZE_SECOND_PANE",
    L"ID_WINDOW_MAXIMIZE_THIRD_PANE",
    L"ID_VIEW_TOGGLE_BROWSER_VIEW",
    L"ID_EDIT_EDIT_IN_PELLMARK",
};

const std::vector<const wchar_t*> kMergeEntries = {
    L"ID_EDIT_NEXT_DIFFERENCE",
    L"ID_EDIT_PREVIOUS_DIFFERENCE",
    L"ID_EDIT_NEXT_DIFFERENCE_CHARACTERS",
    L"ID_EDIT_PREVIOUS_DIFFERENCE_CHARACTERS",
    kSeparator,
    L"ID_MERGE_FIRST_TO_SECOND",
    L"ID_MERGE_FIRST_TO_SECOND_AFTER",
    L"ID_MERGE_FIRST_TO_SECOND_BEFORE",
    L"ID_MERGE_SECOND_TO_FIRST",
    L"ID_MERGE_SECOND_FIRST_TO_AFTER",
    L"ID_MERGE_SECOND_FIRST_TO_BEFORE",
    kSeparator,
    L"ID_MERGE_UNDO",
    L"ID_MERGE_UNDO_ALL_CHANGES",
    L"ID_FILE_SAVE_CHANGES",
};

const std::vector<const wchar_t*> kDisplayEntries = {
    L"ID_VIEW_LINE_NUMBERS",
    L"ID_VIEW_TOGGLE_WORD_WRAP",
    kSeparator,
    L"ID_VIEW_ACTIVE_LINE_WINDOW",
    L"ID_VIEW_OUTPUT_WINDOW",
    L"ID_VIEW_WORKSPACE_MANAGER",
    L"ID_EDIT_BOOKMARKS",
    L"ID_VIEW_LEGEND_AND_FILTERS",
    kSeparator,
    L"ID_WINDOW_SYNCHORNIZED_BOTTOM_SCROLL",
    L"ID_WINDOW_SYNCHORNIZED_HORIZONTAL_SCROLL",
    L"ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL",
};

} // namespace

void zdxToolbarStore::AddDefaultToolbar(zdxToolbarMap& toolbars, const wchar_t* name,
                                        const wchar_t* id, bool hidden,
                                        const std::vector<const wchar_t*>& entries) const
{
    CToolbar toolbar;
    toolbar.m_name = name;
    toolbar.m_id = id;
    toolbar.m_hidden = hidden;
    for (const wchar_t* entry : entries) {
        if (wxStrcmp(entry, kSeparator) == 0) {
            toolbar.m_items.push_back(CToolbarItem::Separator());
            continue;
        }
        const auto command = m_commands.find(entry);
        if (command != m_commands.end())
            toolbar.m_items.emplace_back(StringToCommandObject(command->second));
    }
    const int number = static_cast<int>(toolbars.size());
    toolbars[number] = std::move(toolbar);
}

void zdxToolbarStore::GenerateDefaultMainToolbar(zdxToolbarMap& toolbars) const
{
    toolbars.clear();
    AddDefaultToolbar(toolbars, L"Main", kMainToolbarId, false, kMainEntries);
}

void zdxToolbarStore::GenerateDefaultMergeToolbar(zdxToolbarMap& toolbars) const
{
    AddDefaultToolbar(toolbars, L"Merge", kMergeToolbarId, true, kMergeEntries);
}

void zdxToolbarStore::GenerateDefaultDisplayToolbar(zdxToolbarMap& toolbars) const
{
    AddDefaultToolbar(toolbars, L"Display", kDisplayToolbarId, true, kDisplayEntries);
}

void zdxToolbarStore::GenerateDefaultToolbars(zdxToolbarMap& toolbars) const
{
    GenerateDefaultMainToolbar(toolbars);
    GenerateDefaultMergeToolbar(toolbars);
    GenerateDefaultDisplayToolbar(toolbars);
}

void zdxToolbarStore::UseDefaults()
{
    GenerateDefaultToolbars(m_toolbars);
    SaveToolbars();
    m_defaultsRegenerated = true;
}

bool zdxToolbarStore::LoadToolbars()
{
    CToolbarCfgFile file(m_path, m_commands);
    unsigned version = 0;
    if (file.GetToolbarVersionInFile(version) && version < kToolbarFileVersion) {
        UseDefaults();
        return true;
    }
    file.LoadToolbarsFromFile(m_toolbars);
    if (m_toolbars.empty())
        UseDefaults();
    return true;
}

bool zdxToolbarStore::SaveToolbars(std::string* error)
{
    return CToolbarCfgFile(m_path, m_commands).SaveToolbarsToFile(m_toolbars, error);
}

bool zdxToolbarStore::SaveToolbars(zdxToolbarMap& toolbars)
{
    return CToolbarCfgFile(m_path, m_commands).SaveToolbarsToFile(toolbars);
}

void zdxToolbarStore::UpgradeToolbarData_From_PrevVersions()
{
    zdxToolbarMap toolbars;
    CToolbarCfgFile(m_path, m_commands).LoadToolbarsFromFile_v2Format(toolbars);
    if (toolbars.empty()) {
        GenerateDefaultToolbars(toolbars);
        SaveToolbars(toolbars);
        return;
    }
    const std::pair<const wchar_t*, const wchar_t*> fixed[] = {
        {L"Main", kMainToolbarId}, {L"Merge", kMergeToolbarId}, {L"Display", kDisplayToolbarId}};
    for (const auto& [name, id] : fixed) {
        const auto toolbar = CToolbar::FindTBDataItem(toolbars, name);
        if (toolbar != toolbars.end())
            toolbar->second.m_id = id;
    }
    DoToolbarUpgrade(toolbars);
}

void zdxToolbarStore::DoToolbarUpgrade(zdxToolbarMap& toolbars)
{
    zdxToolbarMap defaults;
    GenerateDefaultToolbars(defaults);
    for (const auto& [number, toolbar] : defaults) {
        const int next = static_cast<int>(toolbars.size());
        toolbars[next] = toolbar;
    }
    for (auto& [number, toolbar] : toolbars)
        RemoveObsoleteItems(toolbar);
    SaveToolbars(toolbars);
}

void zdxToolbarStore::RemoveObsoleteItems(CToolbar& toolbar)
{
    const std::map<std::int32_t, Commands> catalogue = GetCommandIdToDataMap();
    std::vector<CToolbarItem>& items = toolbar.m_items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&catalogue](const CToolbarItem& item) {
                                   return !item.m_separator && !catalogue.count(item.m_commandId);
                               }),
                items.end());
}

void zdxToolbarStore::MergeMissingTBarItems(CToolbar source, CToolbar& target)
{
    unsigned inserted = 0;
    for (const CToolbarItem& item : source.m_items)
        if (target.FindItem(item) == -1)
            target.AddItem(item, inserted++);
}

void zdxToolbarStore::SetToolBarState(const wxString& name, bool hidden)
{
    for (auto& [number, toolbar] : m_toolbars)
        if (toolbar.m_name == name)
            toolbar.m_hidden = hidden;
}

void zdxToolbarStore::UseDefaultStates()
{
    zdxToolbarMap defaults;
    GenerateDefaultToolbars(defaults);
    for (auto& [number, toolbar] : m_toolbars)
        for (const auto& [other, builtIn] : defaults)
            if (toolbar.m_id == builtIn.m_id)
                toolbar.m_hidden = builtIn.m_hidden;
}

void zdxToolbarStore::GetToolbarNames(wxArrayString& names) const
{
    for (const auto& [number, toolbar] : m_toolbars)
        names.Add(toolbar.m_name);
}
