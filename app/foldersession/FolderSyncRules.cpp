#include "foldersession/FolderSyncRules.h"

#include "FolderSynchronization/CZD_RulesList.h"

FolderSyncRules::~FolderSyncRules()
{
    Free();
}

void FolderSyncRules::Free()
{
    CZD_RulesList::ClearRulesList(m_list, nullptr, 0, nullptr);
    m_current = nullptr;
}

void FolderSyncRules::Load(const wxString& name)
{
    Free();
    CZD_RulesList::CopyList(m_list, m_program);
    ListReplaced(name);
}

void FolderSyncRules::ListReplaced(const wxString& name)
{
    m_current = nullptr;
    if (!Choose(name)) {
        const std::vector<wxString> names = Names();
        if (!names.empty())
            Choose(names.front());
    }
}

bool FolderSyncRules::Choose(const wxString& name)
{
    __zdxNode node = nullptr;
    stRules* found = CZD_RulesList::FindRulesByName(m_list, name.wc_str(), node);
    if (!found || (found->flags & ZD_RULES_DELETED))
        return false;
    m_current = found;
    m_name = found->name;
    return true;
}

std::vector<wxString> FolderSyncRules::Names() const
{
    std::vector<wxString> names;
    for (__zdxNode node = m_list.HeadPosition(); node; node = m_list.NextPosition(node)) {
        const stRules* rules = m_list.ElementAt(node);
        if (rules && !rules->name.empty() && !(rules->flags & ZD_RULES_DELETED))
            names.push_back(rules->name);
    }
    return names;
}

void FolderSyncRules::TakeProgramSets()
{
    CZD_RulesList::UpdateRulesList(m_list, m_program, 0);
    // The set in use keeps its place unless the program dropped it.
    if (m_current && !(m_current->flags & ZD_RULES_DELETED))
        m_name = m_current->name;
    else if (!Choose(m_name))
        Load(m_name);
}

void FolderSyncRules::GiveProgramSets()
{
    CZD_RulesList::UpdateRulesList(m_program, m_list, 1);
}

bool FolderSyncRules::TakePending()
{
    const bool pending = m_pending;
    m_pending = false;
    return pending;
}

void FolderSyncRules::SetReSync(const wxString& guid)
{
    m_reSync = !guid.empty() && m_current && m_current->guid.IsSameAs(guid, false);
}

bool FolderSyncRules::TakeReSync()
{
    const bool reSync = m_reSync;
    m_reSync = false;
    return reSync;
}
