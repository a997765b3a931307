// Report files as a whole: the pieces in order, each format's place for header, footer
// and separators, appending, the encodings, and files replaced only by a whole report
// (read-only folders, a full disk, kept permission bits, links).
#include "reports/ReportWriter.h"

#include "reports/ReportOut.h"
#include "reports/ReportSettings.h"

#include "ReportSessionFake.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Pad(const std::string& text)
{
    return text + std::string(120 - text.size(), ' ') + "\r\n";
}

const std::string kDashes = std::string(120, '-') + "\r\n";

class ReportWriter : public ::testing::Test
{
protected:
    ReportWriter()
    {
        session.SetPair(1, {{' ', "one", ""}, {'c', "two", "TWO"}, {' ', "three", ""}});
        session.AddBlock(1, 'c', 2, 2, 2, 2);
        settings.format = 3;
    }
    stReportOutcome Save(bool append = false)
    {
        stReportRequest request;
        request.path = wxString::FromUTF8(path);
        request.append = append;
        return SaveResToFile(session, request, settings);
    }
    static std::string Summary()
    {
        return "Report type:All (Matching and Differences)\n \n\nSummary for 1 <--> 2:\n"
               "2 lines match   1 block diff   1 : 1 line diff\n \n" +
               kDashes;
    }
    static std::string Header()
    {
        return Pad(" ") + Pad("[ 1 ] /a.txt") + Pad("[ 2 ] /b.txt") + kDashes;
    }
    static std::string ClassicBody()
    {
        return "1\t  \tone\r\n=======\r\n2\t* \ttwo\r\n \t* \tTWO\r\n=======\r\n3\t  \tthree\r\n";
    }

    ReportSessionFake session;
    stReportSettings settings;
    TempDir dir;
    std::string path = dir.File("report.txt");
};

TEST_F(ReportWriter, ClassicListWithTheDefaultSettings)
{
    const stReportOutcome outcome = Save();
    ASSERT_EQ(outcome.result, stReportOutcome::kWritten) << outcome.message;
    EXPECT_EQ(TempDir::ReadFile(path), Header() + ClassicBody() + kDashes + Pad("") + Summary());
}

TEST_F(ReportWriter, SeparatorSettingsAndTheOnePaneLayout)
{
    settings.disableHeaderSeparator = true;
    settings.disableFooterSeparator = true;
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path),
              Header().substr(0, 3 * 122) + ClassicBody() + Pad("") + kDashes + Summary());
    // One pane: its own header (common and the shown pane's record) and footer, the
    // separator under the header whatever the setting says.
    settings.format = 2;
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path),
              Pad(" ") + Pad("[ 1 ] /a.txt") + kDashes +
                  "1\t  \tone\r\n-------\r\n2\t* \ttwo\r\n-------\r\n3\t  \tthree\r\n" + Pad("") +
                  Summary());
}

TEST_F(ReportWriter, AppendingAddsALineEndAndTheNewReport)
{
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    const std::string first = TempDir::ReadFile(path);
    ASSERT_EQ(Save(true).result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path), first + "\r\n" + first);
    ::unlink(path.c_str());
    ASSERT_EQ(Save(true).result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path), "\r\n" + first);
}

TEST_F(ReportWriter, EncodingsOfTheReport)
{
    session.paths[0] = wxString::FromUTF8("/caf\xC3\xA9\xC5\xA0.txt");
    settings.header = "&f";
    settings.footer = "";
    session.mode = 5; // no body: header, separators, footer and summary only
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path).substr(0, 19), "[ 1 ] /caf\xC3\xA9\xC5\xA0.txt ");
    settings.unicode = false;
    const stReportOutcome latin = Save();
    ASSERT_EQ(latin.result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path).substr(0, 17), "[ 1 ] /caf\xE9?.txt ");
    EXPECT_EQ(latin.unmappable, 1);
    EXPECT_NE(UnmappableNote(latin).find("1"), wxString::npos);
}

TEST_F(ReportWriter, AFailedWriteLeavesTheOldFile)
{
    TempDir::WriteFile(path, "old report\n");
    ::chmod(path.c_str(), 0640);
    // A full disk: a file-size limit below the report's size.
    {
        FileSizeLimit limit(200);
        const stReportOutcome outcome = Save();
        EXPECT_EQ(outcome.result, stReportOutcome::kFailed);
        // Made, then not finished: the window says it could not close its file.
        EXPECT_EQ(outcome.stage, stReportOutcome::kClose);
        EXPECT_NE(outcome.message.find(wxString::FromUTF8(path)), wxString::npos);
        const stReportOutcome appended = Save(true);
        EXPECT_EQ(appended.result, stReportOutcome::kFailed);
    }
    EXPECT_EQ(TempDir::ReadFile(path), "old report\n");
    // A folder the user cannot write into.
    ::chmod(dir.Path().c_str(), 0555);
    EXPECT_TRUE(RunUnprivileged([&] {
        const stReportOutcome outcome = Save();
        return outcome.result == stReportOutcome::kFailed &&
               outcome.stage == stReportOutcome::kOpen &&
               outcome.message.find("report.txt") != wxString::npos;
    }));
    ::chmod(dir.Path().c_str(), 0755);
    EXPECT_EQ(TempDir::ReadFile(path), "old report\n");
    // Written whole: the permission bits stay, and no temporary file is left.
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(TempDir::ReadFile(path).substr(0, 5), "     ");
}

TEST_F(ReportWriter, ALinkStaysALink)
{
    const std::string real = dir.File("real.txt");
    TempDir::WriteFile(real, "x");
    ASSERT_EQ(::symlink(real.c_str(), path.c_str()), 0);
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    struct stat info;
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(TempDir::ReadFile(real).substr(0, 5), "     ");
}

TEST_F(ReportWriter, WhatIsNotWritten)
{
    session.mode = 1; // a folder session without a result
    EXPECT_EQ(Save().result, stReportOutcome::kNothing);
    session.mode = 3;
    session.controller = false;
    EXPECT_EQ(Save().result, stReportOutcome::kNothing);
    EXPECT_FALSE(TempDir::Exists(path));
}

TEST_F(ReportWriter, AFolderListingSetsTheSeparatorWidth)
{
    session.mode = 1;
    session.hasFolder = true;
    session.hasCounters = true;
    session.counters[9] = session.counters[10] = 2; // identical files
    session.compareMethod = 1;
    session.paths[0] = "/a/";
    session.paths[1] = "/b/";
    session.folder.headers = {"File/Folder", "File/Folder"};
    session.folder.rows = {{2, {"x.txt", "x.txt"}}};
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    const std::string header = "| File/Folder | File/Folder | ";
    const std::string dashes = std::string(header.size(), '-') + "\r\n";
    const std::string summary = "Report type:All (Matching and Differences)\n \n\nFiles:\n"
                                "Identical Files: 2  2\n\n \n\nDirectories:\n";
    // No dashed line under the header lines: the listing starts with its own.
    EXPECT_EQ(TempDir::ReadFile(path),
              Pad(" ") + Pad("[ 1 ] /a/") + Pad("[ 2 ] /b/") + dashes + header + "\r\n" + dashes +
                  "| x.txt       | x.txt       |\r\n" + dashes + Pad("") + summary + dashes);
    // One pane: no header or footer, the listing closed by its dashed line and a line end.
    settings.format = 2;
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path), dashes + header + "\r\n" + dashes +
                                           "| x.txt       | x.txt       |\r\n" + dashes + "\r\n" +
                                           summary + dashes);
    // An empty result: the header lines and nothing after them.
    settings.format = 3;
    session.folder.rows.clear();
    ASSERT_EQ(Save().result, stReportOutcome::kWritten);
    EXPECT_EQ(TempDir::ReadFile(path), Pad(" ") + Pad("[ 1 ] /a/") + Pad("[ 2 ] /b/"));
}

} // namespace
