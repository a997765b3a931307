// The check a pane's path passes before a session window stores it, on real files and
// folders: zip and tar.gz archives made by the system's own tools.
#include "newsessions/model/SessionPathCheck.h"
#include "newsessions/model/CSessionSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

class SessionPathCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::mkdir(root.File("folder").c_str(), 0700);
        TempDir::WriteFile(root.File("plain.txt"), "one\ntwo\n");
        TempDir::WriteFile(root.File("folder/inner.txt"), "inner\n");
        const std::string make = "cd '" + root.Path() +
                                 "' && zip -q archive.zip plain.txt && "
                                 "tar czf archive.tar.gz plain.txt";
        ASSERT_EQ(std::system(make.c_str()), 0);
    }

    std::optional<PathObject> Check(const wxString& text, bool accept, SessionPathKinds kinds)
    {
        PathObject entry;
        entry.m_path = text;
        entry.m_displayPath = text;
        return CheckSessionPath(entry, accept, kinds, settings, lookup);
    }

    wxString At(const std::string& name) const { return wxString::FromUTF8(root.File(name)); }

    TempDir root;
    CSessionSettings settings;
    RemoteAccountLookup lookup = [](const wxString& path, wxString& account) {
        if (!path.Contains("known"))
            return false;
        account = "account of " + path;
        return true;
    };
};

TEST_F(SessionPathCheckTest, WhatEachKindOfSessionTakes)
{
    struct Case
    {
        wxString text;
        bool accept;
        bool textTakes;
        bool binaryTakes;
    };
    const Case cases[] = {
        {At("folder"), false, true, false},
        {At("folder") + "/", false, true, false},
        {At("folder"), true, true, false},
        {At("plain.txt"), false, true, true},
        {At("archive.zip"), false, true, true},
        {At("archive.tar.gz"), false, true, true},
        {At("missing.txt"), false, false, false},
        {At("missing.txt"), true, true, true},
        {"   ", true, false, false},
        {"", true, false, false},
        {"ftp://known.example/dir/", false, true, true},
        {"ftp://other.example/dir/", false, false, false},
        {"ftp://other.example/dir/", true, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check(c.text, c.accept, SessionPathKinds::FilesOrFolders).has_value(),
                  c.textTakes)
            << c.text << " accept " << c.accept;
        EXPECT_EQ(Check(c.text, c.accept, SessionPathKinds::FilesOnly).has_value(), c.binaryTakes)
            << c.text << " accept " << c.accept;
    }
}

TEST_F(SessionPathCheckTest, TheStoredPathIsTheCheckedText)
{
    const wxString folder = At("folder");
    const std::optional<PathObject> taken =
        Check("  " + folder + "\t ", false, SessionPathKinds::FilesOrFolders);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->m_path, folder);
    EXPECT_EQ(taken->m_displayPath, folder);
    EXPECT_TRUE(taken->m_valid);

    const std::optional<PathObject> remote =
        Check("ftp://known.example/a.txt", false, SessionPathKinds::FilesOnly);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->m_accountName, "account of ftp://known.example/a.txt");
}

TEST_F(SessionPathCheckTest, AnEntryForNoPathIsNeverTaken)
{
    PathObject entry;
    entry.m_path = At("plain.txt");
    entry.m_noPath = true;
    EXPECT_FALSE(CheckSessionPath(entry, true, SessionPathKinds::FilesOrFolders, settings, lookup));
}

TEST_F(SessionPathCheckTest, ChecksumConfirmationIsClearedAndSetOnlyForAFoundRemotePath)
{
    settings.SetUseCRC(true);
    settings.SetCRCConfirmed(true);
    EXPECT_FALSE(Check(At("missing.txt"), false, SessionPathKinds::FilesOrFolders));
    EXPECT_FALSE(settings.GetCRCConfirmed());
    EXPECT_TRUE(Check("sftp://known.example/x", false, SessionPathKinds::FilesOrFolders));
    EXPECT_TRUE(settings.GetCRCConfirmed());
    settings.SetUseCRC(false);
    EXPECT_TRUE(Check("sftp://known.example/x", false, SessionPathKinds::FilesOrFolders));
    EXPECT_FALSE(settings.GetCRCConfirmed());
}

} // namespace
