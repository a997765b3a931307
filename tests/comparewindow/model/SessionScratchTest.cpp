/*
 * Exercises a session's private scratch folder on the real disk. The folder is made below the run
 * folder when first needed and holds unpacked archives and temporary files. It goes with its
 * contents when the session object is destroyed, unless Keep has moved it out before. Without a
 * run folder, requests give empty paths.
 */
#include "comparewindow/model/SessionScratch.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

int Mode(const wxString& path)
{
    // lstat describes a link itself and not its target. The mask drops the file type, so the
    // result compares directly with values such as 0700, and -1 marks a path that could not be
    // examined.
    struct stat info;
    return ::lstat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

} // namespace

TEST(SessionScratch, EachSessionUnpacksIntoAPrivateFolderOfItsOwn)
{
    TempDir run;
    const wxString runFolder = wxString::FromUTF8(run.Path());
    SessionScratch first(runFolder);
    SessionScratch second(runFolder);
    const wxString zip1 = first.UnpackFolder(1, UnpackKind::Zip);
    const wxString otherZip1 = second.UnpackFolder(1, UnpackKind::Zip);
    ASSERT_FALSE(zip1.empty());
    ASSERT_FALSE(otherZip1.empty());
    EXPECT_NE(zip1, otherZip1);
    EXPECT_TRUE(zip1.EndsWith("/ZDUnzip1"));
    EXPECT_TRUE(zip1.StartsWith(runFolder + "/"));
    EXPECT_EQ(Mode(first.Folder()), 0700);
    EXPECT_EQ(Mode(zip1), 0700);
    EXPECT_EQ(first.UnpackFolder(1, UnpackKind::Zip), zip1);
    EXPECT_TRUE(second.UnpackFolder(3, UnpackKind::Tar).EndsWith("/ZDUnTar3"));
    EXPECT_TRUE(second.UnpackFolder(2, UnpackKind::Rar).EndsWith("/ZDUnrar2"));
    // Panes run from 1 to 3; numbers on either side of that range give an empty path.
    EXPECT_EQ(first.UnpackFolder(4, UnpackKind::Zip), "");
    EXPECT_EQ(first.UnpackFolder(0, UnpackKind::Zip), "");

    const wxString temp = first.CreateTempFile();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(Mode(temp), 0600);
    EXPECT_TRUE(temp.StartsWith(first.Folder() + "/"));
}

TEST(SessionScratch, RemovingTakesOnlyWhatTheSessionMade)
{
    TempDir run;
    TempDir outside;
    TempDir::WriteFile(outside.File("keep.txt"), "user's file");
    wxString folder;
    {
        SessionScratch scratch(wxString::FromUTF8(run.Path()));
        const wxString unpack = scratch.UnpackFolder(2, UnpackKind::Zip);
        TempDir::WriteFile(std::string(unpack.fn_str()) + "/entry.txt", "x");
        // The link leads out of the scratch folder. Removal has to delete the link without
        // following it, or keep.txt would be lost.
        ASSERT_EQ(::symlink(outside.Path().c_str(), (unpack + "/link").fn_str()), 0);
        folder = scratch.Folder();
    } // the session closes
    EXPECT_FALSE(TempDir::Exists(std::string(folder.fn_str())));
    EXPECT_EQ(TempDir::ReadFile(outside.File("keep.txt")), "user's file");
    EXPECT_TRUE(TempDir::Exists(run.Path()));
}

TEST(SessionScratch, WithoutARunFolderNothingIsMade)
{
    // Braces are needed here: with parentheses the line would declare a function.
    SessionScratch scratch{wxString()};
    EXPECT_EQ(scratch.Folder(), "");
    EXPECT_EQ(scratch.UnpackFolder(1, UnpackKind::Zip), "");
    EXPECT_EQ(scratch.CreateTempFile(), "");
    EXPECT_TRUE(scratch.Remove());
}

TEST(SessionScratch, AKeptFolderMovesBesideTheRunFolderWithWhatItHolds)
{
    TempDir base;
    // The run folder lies inside base, so a folder moved beside it still lands in base.
    const std::string runPath = base.File("run");
    ASSERT_EQ(::mkdir(runPath.c_str(), 0700), 0);
    wxString kept;
    wxString second;
    {
        SessionScratch scratch(wxString::FromUTF8(runPath));
        EXPECT_EQ(scratch.Keep(), "") << "nothing made, nothing kept";
        const wxString unpack = scratch.UnpackFolder(2, UnpackKind::Zip);
        TempDir::WriteFile(std::string(unpack.fn_str()) + "/entry.txt", "changed");
        const wxString folder = scratch.Folder();
        kept = scratch.Keep();
        EXPECT_FALSE(TempDir::Exists(std::string(folder.fn_str())));
        // The object stays usable after Keep. This new folder belongs to the session again and is
        // removed at the end of the scope, while the kept one stays.
        second = scratch.Folder();
        EXPECT_NE(second, kept) << "a later use makes a new folder";
    } // the session closes
    EXPECT_TRUE(kept.StartsWith(wxString::FromUTF8(base.Path()) + "/zandolin-kept-session-"))
        << kept;
    EXPECT_EQ(Mode(kept), 0700);
    EXPECT_EQ(TempDir::ReadFile(std::string(kept.fn_str()) + "/ZDUnzip2/entry.txt"), "changed");
    EXPECT_FALSE(TempDir::Exists(std::string(second.fn_str())));
    // Neither folder leaves anything behind in the run folder.
    EXPECT_TRUE(TempDir::Names(runPath).empty());
}
