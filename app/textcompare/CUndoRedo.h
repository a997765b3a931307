// The merge undo store of a text compare window: the undo records of both pane pairs,
// newest last, and the merge undo file that holds the texts the merges removed.
//
// The undo file is a private temporary file of the window (created new, mode 0600,
// never through a link) holding the plain concatenation of the removed texts, record
// after record; each segment of a record keeps its byte range. It is made when the
// first text arrives and deleted as soon as no record refers to it any more.
//
// Undo reads a record without taking it (PeekLastElement), puts the lines back and
// only then takes the record out (ExtractLastElement), so a failed undo loses nothing.
// User-interface thread only; no lock.
#pragma once

#include "textcompare/stUndoRedoData.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

class zdxUndoStoreOwner;

class CUndoRedo
{
public:
    explicit CUndoRedo(zdxUndoStoreOwner* owner);
    virtual ~CUndoRedo();
    CUndoRedo(const CUndoRedo&) = delete;
    CUndoRedo& operator=(const CUndoRedo&) = delete;

    // Stores a record and moves the texts of its removed lines into the undo file
    // (their lengths and flags stay in the record). 1 stored; 0 refused, the store as
    // it was ("Error while writing to disk" has been shown when the texts could not be
    // written).
    int AddElement(stUndoRedoData& record);
    // The newest record, or null.
    const stUndoRedoData* PeekLastElement() const;
    // The same, for the merge that made it to keep what it changed in the records.
    stUndoRedoData* NewestElement() { return m_records.empty() ? nullptr : &m_records.back(); }
    // Takes the newest record out into record; 0 when the store is empty.
    int ExtractLastElement(stUndoRedoData& record);
    // Reads count bytes of stored text at offset into buffer; 1 read, 0 failed.
    int ReadFromUndoFile(std::uint64_t offset, std::uint64_t count, unsigned char* buffer);

    // Drops every record; 0 when there was none.
    int DeleteUndoRedo();
    // Drops the records of pane pair 1 (slots 0, 1) or 2 (slots 2, 3), keeping the
    // others in order; any other value changes nothing.
    void DeleteUndoRedoPair(unsigned char pair);
    // Drops the records of one destination slot, keeping the others in order.
    void DeleteUndoRedoSlot(unsigned char slot);
    // 1 when a record of the pair exists.
    int IsMerged(unsigned char pair) const;
    // The slot of the newest record, 7 when the store is empty.
    unsigned char GetFrame() const;
    int Count() const { return static_cast<int>(m_records.size()); }

    const wxString& GetUndoFilePath() const { return m_path; }

    // A box with the text and OK; its answer.
    static int ErrorMsg(const wxString& text);

private:
    bool CreateTempFile();
    bool WriteToUndoFile(stUndoRedoSegment& segment);
    bool WriteToTempFile(const char* bytes, std::uint64_t length);
    // Closes and deletes the undo file once no record is left.
    void DropFileWhenEmpty();
    void CloseFile();

    zdxUndoStoreOwner* m_owner;
    std::vector<stUndoRedoData> m_records;
    wxString m_path;
    int m_fd = -1;
    std::uint64_t m_fileLength = 0;
};
