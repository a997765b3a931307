#include "diff/CDiff.h"

#include "Config/zdConfig.h"
#include "diff/CDiffHost.h"
#include "diff/LineClassCounts.h"
#include "diff/stTMSIgnoreOptions.h"
#include "services/zdxResult.h"
#include "textmodel/LineTableItem.h"

#include <wx/intl.h>

#include <algorithm>
#include <new>

namespace {

constexpr int kDiffCodeStopped = -1;

} // namespace

CDiffSettings CDiffSettings::FromConfig(const zdConfig& config)
{
    CDiffSettings settings;
    settings.blockSize = config.m_differentBlockSize;
    settings.blockSizeInLine = config.m_differentBlockSizeInLine;
    return settings;
}

CDiff::CDiff(CDiffHost* frame) : CDiff(frame, CDiffSettings::FromConfig(*zdConfig::Instance())) {}

CDiff::CDiff(CDiffHost* frame, const CDiffSettings& settings)
    : m_pFrame(frame), m_settings(settings), m_filter(frame->GetIgnoreOptions(), frame)
{
}

CDiff::~CDiff() = default;

CDiff::Phase::Phase(CDiff& owner, std::uint64_t total, const char* text)
    : m_owner(owner),
      // A stretch compared after a merge takes no time worth a report, and its texts
      // would cover the result the window shows at once.
      m_reporter(owner.m_region ? nullptr : owner.m_pFrame->CreateProgress()), m_counted(total > 0)
{
    if (m_reporter)
        m_reporter->SetInitData(total, wxGetTranslation(text), 1, false);
}

CDiff::Phase::~Phase()
{
    if (!m_ended && m_reporter)
        m_reporter->SetAborted(5);
}

bool CDiff::Phase::Step(std::uint64_t current)
{
    // The reporter's own texts change once per percent; asking it every 256 steps
    // keeps the loops tight while the stop test stays per step. Without a total it
    // would post the same text at every step.
    if (m_counted && (current & 255) == 0 && m_reporter && !m_reporter->setIncrement(current))
        return false;
    return !m_owner.StopRequested();
}

void CDiff::Phase::Complete()
{
    m_ended = true;
    if (m_reporter)
        m_reporter->SetComplete(2);
}

bool CDiff::StopRequested()
{
    return m_pFrame->StopRequested();
}

int CDiff::TestFiles(unsigned char slot1, unsigned char slot2)
{
    m_slot[0] = slot1;
    m_slot[1] = slot2;
    for (int side = 0; side < 2; ++side) {
        m_file[side] = stFileData();
        m_file[side].slot = m_slot[side];
        m_file[side].lineCount = m_nLineCount[side] > 0 ? m_nLineCount[side] : 0;
        m_file[side].firstItem = m_pFirstItem[side];
    }
    // The empty line after a final line end holds no byte of the file.
    const LineTableItem* last[2] = {};
    LastLineItems(last);
    for (int side = 0; side < 2; ++side) {
        if (IsEmptyLine(last[side]))
            --m_file[side].lineCount;
    }
    m_workArrayError.clear();
    int code = Compare2Files();
    if (WorkArraysFailed())
        code = kDiffCodeStopped;
    // The work arrays go on every way out, with their files.
    ReleaseSearchArrays();
    ReleaseClassArrays();
    ReleaseChangeMarks();
    m_script = std::vector<stChange>();
    m_classKeys = std::vector<std::uint64_t>();
    m_pairingPhase.reset();
    return code;
}

void CDiff::ReleaseSearchArrays()
{
    m_diagonals.reset();
    m_fdiag = m_bdiag = nullptr;
    for (stFileData& data : m_file)
        data.undiscarded.Release();
}

void CDiff::ReleaseClassArrays()
{
    for (stFileData& data : m_file)
        data.classes.Release();
}

void CDiff::ReleaseChangeMarks()
{
    m_changedBlock.Release();
    for (stFileData& data : m_file)
        data.changed = nullptr;
    m_ignore[0].Release();
    m_ignore[1].Release();
}

bool CDiff::WorkArraysFailed()
{
    const CMemoryToDiskArray<int>* arrays[] = {&m_file[0].classes, &m_file[1].classes};
    for (const CMemoryToDiskArray<int>* array : arrays) {
        if (array->Failed() && m_workArrayError.empty())
            m_workArrayError = array->Error();
    }
    for (const CMemoryToDiskArray<unsigned char>& flags : m_ignore) {
        if (flags.Failed() && m_workArrayError.empty())
            m_workArrayError = flags.Error();
    }
    return !m_workArrayError.empty();
}

int CDiff::Compare2Files()
{
    if (!m_pResult)
        return kDiffOutOfMemory;
    m_classKeys.clear();
    if (m_region)
        StartRegion();
    else
        FindEqualBeginEnd(m_file[0], m_file[1]);
    if (const int code = HashAllLines(m_file[0], m_file[1]); code != 0)
        return code;
    if (WorkArraysFailed())
        return kDiffCodeStopped;
    TallyClasses();
    try {
        return CompareAfterHashing();
    } catch (const std::bad_alloc&) {
        return kDiffOutOfMemory;
    }
}

int CDiff::CompareAfterHashing()
{
    stFileData& a = m_file[0];
    stFileData& b = m_file[1];
    m_changedBlock.Start(static_cast<size_t>(a.hashedLines) + b.hashedLines + 4);
    a.changed = m_changedBlock.Data() + 1;
    b.changed = m_changedBlock.Data() + a.hashedLines + 3;
    if (ConfusingLinesDiscarding(a, b) != 0)
        return kDiffOutOfMemory;
    if (WorkArraysFailed())
        return kDiffCodeStopped;

    const int n = a.keptLines;
    const int m = b.keptLines;
    m_diagonals.reset(new int[2 * (static_cast<size_t>(n) + m + 3)]);
    m_fdiag = m_diagonals.get() + m + 1;
    m_bdiag = m_fdiag + n + m + 3;
    int limit = 1;
    for (int sum = n + m; sum != 0; sum >>= 2)
        limit <<= 1;
    // A stretch searches as the whole pair, whose limit its caller knows to be the least.
    m_costLimit = limit > kLeastCostLimit && !m_region ? limit : kLeastCostLimit;

    {
        Phase phase(*this, 0, wxTRANSLATE("Comparing files, please wait..."));
        if (!CompareData(0, n, 0, m, m_bMinimal))
            return kDiffCodeStopped;
        phase.Complete();
    }
    // Each step's arrays go once they have been checked, so that the peak is that
    // of the largest step, not of all of them.
    if (WorkArraysFailed())
        return kDiffCodeStopped;
    ReleaseSearchArrays();
    if (!BoundsCorrection() || WorkArraysFailed())
        return kDiffCodeStopped;
    ReleaseClassArrays();
    m_nLargestBlock = 0;
    // A flag that could not be read must not shape the records.
    if (!BuildResult() || WorkArraysFailed())
        return kDiffCodeStopped;
    ReleaseChangeMarks();
    return FillResultEx(m_slot[0], m_slot[1]);
}

void CDiff::StartRegion()
{
    // The common start pairs lines at the same numbers: it ends with the shorter side,
    // whose lines past it are compared with the rest of the other side's.
    const int prefix =
        std::min({std::max(m_region->prefix, 0), m_file[0].lineCount, m_file[1].lineCount});
    for (stFileData& data : m_file) {
        LineTableItem* item = data.firstItem;
        for (int walked = 0; walked < prefix && item; ++walked)
            item = item->next;
        StartComparedAt(data, prefix, item, 0);
    }
}

void CDiff::KeepClassKey(std::uint32_t hash, std::uint64_t hashed, bool apart)
{
    if (!KeepsClassKeys())
        return;
    if (m_classKeys.empty())
        m_classKeys.push_back(0); // class 0 is never used
    m_classKeys.push_back(LineClassCounts::Key(hash, hashed, apart));
}

void CDiff::TallyClasses()
{
    if (!KeepsClassKeys())
        return;
    const std::size_t classes = m_classKeys.size();
    std::vector<std::int32_t> lines[2];
    for (int side = 0; side < 2; ++side) {
        lines[side].assign(classes, 0);
        const stFileData& data = m_file[side];
        for (int i = 0; i < data.hashedLines; ++i) {
            const auto klass = static_cast<std::size_t>(data.classes.Get(static_cast<size_t>(i)));
            if (klass < classes)
                ++lines[side][klass];
        }
    }
    if (m_export) {
        m_export->Clear();
        m_export->Reserve(classes);
        m_export->prefix = m_file[0].prefix;
        for (int side = 0; side < 2; ++side)
            m_export->hashed[side] = m_file[side].hashedLines;
        for (std::size_t c = 1; c < classes; ++c)
            for (int side = 0; side < 2; ++side)
                m_export->Add(m_classKeys[c], side, lines[side][c]);
    }
    if (m_region) {
        m_region->tallies.clear();
        for (std::size_t c = 1; c < classes; ++c)
            m_region->tallies.push_back({m_classKeys[c], {lines[0][c], lines[1][c]}});
    }
}
