// The merge-operation list of one pane pair of a text comparison. A merge command
// records operations (display rows), has them turned into real lines and sorted, and
// applies the whole list to the destination line table in one pass; every merge
// leaves one undo record that takes the whole merge back. The same class replaces a
// whole destination table by its source (accept all, after a ".z1m" backup of the
// file) and puts the lines of an undo record back.
//
// Only the line store changes (the in-memory tables, or the large-mode store's
// lines and edited-line lists); files change when the user saves. Line numbers
// within one merge refer to the table as it stood before the merge. User-interface thread only.
#pragma once

#include "textcompare/MergeOperation.h"
#include "textcompare/stUndoRedoData.h"

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

class CText3ModeResultWrapper;
class CTextResultWrapperNew;
class zdxMergeOwner;
class zdxMergeRows;

class CMerge3Mode
{
public:
    explicit CMerge3Mode(zdxMergeOwner* owner);
    virtual ~CMerge3Mode() = default;
    CMerge3Mode(const CMerge3Mode&) = delete;
    CMerge3Mode& operator=(const CMerge3Mode&) = delete;

    // 1 pair 1 (slots 0 and 1), 2 pair 2 (slots 2 and 3); other values keep the slots.
    void SetViewMode(int mode);
    int GetViewMode() const { return m_nViewMode; }
    unsigned char GetLeftSlot() const { return m_nLeftSlot; }
    unsigned char GetRightSlot() const { return m_nRightSlot; }

    // Appends an operation; note the right range comes first. The last two values are
    // not kept.
    void AddSourceLines(unsigned char kind, int rightFirst, int rightLast, int leftFirst,
                        int leftLast, int row, int typed, const std::string& text, unsigned u1,
                        int u2);
    void reset() { m_ops.clear(); }
    // Ascending by right first line.
    void sort();
    const std::vector<MergeOperation>& GetOperations() const { return m_ops; }

    // Turns the rows of every operation into real lines and bounds; 0 when a block
    // cannot be found in relation-lines mode.
    int ConvertToReal(int kind, const zdxMergeRows& rows);
    // Apply the list in block style / line style: 1 done (also for an empty list),
    // 0 failed ("Cannot write data to temporary file" shown).
    int MergeFiles(unsigned char kind);
    int MergeFiles_LineMode();
    // Replaces slot dst by slot src after backing the destination file up; the two
    // names are not used.
    bool MergeAcceptAll(unsigned char src, unsigned char dst, const wxString& unused1,
                        const wxString& unused2);

    // A recorded range holds the line: the right range with side nonzero, else the left.
    bool is_there(int line, int side) const;

    void SetLeftToRight(int value);
    int GetLeftToRight() const;
    void SetToOrigin(int value);
    int GetToOrigin() const;

    // Undoes the newest record of the undo store: 1 done; 0 failed after the message
    // "IDS_ERR3". The record stays in the store when the undo fails. The names are not
    // used.
    int MakeUndoRedo(int* row, unsigned char& slot, unsigned char& kind, const wxString& unused1,
                     const wxString& unused2);
    int ExtractUndoRedoAndWrite(int* row, unsigned char& slot, unsigned char& kind);
    // Removes the lines the record's merge inserted and puts back those it removed;
    // 1 done, 0 nothing changed.
    int WriteFromUndoRedoToTemp(const stUndoRedoData& record);

    static int ErrorMsg(const wxString& text);

private:
    int PairIndex() const { return m_nViewMode == 2 ? 1 : m_nViewMode == 1 ? 0 : -1; }
    void ConvertSide(const zdxMergeRows& rows, int slot, int& first, int& last) const;
    bool RelationLinesAdjust(const zdxMergeRows& rows, MergeOperation& op) const;
    bool RelationLinesAdjustSide(const zdxMergeRows& rows, bool rightSide, int& first,
                                 int last) const;
    void ApplyDirection(MergeOperation& op) const;
    // The owner's line store while a session is open, else null.
    CText3ModeResultWrapper* ReadyStore() const;
    // The same for the large-mode store.
    CTextResultWrapperNew* ReadyLargeStore() const;
    // Source and destination slot of a merge in the direction given.
    std::pair<unsigned char, unsigned char> MergeSlots(bool leftToRight) const;
    int ParseListAndWriteToTemp(unsigned char kind);
    // The undo of a record in the large-mode store; texts: the removed lines' bytes of
    // each segment.
    int UndoLarge(CTextResultWrapperNew& store, const stUndoRedoData& record,
                  const std::vector<std::vector<unsigned char>>& texts);
    int ParseListAndWriteToTemp_LineMode();
    void GetMSaveOnAcceptAll(unsigned char src);

    zdxMergeOwner* m_owner;
    std::vector<MergeOperation> m_ops;
    int m_nViewMode = 1;
    unsigned char m_nLeftSlot = 0;
    unsigned char m_nRightSlot = 1;
    int m_LeftToRight[2] = {0, 0};
    int m_ToOrigin[2] = {0, 0};
};
