/*
 * Loads two or three files, decodes them into line stores, runs a line difference engine over each
 * pair and reduces the change lists to one answer. LoadFile_Lite has to succeed for each pane
 * before Compare, which gives up at a pane without a file object; init_Lite then reads the lists
 * Compare stored. A failed Compare leaves both lists null, and init_Lite reports that as
 * kNotCompared, not as equality.
 */
#include "textcompare/TextPairCompare.h"

#include "diff/CDiff.h"
#include "diff/ChangeListMirror.h"
#include "services/zdxResult.h"
#include "textcompare/TextPairCompareHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/zdxTextHost.h"

#include <wx/filefn.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::size_t k_pathChars = 783;
constexpr int k_undecided = 6;
constexpr int k_folderMode = 1;

} // namespace

TextPairCompare::TextPairCompare(zdxTextHost* frame, TextPairCompareHost* session, int threeWay)
    : m_pFrame(frame), m_pSession(session), m_b3Way(threeWay ? 1 : 0),
      m_pTextWrapper(std::make_unique<CText3ModeResultWrapper>(frame, m_b3Way))
{
}

TextPairCompare::~TextPairCompare()
{
    CloseFiles();
}

// The list stays owned here, and the pointer ends with the next Compare, which drops both lists
// first. Null for a pair number other than 1 and 2.
zdxResult* TextPairCompare::GetPairResult(int pair) const
{
    return pair == 1 ? m_pResult12.get() : pair == 2 ? m_pResult23.get() : nullptr;
}

CTextFile* TextPairCompare::GetFile(int pane) const
{
    return pane >= 1 && pane <= 3 ? m_pFile[pane - 1].get() : nullptr;
}

bool TextPairCompare::HasFile(int pane) const
{
    return pane >= 1 && pane <= 3 && m_bHasFile[pane - 1];
}

void TextPairCompare::CloseFiles()
{
    for (auto& file : m_pFile) {
        if (file)
            file->Close(1);
    }
}

void TextPairCompare::DiscardSlots(int pane)
{
    // The middle pane's text fills slot 1 and, in a three-way comparison, its copy in slot 2, so
    // both go together.
    if (pane == 2) {
        m_pTextWrapper->CloseFileData(1, false);
        m_pTextWrapper->CloseFileData(2, false);
    } else {
        m_pTextWrapper->CloseFileData(SlotOfPane(pane), false);
    }
}

void TextPairCompare::OpenOthers(int pane, int& largeFlag)
{
    const int before = largeFlag;
    for (int other = 1; other <= 3; ++other) {
        if (other != pane && m_pFile[other - 1])
            m_pFile[other - 1]->Open(&largeFlag);
    }
    // Only a flag raised in this loop needs the second pass. If the new file's own Open raised it,
    // before is already 1 and the others were opened under it; if pane 3 raises it here, panes
    // opened earlier did not have it and start again.
    if (before || !largeFlag)
        return;
    // A file too large for a whole mapping: every file goes through a window.
    for (auto& file : m_pFile) {
        if (file) {
            file->Close(1);
            file->Open(&largeFlag);
        }
    }
}

int TextPairCompare::LoadFile_Lite(int pane, const wxString& path, int flag)
{
    if (!m_pFrame || !m_pSession || !m_pSession->HasSession() || pane < 1 || pane > 3 ||
        path.empty() || !wxFileExists(path))
        return 0;
    m_bHasFile[pane - 1] = true;
    m_bNewFile[pane - 1] = true;
    stTextPaneSession& ps = m_pSession->PaneSession(pane);
    if (m_pFrame->GetCompareMode() != k_folderMode && !m_pFrame->IsFolderPairTextCompare() &&
        !flag) {
        ps.remote = false;
        ps.remotePath.clear();
        ps.remoteAccount.clear();
        ps.remoteStamp = stRemoteStamp();
        ps.unsent = false;
        ps.nonText = 0; // the document's name stays
    }
    const wxString wide = path.Left(k_pathChars);
    std::unique_ptr<CTextFile>& file = m_pFile[pane - 1];

    // A non-text document is neither opened nor examined for its encoding. A file object the pane
    // already has is pointed at the new path; without one none is made, and Compare then answers
    // -1.
    if (m_pSession->GetNonTXTType(wide) != 0) {
        m_nActivePane = pane;
        if (file) {
            file->Close(1);
            file->ResetFileData(static_cast<unsigned char>(pane), wide.wc_str());
        }
        CloseFiles();
        ps.encoding = 0;
        DiscardSlots(pane);
        return 1;
    }

    CloseFiles();
    file =
        std::make_unique<CTextFile>(m_pFrame, static_cast<unsigned char>(pane), wide.wc_str(), 1);
    stTextSessionState& session = m_pSession->Session();
    int largeFlag = session.largeMode ? 1 : 0;
    if (file->Open(&largeFlag) == 0) {
        file.reset();
        session.largeMode = largeFlag != 0;
        return 0;
    }
    OpenOthers(pane, largeFlag);
    session.largeMode = largeFlag != 0;

    CTextFormatDetector detector;
    int encoding = detector.Detect(file.get());
    if (encoding == k_undecided)
        encoding = 0;
    CloseFiles();
    // A stale merge backup beside the file is left alone: this controller never makes
    // backups, and only a session's own backups are ever deleted.
    file->m_nEncoding = static_cast<unsigned>(encoding);
    ps.encoding = encoding;
    DiscardSlots(pane);
    return 1;
}

zdxResult* TextPairCompare::ComparePair(unsigned char slot1, unsigned char slot2)
{
    std::unique_ptr<CDiff> diff = m_pSession->CreateDiffEngine();
    if (!diff)
        return nullptr;
    auto list = std::make_unique<zdxResult>(m_pFrame);
    diff->SetResult(list.get());
    const LineTableItem* head1 = m_pTextWrapper->GetLineTable(slot1);
    const LineTableItem* head2 = m_pTextWrapper->GetLineTable(slot2);
    diff->SetLineTables(head1 ? head1->next : nullptr, head2 ? head2->next : nullptr);
    diff->SetLineCounts(static_cast<int>(m_pTextWrapper->GetRealCount(slot1)),
                        static_cast<int>(m_pTextWrapper->GetRealCount(slot2)));
    // A stop request discards the list even when TestFiles answered 0, so a partly filled list is
    // not taken for a result.
    if (diff->TestFiles(slot1, slot2) != 0 || m_pFrame->StopRequested())
        return nullptr;
    // The caller takes ownership.
    return list.release();
}

int TextPairCompare::Compare()
{
    // Dropped first, so that an early return leaves no list of an earlier comparison for init_Lite
    // to read.
    m_pResult12.reset();
    m_pResult23.reset();
    if (!m_pFrame || !m_pSession || !m_pSession->HasSession())
        return -1;
    const int panes = m_b3Way ? 3 : 2;
    for (int pane = 1; pane <= panes; ++pane) {
        CTextFile* file = m_pFile[pane - 1].get();
        if (!file || !m_bHasFile[pane - 1] ||
            m_pTextWrapper->UTF8_Convertor(static_cast<unsigned char>(SlotOfPane(pane)), file,
                                           nullptr) != 0)
            return -1;
    }
    if (m_b3Way) {
        std::vector<std::string> unused;
        // Has to follow the loop: slot 2 copies the middle text that the loop decoded into slot 1.
        m_pTextWrapper->CloneData(1, 2, false, unused);
    }
    std::unique_ptr<zdxResult> pair1(ComparePair(0, 1));
    std::unique_ptr<zdxResult> pair2(m_b3Way && pair1 ? ComparePair(3, 2) : nullptr);
    if (!pair1 || (m_b3Way && !pair2))
        return -1;
    if (pair2)
        MirrorChangeList(*pair2);
    // The members are set only after every pair succeeded, so a failed pair 2 does not leave pair
    // 1 behind as half a result.
    m_pResult12 = std::move(pair1);
    m_pResult23 = std::move(pair2);
    return 0;
}

int TextPairCompare::CountBlocks3Mode_Lite(int pair, zdxResult* result, int, int, int)
{
    if (!result || !m_pFrame || !m_pSession || !m_pSession->HasSession() ||
        (pair != 1 && pair != 2))
        return -1;
    const change_info* remembered = result->GetCurrent();
    result->Reset();
    stTextSessionState& session = m_pSession->Session();
    // Starts anew with each counted pair, so after a three-way init_Lite the session holds the
    // count of pair 2.
    session.blocks = 0;
    std::int64_t lines0 = 0;
    std::int64_t lines1 = 0;
    for (change_info block; result->GetNextResult(block) && block.m_kind != 0;) {
        if (block.IsIgnored())
            continue;
        ++session.blocks;
        if (block.m_kind == 'a' || block.m_kind == 'c')
            lines1 += block.m_last1 - block.m_first1 + 1;
        if (block.m_kind == 'd' || block.m_kind == 'c')
            lines0 += block.m_last0 - block.m_first0 + 1;
    }
    // Back to the block the cursor was on, ignored blocks included.
    result->Reset();
    while (result->GetCurrent() && result->GetCurrent() != remembered)
        result->MoveToNext(0);
    return static_cast<int>(std::max(lines0, lines1));
}

int TextPairCompare::init_Lite(int, int, int)
{
    if (m_pResult12)
        m_pResult12->Reset();
    if (m_pResult23)
        m_pResult23->Reset();
    const int count12 = CountBlocks3Mode_Lite(1, m_pResult12.get(), 0, 0, 0);
    const int count23 = CountBlocks3Mode_Lite(2, m_pResult23.get(), 0, 0, 0);
    // A pair without a change list was not compared: it must not read as the same.
    if (count12 < 0 || (m_b3Way && count23 < 0))
        return kNotCompared;
    // A two-way comparison has no second list, so count23 is -1 and the test has to accept less
    // than 0. Pairs whose blocks are all ignored count 0 lines and read as the same too.
    return count12 <= 0 && count23 <= 0 ? kSame : 0;
}
