/*
 * Runs real programs and checks what comes back: whether they started, how they ended, and their
 * output as lines. RunProcess captures both streams; RunProcessInto sends standard output to a
 * descriptor of the caller's and asks a function whether to stop. Programs run straight from an
 * argument vector, without a shell, so tests that need one write a script into a temporary folder
 * and run that.
 */
#include "platform/Process.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using zdPlatform::ProcessOutput;
using zdPlatform::RunProcess;
using Lines = std::vector<std::string>;

namespace {

// A small test program whose output is written by the script itself.
std::string WriteScript(const TempDir& dir, const std::string& body)
{
    // The path is the same on each call, so a folder holds one script at a time and the next call
    // replaces it.
    const std::string path = dir.File("script.sh");
    // The file is run directly, so it needs the interpreter line and the execute permission set
    // below.
    TempDir::WriteFile(path, "#!/bin/bash\n" + body);
    ::chmod(path.c_str(), 0700);
    return path;
}

} // namespace

TEST(ProcessTest, CapturesStandardOutputAndErrorApartAsLines)
{
    TempDir dir;
    // The CR LF after out2 is stripped whole, and out3 counts as a line though nothing ends it.
    const ProcessOutput result = RunProcess(
        {WriteScript(dir, "echo out1\necho err1 >&2\nprintf 'out2\\r\\nout3'\nexit 3\n")});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(3, result.exitStatus);
    EXPECT_EQ((Lines{"out1", "out2", "out3"}), result.out);
    EXPECT_EQ((Lines{"err1"}), result.err);
}

// CR LF ends a line; a CR that ends an unfinished last line is its text (it was
// dropped).
TEST(ProcessTest, CarriageReturnEndingAnUnfinishedLineIsKept)
{
    TempDir dir;
    // Only the CR directly before an LF belongs to the line end, so a, CR, CR, LF gives a with one
    // CR left.
    const struct
    {
        const char* printed;
        Lines lines;
    } cases[] = {
        {"a\\r\\nb\\r", {"a", "b\r"}},
        {"\\r", {"\r"}},
        {"a\\r\\r\\n", {"a\r"}},
        {"a\\n\\r\\r", {"a", "\r\r"}},
    };
    for (const auto& c : cases) {
        const ProcessOutput result =
            RunProcess({WriteScript(dir, std::string("printf '") + c.printed + "'\n")});
        EXPECT_EQ(c.lines, result.out) << c.printed;
    }
}

TEST(ProcessTest, LargeOutputOnBothStreamsDoesNotBlock)
{
    TempDir dir;
    // Far more than a pipe holds, on both streams, so reading only one would hang.
    const ProcessOutput result = RunProcess({WriteScript(
        dir,
        "i=0\nwhile [ $i -lt 20000 ]; do echo \"o$i\"; echo \"e$i\" >&2; i=$((i+1)); done\n")});
    ASSERT_EQ(20000u, result.out.size());
    ASSERT_EQ(20000u, result.err.size());
    EXPECT_EQ("o19999", result.out.back());
    EXPECT_EQ("e0", result.err.front());
}

TEST(ProcessTest, ArgumentWithBlanksAndShellCharactersStaysOneLiteralArgument)
{
    TempDir dir;
    const std::string marker = dir.File("created");
    // If a shell saw this text, touch or the redirection would create the marker.
    const std::string tricky =
        "a  b; touch " + marker + " | $(touch " + marker + ") `id` && * > " + marker + " '\"";
    // printf uses its format again for each further argument, so an argument split in two would
    // show as an extra bracketed line.
    const ProcessOutput result = RunProcess({"/usr/bin/printf", "[%s]\\n", tricky, "second"});
    EXPECT_EQ((Lines{"[" + tricky + "]", "[second]"}), result.out);
    EXPECT_FALSE(TempDir::Exists(marker));
}

TEST(ProcessTest, MissingProgramIsNotStarted)
{
    const ProcessOutput result = RunProcess({"/nonexistent/zd-no-such-program", "x"});
    EXPECT_FALSE(result.started);
    EXPECT_TRUE(result.out.empty());
    EXPECT_TRUE(result.err.empty());
}

TEST(ProcessTest, EmptyArgumentVectorIsNotStarted)
{
    EXPECT_FALSE(RunProcess({}).started);
}

TEST(ProcessTest, ProgramNameIsNotLookedUpAlongPath)
{
    // A shell would find true along PATH; here the caller must give the full path.
    EXPECT_FALSE(RunProcess({"true"}).started);
}

TEST(ProcessTest, StandardInputIsEmpty)
{
    // cat without arguments would wait for ever on an open terminal or pipe.
    const ProcessOutput result = RunProcess({"/bin/cat"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(0, result.exitStatus);
    EXPECT_TRUE(result.out.empty());
}

TEST(ProcessTest, ReportsExitStatusAndNoLinesForSilentPrograms)
{
    EXPECT_EQ(0, RunProcess({"/bin/true"}).exitStatus);
    const ProcessOutput result = RunProcess({"/bin/false"});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(1, result.exitStatus);
    EXPECT_TRUE(result.out.empty());
}

TEST(ProcessTest, KilledProgramHasNoExitStatus)
{
    TempDir dir;
    // The shell kills itself after writing; what it wrote before is still captured, and -1 stands
    // for no exit status.
    const ProcessOutput result = RunProcess({WriteScript(dir, "echo before\nkill -9 $$\n")});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(-1, result.exitStatus);
    EXPECT_EQ((Lines{"before"}), result.out);
}

// Standard output goes to the descriptor given, standard error comes back as lines, and
// a stop request kills a program that would run on.
TEST(ProcessTest, RunProcessIntoWritesTheOutputAndStopsOnRequest)
{
    TempDir dir;
    const std::string out = dir.File("out.txt");
    int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    const ProcessOutput done = zdPlatform::RunProcessInto(
        {WriteScript(dir, "echo text\necho said >&2\nexit 4\n")}, fd, [] { return false; });
    ::close(fd);
    EXPECT_TRUE(done.started);
    EXPECT_FALSE(done.stopped);
    EXPECT_EQ(4, done.exitStatus);
    EXPECT_EQ("text\n", TempDir::ReadFile(out));
    EXPECT_EQ((Lines{"said"}), done.err);

    fd = ::open(out.c_str(), O_WRONLY | O_TRUNC);
    const auto started = std::chrono::steady_clock::now();
    // The script closes its standard error first, so that stream ends long before the program
    // does, and the stop request must still be heeded then. It comes after 300 ms; the bound of 10
    // seconds lies well below the 30 seconds of sleep.
    const ProcessOutput stopped =
        zdPlatform::RunProcessInto({WriteScript(dir, "exec 2>&-\nsleep 30\n")}, fd, [started] {
            return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(300);
        });
    ::close(fd);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(-1, stopped.exitStatus);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
}
