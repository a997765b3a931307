// The whole program under test: started as a child process on the test's display with
// its own home and data folders, it shows its window, is asked to close, exits with
// status 0 and has saved its layout and open sessions, which the next start reads back.
#include "Config/SettingsSandbox.h"
#include "ProgramChild.h"
#include "common/HexString.h"
#include "mainframe/StaleTempFolders.h"
#include "support/Cmp.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ProgramStartup : public ::testing::Test
{
protected:
    // Starts the program, waits for its window, closes it; its exit status.
    int RunOnce(const std::vector<std::string>& args)
    {
        ProgramChild program(args);
        EXPECT_TRUE(program.WaitReady());
        program.Terminate();
        return program.Wait();
    }
    // The settings files with every value decoded from its stored hexadecimal form.
    std::string MainSettings() const { return Decoded(sandbox.MainFile()); }
    std::string WindowSettings() const { return Decoded(sandbox.MainFile() + "_vol"); }
    // One setting's line of the decoded main settings: the sessions to reopen are kept
    // in "Open Files List", the saved sessions (with "Last Sessions") apart.
    static std::string LineOf(const std::string& settings, const std::string& key)
    {
        // The file writes the spaces of a key escaped.
        std::string stored;
        for (char c : key)
            stored += c == ' ' ? std::string("\\ ") : std::string(1, c);
        const size_t at = settings.find("\n" + stored + "=");
        return at == std::string::npos
                   ? std::string()
                   : settings.substr(at + 1, settings.find('\n', at + 1) - at - 1);
    }
    std::string OpenFiles() const { return LineOf(MainSettings(), "Open Files List"); }
    std::string SavedSessions() const { return LineOf(MainSettings(), "Session Property"); }
    static std::string Decoded(const std::string& path)
    {
        std::istringstream lines(TempDir::ReadFile(path));
        std::string text;
        for (std::string line; std::getline(lines, line);) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) {
                text += line + "\n";
                continue;
            }
            // A list holds its items "|"-joined, each in hexadecimal.
            std::istringstream items(line.substr(equals + 1));
            std::string value;
            for (std::string item; std::getline(items, item, '|');)
                value += (value.empty() ? "" : "|") + DecodedItem(item);
            text += line.substr(0, equals + 1) + value + "\n";
        }
        return text;
    }
    static std::string DecodedItem(const std::string& item)
    {
        const wxString decoded = orv::FromHexString(wxString::FromUTF8(item));
        return decoded.empty() ? item : std::string(decoded.utf8_str());
    }
    std::string DataFile(const char* name) const
    {
        return sandbox.Root().File(std::string("data/zandolin/") + name);
    }

    SettingsSandbox sandbox;
    TempDir files;
};

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace

TEST_F(ProgramStartup, TwoFilesOpenATextSessionThatTheNextStartReopens)
{
    TempDir::WriteFile(files.File("left.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("right.txt"), "one\nthree\n");
    ASSERT_EQ(RunOnce({files.File("left.txt"), files.File("right.txt")}), 0);

    const std::string first = MainSettings();
    EXPECT_EQ(Count(LineOf(first, "Open Files List"),
                    ";3;" + files.File("left.txt") + ";" + files.File("right.txt")),
              1u)
        << first;
    EXPECT_TRUE(TempDir::Exists(DataFile("commands.xml")));
    EXPECT_TRUE(TempDir::Exists(DataFile("MenuConfig.xml")));
    EXPECT_TRUE(TempDir::Exists(DataFile("ToolConfig.xml")));
    // First run: the default extension lists are written.
    const std::string entry(orv::ToHexString("*.cpp|C++ source file").utf8_str());
    EXPECT_NE(TempDir::ReadFile(sandbox.MainFile()).find(entry), std::string::npos);
    const std::string window = WindowSettings();
    EXPECT_NE(window.find("FramesPerspective="), std::string::npos);
    EXPECT_NE(window.find("OutputWindow"), std::string::npos);
    EXPECT_NE(window.find("State="), std::string::npos);

    // Without arguments the same session comes back, under the same identity.
    ASSERT_EQ(RunOnce({}), 0);
    const std::string second = MainSettings();
    EXPECT_EQ(Count(LineOf(second, "Open Files List"),
                    ";3;" + files.File("left.txt") + ";" + files.File("right.txt")),
              1u)
        << second;
}

// Sessions reopened at start repaint one another as they close at the end: the program
// still exits cleanly, and the next start gets them all again.
TEST_F(ProgramStartup, SeveralReopenedSessionsCloseCleanly)
{
    zdConfig& settings = sandbox.Settings();
    settings.m_openFilesList.clear();
    for (int i = 0; i < 4; ++i) {
        const std::string left = files.File("a" + std::to_string(i) + ".txt");
        const std::string right = files.File("b" + std::to_string(i) + ".txt");
        TempDir::WriteFile(left, "one\ntwo\n");
        TempDir::WriteFile(right, "one\nthree\n");
        settings.m_openFilesList.Add(
            wxString::Format("%08d-0000-0000-0000-000000000000;;3;%s;%s", i, left, right));
    }
    settings.Flush();
    ASSERT_EQ(RunOnce({}), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Count(OpenFiles(), ";3;" + files.File("a" + std::to_string(i) + ".txt")), 1u)
            << MainSettings();
}

// A ";" inside a path is escaped in the saved session, which the next start opens
// with the whole path again.
TEST_F(ProgramStartup, APathHoldingASemicolonComesBackWholeAtTheNextStart)
{
    const std::string odd = files.File("semi;colon.txt");
    TempDir::WriteFile(odd, "one\n");
    TempDir::WriteFile(files.File("plain.txt"), "two\n");
    ASSERT_EQ(RunOnce({odd, files.File("plain.txt")}), 0);
    std::string escaped = odd;
    escaped.replace(escaped.find(';'), 1, "\\;");
    const std::string session = ";3;" + escaped + ";" + files.File("plain.txt");
    EXPECT_EQ(Count(OpenFiles(), session), 1u) << MainSettings();
    ASSERT_EQ(RunOnce({}), 0);
    EXPECT_EQ(Count(OpenFiles(), session), 1u) << MainSettings();
}

// Ended as a log-out ends it, the program keeps its open sessions as the saved group
// "Last Sessions", which the next end replaces.
TEST_F(ProgramStartup, TheSessionsOpenAtTheEndAreKeptInLastSessions)
{
    TempDir::WriteFile(files.File("left.txt"), "one\n");
    TempDir::WriteFile(files.File("right.txt"), "two\n");
    ASSERT_EQ(RunOnce({files.File("left.txt"), files.File("right.txt")}), 0);
    const std::string pair = ";3;" + files.File("left.txt") + ";" + files.File("right.txt");
    EXPECT_EQ(Count(SavedSessions(), "Last Sessions^"), 1u) << SavedSessions();
    EXPECT_EQ(Count(SavedSessions(), pair), 1u) << SavedSessions();
    ASSERT_EQ(RunOnce({}), 0);
    EXPECT_EQ(Count(SavedSessions(), "Last Sessions^"), 1u) << SavedSessions();
    EXPECT_EQ(Count(SavedSessions(), pair), 1u) << SavedSessions();
}

// "-prf NAME" opens the saved session of that name, whatever was open at the last end.
TEST_F(ProgramStartup, ARunProfileOpensTheSavedSessionOfItsName)
{
    TempDir::WriteFile(files.File("p1.txt"), "one\n");
    TempDir::WriteFile(files.File("p2.txt"), "two\n");
    const wxString saved = wxString::Format("0000AAAA-0000-0000-0000-000000000000;Nightly;3;%s;%s",
                                            files.File("p1.txt"), files.File("p2.txt"));
    zdConfig& settings = sandbox.Settings();
    settings.m_sessionProperty.Add("Other^" + saved);
    settings.m_sessionProperty.Add(saved);
    settings.Flush();
    ASSERT_EQ(RunOnce({"-prf", "nightly"}), 0);
    EXPECT_EQ(Count(OpenFiles(), ";Nightly;3;" + files.File("p1.txt")), 1u) << OpenFiles();
}

// A settings file the program may not read (mode 000, for an ordinary user): the
// program says so, runs on defaults and at its end leaves the file as it was, with its
// saved sessions; the next start that can read it has them all.
TEST_F(ProgramStartup, AnUnreadableSettingsFileKeepsItsSavedSessions)
{
    TempDir::WriteFile(files.File("k1.txt"), "one\n");
    TempDir::WriteFile(files.File("k2.txt"), "two\n");
    const wxString saved = wxString::Format("0000BBBB-0000-0000-0000-000000000000;Kept;3;%s;%s",
                                            files.File("k1.txt"), files.File("k2.txt"));
    sandbox.Settings().m_sessionProperty.Add("Group^" + saved);
    sandbox.Settings().m_sessionProperty.Add(saved);
    ASSERT_TRUE(sandbox.Settings().Flush());
    zdConfig::Cleanup();
    const std::string before = TempDir::ReadFile(sandbox.MainFile());
    // The display's key, for the ordinary user's program.
    const char* key = std::getenv("XAUTHORITY");
    const std::string keyCopy = sandbox.Root().File("Xauthority");
    if (key)
        TempDir::WriteFile(keyCopy, TempDir::ReadFile(key));
    const std::string log = sandbox.Root().File("run.log");
    ASSERT_EQ(::chmod(sandbox.MainFile().c_str(), 0), 0);
    const std::string reachable = ProgramForUnprivileged(ZD_PROGRAM_PATH);
    const bool ran = RunUnprivileged(
        [&] {
            if (key)
                ::setenv("XAUTHORITY", keyCopy.c_str(), 1);
            if (!std::freopen(log.c_str(), "w", stdout))
                return false;
            ProgramChild program(reachable, {});
            const bool ready = program.WaitReady();
            program.Terminate();
            return ready && program.Wait() == 0;
        },
        sandbox.Root().Path());
    EXPECT_TRUE(ran);
    EXPECT_EQ(TempDir::ReadFile(sandbox.MainFile()), before);
    EXPECT_NE(TempDir::ReadFile(log).find("cannot be read"), std::string::npos)
        << TempDir::ReadFile(log);
    ASSERT_EQ(::chmod(sandbox.MainFile().c_str(), 0600), 0);
    ASSERT_EQ(RunOnce({}), 0);
    EXPECT_EQ(Count(SavedSessions(), "Group^"), 1u) << SavedSessions();
    EXPECT_EQ(Count(SavedSessions(), ";Kept;3;" + files.File("k1.txt")), 2u) << SavedSessions();
}

TEST_F(ProgramStartup, TheSessionModeFollowsTheFiles)
{
    TempDir::WriteFile(files.File("a.bin"), std::string("\0\1\2\3\0\0\0\0", 8));
    TempDir::WriteFile(files.File("b.bin"), std::string("\0\1\2\4\0\0\0\0", 8));
    ASSERT_EQ(RunOnce({files.File("a.bin"), files.File("b.bin")}), 0);
    EXPECT_EQ(Count(OpenFiles(), ";5;" + files.File("a.bin") + ";" + files.File("b.bin")), 1u);
    EXPECT_NE(MainSettings().find("ReloadActiveSession=5"), std::string::npos);
}

// "rom" with three files: the program copies the first file to the third and opens a
// 2-way session of the copy against the second; neither input changes, and the session
// saved at exit names the copy and the second file.
TEST_F(ProgramStartup, AReadOnlyMergeOpensTheCopyOfTheFirstFileAgainstTheSecond)
{
    const std::string first = files.File("first.txt");
    const std::string second = files.File("second.txt");
    const std::string output = files.File("out put.txt");
    TempDir::WriteFile(first, "one\ntwo\nthree\n");
    TempDir::WriteFile(second, "one\n2\nthree\nfour\n");
    ASSERT_EQ(RunOnce({"-rom", first, second, output}), 0);
    EXPECT_EQ(CmpFirstDifference(first, output), -1);
    EXPECT_EQ(TempDir::ReadFile(first), "one\ntwo\nthree\n");
    EXPECT_EQ(TempDir::ReadFile(second), "one\n2\nthree\nfour\n");
    EXPECT_EQ(Count(OpenFiles(), ";3;" + output + ";" + second), 1u) << MainSettings();
}

// The start-up clean-up takes only this user's folders of runs that have ended.
TEST_F(ProgramStartup, StartingRemovesOnlyFoldersOfEndedRuns)
{
    const std::string tmp = sandbox.Root().File("tmp");
    const std::string ended = tmp + "/11111111-2222-3333-4444-555555555555";
    ASSERT_EQ(::mkdir(ended.c_str(), 0700), 0);
    TempDir::WriteFile(ended + "/.zdx-run.lock", "");
    TempDir::WriteFile(tmp + "/ZDX-shared.txt", "someone else's");
    ASSERT_EQ(RunOnce({}), 0);
    EXPECT_FALSE(TempDir::Exists(ended));
    EXPECT_TRUE(TempDir::Exists(tmp + "/ZDX-shared.txt"));
}

// The web engine and its libraries load with the first page shown, not with the program.
TEST_F(ProgramStartup, TheWebEngineIsNotLoadedAtStart)
{
    ProgramChild program({});
    ASSERT_TRUE(program.WaitReady());
    const std::string maps = TempDir::ReadFile("/proc/" + std::to_string(program.Pid()) + "/maps");
    program.Terminate();
    EXPECT_EQ(program.Wait(), 0);
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.find("libwebkit2gtk"), std::string::npos);
    EXPECT_EQ(maps.find("libwx_gtk3u_webview"), std::string::npos);
}

// A text compare opened from the command line maps no library of a feature it does not
// use; each loads when its feature is first used.
TEST_F(ProgramStartup, ATextCompareLoadsNoLibraryOfAnUnusedFeature)
{
    TempDir::WriteFile(files.File("left.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("right.txt"), "one\nthree\n");
    ProgramChild program({files.File("left.txt"), files.File("right.txt")});
    ASSERT_TRUE(program.WaitReady());
    const std::string maps = TempDir::ReadFile("/proc/" + std::to_string(program.Pid()) + "/maps");
    program.Terminate();
    EXPECT_EQ(program.Wait(), 0);
    ASSERT_FALSE(maps.empty());
    for (const char* library :
         {"libcurl", "libgnutls", "libssl", "libkrb5", "libldap", "libwx_gtk3u_html"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
}

// The run's private temporary folder goes when the run ends (here asked to close as a
// log-out does); a running instance's folder stays.
TEST_F(ProgramStartup, TheRunsTemporaryFolderGoesAndARunningInstancesStays)
{
    const std::string tmp = sandbox.Root().File("tmp");
    const std::string running = tmp + "/22222222-3333-4444-5555-666666666666";
    ASSERT_EQ(::mkdir(running.c_str(), 0700), 0);
    const int lock = HoldRunLock(running); // held by this process as by a running instance
    ASSERT_GE(lock, 0);
    TempDir::WriteFile(files.File("left.txt"), "one\ntwo\n");
    TempDir::WriteFile(files.File("right.txt"), "one\nthree\n");
    const std::set<std::string> before = TempDir::Names(tmp);

    ProgramChild program({files.File("left.txt"), files.File("right.txt")});
    ASSERT_TRUE(program.WaitReady());
    const std::set<std::string> during = TempDir::Names(tmp);
    EXPECT_EQ(during.size(), before.size() + 1); // its own folder
    program.Terminate();
    EXPECT_EQ(program.Wait(), 0);

    const std::set<std::string> after = TempDir::Names(tmp);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(TempDir::Exists(running + "/.zdx-run.lock"));
    ::close(lock);
}
