#include "binary/BinaryCompareWorker.h"

#include "binary/CBinaryCompareDriver.h"
#include "binary/zdxBinaryHost.h"
#include "files/RemotePathForms.h"

#include <wx/filename.h>

#include <memory>

namespace {

enum class Opened
{
    kSkipped,
    kOpened,
    kFailed,
    kRemote
};

Opened OpenSide(zdxBinaryHost& host, zdxBinarySession& session, int side)
{
    const wxString& path = session.paths[side - 1];
    if (path.empty())
        return Opened::kSkipped;
    if (IsFTPFile(path.wc_str()))
        return Opened::kRemote;
    if (!wxFileName::FileExists(path))
        return Opened::kFailed;
    session.named[side - 1] = true;
    std::unique_ptr<zdxBinaryFile>& file = session.files[side - 1];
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

int GiveUp(zdxBinaryHost& host, zdxBinarySession& session, bool nothingToCompare)
{
    if (nothingToCompare)
        session.failed = true;
    host.EnableAddressBars(true);
    return 0;
}

// The question's answer: true to go on.
bool Confirmed(zdxBinaryHost& host, zdxBinarySession& session)
{
    if (session.smartConfirm & 1) {
        session.smartAnswer = 0;
        if (host.AskSmartConfirmation() != 1)
            return false;
    }
    if (!(session.smartConfirm & 2))
        return true;
    session.smartAnswer = 2;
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
    session->remoteUnavailable = false;
    session->differing[0] = session->differing[1] = 0;
    if (host->GetCompareMode() != kFastBinaryMode)
        session->windowed = 0;
    const int startWindowed = session->windowed;
    bool opened[2] = {false, false};
    for (int side = 1; side <= 2; ++side) {
        const Opened outcome = OpenSide(*host, *session, side);
        session->remoteUnavailable = outcome == Opened::kRemote;
        if (outcome == Opened::kFailed || outcome == Opened::kRemote)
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
    if (AsksSmartConfirmation(host->GetCompareMode(), OpenedSize(session->File(1)),
                              OpenedSize(session->File(2)), loadOnly) &&
        !Confirmed(*host, *session))
        return GiveUp(*host, *session, false);
    if (!session->result)
        session->result = std::make_unique<zdxResult>(host);
    driver->CompareBin(loadOnly);
    return 1;
}
