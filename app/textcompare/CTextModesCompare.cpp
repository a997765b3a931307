#include "textcompare/CTextModes.h"

#include "diff/ChangeListMirror.h"
#include "diff/LineClassCounts.h"
#include "platform/PageMemory.h"
#include "services/PromptService.h"
#include "services/zdxCompareWindowLink.h"
#include "services/zdxEvents.h"
#include "services/zdxResult.h"
#include "services/zdxThread.h"
#include "textaccess/CMainTextWrapper.h"
#include "textcompare/PaneLineCount.h"
#include "textcompare/zdxTextModesHost.h"
#include "textmodel/CTextFile.h"
#include "textmodel/DecodedAhead.h"
#include "textmodel/LargeMode.h"

#include <wx/intl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int k_comparePriority = 25;
// How often a stage wait looks at the stop request.
constexpr std::chrono::milliseconds k_stopCheck(5);

// The stages, in the order the window handles them.
const wxEventType& StageEvent(int stage)
{
    switch (stage) {
    case 0:
        return zdxEVT_INIT_ALL;
    case 1:
        return zdxEVT_ENABLE_BUT;
    case 2:
        return zdxEVT_TEXT_REFRESH;
    default:
        return zdxEVT_ON_SYNC;
    }
}
constexpr int k_stages = 4;

void ShowFailure(const wxString& text)
{
    ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre, kToolkitCaption);
}

} // namespace

int RunTextComparison(void* request)
{
    std::unique_ptr<stTextCompareRequest> owned(static_cast<stTextCompareRequest*>(request));
    if (!owned || !owned->controller)
        return ZDX_COMPARE_CANCELLED;
    return owned->controller->RunComparison(*owned);
}

void CTextModes::Compare(int, int reuse, bool option, bool displayOnly)
{
    m_wantedRun = WantedRun::kNone;
    if (!HasSession() || m_pFrame->IsClosing())
        return;
    stTextSessionState& session = m_pFrame->Session();
    session.blocks = 0;
    session.linesA = 0;
    session.linesB = 0;
    if (!m_pFile1 || !m_pFile2 || !m_pFile3 || m_pFrame->IsCompareRunning())
        return;
    // Nothing is compared with a file that has gone: its pane is emptied and named.
    if (m_pFrame->CheckNames()) {
        for (int pane = 1; pane <= 3; ++pane)
            if (!m_pFrame->PaneSession(pane).hasFile && HasFileFlag(pane))
                DropPaneFile(pane);
        ResetTxtNavigationVars();
        return;
    }
    if (m_pFrame->StartNonTextConversions())
        return;
    zdxTaskHost* tasks = m_pFrame->GetTaskHost();
    zdxCompareWindowLink* window = m_pFrame->GetWindowLink();
    if (!tasks || !window) {
        ShowFailure(_("Error in creating main compare thread"));
        return;
    }
    SetNeedScrollData(false);
    // The worker reads the files: their times are recorded here, on the window's thread.
    if (!m_pFrame->ChangeChecksSuspended())
        m_pFrame->DateFilesOnRefresh();
    auto request = std::make_unique<stTextCompareRequest>();
    request->window = window;
    request->controller = this;
    request->files[0] = m_pFile1;
    request->files[1] = m_pFile2;
    request->files[2] = m_pFile3;
    request->options = option ? 1 : 0;
    request->displayOnly = displayOnly ? 1 : 0;
    m_bDisplayedOnly = displayOnly;
    m_pFrame->SetCompareRunning(true);
    m_nReuseRequest = reuse;

    auto* thread = new zdxThread(*tasks, request.get(), ZDX_TASK_TEXT_COMPARE);
    thread->SetMDIChildIndex(window);
    if (thread->Create() != wxTHREAD_NO_ERROR) {
        delete thread;
        m_pFrame->SetCompareRunning(false);
        ShowFailure(_("Error in creating main compare thread"));
        return;
    }
    thread->SetPriority(k_comparePriority);
    // From Run on the worker owns the request, and the tables until it hands them back.
    stTextCompareRequest* handedOver = request.release();
    m_pFrame->SetTablesWithWorker(true);
    if (thread->Run() != wxTHREAD_NO_ERROR) {
        delete thread;
        delete handedOver;
        m_pFrame->SetTablesWithWorker(false);
        m_pFrame->SetCompareRunning(false);
        ShowFailure(_("Unable to Run thread"));
    }
}

CTextModes::WantedRun CTextModes::TakeWantedRun()
{
    const WantedRun run = m_wantedRun;
    m_wantedRun = WantedRun::kNone;
    return run;
}

// The busy cursor shows while the worker reads, compares and hands over the result.
int CTextModes::RunComparison(const stTextCompareRequest& request)
{
    m_pFrame->SendCursorStateEvt(1);
    const int result = CompareAndShow(request);
    m_pFrame->SendCursorStateEvt(0);
    return result;
}

int CTextModes::CompareAndShow(const stTextCompareRequest& request)
{
    m_nReuseRequest = 0;
    TakeUnreadableFile();
    if (!ChooseMemoryMode(request)) {
        ForgetComparison();
        m_pFrame->SetCompareRunning(false);
        return ZDX_COMPARE_CANCELLED;
    }
    // The store follows the session's memory mode.
    const int large = m_pFrame->Session().largeMode ? 1 : 0;
    if (!m_pTextWrapper->IsWrapperExist() || m_pTextWrapper->IsLarge() != large)
        m_pTextWrapper->CreateWrapper(m_b3Way, large);
    bool finished = DecodePanes(request);
    // The files' tables decoded ahead have been taken, or are of no use to anyone now.
    DecodedAhead::Shared().Clear();
    if (finished && !request.displayOnly) {
        std::unique_ptr<LineClassCounts> counts[2];
        zdxResult* pair1 = ComparePair(0, 1, counts[0]);
        zdxResult* pair2 = nullptr;
        if (pair1 && m_b3Way) {
            pair2 = ComparePair(3, 2, counts[1]);
            if (pair2)
                MirrorChangeList(*pair2);
        }
        finished = pair1 && (!m_b3Way || pair2);
        if (finished) {
            delete m_pResult12;
            delete m_pResult23;
            m_pResult12 = pair1;
            m_pResult23 = pair2;
            m_pClassCounts[0] = std::move(counts[0]);
            m_pClassCounts[1] = std::move(counts[1]);
        } else {
            delete pair1;
            delete pair2;
        }
    }
    // The files shown anew stand beside no former result.
    if (finished && request.displayOnly)
        ForgetComparison();
    if (finished) {
        if (!m_pResult12)
            m_pResult12 = new zdxResult(m_pFrame);
        if (m_b3Way && !m_pResult23)
            m_pResult23 = new zdxResult(m_pFrame);
        m_pTextWrapper->Init(m_pResult12, m_pResult23, m_pFile1, m_pFile2, m_pFile3);
        // The character differences inside the changed lines of each pair.
        m_pTextWrapper->InitHL(12, m_pResult12);
        if (m_b3Way && m_bHasFile2 && m_bHasFile3)
            m_pTextWrapper->InitHL(23, m_pResult23);
        // The first merge finds its records by number through the lists' tables: made
        // now, while the lists are still warm, they spare it two walks of every record.
        m_pResult12->EnsureAuxTable();
        if (m_pResult23)
            m_pResult23->EnsureAuxTable();
        // The comparison's working memory is freed: its pages go back before the
        // window shows the result.
        zdPlatform::ReturnFreeHeapPages();
        m_bReconvert = 1;
        for (int stage = 0; finished && stage < k_stages; ++stage)
            finished = RunStage(request, stage);
    } else {
        // A stopped or failed comparison has no result: it must never read as identical.
        ForgetComparison();
    }
    m_pFrame->SetCompareRunning(false);
    return finished ? 0 : ZDX_COMPARE_CANCELLED;
}

bool CTextModes::ChooseMemoryMode(const stTextCompareRequest& request)
{
    stTextSessionState& session = m_pFrame->Session();
    // Tables that hold merges are not read again: they stay in the store they are in.
    if (session.largeMode || !m_bReconvert)
        return true;
    std::vector<std::unique_ptr<PaneLineCount>> counts;
    zdxLineCountSource* sources[3] = {};
    int present[3] = {};
    for (int pane = 0; pane < (m_b3Way ? 3 : 2); ++pane) {
        CTextFile* file = request.files[pane];
        if (file && !file->GetFilePath().empty()) {
            counts.push_back(std::make_unique<PaneLineCount>(*file, *m_pFrame));
            sources[pane] = counts.back().get();
            present[pane] = 1;
        }
    }
    // The line records held now are freed when the tables are read again.
    unsigned long long held[4] = {};
    for (unsigned char slot = 0; slot < 4; ++slot)
        m_pTextWrapper->CountLineData(slot, held[slot]);
    const std::uint64_t total = held[0] + 2 * std::max(held[1], held[2]) + held[3];
    int diskStore = 0;
    int aborted = 0;
    const int large = UseLargeMode(0, present[0], present[1], present[2], m_b3Way, sources[0],
                                   sources[1], sources[2], diskStore, aborted, m_pFrame, total);
    if (aborted)
        return false;
    if (large) {
        session.largeMode = true;
        session.largeOnDisk = diskStore != 0;
    }
    return true;
}

bool CTextModes::DecodePanes(const stTextCompareRequest& request)
{
    const int panes = m_b3Way ? 3 : 2;
    std::vector<std::pair<unsigned char, CTextFile*>> decoded;
    for (int pane = 1; pane <= panes; ++pane) {
        CTextFile* file = request.files[pane - 1];
        const unsigned char slot = static_cast<unsigned char>(pane == 1 ? 0 : pane == 2 ? 1 : 3);
        if (!file || file->GetFilePath().empty()) {
            m_pTextWrapper->CloseFileData(slot, true);
            continue;
        }
        // After a merge or its undo (m_bReconvert 0) the tables hold the merged lines:
        // only a slot marked for decoding is read from its file again.
        if (!m_bReconvert && !m_pTextWrapper->GetConvertToUTF8(slot)) {
            m_pTextWrapper->UpdateRealLineCount(slot);
            continue;
        }
        decoded.emplace_back(slot, file);
    }
    if (!DecodeSlots(decoded))
        return false;
    const bool middleDecoded =
        std::any_of(decoded.begin(), decoded.end(), [](const auto& one) { return one.first == 1; });
    if (m_b3Way && middleDecoded) {
        std::vector<std::string> unused;
        m_pTextWrapper->CloneData(1, 2, 0, unused, 1);
    } else if (m_b3Way) {
        m_pTextWrapper->UpdateRealLineCount(2);
    }
    return !m_pFrame->StopRequested();
}

// Each slot's tables are its own: in memory the first file is decoded beside the
// others. The large store shares its work file between the slots, so it decodes
// them in turn.
bool CTextModes::DecodeSlots(const std::vector<std::pair<unsigned char, CTextFile*>>& slots)
{
    // One flag per slot: the slots may be decoded on two threads at once.
    std::vector<unsigned char> failed(slots.size(), 0);
    const auto decode = [this, &slots, &failed](const std::pair<unsigned char, CTextFile*>& one) {
        const bool decoded = m_pTextWrapper->UTF8_Convertor(one.first, one.second, nullptr) == 0;
        failed[static_cast<std::size_t>(&one - slots.data())] = decoded ? 0 : 1;
        return decoded;
    };
    if (slots.size() < 2 || m_pFrame->Session().largeMode) {
        const bool decoded = std::all_of(slots.begin(), slots.end(), decode);
        NoteUnreadableFile(slots, failed);
        return decoded;
    }
    bool firstDecoded = false;
    std::exception_ptr failure;
    std::thread first([&] {
        try {
            firstDecoded = decode(slots.front());
        } catch (...) {
            failure = std::current_exception();
        }
    });
    bool othersDecoded = false;
    try {
        othersDecoded = std::all_of(slots.begin() + 1, slots.end(), decode);
    } catch (...) {
        first.join();
        throw;
    }
    first.join();
    if (failure)
        std::rethrow_exception(failure);
    NoteUnreadableFile(slots, failed);
    return firstDecoded && othersDecoded;
}

// A decoding that failed without a stop request could not read its file: the window
// names it once the comparison has ended.
void CTextModes::NoteUnreadableFile(const std::vector<std::pair<unsigned char, CTextFile*>>& slots,
                                    const std::vector<unsigned char>& failed)
{
    if (m_pFrame->StopRequested())
        return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (failed[i]) {
            std::lock_guard<std::mutex> lock(m_unreadableMutex);
            m_unreadableFile = slots[i].second->GetFilePath();
            return;
        }
    }
}

wxString CTextModes::TakeUnreadableFile()
{
    std::lock_guard<std::mutex> lock(m_unreadableMutex);
    wxString path;
    path.swap(m_unreadableFile);
    return path;
}

zdxResult* CTextModes::ComparePair(unsigned char slot1, unsigned char slot2,
                                   std::unique_ptr<LineClassCounts>& counts)
{
    auto list = std::make_unique<zdxResult>(m_pFrame);
    int error = 0;
    const bool huge = m_pFrame->Session().largeOnDisk;
    counts = std::make_unique<LineClassCounts>();
    const int compared =
        m_pTextWrapper->Compare(slot1, slot2, list.get(), error, huge, counts.get());
    // A side without lines leaves nothing to compare: an empty change list, not a failure.
    if ((!compared && error != 0) || m_pFrame->StopRequested())
        return nullptr;
    return list.release();
}

bool CTextModes::RunStage(const stTextCompareRequest& request, int stage)
{
    {
        std::lock_guard<std::mutex> lock(m_stageMutex);
        m_bStageDone = false;
    }
    if (!request.window ||
        !orv::QueueCommandEvent(request.window->GetWindowEventHandler(), StageEvent(stage)))
        return false;
    std::unique_lock<std::mutex> lock(m_stageMutex);
    while (!m_stageDone.wait_for(lock, k_stopCheck, [this] { return m_bStageDone; })) {
        if (m_pFrame->StopRequested())
            return false;
    }
    return true;
}

void CTextModes::MarkStageDone()
{
    {
        std::lock_guard<std::mutex> lock(m_stageMutex);
        m_bStageDone = true;
    }
    m_stageDone.notify_all();
}

void CTextModes::ForgetComparison()
{
    delete m_pResult12;
    delete m_pResult23;
    m_pResult12 = nullptr;
    m_pResult23 = nullptr;
    m_pClassCounts[0].reset();
    m_pClassCounts[1].reset();
    m_nMergedRow = -1;
    m_bSame12 = m_bSame23 = 0;
    m_bTrivial12 = m_bTrivial23 = 0;
}
