// A folder session's summary after a run that could not read a folder: its counts are
// short of what the folder holds, so the output window's text, the short account and
// the saved report's summary end with which folder it was and why.
#include "comparewindow/model/FolderReportSession.h"
#include "folders/FolderErrors.h"
#include "foldersession/FolderSessionHostFake.h"
#include "reports/DifferenceSummary.h"
#include "reports/ReportSettings.h"
#include "reports/ReportWriter.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace {

// Compares two identical trees twice, first readable and then with one folder locked, and looks
// for the failure text in three outputs. Both on-screen texts and the saved report must name the
// folder and the reason when it is locked, and must not when it is open.
TEST(FolderRunSummary, EndsWithTheFolderThatCouldNotBeReadAndWhy)
{
    TempDir dir;
    const std::string a = dir.File("a");
    const std::string b = dir.File("b");
    BuildTree(a, {TreeFile("s", "s"), TreeFile("locked/in", "x"), TreeFile("open/in", "x")});
    BuildTree(b, {TreeFile("s", "s"), TreeFile("locked/in", "x"), TreeFile("open/in", "x")});
    const std::string report = dir.File("report.txt");
    // Permission bits do not stop root from reading, so the check needs an ordinary user. The
    // outcome comes back as a bool.
    const bool passed = RunUnprivileged(
        [&]() {
            // The open pass goes first, so the report it saves at the shared path cannot hold a
            // leftover error.
            for (const bool locked : {false, true}) {
                ::chmod(a.c_str(), 0755);
                ::chmod((a + "/locked").c_str(), locked ? 0 : 0755);
                FolderSession s;
                s.Run(a, b);
                FolderReportSession::Info info;
                info.paths[0] = PathText(a + "/");
                info.paths[1] = PathText(b + "/");
                const FolderReportSession session(s.modes, info);
                // Built from EACCES, the error that opening a folder of mode 0 gives.
                const wxString why = "\nFolder comparison failed: 1 error.\n" + PathText(a) +
                                     "/locked: " + FolderErrorText(EACCES) + "\n";
                for (const wxString& text :
                     {GetDiffInfoString(session, true, 0), ShowDiffInfo(session)}) {
                    // Comparing with locked checks presence and absence in one line.
                    EXPECT_EQ(text.EndsWith(why), locked) << text;
                    EXPECT_EQ(text.Contains("Folder comparison"), locked) << text;
                }
                stReportRequest request;
                request.path = PathText(report);
                EXPECT_EQ(SaveResToFile(session, request, stReportSettings()).result,
                          stReportOutcome::kWritten);
                const std::string saved = TempDir::ReadFile(report);
                EXPECT_EQ(saved.find(a + "/locked: Permission denied") != std::string::npos, locked)
                    << saved;
            }
            // Turns failed expectations inside the lambda into its result.
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

} // namespace
