// The program's command line where no window is needed, run as the user runs it and
// without a display: version, help, parse errors, the quick check and unattended runs.
#include "Config/SettingsSandbox.h"
#include "ProgramRunOutput.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/ShrinkWhileMapped.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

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
    const auto result = RunZandolin({"-v", files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, std::vector<std::string>{"ZandolinX Version 16.0.0.2"});
    EXPECT_FALSE(TempDir::Exists(sandbox.MainFile()));
}

TEST_F(ProgramCommandLine, HelpListsEverySwitchInTableOrder)
{
    const auto result = RunZandolin({"--help"});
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
    const auto result = RunZandolin({"-o"});
    EXPECT_EQ(result.exitStatus, 2);
    ASSERT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty());
}

// The quick check prints Same or Different with status 1 either way, and a file it cannot
// read is trouble (status 2, said on standard error); no window is shown.
TEST_F(ProgramCommandLine, QuickCheckPrintsItsAnswerWithStatusOne)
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
        {{"-qc", files.File("a.txt"), files.File("b.txt")}, 1, {"Same"}},
        {{"-qc", files.File("a.txt"), files.File("c.txt")}, 1, {"Different"}},
        {{"--quick-diff", files.File("a.txt"), files.File("gone.txt")}, 2, {}},
    };
    for (const Case& c : cases) {
        const auto result = RunZandolin(c.args);
        EXPECT_EQ(result.exitStatus, c.status) << c.args[2];
        EXPECT_EQ(result.out, c.out) << c.args[2];
    }
    const auto trouble = RunZandolin({"-qc", files.File("a.txt"), files.File("gone.txt")});
    // The path, then the message's own two lines.
    ASSERT_EQ(trouble.err.size(), 2u);
    EXPECT_NE(trouble.err[0].find("gone.txt Folder Mode:"), std::string::npos) << trouble.err[0];
    EXPECT_EQ(trouble.err[1], "Cannot open file for comparison");
}

// An unattended binary run cannot write a report: it says why and fails, writing
// nothing; neither does a text run whose report cannot be created.
TEST_F(ProgramCommandLine, AnUnattendedRunThatCannotWriteItsReportFails)
{
    TempDir::WriteFile(files.File("a.bin"), std::string("\0\1\2\3", 4));
    TempDir::WriteFile(files.File("b.bin"), std::string("\0\1\2\4", 4));
    const std::string report = files.File("report.txt");
    const auto binary =
        RunZandolin({"-p", "-op", report, files.File("a.bin"), files.File("b.bin")});
    EXPECT_EQ(binary.exitStatus, 2);
    ASSERT_EQ(binary.err.size(), 1u);
    EXPECT_NE(binary.err[0].find("A binary comparison has no report"), std::string::npos);
    TempDir::WriteFile(files.File("a.txt"), "a\n");
    const std::string nowhere = files.File("missing/report.txt");
    const auto text = RunZandolin({"-o", nowhere, files.File("a.txt"), files.File("a.txt")});
    EXPECT_EQ(text.exitStatus, 2);
    ASSERT_EQ(text.err.size(), 1u);
    EXPECT_NE(text.err[0].find(nowhere), std::string::npos);
    EXPECT_FALSE(TempDir::Exists(report));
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

// A command run with a time limit: status 124 when it did not end within it.
zdPlatform::ProcessOutput RunWithin(std::vector<std::string> command, const std::string& fifo,
                                    const std::string& fifoText)
{
    command.insert(command.begin(), {"/usr/bin/timeout", "20"});
    std::optional<FifoWriter> writer;
    if (!fifo.empty())
        writer.emplace(fifo, fifoText);
    return zdPlatform::RunProcess(command);
}

// cmp -s's answer for the pair in the quick check's words.
std::string CmpAnswer(const std::string& first, const std::string& second, const std::string& fifo,
                      const std::string& fifoText)
{
    switch (RunWithin({"/usr/bin/cmp", "-s", first, second}, fifo, fifoText).exitStatus) {
    case 0:
        return "Same";
    case 1:
        return "Different";
    case 2:
        return "trouble";
    default:
        return "no answer";
    }
}

// The quick check's answer: its line with status 1, "trouble" for status 2 and nothing
// printed on its output.
std::string QuickAnswer(const std::string& first, const std::string& second,
                        const std::string& fifo, const std::string& fifoText)
{
    const zdPlatform::ProcessOutput run =
        RunWithin({ZD_PROGRAM_PATH, "-qc", first, second}, fifo, fifoText);
    if (run.exitStatus == 2 && run.out.empty())
        return "trouble";
    if (run.exitStatus == 1 && run.out.size() == 1)
        return run.out[0];
    return "status " + std::to_string(run.exitStatus);
}

} // namespace

// The quick check answers as cmp -s does on every kind of pair: two names of one file are the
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
        const std::string expected = CmpAnswer(c.first, c.second, fifo, c.fifoText);
        ASSERT_NE(expected, "no answer");
        EXPECT_EQ(QuickAnswer(c.first, c.second, fifo, c.fifoText), expected);
    }
}

namespace {

// The bytes from first to last that a name can hold ("/" left out).
std::string NameBytes(int first, int last)
{
    std::string bytes;
    for (int byte = first; byte <= last; ++byte)
        if (byte != '/')
            bytes += static_cast<char>(byte);
    return bytes;
}

// How the program shows bytes that are not UTF-8: "\xHH" each.
std::string ShownBytes(int first, int last)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (int byte = first; byte <= last; ++byte)
        text += std::string("\\x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
    return text;
}

} // namespace

// Names holding every byte a name can hold (the control and printable bytes in one, the
// bytes of 0x80 and above, none of them UTF-8 there, in others), in a folder whose name
// is not UTF-8 either: the quick check answers as cmp does, an unattended run compares
// them and writes its report to a name of that kind, and what is said of them shows
// their bytes that are not UTF-8 escaped.
TEST_F(ProgramCommandLine, FilesOfAnyNameAreCheckedAndReported)
{
    const std::string folder = files.File("folder \xFF\x01");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string low = folder + "/a" + NameBytes(0x01, 0x7F) + ".txt";
    const std::string high = folder + "/b" + NameBytes(0x80, 0xFF) + ".txt";
    const std::string same = folder + "/c" + NameBytes(0x80, 0xFF);
    TempDir::WriteFile(low, "one\ntwo\n");
    TempDir::WriteFile(high, "one\nTWO\n");
    TempDir::WriteFile(same, "one\ntwo\n");
    const std::pair<std::string, std::string> pairs[] = {{low, high}, {low, same}, {high, low}};
    for (const auto& pair : pairs) {
        const std::string expected = CmpAnswer(pair.first, pair.second, "", "");
        ASSERT_TRUE(expected == "Same" || expected == "Different");
        EXPECT_EQ(QuickAnswer(pair.first, pair.second, "", ""), expected);
    }
    const auto missing = RunZandolin({"-qc", low, folder + "/gone\xFE"});
    EXPECT_EQ(missing.exitStatus, 2);
    ASSERT_EQ(missing.err.size(), 2u);
    EXPECT_NE(missing.err[0].find("/gone" + ShownBytes(0xFE, 0xFE) + " Folder Mode:"),
              std::string::npos)
        << missing.err[0];

    const std::string report = folder + "/report \x80\n.txt";
    const auto run = RunZandolin({"-o", report, low, high});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(run.err.empty());
    const std::string written = TempDir::ReadFile(report);
    // The header line is cut at the report's width.
    EXPECT_NE(written.find("/b" + ShownBytes(0x80, 0x8B)), std::string::npos) << written;
    EXPECT_NE(written.find("1 block diff"), std::string::npos) << written;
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

    const auto quick = RunZandolin({"-qc", files.File("a.txt"), files.File("b.txt")});
    EXPECT_EQ(quick.exitStatus, 1);
    EXPECT_EQ(TempDir::Names(tmp), before);

    // Several times: the checks of the files, started before the display, must end
    // before the toolkit goes, however far they have come.
    for (int run = 0; run < 5; ++run) {
        const auto windowless = RunZandolin({files.File("a.txt"), files.File("b.txt")});
        std::string said;
        for (const std::string& line : windowless.err)
            said += line + "\n";
        EXPECT_GT(windowless.exitStatus, 0) << said; // exited, with a failure status
        EXPECT_FALSE(windowless.err.empty());
        EXPECT_EQ(TempDir::Names(tmp), before);
    }
}

class UnattendedRun : public ProgramCommandLine
{
protected:
    UnattendedRun()
    {
        TempDir::WriteFile(first, "one\ntwo\ncaf\xC3\xA9\nfour\n");
        TempDir::WriteFile(second, "one\nTWO\ncaf\xC3\xA9\nfour\nfive\n");
    }
    std::string first = files.File("first.txt");
    std::string second = files.File("second.txt");
    std::string report = files.File("report.txt");
};

// Each format of the settings and each display filter of the command line writes a
// report with the summary at its end, whatever the differences (status 0).
TEST_F(UnattendedRun, WritesTheReportOfEachFormatAndFilter)
{
    struct Case
    {
        int format;
        const char* filter;
        const char* body;
    } cases[] = {
        {3, "-a", "1\t  \tone\r\n=======\r\n2\t* \ttwo\r\n \t* \tTWO\r\n"},
        {3, "-ne", "2\t* \ttwo\r\n \t* \tTWO\r\n"},
        {0, "-m", "1   \t  \tone"},
        {1, "-a", "@@ +1,4 -1,5 @@\r\none\r\n+ two\r\n- TWO\r\n"},
        {2, "-ne", "\t* \ttwo\r\n"},
    };
    for (const Case& c : cases) {
        sandbox.Settings().m_specifyOutputFormats = c.format;
        sandbox.Settings().Flush();
        const auto run = RunZandolin({c.filter, "-o", report, first, second});
        EXPECT_EQ(run.exitStatus, 0) << c.format << c.filter;
        EXPECT_TRUE(run.err.empty()) << c.format << c.filter;
        const std::string written = TempDir::ReadFile(report);
        EXPECT_NE(written.find(c.body), std::string::npos) << c.format << c.filter << "\n"
                                                           << written;
        EXPECT_NE(written.find("Summary for 1 <--> 2:\n"), std::string::npos);
    }
}

// "op" appends CR LF and the new report and changes no byte before; to a missing file
// it makes the file, starting with CR LF. A relative path is taken in the working folder.
TEST_F(UnattendedRun, AppendsAndTakesRelativePathsInTheWorkingFolder)
{
    const auto made = RunZandolin({"-op", report, first, second});
    ASSERT_EQ(made.exitStatus, 0);
    const std::string once = TempDir::ReadFile(report);
    ASSERT_EQ(once.substr(0, 2), "\r\n");
    ASSERT_EQ(RunZandolin({"-op", report, first, second}).exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(report), once + once);
    const auto relative = zdPlatform::RunProcess(
        {"/usr/bin/env", "-C", files.Path(), ZD_PROGRAM_PATH, "-o", "relative.txt", first, second});
    EXPECT_EQ(relative.exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(files.File("relative.txt")), once.substr(2));
}

// Unicode on writes UTF-8 whatever the locale; off, ISO 8859-1.
TEST_F(UnattendedRun, WritesTheChosenEncodingInAnyLocale)
{
    ScopedEnv plain("LANG", "C");
    ScopedEnv all("LC_ALL", "C");
    ASSERT_EQ(RunZandolin({"-o", report, first, second}).exitStatus, 0);
    EXPECT_NE(TempDir::ReadFile(report).find("caf\xC3\xA9"), std::string::npos);
    sandbox.Settings().m_saveResultinUnicode = false;
    sandbox.Settings().Flush();
    ASSERT_EQ(RunZandolin({"-o", report, first, second}).exitStatus, 0);
    EXPECT_NE(TempDir::ReadFile(report).find("caf\xE9\r\n"), std::string::npos);
}

// Line ends are marked when the settings show them, and only then.
TEST_F(UnattendedRun, MarksLineEndsWhenTheSettingsShowThem)
{
    ASSERT_EQ(RunZandolin({"-o", report, first, second}).exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(report).find("\xC2\xAC"), std::string::npos);
    sandbox.Settings().m_showLineTerminators = true;
    sandbox.Settings().Flush();
    ASSERT_EQ(RunZandolin({"-o", report, first, second}).exitStatus, 0);
    EXPECT_NE(TempDir::ReadFile(report).find("caf\xC3\xA9\xC2\xAC\r\n"), std::string::npos);
}

// A full disk (a file-size limit on the run) and a missing file: status 2 with the
// reason; the old report stays as it was when the new one could not be written whole,
// and when there was nothing to compare.
TEST_F(UnattendedRun, FailsWithTheReasonAndKeepsTheOldReport)
{
    TempDir::WriteFile(report, "the old report\n");
    {
        FileSizeLimit limit(300);
        const auto full = RunZandolin({"-o", report, first, second});
        EXPECT_EQ(full.exitStatus, 2);
        ASSERT_EQ(full.err.size(), 1u);
        EXPECT_NE(full.err[0].find(report), std::string::npos);
    }
    EXPECT_EQ(TempDir::ReadFile(report), "the old report\n");
    const auto missing = RunZandolin({"-o", report, first, files.File("gone.txt")});
    EXPECT_EQ(missing.exitStatus, 2);
    ASSERT_FALSE(missing.err.empty());
    EXPECT_NE(missing.err[0].find("gone.txt"), std::string::npos);
    EXPECT_EQ(TempDir::ReadFile(report), "the old report\n");
}

// A file cut short while the run reads it (each time the program has mapped it, on a
// fixed schedule): status 2 with the reason, as the folder comparison gives it, and the
// old report kept. Either side: they are decoded on two threads.
TEST_F(UnattendedRun, AFileCutShortWhileItIsReadFailsWithTheReason)
{
    std::string lines;
    for (int n = 0; n < 20000; ++n)
        lines += "line " + std::to_string(n) + "\n";
    TempDir::WriteFile(report, "the old report\n");
    for (const std::string& cut : {first, second}) {
        TempDir::WriteFile(first, lines);
        TempDir::WriteFile(second, lines + "more\n");
        std::vector<std::unique_ptr<ScopedEnv>> env;
        for (const std::string& entry : ShrinkWhileMappedEnvironment(cut)) {
            const size_t equals = entry.find('=');
            env.push_back(std::make_unique<ScopedEnv>(entry.substr(0, equals).c_str(),
                                                      entry.substr(equals + 1).c_str()));
        }
        const auto run = RunZandolin({"-o", report, first, second});
        EXPECT_EQ(run.exitStatus, 2) << cut;
        EXPECT_EQ(run.err,
                  std::vector<std::string>{cut + ": The file became shorter while it was read"});
        EXPECT_LT(TempDir::ReadFile(cut).size(), lines.size()) << "the file was not cut";
        EXPECT_EQ(TempDir::ReadFile(report), "the old report\n");
    }
}
