// The column records of a folder result tree and their header string: three decimal
// numbers per column, id|flags|width, joined by "|" (for example 1|1|200|2|1|80).
// A string that breaks off or holds a negative number keeps the columns read so far
// and gets the standard columns after them.
#pragma once

#include <wx/string.h>

#include <vector>

struct stDirTreeColumnData
{
    enum : int
    {
        kShown = 0x01,
        kUnavailable = 0x08,
        kLocked = 0x10
    };
    int id = 0;
    int flags = 0;
    int width = 0;     // 0 or less: not set
    int position = -1; // index in the control; -1 when not in it
    int alignment = 0;

    bool IsAvailable() const { return !(flags & kUnavailable); }
    bool IsOn() const { return (flags & kShown) && IsAvailable(); }
};

// Where the tree stands: what the standard columns depend on.
struct DirTreeColumnsContext
{
    int compareMode = 0;
    int side = 0; // 0: a tree without a compare window
    bool threeWay = false;
};

class DirTreeColumns
{
public:
    enum : int
    {
        kName = 1,
        kSize = 2,
        kDate = 3,
        kCRC = 4,
        kAction = 5,
        kType = 6,
        kStatus = 7
    };

    void SetHeaderData(const wxString& text, const DirTreeColumnsContext& context);
    wxString GetHeaderData() const;

    // The flags and widths of a header string's columns, for the records that have
    // their ids; positions and alignments stay.
    void ReadColumnsData(const wxString& text);
    // The width of the first record at position, unless it is locked: then *locked
    // becomes true and the record keeps its width. Its id; 0 when none is there or it
    // is locked.
    int SetWidthAt(int position, int width, bool* locked);
    // The record at position loses its lock.
    void ResetLocked(int position);
    // The lock of the first record with id changes.
    void ToggleLock(int id);
    // The shown bit of the first record with id, unless it is unavailable; false when
    // none has the id or it is unavailable.
    bool SetShown(int id, bool shown);

    const std::vector<stDirTreeColumnData>& Records() const { return records_; }
    // The first record at position; null when none is there.
    const stDirTreeColumnData* AtPosition(int position) const;
    // The first record with the id; null when none has it.
    const stDirTreeColumnData* Find(int id) const;
    // The position of the column with the id; -1 when it is not in the control.
    int PositionOf(int id) const;
    // The first record with the id takes all of record; false when none has the id.
    bool Set(int id, const stDirTreeColumnData& record);
    // The available records that are shown, or all available ones.
    unsigned short CountAvailable(bool all) const;
    // For a column that is on: its width, or *fallback when its width is not set and
    // *fallback is positive; its position into *position. 0 for any other column.
    int WidthOf(int id, const int* fallback, int* position) const;

    // The header text of a column (untranslated "CRC" aside, through the catalogue)
    // into text when given; answers the column's alignment.
    static int GetColName_AL_FromID(unsigned id, int side, wxString* text);

private:
    void Append(int id, int flags, int width, int position, int side);
    void AppendDefaults(int next, const DirTreeColumnsContext& context);
    // The index of the first record at position, or with id; -1 when none is.
    int IndexAt(int position) const;
    int IndexOf(int id) const;

    std::vector<stDirTreeColumnData> records_;
    int positionById_[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
};
