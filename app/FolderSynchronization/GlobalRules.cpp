#include "FolderSynchronization/GlobalRules.h"

#include "common/SimpleLogger.h"
#include "services/PromptService.h"

#include <wx/intl.h>

GlobalRules::~GlobalRules()
{
    CZD_RulesList::ClearRulesList(m_list, nullptr, 0, nullptr);
}

void GlobalRules::Tell(const wxString& why) const
{
    ErrorMsg(wxString::Format(wxGetTranslation("The synchronization rules file %s cannot be used "
                                               "(%s). It is left as it is; this run uses the "
                                               "rules that could be read."),
                              m_path, why));
}

void GlobalRules::Load(const wxString& path)
{
    m_path = path;
    if (m_path.empty())
        CZD_RulesList::GetRulesFileName(m_path, nullptr);
    CZD_RulesList::ClearRulesList(m_list, nullptr, 0, nullptr);
    int defaultsNeeded = 0;
    RulesFileOutcome outcome;
    CZD_RulesList::ReadRulesFile(m_list, m_path.wc_str(), &defaultsNeeded, 1, &outcome);
    m_keepFile = outcome.keepFile;
    m_written.clear();
    if (m_keepFile)
        Tell(outcome.problem);
    if (defaultsNeeded) {
        CZD_RulesList::ResetRulesToDefault(m_list, 0);
        if (!m_keepFile)
            Save();
    }
    // The defaults a full disk kept out of the file come again at the next start.
    m_written = CZD_RulesList::RulesFileBytes(m_list);
}

bool GlobalRules::Save()
{
    if (m_keepFile || m_path.empty())
        return true;
    const std::string bytes = CZD_RulesList::RulesFileBytes(m_list);
    if (bytes == m_written)
        return true;
    wxString error;
    if (CZD_RulesList::WriteRulesFile(m_list, m_path.wc_str(), &error)) {
        m_written = bytes;
        return true;
    }
    const wxString said = wxString::Format(
        wxGetTranslation("The synchronization rules could not be saved to %s: %s"), m_path, error);
    SimpleLogger(__FILE__, __LINE__, true).Log(said);
    ErrorMsg(said);
    return false;
}

GlobalRules& ApplicationRules()
{
    static GlobalRules rules;
    return rules;
}
