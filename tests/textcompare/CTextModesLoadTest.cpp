// Loading files into the panes of a text comparison: typed, chosen, web and remote
// paths, the empty-file marker, missing files, encodings and stale merge backups, and
// a comparison of the loaded files through the compare worker.
#include "textcompare/CTextModesLoadFakes.h"

#include "services/zdxResult.h"
#include "textcompare/EncodingPrecheck.h"
#include "textcompare/MergeBackups.h"

#include "support/Unprivileged.h"

#include <wx/filefn.h>

#include <sys/stat.h>

namespace {

// Checks what a load leaves behind in the session, the pane header and the controller's file
// objects, and what a comparison then makes of the files. A typical test builds a two-way or
// three-way window, seeds a state the load has to change, loads through the pane box and compares
// the fakes' records. Paths that are not opened and encoding choices run as parameter tables. The
// later tests cover questions about pending merges, display-only runs that start at once or wait
// for the window, and large mode.
class CTextModesLoadTest : public TextModesLoadFixture
{
};

int CountPairBlocks(const zdxResult* list)
{
    int blocks = 0;
    // The list may also hold blocks of kind 0, which are skipped; a null result counts as no
    // blocks. The comparison adds 1 or 0 to the sum.
    for (const change_info* block = list ? list->GetList(0) : nullptr; block; block = block->m_next)
        blocks += block->m_kind != 0;
    return blocks;
}

TEST_F(CTextModesLoadTest, LoadedFilesShowInTheirBoxesAndCompare)
{
    Build(0);
    const std::string left = Write("left.txt", "a\nb\nc\n");
    const std::string right = Write("right.txt", "a\nX\nc\nd\n");
    // A leftover mark, set so that the 0 expected below can come from the load alone.
    modes->m_nEndOfNavigation[1][1] = 1;
    ASSERT_EQ(1, Load(1, left));
    ASSERT_EQ(1, Load(2, right));
    for (int pane = 1; pane <= 2; ++pane) {
        const std::string& path = pane == 1 ? left : right;
        const stTextPaneSession& ps = host->panes[pane - 1];
        EXPECT_TRUE(ps.hasFile);
        EXPECT_EQ(wxString(path), ps.path);
        EXPECT_EQ(wxString(path), ps.lastOpened);
        EXPECT_EQ(wxString(path), load->boxes[pane - 1].shown);
        ASSERT_FALSE(load->boxes[pane - 1].history.empty());
        EXPECT_EQ(wxString(path), load->boxes[pane - 1].history.front());
        EXPECT_TRUE(load->codeButtons[pane - 1]);
        EXPECT_EQ(ps.iconCode, load->icons[pane - 1]);
        EXPECT_EQ(1, host->lists[pane - 1].count);
    }
    EXPECT_EQ(1, modes->m_bHasFile1);
    EXPECT_EQ(1, modes->m_bNewFile2);
    EXPECT_EQ(0, modes->m_nEndOfNavigation[1][1]);
    EXPECT_TRUE(host->session.noResult);
    // Pane 1 stays active although pane 2 was loaded last.
    EXPECT_EQ(1, modes->m_nActivePair);
    EXPECT_EQ(1, modes->m_nActivePane);
    // Even in a two-way window a third file object exists after a load; it just has no path.
    ASSERT_NE(nullptr, modes->m_pFile3);
    EXPECT_TRUE(modes->m_pFile3->GetFilePath().empty());

    Compare();
    EXPECT_EQ(2, host->session.blocks);
    EXPECT_EQ(1, host->session.linesA);
    EXPECT_EQ(2, host->session.linesB);
    EXPECT_FALSE(host->session.noResult);
    EXPECT_EQ("X", Line(1, 2));
}

TEST_F(CTextModesLoadTest, ThreeFilesLoadAndCompareInThreeWay)
{
    Build(1);
    // Pane 3 is loaded first on purpose: this moves the active pair to 2, and the later loads of
    // panes 1 and 2 must not move it back.
    ASSERT_EQ(1, Load(3, Write("c.txt", "a\nB\nc\nd\n")));
    EXPECT_EQ(2, modes->m_nActivePair);
    EXPECT_EQ(3, modes->m_nActivePane);
    ASSERT_EQ(1, Load(1, Write("a.txt", "a\nb\nc\n")));
    ASSERT_EQ(1, Load(2, Write("b.txt", "a\nB\nc\n")));
    EXPECT_EQ(2, modes->m_nActivePair); // pane 3 already had a file
    Compare();
    EXPECT_EQ(0, modes->m_bSame12);
    EXPECT_EQ(0, modes->m_bSame23);
    EXPECT_EQ("d", Line(3, 4));
}

TEST_F(CTextModesLoadTest, TheEmptyFileMarkerClearsTheBufferAndOpensNothing)
{
    Build(0);
    // Has to be a writable array, because the call ends the marker by writing L'\0' into its first
    // character.
    wchar_t buffer[kTypedPathCapacity] = L"%EMPTY_FILE%";
    // Set to false beforehand, so that true below proves the call dropped the former result.
    host->session.noResult = false;
    EXPECT_EQ(1, modes->LoadFileText(1, nullptr, buffer, 1, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(L'\0', buffer[0]);
    EXPECT_TRUE(host->session.noResult);
    EXPECT_EQ(nullptr, modes->m_pFile1);
    EXPECT_FALSE(host->panes[0].hasFile);
}

// One path that a load accepts unopened. The account may be null, in which case the pane's account
// must end up empty; historyEntry is the expected outcome, not an input.
struct UnopenedCase
{
    const char* name;
    const wchar_t* path;
    const wchar_t* account;
    bool forceRemote;
    bool historyEntry;
};

class CTextModesUnopenedTest : public TextModesLoadFixture,
                               public ::testing::WithParamInterface<UnopenedCase>
{
};

TEST_P(CTextModesUnopenedTest, WebAndRemotePathsAreAcceptedWithoutOpening)
{
    const UnopenedCase& c = GetParam();
    Build(0);
    std::vector<wchar_t> buffer(kTypedPathCapacity, L'\0');
    std::wcsncpy(buffer.data(), c.path, kTypedPathCapacity - 1);
    // Called directly because the Load helper does not pass an account or the forced-remote flag.
    EXPECT_EQ(1, modes->LoadFileText(2, nullptr, buffer.data(), 1, 0, 0, 0, 0, 0, 1, c.account,
                                     c.forceRemote));
    const stTextPaneSession& ps = host->panes[1];
    EXPECT_TRUE(ps.hasFile);
    EXPECT_EQ(wxString(c.path), ps.path);
    EXPECT_TRUE(host->goEnabled);
    EXPECT_EQ(2, modes->m_nActivePane);
    EXPECT_EQ(-1, modes->m_nActiveLine12);
    EXPECT_EQ(wxString(c.path), load->boxes[1].shown);
    // Both sides are bool, so this checks both directions: the web address must leave the history
    // empty, the two remote paths must enter it.
    EXPECT_EQ(c.historyEntry, !load->boxes[1].history.empty());
    EXPECT_EQ(c.account ? wxString(c.account) : wxString(), ps.remoteAccount);
    ASSERT_NE(nullptr, modes->m_pFile2);
    // The file object carries the path although nothing was opened, and the next check makes sure
    // that the path was not reported as missing either.
    EXPECT_EQ(wxString(c.path), modes->m_pFile2->GetFilePath());
    EXPECT_TRUE(load->missingReported.empty());
}

// The last row looks like a local path that does not exist; the forced-remote flag is what keeps
// it from ending as a missing file.
const UnopenedCase kUnopenedCases[] = {
    {"WebAddress", L"http://example.com/page.txt", nullptr, false, false},
    {"FtpPathWithAccount", L"ftp://host/dir/a.txt", L"account", false, true},
    {"ForcedRemote", L"/no/such/remote/file.txt", L"other", true, true},
};

// GoogleTest builds test names from these strings, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, CTextModesUnopenedTest, ::testing::ValuesIn(kUnopenedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CTextModesLoadTest, AMissingFileIsReportedAndEmptiesThePane)
{
    Build(0);
    const std::string missing = dir.File("missing.txt");
    // An old path is planted so that the empty path below shows the failed load cleared it.
    host->panes[0].path = wxS("/old/path");
    EXPECT_EQ(0, Load(1, missing));
    ASSERT_EQ(1u, load->missingReported.size());
    EXPECT_EQ(wxString(missing), load->missingReported[0]);
    // The history is written back only if ClearHistory reports a removal: the first load answers
    // false and writes nothing, the second answers true and writes once.
    EXPECT_EQ(0, load->historyWrites);
    EXPECT_FALSE(host->panes[0].hasFile);
    EXPECT_TRUE(host->panes[0].path.empty());
    EXPECT_EQ(0, modes->m_bHasFile1);
    EXPECT_EQ(0, modes->m_bNewFile1);
    load->removeFromHistory = true;
    EXPECT_EQ(0, Load(1, missing));
    EXPECT_EQ(1, load->historyWrites);
}

// A file that is there but may not be read is said (the setting for missing files does
// not silence it), and its pane stays empty.
TEST_F(CTextModesLoadTest, AFileTheUserMayNotReadIsSaid)
{
    Build(0);
    const std::string locked = Write("locked.txt", "secret\n");
    ASSERT_EQ(0, ::chmod(locked.c_str(), 0));
    load->showMissingMessage = false;
    // Root can read a file of mode 0, so the load has to run without those rights. The conditions
    // are joined into one bool, the value the helper gets from the action.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            return Load(1, locked) == 0 &&
                   load->fileErrors == std::vector<wxString>{wxString(locked)} &&
                   !host->panes[0].hasFile && modes->m_bHasFile1 == 0;
        },
        dir.Path()));
}

TEST_F(CTextModesLoadTest, NothingLoadsWhileComparingOrIntoPaneThreeOfTwoWay)
{
    Build(0);
    const std::string path = Write("a.txt", "a\n");
    EXPECT_EQ(0, Load(3, path));
    EXPECT_FALSE(host->panes[2].hasFile);
    // Set by hand, with no comparison behind it. It must be false again before the load into pane
    // 4, which would otherwise be refused for the wrong reason, and before TearDown, which would
    // report a comparison left running.
    host->compareRunning = true;
    EXPECT_EQ(0, Load(1, path));
    EXPECT_FALSE(host->panes[0].hasFile);
    host->compareRunning = false;
    EXPECT_EQ(0, Load(4, path));
}

TEST_F(CTextModesLoadTest, TheOpenButtonLoadsTheChosenFileOrStopsOnCancel)
{
    Build(0);
    const std::string path = Write("chosen.txt", "x\n");
    host->panes[0].lastOpened = wxS("/start/here");
    // The empty answer plays a cancelled dialog; the second call gets a real path. The dialog has
    // to open at the pane's lastOpened, which a successful choice then replaces.
    load->openAnswers.push_back(wxString());
    EXPECT_EQ(0, modes->OnButtonOpen(1));
    EXPECT_FALSE(host->goEnabled);
    EXPECT_EQ(wxS("/start/here"), load->openStarts.at(0));
    load->openAnswers.push_back(wxString(path));
    EXPECT_EQ(1, modes->OnButtonOpen(1));
    EXPECT_EQ(wxString(path), host->panes[0].path);
    EXPECT_EQ(wxString(path), host->panes[0].lastOpened);
}

// The first two numbers are the pane's settings before the load, with -1 for not set; the last two
// are what the file object and the pane must hold afterwards.
struct EncodingCase
{
    const char* name;
    int locked;
    int nextLoad;
    unsigned fileEncoding;
    int paneEncoding;
};

class CTextModesLoadEncodingTest : public TextModesLoadFixture,
                                   public ::testing::WithParamInterface<EncodingCase>
{
};

TEST_P(CTextModesLoadEncodingTest, LockedAndNextLoadEncodingsDecideThePaneEncoding)
{
    const EncodingCase& c = GetParam();
    Build(0);
    host->panes[0].fixedEncoding = c.locked;
    host->panes[0].nextEncoding = c.nextLoad;
    // The bytes C3 A9 are é in UTF-8, so the content gives detection something to decide on when
    // nothing is locked.
    ASSERT_EQ(1, Load(1, Write("e.txt", "caf\xC3\xA9\n")));
    EXPECT_EQ(c.fileEncoding, modes->m_pFile1->m_nEncoding);
    EXPECT_EQ(c.paneEncoding, host->panes[0].encoding);
    // The encoding for the next load serves one load: it must be back at -1 in every case.
    EXPECT_EQ(-1, host->panes[0].nextEncoding);
    EXPECT_EQ(c.paneEncoding, load->icons[0]);
}

// The value 6 acts differently by its source. Locked, it gives 0 for both file and pane; as the
// next-load choice, the file still gets the detected 2 while the pane keeps 6.
const EncodingCase kEncodingCases[] = {
    {"Detected", -1, -1, 2, 2},
    {"LockedUndecidedIsAnsi", 6, -1, 0, 0},
    {"NextLoadUndecidedStays", -1, 6, 2, 6},
    {"LockedUtf16", 1, -1, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Encodings, CTextModesLoadEncodingTest, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program judges its command line's files before the window loads them; a pane
// takes that answer only for the file as it was judged.
TEST_F(CTextModesLoadTest, AFileChangedSinceTheStartupCheckIsJudgedAsItIsNow)
{
    Build(0);
    const std::string judged = Write("judged.txt", "caf\xC3\xA9\r\n");
    const std::string changed = Write("changed.txt", "plain\n");
    EncodingPrecheck::Shared().Start({wxString(judged), wxString(changed)}, 3);
    // Rewritten after the check was started, and with another length, 5 bytes instead of 6. A lone
    // E9 is not valid UTF-8, so the pane must come out as 0, while the untouched file gives 2.
    TempDir::WriteFile(changed, "caf\xE9\n");
    ASSERT_EQ(1, Load(1, judged));
    ASSERT_EQ(1, Load(2, changed));
    EXPECT_EQ(2, host->panes[0].encoding);
    EXPECT_EQ(0, host->panes[1].encoding);
    EXPECT_EQ(0, load->icons[1]);
    // The load has used up the stored answer, so asking again yields nothing.
    EXPECT_EQ(std::nullopt, EncodingPrecheck::Shared().Take(wxString(judged)));
}

TEST_F(CTextModesLoadTest, OnlyABackupThisSessionMadeIsDeletedByALoad)
{
    Build(0);
    const std::string path = Write("m.txt", "a\n");
    // Has the very name a merge backup of m.txt would get, as the second half shows with n.txt. A
    // load that went by the name alone would delete the user's file.
    const std::string foreign = path + ".z1m";
    TempDir::WriteFile(foreign, "the user's own file\n");
    ASSERT_EQ(1, Load(1, path));
    EXPECT_TRUE(wxFileExists(foreign));
    EXPECT_EQ("the user's own file\n", TempDir::ReadFile(foreign));

    const std::string other = Write("n.txt", "b\n");
    // Made through the controller's own MergeBackups, which is what marks this backup as one the
    // load may remove.
    ASSERT_TRUE(modes->GetMergeBackups().Create(wxString(other)));
    ASSERT_TRUE(wxFileExists(other + ".z1m"));
    ASSERT_EQ(1, Load(2, other));
    EXPECT_FALSE(wxFileExists(other + ".z1m"));
}

TEST_F(CTextModesLoadTest, CancellingThePendingMergeQuestionKeepsThePane)
{
    Build(0);
    const std::string first = Write("a.txt", "a\n");
    ASSERT_EQ(1, Load(1, first));
    // A nonzero merge count makes the next load into this pane ask first. The answer is queued
    // before the load, since the question comes up inside it.
    modes->m_nMerged1 = 2;
    host->goEnabled = true;
    prompts.AnswerBox(zdxANSWER_CANCEL);
    EXPECT_EQ(0, Load(1, Write("b.txt", "b\n")));
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("File '") + wxString(first) +
                  "' has been changed. Do you want to save these changes?",
              prompts.boxes[0].text);
    EXPECT_EQ(26, prompts.boxes[0].style);
    // Was set to true above, so cancelling must switch it off, while merge count, path and file
    // object stay those of the first file.
    EXPECT_FALSE(host->goEnabled);
    EXPECT_EQ(2, modes->m_nMerged1);
    EXPECT_EQ(wxString(first), host->panes[0].path);
    EXPECT_EQ(wxString(first), modes->m_pFile1->GetFilePath());
}

TEST_F(CTextModesLoadTest, AnsweringNoDropsThePendingMergesAndLoads)
{
    Build(0);
    ASSERT_EQ(1, Load(1, Write("a.txt", "a\n")));
    modes->m_nMerged1 = 1;
    modes->m_nMerged2Of12 = 3;
    host->undoFrames = 1;
    prompts.AnswerBox(zdxANSWER_NO);
    const std::string next = Write("b.txt", "b\n");
    EXPECT_EQ(1, Load(1, next));
    EXPECT_EQ(0, modes->m_nMerged1);
    // Both merge counts of the pair and the undo frames are dropped, although only pane 1 gets a
    // new file: undo steps for discarded merges would have nothing to work on.
    EXPECT_EQ(0, modes->m_nMerged2Of12);
    EXPECT_EQ(0u, host->undoFrames);
    EXPECT_EQ(wxString(next), host->panes[0].path);
}

TEST_F(CTextModesLoadTest, ANewlyLoadedFileComparesForDisplayWhenAsked)
{
    Build(0);
    ASSERT_EQ(1, Load(2, Write("b.txt", "b\n")));
    const std::string path = Write("a.txt", "a\nb\n");
    // The 1 asks for a comparison right away, so the load itself starts the run and must happen
    // inside the event loop.
    RunCompare([&] { EXPECT_EQ(1, Load(1, path, 1)); });
    EXPECT_EQ(1, load->paneToActivate);
    EXPECT_EQ("b", Line(0, 2));
    // The file has two lines that end in a newline, yet the count is 3, so it must not be read as
    // the number of newlines.
    EXPECT_EQ(3, modes->m_pTextWrapper->GetRealCount(0));
}

// "Load file/folder before comparison": a load asks for a display-only run once the
// window is idle; a comparison started before then takes its place.
TEST_F(CTextModesLoadTest, ALoadBeforeComparisonWaitsForTheWindowAndGivesWayToAComparison)
{
    using Run = CTextModes::WantedRun;
    Build(0);
    load->loadBeforeCompare = true;
    ASSERT_EQ(1, Load(2, Write("b.txt", "b\n")));
    // The load just notes its wish; nothing runs until the window takes it.
    EXPECT_EQ(1, load->wantedRunRequests);
    EXPECT_EQ(2, load->paneToActivate);
    EXPECT_FALSE(host->compareRunning);
    EXPECT_EQ(Run::kDisplayOnly, modes->TakeWantedRun());
    // Taking the wish clears it, so a second idle moment does not start the run again.
    EXPECT_EQ(Run::kNone, modes->TakeWantedRun());

    ASSERT_EQ(1, Load(1, Write("a.txt", "a\n")));
    EXPECT_EQ(2, load->wantedRunRequests);
    Compare();
    EXPECT_FALSE(modes->DisplayedOnly());
    // The wish of the second load was still open when Compare began; had it survived, a
    // display-only run would follow and drop the fresh result.
    EXPECT_EQ(Run::kNone, modes->TakeWantedRun());
    EXPECT_EQ(1, host->session.blocks);
}

// Files shown without comparing stand beside no former result: their pair has no block.
TEST_F(CTextModesLoadTest, ADisplayOnlyRunDropsTheFormerResult)
{
    Build(0);
    ASSERT_EQ(1, Load(1, Write("a.txt", "a\nb\nc\n")));
    ASSERT_EQ(1, Load(2, Write("b.txt", "a\nX\nc\n")));
    Compare();
    ASSERT_EQ(1, host->session.blocks);
    ASSERT_EQ(1, Load(1, Write("c.txt", "p\nq\nr\ns\n")));
    // The last argument asks for display only. The left pane must then show the new file's q,
    // while the right one keeps its X.
    RunCompare([this] { modes->Compare(0, 0, false, true); });
    EXPECT_TRUE(modes->DisplayedOnly());
    EXPECT_EQ("q", Line(0, 2));
    EXPECT_EQ("X", Line(1, 2));
    // Counted in the result list itself: the one block of the former comparison must be gone from
    // there.
    EXPECT_EQ(0, CountPairBlocks(modes->m_pResult12));
}

TEST_F(CTextModesLoadTest, InLargeModeEveryFileOpensThroughAWindow)
{
    Build(0);
    ASSERT_EQ(1, Load(2, Write("b.txt", "b\n")));
    host->session.largeMode = true;
    ASSERT_EQ(1, Load(1, Write("a.txt", "a\n")));
    EXPECT_EQ(0, modes->m_pFile1->IsEntirelyMapped());
    // This file was loaded before large mode was switched on, so the check covers the other pane's
    // file as well as the one just loaded.
    EXPECT_EQ(0, modes->m_pFile2->IsEntirelyMapped());
    EXPECT_TRUE(host->session.largeMode);
}

} // namespace
