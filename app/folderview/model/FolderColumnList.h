// The columns of one side's folder view without the control: the catalogue of column
// ids, the default list of each mode and side, the header state string the view is
// built from and the column string the session keeps. Both strings come from session
// strings, so they are read without trusting them: a damaged text still gives a
// usable list. Lookups take the first entry with the id or position asked for.
#pragma once

#include <cstdint>
#include <vector>
#include <wx/string.h>

enum FolderColumnId : int
{
    ZD_COL_NAME = 1,
    ZD_COL_SIZE = 2,
    ZD_COL_DATE = 3,
    ZD_COL_CRC = 4,
    ZD_COL_ACTION = 5,
    ZD_COL_TYPE = 6,
    ZD_COL_STATUS = 7
};
constexpr int kZdColumnIds = 7;

enum : uint32_t
{
    ZD_COLF_SHOWN = 0x01,
    ZD_COLF_UNAVAILABLE = 0x08, // never placed in the control, ignored by every count
    ZD_COLF_LOCKED = 0x10       // the width stays through drags and stored-width layouts
};

struct stDirTreeColumnData
{
    uint32_t id = 0;
    uint32_t flags = 0;
    int32_t width = -1;
    int32_t position = -1; // index in the control, -1 when not in it
    int32_t alignment = 0;
};

// Alignment flags of a column id (0 left, 0x900 centred).
int FolderColumnAlignment(int id);
// The alignment the Date column takes from "Date Time Alignment": 0 left, 1 centred,
// 2 right, any other value left.
int FolderDateAlignment(int setting);
// The alignment the Size column is shown with: right.
int FolderSizeAlignment();
// The header text of a column id on a side ("CRC" is never translated).
wxString FolderColumnTitle(int id, int side);

class FolderColumnList
{
public:
    // compareMode: the session's mode (1 folder, 2 3-way folder, 7 synchronisation).
    FolderColumnList(int side, int compareMode);

    // Rebuilds the list from a header state string (id|flags|width triples).
    void SetHeaderData(const wxString& text);
    // The list as id|flags|width triples, every flag bit included.
    wxString SaveColumnsData() const;
    // Applies a saved column string: known ids take its flags and widths.
    void ReadColumnsData(const wxString& text);

    const std::vector<stDirTreeColumnData>& Columns() const { return m_columns; }
    stDirTreeColumnData* Find(int id);
    const stDirTreeColumnData* Find(int id) const;
    const stDirTreeColumnData* AtPosition(int position) const;
    bool IsColOn(int id) const;
    // The position of column id from the position table, -1 when it has none.
    int PositionOf(int id) const;
    // Columns neither unavailable nor (unless all) hidden.
    int ShownCount(bool all) const;
    // A width given to the column at position: stored as its width unless the column
    // is locked and unlock is false, when it keeps its stored width. Answers the
    // width the control column gets, -1 when no column has that position.
    int SetWidthAt(int position, int width, bool unlock);
    void ToggleLock(int position);
    // Shown bit of an available column; false for an unknown or unavailable one.
    bool SetShown(int id, bool shown);
    int Side() const { return m_side; }
    bool ThreeWay() const { return m_mode == 2; }

private:
    // The Action column shows the planned synchronisation: only a synchronisation
    // shows it, whatever a stored layout says.
    uint32_t ActionFlags(uint32_t flags) const;
    void AppendDefaults(int shownBefore);
    void Append(uint32_t id, uint32_t flags, int32_t width, int32_t position);

    int m_side;
    int m_mode;
    std::vector<stDirTreeColumnData> m_columns;
    int m_positions[kZdColumnIds];
};
