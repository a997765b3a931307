// A folder comparison in the compare window as a person sees it: both panes hold the
// same rows, aligned, a placeholder where a side lacks the entry, each row's image
// and colour following its verdict, and the verdicts those of diff -rq; rows expand,
// the show filters and a header click reorder them, and swapping sides turns them.
#include "CompareWindowFixture.h"
#include "support/FileErrorDialogAnswer.h"

#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/ThemeLibrary.h"
#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxDropTarget.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folders/DiffRqOracle.h"
#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "folderview/model/FolderRowColours.h"
#include "platform/Process.h"
#include "treelist/orvTreeListHeaderWindow.h"
#include "treelist/orvTreeListMainWindow.h"

#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/listctrl.h>

namespace {

class FolderCompareWindowTest : public CompareWindowFixture
{
protected:
    void Tree(const std::string& root, const std::map<std::string, std::string>& files)
    {
        ::mkdir(dir.File(root).c_str(), 0755);
        for (const auto& [path, contents] : files) {
            if (path.back() == '/') {
                ::mkdir(dir.File(root + "/" + path).c_str(), 0755);
                continue;
            }
            TempDir::WriteFile(dir.File(root + "/" + path), contents);
        }
    }
    void MakePair()
    {
        Tree("A", {{"same.txt", "one\n"},
                   {"changed.txt", "old\n"},
                   {"onlyA.txt", "a\n"},
                   {"sub/", ""},
                   {"sub/deep.txt", "x\n"},
                   {"sub/gone.txt", "g\n"},
                   {"leftdir/", ""}});
        Tree("B", {{"same.txt", "one\n"},
                   {"changed.txt", "new and longer\n"},
                   {"onlyB.txt", "b\n"},
                   {"sub/", ""},
                   {"sub/deep.txt", "y\n"}});
    }
    // A session that recurses and compares byte by byte, as the verdicts below need.
    zdxFolderCompareWindow& OpenFolders(int mode = 1)
    {
        Open(mode, dir.File("A"), dir.File("B"));
        if (mode == 2)
            window->SetPanePath(3, wxString::FromUTF8(dir.File("C")));
        window->Settings().folderCompareMethod = 1;
        window->FolderOptions().SetRecursy(1, -1);
        zdxFolderCompareWindow* folders = window->FolderSession();
        EXPECT_NE(folders, nullptr);
        ClickGo();
        EXPECT_TRUE(WaitForRows(*folders));
        return *folders;
    }
    bool WaitForRows(zdxFolderCompareWindow& folders)
    {
        WaitWhile([&] { return folders.IsComparing() || folders.ShownRecords(1).empty(); });
        return !folders.IsComparing();
    }
    // Runs the window's events while busy holds, for at most 20 seconds.
    template <typename Busy> static void WaitWhile(Busy busy)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            wxYield();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (busy() && std::chrono::steady_clock::now() < end);
        wxYield();
    }
    // Expands every folder row through the view, as clicks on the expanders do.
    void ExpandEverything(zdxFolderCompareWindow& folders)
    {
        for (int round = 0; round < 10; ++round) {
            CZDTreeCtrlEx& view = *folders.View(1);
            bool expanded = false;
            for (wxTreeItemId row = view.GetNext(view.GetRootItem()); row.IsOk();
                 row = view.GetNext(row)) {
                if (view.HasChildren(row) && !view.IsExpanded(row)) {
                    view.Expand(row);
                    expanded = true;
                    break;
                }
            }
            if (!expanded)
                return;
            // A folder not compared yet is compared as it opens; its rows are read
            // once that comparison has ended.
            WaitWhile([&] { return folders.IsComparing(); });
        }
    }
    // The first two sides' rows say what diff -rq --no-dereference says of a and b.
    static void ExpectVerdictsOfDiffRq(zdxFolderCompareWindow& folders, const std::string& a,
                                       const std::string& b,
                                       const std::vector<std::string>& options = {})
    {
        const std::map<std::string, OracleVerdict> oracle = DiffRq(a, b, options);
        const auto rows = ViewRows(folders);
        for (const auto& [path, verdict] : oracle) {
            const std::string key =
                rows.count(path) ? path : (rows.count(path + "/") ? path + "/" : std::string());
            ASSERT_FALSE(key.empty()) << path << " has no row";
            const directory_result_file_data* row = rows.at(key);
            const bool first = row->status & ZdStatusBit(ZD_ST_PRESENT);
            const bool second = row->status & ZdStatusBit(ZD_ST_PRESENT + 1);
            switch (verdict) {
            case OracleVerdict::OnlyFirst:
                EXPECT_TRUE(first && !second) << path;
                break;
            case OracleVerdict::OnlySecond:
                EXPECT_TRUE(!first && second) << path;
                break;
            default:
                EXPECT_TRUE(first && second && !(row->status & ZdStatusBit(ZD_ST_IDENTICAL)))
                    << path;
            }
        }
        for (const auto& [path, row] : rows) {
            std::string bare = path;
            if (!bare.empty() && bare.back() == '/')
                bare.pop_back();
            if (!oracle.count(bare) && !(row->status & ZdStatusBit(ZD_ST_FOLDER))) {
                EXPECT_TRUE(row->status & ZdStatusBit(ZD_ST_IDENTICAL)) << path;
            }
        }
    }
    static std::string PathOf(const directory_result_file_data* row)
    {
        std::string path;
        for (; row && row->parent; row = row->parent) {
            const bool folder = row->status & ZdStatusBit(ZD_ST_FOLDER);
            path = wxString(row->name).ToStdString() + (folder ? "/" : "") + path;
        }
        return path;
    }
    // The rows the first view holds below the top row, by relative path.
    static std::map<std::string, const directory_result_file_data*>
    ViewRows(zdxFolderCompareWindow& folders)
    {
        std::map<std::string, const directory_result_file_data*> rows;
        for (const directory_result_file_data* row : folders.ShownRecords(1)) {
            if (row && row->parent)
                rows[PathOf(row)] = row;
        }
        return rows;
    }
};

} // namespace

TEST_F(FolderCompareWindowTest, BothPanesShowTheRowsOfTheComparisonAligned)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    ExpandEverything(folders);
    const std::vector<directory_result_file_data*> left = folders.ShownRecords(1);
    const std::vector<directory_result_file_data*> right = folders.ShownRecords(2);
    ASSERT_EQ(left.size(), right.size());
    EXPECT_EQ(left, right); // row for row the same records
    // Every row of the trees is there: the top row and eight entries below it.
    EXPECT_EQ(left.size(), 9u);

    CZDTreeCtrlEx* views[2] = {folders.View(1), folders.View(2)};
    for (int side = 1; side <= 2; ++side) {
        CZDTreeCtrlEx& view = *views[side - 1];
        for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
             item = view.GetNext(item)) {
            const directory_result_file_data* row = view.RecordOf(item);
            ASSERT_NE(row, nullptr);
            const bool present = row->status & ZdStatusBit(ZD_ST_PRESENT + side - 1);
            EXPECT_EQ(view.GetItemText(item, 0).empty(), !present) << PathOf(row);
            EXPECT_GE(view.GetItemImage(item, 0), 0) << PathOf(row);
            uint8_t codes[3] = {};
            GetDirStatus(row->status, codes, 1);
            if (present && IsDifferingCode(codes[side - 1]) &&
                codes[side - 1] != ZD_CODE_FILE_NEWER && codes[side - 1] != ZD_CODE_FILE_OLDER) {
                EXPECT_EQ(view.GetItemTextColorIndex(item),
                          static_cast<size_t>(FolderTextColourIndex(2)))
                    << PathOf(row);
            }
            if (present && IsIdenticalCode(codes[side - 1])) {
                EXPECT_EQ(view.GetItemTextColorIndex(item),
                          static_cast<size_t>(FolderTextColourIndex(1)))
                    << PathOf(row);
            }
        }
    }

    // The verdicts the rows show are those of diff -rq.
    ExpectVerdictsOfDiffRq(folders, dir.File("A"), dir.File("B"));
}

// The smart method judges text files as diff does with the matching option, and a
// change of the options judges them again. (diff -w also takes a CR for white space,
// which the white-space option does not: that pair is not in its case.)
TEST_F(FolderCompareWindowTest, TheSmartMethodJudgesTextPairsUnderTheIgnoreOptions)
{
    struct Case
    {
        int stTMSIgnoreOptions::*option;
        const char* diffOption;
        bool withLineEnds;
    };
    const Case cases[] = {
        {&stTMSIgnoreOptions::m_ignoreCase, "-i", true},
        {&stTMSIgnoreOptions::m_ignoreWhiteSpace, "-w", false},
        {&stTMSIgnoreOptions::m_ignoreLineTerminators, "--strip-trailing-cr", true}};
    zdxFolderCompareWindow* folders = nullptr;
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        const std::string a = "A" + std::to_string(at);
        const std::string b = "B" + std::to_string(at);
        std::map<std::string, std::string> left = {{"case.txt", "Hello World\n"},
                                                   {"blanks.txt", "int x = 1;\n"},
                                                   {"edit.txt", "alpha\nbeta\n"},
                                                   {"sub/", ""},
                                                   {"sub/deep.txt", "Deep\n"}};
        std::map<std::string, std::string> right = {{"case.txt", "hello world\n"},
                                                    {"blanks.txt", "int  x=1;\t\n"},
                                                    {"edit.txt", "alpha\ngamma\n"},
                                                    {"sub/", ""},
                                                    {"sub/deep.txt", "DEEP\n"}};
        if (c.withLineEnds) {
            left["ends.txt"] = "one\ntwo\n";
            right["ends.txt"] = "one\r\ntwo\r\n";
        }
        Tree(a, left);
        Tree(b, right);
        if (!folders) {
            Open(1, dir.File(a), dir.File(b));
            window->Settings().folderCompareMethod = 2;
            window->FolderOptions().SetRecursy(1, -1);
            folders = window->FolderSession();
            ASSERT_NE(folders, nullptr);
        } else {
            ASSERT_TRUE(window->SetPanePath(1, wxString::FromUTF8(dir.File(a))));
            ASSERT_TRUE(window->SetPanePath(2, wxString::FromUTF8(dir.File(b))));
        }
        window->IgnoreOptions() = stTMSIgnoreOptions();
        window->IgnoreOptions().*c.option = 1;
        ClickGo();
        ASSERT_TRUE(WaitForRows(*folders));
        ExpandEverything(*folders);
        SCOPED_TRACE(c.diffOption);
        ExpectVerdictsOfDiffRq(*folders, dir.File(a), dir.File(b), {c.diffOption});
    }
}

// A typed ignore filter is stored without its empty entries, the status names it, and
// the comparison leaves out what diff -x leaves out.
TEST_F(FolderCompareWindowTest, ATypedIgnoreFilterLeavesOutItsNames)
{
    Tree("A", {{"keep.txt", "1\n"}, {"a", "x\n"}, {"b", "y\n"}, {"sub/", ""}, {"sub/a", "z\n"}});
    Tree("B", {{"keep.txt", "2\n"}, {"b", "w\n"}, {"sub/", ""}});
    Open(1, dir.File("A"), dir.File("B"));
    window->Settings().folderCompareMethod = 1;
    window->FolderOptions().SetRecursy(1, -1);
    window->FolderOptions().SetFilterDirHide(0, -1);
    zdxFolderCompareWindow* folders = window->FolderSession();
    ASSERT_NE(folders, nullptr);
    ASSERT_TRUE(folders->SetValueIgnoreFolderComp(";a;;b;"));
    EXPECT_EQ(window->Settings().ignoreFilter, "a;b");
    EXPECT_EQ(folders->FiltersStatusText(), "Active Filters:I");
    ClickGo();
    ASSERT_TRUE(WaitForRows(*folders));
    ExpandEverything(*folders);
    const auto rows = ViewRows(*folders);
    EXPECT_EQ(rows.count("a") + rows.count("b") + rows.count("sub/a"), 0u);
    EXPECT_EQ(rows.count("keep.txt"), 1u);
    ExpectVerdictsOfDiffRq(*folders, dir.File("A"), dir.File("B"), {"-x", "a", "-x", "b"});
    ASSERT_TRUE(folders->SetValueIgnoreFolderComp(""));
    EXPECT_EQ(folders->FiltersStatusText(), "");
}

TEST_F(FolderCompareWindowTest, CollapsingARowTakesItsRowsOutOfEveryPane)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    ExpandEverything(folders);
    const size_t all = folders.ShownRecords(1).size();
    CZDTreeCtrlEx& right = *folders.View(2);
    wxTreeItemId sub;
    for (wxTreeItemId item = right.GetNext(right.GetRootItem()); item.IsOk();
         item = right.GetNext(item)) {
        const directory_result_file_data* row = right.RecordOf(item);
        if (row && wxString(row->name) == "sub")
            sub = item;
    }
    ASSERT_TRUE(sub.IsOk());
    right.Collapse(sub); // in the second pane: the first follows
    wxYield();
    EXPECT_EQ(folders.ShownRecords(1).size(), all - 2);
    EXPECT_EQ(folders.ShownRecords(2).size(), all - 2);
}

TEST_F(FolderCompareWindowTest, ShowFiltersLeaveOutIdenticalOrDifferingRows)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    ExpandEverything(folders);
    auto names = [&]() {
        std::set<std::string> out;
        for (const auto& [path, row] : ViewRows(folders))
            out.insert(path);
        return out;
    };
    const std::set<std::string> all = names();
    EXPECT_TRUE(all.count("same.txt"));
    folders.SetShowFilter(1);
    const std::set<std::string> differences = names();
    EXPECT_FALSE(differences.count("same.txt"));
    EXPECT_TRUE(differences.count("changed.txt"));
    EXPECT_TRUE(differences.count("onlyA.txt"));
    folders.SetShowFilter(2);
    const std::set<std::string> matching = names();
    EXPECT_TRUE(matching.count("same.txt"));
    EXPECT_FALSE(matching.count("changed.txt"));
    EXPECT_FALSE(matching.count("onlyB.txt"));
    folders.SetShowFilter(0);
    EXPECT_EQ(names(), all);
}

TEST_F(FolderCompareWindowTest, AHeaderClickSortsAndASecondClickReverses)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    CZDTreeCtrlEx& view = *folders.View(1);
    auto topFiles = [&]() {
        std::vector<std::string> out;
        for (const directory_result_file_data* row : folders.ShownRecords(1)) {
            if (row && row->parent && !row->parent->parent &&
                !(row->status & ZdStatusBit(ZD_ST_FOLDER)))
                out.push_back(wxString(row->name).ToStdString());
        }
        return out;
    };
    auto click = [&](int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, view.GetId());
        event.m_col = column;
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
        wxYield();
    };
    click(0);
    std::vector<std::string> first = topFiles();
    click(0);
    std::vector<std::string> second = topFiles();
    ASSERT_EQ(first.size(), 4u);
    std::reverse(second.begin(), second.end());
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()) ||
                std::is_sorted(first.rbegin(), first.rend()));
}

TEST_F(FolderCompareWindowTest, SwappingSidesTurnsEveryRow)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    ExpandEverything(folders);
    folders.Swap(1, 2);
    ASSERT_TRUE(WaitForRows(folders));
    ExpandEverything(folders);
    const auto rows = ViewRows(folders);
    ASSERT_TRUE(rows.count("onlyA.txt"));
    EXPECT_FALSE(rows.at("onlyA.txt")->status & ZdStatusBit(ZD_ST_PRESENT));
    EXPECT_TRUE(rows.at("onlyA.txt")->status & ZdStatusBit(ZD_ST_PRESENT + 1));
    ASSERT_TRUE(rows.count("onlyB.txt"));
    EXPECT_TRUE(rows.at("onlyB.txt")->status & ZdStatusBit(ZD_ST_PRESENT));
    EXPECT_EQ(folders.GetSidePath(1), wxString(dir.File("B")) + "/");
}

// Typing into a side's box and Return, dropping onto it: a folder loads (Return
// compares it, as Go does). A missing folder is said by the file error dialog, a path
// that is no folder with its reason, and the side empties, so Go cannot compare it; a
// file is offered as a file comparison, and refused, the side keeps its folder.
TEST_F(FolderCompareWindowTest, ASideLoadsATypedOrDroppedFolderAndRefusesAnythingElse)
{
    MakePair();
    TempDir::WriteFile(dir.File("notes.txt"), "text");
    zdMDIChildFrame& w = Open(1);
    zdxFolderCompareWindow& folders = *w.FolderSession();
    auto type = [&](int pane, const std::string& path) {
        w.FolderBox(pane)->SetValue(wxString::FromUTF8(path));
        w.FolderBox(pane)->EnterTyped();
        wxYield();
    };
    type(1, dir.File("A"));
    type(2, dir.File("B") + "/.");
    ASSERT_TRUE(WaitForRows(folders));
    EXPECT_EQ(folders.GetSidePath(2), wxString::FromUTF8(dir.File("B") + "/./"));
    const auto rows = ViewRows(folders);
    ASSERT_TRUE(rows.count("onlyB.txt"));
    EXPECT_TRUE(rows.at("onlyB.txt")->status & ZdStatusBit(ZD_ST_PRESENT + 1));

    const struct
    {
        std::string path;
        std::string said; // the box's text; empty: the file error dialog
        bool keptFolder;  // the side keeps B
    } refused[] = {
        {dir.File("missing"), "", false},
        {"/dev/null", "The folder \"/dev/null\" cannot be opened: Not a directory.", false},
        {dir.File("notes.txt"),
         "You are attempting to load a file in folder mode.\nWould you like to switch modes?",
         true},
    };
    for (const auto& c : refused) {
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_NO);
        FileErrorDialogAnswer dialogs;
        type(2, c.path);
        if (c.said.empty()) {
            EXPECT_TRUE(prompts.boxes.empty()) << c.path;
            ASSERT_EQ(dialogs.Shown().size(), 1u) << c.path;
            EXPECT_EQ(dialogs.Shown()[0].kind, zdxFileErrorDialog::KIND_FOLDER);
            EXPECT_EQ(dialogs.Shown()[0].name.utf8_string(), c.path);
        } else {
            ASSERT_EQ(prompts.boxes.size(), 1u) << c.path;
            EXPECT_EQ(prompts.boxes[0].text.utf8_string(), c.said);
            EXPECT_TRUE(dialogs.Shown().empty()) << c.path;
        }
        EXPECT_EQ(w.GetCompareMode(), 1) << c.path;
        if (c.keptFolder) {
            EXPECT_EQ(folders.GetSidePath(2), wxString::FromUTF8(dir.File("B")) + "/") << c.path;
            EXPECT_EQ(w.FolderBox(2)->GetValue(), wxString::FromUTF8(dir.File("B"))) << c.path;
            continue;
        }
        EXPECT_TRUE(folders.GetSidePath(2).empty()) << c.path;
        EXPECT_TRUE(w.FolderBox(2)->GetPath().empty()) << c.path;
        EXPECT_FALSE(w.IsButtonGoEnabled()) << c.path;
        type(2, dir.File("B"));
        ASSERT_TRUE(WaitForRows(folders)) << c.path;
    }

    auto* target = dynamic_cast<zdxDropTarget*>(w.FolderBox(2)->GetDropTarget());
    ASSERT_NE(target, nullptr);
    wxArrayString dropped;
    dropped.Add(wxString::FromUTF8(dir.File("A")));
    EXPECT_TRUE(target->OnDropFiles(5, 5, dropped));
    EXPECT_EQ(folders.GetSidePath(2), wxString::FromUTF8(dir.File("A")) + "/");
    ClickGo();
    ASSERT_TRUE(WaitForRows(folders));
    for (const directory_result_file_data* row : folders.ShownRecords(1)) {
        if (row && row->parent && !(row->status & ZdStatusBit(ZD_ST_FOLDER))) {
            EXPECT_TRUE(row->status & ZdStatusBit(ZD_ST_IDENTICAL)) << PathOf(row);
        }
    }
}

// A right click on a column title shows the side's column chooser; its items show a
// hidden column, lock the clicked column's width and sort by the status column.
TEST_F(FolderCompareWindowTest, TheColumnChooserShowsHidesAndLocksColumns)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    CZDTreeCtrlEx& view = *folders.View(1);
    std::vector<std::string> items;
    int choose = 0;
    frame->menuShown = [&](wxMenu& menu) {
        items.clear();
        for (const wxMenuItem* item : menu.GetMenuItems()) {
            items.push_back(item->IsSeparator()
                                ? std::string("--")
                                : item->GetItemLabelText().ToStdString() +
                                      (item->IsCheckable() && item->IsChecked() ? "*" : ""));
        }
        if (choose) {
            wxCommandEvent chosen(wxEVT_MENU, choose);
            menu.ProcessEvent(chosen);
        }
    };
    auto rightClick = [&](int column) {
        wxListEvent event(wxEVT_LIST_COL_RIGHT_CLICK, view.GetId());
        event.m_col = column;
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
        wxYield();
    };
    rightClick(1);
    EXPECT_EQ(items, (std::vector<std::string>{"File/Folder*", "Size*", "Date*", "Type",
                                               "Status 1-2", "--", "Sort items using Status 1-2",
                                               "--", "Lock column width"}));
    choose = 812; // Type
    rightClick(1);
    EXPECT_TRUE(view.IsColOn(6));
    EXPECT_GT(view.GetColumnWidth(view.GetColPos(6)), 0);
    bool typed = false;
    for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
         item = view.GetNext(item))
        typed = typed || view.GetItemText(item, view.GetColPos(6)) == "Text";
    EXPECT_TRUE(typed);
    choose = 911; // lock the Size column
    rightClick(1);
    choose = 0;
    rightClick(1);
    EXPECT_EQ(items.back(), "Lock column width*");
    EXPECT_TRUE(view.IsRightClickedColumnLocked());
    choose = 1105;
    rightClick(1);
    EXPECT_EQ(folders.ShownRecords(1).size(), folders.ShownRecords(2).size());
    frame->menuShown = nullptr;
}

namespace {

void RunOrFail(const std::vector<std::string>& argv)
{
    const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(argv);
    ASSERT_EQ(run.exitStatus, 0) << argv[0] << " " << (run.err.empty() ? "" : run.err.back());
}

// Packs a folder with Python's zipfile or tarfile, and unpacks an archive with them.
const char* const kPack = R"PY(
import os, sys, tarfile, zipfile
archive, folder = sys.argv[1], sys.argv[2]
if archive.endswith(".zip"):
    with zipfile.ZipFile(archive, "w") as z:
        for top, dirs, files in os.walk(folder):
            for name in sorted(dirs) + sorted(files):
                path = os.path.join(top, name)
                z.write(path, os.path.relpath(path, folder))
else:
    with tarfile.open(archive, "w:gz") as t:
        for name in sorted(os.listdir(folder)):
            t.add(os.path.join(folder, name), name)
)PY";
// Every entry below the folders gets one whole, even second, which zip keeps too.
const char* const kSameTimes = R"PY(
import os, sys
for folder in sys.argv[1:]:
    for top, dirs, files in os.walk(folder):
        for name in dirs + files:
            os.utime(os.path.join(top, name), (1700000000, 1700000000))
)PY";
const char* const kUnpack = R"PY(
import sys, tarfile, zipfile
archive, out = sys.argv[1], sys.argv[2]
if archive.endswith(".zip"):
    zipfile.ZipFile(archive).extractall(out)
else:
    tarfile.open(archive).extractall(out)
)PY";

} // namespace

// A zip or tar.gz file named as a side is compared as the folder it unpacks to: the
// rows say what diff -rq says of Python's extraction and the other folder. Archive
// members are judged by size and time, so the fixture's differing files differ in size
// and all times are the same.
class ArchiveSideWindowTest : public FolderCompareWindowTest,
                              public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ArchiveSideWindowTest, IsComparedAsTheFolderItUnpacksTo)
{
    Tree("A", {{"same.txt", "one\n"},
               {"changed.txt", "old\n"},
               {"onlyA.txt", "a\n"},
               {"sub/", ""},
               {"sub/deep.txt", "x\n"},
               {"sub/gone.txt", "g\n"},
               {"sub/inner/", ""},
               {"sub/inner/kept.txt", "k\n"}});
    Tree("B", {{"same.txt", "one\n"},
               {"changed.txt", "new and longer\n"},
               {"onlyB.txt", "b\n"},
               {"sub/", ""},
               {"sub/deep.txt", "xyz\n"},
               {"sub/inner/", ""},
               {"sub/inner/kept.txt", "k\n"}});
    RunOrFail({"/usr/bin/python3", "-c", kSameTimes, dir.File("A"), dir.File("B")});
    const std::string archive = dir.File(GetParam());
    const std::string unpacked = dir.File("unpacked");
    RunOrFail({"/usr/bin/python3", "-c", kPack, archive, dir.File("A")});
    RunOrFail({"/usr/bin/python3", "-c", kUnpack, archive, unpacked});
    Open(1);
    window->Settings().folderCompareMethod = 1;
    window->FolderOptions().SetRecursy(1, -1);
    zdxFolderCompareWindow& folders = *window->FolderSession();
    EXPECT_EQ(folders.LoadSide(1, wxString::FromUTF8(archive)), FolderSideKind::File);
    EXPECT_EQ(folders.LoadSide(2, wxString::FromUTF8(dir.File("B"))), FolderSideKind::Folder);
    EXPECT_TRUE(folders.IsArchiveSide(1));
    ASSERT_TRUE(folders.Go());
    ASSERT_TRUE(WaitForRows(folders));
    ExpandEverything(folders);
    EXPECT_TRUE(prompts.boxes.empty());
    ExpectVerdictsOfDiffRq(folders, unpacked, dir.File("B"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveSideWindowTest, ::testing::Values("a.zip", "a.tar.gz"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(2) == "zip" ? "zip" : "tar_gz";
                         });

// Every archive kind dropped onto a side's box is that side, an archive side; a text
// named as an archive is refused with the reader's reason and the side empties.
TEST_F(FolderCompareWindowTest, ADroppedArchiveOfEachKindIsASideAndATextNamedSoIsRefused)
{
    MakePair();
    zdMDIChildFrame& w = Open(1);
    zdxFolderCompareWindow& folders = *w.FolderSession();
    auto* target = dynamic_cast<zdxDropTarget*>(w.FolderBox(2)->GetDropTarget());
    ASSERT_NE(target, nullptr);
    const auto drop = [&](const std::string& path) {
        wxArrayString dropped;
        dropped.Add(wxString::FromUTF8(path));
        target->OnDropFiles(5, 5, dropped);
        wxYield();
    };
    const std::string src = dir.File("A");
    const struct
    {
        const char* name;
        const char* pack; // $0 the archive, run in the folder A
    } kinds[] = {
        {"k.tar", "tar -cf \"$0\" ."},
        {"k.tar.gz", "tar -czf \"$0\" ."},
        {"k.tgz", "tar -czf \"$0\" ."},
        {"k.tar.bz2", "tar -cjf \"$0\" ."},
        {"k.tbz", "tar -cjf \"$0\" ."},
        {"k.tb2", "tar -cjf \"$0\" ."},
        {"k.zip", "zip -qr \"$0\" ."},
        {"k.jar", "zip -qr \"$0\" ."},
        {"k.txt.gz", "gzip -c same.txt > \"$0\""},
        {"k.txt.bz2", "bzip2 -c same.txt > \"$0\""},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string archive = dir.File(kind.name);
        RunOrFail({"/bin/bash", "-c", std::string("cd \"$1\" && ") + kind.pack, archive, src});
        prompts.boxes.clear();
        drop(archive);
        EXPECT_TRUE(prompts.boxes.empty());
        EXPECT_TRUE(folders.IsArchiveSide(2));
        EXPECT_EQ(folders.GetSidePath(2), wxString::FromUTF8(archive) + "/");

        const std::string text = dir.File(std::string("text-") + kind.name);
        TempDir::WriteFile(text, std::string(3000, 't'));
        prompts.AnswerBox(zdxANSWER_OK);
        drop(text);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        const std::string said = prompts.boxes[0].text.utf8_string();
        EXPECT_EQ(said.rfind("The folder \"" + text + "\" cannot be opened: ", 0), 0u) << said;
        EXPECT_EQ(said.find("neither a folder nor an archive"), std::string::npos) << said;
        EXPECT_FALSE(folders.IsArchiveSide(2));
        EXPECT_TRUE(folders.GetSidePath(2).empty());
    }
}

// A session that does not recurse compares a folder when it is opened: the rows below
// it then say what diff -rq says of that pair.
TEST_F(FolderCompareWindowTest, OpeningAFolderOfASessionThatDoesNotRecurseComparesIt)
{
    MakePair();
    Open(1, dir.File("A"), dir.File("B"));
    window->Settings().folderCompareMethod = 1;
    window->FolderOptions().SetRecursy(0, -1);
    zdxFolderCompareWindow& folders = *window->FolderSession();
    ClickGo();
    ASSERT_TRUE(WaitForRows(folders));
    auto rows = ViewRows(folders);
    ASSERT_TRUE(rows.count("sub/"));
    EXPECT_EQ(rows.at("sub/")->disp_status[0], ZD_CODE_FOLDER_NOT_COMPARED);
    EXPECT_EQ(rows.at("sub/")->files, nullptr);
    CZDTreeCtrlEx& view = *folders.View(2);
    for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
         item = view.GetNext(item)) {
        if (view.RecordOf(item) == rows.at("sub/")) {
            view.Expand(item); // as a click on the expander does
            break;
        }
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((folders.IsComparing() || !ViewRows(folders).count("sub/deep.txt")) &&
           std::chrono::steady_clock::now() < end) {
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    rows = ViewRows(folders);
    ASSERT_TRUE(rows.count("sub/deep.txt"));
    ASSERT_TRUE(rows.count("sub/gone.txt"));
    EXPECT_EQ(folders.ShownRecords(1), folders.ShownRecords(2));
    const std::map<std::string, OracleVerdict> oracle =
        DiffRq(dir.File("A/sub"), dir.File("B/sub"));
    EXPECT_EQ(oracle.at("deep.txt"), OracleVerdict::Differ);
    EXPECT_FALSE(rows.at("sub/deep.txt")->status & ZdStatusBit(ZD_ST_IDENTICAL));
    EXPECT_EQ(oracle.at("gone.txt"), OracleVerdict::OnlyFirst);
    EXPECT_FALSE(rows.at("sub/gone.txt")->status & ZdStatusBit(ZD_ST_PRESENT + 1));
}

// Three folders: the three panes hold the same rows, each row shown on the sides
// whose folder holds the entry and a placeholder elsewhere.
TEST_F(FolderCompareWindowTest, ThreeFoldersShowThreeAlignedPanes)
{
    MakePair();
    Tree("C",
         {{"same.txt", "one\n"}, {"changed.txt", "third\n"}, {"onlyC.txt", "c\n"}, {"sub/", ""}});
    zdxFolderCompareWindow& folders = OpenFolders(2);
    ExpandEverything(folders);
    const std::vector<directory_result_file_data*> first = folders.ShownRecords(1);
    EXPECT_EQ(first, folders.ShownRecords(2));
    EXPECT_EQ(first, folders.ShownRecords(3));
    const char* roots[] = {"A", "B", "C"};
    int rows = 0;
    for (int side = 1; side <= 3; ++side) {
        CZDTreeCtrlEx& view = *folders.View(side);
        for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
             item = view.GetNext(item)) {
            const directory_result_file_data* row = view.RecordOf(item);
            if (!row || !row->parent)
                continue;
            ++rows;
            std::string path = PathOf(row);
            if (path.back() == '/')
                path.pop_back();
            struct stat info;
            const bool exists =
                ::lstat(dir.File(std::string(roots[side - 1]) + "/" + path).c_str(), &info) == 0;
            EXPECT_EQ(!view.GetItemText(item, 0).empty(), exists) << side << " " << path;
            EXPECT_EQ((row->status & ZdStatusBit(ZD_ST_PRESENT + side - 1)) != 0, exists)
                << side << " " << path;
        }
    }
    EXPECT_EQ(rows, 3 * 9); // same, changed, onlyA, onlyB, onlyC, sub, deep, gone, leftdir
}

// A saved column layout ("id|shown|width|..." per column) without the name column's
// width: the name column takes what the pane's width leaves to it.
wxString WithoutNameWidth(const wxString& layout)
{
    wxArrayString fields = wxSplit(layout, '|');
    if (fields.size() > 2 && fields[0] == "1")
        fields[2].clear();
    return wxJoin(fields, '|');
}

// The columns and hide lists a user sets go into the session record, and a folder
// session made again from it shows them: a hidden column stays hidden, a hidden row
// stays out.
TEST_F(FolderCompareWindowTest, ColumnsAndHiddenRowsSurviveInTheSessionRecord)
{
    MakePair();
    zdxFolderCompareWindow* folders = &OpenFolders();
    ASSERT_TRUE(folders->View(1)->IsColOn(2));
    folders->RunColumnChooser(804); // the first side's Size
    EXPECT_FALSE(folders->View(1)->IsColOn(2));
    const wxString layout = window->Settings().panes[0].columnLayout;
    EXPECT_FALSE(layout.empty());
    for (const directory_result_file_data* row : folders->ShownRecords(1)) {
        if (row && wxString(row->name) == "onlyA.txt") {
            CZDTreeCtrlEx& view = *folders->View(1);
            for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
                 item = view.GetNext(item))
                if (view.RecordOf(item) == row)
                    view.SelectItem(item);
        }
    }
    folders->Modes().AddPathsToHideListStep1(7, true);
    folders->Modes().HideFiles();
    EXPECT_TRUE(window->Settings().panes[0].hiddenPaths.Contains("onlyA.txt"));

    window->SwitchCompareMode(3);
    window->SwitchCompareMode(1);
    folders = window->FolderSession();
    ASSERT_NE(folders, nullptr);
    EXPECT_FALSE(folders->View(1)->IsColOn(2));
    EXPECT_TRUE(folders->View(2)->IsColOn(2));
    EXPECT_EQ(WithoutNameWidth(folders->View(1)->SaveColumnsData()), WithoutNameWidth(layout));
    ASSERT_TRUE(folders->Go());
    ASSERT_TRUE(WaitForRows(*folders));
    const auto rows = ViewRows(*folders);
    EXPECT_TRUE(rows.count("same.txt"));
    EXPECT_FALSE(rows.count("onlyA.txt"));
}

namespace {

// The header window of a view, as the pointer reaches it.
orvTreeListHeaderWindow& HeaderOf(CZDTreeCtrlEx& view)
{
    for (wxWindow* child : view.GetChildren()) {
        if (auto* header = dynamic_cast<orvTreeListHeaderWindow*>(child))
            return *header;
    }
    throw std::runtime_error("the view has no header");
}

void HeaderMouse(orvTreeListHeaderWindow& header, wxEventType type, int x, bool held)
{
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, header.GetClientSize().y / 2));
    event.m_leftDown = held;
    event.SetEventObject(&header);
    header.GetEventHandler()->ProcessEvent(event);
}

// Drags the right border of the column at position by dx pixels with the left button.
void DragBorder(CZDTreeCtrlEx& view, int position, int dx)
{
    int border = 0;
    for (int at = 0; at <= position; ++at)
        border += view.GetColumnWidth(at);
    orvTreeListHeaderWindow& header = HeaderOf(view);
    HeaderMouse(header, wxEVT_LEFT_DOWN, border, true);
    HeaderMouse(header, wxEVT_MOTION, border + dx / 2, true);
    HeaderMouse(header, wxEVT_MOTION, border + dx, true);
    HeaderMouse(header, wxEVT_LEFT_UP, border + dx, false);
    wxYield();
}

// The width a saved column string gives a column id.
int StoredWidth(const wxString& layout, int id)
{
    wxArrayString fields = wxSplit(layout, '|');
    for (size_t at = 0; at + 2 < fields.size(); at += 3) {
        if (fields[at] == wxString::Format("%d", id))
            return wxAtoi(fields[at + 2]);
    }
    return -1;
}

} // namespace

// A border dragged in one pane resizes that column in the other pane too while the
// session keeps widths in step, and the session record keeps the width; a locked
// column keeps its width; with fitting to contents off, the width survives a new
// comparison and a session made again from the record.
TEST_F(FolderCompareWindowTest, ADraggedColumnWidthIsKeptInStepAndInTheSessionRecord)
{
    settings.Settings().m_autoResizeColumnsToFitContents = false;
    MakePair();
    zdxFolderCompareWindow* folders = &OpenFolders();
    const int size = folders->View(1)->GetColPos(2);
    const int before = folders->View(1)->GetColumnWidth(size);
    ASSERT_GT(before, 0);

    DragBorder(*folders->View(1), size, 40);
    const int dragged = before + 40;
    EXPECT_EQ(folders->View(1)->GetColumnWidth(size), dragged);
    EXPECT_EQ(folders->View(2)->GetColumnWidth(folders->View(2)->GetColPos(2)), dragged);
    for (int pane : {0, 1})
        EXPECT_EQ(StoredWidth(window->Settings().panes[pane].columnLayout, 2), dragged) << pane;

    window->FolderOptions().SetSyncColWidth(0, -1);
    DragBorder(*folders->View(1), size, -20);
    EXPECT_EQ(folders->View(1)->GetColumnWidth(size), dragged - 20);
    EXPECT_EQ(folders->View(2)->GetColumnWidth(size), dragged) << "widths not in step";
    window->FolderOptions().SetSyncColWidth(1, -1);

    ASSERT_TRUE(folders->Go());
    ASSERT_TRUE(WaitForRows(*folders));
    EXPECT_EQ(folders->View(1)->GetColumnWidth(size), dragged - 20) << "a new run keeps it";

    window->SwitchCompareMode(3);
    window->SwitchCompareMode(1);
    folders = window->FolderSession();
    ASSERT_NE(folders, nullptr);
    ASSERT_TRUE(folders->Go());
    ASSERT_TRUE(WaitForRows(*folders));
    EXPECT_EQ(folders->View(1)->GetColumnWidth(size), dragged - 20);
    EXPECT_EQ(folders->View(2)->GetColumnWidth(size), dragged);
}

// Checksums are only there once a checksum compare was confirmed (local sides never
// confirm one): a stored layout that shows the CRC column, or its chooser item sent
// anyway, does not show an empty column.
TEST_F(FolderCompareWindowTest, TheCRCColumnStaysHiddenWithoutConfirmedChecksums)
{
    MakePair();
    zdxFolderCompareWindow* folders = &OpenFolders();
    window->Settings().panes[0].columnLayout = "|1|1|200|2|1|80|3|1|120|4|1|90";
    window->SwitchCompareMode(3);
    window->SwitchCompareMode(1);
    folders = window->FolderSession();
    ASSERT_NE(folders, nullptr);
    CZDTreeCtrlEx& view = *folders->View(1);
    const int crc = view.GetColPos(4);
    EXPECT_FALSE(view.IsColOn(4)) << "before the first run";
    EXPECT_EQ(view.GetColumnWidth(crc), 0);
    ASSERT_TRUE(folders->Go());
    ASSERT_TRUE(WaitForRows(*folders));
    for (int id : {817, 818}) {
        folders->RunColumnChooser(id);
        const int side = id - 816;
        EXPECT_FALSE(folders->View(side)->IsColOn(4)) << id;
        EXPECT_EQ(folders->View(side)->GetColumnWidth(crc), 0) << id;
    }
    for (int side : {1, 2}) {
        for (const FolderChooserItem& item : folders->ColumnChooser(side))
            EXPECT_NE(item.text, "CRC") << side;
    }
}

TEST_F(FolderCompareWindowTest, ALockedColumnKeepsItsWidthThroughADrag)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    CZDTreeCtrlEx& view = *folders.View(1);
    const int size = view.GetColPos(2);
    wxListEvent rightClick(wxEVT_LIST_COL_RIGHT_CLICK, view.GetId());
    rightClick.m_col = size;
    rightClick.SetEventObject(&view);
    frame->menuShown = [](wxMenu&) {};
    view.GetEventHandler()->ProcessEvent(rightClick);
    frame->menuShown = nullptr;
    folders.RunColumnChooser(911);
    ASSERT_TRUE(view.IsRightClickedColumnLocked());
    const int before = view.GetColumnWidth(size);
    const int other = folders.View(2)->GetColumnWidth(size);
    DragBorder(view, size, 50);
    EXPECT_EQ(view.GetColumnWidth(size), before);
    EXPECT_EQ(folders.View(2)->GetColumnWidth(size), other);
}

namespace {

// The rows shown in a view, top to bottom: the rows whose folders above are expanded.
std::vector<wxTreeItemId> ShownItems(CZDTreeCtrlEx& view)
{
    std::vector<wxTreeItemId> items;
    for (wxTreeItemId item = view.GetFirstExpandedItem(); item.IsOk();
         item = view.GetNextExpanded(item)) {
        if (item != view.GetRootItem())
            items.push_back(item);
    }
    return items;
}

} // namespace

// Every other row shown is striped, counting only the rows whose folders are open, so
// collapsing a folder moves the stripes of the rows after it; a theme change recolours
// the rows' stripes at the next paint.
TEST_F(FolderCompareWindowTest, StripesFollowTheShownRowsAndTheTheme)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    ExpandEverything(folders);
    auto expectStripes = [&](const char* when) {
        for (int side = 1; side <= 2; ++side) {
            CZDTreeCtrlEx& view = *folders.View(side);
            const std::vector<wxTreeItemId> items = ShownItems(view);
            ASSERT_GT(items.size(), 3u) << when;
            for (size_t at = 0; at < items.size(); ++at) {
                EXPECT_EQ(view.GetItemBackgroundColorIndex(items[at]),
                          at % 2 == 0 ? FolderStripeIndex() : FolderRowBackgroundIndex())
                    << when << " side " << side << " row " << at;
            }
        }
    };
    expectStripes("all open");
    CZDTreeCtrlEx& left = *folders.View(1);
    wxTreeItemId sub;
    for (wxTreeItemId item : ShownItems(left))
        if (left.RecordOf(item) && wxString(left.RecordOf(item)->name) == "sub")
            sub = item;
    ASSERT_TRUE(sub.IsOk());
    left.Collapse(sub);
    wxYield();
    expectStripes("sub folded");

    // A striped row's colour as painted, in two themes.
    auto stripeColour = [&]() {
        orvThemes::ThemableControl::ApplyThemes();
        wxYield();
        const std::vector<wxTreeItemId> items = ShownItems(left);
        wxRect rect;
        EXPECT_TRUE(left.GetBoundingRect(items[0], rect));
        wxWindow* rows = nullptr;
        for (wxWindow* child : left.GetChildren())
            rows = rows ? rows : dynamic_cast<orvTreeListMainWindow*>(child);
        rows->Update();
        wxClientDC screen(rows);
        wxBitmap bitmap(rows->GetClientSize());
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, bitmap.GetWidth(), bitmap.GetHeight(), &screen, 0, 0);
        memory.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        const int x = image.GetWidth() - 3, y = rect.y + rect.height / 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    auto& library = orvThemes::ThemeLibrary::Get();
    const auto before = library.GetCurrentIterator();
    library.SetCurrent(orvThemes::ThemeLibrary::MIDNIGHT); // false when it is current
    const wxColour midnight = stripeColour();
    ASSERT_TRUE(library.SetCurrent(orvThemes::ThemeLibrary::MODERN_LIGHT));
    const wxColour light = stripeColour();
    EXPECT_NE(midnight, light);
    ASSERT_TRUE(library.SetCurrent(orvThemes::ThemeLibrary::MIDNIGHT));
    EXPECT_EQ(stripeColour(), midnight);
    library.SetCurrentIterator(before);
    orvThemes::ThemableControl::ApplyThemes();
}

TEST_F(FolderCompareWindowTest, TheTypeColumnShowsEachRowsTypeAndSortsByIt)
{
    MakePair();
    // The start of a program, as a binary file.
    const std::string program = TempDir::ReadFile("/bin/true").substr(0, 2048);
    TempDir::WriteFile(dir.File("A/blob.bin"), program);
    TempDir::WriteFile(dir.File("B/blob.bin"), program);
    zdxFolderCompareWindow& folders = OpenFolders();
    CZDTreeCtrlEx& view = *folders.View(1);
    frame->menuShown = [&](wxMenu& menu) {
        wxCommandEvent chosen(wxEVT_MENU, 812); // Type
        menu.ProcessEvent(chosen);
    };
    wxListEvent rightClick(wxEVT_LIST_COL_RIGHT_CLICK, view.GetId());
    rightClick.m_col = 1;
    rightClick.SetEventObject(&view);
    view.GetEventHandler()->ProcessEvent(rightClick);
    frame->menuShown = nullptr;
    wxYield();
    ASSERT_TRUE(view.IsColOn(ZD_COL_TYPE));
    const int at = view.GetColPos(ZD_COL_TYPE);
    EXPECT_GE(view.GetColumnWidth(at), view.GetTextExtent("Directory").x);
    auto typeOf = [&](const std::string& path) {
        for (wxTreeItemId item = view.GetNext(view.GetRootItem()); item.IsOk();
             item = view.GetNext(item)) {
            if (PathOf(view.RecordOf(item)) == path)
                return view.GetItemText(item, at).ToStdString();
        }
        return std::string("no row");
    };
    EXPECT_EQ(typeOf("same.txt"), "Text");
    EXPECT_EQ(typeOf("blob.bin"), "Binary");
    EXPECT_EQ(typeOf("sub/"), "Directory");
    EXPECT_EQ(typeOf("onlyB.txt"), "") << "a row the side lacks shows no type";

    wxListEvent click(wxEVT_LIST_COL_CLICK, view.GetId());
    click.m_col = at;
    click.SetEventObject(&view);
    view.GetEventHandler()->ProcessEvent(click);
    wxYield();
    std::vector<std::string> types;
    for (const directory_result_file_data* row : folders.ShownRecords(1)) {
        if (row && row->parent && !row->parent->parent &&
            !(row->status & ZdStatusBit(ZD_ST_FOLDER))) {
            ASSERT_NE(row->type_text, nullptr) << PathOf(row);
            types.push_back(wxString(row->type_text).ToStdString());
        }
    }
    ASSERT_EQ(types.size(), 5u);
    EXPECT_TRUE(std::is_sorted(types.begin(), types.end()) ||
                std::is_sorted(types.rbegin(), types.rend()));
    EXPECT_NE(types.front(), types.back());
}

TEST_F(FolderCompareWindowTest, RowsKeepTheirTextsWhileARunRemakesTheResult)
{
    MakePair();
    zdxFolderCompareWindow& folders = OpenFolders();
    CZDTreeCtrlEx& view = *folders.View(1);
    wxTreeItemId item;
    for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk() && !item.IsOk();
         at = view.GetNext(at)) {
        if (PathOf(view.RecordOf(at)) == "same.txt")
            item = at;
    }
    ASSERT_TRUE(item.IsOk());
    const int sizeAt = view.GetColPos(ZD_COL_SIZE);
    const wxString size = view.GetItemText(item, sizeAt);
    EXPECT_EQ(size, "4");
    directory_result_file_data& record = *view.RecordOf(item);
    wchar_t* const name = record.name;
    wchar_t other[] = L"other.txt";

    // A run frees the records: the rows show what they showed without reading them.
    folders.RunStarting(nullptr);
    record.name = other;
    EXPECT_EQ(view.GetItemText(item, 0), "same.txt");
    EXPECT_EQ(view.GetItemText(item, sizeAt), size);
    record.name = name;

    // Rows of the next fill read their records again.
    folders.SetShowFilter(0);
    wxTreeItemId refilled;
    for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk(); at = view.GetNext(at)) {
        if (view.RecordOf(at) == &record)
            refilled = at;
    }
    ASSERT_TRUE(refilled.IsOk());
    record.name = other;
    EXPECT_EQ(view.GetItemText(refilled, 0), "other.txt");
    record.name = name;
}

// The start's worker reads the sides while the user-interface thread may load another:
// under the thread checker, a side typed as each run starts is a race unless the worker
// takes the sides whole with the run's settings. Each run ends, and the next compares
// the side last typed.
TEST_F(FolderCompareWindowTest, ASideTypedAsARunStartsLeavesThatRunWhole)
{
    MakePair();
    Tree("C", {{"onlyC.txt", "c\n"}});
    zdxFolderCompareWindow& folders = OpenFolders();
    const std::string sides[] = {dir.File("C"), dir.File("B")};
    for (int round = 0; round < 4; ++round) {
        ClickGo();
        window->SetPanePath(2, wxString::FromUTF8(sides[round % 2]));
        WaitWhile([&] { return folders.IsComparing(); });
        ASSERT_FALSE(folders.IsComparing()) << round;
    }
    ClickGo();
    ASSERT_TRUE(WaitForRows(folders));
    const auto rows = ViewRows(folders);
    EXPECT_TRUE(rows.count("onlyB.txt"));
    EXPECT_FALSE(rows.count("onlyC.txt"));
}
