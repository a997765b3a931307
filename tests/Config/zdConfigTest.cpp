/*
 * Checks the settings store from its files to its members and back. zdConfig reads a main and a
 * volatile file into public members when Instance is first called, and Flush or Cleanup writes the
 * changed ones. Most tests write a file by hand, start the store, change a member, end the run
 * with Cleanup and look at the bytes on disk. One instance serves the whole process, so a second
 * run can begin only after Cleanup. Depending on version, damage and permissions, a file is
 * loaded, reset with a backup or left alone.
 */
#include "Config/zdConfig.h"

#include "Config/SettingsFile.h"

#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <wx/fileconf.h>
#include <wx/mstream.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Every test runs against its own home, data and temporary folders.
class zdConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old values have to be taken before setenv replaces them below.
        Remember("HOME");
        Remember("XDG_DATA_HOME");
        Remember("TMPDIR");
        ::mkdir(tmp_.File("tmp").c_str(), 0700);
        ::setenv("HOME", tmp_.File("home").c_str(), 1);
        ::setenv("XDG_DATA_HOME", tmp_.File("data").c_str(), 1);
        ::setenv("TMPDIR", tmp_.File("tmp").c_str(), 1);
        // Comes after the environment is changed, because the folders are worked out from it;
        // called earlier, it would find the real user's settings.
        zdConfig::SetupPaths(wxString(), wxString());
    }

    void TearDown() override
    {
        // Ends the run first, while the test's own folders are still in place, because Cleanup can
        // write the files.
        zdConfig::Cleanup();
        for (const auto& [name, value] : saved_) {
            if (value.first)
                ::setenv(name.c_str(), value.second.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

    std::string MainFile() const { return tmp_.File("data/zandolin/zdx.conf"); }
    std::string VolatileFile() const { return MainFile() + "_vol"; }

    // What a file holds, as the toolkit reads it back.
    static wxString Stored(const std::string& path, const wxString& entry)
    {
        const std::string bytes = TempDir::ReadFile(path);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxFileConfig config(stream);
        // The marker stands for an entry that is not in the file, which an empty result could not
        // tell from an empty value.
        return config.Read(entry, "<missing>");
    }

    TempDir tmp_;

private:
    void Remember(const char* name)
    {
        const char* value = std::getenv(name);
        saved_[name] = {value != nullptr, value ? value : ""};
    }

    // The flag tells a variable that was not set from one set to an empty text. TearDown has to
    // unset the first kind and not set it to "".
    std::map<std::string, std::pair<bool, std::string>> saved_;
};

TEST_F(zdConfigTest, FirstStartCreatesBothFilesAndLoadsDefaults)
{
    zdConfig* config = zdConfig::Instance();
    EXPECT_TRUE(config->m_configFileCreated);
    EXPECT_TRUE(TempDir::Exists(MainFile()));
    EXPECT_TRUE(TempDir::Exists(VolatileFile()));
    EXPECT_EQ(config->m_tabStopValue, 2);
    EXPECT_TRUE(config->m_scrollableMap);
    EXPECT_FALSE(config->m_disableWORDParsing);
    EXPECT_EQ(config->m_ignoreFoldersFileTypes, "*.svn");
    EXPECT_EQ(config->m_state, wxRect(-1, -1, 900, 700));
    // Get(false) returns the toolkit's global configuration object without making one. It exists
    // while the store runs, and Cleanup takes it away again, as the last line of this test checks.
    EXPECT_EQ(wxConfigBase::Get(false) != nullptr, true);

    // Ends the run so that the files hold all that a first start leaves behind.
    zdConfig::Cleanup();
    EXPECT_EQ(Stored(MainFile(), "Settings/Config Version"), "5");
    EXPECT_EQ(Stored(VolatileFile(), "Settings/Config Version"), "5");
    // Unchanged values stay out of the file, except where the default's text is
    // not the text the writer produces.
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "<missing>");
    EXPECT_EQ(Stored(MainFile(), "Settings/DisableWORDParsing"), "false");
    // This is "*.svn" in hexadecimal: 2A is the star, 2E the dot, and 73, 76 and 6E are the
    // letters.
    EXPECT_EQ(Stored(MainFile(), "IgnoreOptions/IgnoreFoldersFileTypes"), "2A2E73766E");
    EXPECT_EQ(Stored(VolatileFile(), "Settings/State"), "<missing>");
    EXPECT_EQ(wxConfigBase::Get(false), nullptr);
}

TEST_F(zdConfigTest, EveryCatalogueRowHasItsOwnMemberAndKey)
{
    const auto& rows = zdConfig::Instance()->Settings();
    EXPECT_EQ(rows.size(), 276u);
    std::set<std::string> keys;
    std::set<const void*> members;
    for (const zdSettingRow& row : rows) {
        // insert reports false for a key already in the set, so a doubled key is named by its own
        // message.
        EXPECT_TRUE(keys.insert(std::string(row.group) + "/" + row.key).second) << row.key;
        // The rows hold pointers to members of different types. Turned into plain addresses they
        // fit in one set, and two rows bound to the same member would make it smaller than the
        // table.
        members.insert(std::visit([](auto* member) -> const void* { return member; }, row.member));
    }
    EXPECT_EQ(members.size(), rows.size());
    EXPECT_EQ(keys.count("Settings/BetaValue"), 1u);
    // The sum is 1 only if the find history is listed under exactly one of the two groups.
    EXPECT_EQ(keys.count("Find/Replace/FindHistory") + keys.count("Settings/FindHistory"), 1u);
}

TEST_F(zdConfigTest, HandWrittenSettingsAreReadAndUnknownKeysKept)
{
    // Written the way the toolkit stores it: blanks in keys carry a backslash and strings are
    // hexadecimal. 2A2E747874 is "*.txt", and 3432 is "42".
    TempDir::WriteFile(MainFile(), "[Settings]\n"
                                   "Config Version=5\n"
                                   "TabStopValue=4\n"
                                   "Show\\ Line\\ Numbers=FALSE\n"
                                   "State=1|2|3|4\n"
                                   "Explorer\\ Filter=2A2E747874\n"
                                   "Unknown\\ Key=kept\n"
                                   "[Settings/Go to Line]\n"
                                   "Column=3432\n"
                                   "[Layout]\n"
                                   "DefaultLayout=not-a-number\n");
    TempDir::WriteFile(VolatileFile(), "[Settings]\nConfig Version=5\nLastActiveCfgPage=3\n"
                                       "State=10|20|30|40\n");
    zdConfig* config = zdConfig::Instance();
    EXPECT_FALSE(config->m_configFileCreated);
    EXPECT_EQ(config->m_tabStopValue, 4);
    EXPECT_FALSE(config->m_showLineNumbers);
    EXPECT_EQ(config->m_explorerFilter, "*.txt");
    EXPECT_EQ(config->m_goToLineColumn, "42");
    EXPECT_EQ(config->m_lastActiveCfgPage, 3);
    // State stands in both files with different numbers. It belongs to the volatile file, so the
    // 1|2|3|4 in the main file has no effect.
    EXPECT_EQ(config->m_state, wxRect(10, 20, 30, 40));

    ASSERT_TRUE(config->Flush());
    // The store has no row for this key, and a save must still carry it over.
    EXPECT_EQ(Stored(MainFile(), "Settings/Unknown Key"), "kept");
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "4");
    // The file said FALSE; the save puts the writer's own spelling in its place.
    EXPECT_EQ(Stored(MainFile(), "Settings/Show Line Numbers"), "false");
}

// What the program says is saved is in the file at once, as if the program died right
// after; the settings it has not saved yet are not.
TEST_F(zdConfigTest, ASettingFlushedAloneIsOnDiskAndTheOthersWait)
{
    zdConfig* config = zdConfig::Instance();
    config->m_sessionProperty.clear();
    config->m_sessionProperty.push_back("a saved session");
    config->m_tabStopValue = 7;
    ASSERT_TRUE(config->FlushSetting(&config->m_sessionProperty));
    // The file keeps a list's item as the hexadecimal of its bytes.
    EXPECT_NE(TempDir::ReadFile(MainFile()).find("612073617665642073657373696F6E"),
              std::string::npos)
        << TempDir::ReadFile(MainFile());
    // The new tab stop is still only in memory: saving one setting must not take the others along.
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "<missing>");
    // A setting is named by the address of its member. This address belongs to none, so the call
    // must refuse it.
    const int none = 0;
    EXPECT_FALSE(config->FlushSetting(&none));
}

TEST_F(zdConfigTest, VersionGateResetsOnlyTheOutdatedFile)
{
    // Each file carries its own version. The main file is current and keeps its 7, while the
    // volatile one is at 4 and loses its 3.
    TempDir::WriteFile(MainFile(), "[Settings]\nConfig Version=5\nTabStopValue=7\n");
    TempDir::WriteFile(VolatileFile(), "[Settings]\nConfig Version=4\nLastActiveCfgPage=3\n");
    zdConfig* config = zdConfig::Instance();
    EXPECT_EQ(config->m_tabStopValue, 7);
    EXPECT_EQ(config->m_lastActiveCfgPage, 0);
    // Loading has already emptied the outdated file. Its new version is written only by a later
    // save, so at this point it holds nothing.
    EXPECT_EQ(TempDir::ReadFile(VolatileFile()), "");
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "7");
}

TEST_F(zdConfigTest, VersionMustBeExactlyFive)
{
    // "05" is the same number as 5 and is still not accepted. Of the five stamps only the last
    // lets the 7 through; the others leave the default, 2.
    for (const char* stamp : {"05", "4", "", "6", "5"}) {
        TempDir::WriteFile(MainFile(), std::string("[Settings]\nConfig Version=") + stamp +
                                           "\nTabStopValue=7\n");
        EXPECT_EQ(zdConfig::Instance()->m_tabStopValue, stamp == std::string("5") ? 7 : 2) << stamp;
        // Without this the next round would get the same instance again and not read the new file.
        zdConfig::Cleanup();
    }
}

TEST_F(zdConfigTest, OnlyChangedValuesAreWrittenAndStayOnceWritten)
{
    zdConfig* config = zdConfig::Instance();
    ASSERT_TRUE(config->Flush());
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "<missing>");
    config->m_tabStopValue = 5;
    config->m_findHistory = "needle";
    ASSERT_TRUE(config->Flush());
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "5");
    // 2 is the default, but the file already holds 5. Leaving the default out now would bring the
    // 5 back at the next start, so a key once written has to be written again.
    config->m_tabStopValue = 2;
    ASSERT_TRUE(config->Flush());
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "2");
    zdConfig::Cleanup();
    EXPECT_EQ(zdConfig::Instance()->m_findHistory, "needle");
}

TEST_F(zdConfigTest, KeysWithSlashesLiveInNestedGroups)
{
    zdConfig* config = zdConfig::Instance();
    config->m_goToLineColumn = "12";
    ASSERT_TRUE(config->Flush());
    const std::string text = TempDir::ReadFile(MainFile());
    // The slash in the key works as a path for the toolkit: the part before it becomes a nested
    // group, and Column is the key inside. The value 3132 is "12" in hexadecimal.
    EXPECT_NE(text.find("[Settings/Go\\ to\\ Line]"), std::string::npos) << text;
    EXPECT_NE(text.find("Column=3132"), std::string::npos) << text;
}

TEST_F(zdConfigTest, GroupKeysAndStringAccess)
{
    zdConfig* config = zdConfig::Instance();
    EXPECT_TRUE(config->WriteString("Settings", "Extra", "x", ZD_MAIN));
    EXPECT_EQ(config->GetString("Settings", "Extra", "d", ZD_MAIN), "x");
    // The key was written to the main file only, so the volatile file answers with the default
    // passed in.
    EXPECT_EQ(config->GetString("Settings", "Extra", "d", ZD_VOLATILE), "d");
    wxArrayString keys;
    config->GetGroupKeys("Settings", keys, ZD_MAIN);
    EXPECT_NE(keys.Index("Config Version"), wxNOT_FOUND);
    EXPECT_NE(keys.Index("Extra"), wxNOT_FOUND);
    wxArrayString none;
    // A group that does not exist leaves the array empty and is no error.
    config->GetGroupKeys("No Such Group", none, ZD_MAIN);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(config->DeleteString("Settings", "Extra", ZD_MAIN));
    EXPECT_EQ(config->GetString("Settings", "Extra", "d", ZD_MAIN), "d");
}

TEST_F(zdConfigTest, FailedWriteLeavesTheOldFile)
{
    zdConfig* config = zdConfig::Instance();
    // Gives the file a known good state of some length, to be compared after the failed save.
    config->m_findHistory = std::string(200, 'x');
    ASSERT_TRUE(config->Flush());
    const std::string before = TempDir::ReadFile(MainFile());
    config->m_findHistory = std::string(300, 'y');

    // A file-size limit makes every write past a few bytes fail, for root too.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
    // would end the whole test process.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again.
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept until the limit and the signal handler are back, since a failing check
    // may have to write its message to a file.
    const bool flushed = config->Flush();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(flushed);
    EXPECT_EQ(TempDir::ReadFile(MainFile()), before);
}

TEST_F(zdConfigTest, ReadOnlyFolderLeavesTheOldFile)
{
    TempDir::WriteFile(MainFile(), "[Settings]\nConfig Version=5\nTabStopValue=7\n");
    TempDir::WriteFile(VolatileFile(), "[Settings]\nConfig Version=5\n");
    const std::string folder = tmp_.File("data/zandolin");
    const std::string before = TempDir::ReadFile(MainFile());
    // Permission bits do not hold back root, so this run goes through RunUnprivileged. Its outcome
    // comes back as one bool and is checked outside.
    const bool ok = RunUnprivileged(
        [&] {
            ::chmod(folder.c_str(), 0500);
            // With 0500 the folder can be listed and entered, but no file can be made or renamed
            // in it, so a new version of the settings cannot be put in place.
            zdConfig* config = zdConfig::Instance();
            config->m_tabStopValue = 9;
            const bool flushed = config->Flush();
            zdConfig::Cleanup();
            return !flushed;
        },
        tmp_.Path());
    ::chmod(folder.c_str(), 0700);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TempDir::ReadFile(MainFile()), before);
}

TEST_F(zdConfigTest, UnreadableFileIsLeftAloneAndDefaultsServe)
{
    const std::string contents = "[Settings]\nConfig Version=5\nTabStopValue=7\n";
    TempDir::WriteFile(MainFile(), contents);
    ::chmod(MainFile().c_str(), 0);
    const bool ok = RunUnprivileged(
        [&] {
            zdConfig* config = zdConfig::Instance();
            const bool defaults = config->m_tabStopValue == 2;
            config->m_tabStopValue = 9;
            const bool flushed = config->Flush();
            zdConfig::Cleanup();
            // Both must hold: the 7 in the file was not seen, and the changed value was not
            // reported as saved.
            return defaults && !flushed;
        },
        tmp_.Path());
    EXPECT_TRUE(ok);
    ::chmod(MainFile().c_str(), 0600);
    // The bits were put back just above, as the file could not be opened for this comparison
    // otherwise.
    EXPECT_EQ(TempDir::ReadFile(MainFile()), contents);
}

// Bytes that are no text are damage; any text the reader decodes is not, whatever its
// shape (the version gate resets such a file and keeps a backup).
TEST(SettingsFileDamage, BytesThatAreNoTextAreDamage)
{
    // Tabs and line ends are text, while a zero byte or an escape character is damage, except for
    // the zeros of UTF-16 behind its mark. Whether the text makes sense as settings plays no part.
    // Cases with zero bytes give their length, or the string would end at the first one.
    const struct
    {
        std::string bytes;
        bool damaged;
    } cases[] = {
        {"", false},
        {"[Settings]\r\nConfig Version=5\r\nName=\tcaf\xc3\xa9\n", false},
        {"garbage without a version\n", false},
        {"[Settings]\nName=caf\xe9\n", false},             // Latin-1
        {"\xef\xbb\xbf[Settings]\n", false},               // UTF-8 with its mark
        {std::string("\xff\xfe[\0S\0]\0\n\0", 10), false}, // UTF-16 with its mark
        {std::string("[Settings]\nConfig Version=5\n\0\0\0", 31), true},
        {"\x7f"
         "ELF\x02\x01\x01\x03garbage",
         true},
        {"[Settings]\x1b[0m\n", true},
    };
    for (const auto& row : cases)
        EXPECT_EQ(zdSettingsFile::DamageOf(row.bytes).empty(), !row.damaged) << row.bytes;
}

// A damaged file is named, never read and never written: defaults serve, changes last
// for the run, and no backup or reset replaces it.
TEST_F(zdConfigTest, ADamagedFileIsNamedAndLeftAsItIs)
{
    // The bytes include a proper [Settings] line, and the file still counts as damaged as a whole.
    // The length is given because of the zero bytes in the middle.
    const std::string garbage("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[Settings]\n", 29);
    // The files take turns, so the checks also show that damage to one is not reported for the
    // other.
    for (const bool isVolatile : {ZD_MAIN, ZD_VOLATILE}) {
        const std::string file = isVolatile ? VolatileFile() : MainFile();
        std::filesystem::create_directories(tmp_.File("data/zandolin"));
        TempDir::WriteFile(file, garbage);
        zdConfig* config = zdConfig::Instance();
        EXPECT_EQ(config->Damage(isVolatile), "it holds bytes that are not text");
        EXPECT_EQ(config->Damage(!isVolatile), "");
        // One value of each file is changed, so the damaged one has something to save in either
        // round, and Flush has to report that it could not.
        config->m_tabStopValue = 9;
        config->m_lastActiveCfgPage = 3;
        EXPECT_FALSE(config->Flush());
        zdConfig::Cleanup();
        EXPECT_EQ(TempDir::ReadFile(file), garbage);
        EXPECT_FALSE(TempDir::Exists(file + ".bak"));
        // Takes the damaged file away, so that in the next round only the other one is damaged.
        std::filesystem::remove(file);
    }
    TempDir::WriteFile(MainFile(), "[Settings]\nConfig Version=5\n");
    ::chmod(MainFile().c_str(), 0);
    EXPECT_TRUE(RunUnprivileged(
        [] {
            // The text includes the system's reason, so a file that cannot be opened is told apart
            // from one with bad bytes.
            const bool named =
                zdConfig::Instance()->Damage(ZD_MAIN) == "it cannot be read (Permission denied)";
            zdConfig::Cleanup();
            return named;
        },
        tmp_.Path()));
}

TEST_F(zdConfigTest, SessionTempFolderIsNewAndPrivate)
{
    const wxString first = zdConfig::CreateSessionTempDir();
    const wxString second = zdConfig::CreateSessionTempDir();
    // An empty path means failure, and the checks below need a real folder.
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(wxFileName(first).GetFullName().length(), 36u);
    EXPECT_TRUE(first.StartsWith(wxString(tmp_.File("tmp/"))));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(first.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The flag adds the closing separator, which makes the path one character longer.
    EXPECT_EQ(zdConfig::Instance()->TempPath(false).length() + 1,
              zdConfig::Instance()->TempPath(true).length());
}

TEST_F(zdConfigTest, SessionTempFolderFailureIsReported)
{
    // TMPDIR now names a plain file, and no folder can be made inside one. The failure has to come
    // back as an empty text and not as a path that does not exist.
    TempDir::WriteFile(tmp_.File("not-a-folder"), "x");
    ::setenv("TMPDIR", tmp_.File("not-a-folder").c_str(), 1);
    EXPECT_EQ(zdConfig::CreateSessionTempDir(), wxString());
}

TEST_F(zdConfigTest, PathsLieInTheUserDataFolder)
{
    EXPECT_EQ(zdConfig::ConfigFilePath(), wxString(MainFile()));
    EXPECT_EQ(zdConfig::VolatileFilePath(), wxString(VolatileFile()));
    EXPECT_EQ(zdConfig::ConfigPath(true), wxString(tmp_.File("data/zandolin/")));
    EXPECT_EQ(zdConfig::ConfigPath(false), wxString(tmp_.File("data/zandolin")));
    EXPECT_EQ(zdConfig::CommonConfigPath(false), wxString(tmp_.File("data/Orvanesoft/Common")));
    EXPECT_TRUE(zdConfig::CommonConfigPath(true).EndsWith("/"));
    EXPECT_FALSE(zdConfig::BinPath(false).empty());
    struct stat info
    {
    };
    // The folder exists by now without the test having made it, and only its owner may enter.
    ASSERT_EQ(::stat(tmp_.File("data/Orvanesoft/Common").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(zdConfigTest, ConfigLocationWinsWhenItsFolderHoldsASettingsFile)
{
    const std::string other = tmp_.File("other");
    ::mkdir(other.c_str(), 0700);
    ::mkdir((other + "/B").c_str(), 0700);
    // An empty file is enough: what counts for the choice of folder is that it exists.
    TempDir::WriteFile(other + "/zdx.conf", "");

    zdConfig::SetupPaths(wxString(), wxString(other + "/"));
    EXPECT_EQ(zdConfig::ConfigFilePath(), wxString(other + "/zdx.conf"));
    // Without a trailing separator the last component is taken as a file name.
    zdConfig::SetupPaths(wxString(), wxString(other + "/B"));
    EXPECT_EQ(zdConfig::ConfigFilePath(), wxString(other + "/zdx.conf"));
    // The closing slash makes B the folder itself. It holds no settings file, so the choice falls
    // back to the usual place in the data folder.
    zdConfig::SetupPaths(wxString(), wxString(other + "/B/"));
    EXPECT_EQ(zdConfig::ConfigFilePath(), wxString(MainFile()));
}

TEST_F(zdConfigTest, PrintFontFallbacks)
{
    zdConfig* config = zdConfig::Instance();
    // With nothing changed, the getters give this face and family. Values set in the members come
    // back as they are.
    EXPECT_EQ(config->PSFontFaceNew(), "DejaVu Serif");
    EXPECT_EQ(config->PSFontFamilyNew(), 70);
    config->m_psFontFace = "Serif";
    config->m_psFontFamily = 74;
    EXPECT_EQ(config->PSFontFaceNew(), "Serif");
    EXPECT_EQ(config->PSFontFamilyNew(), 74);
}

} // namespace

namespace {

// Gives 0 if the file cannot be looked up, so a missing file fails the comparison with the
// expected bits. The mask keeps the set-id and sticky bits as well as the permissions.
unsigned ModeBits(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0u;
}

} // namespace

TEST_F(zdConfigTest, AResetKeepsTheOldFileAsABackupAndItsPermissionBits)
{
    for (const std::string& file : {MainFile(), VolatileFile()}) {
        std::filesystem::create_directories(tmp_.File("data/zandolin"));
        const std::string first = "[Settings]\nConfig Version=4\nTabStopValue=7\n";
        TempDir::WriteFile(file, first);
        ::chmod(file.c_str(), 0640);
        // Instance followed by Cleanup is one full run: loading finds version 4 and makes the
        // backup, and ending the run writes the new file.
        zdConfig::Instance();
        zdConfig::Cleanup();
        EXPECT_EQ(TempDir::ReadFile(file + ".bak"), first) << file;
        EXPECT_EQ(ModeBits(file + ".bak"), 0640u) << file;
        // The new file takes over the bits of the old one, and the backup has them too.
        EXPECT_EQ(ModeBits(file), 0640u) << file;
        EXPECT_EQ(Stored(file, "Settings/Config Version"), "5");
        // A second reset takes the next free name.
        const std::string second = "garbage without a version\n";
        // A text without a version counts as outdated and not as damaged, so this file is reset
        // like the first.
        TempDir::WriteFile(file, second);
        zdConfig::Instance();
        zdConfig::Cleanup();
        // The earlier backup must not be overwritten, or a second reset would lose the user's
        // first file.
        EXPECT_EQ(TempDir::ReadFile(file + ".bak"), first) << file;
        EXPECT_EQ(TempDir::ReadFile(file + ".bak1"), second) << file;
    }
}

TEST_F(zdConfigTest, ANewerProgramsFileIsLeftUntouchedAndDefaultsServe)
{
    // A version above 5 is treated unlike one below it: the file is neither read nor reset, and no
    // backup is made, so the newer program finds its settings again.
    const std::string newer = "[Settings]\nConfig Version=6\nTabStopValue=7\nLastActiveCfgPage=3\n";
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    TempDir::WriteFile(MainFile(), newer);
    TempDir::WriteFile(VolatileFile(), newer);
    zdConfig* config = zdConfig::Instance();
    EXPECT_EQ(config->m_tabStopValue, 2);
    EXPECT_EQ(config->m_lastActiveCfgPage, 0);
    config->m_tabStopValue = 9;
    // Must report failure, because the change to the tab stop is kept in memory only.
    EXPECT_FALSE(config->Flush());
    EXPECT_EQ(config->m_tabStopValue, 9) << "changes last for the run";
    zdConfig::Cleanup();
    EXPECT_EQ(TempDir::ReadFile(MainFile()), newer);
    EXPECT_EQ(TempDir::ReadFile(VolatileFile()), newer);
    EXPECT_FALSE(TempDir::Exists(MainFile() + ".bak"));
}

TEST_F(zdConfigTest, ALinkedFileIsWrittenThroughToItsTarget)
{
    const std::string contents = "[Settings]\nConfig Version=5\nTabStopValue=7\n";
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    std::filesystem::create_directories(tmp_.File("home/dotfiles"));
    const std::string target = tmp_.File("home/dotfiles/zdx.conf");
    TempDir::WriteFile(target, contents);
    ::chmod(target.c_str(), 0640);
    // The link stands in the usual place and leads to a file under this test's HOME, which is
    // where a link may lead.
    ASSERT_EQ(::symlink(target.c_str(), MainFile().c_str()), 0);
    zdConfig* config = zdConfig::Instance();
    EXPECT_EQ(config->m_tabStopValue, 7);
    config->m_tabStopValue = 9;
    EXPECT_TRUE(config->Flush());
    zdConfig::Cleanup();
    // A new file renamed over the path would replace the link and leave the target at 7. The save
    // has to reach the target and keep its bits.
    EXPECT_TRUE(std::filesystem::is_symlink(MainFile()));
    EXPECT_EQ(Stored(target, "Settings/TabStopValue"), "9");
    EXPECT_EQ(ModeBits(target), 0640u);
}

TEST_F(zdConfigTest, ALinkOutOfTheUsersFilesIsLeftAlone)
{
    const std::string contents = "[Settings]\nConfig Version=5\nTabStopValue=7\n";
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    std::filesystem::create_directories(tmp_.File("elsewhere"));
    std::filesystem::create_directories(tmp_.File("home/folder"));
    // This target lies in neither the home nor the data folder of the test. The second target is
    // inside the home folder but is a folder itself, so both links must be refused.
    const std::string outside = tmp_.File("elsewhere/zdx.conf");
    TempDir::WriteFile(outside, contents);
    for (const std::string& target : {outside, tmp_.File("home/folder")}) {
        // Removes the link of the round before and not what it leads to; in the first round there
        // is nothing to remove, which is no error.
        std::filesystem::remove(MainFile());
        ASSERT_EQ(::symlink(target.c_str(), MainFile().c_str()), 0);
        zdConfig* config = zdConfig::Instance();
        // The outside file says 7, so the default shows that the link was not even followed for
        // reading.
        EXPECT_EQ(config->m_tabStopValue, 2) << target;
        config->m_tabStopValue = 9;
        EXPECT_FALSE(config->Flush()) << target;
        zdConfig::Cleanup();
        EXPECT_TRUE(std::filesystem::is_symlink(MainFile())) << target;
    }
    EXPECT_EQ(TempDir::ReadFile(outside), contents);
    EXPECT_TRUE(std::filesystem::is_directory(tmp_.File("home/folder")));
}

TEST_F(zdConfigTest, AReadOnlyFileIsNotReplacedAndChangesLastForTheRun)
{
    const std::string contents = "[Settings]\nConfig Version=5\nTabStopValue=7\n";
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    TempDir::WriteFile(MainFile(), contents);
    ::chmod(MainFile().c_str(), 0400);
    zdConfig* config = zdConfig::Instance();
    // Unlike a damaged or newer file, a read-only one is still loaded; only saving to it is
    // refused.
    EXPECT_EQ(config->m_tabStopValue, 7);
    config->m_tabStopValue = 9;
    EXPECT_FALSE(config->Flush());
    EXPECT_EQ(config->m_tabStopValue, 9);
    zdConfig::Cleanup();
    // The folder itself would let a new file be renamed over this one, so the store has to respect
    // the bits of the file.
    EXPECT_EQ(TempDir::ReadFile(MainFile()), contents);
    EXPECT_EQ(ModeBits(MainFile()), 0400u);
}

// The file's reader drops a key's trailing blanks; two keys have one. Each later run
// must read the last value stored, and the file must hold the key once.
TEST_F(zdConfigTest, KeysEndingInABlankKeepTheirValueAcrossRuns)
{
    // Each round stores two numbers and reads them back in a new run. They go up, down to 0 and up
    // again, so a stale line left from an earlier round would show.
    for (int count : {7, 9, 0, 12}) {
        zdConfig* config = zdConfig::Instance();
        config->m_ignoreFirstSpecifiedNumbersOfLines = count;
        config->m_ignoreLastSpecifiedNumbersOfLines = count + 1;
        ASSERT_TRUE(config->Flush());
        zdConfig::Cleanup();
        config = zdConfig::Instance();
        EXPECT_EQ(config->m_ignoreFirstSpecifiedNumbersOfLines, count);
        EXPECT_EQ(config->m_ignoreLastSpecifiedNumbersOfLines, count + 1);
        zdConfig::Cleanup();
    }
    const std::string bytes = TempDir::ReadFile(MainFile());
    size_t lines = 0;
    // Goes on one character after each hit, so each place where the key occurs is counted. A count
    // above 1 would mean that a save added a second line and did not replace the first.
    for (size_t at = bytes.find("Ignore\\ First"); at != std::string::npos;
         at = bytes.find("Ignore\\ First", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
}

// Another run on the same settings folder saves while this one runs (it read the file
// before, and saves before this one ends). Each run's own changes survive; a key both
// changed keeps the last writer's value.
struct SharedFolderCase
{
    const char* name;
    const char* before;                                        // the file both runs read
    const char* otherSaved;                                    // what the other run wrote meanwhile
    std::function<void(zdConfig&)> change;                     // this run's change
    std::vector<std::pair<const char*, const char*>> expected; // entry, value after
};

// GoogleTest finds this function by the argument's type and prints the case's name; otherwise it
// would show the raw bytes of the struct.
void PrintTo(const SharedFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class SharedSettingsFolder : public zdConfigTest,
                             public ::testing::WithParamInterface<SharedFolderCase>
{
};

// The text both runs start from. A case differs from it by what the other run saved and by what
// this run changes.
const char kBoth[] = "[Settings]\nConfig Version=5\nTabStopValue=7\nShow\\ Line\\ Numbers=true\n";

// In the third case this run read a tab stop of 7 and left it alone, so the 8 now in the file
// stays and only ShowTabs is added. Merging needs a file of the same version. With version 4 the
// other text is dropped whole: the tab stop is 7 and not 9, and its ShowTabs is gone.
const SharedFolderCase kSharedFolderCases[] = {
    {"OtherKeysOfBothStay",
     kBoth,
     "[Settings]\nConfig Version=5\nTabStopValue=7\nShow\\ Line\\ Numbers=true\nShowTabs=true\n",
     [](zdConfig& c) { c.m_showLineNumbers = false; },
     {{"Settings/ShowTabs", "true"},
      {"Settings/Show Line Numbers", "false"},
      {"Settings/TabStopValue", "7"}}},
    {"TheLastWriterWinsAKeyBothChanged",
     kBoth,
     "[Settings]\nConfig Version=5\nTabStopValue=8\nShow\\ Line\\ Numbers=true\n",
     [](zdConfig& c) { c.m_tabStopValue = 4; },
     {{"Settings/TabStopValue", "4"}}},
    {"AKeyTheOtherChangedAndThisDidNotKeepsTheOthersValue",
     kBoth,
     "[Settings]\nConfig Version=5\nTabStopValue=8\nShow\\ Line\\ Numbers=true\n",
     [](zdConfig& c) { c.m_showTabs = true; },
     {{"Settings/TabStopValue", "8"}, {"Settings/ShowTabs", "true"}}},
    {"AKeyTheOtherRemovedStaysRemoved",
     kBoth,
     "[Settings]\nConfig Version=5\nTabStopValue=7\n",
     [](zdConfig& c) { c.m_showTabs = true; },
     {{"Settings/Show Line Numbers", "<missing>"}, {"Settings/ShowTabs", "true"}}},
    {"AGroupTheOtherAddedStays",
     kBoth,
     "[Settings]\nConfig Version=5\nTabStopValue=7\nShow\\ Line\\ Numbers=true\n"
     "[Settings/Go to Line]\nColumn=3432\n",
     [](zdConfig& c) { c.m_tabStopValue = 3; },
     {{"Settings/Go to Line/Column", "3432"}, {"Settings/TabStopValue", "3"}}},
    {"AnEmptiedFileGetsThisRunsSettingsWhole",
     kBoth,
     "",
     [](zdConfig& c) { c.m_showTabs = true; },
     {{"Settings/ShowTabs", "true"}, {"Settings/TabStopValue", "7"}}},
    {"AFileOfAnotherVersionIsReplacedWhole",
     kBoth,
     "[Settings]\nConfig Version=4\nTabStopValue=9\nShowTabs=true\n",
     [](zdConfig& c) { c.m_showLineNumbers = false; },
     {{"Settings/Config Version", "5"},
      {"Settings/TabStopValue", "7"},
      {"Settings/ShowTabs", "<missing>"},
      {"Settings/Show Line Numbers", "false"}}},
};

TEST_P(SharedSettingsFolder, EachRunKeepsTheOthersChanges)
{
    const SharedFolderCase& c = GetParam();
    TempDir::WriteFile(MainFile(), c.before);
    // Loads the first text. It has to come before the next write, which stands for the other run
    // saving in the meantime.
    zdConfig* config = zdConfig::Instance();
    TempDir::WriteFile(MainFile(), c.otherSaved);
    c.change(*config);
    // Ending the run saves it. What this run changed goes into the file as it is now, not as it
    // was when loaded.
    zdConfig::Cleanup();
    for (const auto& [entry, value] : c.expected)
        EXPECT_EQ(Stored(MainFile(), entry), value) << entry << "\n"
                                                    << TempDir::ReadFile(MainFile());
}

INSTANTIATE_TEST_SUITE_P(zdConfigTest, SharedSettingsFolder,
                         ::testing::ValuesIn(kSharedFolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A save in the middle of a run counts as read: the other run's later change of a key
// this run left alone is not undone at this run's end.
TEST_F(zdConfigTest, AFlushedChangeIsNotWrittenAgainOverALaterOne)
{
    TempDir::WriteFile(MainFile(), kBoth);
    zdConfig* config = zdConfig::Instance();
    config->m_tabStopValue = 4;
    ASSERT_TRUE(config->Flush());
    // Stands for the other run: the tab stop is now 6, and the line numbers key is gone.
    TempDir::WriteFile(MainFile(), "[Settings]\nConfig Version=5\nTabStopValue=6\n");
    // Since the flush, 4 is the value last saved and the member has not changed again. The end of
    // the run therefore has nothing of its own to write over the 6, and does not bring the removed
    // key back.
    zdConfig::Cleanup();
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "6");
    EXPECT_EQ(Stored(MainFile(), "Settings/Show Line Numbers"), "<missing>");
}

// A file that reads but holds what the program cannot use: the defaults serve, the
// user is told what (Unusable), and the file as it was is kept before it is replaced.
struct UnusableCase
{
    const char* name;
    const char* text;
    const char* told;                           // a part of the one problem noted
    std::function<void(const zdConfig&)> check; // the values in use
};

void PrintTo(const UnusableCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnusableSettings : public zdConfigTest, public ::testing::WithParamInterface<UnusableCase>
{
};

// A version that is no usable number spoils the whole file, so the tab stop is the default 2 and
// not 7. A bad KeyMapMode spoils only itself: it becomes -1, and the other values are still
// loaded.
const UnusableCase kUnusableCases[] = {
    {"AVersionPastEveryNumber", "[Settings]\nConfig Version=99999999999999999999\nTabStopValue=7\n",
     "\"Config Version\" 99999999999999999999 is no version",
     [](const zdConfig& c) { EXPECT_EQ(c.m_tabStopValue, 2); }},
    {"ANegativeVersion", "[Settings]\nConfig Version=-5\nTabStopValue=7\n", "-5 is no version",
     [](const zdConfig& c) { EXPECT_EQ(c.m_tabStopValue, 2); }},
    {"AKeySetOutOfRange", "[Settings]\nConfig Version=5\nKeyMapMode=-7\nTabStopValue=7\n",
     "\"KeyMapMode\" is -7",
     [](const zdConfig& c) {
         EXPECT_EQ(c.m_keyMapMode, -1);
         EXPECT_EQ(c.m_tabStopValue, 7) << "the rest of the file serves";
     }},
    {"AKeySetPastTheLast", "[Settings]\nConfig Version=5\nKeyMapMode=5\n", "\"KeyMapMode\" is 5",
     [](const zdConfig& c) { EXPECT_EQ(c.m_keyMapMode, -1); }},
};

TEST_P(UnusableSettings, AreToldAndTheFileIsKeptBeforeItIsReplaced)
{
    const UnusableCase& c = GetParam();
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    TempDir::WriteFile(MainFile(), c.text);
    zdConfig* config = zdConfig::Instance();
    // Exactly one problem is expected. The assertion also guards the index 0 used below.
    ASSERT_EQ(config->Unusable(ZD_MAIN).size(), 1u);
    EXPECT_NE(config->Unusable(ZD_MAIN)[0].find(c.told), std::string::npos)
        << config->Unusable(ZD_MAIN)[0];
    // The copy is already there before anything is saved, so the user can be told its name while
    // the program runs.
    EXPECT_EQ(config->KeptCopy(ZD_MAIN), MainFile() + ".bak");
    EXPECT_TRUE(config->Unusable(ZD_VOLATILE).empty());
    c.check(*config);
    zdConfig::Cleanup();
    // The run has now replaced the file with one of version 5, and the text as the user left it is
    // found in the copy.
    EXPECT_EQ(TempDir::ReadFile(MainFile() + ".bak"), c.text);
    EXPECT_EQ(Stored(MainFile(), "Settings/Config Version"), "5");
}

INSTANTIATE_TEST_SUITE_P(zdConfigTest, UnusableSettings, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(zdConfigTest, UsableValuesAndOlderVersionsAreNotTold)
{
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    // -1, 0 and 4 are usable key sets. In the file of version 4 the -7 is not reported, because an
    // outdated file is reset without its values being judged. A file without a version is treated
    // the same way.
    for (const char* text : {"[Settings]\nConfig Version=5\nKeyMapMode=-1\n",
                             "[Settings]\nConfig Version=5\nKeyMapMode=0\n",
                             "[Settings]\nConfig Version=5\nKeyMapMode=4\n",
                             "[Settings]\nConfig Version=4\nKeyMapMode=-7\n", "[Settings]\n"}) {
        TempDir::WriteFile(MainFile(), text);
        EXPECT_TRUE(zdConfig::Instance()->Unusable(ZD_MAIN).empty()) << text;
        zdConfig::Cleanup();
    }
}

// A part a reader above the store could not use (a saved session it cannot hold).
TEST_F(zdConfigTest, APartNotedByAReaderKeepsTheFileOnce)
{
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    const std::string text = "[Settings]\nConfig Version=5\nTabStopValue=7\n";
    TempDir::WriteFile(MainFile(), text);
    zdConfig* config = zdConfig::Instance();
    // The notes come after loading, when the file itself was found to be good. They still have to
    // lead to a copy before the next save replaces it.
    config->NoteUnusable(ZD_MAIN, "it holds one thing");
    config->NoteUnusable(ZD_MAIN, "it holds another");
    EXPECT_EQ(config->Unusable(ZD_MAIN).size(), 2u);
    // Gives the end of the run something to write, so that the file really is replaced.
    config->m_tabStopValue = 3;
    zdConfig::Cleanup();
    EXPECT_EQ(TempDir::ReadFile(MainFile() + ".bak"), text);
    // Two notes about one file make one copy; a second would hold nothing new.
    EXPECT_FALSE(TempDir::Exists(MainFile() + ".bak1"));
    EXPECT_EQ(Stored(MainFile(), "Settings/TabStopValue"), "3");
}

// Without a copy the file is not given up: it stays as it was for the whole run.
TEST_F(zdConfigTest, AFileThatCannotBeCopiedIsNotReplaced)
{
    std::filesystem::create_directories(tmp_.File("data/zandolin"));
    const std::string text = "[Settings]\nConfig Version=5\nKeyMapMode=-7\n";
    TempDir::WriteFile(MainFile(), text);
    // Every name a copy could take is in use.
    TempDir::WriteFile(MainFile() + ".bak", "");
    // Together with the plain .bak this takes 1000 names, .bak1 to .bak999 being the numbered
    // ones.
    for (int number = 1; number < 1000; ++number)
        TempDir::WriteFile(MainFile() + ".bak" + std::to_string(number), "");
    zdConfig* config = zdConfig::Instance();
    EXPECT_EQ(config->Unusable(ZD_MAIN).size(), 1u);
    // The problem is still reported, but the empty path says that no copy exists.
    EXPECT_TRUE(config->KeptCopy(ZD_MAIN).empty());
    config->m_tabStopValue = 9;
    zdConfig::Cleanup();
    // The changed tab stop is given up at the end of the run, because writing it would destroy the
    // only copy of the user's text.
    EXPECT_EQ(TempDir::ReadFile(MainFile()), text);
}
