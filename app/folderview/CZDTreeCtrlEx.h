// The view of one side (1-3) of a folder comparison: a tree-list control whose rows
// are the result records of that side and whose columns come from the folder column
// catalogue. It stores no record: each row points at its record, which the folder
// engine owns, and its cells' texts are read from the record when they are painted.
// The compare window decides which records get rows and in which order and appends
// them; the view sets their colours and reports the user's input to its
// FolderViewOwner. User-interface thread.
#pragma once

#include "folders/FolderView.h"
#include "folderview/model/FolderColumnLayout.h"
#include "folderview/model/FolderColumnList.h"
#include "folderview/model/FolderNameCandidates.h"
#include "treelist/orvTreeListCtrl.h"

class FolderViewOwner;
class wxListEvent;
class wxSizeEvent;
struct directory_result_file_data;

class CZDTreeCtrlEx : public orvTreeListCtrl, public FolderView
{
public:
    CZDTreeCtrlEx(wxWindow* parent, FolderViewOwner& owner, int compareMode, int side,
                  const wxString& headerString = wxString());
    ~CZDTreeCtrlEx() override;

    // A row for record below parent (null: a top row); a placeholder shows no texts.
    // image: the status image; colourKind: FolderTextColourIndex's kind.
    wxTreeItemId AppendTreeListItem(const wxTreeItemId& parent, directory_result_file_data* record,
                                    bool placeholder, int image, int colourKind);
    bool SetItemFields(const wxTreeItemId& row, directory_result_file_data* record,
                       bool placeholder, int colourKind, int image, bool setImage);
    void DeleteChildrenItem();
    // The rows from top down keep the texts they show now (sizes, dates and types not
    // made yet stay blank) and stop reading their records, which a run frees and
    // remakes; the rows of the next fill read theirs.
    void KeepTexts(const wxTreeItemId& top);
    wxString OnGetItemText(wxTreeItemData* data, long column) const override;
    // Row backgrounds: every row plain, every other shown row striped when stripes
    // are on.
    void fillStripColor();
    bool Stripes() const { return m_stripes; }
    // How rows look from the next fill on: striped, with file and folder icons, and
    // the Date column aligned by "Date Time Alignment" (the Size column right).
    void SetRowLook(bool stripes, bool icons, int dateAlignment);
    // Without a confirmed checksum compare the CRC column stays hidden, whatever the
    // stored layout says.
    void SetCRCConfirmed(bool confirmed);
    static directory_result_file_data* RecordOf(const orvTreeListCtrl& tree,
                                                const wxTreeItemId& row);
    directory_result_file_data* RecordOf(const wxTreeItemId& row) const;
    const FolderColumnList& ColumnList() const { return m_columns; }
    int Side() const { return m_side; }
    void SetInitialSize(int size) { m_initialSize = size; }
    void SetAutoResize(bool on) { m_autoResize = on; }
    // The columns were laid out once.
    bool LaidOut() const { return !m_firstLayout; }
    // Lays the columns out in paneWidth (-1: the initial size); reset drops the widths
    // the user gave them.
    void FMSSetColumnWidthForAll(int paneWidth, bool reset = false);
    // Before the first layout: the control's columns take the widths a layout would
    // give them now, so their titles show; the widths kept for the columns, and the
    // first layout's use of them, wait for the rows.
    void ShowColumnTitles();

    // FolderView.
    int GetColPos(int columnId) override { return m_columns.PositionOf(columnId); }
    bool IsColOn(int columnId) override { return m_columns.IsColOn(columnId); }
    void ShowHideColumn(int columnId, bool show) override;
    void SetColumnWidth(int position, int width) override;
    void FitColumnWidths() override { FMSSetColumnWidthForAll(-1); }
    wxString SaveColumnsData() override { return m_columns.SaveColumnsData(); }
    int PaneNumber() override { return m_side; }
    int GetRowBackground(long item) override;
    void SetRowBackground(long item, int colourIndex) override;
    void ScrollTo(long item) override;
    // Scrolls to the positions another view shows, in scroll units.
    void FollowScroll(int vertical, int horizontal);
    void ReadColumnsData(const wxString& text);
    // The width lock of the column last right-clicked: toggled, and whether it is on
    // for a shown column.
    void LockColumn();
    bool IsRightClickedColumnLocked() const;

private:
    void CreateColumns();
    // What a layout of the columns for paneWidth (-1: the initial size) is made from.
    FolderLayoutInput LayoutInput(int paneWidth, bool reset);
    // Hidden columns stay in the control at width 0.
    void ZeroHiddenColumns();
    void OnSizeBeforeTitles(wxSizeEvent& event);
    void BindInput();
    // Tells the owner which cell a left press at point (rows window) hit.
    void PressCell(const wxPoint& point);
    // A border drag's width (ended: the button went up), kept unless the column is locked.
    void OnColumnDrag(wxListEvent& event, bool ended);
    void SetWidthNew(int position, int width, bool unlock);
    void UseRecordTexts(bool on);
    // The longest type text of the rows, for the type column's width.
    void FindLongestType();
    // How many rows lie above a row appended below parent, the hidden root aside.
    int Depth(const wxTreeItemId& parent) const;
    int NameLead() const;
    // Whether KeepTexts keeps the text of the record's cell at a control position.
    bool Kept(const directory_result_file_data& record, int position) const;
    // The text of a cell at a control position, read from the record.
    wxString CellTextAt(const directory_result_file_data* record, bool placeholder,
                        int position) const;

    FolderViewOwner& m_owner;
    FolderColumnList m_columns;
    int m_mode;
    int m_side;
    bool m_stripes = true;
    bool m_icons = false;
    bool m_crcConfirmed = false;
    bool m_autoResize = true;
    bool m_firstLayout = true;
    bool m_sorting = false;
    bool m_ownResize = true; // false from a user's border drag to the view's next own width change
    int m_initialSize = 0;
    int m_rightClicked = -1; // control index of the column title last right-clicked
    // The longest texts of the rows appended, measured when the columns are laid out.
    FolderNameCandidates m_names;
    wxString m_longestType;
    wxString m_longestStatus;
    bool m_typesMeasured = false; // m_longestType holds the longest type of every row
    bool m_titlesPending = false; // the titles wait for the view's first size
};
