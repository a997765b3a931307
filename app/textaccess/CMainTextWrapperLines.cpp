// Line data of the access layer: items, texts, lengths, row types and letters.
#include "textaccess/CMainTextWrapper.h"

#include "encoding/TextEncodings.h"
#include "textaccess/zdxTextAccessHost.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/LineTableItem.h"

namespace {

constexpr unsigned char k_slots = CText3ModeResultWrapper::kSlots;

} // namespace

LineTableItem* CMainTextWrapper::GetLineData(unsigned char slot, int line, int byReal, int,
                                             unsigned char* type, unsigned* realLine, int* isLast)
{
    if (!Ready())
        return nullptr;
    if (m_bLarge)
        return m_pWrapperNew->GetLineDataNew(slot, line, byReal, 0, type, realLine, nullptr, 0,
                                             isLast);
    return m_pWrapper->GetLineDataOnly(slot, line, byReal, 0, type, realLine, isLast);
}

LineTableItem* CMainTextWrapper::GetLineDataOnly(unsigned char slot, int line, int byReal, int)
{
    return GetLineData(slot, line, byReal, 0, nullptr, nullptr, nullptr);
}

LineTableItem* CMainTextWrapper::GetLineDataUsingIndex(unsigned char slot, unsigned long index)
{
    if (!Ready())
        return nullptr;
    if (m_bLarge)
        return m_pWrapperNew->GetLineDataUsingIndex(slot, index, 0);
    return index > 0 ? GetLineItem(slot, static_cast<unsigned>(index)) : nullptr;
}

const char* CMainTextWrapper::ShownText(const LineTableItem& item, int& length) const
{
    // In memory a pending edit lives in the edit record; the large store overlays it.
    if (!m_bLarge && (item.flags & zdxLineFlags::kEdited) && item.edited && item.edited->text) {
        length = static_cast<int>(item.edited->length);
        return item.edited->text;
    }
    length = static_cast<int>(item.length);
    return item.text;
}

const char* CMainTextWrapper::GetLine(unsigned char slot, int line, int byReal)
{
    const LineTableItem* item = line > 0 ? GetLineDataOnly(slot, line, byReal) : nullptr;
    int length = 0;
    return item ? ShownText(*item, length) : nullptr;
}

int CMainTextWrapper::GetLength(unsigned char slot, int line, int byReal)
{
    const LineTableItem* item = line > 0 ? GetLineDataOnly(slot, line, byReal) : nullptr;
    // The length of the text GetLine gives, so that a reader never runs past it.
    int length = 0;
    if (item)
        ShownText(*item, length);
    return length;
}

int CMainTextWrapper::GetTabCount(unsigned char slot, int line, int byReal)
{
    const LineTableItem* item = line > 0 ? GetLineDataOnly(slot, line, byReal) : nullptr;
    if (!item)
        return -1;
    const char* text = GetLine(slot, line, byReal);
    return static_cast<int>(CountTabs(text, text ? GetLength(slot, line, byReal) : 0));
}

unsigned char CMainTextWrapper::GetDiff(unsigned char slot, int line, int byReal, int useCache)
{
    if (!Ready())
        return 0;
    if (m_bLarge)
        return m_pWrapperNew->GetDiff(slot, line, byReal, useCache);
    if (byReal) {
        const LineTableItem* item =
            line > 0 ? GetLineItem(slot, static_cast<unsigned>(line)) : nullptr;
        return item ? item->type : 0;
    }
    const std::optional<stVirtRow> row = m_pWrapper->GetVirtRow(slot, line);
    return row ? row->kind : 0;
}

signed char CMainTextWrapper::GetSymb(unsigned char slot, int line, int byReal)
{
    const LineTableItem* item = line > 0 ? GetLineDataOnly(slot, line, byReal) : nullptr;
    return item ? static_cast<signed char>(item->symbol) : 0;
}

stRowData CMainTextWrapper::GetRowData(unsigned char slot, int row)
{
    stRowData data;
    if (!Ready() || row < 1)
        return data;
    if (m_bLarge) {
        data.type = GetDiff(slot, row, 0);
        data.symbol = GetSymb(slot, row, 0);
        data.realLine = GetRealLineNum(slot, row);
        // Text, length and line end from one read: the store's text lives until its
        // next one.
        if (const LineTableItem* item = GetLineDataOnly(slot, row, 0)) {
            data.text = ShownText(*item, data.length);
            data.crOnly = IsCROnly(item->flags);
        }
        return data;
    }
    LineTableItem* item = nullptr;
    if (!m_pWrapper->ReadVirtRow(slot, row, data.type, data.realLine, item) || !item)
        return data;
    data.symbol = static_cast<signed char>(item->symbol);
    data.text = ShownText(*item, data.length);
    data.crOnly = IsCROnly(item->flags);
    return data;
}

int CMainTextWrapper::GetResultNumber(unsigned char slot, int line, int byReal, int*)
{
    if (!Ready() || line <= 0)
        return 0;
    return static_cast<int>(m_bLarge ? m_pWrapperNew->GetResultNumber(slot, line, byReal)
                                     : m_pWrapper->GetResultNumber(slot, line, byReal));
}

std::uint64_t CMainTextWrapper::GetTotalLength(unsigned char slot) const
{
    if (!Ready() || slot >= k_slots)
        return 0;
    return m_bLarge ? m_pWrapperNew->GetTotalLength(slot) : m_pWrapper->m_nTotalLength[slot];
}

std::uint64_t CMainTextWrapper::GetMaxLineLength(unsigned char slot, int selector) const
{
    if (!Ready() || slot >= k_slots)
        return 0;
    if (m_bLarge)
        return m_pWrapperNew->GetMaxLineLength(slot, selector == 1 ? 1 : 0);
    return selector == 1 ? m_pWrapper->m_nMaxLineWidth[slot] : m_pWrapper->m_nMaxLineLength[slot];
}

unsigned char CMainTextWrapper::GetLatestLEType(unsigned char slot, int line)
{
    if (!Ready() || !m_pFrame->HasSession())
        return 0;
    const unsigned above = line > 0 ? static_cast<unsigned>(line) : 0;
    const unsigned char ends = m_bLarge ? m_pWrapperNew->GetLatestLEType(slot, line)
                                        : m_pWrapper->GetLatestLEType(slot, above);
    if (ends)
        return ends;
    if (slot >= k_slots)
        return zdxLineFlags::kCRLF;
    return NewLinesEndInCR(m_pFrame->GetPaneEncoding(slot)) ? zdxLineFlags::kCR : zdxLineFlags::kLF;
}

int CMainTextWrapper::GetLineFromFile(unsigned char slot, char* buffer, unsigned long long offset,
                                      unsigned long length, unsigned edited)
{
    if (!ReadyLarge() || slot >= k_slots)
        return 0;
    return m_pWrapperNew->GetLineFromFile(CTextResultWrapperNew::GetFrameFromNum(slot), buffer,
                                          offset, length, static_cast<int>(edited));
}

LineTableItem* CMainTextWrapper::GetLineTableNew(unsigned char slot, unsigned char flags)
{
    if (!Ready())
        return nullptr;
    return m_bLarge ? m_pWrapperNew->GetLineTableNew(slot, flags) : m_pWrapper->GetLineTable(slot);
}

LineTableItem* CMainTextWrapper::GetLineTable(unsigned char slot) const
{
    return ReadyMemory() ? m_pWrapper->GetLineTable(slot) : nullptr;
}

LineTableItem* CMainTextWrapper::GetLineItem(unsigned char slot, unsigned n) const
{
    return ReadyMemory() ? m_pWrapper->GetLineItem(slot, n) : nullptr;
}

std::optional<stVirtRow> CMainTextWrapper::GetVirtRow(unsigned char slot, int row) const
{
    return ReadyMemory() ? m_pWrapper->GetVirtRow(slot, row) : std::nullopt;
}

LineTableItem* CMainTextWrapper::GetVirtRowItem(unsigned char slot, int row) const
{
    return ReadyMemory() ? m_pWrapper->GetVirtRowItem(slot, row) : nullptr;
}
