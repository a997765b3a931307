// A docking parent frame for the session windows' tests: it serves them as their host
// with path histories over the test's own settings, counts how often they reload, and
// answers remote account lookups from a table (a path missing from it is a cancelled
// choice). As a folder tree's compare window it answers from its fields and records
// what the trees ask of it.
#pragma once

#include "newsessions/model/FolderTreeHost.h"
#include "newsessions/model/SessionHost.h"
#include "sessions/PathHistories.h"

#include <wx/app.h>
#include <wx/aui/tabmdi.h>
#include <wx/imaglist.h>

#include <map>
#include <vector>

// Plays three roles in one window: the frame that holds the session pages, the sessions' host, and
// the folder trees' host. A test sets the public fields before it acts and reads the records
// afterwards. The vectors keep every request in order, repeats included, and nothing here clears
// them; plain fields such as activePane and remoteSide hold just the latest request.
class TestDockingParent : public wxAuiMDIParentFrame, public SessionHost, public FolderTreeHost
{
public:
    explicit TestDockingParent(zdConfig& settings) : m_histories(settings)
    {
        // The base class is default-constructed, so there is no native window until Create makes
        // one. The frame must exist before a session window can become its page.
        Create(nullptr, wxID_ANY, "sessions", wxPoint(0, 0), wxSize(1000, 700));
        Show();
    }

    // Document frames leave their parent frame before it goes.
    void DestroyWithDocuments()
    {
        // The page count is read once, before any page goes, and page 0 is taken each time because
        // the remaining pages move down. Three pages give three passes, each on index 0; counting
        // upwards instead would skip pages.
        if (wxAuiMDIClientWindow* pages = GetClientWindow())
            for (size_t left = pages->GetPageCount(); left > 0; --left)
                pages->GetPage(0)->Destroy();
        // Destroy merely queues a top-level window for deletion; the idle pass then deletes it.
        // The frame pointer must not be used after this method.
        Destroy();
        wxTheApp->ProcessIdle();
    }

    void ReloadAccountsAndHistories() override
    {
        ++reloads;
        m_histories.ReadHistory();
    }
    PathHistories* Histories() override { return &m_histories; }
    // Answers from the accounts table without asking anyone. On a miss the caller's account stays
    // as it was.
    bool FindRemoteAccount(const wxString& path, wxString& account) override
    {
        const auto found = accounts.find(path);
        if (found == accounts.end())
            return false;
        // An account that the caller already chose wins over the table. With "work" in the table
        // and "home" passed in, the answer is true and the account stays "home"; an empty account
        // becomes "work".
        if (account.empty())
            account = found->second;
        return true;
    }
    void OpenRemote(wxWindow& requester, int side) override
    {
        // Keeps the bare address of the requester, which must still be alive if a test follows it.
        // No account dialog opens.
        remoteRequester = &requester;
        remoteSide = side;
    }

    bool AutoResizeColumns() const override { return autoResize; }
    int FolderWindowWidth() const override { return folderWindowWidth; }
    int CompareMode() const override { return compareMode; }
    bool StartingUp() const override { return false; }
    bool SinglePaneLoad() const override { return singlePaneLoad; }
    // Records the request and reports success without sorting anything.
    bool SortItems(int columnId, int side) override
    {
        sorts.push_back({columnId, side});
        return true;
    }
    void ShowColumnMenu(int side, bool locked) override { columnMenus.push_back({side, locked}); }
    bool HasFolderController() const override { return true; }
    bool SyncColumnWidths() const override { return syncColumnWidths; }
    void MakeEqualColumns(int side, int width, int columnId) override
    {
        equalColumns.push_back({side, width, columnId});
    }
    int FolderViewRows() const override { return folderViewRows; }
    // One count serves the first side alone: with paneRows at 7, side 1 answers 7 and sides 2 and
    // 3 answer 0.
    int PaneRows(int side) const override { return side == 1 ? paneRows : 0; }
    void SyncScroll(int orientation, int position) override
    {
        scrolls.push_back({orientation, position});
    }
    void ExpandCollapse(int side, const directory_result_file_data*) override
    {
        expanded.push_back(side);
    }
    void SelectRowsFrom(int side, int position) override { selections.push_back({side, position}); }
    // Keeps the side and drops the row, so a later click overwrites an earlier one.
    void RowClicked(int side, const directory_result_file_data*) override { activePane = side; }
    void RestartNavigationAtClick() override { ++navigationRestarts; }
    void SetStatusBarText(const wxString& text) override { statusBar.push_back(text); }
    void PreviewFile(int side) override { previews.push_back(side); }
    std::vector<const directory_result_file_data*> PaneSelection(int side) const override
    {
        // Sides count from 1 and the array from 0, so side 3 reads element 2. A side outside 1 to
        // 3, such as 0, gets an empty selection instead of a read past the array.
        return side >= 1 && side <= 3 ? paneSelections[side - 1]
                                      : std::vector<const directory_result_file_data*>();
    }
    // Both lists are members of this frame, so the caller borrows the pointer and must not delete
    // it.
    wxImageList* StatusImages(bool pairs) override { return pairs ? &pairImages : &singleImages; }
    void LoadDroppedFolder(int side, const wxString& path) override
    {
        droppedFolders.push_back({side, path});
    }
    void SelectRow(int side, const directory_result_file_data* row) override
    {
        singleSelections.push_back({side, row});
    }
    void OpenFilePair(int side, const directory_result_file_data* row) override
    {
        openedPairs.push_back({side, row});
    }
    void ShowRowMenu(int side, unsigned mask, const directory_result_file_data* row) override
    {
        rowMenus.push_back({side, mask, row});
    }
    void ActionChanged(const directory_result_file_data* row) override
    {
        changedActions.push_back(row);
    }
    bool ShowFileFolderIcons() const override { return true; }
    bool Stripes() const override { return stripes; }
    bool CRCConfirmed() const override { return crcConfirmed; }
    wxString ActionText(int code) const override { return wxString::Format("action %d", code); }

    // MakeEqualColumns fills this by position. All three fields are int, so a changed order would
    // compile and silently swap the values.
    struct EqualColumns
    {
        int side, width, columnId;
    };
    bool autoResize = false;
    int folderWindowWidth = -1;
    int compareMode = 1;
    bool singlePaneLoad = false;
    bool syncColumnWidths = false;
    bool crcConfirmed = false;
    std::vector<std::pair<int, int>> sorts;
    std::vector<std::pair<int, bool>> columnMenus;
    std::vector<EqualColumns> equalColumns;
    int folderViewRows = 0;
    int paneRows = 0;
    std::vector<std::pair<int, int>> scrolls; // orientation, position
    std::vector<int> expanded;
    using SideRow = std::pair<int, const directory_result_file_data*>;
    // Filled by position in ShowRowMenu. The row is borrowed, as in the other records, and is
    // usable just as long as the tree's data lives.
    struct RowMenu
    {
        int side;
        unsigned mask;
        const directory_result_file_data* row;
    };
    int activePane = 0;
    bool stripes = false;
    std::vector<SideRow> singleSelections;
    std::vector<SideRow> openedPairs;
    std::vector<RowMenu> rowMenus;
    std::vector<const directory_result_file_data*> changedActions;
    std::vector<std::pair<int, int>> selections;
    int navigationRestarts = 0;
    std::vector<wxString> statusBar;
    std::vector<int> previews;
    std::vector<const directory_result_file_data*> paneSelections[3];
    wxImageList singleImages{16, 16};
    wxImageList pairImages{32, 16};
    std::vector<std::pair<int, wxString>> droppedFolders;

    void SetPromptOnReplaceNewerFile(bool prompt) override { promptOnReplaceNewer = prompt; }
    void SetRefreshAfterMerge(bool refresh) override { refreshAfterMerge = refresh; }

    int promptOnReplaceNewer = -1; // -1 until a session sets it
    // Has three states like the field above: -1 before any call, then 0 or 1 from the bool.
    int refreshAfterMerge = -1;

    int reloads = 0;
    std::map<wxString, wxString> accounts;
    wxWindow* remoteRequester = nullptr;
    int remoteSide = 0;

private:
    PathHistories m_histories;
};
