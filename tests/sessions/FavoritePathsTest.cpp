// The favourite lists as the dialog keeps them: one list per kind, OK stores the rows
// in order with duplicates, Cancel puts the opening list back, and no address keeps its
// password, in the store or in the settings file; its user name, which picks the
// account, stays.
#include "sessions/FavoritePaths.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"
#include "platform/Process.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::vector<wxString> Items(const wxArrayString& list)
{
    return std::vector<wxString>(list.begin(), list.end());
}

TEST(FavoritePaths, EachKindEditsItsOwnListAndOkStoresTheRowsInOrder)
{
    SettingsSandbox sandbox;
    zdConfig& config = sandbox.Settings();
    config.m_favoriteFilePaths = wxArrayString();
    config.m_favoriteFilePaths.push_back("/a.txt");
    config.m_favoriteDirectoryPaths.push_back("/folder");
    for (bool folders : {false, true}) {
        FavoritePaths paths(config, folders);
        const std::vector<wxString> rows = {"/z", "/b", "/z"};
        paths.Store(rows);
        EXPECT_EQ(Items(folders ? config.m_favoriteDirectoryPaths : config.m_favoriteFilePaths),
                  rows);
    }
    FavoritePaths files(config, false);
    EXPECT_EQ(files.Saved(), (std::vector<wxString>{"/z", "/b", "/z"}));
}

TEST(FavoritePaths, CancelPutsBackTheListTheDialogOpenedWith)
{
    SettingsSandbox sandbox;
    zdConfig& config = sandbox.Settings();
    config.m_favoriteFilePaths.push_back("/one");
    config.m_favoriteFilePaths.push_back("/two");
    FavoritePaths paths(config, false);
    paths.Store({"/edited"});
    paths.Restore();
    EXPECT_EQ(Items(config.m_favoriteFilePaths), (std::vector<wxString>{"/one", "/two"}));
    EXPECT_TRUE(config.m_favoriteDirectoryPaths.empty());
}

TEST(FavoritePaths, AnAddressKeepsItsUserNameAndNoPassword)
{
    struct Row
    {
        const char* given;
        const char* kept;
    } const rows[] = {
        {"ftp://anna:S3cr3tPw@host.example/dir/a.txt", "ftp://anna@host.example/dir/a.txt"},
        {"sftp://anna@host.example/x", "sftp://anna@host.example/x"},
        {"ftp://user@127.0.0.1:2121/dir/a.txt", "ftp://user@127.0.0.1:2121/dir/a.txt"},
        {"ftp://:S3cr3tPw@host.example/a", "ftp://host.example/a"},
        {"/home/anna/a@b.txt", "/home/anna/a@b.txt"},
        {"ftp://usr:Sec/r3tPw@host/a", ""}, // cannot be told apart: not kept at all
    };
    for (const Row& row : rows)
        EXPECT_EQ(FavoritePaths::Kept(row.given), row.kept) << row.given;
}

TEST(FavoritePaths, TheSettingsFileHoldsNoPartOfAPassword)
{
    SettingsSandbox sandbox;
    zdConfig& config = sandbox.Settings();
    FavoritePaths paths(config, false);
    paths.Store(
        {"ftp://anna:S3cr3tPw@host.example/a.txt", "/local.txt", "ftp://usr:Sec/r3tPw@host/a"});
    ASSERT_TRUE(config.Flush());
    // Python reads the file and decodes every run of hexadecimal digits it holds.
    const char* script = R"(
import re, sys
raw = open(sys.argv[1], 'rb').read()
texts = [raw.decode('latin-1')]
for run in re.findall(rb'[0-9A-Fa-f]{4,}', raw):
    run = run[:len(run) // 2 * 2]
    data = bytes.fromhex(run.decode())
    for codec in ('utf-8', 'utf-16-le', 'utf-16-be', 'latin-1'):
        texts.append(data.decode(codec, 'ignore'))
text = '\n'.join(texts)
for part in ('S3cr3tPw', 'r3tPw', 'usr:Sec'):
    if part in text:
        print('found', part)
print('anna@host.example' in text)
)";
    const zdPlatform::ProcessOutput out =
        zdPlatform::RunProcess({"/usr/bin/python3", "-c", script, sandbox.MainFile()});
    ASSERT_EQ(out.exitStatus, 0);
    EXPECT_EQ(out.out, std::vector<std::string>{"True"});
    EXPECT_EQ(Items(config.m_favoriteFilePaths),
              (std::vector<wxString>{"ftp://anna@host.example/a.txt", "/local.txt"}));
}

} // namespace
