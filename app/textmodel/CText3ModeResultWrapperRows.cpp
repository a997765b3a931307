// The full layout of the virtual rows: the longest lines, the walk over the change
// lists (VirtualRowLayout) and the row records it appends, each entered in the
// maps of the show modes as it comes.
#include "textmodel/CText3ModeResultWrapper.h"

#include "encoding/Utf8Routines.h"
#include "textmodel/CTextFile.h"
#include "textmodel/LineRoutines.h"
#include "textmodel/VirtualRowLayout.h"
#include "textmodel/zdxTextHost.h"

zdxRowHost* CText3ModeResultWrapper::RowHost() const
{
    return m_pFrame ? m_pFrame->GetRowHost() : nullptr;
}

int CText3ModeResultWrapper::Init(zdxResult* pair1, zdxResult* pair2, CTextFile* file1,
                                  CTextFile* file2, CTextFile* file3)
{
    if (!RowHost())
        return -100;
    if (!m_b3Way && m_pFrame->GetCompareMode() == 4)
        m_b3Way = 1;
    CTextFile* files[kSlots] = {file1, file2, m_b3Way ? file2 : nullptr, m_b3Way ? file3 : nullptr};
    for (int s = 0; s < kSlots; ++s) {
        if (files[s])
            m_nTotalLength[s] = files[s]->GetFileSize();
    }
    MeasureLongestLines();
    int identical = 1;
    FillLineTableNew(pair1, pair2, identical);
    m_bInited = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (m_nRealCount[s] > 0)
            m_bInited = 1;
    }
    return identical ? 0 : 1;
}

void CText3ModeResultWrapper::MeasureLongestLines()
{
    zdxRowHost* host = RowHost();
    for (int s = 0; s < kSlots; ++s) {
        m_nMaxLineLength[s] = 0;
        m_nMaxLineWidth[s] = 0;
        LineTableItem* head = m_pLineTable[s];
        if (!head)
            continue;
        ClearEditedData(head->edited);
        head->flags = 0;
        head->type = 2;
        const LineTableItem* longest = nullptr;
        const char* longestText = nullptr;
        int longestLength = -1;
        for (const LineTableItem* item = head->next; item; item = item->next) {
            int length = 0;
            const char* text = GetERLineFromItem(item, 0, &length, nullptr, 0);
            if (length > longestLength) {
                longest = item;
                longestText = text;
                longestLength = length;
            }
        }
        if (!longest)
            continue;
        m_nMaxLineLength[s] = static_cast<std::uint64_t>(longestLength);
        if (host && host->HasTextController()) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(longestText);
            const int characters = longestLength - GetUTFLength(bytes, longestLength);
            const std::uint64_t tabExtra =
                host->GetTabWidth() > 1 ? std::uint64_t(host->GetTabWidth() - 1) : 0;
            m_nMaxLineWidth[s] =
                CountTabs(longestText, static_cast<std::uint64_t>(longestLength)) * tabExtra +
                std::uint64_t(characters);
        }
    }
}

void CText3ModeResultWrapper::FillLineTableNew(zdxResult* pair1, zdxResult* pair2, int& identical)
{
    zdxRowHost& host = *RowHost();
    const bool files[3] = {host.PaneHasFile(1), host.PaneHasFile(2), host.PaneHasFile(3)};
    zdxLayoutInput input;
    input.plan = PlanLayout(files, m_b3Way != 0, pair1 != nullptr, pair2 != nullptr, m_nRealCount);
    for (int s = 0; s < kSlots; ++s)
        input.lines[s] = m_nRealCount[s];
    input.lists[0] = pair1;
    input.lists[1] = pair2;
    input.relationLines = host.IsRelationLinesMode();
    input.alignment[0] = MakePairAlignment(host.GetManualAlignment(1), host.GetManualAlignment(2));
    input.alignment[1] = MakePairAlignment(host.GetManualAlignment(2), host.GetManualAlignment(3));
    StartRows(input.plan.capacity, input.plan.built, input.relationLines);

    class Sink : public zdxRowSink
    {
    public:
        explicit Sink(CText3ModeResultWrapper& store) : m_store(store) {}
        void AppendRow(int slot, std::int64_t line, const zdxRowSide& side,
                       std::int32_t result) override
        {
            LineTableItem* item =
                line > 0 ? m_store.GetLineItem(slot, static_cast<unsigned>(line)) : nullptr;
            m_store.AddLineToVirtualTable(slot, line, item, side,
                                          static_cast<std::uint64_t>(result), true);
        }
        void AppendMatchingRows(int slot, std::int64_t line, std::int64_t count,
                                std::int32_t result) override
        {
            const zdxRowSide plain;
            for (std::int64_t at = line; at < line + count; ++at) {
                LineTableItem* item =
                    at > 0 ? m_store.GetLineItem(slot, static_cast<unsigned>(at)) : nullptr;
                m_store.AddLineToVirtualTable(slot, at, item, plain,
                                              static_cast<std::uint64_t>(result), true);
            }
        }

    private:
        CText3ModeResultWrapper& m_store;
    } sink(*this);

    if (LayOutRows(input, sink))
        identical = 0;
    FinishRows(input.plan.built);
}

void CText3ModeResultWrapper::StartRows(std::uint32_t capacity, const bool built[kSlots],
                                        bool relationLines)
{
    m_bRelationRows = relationLines;
    for (int s = 0; s < kSlots; ++s) {
        DropRows(s);
        if (built[s]) {
            RebuildLineIndex(s);
            CreateVirtToRealTable(s, std::int64_t(capacity) + 1);
        }
    }
}

void CText3ModeResultWrapper::FinishRows(const bool built[kSlots])
{
    zdxRowHost* host = RowHost();
    for (int s = 0; s < kSlots; ++s) {
        if (!built[s]) {
            DropRows(s);
            continue;
        }
        if (host) {
            for (const std::int32_t row : m_markedRows[s])
                host->SetCurrentRow(row - 1);
        }
        std::vector<std::int32_t>().swap(m_markedRows[s]);
    }
}

void CText3ModeResultWrapper::AddLineToVirtualTable(int s, std::int64_t line, LineTableItem* item,
                                                    const zdxRowSide& side, std::uint64_t result,
                                                    bool setResult)
{
    if (m_bRelationRows) {
        if (side.letter == 'f' || side.letter == 'g')
            return;
        if (side.kind >= 2 && !side.unpaired)
            return;
    }
    std::int32_t shown = 0;
    if (line > 0 && item && side.kind < 2 && line <= std::int64_t(m_nRealCount[s])) {
        item->type = side.kind;
        item->symbol = side.letter;
        item->flags &= static_cast<unsigned char>(~zdxLineFlags::kQuickDiffer);
        if (setResult)
            item->result = result;
        shown = static_cast<std::int32_t>(line);
    }
    // The capacity is the row count the layout planned; rows beyond it are dropped.
    if (m_nVirtCount[s] >= m_nRowCapacity[s])
        return;
    PlaceRow(s, shown, side.kind, shown > 0 ? item : nullptr);
}

void CText3ModeResultWrapper::PlaceRow(int s, std::int32_t line, unsigned char kind,
                                       LineTableItem* item)
{
    const std::int32_t r = ++m_nVirtCount[s];
    m_pVirtToReal[s].push_back(stVirtRow{line, kind, item});
    // Only rows that exist are counted, so the show-mode counts match the maps.
    SetCounters(s, kind);
    if (item) {
        item->position = std::uint32_t(r);
        if (item->mark & 0x01) {
            m_markedRows[s].push_back(r);
            item->mark &= static_cast<unsigned char>(~0x01);
        }
    }
    if (zdxRowKind::IsDifference(kind))
        m_diffRows[s].Add(r);
    else if ((kind == zdxRowKind::kMatch && line > 0) || zdxRowKind::IsMatchPadding(kind))
        m_matchRows[s].Add(r);
}

void CText3ModeResultWrapper::SetCounters(int s, unsigned char kind)
{
    if (kind == zdxRowKind::kMatch)
        ++m_nMatchCount[s];
    else if (kind == zdxRowKind::kDiffer)
        ++m_nDiffCount[s];
    else if (zdxRowKind::IsMatchPadding(kind))
        ++m_nMatchFakedCount[s];
    else if (zdxRowKind::IsDifference(kind))
        ++m_nDiffFakedCount[s];
}

void CText3ModeResultWrapper::DropRows(int s)
{
    std::vector<stVirtRow>().swap(m_pVirtToReal[s]);
    m_diffRows[s].Clear();
    m_matchRows[s].Clear();
    std::vector<std::int32_t>().swap(m_markedRows[s]);
    m_nVirtCount[s] = 0;
    m_nRowCapacity[s] = 0;
    m_nMatchCount[s] = 0;
    m_nMatchFakedCount[s] = 0;
    m_nDiffCount[s] = 0;
    m_nDiffFakedCount[s] = 0;
}

void CText3ModeResultWrapper::ResetMaps(int s, bool deleteLines)
{
    for (int slot = s < 0 ? 0 : s; slot < kSlots && (s < 0 || slot == s); ++slot) {
        if (deleteLines && m_pLineTable[slot])
            DeleteLineTable(slot, true, nullptr);
        DropRows(slot);
    }
}
