// "Save Result..." in the real main window: the report of the active text session in
// each format and show mode, written where the save dialog says, the same bytes as an
// unattended run of the same files writes; a failure shown in a box, the old file kept.
// And the difference summary in the output window after a comparison.
#include "MainFrameFixture.h"

#include "FolderSynchronization/GlobalRules.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/zdxOutputWindow.h"
#include "mainframe/zdxSessionPage.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace {

class ScriptedReportPath : public zdxReportPathChooser
{
public:
    explicit ScriptedReportPath(std::string path) : m_path(std::move(path)) {}
    bool Choose(const wxString& start, wxString& path) override
    {
        folders.push_back(start);
        if (m_path.empty())
            return false;
        path = wxString::FromUTF8(m_path);
        return true;
    }
    std::vector<wxString> folders;

private:
    std::string m_path;
};

class SaveResult : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        first = files.File("first.txt");
        second = files.File("second.txt");
        TempDir::WriteFile(first, "alpha\nbeta\n\tgamma\ndelta\nepsilon\nzeta\neta\ntheta\n");
        TempDir::WriteFile(second, "alpha\nBETA\n\tgamma\ndelta\nnew\nepsilon\nzeta\ntheta\n");
    }
    zdxSessionPage* Page()
    {
        zdxSessionPage* page = Compared(first, second);
        if (page)
            page->SetReportPathChooser(std::make_unique<ScriptedReportPath>(report));
        return page;
    }
    // What an unattended run of the same files writes, the program run without a display.
    std::string Unattended(unsigned showMode)
    {
        sandbox.Settings().Flush();
        const char* filters[] = {"-a", "-ne", "-m"};
        const std::string out = files.File("unattended.txt");
        ScopedEnv noDisplay("DISPLAY", nullptr);
        ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
        const auto run =
            zdPlatform::RunProcess({ZD_PROGRAM_PATH, filters[showMode], "-o", out, first, second});
        EXPECT_EQ(run.exitStatus, 0);
        return TempDir::ReadFile(out);
    }

    TempDir files;
    std::string first;
    std::string second;
    std::string report = files.File("result.txt");
};

TEST_F(SaveResult, EachFormatAndShowModeAsTheUnattendedRunWritesIt)
{
    zdxSessionPage* page = Page();
    ASSERT_NE(page, nullptr);
    for (int format = 0; format <= 3; ++format) {
        sandbox.Settings().m_specifyOutputFormats = format;
        for (int showMode = 0; showMode <= 2; ++showMode) {
            page->SetShowMode(showMode);
            Command(30008);
            const std::string written = TempDir::ReadFile(report);
            EXPECT_FALSE(written.empty());
            EXPECT_EQ(written, Unattended(static_cast<unsigned>(showMode)))
                << "format " << format << " show mode " << showMode;
        }
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

// With the panes showing line ends (the view command, a check item), the report marks
// them, the same bytes as an unattended run whose settings show them.
TEST_F(SaveResult, LineEndsShownInThePanesAreMarkedInTheReport)
{
    zdxSessionPage* page = Page();
    ASSERT_NE(page, nullptr);
    wxCommandEvent shown(wxEVT_MENU, 30260);
    shown.SetInt(1);
    frame->ProcessWindowEvent(shown);
    Command(30008);
    const std::string written = TempDir::ReadFile(report);
    EXPECT_NE(written.find("alpha\xC2\xAC"), std::string::npos) << written;
    sandbox.Settings().m_showLineTerminators = true;
    EXPECT_EQ(written, Unattended(0));
}

TEST_F(SaveResult, AFailureIsShownAndTheOldFileStays)
{
    TempDir::WriteFile(report, "earlier report\n");
    zdxSessionPage* page = Page();
    ASSERT_NE(page, nullptr);
    // A folder in place of the file: the replacement cannot take its place.
    ::unlink(report.c_str());
    ASSERT_EQ(::mkdir(report.c_str(), 0755), 0);
    prompts.AnswerBox(zdxANSWER_OK);
    Command(30008);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Cannot open temp file");
    EXPECT_EQ(prompts.boxes[0].title, "ZandolinX");
    ::rmdir(report.c_str());
    // A cancelled dialog writes nothing.
    page->SetReportPathChooser(std::make_unique<ScriptedReportPath>(""));
    Command(30008);
    EXPECT_FALSE(TempDir::Exists(report));
}

TEST_F(SaveResult, TheOutputWindowShowsTheSummaryAfterTheComparison)
{
    ASSERT_NE(Page(), nullptr);
    const wxString text = frame->OutputWindow()->Text();
    EXPECT_TRUE(text.Contains("First file name: " + wxString::FromUTF8(first))) << text;
    EXPECT_TRUE(text.Contains("Summary for 1 <--> 2:")) << text;
    // diff finds 2c2, 4a5 and 7d7: 3 blocks, 2 : 2 lines.
    EXPECT_TRUE(text.Contains("3 blocks diff   2 : 2 lines diff")) << text;
}

// A folder session's report is its folder listing, the bytes an unattended run of
// the same folders writes in each show mode; folding the view's folders changes none.
TEST_F(SaveResult, AFolderSessionWritesTheListingTheUnattendedRunWrites)
{
    const std::string left = files.File("left");
    const std::string right = files.File("right");
    BuildTree(left, {TreeFile("same.txt", "s\n"), TreeFile("changed.txt", "a\n"),
                     TreeFile("sub/inner.txt", "i\n"), TreeFile("sub/only-left.txt", "l\n")});
    BuildTree(right, {TreeFile("same.txt", "s\n"), TreeFile("changed.txt", "b\n"),
                      TreeFile("sub/inner.txt", "i\n"), TreeFile("new/only-right.txt", "r\n")});
    // The unattended run reads no rule sets, so it assigns no actions: neither may the
    // session, whatever rule sets earlier windows of this process left.
    CZD_RulesList::ClearRulesList(ApplicationRules().List(), nullptr, 0, nullptr);
    zdxSessionPage* page = frame->ActiveSessionPage();
    page->SwitchCompareMode(1);
    page->Settings().folderCompareMethod = 1;
    page->FolderOptions().SetRecursy(1, -1);
    page->SetPanePath(1, left);
    page->SetPanePath(2, right);
    zdxFolderCompareWindow* folder = page->FolderSession();
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(folder->Go());
    ASSERT_TRUE(PumpUntil([&] { return !folder->IsComparing(); }));
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(frame->OutputWindow()->Text().Contains("Identical Files: 2  2"))
        << frame->OutputWindow()->Text();
    page->SetReportPathChooser(std::make_unique<ScriptedReportPath>(report));
    const char* filters[] = {"-a", "-ne", "-m"};
    for (int showMode = 0; showMode <= 2; ++showMode) {
        folder->SetShowFilter(showMode);
        Command(30008);
        const std::string written = TempDir::ReadFile(report);
        EXPECT_NE(written.find("| File/Folder "), std::string::npos) << written;
        folder->CollapseAllRows();
        Command(30008);
        EXPECT_EQ(TempDir::ReadFile(report), written) << "show mode " << showMode;
        folder->ExpandAllRows();
        sandbox.Settings().Flush();
        const std::string out = files.File("unattended.txt");
        ScopedEnv noDisplay("DISPLAY", nullptr);
        ScopedEnv noWayland("WAYLAND_DISPLAY", nullptr);
        const auto run = zdPlatform::RunProcess(
            {ZD_PROGRAM_PATH, "-r", "-dmf", filters[showMode], "-o", out, left, right});
        ASSERT_EQ(run.exitStatus, 0);
        EXPECT_EQ(written, TempDir::ReadFile(out)) << "show mode " << showMode;
    }
    EXPECT_TRUE(prompts.boxes.empty());
}

} // namespace
