#include "comparewindow/model/FolderRemoteStart.h"

#include "Config/zdConfig.h"
#include "services/PromptService.h"

int RemoteFilesFeatureQuery::GetFTPCRCMode(int, const wxString&, const wxString& account)
{
    if (!m_files || account.empty())
        return 0;
    wxString error;
    return m_files->Features(account, error, m_stop);
}

FolderRemoteStart SettleRemoteChecksums(RemoteFeatureQuery& query, const wxString paths[3],
                                        const orv::RemoteAddress addresses[3], const bool remote[3],
                                        bool useChecksums, int compareMethod,
                                        const ChecksumQuestion& ask)
{
    FolderRemoteStart start;
    if (!useChecksums || !(remote[0] || remote[1] || remote[2]))
        return start;
    wxString accounts[3];
    for (int s = 0; s < 3; ++s)
        accounts[s] = remote[s] ? addresses[s].accountId : wxString();
    const ChecksumNegotiation negotiation =
        NegotiateChecksums(query, paths, accounts, remote, compareMethod);
    if (negotiation.command != 0) {
        start.confirmed = 1;
        start.command = negotiation.command;
        return start;
    }
    start.run = !ask || ask(negotiation.question);
    return start;
}

bool AskChecksumQuestion(const wxString& question, const std::function<bool()>& stopped)
{
    zdConfig* config = zdConfig::Instance();
    unsigned state = config ? static_cast<unsigned>(config->m_ftpShowCRCNSMsg) : 1u;
    const unsigned answer =
        ZDxMessageBoxExThread(question.wc_str(), 0, &state, zdxBoxStyle::kOkAbort,
                              zdxBoxStyle::kIconWarning, nullptr, nullptr, 1, stopped);
    // Written to the settings file with the others when the program ends.
    if (config)
        config->m_ftpShowCRCNSMsg = static_cast<int>(state);
    return answer != zdxANSWER_ABORT;
}

FolderRemoteStart StartFolderRun(const FolderRunSettings& settings, const wxString paths[3],
                                 bool useChecksums, const std::function<bool()>& stopped)
{
    bool remote[3] = {false, false, false};
    for (int s = 0; s < settings.SideCount(); ++s)
        remote[s] = settings.loaded[s] && settings.remote[s];
    RemoteFilesFeatureQuery query(settings.remoteFiles.get(),
                                  [&stopped]() { return stopped && stopped(); });
    return SettleRemoteChecksums(
        query, paths, settings.remoteAddress, remote, useChecksums, settings.compareMethod,
        [&stopped](const wxString& question) { return AskChecksumQuestion(question, stopped); });
}
