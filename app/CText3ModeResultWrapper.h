// The in-memory line store of a text comparison: four line tables (slot 0 the first
// file, 1 the middle file, 2 a copy of the middle file whose items borrow the texts
// of slot 1, 3 the third file), their decoding from files and saving back, and the
// editing operations that merging and the line editor use. The virtual rows that the
// panes show are laid out from these tables elsewhere.
//
// Each slot is written by one thread at a time (its decoding worker, or the thread
// that runs the comparison while the user interface waits); there is no lock.
#pragma once

#include "LineTableItem.h"

#include <cstdint>
#include <string>
#include <vector>

class CTextFile;
class zdxTextHost;

class CText3ModeResultWrapper
{
public:
    static constexpr int kSlots = 4;

    CText3ModeResultWrapper(zdxTextHost* frame, int threeWay);
    virtual ~CText3ModeResultWrapper();
    CText3ModeResultWrapper(const CText3ModeResultWrapper&) = delete;
    CText3ModeResultWrapper& operator=(const CText3ModeResultWrapper&) = delete;

    // Fills slot s from the file in its encoding: 0 done, -1 failed or stopped.
    int UTF8_Convertor(unsigned char s, CTextFile* file, const void* unused);
    // Writes the table of slot file->m_nPane to path in encoding, replacing the
    // target atomically: 1 saved, 0 not saved (the target unchanged).
    int FromUTF8_Convertor(CTextFile* file, const wchar_t* path, int encoding, int lineEnd);

    LineTableItem* GetLineTable(int s) const
    {
        return s >= 0 && s < kSlots ? m_pLineTable[s] : nullptr;
    }
    std::uint32_t GetRealCount(int s) const { return m_nRealCount[s]; }
    void SetRealCount(int s, std::uint32_t count) { m_nRealCount[s] = count; }
    unsigned UpdateRealLineCount(int s);
    // The item of real line n (0 the head), through the line index.
    LineTableItem* GetLineItem(int s, unsigned n) const;
    // The index by line number; the row layout rebuilds it with the rows.
    void RebuildLineIndex(int s);

    void AddItemToLineTable(int s, LineTableItem* item, LineTableItem*& tail);
    LineTableItem* InsertItemToLineTable(int s, const LineTableItem* source, LineTableItem* after,
                                         LineTableItem*& mirrorAfter, bool mark);
    LineTableItem* DeleteItemFromTable(int s, unsigned line, LineTableItem* before, bool mark);
    void DeleteLineTable(int s, bool all, LineTableItem* from);
    void CloseFileData(int s, bool freeIndex);
    void SaveAndValidateChanges(int s);
    void CloneData(int from, int to, bool deep, std::vector<std::string>& undoTexts);
    void SetEditedLine(int s, unsigned n, int real, bool set, char* text, std::uint64_t length);
    int IsEditedLine(int s, unsigned n, int real, char*& text, std::uint64_t& length) const;
    // Line-end bits (0x40, 0x80, 0xC0) of the nearest line at or above line.
    unsigned char GetLatestLEType(int s, unsigned line) const;

    int IsThreeWay() const { return m_b3Way; }

    unsigned char m_bConvertToUTF8[kSlots] = {1, 1, 1, 1};
    // 1 when the decoded file began with the byte-order mark of its encoding.
    unsigned char m_bBOM[kSlots] = {};
    // The encoding the slot was decoded from (its byte-order mark belongs to it).
    unsigned m_nDecodedEncoding[kSlots] = {};
    std::uint64_t m_nTotalLength[kSlots] = {};

private:
    static int Mirror(int s) { return s == 1 ? 2 : 1; }
    bool Mirrored(int s) const { return m_b3Way && (s == 1 || s == 2); }
    unsigned LineNumberOf(int s, const LineTableItem* item) const;
    void FreeIndex(int s);
    bool RemoveAfter(int s, unsigned line, LineTableItem* before);
    int DecodeInto(unsigned char s, CTextFile& file);
    void FinishDecoding(unsigned char s, LineTableItem* tail, std::uint32_t count);

    zdxTextHost* m_pFrame;
    int m_b3Way;
    LineTableItem* m_pLineTable[kSlots] = {};
    std::vector<LineTableItem*> m_pLineIndex[kSlots];
    std::uint32_t m_nRealCount[kSlots] = {};
};
