// Deleting a pane's file on files the test writes: it is asked first (Enter keeps the
// file), the pane lets go before the file goes to the trash, or for good where no trash
// takes it, which the question says; a link goes as a link, and a file that cannot go
// is said and stays, with nothing else in its folder touched.
#include "files/PaneFileDeletion.h"

#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

class HolderFake : public zdxPaneFileHolder
{
public:
    explicit HolderFake(bool closes = true) : m_closes(closes) {}
    bool ClosePaneFile(int side) override
    {
        closed.push_back(side);
        return m_closes;
    }
    std::vector<int> closed;

private:
    bool m_closes;
};

// A trash folder of the test's own; or none at all, when it takes nothing.
class TrashFake : public zdxTrashCan
{
public:
    TrashFake(const std::string& folder, bool takes) : m_folder(folder), m_takes(takes) {}
    bool CanTake(const wxString&) override { return m_takes; }
    bool Take(const wxString& path, wxString& reason) override
    {
        const std::string name = path.AfterLast('/').utf8_string();
        if (std::rename(path.utf8_string().c_str(), (m_folder + "/" + name).c_str()) == 0)
            return true;
        reason = "no room in the trash";
        return false;
    }

private:
    std::string m_folder;
    bool m_takes;
};

constexpr int kQuestionStyle = wxYES_NO | wxICON_WARNING | wxNO_DEFAULT;

class PaneFileDeletion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TempDir::WriteFile(dir.File("left.txt"), "one\ntwo\n");
        TempDir::WriteFile(dir.File("right.txt"), "one\nthree\n");
    }
    wxString Path(const char* name) const { return wxString::FromUTF8(dir.File(name)); }
    bool Exists(const char* name) const { return TempDir::Exists(dir.File(name)); }
    wxString Question(const char* name) const
    {
        return "Are you sure you want to delete " + Path(name) + "?";
    }

    TempDir dir;
    TempDir trashFolder;
    TrashFake trash{trashFolder.Path(), true};
    TrashFake noTrash{trashFolder.Path(), false};
    ScriptedPrompts prompts;
};

TEST_F(PaneFileDeletion, AConfirmedDeletionClosesThePaneFirstAndTrashesOnlyThatFile)
{
    HolderFake holder;
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(DeletePaneFile(Path("left.txt"), 1, holder, trash));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, Question("left.txt") + "\n\nIt will be moved to the Trash.");
    EXPECT_EQ(prompts.boxes[0].style, kQuestionStyle);
    EXPECT_EQ(holder.closed, std::vector<int>{1});
    EXPECT_FALSE(Exists("left.txt"));
    EXPECT_EQ(TempDir::ReadFile(trashFolder.File("left.txt")), "one\ntwo\n");
    EXPECT_EQ(TempDir::ReadFile(dir.File("right.txt")), "one\nthree\n");
}

// Enter on the question keeps the file and the pane's hold on it.
TEST_F(PaneFileDeletion, EnterOnTheQuestionKeepsTheFile)
{
    for (TrashFake* can : {&trash, &noTrash}) {
        HolderFake holder;
        prompts.PressEnter();
        EXPECT_FALSE(DeletePaneFile(Path("left.txt"), 1, holder, *can));
        EXPECT_TRUE(holder.closed.empty());
        EXPECT_EQ(TempDir::ReadFile(dir.File("left.txt")), "one\ntwo\n");
    }
    EXPECT_TRUE(TempDir::Names(trashFolder.Path()).empty());
}

// Where no trash can take the file, the question says it goes for good, and Yes
// removes it.
TEST_F(PaneFileDeletion, WithoutATrashTheQuestionSaysTheFileGoesForGood)
{
    HolderFake holder;
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(DeletePaneFile(Path("left.txt"), 2, holder, noTrash));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              Question("left.txt") + "\n\nNo trash can take it: it will be deleted permanently.");
    EXPECT_EQ(prompts.boxes[0].style, kQuestionStyle);
    EXPECT_FALSE(Exists("left.txt"));
    EXPECT_TRUE(TempDir::Names(trashFolder.Path()).empty());
}

// A trash that turns the file down leaves it where it was and says why.
TEST_F(PaneFileDeletion, ATrashThatRefusesTheFileLeavesItAndSaysWhy)
{
    TrashFake full(dir.File("no such folder"), true);
    HolderFake holder;
    prompts.AnswerBox(zdxANSWER_YES);
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(DeletePaneFile(Path("left.txt"), 1, holder, full));
    ASSERT_EQ(prompts.boxes.size(), 2u);
    EXPECT_EQ(prompts.boxes[1].text,
              "The file \"" + Path("left.txt") +
                  "\" could not be moved to the trash: no room in the trash.");
    EXPECT_EQ(TempDir::ReadFile(dir.File("left.txt")), "one\ntwo\n");
}

TEST_F(PaneFileDeletion, AnswerNoOrACancelledCloseKeepsTheFile)
{
    {
        HolderFake holder;
        prompts.AnswerBox(zdxANSWER_NO);
        EXPECT_FALSE(DeletePaneFile(Path("left.txt"), 2, holder, trash));
        EXPECT_TRUE(holder.closed.empty());
    }
    {
        // The user kept the file open when offered to save its merges.
        HolderFake holder(false);
        prompts.AnswerBox(zdxANSWER_YES);
        EXPECT_FALSE(DeletePaneFile(Path("left.txt"), 3, holder, trash));
        EXPECT_EQ(holder.closed, std::vector<int>{3});
    }
    EXPECT_EQ(TempDir::ReadFile(dir.File("left.txt")), "one\ntwo\n");
}

TEST_F(PaneFileDeletion, ALinkGoesAsALinkAndItsTargetStays)
{
    ASSERT_EQ(::symlink(dir.File("right.txt").c_str(), dir.File("link.txt").c_str()), 0);
    HolderFake holder;
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(DeletePaneFile(Path("link.txt"), 2, holder, noTrash));
    struct stat entry;
    EXPECT_NE(::lstat(dir.File("link.txt").c_str(), &entry), 0);
    EXPECT_EQ(TempDir::ReadFile(dir.File("right.txt")), "one\nthree\n");
}

// Nothing is asked and the pane keeps its file when it cannot go.
TEST_F(PaneFileDeletion, WhatCannotBeDeletedIsSaidBeforeAnythingChanges)
{
    ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0700), 0);
    const struct
    {
        const char* name;
        const char* message;
    } cases[] = {
        {"gone.txt", "The file \"%s\" does not exist any more."},
        {"sub", "\"%s\" is a folder, not a file: nothing was deleted."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HolderFake holder;
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(DeletePaneFile(Path(c.name), 1, holder, trash));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, wxString::Format(c.message, Path(c.name)));
        EXPECT_EQ(prompts.boxes[0].style, wxOK | wxICON_ERROR);
        EXPECT_TRUE(holder.closed.empty());
    }
    EXPECT_TRUE(Exists("sub"));
    EXPECT_TRUE(Exists("left.txt"));
}

// A read-only file in a folder the user may change goes as rm -f removes it; a file in
// a read-only folder cannot go, and that is said before the pane lets go of it.
TEST_F(PaneFileDeletion, AReadOnlyFileGoesAndAFileOfAReadOnlyFolderStays)
{
    ASSERT_EQ(::mkdir(dir.File("locked").c_str(), 0700), 0);
    TempDir::WriteFile(dir.File("locked/kept.txt"), "kept\n");
    ASSERT_EQ(::chmod(dir.File("left.txt").c_str(), 0444), 0);
    const std::string readOnly = dir.File("left.txt");
    const std::string locked = dir.File("locked/kept.txt");
    const bool asExpected = RunUnprivileged(
        [&] {
            ::chmod((dir.Path() + "/locked").c_str(), 0500);
            ScriptedPrompts child;
            HolderFake holder;
            child.AnswerBox(zdxANSWER_YES);
            child.AnswerBox(zdxANSWER_OK);
            TrashFake permanent("", false);
            const bool deleted = DeletePaneFile(wxString::FromUTF8(readOnly), 1, holder, permanent);
            HolderFake lockedHolder;
            const bool lockedDeleted =
                DeletePaneFile(wxString::FromUTF8(locked), 2, lockedHolder, permanent);
            return deleted && !TempDir::Exists(readOnly) && !lockedDeleted &&
                   lockedHolder.closed.empty() && TempDir::Exists(locked) &&
                   child.boxes.size() == 2 &&
                   child.boxes[1].text == "The file \"" + wxString::FromUTF8(locked) +
                                              "\" cannot be deleted: Permission denied.";
        },
        dir.Path());
    ::chmod(dir.File("locked").c_str(), 0700);
    EXPECT_TRUE(asExpected);
}

// Deleting for good asks exactly the question given and removes what the path names
// from the disk: a hostile name's own file, a link as a link; what cannot go is said
// before the pane lets go of it, and nothing reaches a trash.
TEST_F(PaneFileDeletion, DeletingForGoodRemovesWhatThePathNamesAfterItsOwnQuestion)
{
    const char* hostile = "it's \"a\" file\nof two lines.bin";
    TempDir::WriteFile(dir.File(hostile), "bytes");
    ASSERT_EQ(::symlink(dir.File("right.txt").c_str(), dir.File("link.txt").c_str()), 0);
    ASSERT_EQ(::mkdir(dir.File("sub").c_str(), 0700), 0);
    for (const char* name : {hostile, "link.txt"}) {
        SCOPED_TRACE(name);
        HolderFake holder;
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_YES);
        EXPECT_TRUE(DeletePaneFileForGood(Path(name), 2, holder, "Delete '%filename%'"));
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_EQ(prompts.boxes[0].text, "Delete '" + Path(name) + "'");
        EXPECT_EQ(prompts.boxes[0].style, kQuestionStyle);
        EXPECT_EQ(holder.closed, std::vector<int>{2});
        struct stat entry;
        EXPECT_NE(::lstat(dir.File(name).c_str(), &entry), 0);
    }
    EXPECT_EQ(TempDir::ReadFile(dir.File("right.txt")), "one\nthree\n");
    HolderFake folderHolder;
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(DeletePaneFileForGood(Path("sub"), 1, folderHolder, "Delete '%filename%'"));
    EXPECT_TRUE(folderHolder.closed.empty());
    EXPECT_TRUE(Exists("sub"));

    ASSERT_EQ(::mkdir(dir.File("locked").c_str(), 0700), 0);
    TempDir::WriteFile(dir.File("locked/kept.bin"), "kept");
    const std::string locked = dir.File("locked/kept.bin");
    const bool kept = RunUnprivileged(
        [&] {
            ::chmod((dir.Path() + "/locked").c_str(), 0500);
            ScriptedPrompts child;
            child.AnswerBox(zdxANSWER_OK);
            HolderFake holder;
            return !DeletePaneFileForGood(wxString::FromUTF8(locked), 1, holder, "%filename%") &&
                   holder.closed.empty() && TempDir::Exists(locked);
        },
        dir.Path());
    ::chmod(dir.File("locked").c_str(), 0700);
    EXPECT_TRUE(kept);
}

} // namespace
