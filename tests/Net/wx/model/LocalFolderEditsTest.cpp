// The local pane's changes to its folder on throw-away trees: deletion asks first
// (Enter keeps everything) and goes to the desktop's trash, a folder whole and a link
// as the link; new entries and renames never replace what is there, and a typed name
// never reaches another folder.
#include "Net/wx/model/LocalFolderEdits.h"

#include "support/DesktopTrash.h"
#include "support/FolderTree.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using orv::FileItem;
using orv::FileItemList;

class LocalFolderEdits : public ::testing::Test
{
protected:
    // Lists everything below root, hidden entries too, as sorted relative paths. The root travels
    // as $0 rather than inside the script, so its characters need no quoting, and LC_ALL=C keeps
    // the order the same in every locale.
    std::string Tree(const std::string& root) const
    {
        return ProgramOutput(
            {"sh", "-c", "cd \"$0\" && find . -mindepth 1 -printf '%P\\n' | LC_ALL=C sort", root});
    }
    // Only the names are filled in, so the deletion cannot learn from these entries which is a
    // folder or a link.
    static FileItemList Entries(const std::vector<std::string>& names)
    {
        FileItemList entries;
        for (const std::string& name : names) {
            entries.emplace_back();
            entries.back().name = wxString::FromUTF8(name);
        }
        return entries;
    }
    wxString Folder() const { return wxString::FromUTF8(folder); }
    std::vector<std::string> TrashedPaths() const
    {
        std::vector<std::string> paths;
        for (const TrashedEntry& entry : TrashedEntries(data + "/Trash"))
            paths.push_back(entry.path);
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // Creates a single level and hands the path back, so that it can serve in the member
    // initialisers below; parents must be made first.
    static std::string Made(const std::string& path)
    {
        ::mkdir(path.c_str(), 0700);
        return path;
    }

    // The order of these members matters: each path is built from the one before it, and the
    // folders object needs both home and data. Destruction runs the other way, so the temporary
    // folder goes last.
    TempDir sandbox;
    std::string home = Made(sandbox.File("home"));
    std::string data = Made(home + "/.local") + "/share";
    GlibUserFolders folders{home, data};
    std::string folder = home + "/pane";
    ScriptedPrompts prompts;
};

TEST_F(LocalFolderEdits, EnterKeepsEverythingAndYesMovesEachEntryToTheTrashAsItIs)
{
    // Names that break careless handling: one that looks like a command option, one with a leading
    // blank, one beyond ASCII, a folder with contents, and a link whose target is not to be
    // deleted.
    const std::vector<std::string> names = {"-rf", " lead", "caf\xC3\xA9", "sub", "link"};
    BuildTree(folder,
              {TreeFile("-rf", "1"), TreeFile(" lead", "2"), TreeFile("caf\xC3\xA9", "3"),
               TreeFile("sub/deeper/y", "4"), TreeFile("stays", "5"), TreeLink("link", "stays")});
    const std::string before = Tree(folder);

    prompts.PressEnter();
    // Declining is no failure, so the result is empty here as well; the unchanged tree and the
    // empty trash show that nothing was done.
    EXPECT_EQ(orv::DeleteLocalEntries(Folder(), Entries(names)), "");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, "Confirm Deletion");
    // Each name is indented by four blanks; the fifth blank before "lead" belongs to the name.
    EXPECT_TRUE(prompts.boxes[0].text.StartsWith(
        "Are you sure you want to delete these items:\n\n    -rf\n     lead\n"));
    EXPECT_EQ(Tree(folder), before);
    EXPECT_TRUE(TrashedPaths().empty());

    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_EQ(orv::DeleteLocalEntries(Folder(), Entries(names)), "");
    // The target of the link is still there, so the link itself was moved and not what it points
    // to.
    EXPECT_EQ(Tree(folder), "stays\n");
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(folder + "/" + name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(TrashedPaths(), expected);
    for (const TrashedEntry& entry : TrashedEntries(data + "/Trash")) {
        // The name inside the trash is read from the entry, since it need not equal the original
        // one. The folder must have arrived with its contents.
        if (entry.path == folder + "/sub")
            EXPECT_EQ(Tree(data + "/Trash/files/" + entry.name), "deeper\ndeeper/y\n");
    }
}

TEST_F(LocalFolderEdits, WhereNoTrashTakesThemTheQuestionSaysSoAndOnlyEmptyFoldersGo)
{
    // Refuses every entry when asked and fails the test if one is handed over all the same.
    struct NoTrash : zdxTrashCan
    {
        bool CanTake(const wxString&) override { return false; }
        bool Take(const wxString&, wxString&) override
        {
            ADD_FAILURE() << "moved to a trash that takes nothing";
            return false;
        }
    } noTrash;
    BuildTree(folder, {TreeFile("f", "1"), TreeFolder("empty"), TreeFile("full/x", "2")});
    prompts.AnswerBox(zdxANSWER_YES);
    // f and the empty folder go for good, full stays because it has contents, and gone does not
    // exist on disk, so it is left out of the question.
    const wxString failures =
        orv::DeleteLocalEntries(Folder(), Entries({"f", "empty", "full", "gone"}), noTrash);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_TRUE(prompts.boxes[0].text.Contains("deleted permanently"));
    EXPECT_FALSE(prompts.boxes[0].text.Contains("gone")) << "an entry already gone is not asked";
    EXPECT_EQ(Tree(folder), "full\nfull/x\n");
    EXPECT_TRUE(failures.Contains("\"full\" could not be deleted")) << failures;
}

TEST_F(LocalFolderEdits, NewEntriesAndRenamesNeverReplaceAndTypedNamesStayInTheFolder)
{
    BuildTree(folder, {TreeFile(".hidden", "keep me"), TreeFile("a", "A"), TreeFile("b", "B"),
                       TreeFolder("d")});
    const std::string outside = home + "/outside";
    // The edits run while this array is being filled, in the order written and all on the same
    // folder; the loop below only looks at their results. "d/../../outside" leads from the pane
    // through d to the same place as "../outside".
    const struct
    {
        const char* what;
        wxString failure;
    } cases[] = {
        {"file over hidden", orv::CreateLocalFile(Folder(), ".hidden")},
        {"folder over file", orv::CreateLocalFolder(Folder(), "a")},
        {"rename over file", orv::RenameLocalEntry(Folder(), "a", "b")},
        {"rename over folder", orv::RenameLocalEntry(Folder(), "b", "d")},
        {"file elsewhere", orv::CreateLocalFile(Folder(), "../outside")},
        {"folder elsewhere", orv::CreateLocalFolder(Folder(), "d/../../outside")},
        {"rename elsewhere", orv::RenameLocalEntry(Folder(), "a", "../outside")},
        {"rename of dot-dot", orv::RenameLocalEntry(Folder(), "..", "x")},
        {"empty name", orv::CreateLocalFile(Folder(), "")},
    };
    for (const auto& one : cases)
        EXPECT_FALSE(one.failure.empty()) << one.what;
    EXPECT_EQ(Tree(folder), ".hidden\na\nb\nd\n");
    // The contents are compared as well, because a replaced file would leave the list of names
    // unchanged.
    EXPECT_EQ(TempDir::ReadFile(folder + "/.hidden"), "keep me");
    EXPECT_EQ(TempDir::ReadFile(folder + "/b"), "B");
    EXPECT_FALSE(TempDir::Exists(outside));

    // The blanks at both ends are part of the name and must survive, as the tree below shows.
    EXPECT_EQ(orv::CreateLocalFile(Folder(), " new file "), "");
    EXPECT_EQ(orv::CreateLocalFolder(Folder(), "New Folder"), "");
    EXPECT_EQ(orv::RenameLocalEntry(Folder(), "a", wxString::FromUTF8("caf\xC3\xA9")), "");
    EXPECT_EQ(Tree(folder), " new file \n.hidden\nNew Folder\nb\ncaf\xC3\xA9\nd\n");
    // The renamed file still holds what a held.
    EXPECT_EQ(TempDir::ReadFile(folder + "/caf\xC3\xA9"), "A");
}

} // namespace
