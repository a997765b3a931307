// The Find Duplicates window: search folders and criteria on the first page, the
// groups found and their files on the second, and the search's own buttons below.
// The search runs on its own thread (zdxFDScanThread); what it finds reaches this
// window as queued calls tagged with the search they belong to, so a stopped
// search's late results are dropped. The window joins the thread before it goes.
#pragma once

#include "duplicates/DuplicateGroup.h"
#include "duplicates/DuplicateScanListener.h"
#include "duplicates/FDAccountStore.h"
#include "duplicates/FDColumnStates.h"
#include "duplicates/FDFilterLists.h"
#include "duplicates/FindDuplicatesRemote.h"
#include "duplicates/MemberCopies.h"
#include "duplicates/RemoteOpenCopies.h"
#include "duplicates/SearchFolders.h"
#include "duplicates/zdxFDScanThread.h"
#include "platform/DocumentOpener.h"

#include <wx/bitmap.h>
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <vector>

class orvCommandEvent;
class zdxFindDuplicatesHost;
class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxGauge;
class wxImageList;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxMenu;
class wxNotebook;
class wxPanel;
class wxStaticText;
class wxTextCtrl;

class zdxFindDuplicatesDlg : public wxFrame
{
public:
    enum
    {
        ID_FIND_DUPLICATES = 10243,
        ID_NOTEBOOK = 10244,
        ID_SEARCH_FOLDER = 10247,
        ID_BROWSE = 10248,
        ID_BROWSE_REMOTE = 10249,
        ID_FOLDERS = 10250,
        ID_ADD_FOLDER = 10251,
        ID_REMOVE_FOLDER = 10252,
        ID_CRITERIA = 10255,
        ID_IGNORE_CASE = 10258,
        ID_IGNORE_EXTENSIONS = 10259,
        ID_MIN_SIZE_ON = 10261,
        ID_MIN_SIZE = 10262,
        ID_MIN_UNIT = 10263,
        ID_MAX_SIZE_ON = 10264,
        ID_MAX_SIZE = 10265,
        ID_MAX_UNIT = 10266,
        ID_DATE_CREATED = 10268,
        ID_DATE_MODIFIED = 10269,
        ID_IGNORE_OPTIONS = 10271,
        ID_IGNORE_ZERO = 10274,
        ID_IGNORE_SYSTEM = 10275,
        ID_IGNORE_HIDDEN = 10276,
        ID_IGNORE_TRASH = 10278,
        ID_IGNORE_SUBFOLDERS = 10279,
        ID_FILTER_BOX = 10281,
        ID_FILTER_ADD = 10282,
        ID_FILTER_LIST = 10283,
        ID_FILTER_DELETE = 10284,
        ID_GROUPS = 10287,
        ID_CLEAR_ALL = 10288,
        ID_LOCATIONS = 10411,
        ID_REFRESH = 10204,
        ID_CHECK_ALL = 10205,
        ID_UNCHECK_ALL = 10409,
        ID_DELETE_CHECKED = 10410,
        ID_START = 10294,
        ID_CANCEL_SEARCH = 10295,
        ID_PROGRESS_LABEL = 10296,
        ID_PROGRESS = 10297,
        ID_HELP = 10298,
        // The locations list's context menu.
        ID_COMPARE_SELECTED = 30761,
        ID_OPEN = 30762,
        ID_OPEN_IN_EDITOR = 30763,
        ID_RENAME = 30765,
        ID_OPEN_FOLDER = 30768,
        ID_CHECK = 30769,
        ID_UNCHECK = 30770,
        ID_DELETE = 30771,
        ID_EXCLUDE_NAME = 30772,
        ID_EXCLUDE_EXTENSION = 30773,
        ID_EXCLUDE_FOLDER = 30774,
        ID_SEARCH_FOLDER_OF = 30775
    };
    // The criteria list's rows.
    enum
    {
        kName,
        kSize,
        kDates,
        kContent
    };

    // privateFolder: the run's private folder, where copies of archive members go.
    // remote: the window's own way to the servers; without it the program's is used.
    // remoteImage: the remote browse button's picture, the remote open command's.
    zdxFindDuplicatesDlg(wxWindow* parent, zdxFindDuplicatesHost* host,
                         const std::vector<wxString>& startPaths, std::string privateFolder,
                         std::unique_ptr<zdxFindDuplicatesRemote> remote = nullptr,
                         const wxBitmap& remoteImage = wxNullBitmap);
    ~zdxFindDuplicatesDlg() override;

    // Tests start no programs: they record what would be started.
    void SetProgramStarter(zdPlatform::ProgramStarter start) { m_start = std::move(start); }
    // Tests read the locations list's context menu instead of popping it up.
    void SetMenuShower(std::function<void(wxMenu&)> show) { m_showMenu = std::move(show); }
    // The main window goes first: the window asks it nothing more.
    void DetachHost() { m_host = nullptr; }
    // The main window's close: stops the search and closes without asking.
    void OnCloseByMain();

    // The dates of the rows shown again in the user's format, after it changed.
    void ShowDatesInUsersFormat();

    // Read by tests and by the main window's commands.
    const std::vector<wxString>& SearchFolders() const { return m_folders.Folders(); }
    bool Searching() const { return m_scan != nullptr; }
    bool IsChecked(wxListCtrl* list, long row) const;
    void SetChecked(wxListCtrl* list, long row, bool checked);

private:
    // Layout.
    void CreateControls();
    wxPanel* CreateCriteriaPage(wxNotebook* notebook);
    wxPanel* CreateResultsPage(wxNotebook* notebook);
    wxSizer* CreateButtonRow(wxWindow* parent);
    wxSizer* CreateIgnoreOptions(wxWindow* box);
    void InitSearchCriteriaList();
    void SetDuplicatesLocationsListHeaders();
    void ReadFDSettingsFromConfig();
    void SaveFDSettingsToConfig();

    // Search folders.
    void OnBtnBrowseClick(wxCommandEvent& event);
    void OnBtnBrowseFTPPathClick(wxCommandEvent& event);
    // The folder picked in the remote file dialog stands in the search folder box.
    void OnNetRetrieveURLResponse(orvCommandEvent& event);
    void OnZdxIDFDBTNBROWSEFTPPATHUpdate(wxUpdateUIEvent& event);
    void OnBtnAddClick(wxCommandEvent& event);
    void OnBtnRemoveClick(wxCommandEvent& event);
    void OnKeyDownSearchFolder(wxKeyEvent& event);
    void OnKeyDownSearchFolderList(wxKeyEvent& event);
    // The search folders, each shortened to the list's width, and the row selected.
    void FillFoldersList(int selected);
    void SetShortSearchFolderPaths();
    void OnSizeSearchPaths(wxSizeEvent& event);
    // The full path of the row under the pointer is the list's tooltip.
    void OnSearchFolderListMouse(wxMouseEvent& event);
    // A folder dropped on the search folder box stands in it, to be added; anything
    // else is refused with a message.
    void LoadDroppedFolderFD(const wxString& path);

    // Criteria.
    void OnListSelectionSearchCriteria(wxListEvent& event);
    void OnLMouseCriteriaList(wxMouseEvent& event);
    void ShowCriterion(long row);
    bool IsCriterionChecked(int row) const;
    void OnSizeTextChanged(wxTextCtrl* box, wxChoice* unit, wxString& last);
    void OnSizeUnitChosen(wxTextCtrl* box, wxChoice* unit, wxString& last);
    bool ValidateSizeCriteria();
    bool ReadCriteria(zdxDuplicateCriteria& criteria);
    void OnListSelectionIgnoreOptions(wxListEvent& event);
    void ShowFilterOptionsPanel(int kind);
    void OnBtnIgnoreAddClick(wxCommandEvent& event);
    void OnBtnIgnoreRemoveClick(wxCommandEvent& event);

    // The run.
    void OnBtnStartClick(wxCommandEvent& event);
    void OnBtnCancelSearchClick(wxCommandEvent& event);
    void OnBtnCloseClick(wxCommandEvent& event);
    void OnBtnHelpClick(wxCommandEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    void DoStart(zdxDuplicateCriteria criteria);
    void StopSearch();
    void EnableAllCtrl(bool enable);
    void ShowProgressBar(bool show);
    void ResetData();
    void OnSetRange(unsigned search, int range);
    void OnIncreaseProgress(unsigned search);
    void OnGroupsFound(unsigned search, std::vector<DuplicateGroup> groups);
    void OnSearchFinished(unsigned search, DuplicateScanSummary summary);

    // Results.
    void OnListSelectionDuplicatesFound(wxListEvent& event);
    void OnBtnClearAllClick(wxCommandEvent& event);
    void OnBtnRefreshClick(wxCommandEvent& event);
    void OnBtnCheckAllClick(wxCommandEvent& event);
    void OnBtnUncheckAllClick(wxCommandEvent& event);
    void OnBtnDeleteCheckedClick(wxCommandEvent& event);
    void OnLMouseDuplicatesLocations(wxMouseEvent& event);
    void OnDuplicateLocationListMouse(wxMouseEvent& event);
    void OnDupListColLeftClick(wxListEvent& event);
    void OnListctrlColRightClick(wxListEvent& event);
    void OnListctrlColBeginDrag(wxListEvent& event);
    void OnColumnCommand(wxCommandEvent& event);
    void ApplyColumn(int column, bool shown);
    // The columns take their shares of the list's new width (FDColumnStates::LaidOut).
    void OnSize(wxSizeEvent& event);
    void ResizeListcolumnsWidth(int widthChange);
    // A shown date column takes the room of its widest date.
    void FitDateColumns();
    void InsertLocationListItems();
    // The row's Path cell shows its file's path shortened to the column's width.
    void SetShorthenPath(long row);
    void SetShortPath();
    // The group's row counts the files not deleted.
    void ShowGroupCount(int group);
    void UpdateResultButtons();
    DuplicateGroup* CurrentGroup();
    void ColourResolvedGroup(int group);
    void ShowLocationTip(const wxPoint& at);
    // Rows of deleted files are shown only: no selection or check reaches them.
    bool IsDeletedRow(long row);
    std::vector<size_t> SelectedRecords();
    std::vector<size_t> CheckedRecords();
    void CheckRows(const std::vector<size_t>& rows, bool checked);

    // Actions.
    void BindActions();
    void OnRMouseDuplicatesLocations(wxListEvent& event);
    void OnCompareSelected(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    // The files in the maker's text editor, where it is installed.
    void OnOpenInEditor(wxCommandEvent& event);
    void OnOpenContainingFolder(wxCommandEvent& event);
    bool ShowRemoteFolder(const wxString& accountId, const wxString& folder);
    void OnRename(wxCommandEvent& event);
    void OnCheck(wxCommandEvent& event);
    void OnUncheck(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnAddToExcludeList(wxCommandEvent& event);
    void OnExcludeExtension(wxCommandEvent& event);
    void OnExcludeFolder(wxCommandEvent& event);
    void OnAddContainingFolderToSearch(wxCommandEvent& event);
    const stDupFileData* FirstSelected();
    void ExcludeFromNextSearch(int kind, const wxString& entry, const wxString& excluded,
                               const wxString& included);
    void OnDupListBeginLabelEdit(wxListEvent& event);
    void OnDupListEndLabelEdit(wxListEvent& event);
    bool OpenablePath(const stDupFileData& file, wxString& path);
    // A remote file's local copy for its program; false when none could be fetched
    // (said to the user).
    bool FetchedCopy(const stDupFileData& file, wxString& path);
    std::shared_ptr<orv::RemoteFiles> RemoteFiles() const;
    void DeleteFiles(const std::vector<size_t>& records);
    bool ConfirmDelete(const wxString& question, bool canSilence);
    // The window's own boxes are titled with its name, not the program's, and stand
    // over it.
    int Say(const wxString& text, int style);

    zdxFindDuplicatesHost* m_host;
    SearchFolderList m_folders;
    FTPAccountsList m_remoteFolders;   // remote folders added, with their accounts
    stFTPAccountsList m_lastRetrieved; // the folder the remote file dialog picked last
    FDFilterLists m_filters;
    int m_filterKind = FDFilterLists::kInclude;
    wxString m_typedFilters[3];
    wxString m_lastMinSize, m_lastMaxSize; // the size texts last taken
    MemberCopies m_copies;
    RemoteOpenCopies m_remoteCopies;
    std::string m_privateFolder; // where a search keeps its copies of remote files
    zdPlatform::ProgramStarter m_start;
    std::function<void(wxMenu&)> m_showMenu;

    // The search: the thread and its listener live together; m_search tags the calls
    // of the current one.
    class Listener;
    std::unique_ptr<Listener> m_listener;
    std::unique_ptr<zdxFDScanThread> m_scan;
    std::unique_ptr<zdxFindDuplicatesRemote> m_remote; // goes after the search
    wxBitmap m_remoteImage;
    unsigned m_search = 0;
    bool m_paused = false;
    bool m_searchStarted = false;
    bool m_resultsUsable = false; // false for the partial results of a cancelled search
    std::vector<DuplicateGroup> m_groups;
    int m_currentGroup = -1;
    std::vector<size_t> m_rowRecords; // the locations list's rows: indices into the group
    int m_editedRow = -1;
    FDColumnStates m_columns;
    int m_currentWidth = 0, m_previousWidth = 0; // the window's, at the last two sizes
    static int m_nSortColumn;
    static bool m_bSortAscending;

    wxNotebook* m_notebook = nullptr;
    wxTextCtrl* m_searchFolder = nullptr;
    wxButton* m_browse = nullptr;
    wxBitmapButton* m_browseRemote = nullptr;
    wxListBox* m_foldersList = nullptr;
    wxButton* m_addFolder = nullptr;
    wxButton* m_removeFolder = nullptr;
    std::unique_ptr<wxImageList> m_checkImages;
    wxListCtrl* m_criteria = nullptr;
    wxPanel* m_namePanel = nullptr;
    wxPanel* m_sizePanel = nullptr;
    wxPanel* m_datePanel = nullptr;
    wxCheckBox* m_ignoreCase = nullptr;
    wxCheckBox* m_ignoreExtensions = nullptr;
    wxCheckBox* m_minSizeOn = nullptr;
    wxTextCtrl* m_minSize = nullptr;
    wxChoice* m_minUnit = nullptr;
    wxCheckBox* m_maxSizeOn = nullptr;
    wxTextCtrl* m_maxSize = nullptr;
    wxChoice* m_maxUnit = nullptr;
    wxCheckBox* m_dateCreated = nullptr;
    wxCheckBox* m_dateModified = nullptr;
    wxListCtrl* m_ignoreOptions = nullptr;
    wxPanel* m_advancedPanel = nullptr;
    wxPanel* m_filterPanel = nullptr;
    wxTextCtrl* m_filterBox = nullptr;
    wxButton* m_filterAdd = nullptr;
    wxListBox* m_filterList = nullptr;
    wxButton* m_filterDelete = nullptr;
    wxCheckBox* m_ignoreZero = nullptr;
    wxCheckBox* m_ignoreSystem = nullptr;
    wxCheckBox* m_ignoreHidden = nullptr;
    wxCheckBox* m_ignoreTrash = nullptr;
    wxCheckBox* m_ignoreSubfolders = nullptr;
    wxListCtrl* m_groupsList = nullptr;
    wxButton* m_clearAll = nullptr;
    wxListCtrl* m_locations = nullptr;
    wxButton* m_refresh = nullptr;
    wxButton* m_checkAll = nullptr;
    wxButton* m_uncheckAll = nullptr;
    wxButton* m_deleteChecked = nullptr;
    wxButton* m_startButton = nullptr;
    wxButton* m_cancelSearch = nullptr;
    wxStaticText* m_progressLabel = nullptr;
    wxGauge* m_progress = nullptr;
};
