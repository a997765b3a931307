// What a folder run with remote sides settles before its engine starts: with the
// session's use-checksum option on, the remote sides' servers are asked for their
// checksum commands and the run judges by the command they all share; when they
// share none the user is asked whether to go on by the session's compare method
// (remote files then downloaded where contents are compared) or abort. Display-free:
// the question goes through the asker given.
#pragma once

#include "Net/manager/RemoteFiles.h"
#include "comparewindow/model/FolderChecksumNegotiation.h"
#include "folders/FolderRunSettings.h"

#include <functional>
#include <wx/string.h>

// The feature query over the remote files: the account's server's checksum commands.
class RemoteFilesFeatureQuery : public RemoteFeatureQuery
{
public:
    RemoteFilesFeatureQuery(orv::RemoteFiles* files, orv::RemoteStop stop)
        : m_files(files), m_stop(std::move(stop))
    {
    }
    int GetFTPCRCMode(int side, const wxString& path, const wxString& account) override;

private:
    orv::RemoteFiles* m_files;
    orv::RemoteStop m_stop;
};

struct FolderRemoteStart
{
    bool run = true;   // false: the user aborted
    int confirmed = 0; // 1: judged by the servers' checksums
    int command = 0;   // the checksum command bit (also the local digest kind)
};

// True to go on without checksums.
using ChecksumQuestion = std::function<bool(const wxString& question)>;

FolderRemoteStart SettleRemoteChecksums(RemoteFeatureQuery& query, const wxString paths[3],
                                        const orv::RemoteAddress addresses[3], const bool remote[3],
                                        bool useChecksums, int compareMethod,
                                        const ChecksumQuestion& ask);

// The question as the program asks it, from a worker: OK or Abort, "Do not show this
// message again" kept in the setting FTPShowCRCNSMsg. Nobody to ask (no prompt
// service: an unattended run) goes on.
bool AskChecksumQuestion(const wxString& question, const std::function<bool()>& stopped);

// A whole run's start as a session host makes it: the remote sides of settings (their
// paths as the sides name them) through the program's question.
FolderRemoteStart StartFolderRun(const FolderRunSettings& settings, const wxString paths[3],
                                 bool useChecksums, const std::function<bool()>& stopped);
