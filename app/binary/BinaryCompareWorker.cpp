#include "binary/BinaryCompareWorker.h"

#include "binary/BinaryEngineChoice.h"
#include "binary/BinaryRemoteFetch.h"
#include "binary/CBinaryCompareDriver.h"
#include "binary/zdxBinaryHost.h"
#include "files/RemotePathForms.h"
#include "files/ShownName.h"
#include "files/UrlUserInfo.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <memory>

namespace {

enum class Opened
{
    kSkipped,
    kOpened,
    kFailed
};

// The side's remote file into the session's private copy; its path, or empty with
// the session told why (a stop is an interruption, not a failure of the server).
wxString FetchRemoteSide(zdxBinaryHost& host, zdxBinarySession& session, int side)
{
    const wxString& address = session.paths[side - 1];
    BinaryRemoteFetch* fetch = host.GetRemoteFetch();
    wxString error;
    if (!fetch)
        error = _("remote files cannot be reached from this window");
    wxString& copy = session.localCopies[side - 1];
    if (fetch && copy.empty())
        copy = host.CreateEmptyTempFile();
    if (fetch && copy.empty())
        error = _("no temporary file could be made for its copy");
    const auto stopped = [&host] { return host.GetStoppedCounterData(); };
    if (error.empty() && fetch->Fetch(address, copy, error, stopped))
        return copy;
    if (stopped()) {
        session.interrupted = true;
        return wxString();
    }
    // The address may carry a password.
    const wxString shown = StripUrlUserInfo(address, true);
    session.failureReason = wxString::Format(_("%s could not be downloaded: %s"),
                                             shown.empty() ? _("The remote file") : shown, error);
    return wxString();
}

Opened OpenSide(zdxBinaryHost& host, zdxBinarySession& session, int side)
{
    wxString path = session.paths[side - 1];
    if (path.empty())
        return Opened::kSkipped;
    std::unique_ptr<zdxBinaryFile>& file = session.files[side - 1];
    if (IsRemoteAddress(path)) {
        // The download rewrites the copy the side's file may still map.
        if (file)
            file->Close();
        path = FetchRemoteSide(host, session, side);
    }
    if (path.empty() || !wxFileName::FileExists(path))
        return Opened::kFailed;
    session.named[side - 1] = true;
    if (file)
        file->Close();
    file = std::make_unique<zdxBinaryFile>(&host, static_cast<std::uint8_t>(side), path.wc_str(),
                                           true);
    return file->Open(&session.windowed) ? Opened::kOpened : Opened::kFailed;
}

std::uint64_t OpenedSize(zdxBinaryFile* file)
{
    return file ? file->MappedSize() : 0;
}

// Why a smart comparison cannot take the pair (a file too large for it), and what
// compares it instead; empty when it can.
wxString SmartSizeRefusal(const zdxBinarySession& session)
{
    for (int side = 1; side <= 2; ++side) {
        const std::uint64_t size = OpenedSize(session.File(side));
        if (size > kSmartMaxBytes)
            return wxString::Format(
                _("%s has %llu bytes: the smart binary comparison takes files of up to %llu "
                  "bytes. The fast binary comparison (Mode > Binary (fast) Compare) compares "
                  "files of any size."),
                ShownName(session.File(side)->GetPath()), static_cast<unsigned long long>(size),
                static_cast<unsigned long long>(kSmartMaxBytes));
    }
    return wxString();
}

int GiveUp(zdxBinaryHost& host, zdxBinarySession& session, bool nothingToCompare)
{
    if (nothingToCompare)
        session.failed = true;
    host.EnableAddressBars(true);
    return 0;
}

// The question's answer: true to go on. Not going on is said as cancelled, also when
// the kept No answered without asking or the wait was given up.
bool Confirmed(zdxBinaryHost& host, zdxBinarySession& session)
{
    const zdxBMSOutcome outcome = zdxBMS_AskBeforeCompare(
        session.smartConfirm, [&host] { return host.QueueSmartQuestion(); },
        [&host] { return host.GetStoppedCounterData(); });
    if (outcome == zdxBMSOutcome::Compare)
        return true;
    session.smartConfirm.answer = 2;
    return false;
}

} // namespace

int BinaryCompareThread(zdxBinaryHost* host, CBinaryCompareDriver* driver, bool loadOnly)
{
    zdxBinarySession* session = host ? host->GetBinarySession() : nullptr;
    if (!session || !driver)
        return 0;
    session->failed = false;
    session->interrupted = false;
    session->failureReason.clear();
    session->differing[0] = session->differing[1] = 0;
    if (host->GetCompareMode() != kFastBinaryMode)
        session->windowed = 0;
    const int startWindowed = session->windowed;
    bool opened[2] = {false, false};
    for (int side = 1; side <= 2; ++side) {
        const Opened outcome = OpenSide(*host, *session, side);
        if (outcome == Opened::kFailed)
            return GiveUp(*host, *session, true);
        opened[side - 1] = outcome == Opened::kOpened;
        // Once a file needs a window, fast mode reads both through one.
        if (side == 2 && opened[0] && opened[1] && !startWindowed && session->windowed) {
            session->File(1)->Close();
            session->File(1)->Open(&session->windowed);
        }
        if (opened[side - 1])
            host->AnnounceFileName(side, session->paths[side - 1]);
    }
    if (!opened[0] && !opened[1])
        return 0;
    for (int side = 1; side <= 2; ++side)
        if (!session->files[side - 1])
            session->files[side - 1] =
                std::make_unique<zdxBinaryFile>(host, static_cast<std::uint8_t>(side), L"", false);
    // Before the question of a long comparison: this one would not be made at all.
    if (host->GetCompareMode() == kSmartBinaryMode && !loadOnly) {
        session->failureReason = SmartSizeRefusal(*session);
        if (!session->failureReason.empty()) {
            host->SayWhyNotCompared(session->failureReason);
            return GiveUp(*host, *session, true);
        }
    }
    if (AsksSmartConfirmation(host->GetCompareMode(), OpenedSize(session->File(1)),
                              OpenedSize(session->File(2)), loadOnly) &&
        !Confirmed(*host, *session))
        return GiveUp(*host, *session, false);
    if (!session->result)
        session->result = std::make_unique<zdxResult>(host);
    driver->CompareBin(loadOnly);
    return 1;
}
