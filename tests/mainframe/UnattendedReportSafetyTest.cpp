// What an unattended run may write, run as the user runs it from a shell and without a
// display: a run that fails (status 2) writes nothing, so a report already at the path
// keeps its bytes and its inode; a report path that names a compared file, by any
// spelling or link, is refused; a report cut short by a full disk leaves the old one.
#include "Config/SettingsSandbox.h"
#include "ProgramRunOutput.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Said(const zdPlatform::ProcessOutput& run)
{
    std::string text;
    for (const std::string& line : run.err)
        text += line + "\n";
    return text;
}

// A file as a later look can tell it changed: its bytes, inode, mode and times.
struct FileState
{
    bool exists = false;
    std::string bytes;
    ino_t inode = 0;
    mode_t mode = 0;
    timespec modified = {};

    static FileState Of(const std::string& path)
    {
        FileState state;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            return state;
        state.exists = true;
        state.bytes = S_ISREG(info.st_mode) ? TempDir::ReadFile(path) : std::string();
        state.inode = info.st_ino;
        state.mode = info.st_mode;
        state.modified = info.st_mtim;
        return state;
    }
    bool operator==(const FileState& other) const
    {
        return exists == other.exists && bytes == other.bytes && inode == other.inode &&
               mode == other.mode && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

class UnattendedReportSafety : public ::testing::Test
{
protected:
    UnattendedReportSafety()
    {
        for (const char* folder : {"out", "in", "in/left", "in/right", "in/empty", "in/locked"})
            ::mkdir(files.File(folder).c_str(), 0755);
        TempDir::WriteFile(first, "one\ntwo\nthree\n");
        TempDir::WriteFile(second, "one\nTWO\nthree\n");
        TempDir::WriteFile(third, "one\ntwo\nTHREE\n");
        TempDir::WriteFile(files.File("in/left/a.txt"), "a\n");
        TempDir::WriteFile(files.File("in/right/a.txt"), "b\n");
    }

    // Writes an old report at the report path, mode 0640.
    void PlantOldReport()
    {
        TempDir::WriteFile(report, "the last good report\r\n");
        ::chmod(report.c_str(), 0640);
    }

    SettingsSandbox sandbox;
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    ScopedEnv noWayland{"WAYLAND_DISPLAY", nullptr};
    // Below a folder every user may enter, for the runs as an ordinary user.
    TempDir files{"/tmp"};
    std::string first = files.File("in/-first v.txt");
    std::string second = files.File("in/second.txt");
    std::string third = files.File("in/third.txt");
    std::string gone = files.File("in/gone.txt");
    std::string left = files.File("in/left");
    std::string right = files.File("in/right");
    std::string report = files.File("out/-last report.txt");
};

// Every run that cannot compare exits 2 saying, one line for each, which file failed
// and the system's reason, and writes nothing: no report where none was, and an old
// report (created or appended to) left as it was.
TEST_F(UnattendedReportSafety, AFailedRunLeavesNoReportAndTheOldOneAsItWas)
{
    const std::string noFolder = files.File("in/no folder");
    const std::string fifo = files.File("in/fifo");
    ::mkfifo(fifo.c_str(), 0600);
    const std::string missing = ": No such file or directory.";
    const std::string missingFolder = "\" cannot be opened: No such file or directory.";
    struct Case
    {
        const char* what;
        std::vector<std::string> args; // after the output option
        std::vector<std::string> said;
    } cases[] = {
        {"missing file", {first, gone}, {"The file " + gone + " cannot be opened" + missing}},
        {"missing first file",
         {gone, second},
         {"The file " + gone + " cannot be opened" + missing}},
        {"missing third file",
         {first, second, gone},
         {"The file " + gone + " cannot be opened" + missing}},
        {"both missing",
         {gone, noFolder},
         {"The file " + gone + " cannot be opened" + missing,
          "The file " + noFolder + " cannot be opened" + missing}},
        {"a pipe",
         {first, fifo},
         {"The file " + fifo + " cannot be opened: it is not a regular file."}},
        {"missing folder",
         {left, noFolder},
         {"The file " + left + " cannot be opened: Is a directory.",
          "The file " + noFolder + " cannot be opened" + missing}},
        {"folder against a file",
         {left, second},
         {"The file " + left + " cannot be opened: Is a directory."}},
        {"file against a folder",
         {first, right},
         {"The file " + right + " cannot be opened: Is a directory."}},
        // A folder comparison's side that has no folder names the path given for it.
        {"missing folder, folder mode",
         {"-d", left, noFolder},
         {"The folder \"" + noFolder + missingFolder}},
        {"folder against a file, folder mode",
         {"-d", left, second},
         {"The folder \"" + second +
          "\" cannot be opened: it is neither a folder nor an archive."}},
        {"3-way folders, one missing",
         {"-w", left, right, noFolder},
         {"The folder \"" + noFolder + missingFolder}},
    };
    for (const Case& c : cases)
        for (const char* option : {"-o", "-op"})
            for (bool old : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + " " + option +
                             (old ? " over an old report" : ""));
                ::unlink(report.c_str());
                if (old)
                    PlantOldReport();
                const FileState before = FileState::Of(report);
                std::vector<std::string> args = {option, report};
                args.insert(args.end(), c.args.begin(), c.args.end());
                const auto run = RunZandolin(args);
                EXPECT_EQ(run.exitStatus, 2) << Said(run);
                EXPECT_EQ(run.err, c.said);
                EXPECT_TRUE(FileState::Of(report) == before);
                EXPECT_EQ(TempDir::Names(files.File("out")),
                          old ? std::set<std::string>{"-last report.txt"}
                              : std::set<std::string>{});
            }
}

// The null device reads as an empty file, by its name or through a link, on either
// side: the report is the one an empty file gives, but for the names in its head.
TEST_F(UnattendedReportSafety, TheNullDeviceComparesAsAnEmptyFile)
{
    const std::string empty = files.File("in/empty.txt");
    TempDir::WriteFile(empty, "");
    const std::string link = files.File("in/null link");
    ::symlink("/dev/null", link.c_str());
    const auto body = [](const std::string& text) {
        std::string lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[ ", 0) != 0) // the head names each file with its time
                lines += line + "\n";
        return lines;
    };
    for (const std::string& null : {std::string("/dev/null"), link})
        for (bool nullFirst : {false, true}) {
            SCOPED_TRACE(null + (nullFirst ? " first" : " second"));
            const auto run =
                RunZandolin(nullFirst ? std::vector<std::string>{"-o", report, null, first}
                                      : std::vector<std::string>{"-o", report, first, null});
            ASSERT_EQ(run.exitStatus, 0) << Said(run);
            const std::string withNull = TempDir::ReadFile(report);
            ASSERT_EQ(RunZandolin(nullFirst ? std::vector<std::string>{"-o", report, empty, first}
                                            : std::vector<std::string>{"-o", report, first, empty})
                          .exitStatus,
                      0);
            EXPECT_EQ(body(withNull), body(TempDir::ReadFile(report)));
            EXPECT_NE(withNull.find("three"), std::string::npos);
        }
}

// A file the user may not read, and a folder the user may not list, fail the same
// way: run as an ordinary user, since root reads everything.
TEST_F(UnattendedReportSafety, AnUnreadableSideFailsAndWritesNothing)
{
    const std::string locked = files.File("in/locked.txt");
    TempDir::WriteFile(locked, "secret\n");
    TempDir::WriteFile(files.File("in/locked/x.txt"), "x\n");
    struct Case
    {
        const char* what;
        std::vector<std::string> args;
        std::string named;
    } cases[] = {
        {"unreadable file", {first, locked}, locked},
        {"unreadable folder", {"-d", left, files.File("in/locked")}, files.File("in/locked")},
    };
    for (const Case& c : cases)
        for (bool old : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (old ? " over an old report" : ""));
            ::unlink(report.c_str());
            if (old)
                PlantOldReport();
            ::chmod(locked.c_str(), 0644);
            ::chmod(files.File("in/locked").c_str(), 0755);
            const FileState before = FileState::Of(report);
            // The ordinary user's settings live in the tree handed to it.
            const std::string home = files.File("home");
            ::mkdir(home.c_str(), 0700);
            const std::string program = ProgramForUnprivileged(ZD_PROGRAM_PATH);
            const bool failed = RunUnprivileged(
                [&] {
                    ::chmod(locked.c_str(), 0);
                    ::chmod(files.File("in/locked").c_str(), 0);
                    std::vector<std::string> args = {"/usr/bin/env",
                                                     "HOME=" + home,
                                                     "XDG_DATA_HOME=" + home + "/data",
                                                     "TMPDIR=" + home,
                                                     program,
                                                     "-o",
                                                     report};
                    args.insert(args.end(), c.args.begin(), c.args.end());
                    const auto run = zdPlatform::RunProcess(args);
                    return run.exitStatus == 2 && Said(run).find(c.named) != std::string::npos;
                },
                files.Path());
            EXPECT_TRUE(failed);
            ::chmod(files.File("in/locked").c_str(), 0755);
            EXPECT_TRUE(FileState::Of(report) == before);
            EXPECT_EQ(TempDir::Names(files.File("out")),
                      old ? std::set<std::string>{"-last report.txt"} : std::set<std::string>{});
        }
}

// The report path may not name a compared file, whichever side and however spelt:
// status 2, the reason, and every file as it was. A folder comparison may write its
// report inside a compared folder, which is no compared file.
TEST_F(UnattendedReportSafety, AReportOntoAComparedFileIsRefused)
{
    ::symlink(first.c_str(), files.File("out/link to first").c_str());
    ::mkdir(files.File("in/sub").c_str(), 0755);
    struct Case
    {
        const char* what;
        std::vector<std::string> args;
        std::string input; // the file that must stay as it was
    } cases[] = {
        {"left", {"-o", first, first, second}, first},
        {"right", {"-o", second, first, second}, second},
        {"right, appended", {"-op", second, first, second}, second},
        {"third of three", {"-o", third, first, second, third}, third},
        {"through a link", {"-o", files.File("out/link to first"), first, second}, first},
        {"through another spelling",
         {"-o", files.File("in/sub/../second.txt"), first, second},
         second},
        {"a compared folder", {"-d", "-o", left, left, right}, left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FileState before = FileState::Of(c.input);
        const std::set<std::string> names = TempDir::Names(files.File("in"));
        const auto run = RunZandolin(c.args);
        EXPECT_EQ(run.exitStatus, 2);
        ASSERT_EQ(run.err.size(), 1u) << Said(run);
        EXPECT_NE(run.err[0].find(c.input), std::string::npos) << run.err[0];
        EXPECT_TRUE(FileState::Of(c.input) == before);
        EXPECT_EQ(TempDir::Names(files.File("in")), names);
    }
    // As typed in the folder of the files: "./v.txt" is v.txt.
    const std::string v = files.File("in/v.txt");
    TempDir::WriteFile(v, "one\n");
    const FileState before = FileState::Of(v);
    const auto dotted =
        zdPlatform::RunProcess({"/usr/bin/env", "-C", files.File("in"), ZD_PROGRAM_PATH, "-o",
                                "./v.txt", "v.txt", "second.txt"});
    EXPECT_EQ(dotted.exitStatus, 2);
    EXPECT_NE(Said(dotted).find("v.txt"), std::string::npos) << Said(dotted);
    EXPECT_TRUE(FileState::Of(v) == before);

    const std::string inside = files.File("in/left/report.txt");
    const auto folder = RunZandolin({"-d", "-o", inside, left, right});
    EXPECT_EQ(folder.exitStatus, 0) << Said(folder);
    EXPECT_NE(TempDir::ReadFile(inside).find("a.txt"), std::string::npos);
}

// A disk that fills while the report is written (a file-size limit on the run) leaves
// the old report with its bytes, inode and mode, and no partial file beside it; a
// whole report takes the old one's mode.
TEST_F(UnattendedReportSafety, AFullDiskLeavesTheOldReportAndNoPartOfTheNew)
{
    for (const char* option : {"-o", "-op"})
        for (bool old : {false, true}) {
            SCOPED_TRACE(std::string(option) + (old ? " over an old report" : ""));
            ::unlink(report.c_str());
            if (old)
                PlantOldReport();
            const FileState before = FileState::Of(report);
            {
                FileSizeLimit limit(300);
                const auto full = RunZandolin({option, report, first, second});
                EXPECT_EQ(full.exitStatus, 2);
                EXPECT_NE(Said(full).find(report), std::string::npos) << Said(full);
            }
            EXPECT_TRUE(FileState::Of(report) == before);
            EXPECT_EQ(TempDir::Names(files.File("out")),
                      old ? std::set<std::string>{"-last report.txt"} : std::set<std::string>{});
        }
    ASSERT_EQ(RunZandolin({"-o", report, first, second}).exitStatus, 0);
    struct stat info;
    ASSERT_EQ(::stat(report.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_NE(TempDir::ReadFile(report).find("TWO"), std::string::npos);
}

} // namespace
