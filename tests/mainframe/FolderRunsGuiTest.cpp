// Stepping through the differences of a folder session and Accept All, from the menu:
// Next and Previous Difference visit exactly the rows diff -rq reports, in display
// order, and without a selection on the left nothing moves; Accept All asks with its
// counts; No leaves both folders as they were, Yes copies: afterwards diff -r finds
// nothing, a copied link still names its old target, and the compared-again rows are
// all identical; replacing a newer file is asked from the worker on the way. A job
// runs on the job worker, and a second one, or comparing a typed file in its place, is
// refused meanwhile; Refresh after Merge decides whether rows a copy could not update
// are compared again.
#include "SessionCommandFixture.h"

#include "comparewindow/zdxComboBox.h"
#include "comparewindow/zdxFolderCompareWindow.h"
#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"
#include "folderview/CZDTreeCtrlEx.h"
#include "support/ProgramOutput.h"
#include "treelist/orvTreeListMainWindow.h"

#include <atomic>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr int kNext = 30017, kPrevious = 30018, kFirstToSecond = 30170, kSecondToFirst = 30172;

class FolderRuns : public SessionCommands
{
protected:
    // The steps start from a comparison shown with nothing chosen.
    void SetUp() override
    {
        SessionCommands::SetUp();
        sandbox.Settings().m_moveToFirstDifferenceAfterComparing = false;
    }
    // rightOnly: the second folder has an item the first lacks.
    zdxFolderCompareWindow& OpenFolders(bool rightOnly = true)
    {
        ::mkdir(a.c_str(), 0755);
        ::mkdir(b.c_str(), 0755);
        TempDir::WriteFile(a + "/same.txt", "one\n");
        TempDir::WriteFile(b + "/same.txt", "one\n");
        TempDir::WriteFile(a + "/changed.txt", "old\n");
        TempDir::WriteFile(b + "/changed.txt", "new and longer\n");
        TempDir::WriteFile(a + "/-rf", "a\n");
        if (rightOnly)
            TempDir::WriteFile(b + "/a b", "b\n");
        ::mkdir((a + "/sub").c_str(), 0755);
        ::mkdir((b + "/sub").c_str(), 0755);
        TempDir::WriteFile(a + "/sub/kept.txt", "k\n");
        TempDir::WriteFile(b + "/sub/kept.txt", "k\n");
        TempDir::WriteFile(a + "/sub/q?", "1\n");
        TempDir::WriteFile(b + "/sub/q?", "2\n");
        zdxFolderCompareWindow* session = FolderSessionOf(a, b);
        EXPECT_NE(session, nullptr);
        Command(30046);
        EXPECT_TRUE(Shown(*session));
        return *session;
    }
    bool Shown(zdxFolderCompareWindow& session)
    {
        return PumpUntil([&] {
            return !session.IsComparing() && !session.IsJobRunning() &&
                   !session.ShownRecords(1).empty();
        });
    }
    void ExpandAll(zdxFolderCompareWindow& session)
    {
        CZDTreeCtrlEx& view = *session.View(1);
        for (wxTreeItemId row = view.GetNext(view.GetRootItem()); row.IsOk();
             row = view.GetNext(row)) {
            if (view.HasChildren(row) && !view.IsExpanded(row)) {
                view.Expand(row);
                wxYield();
                Shown(session);
                row = view.GetRootItem();
            }
        }
    }
    static std::string PathOf(const directory_result_file_data* row)
    {
        std::string path;
        for (; row && row->parent; row = row->parent)
            path = wxString(row->name).ToStdString() + (path.empty() ? "" : "/") + path;
        return path;
    }
    // Files diff -rq reports, by path below the compared folders.
    std::set<std::string> DiffRq()
    {
        std::set<std::string> paths;
        std::istringstream lines(ProgramOutputAnyStatus({"diff", "-rq", a, b}));
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("Only in ", 0) == 0) {
                const size_t colon = line.find(": ");
                std::string folder = line.substr(8, colon - 8);
                folder = folder.size() > a.size() ? folder.substr(a.size() + 1) + "/" : "";
                paths.insert(folder + line.substr(colon + 2));
            } else if (line.rfind("Files ", 0) == 0) {
                const size_t and_ = line.find(" and ");
                paths.insert(line.substr(6 + a.size() + 1, and_ - 6 - a.size() - 1));
            }
        }
        return paths;
    }
    static std::string ProgramOutputAnyStatus(std::vector<std::string> args)
    {
        // diff ends with 1 when it found differences.
        args.insert(args.begin(), {"sh", "-c", "\"$@\"; true", "sh"});
        return ProgramOutput(args);
    }
    // The rows the navigation highlights, one step at a time, until it stops moving.
    std::vector<const directory_result_file_data*> Steps(zdxFolderCompareWindow& session, int id)
    {
        std::vector<const directory_result_file_data*> rows;
        long last = -2;
        for (int i = 0; i < 50; ++i) {
            Command(id);
            const long at = session.Modes().Navigation().Current();
            if (at == last || at < 0 || at >= session.RowIndex().Size())
                break;
            last = at;
            rows.push_back(session.RowIndex().Record(at));
        }
        return rows;
    }

    // A click on the first pane's row named name, as the mouse gives it (control: added
    // to the selection).
    static void ClickRow(zdxFolderCompareWindow& session, const char* name, bool control)
    {
        CZDTreeCtrlEx& view = *session.View(1);
        wxTreeItemId item;
        for (wxTreeItemId at = view.GetNext(view.GetRootItem()); at.IsOk() && !item.IsOk();
             at = view.GetNext(at))
            if (view.RecordOf(at) && wxString(view.RecordOf(at)->name) == name)
                item = at;
        wxRect rect;
        ASSERT_TRUE(view.GetBoundingRect(item, rect)) << name;
        wxWindow* rows = nullptr;
        for (wxWindow* child : view.GetChildren())
            rows = rows ? rows : dynamic_cast<orvTreeListMainWindow*>(child);
        ASSERT_NE(rows, nullptr);
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.m_controlDown = control;
            event.SetEventObject(rows);
            rows->GetEventHandler()->ProcessEvent(event);
        }
        wxYield();
    }

    std::string a = files.File("A");
    std::string b = files.File("B");
};

TEST_F(FolderRuns, NextAndPreviousVisitTheDifferingRowsInDisplayOrder)
{
    zdxFolderCompareWindow& session = OpenFolders();
    ExpandAll(session);
    CZDTreeCtrlEx& left = *session.View(1);
    ASSERT_TRUE(Enabled(kNext));

    // Nothing selected on the left: the step answers the right side and stays put.
    left.UnselectAll();
    Command(kNext);
    EXPECT_EQ(session.Modes().Navigation().Current(), -1);

    left.SelectItem(left.GetNext(left.GetRootItem()));
    wxYield();
    const std::vector<const directory_result_file_data*> forward = Steps(session, kNext);
    std::set<std::string> files;
    long previous = -1;
    for (const directory_result_file_data* row : forward) {
        const long at = session.RowIndex().OfRecord(row);
        EXPECT_GT(at, previous) << "display order";
        previous = at;
        if (!(row->status & ZdStatusBit(ZD_ST_FOLDER)))
            files.insert(PathOf(row));
    }
    EXPECT_EQ(files, DiffRq());
    // Folders visited are those holding differences.
    for (const directory_result_file_data* row : forward) {
        if (row->status & ZdStatusBit(ZD_ST_FOLDER))
            EXPECT_EQ(PathOf(row), "sub");
    }
    // Back again, in the reverse order (the compared folders' own row, above the first
    // selection, may come last).
    std::vector<const directory_result_file_data*> backward;
    for (const directory_result_file_data* row : Steps(session, kPrevious)) {
        if (row->parent)
            backward.push_back(row);
    }
    ASSERT_FALSE(forward.empty());
    std::vector<const directory_result_file_data*> expected(forward.rbegin(), forward.rend());
    if (!backward.empty() && backward.front() != forward.back())
        expected.erase(expected.begin());
    EXPECT_EQ(backward, expected);
}

TEST_F(FolderRuns, AcceptAllCopiesOnlyAfterYes)
{
    // Items only the first folder has: a link whose target lies outside, a new folder.
    const std::string outside = files.File("outside.txt");
    TempDir::WriteFile(outside, "target\n");
    ::mkdir(a.c_str(), 0755);
    ASSERT_EQ(::symlink(outside.c_str(), (a + "/link -> out").c_str()), 0);
    ::mkdir((a + "/new \xc3\xbc*").c_str(), 0755);
    TempDir::WriteFile(a + "/new \xc3\xbc*/--help", "h\n");
    zdxFolderCompareWindow& session = OpenFolders(false);
    // Targets older than their sources: no older-over-newer question.
    ProgramOutput({"find", b, "-exec", "touch", "-h", "-d", "2020-01-01", "{}", "+"});
    Command(30046);
    ASSERT_TRUE(Shown(session));
    const auto manifest = [&] {
        return ProgramOutput({"find", a, b, "-printf", "%P %y %l %s\n"}) +
               ProgramOutput({"find", a, b, "-type", "f", "-exec", "sha256sum", "{}", "+"});
    };
    const std::string before = manifest();
    ASSERT_TRUE(Enabled(kFirstToSecond));

    // The question defaults to No, and No changes nothing.
    prompts.AnswerBoxEx(zdxANSWER_NO);
    Command(kFirstToSecond);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_NE(prompts.boxesEx[0].buttons & zdxBoxStyle::kNoDefault, 0u);
    // changed.txt, -rf, sub/q?, the link and new/--help; two of them replace others.
    EXPECT_NE(prompts.boxesEx[0].message.find("Files to copy: 5 (replacing 2 existing files)"),
              wxString::npos)
        << prompts.boxesEx[0].message;
    EXPECT_FALSE(session.IsJobRunning());
    EXPECT_EQ(manifest(), before);

    prompts.AnswerBoxEx(zdxANSWER_YES);
    Command(kFirstToSecond);
    EXPECT_EQ(prompts.boxesEx.size(), 2u);
    EXPECT_TRUE(PumpUntil([&] { return !session.IsJobRunning(); }));
    wxTheApp->ProcessPendingEvents(); // the comparison the run asked for starts
    wxYield();
    ASSERT_TRUE(Shown(session));
    EXPECT_EQ(ProgramOutput({"diff", "-r", "--no-dereference", a, b}), "");
    char target[256] = {};
    ASSERT_GT(::readlink((b + "/link -> out").c_str(), target, sizeof target - 1), 0);
    EXPECT_EQ(std::string(target), outside);
    EXPECT_EQ(TempDir::ReadFile(outside), "target\n");
    EXPECT_TRUE(prompts.boxes.empty()) << "no failures reported";
    ExpandAll(session);
    const std::vector<directory_result_file_data*> rows = session.ShownRecords(1);
    ASSERT_GE(rows.size(), 6u);
    for (const directory_result_file_data* row : rows) {
        uint8_t codes[3] = {};
        GetDirStatus(row->status, codes, 1);
        EXPECT_TRUE(IsIdenticalCode(codes[0]) && IsIdenticalCode(codes[1])) << PathOf(row);
    }
}

// Merge First To Second copies the rows clicked in the first pane (a folder with its
// rows) after Yes, and nothing else; No, and a merge with no row selected, change
// nothing.
TEST_F(FolderRuns, MergeCopiesTheSelectedRowsOnlyAfterYes)
{
    zdxFolderCompareWindow& session = OpenFolders(false);
    ProgramOutput({"find", b, "-exec", "touch", "-h", "-d", "2020-01-01", "{}", "+"});
    Command(30046);
    ASSERT_TRUE(Shown(session));
    const auto manifest = [&] {
        return ProgramOutput({"find", a, b, "-printf", "%P %y %s %T@ %m\n"}) +
               ProgramOutput({"find", a, b, "-type", "f", "-exec", "sha256sum", "{}", "+"});
    };
    const std::string before = manifest();
    Command(30111);
    EXPECT_TRUE(prompts.boxesEx.empty()) << "nothing selected: nothing asked";
    ClickRow(session, "changed.txt", false);
    ClickRow(session, "sub", true);
    ASSERT_EQ(session.SelectedRows().size(), 2u);

    prompts.AnswerBoxEx(zdxANSWER_NO);
    Command(30111);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    // changed.txt and sub/q?, each replacing a file.
    EXPECT_NE(prompts.boxesEx[0].message.find("Files to copy: 2 (replacing 2 existing files)"),
              wxString::npos)
        << prompts.boxesEx[0].message;
    EXPECT_EQ(manifest(), before);

    prompts.AnswerBoxEx(zdxANSWER_YES);
    Command(30111);
    EXPECT_TRUE(PumpUntil([&] { return !session.IsJobRunning(); }));
    EXPECT_EQ(ProgramOutput({"cmp", a + "/changed.txt", b + "/changed.txt"}), "");
    EXPECT_EQ(ProgramOutput({"cmp", a + "/sub/q?", b + "/sub/q?"}), "");
    EXPECT_EQ(ProgramOutputAnyStatus({"diff", "-rq", "--no-dereference", a, b}),
              "Only in " + a + ": -rf\n");
    EXPECT_TRUE(prompts.boxes.empty()) << "no failures reported";
}

// In a 3-way session each merge copies the selected row between its own pair of panes
// and leaves the third pane alone.
TEST_F(FolderRuns, ThreeWayMergesCopyTheSelectedRowWithinTheirPair)
{
    const struct
    {
        int id;
        int source, target; // 0-2
    } cases[] = {{30113, 1, 2}, {30114, 2, 1}, {30168, 0, 2}, {30169, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string base = files.File(std::to_string(c.id));
        ::mkdir(base.c_str(), 0755);
        std::string sides[3];
        for (int side = 0; side < 3; ++side) {
            sides[side] = base + "/" + char('A' + side);
            ::mkdir(sides[side].c_str(), 0755);
            TempDir::WriteFile(sides[side] + "/x.txt", std::string(side + 1, 'x') + "\n");
        }
        ProgramOutput({"find", base, "-exec", "touch", "-h", "-d", "2020-01-01", "{}", "+"});
        zdxFolderCompareWindow* session = ThreeFolderSessionOf(sides);
        ASSERT_NE(session, nullptr);
        Command(30046);
        ASSERT_TRUE(Shown(*session));
        ClickRow(*session, "x.txt", false);
        prompts.AnswerBoxEx(zdxANSWER_YES);
        Command(c.id);
        // The job may start only after the command has returned on a slow run.
        const std::string copied = std::string(c.source + 1, 'x') + "\n";
        EXPECT_TRUE(PumpUntil([&] {
            return !session->IsJobRunning() &&
                   TempDir::ReadFile(sides[c.target] + "/x.txt") == copied;
        }));
        for (int side = 0; side < 3; ++side) {
            const int from = side == c.target ? c.source : side;
            EXPECT_EQ(TempDir::ReadFile(sides[side] + "/x.txt"), std::string(from + 1, 'x') + "\n")
                << side;
        }
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// Rows Ctrl-clicked in the third pane of a 3-way session are all merged, though the
// other panes show only the row clicked last.
TEST_F(FolderRuns, AMergeTakesEveryRowSelectedInTheThirdPane)
{
    std::string sides[3];
    for (int side = 0; side < 3; ++side) {
        sides[side] = files.File(std::string(1, char('A' + side)));
        ::mkdir(sides[side].c_str(), 0755);
        for (const char* name : {"x.txt", "y.txt", "z.txt"})
            TempDir::WriteFile(sides[side] + "/" + name, name + std::string(side + 1, '+') + "\n");
    }
    ProgramOutput({"find", files.Path(), "-exec", "touch", "-h", "-d", "2020-01-01", "{}", "+"});
    const std::string expected = files.File("expected");
    ProgramOutput({"cp", "-a", sides[1], expected});
    for (const char* name : {"x.txt", "z.txt"})
        ProgramOutput({"cp", "-a", sides[2] + "/" + name, expected});
    zdxFolderCompareWindow* session = ThreeFolderSessionOf(sides);
    ASSERT_NE(session, nullptr);
    Command(30046);
    ASSERT_TRUE(Shown(*session));
    SessionCommands::ClickRow(*session, 3, "x.txt");
    SessionCommands::ClickRow(*session, 3, "z.txt", false, true);

    prompts.AnswerBoxEx(zdxANSWER_YES);
    Command(30114); // third to second
    EXPECT_TRUE(PumpUntil([&] { return !session->IsJobRunning(); }));
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_NE(prompts.boxesEx[0].message.find("Files to copy: 2 (replacing 2 existing files)"),
              wxString::npos)
        << prompts.boxesEx[0].message;
    EXPECT_EQ(ProgramOutputAnyStatus({"diff", "-rq", "--no-dereference", sides[1], expected}), "");
    EXPECT_EQ(TempDir::ReadFile(sides[0] + "/x.txt"), "x.txt+\n");
    EXPECT_TRUE(prompts.boxes.empty()) << "no failures reported";
}

TEST_F(FolderRuns, AcceptAllIntoAZipSideWritesTheArchiveAgain)
{
    const std::string packed = files.File("packed");
    for (const std::string& folder : {a, packed, packed + "/sub"})
        ::mkdir(folder.c_str(), 0755);
    TempDir::WriteFile(packed + "/same.txt", "one\n");
    TempDir::WriteFile(packed + "/changed.txt", "new and longer\n");
    TempDir::WriteFile(packed + "/sub/kept.txt", "k\n");
    TempDir::WriteFile(packed + "/onlyright", "r\n");
    ProgramOutput({"find", packed, "-exec", "touch", "-h", "-d", "2020-01-02", "{}", "+"});
    const std::string zip = files.File("B.zip");
    ASSERT_EQ(ProgramOutput({"python3", "-c",
                             "import os,sys,zipfile\n"
                             "with zipfile.ZipFile(sys.argv[2],'w') as z:\n"
                             "  for d,s,f in os.walk(sys.argv[1]):\n"
                             "    for n in s+f:\n"
                             "      p=os.path.join(d,n)\n"
                             "      z.write(p,os.path.relpath(p,sys.argv[1]))\n",
                             packed, zip}),
              "");
    ::mkdir((a + "/sub").c_str(), 0755);
    TempDir::WriteFile(a + "/same.txt", "one\n");
    TempDir::WriteFile(a + "/changed.txt", "old\n");
    TempDir::WriteFile(a + "/-rf", "dash\n");
    TempDir::WriteFile(a + "/sub/q?", "1\n");
    // The same times on both sides: contents decide, and no newer file is replaced.
    ProgramOutput({"find", a, "-exec", "touch", "-h", "-d", "2020-01-02", "{}", "+"});
    zdxFolderCompareWindow* session = FolderSessionOf(a, zip);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->IsArchiveSide(2));
    Command(30046);
    ASSERT_TRUE(Shown(*session));
    prompts.AnswerBoxEx(zdxANSWER_YES);
    Command(kFirstToSecond);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_NE(prompts.boxesEx[0].message.find("Files to copy: 3 (replacing 1 existing files)"),
              wxString::npos)
        << prompts.boxesEx[0].message;
    EXPECT_TRUE(PumpUntil([&] { return !session->IsJobRunning(); }));
    wxTheApp->ProcessPendingEvents(); // the comparison the run asked for starts
    wxYield();
    ASSERT_TRUE(Shown(*session));
    EXPECT_TRUE(prompts.boxes.empty()) << "no failures reported";
    // The archive holds its own entries with the first folder's copied over them.
    const std::string extracted = files.File("extracted");
    ProgramOutput({"python3", "-m", "zipfile", "-e", zip, extracted});
    ProgramOutput({"cp", "-a", a + "/.", packed});
    EXPECT_EQ(ProgramOutputAnyStatus({"diff", "-rq", "--no-dereference", packed, extracted}), "");
    // Compared again, every file of the first folder is identical in the archive.
    for (const directory_result_file_data* row : session->ShownRecords(1)) {
        uint8_t codes[3] = {};
        GetDirStatus(row->status, codes, 1);
        if ((row->status & ZdStatusBit(ZD_ST_PRESENT)) &&
            !(row->status & ZdStatusBit(ZD_ST_FOLDER))) {
            EXPECT_TRUE(IsIdenticalCode(codes[0]) && IsIdenticalCode(codes[1])) << PathOf(row);
        }
    }
}

// "Prompt On Replace Newer File" on (a new session's choice): the worker asks, and No
// keeps the newer file; off: the copy replaces it unasked.
TEST_F(FolderRuns, ReplacingANewerFileIsAskedOnTheWayWhilePromptOnNewerIsOn)
{
    for (const bool prompt : {true, false}) {
        SCOPED_TRACE(prompt);
        zdxFolderCompareWindow& session = OpenFolders(false);
        ProgramOutput({"touch", "-d", "2030-01-01", b + "/changed.txt"});
        Command(30046);
        ASSERT_TRUE(Shown(session));
        EXPECT_EQ(CheckMark(30125), std::optional<bool>(true));
        if (!prompt)
            Checked(30125, false);
        EXPECT_EQ(frame->ActiveSessionPage()->Settings().promptBeforeReplacingNewer, prompt);
        const std::string newer = TempDir::ReadFile(b + "/changed.txt");
        prompts.boxesEx.clear();
        prompts.AnswerBoxEx(zdxANSWER_YES); // Accept All's question
        if (prompt)
            prompts.AnswerBoxEx(zdxANSWER_NO); // the worker's: older over newer?
        Command(kFirstToSecond);
        // The worker's question waits for the user-interface thread.
        EXPECT_TRUE(PumpUntil([&] {
            prompts.RunPosted(1, std::chrono::milliseconds(0));
            return !session.IsJobRunning();
        }));
        ASSERT_EQ(prompts.boxesEx.size(), prompt ? 2u : 1u);
        if (prompt)
            EXPECT_EQ(prompts.boxesEx[1].message, "Merge older file/folder over newer one?");
        EXPECT_EQ(TempDir::ReadFile(b + "/changed.txt"),
                  prompt ? newer : TempDir::ReadFile(a + "/changed.txt"));
    }
}

// Stop reaches a running copy: held at its question about a newer file, the job
// copies nothing more once Stop was given.
TEST_F(FolderRuns, StopEndsARunningCopy)
{
    zdxFolderCompareWindow& session = OpenFolders(false);
    TempDir::WriteFile(a + "/0-newer.txt", "old\n");
    TempDir::WriteFile(b + "/0-newer.txt", "newer\n");
    ProgramOutput({"touch", "-d", "2030-01-01", b + "/0-newer.txt"});
    constexpr int kMany = 300;
    for (int i = 0; i < kMany; ++i)
        TempDir::WriteFile(a + "/f-" + std::to_string(1000 + i), "x\n");
    Command(30046);
    ASSERT_TRUE(Shown(session));
    prompts.AnswerBoxEx(zdxANSWER_YES); // Accept All's question
    prompts.AnswerBoxEx(zdxANSWER_YES); // the worker's: older over newer?
    Command(kFirstToSecond);
    ASSERT_TRUE(session.IsJobRunning());
    Command(30183);
    EXPECT_TRUE(PumpUntil([&] {
        prompts.RunPosted(1, std::chrono::milliseconds(0));
        return !session.IsJobRunning();
    }));
    int copied = 0;
    for (int i = 0; i < kMany; ++i)
        copied += TempDir::Exists(b + "/f-" + std::to_string(1000 + i)) ? 1 : 0;
    EXPECT_LT(copied, kMany);
}

TEST_F(FolderRuns, ARememberedYesStandsOnlyWhileNothingIsReplaced)
{
    OpenFolders();
    sandbox.Settings().m_promptOnMerge = 4;
    prompts.AnswerBoxEx(zdxANSWER_NO);
    Command(kSecondToFirst);
    EXPECT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_TRUE(prompts.boxes.empty()) << "No ends it before any job";
}

// A copy job of the tests: only its merge does anything.
class StubJob : public FolderJob
{
public:
    int GetSyncMode() const override { return 0; }
    bool HasArchive() const override { return false; }
    uint64_t TotalBytes() const override { return 0; }
    uint64_t SyncBytes() const override { return 0; }
    void ResetStatInfo() override {}
    int delete_files_or_folders(int&, bool, int&, std::atomic<int>*) override { return 0; }
    FolderJobCounts Counts() const override { return {}; }
};

// A job that waits until it is let go, reporting the thread it ran on.
class HeldJob : public StubJob
{
public:
    HeldJob(std::atomic<bool>& release, std::atomic<bool>& offUiThread)
        : m_release(release), m_offUiThread(offUiThread), m_ui(std::this_thread::get_id())
    {
    }
    int merge(uint64_t, int& rowsUpdated, std::atomic<int>*) override
    {
        m_offUiThread.store(std::this_thread::get_id() != m_ui);
        while (!m_release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rowsUpdated = 0;
        return 1;
    }

private:
    std::atomic<bool>& m_release;
    std::atomic<bool>& m_offUiThread;
    std::thread::id m_ui;
};

class HeldJobs : public FolderJobMaker
{
public:
    std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan& plan, wxString&) override
    {
        plans.push_back(plan);
        return std::make_unique<HeldJob>(release, offUiThread);
    }
    std::vector<FolderCopyPlan> plans;
    std::atomic<bool> release{false};
    std::atomic<bool> offUiThread{false};
};

TEST_F(FolderRuns, AJobRunsOnTheWorkerAndASecondOneIsRefusedMeanwhile)
{
    zdxFolderCompareWindow& session = OpenFolders();
    HeldJobs jobs;
    session.SetJobMaker(&jobs);
    sandbox.Settings().m_promptOnMerge = 1;
    prompts.AnswerBoxEx(zdxANSWER_YES);
    EXPECT_TRUE(session.AcceptAllDM(0));
    ASSERT_EQ(jobs.plans.size(), 1u);
    EXPECT_EQ(jobs.plans[0].direction.sourceSide, 1);
    EXPECT_TRUE(session.IsJobRunning());
    EXPECT_FALSE(Enabled(kFirstToSecond));
    EXPECT_FALSE(Enabled(30046)) << "no comparison while a job runs";
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(session.AcceptAllDM(0));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "A comparison or folder operation of this session is running.");
    jobs.release.store(true);
    // The run ends with the refresh it asks for: the folders are compared again.
    EXPECT_TRUE(PumpUntil([&] { return !session.IsJobRunning(); }));
    wxTheApp->ProcessPendingEvents(); // the refresh the run queued starts
    wxYield();
    EXPECT_TRUE(Shown(session));
    EXPECT_TRUE(jobs.offUiThread.load());
    session.SetJobMaker(nullptr);
}

// A file typed into a folder side is compared as a file in the same tab, which drops
// the folder session: while a job runs the program says so instead of asking, and a
// switch answered before the job started is refused when it comes. The job goes on.
TEST_F(FolderRuns, AFileTypedIntoASideLeavesARunningJobRunning)
{
    zdxFolderCompareWindow& session = OpenFolders();
    zdxSessionPage& page = *frame->ActiveSessionPage();
    HeldJobs jobs;
    session.SetJobMaker(&jobs);
    sandbox.Settings().m_promptOnMerge = 1;
    const std::string notes = files.File("notes.txt");
    TempDir::WriteFile(notes, "a line of notes\n");
    const auto typeNotes = [&] {
        page.FolderBox(1)->SetValue(wxString::FromUTF8(notes));
        page.FolderBox(1)->EnterTyped();
    };
    const auto startJob = [&] {
        jobs.release.store(false);
        prompts.AnswerBoxEx(zdxANSWER_YES);
        ASSERT_TRUE(session.AcceptAllDM(0));
        ASSERT_TRUE(session.IsJobRunning());
    };
    const auto endJob = [&] {
        jobs.release.store(true);
        EXPECT_TRUE(PumpUntil([&] { return !session.IsJobRunning(); }));
        wxTheApp->ProcessPendingEvents(); // the refresh the run queued
        wxYield();
        EXPECT_TRUE(Shown(session));
    };
    const std::string busy = "A comparison or folder operation of this session is running.";

    startJob();
    prompts.AnswerBox(zdxANSWER_OK);
    typeNotes();
    wxTheApp->ProcessPendingEvents();
    wxYield();
    ASSERT_EQ(prompts.boxes.size(), 1u) << "no question while the job runs";
    EXPECT_EQ(prompts.boxes[0].text.ToStdString(), busy);
    EXPECT_EQ(page.GetCompareMode(), 1);
    EXPECT_EQ(page.FolderSession(), &session);
    EXPECT_TRUE(session.IsJobRunning());
    endJob();

    prompts.boxes.clear();
    prompts.AnswerBox(wxYES); // the question, before any job
    prompts.AnswerBox(zdxANSWER_OK);
    typeNotes(); // the switch waits for the box's event to end
    startJob();
    wxTheApp->ProcessPendingEvents();
    wxYield();
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_NE(prompts.boxes[0].text.find("Would you like to switch modes?"), wxString::npos);
    EXPECT_EQ(prompts.boxes[1].text.ToStdString(), busy);
    EXPECT_EQ(page.GetCompareMode(), 1);
    EXPECT_EQ(page.FolderSession(), &session);
    EXPECT_TRUE(session.IsJobRunning());
    endJob();
    EXPECT_EQ(jobs.plans.size(), 2u) << "both jobs ran to their end";
    session.SetJobMaker(nullptr);
}

// A copy that brings one target file up to its source itself and leaves the rows to
// the session, as a copy whose rows could not be updated in place does.
class CopyLeavingItsRows : public StubJob
{
public:
    CopyLeavingItsRows(std::string from, std::string to) : m_from(from), m_to(to) {}
    int merge(uint64_t, int& rowsUpdated, std::atomic<int>*) override
    {
        TempDir::WriteFile(m_to, TempDir::ReadFile(m_from));
        rowsUpdated = 0;
        return 1;
    }

private:
    std::string m_from, m_to;
};

class CopiesLeavingTheirRows : public FolderJobMaker
{
public:
    CopiesLeavingTheirRows(std::string from, std::string to) : m_from(from), m_to(to) {}
    std::unique_ptr<FolderJob> MakeCopyJob(const FolderCopyPlan&, wxString&) override
    {
        return std::make_unique<CopyLeavingItsRows>(m_from, m_to);
    }

private:
    std::string m_from, m_to;
};

// Refresh after Merge, clicked off, leaves such a copy's rows as they were; clicked on,
// the folders are compared again and the copied file's row shows it identical.
TEST_F(FolderRuns, RefreshAfterMergeDecidesWhetherTheRowsAreComparedAgain)
{
    for (const bool refresh : {false, true}) {
        SCOPED_TRACE(refresh ? "on" : "off");
        zdxFolderCompareWindow& session = OpenFolders(false);
        Checked(30127, refresh);
        EXPECT_EQ(CheckMark(30127).value_or(false), refresh);
        CopiesLeavingTheirRows jobs(a + "/changed.txt", b + "/changed.txt");
        session.SetJobMaker(&jobs);
        sandbox.Settings().m_promptOnMerge = 1;
        prompts.AnswerBoxEx(zdxANSWER_YES);
        Command(kFirstToSecond);
        ASSERT_TRUE(PumpUntil([&] { return !session.IsJobRunning(); }));
        wxTheApp->ProcessPendingEvents(); // a refresh the run queued starts
        wxYield();
        ASSERT_TRUE(Shown(session));
        EXPECT_EQ(ProgramOutput({"cmp", a + "/changed.txt", b + "/changed.txt"}), "");
        const directory_result_file_data* row = nullptr;
        for (const directory_result_file_data* shown : session.ShownRecords(1))
            row = shown && PathOf(shown) == "changed.txt" ? shown : row;
        ASSERT_NE(row, nullptr);
        uint8_t codes[3] = {};
        GetDirStatus(row->status, codes, 1);
        EXPECT_EQ(IsIdenticalCode(codes[0]) && IsIdenticalCode(codes[1]), refresh);
        session.SetJobMaker(nullptr);
    }
}

} // namespace
