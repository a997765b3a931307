// The program's command line where no window is needed, run as the user runs it and
// without a display: version, help, parse errors, the quick check and unattended runs.
#include "Config/SettingsSandbox.h"
#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

zdPlatform::ProcessOutput RunProgram(std::vector<std::string> args)
{
    args.insert(args.begin(), ZD_PROGRAM_PATH);
    return zdPlatform::RunProcess(args);
}

class ProgramCommandLine : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    ScopedEnv noWayland{"WAYLAND_DISPLAY", nullptr};
    TempDir files;
};

} // namespace

TEST_F(ProgramCommandLine, VersionPrintsOneLineAndCreatesNothing)
{
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const auto result = RunProgram({"-v", files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, std::vector<std::string>{"ZandolinX Version 16.0.0.2"});
    EXPECT_FALSE(TempDir::Exists(sandbox.MainFile()));
}

TEST_F(ProgramCommandLine, HelpListsEverySwitchInTableOrder)
{
    const auto result = RunProgram({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    std::string text;
    for (const std::string& line : result.out)
        text += line + "\n";
    const size_t files = text.find("files to open");
    const size_t esc = text.find("--quick-exit");
    const size_t horz = text.find("--horizontal-layout");
    ASSERT_NE(esc, std::string::npos);
    EXPECT_LT(horz, esc);
    EXPECT_NE(files, std::string::npos);
}

TEST_F(ProgramCommandLine, AnOptionWithoutItsValueIsAnError)
{
    const auto result = RunProgram({"-o"});
    EXPECT_EQ(result.exitStatus, 2);
    ASSERT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty());
}

// The quick check answers as cmp: 0 same, 1 different, 2 trouble; no window is shown.
TEST_F(ProgramCommandLine, QuickCheckExitsLikeCmp)
{
    TempDir::WriteFile(files.File("a.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("b.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("c.txt"), "one\nTwo\n");
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> out;
    };
    const Case cases[] = {
        {{"-qc", files.File("a.txt"), files.File("b.txt")}, 0, {"Same"}},
        {{"-qc", files.File("a.txt"), files.File("c.txt")}, 1, {"Different"}},
        {{"--quick-diff", files.File("a.txt"), files.File("gone.txt")}, 2, {}},
    };
    for (const Case& c : cases) {
        const auto result = RunProgram(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.args[2];
        EXPECT_EQ(result.out, c.out) << c.args[2];
    }
    const auto trouble = RunProgram({"-qc", files.File("a.txt"), files.File("gone.txt")});
    ASSERT_EQ(trouble.err.size(), 1u);
    EXPECT_NE(trouble.err[0].find("gone.txt"), std::string::npos);
}

// An unattended binary run cannot write a report: it says so and fails, writing nothing.
TEST_F(ProgramCommandLine, AnUnattendedRunThatCannotWriteItsReportFails)
{
    TempDir::WriteFile(files.File("a.bin"), std::string("\0\1\2\3", 4));
    TempDir::WriteFile(files.File("b.bin"), std::string("\0\1\2\4", 4));
    const std::string report = files.File("report.txt");
    const auto binary = RunProgram({"-p", "-op", report, files.File("a.bin"), files.File("b.bin")});
    EXPECT_EQ(binary.exitStatus, 2);
    EXPECT_EQ(binary.err, std::vector<std::string>{"Unsupported operation"});
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const auto text = RunProgram({"-o", report, files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(text.exitStatus, 2);
    EXPECT_EQ(text.err.size(), 1u);
    EXPECT_FALSE(TempDir::Exists(report));
}

// Without its two files the quick check is a usage error: the usage on standard error,
// status 2, and no window (here there is no display to open one on).
TEST_F(ProgramCommandLine, AQuickCheckWithoutTwoFilesPrintsTheUsage)
{
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-qc", files.File("a.txt")}, std::vector<std::string>{"-qc"}}) {
        const auto result = RunProgram(args);
        EXPECT_EQ(result.exitStatus, 2) << args.size();
        EXPECT_TRUE(result.out.empty());
        ASSERT_FALSE(result.err.empty());
        EXPECT_EQ(result.err[0].rfind("Usage: ", 0), 0u) << result.err[0];
    }
}

namespace {

// Feeds text into the FIFO at path from a child process, once a reader opens it.
class FifoWriter
{
public:
    FifoWriter(const std::string& path, const std::string& text) : m_pid(::fork())
    {
        if (m_pid != 0)
            return;
        const int fd = ::open(path.c_str(), O_WRONLY);
        if (fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()))
            _exit(0);
        _exit(1);
    }
    ~FifoWriter()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

private:
    pid_t m_pid;
};

// The status of a command run with a time limit: 124 when it did not end within it.
int StatusWithin(std::vector<std::string> command, const std::string& fifo,
                 const std::string& fifoText)
{
    command.insert(command.begin(), {"/usr/bin/timeout", "20"});
    std::optional<FifoWriter> writer;
    if (!fifo.empty())
        writer.emplace(fifo, fifoText);
    return zdPlatform::RunProcess(command).exitStatus;
}

} // namespace

// The quick check answers as cmp -s on every kind of pair: two names of one file are the
// same at once (a device that never ends or gives other bytes each time included),
// devices and pipes are read to their end, a folder or a missing file is trouble.
TEST_F(ProgramCommandLine, AQuickCheckAnswersAsCmpOnFilesDevicesAndPipes)
{
    const std::string text = "alpha\nbeta\n";
    TempDir::WriteFile(files.File("a.txt"), text);
    TempDir::WriteFile(files.File("same.txt"), text);
    TempDir::WriteFile(files.File("other.txt"), "alpha\nBETA\n");
    TempDir::WriteFile(files.File("longer.txt"), text + "gamma\n");
    TempDir::WriteFile(files.File("empty1"), "");
    TempDir::WriteFile(files.File("empty2"), "");
    ASSERT_EQ(::link(files.File("a.txt").c_str(), files.File("hard.txt").c_str()), 0);
    ASSERT_EQ(::symlink(files.File("a.txt").c_str(), files.File("soft.txt").c_str()), 0);
    ASSERT_EQ(::mkdir(files.File("dir").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(files.File("fifo").c_str(), 0600), 0);
    const struct
    {
        std::string first;
        std::string second;
        std::string fifoText; // what a writer feeds into the FIFO, when one is named
    } cases[] = {
        {files.File("a.txt"), files.File("a.txt"), ""},
        {files.File("a.txt"), files.File("hard.txt"), ""},
        {files.File("a.txt"), files.File("soft.txt"), ""},
        {files.File("a.txt"), files.File("same.txt"), ""},
        {files.File("a.txt"), files.File("other.txt"), ""},
        {files.File("a.txt"), files.File("longer.txt"), ""},
        {files.File("empty1"), files.File("empty2"), ""},
        {files.File("dir"), files.File("a.txt"), ""},
        {files.File("a.txt"), files.File("dir"), ""},
        {files.File("dir"), files.File("dir"), ""},
        {files.File("a.txt"), files.File("gone.txt"), ""},
        {files.File("fifo"), files.File("a.txt"), text},
        {files.File("fifo"), files.File("a.txt"), text + "more\n"},
        {files.File("fifo"), files.File("empty1"), ""},
        {"/dev/zero", "/dev/zero", ""},
        {"/dev/urandom", "/dev/urandom", ""},
        {"/dev/null", files.File("empty1"), ""},
        {"/dev/null", files.File("a.txt"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + " " + c.second);
        const std::string fifo = c.first == files.File("fifo") ? c.first : "";
        const int expected =
            StatusWithin({"/usr/bin/cmp", "-s", c.first, c.second}, fifo, c.fifoText);
        ASSERT_NE(expected, 124);
        EXPECT_EQ(StatusWithin({ZD_PROGRAM_PATH, "-qc", c.first, c.second}, fifo, c.fifoText),
                  expected);
    }
}

// A run that ends before its window (the quick check) or cannot open one (no display)
// leaves no temporary folder behind and ends cleanly; a failure to start is said on
// standard error.
TEST_F(ProgramCommandLine, ARunThatEndsBeforeItsWindowLeavesNoTemporaryFolder)
{
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    TempDir::WriteFile(files.File("b.txt"), "b\n");
    const std::string tmp = sandbox.Root().File("tmp");
    const std::set<std::string> before = TempDir::Names(tmp);

    const auto quick = RunProgram({"-qc", files.File("a.txt"), files.File("b.txt")});
    EXPECT_EQ(quick.exitStatus, 1);
    EXPECT_EQ(TempDir::Names(tmp), before);

    // Several times: the checks of the files, started before the display, must end
    // before the toolkit goes, however far they have come.
    for (int run = 0; run < 5; ++run) {
        const auto windowless = RunProgram({files.File("a.txt"), files.File("b.txt")});
        std::string said;
        for (const std::string& line : windowless.err)
            said += line + "\n";
        EXPECT_GT(windowless.exitStatus, 0) << said; // exited, with a failure status
        EXPECT_FALSE(windowless.err.empty());
        EXPECT_EQ(TempDir::Names(tmp), before);
    }
}
