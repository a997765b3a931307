#include "ORVThemes/ThemeManagerModel.h"
#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemeLoader.h"
#include "ThemeManagerTestSupport.h"
#include "files/CMemoryToDiskFileLimit.h"
#include "support/ScriptedPrompts.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using orvThemes::Color;
using orvThemes::Theme;
using orvThemes::ThemeLibrary;
using orvThemes::ThemeManagerModel;

namespace {

// Must differ from the shipped tab text of the themes that are edited, since several tests check
// that a saved copy does not have it.
const Color kEdited(1, 2, 3);

// The reference lets a test assign to the colour; the const overload below returns a copy for
// reading.
Color& TabText(Theme& theme)
{
    return theme.GetWindowLayout().fileTabText_.GetColor();
}
Color TabText(const Theme& theme)
{
    return theme.GetWindowLayout().fileTabText_.GetColor();
}

// The theme a file holds.
Theme ReadTheme(const std::string& path)
{
    Theme theme;
    // A failed load is recorded but does not stop the test, which goes on with whatever the theme
    // then holds.
    EXPECT_TRUE(theme.Load(orvThemes::ThemeFile::LoadDefFromFile(wxString::FromUTF8(path))))
        << path;
    return theme;
}

mode_t ModeOf(const std::string& path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    // The mask drops the file type and keeps the permission bits: a regular file's 0100640 becomes
    // 0640. The structure starts zeroed, so a missing file gives 0 and matches no mode expected
    // here.
    return info.st_mode & 07777;
}

// Each test starts with the model open, which gives every library entry an edited copy.
class ThemeManagerModelTest : public ::testing::Test
{
protected:
    ThemeManagerModelTest() : model(folders.host) { model.Open(); }

    ThemeLibrary& Library() { return folders.library.Library(); }
    // Selects the entry and changes its edited copy's tab text.
    void EditTabText(const std::string& name)
    {
        // Selecting comes first, because the model hands out the edited copy of the selected entry
        // only. The theme stays selected afterwards.
        model.Select(folders.Find(name));
        TabText(*model.GetSelectedEditedTheme()) = kEdited;
        model.ThemeChanged();
    }

    // Declared before the model, which is built from folders.host; members are destroyed in
    // reverse, so the model goes first.
    themeTest::ThemeFolders folders;
    ScriptedPrompts prompts;
    ThemeManagerModel model;
};

TEST_F(ThemeManagerModelTest, OpeningPreviewsTheSelectedThemesEditedCopy)
{
    for (const auto& item : Library())
        ASSERT_TRUE(item->editedTheme_) << item->name_;
    EXPECT_TRUE(Library().IsPreviewEdited());
    EXPECT_EQ(ThemeLibrary::MIDNIGHT, (*model.GetSelected())->name_);

    EditTabText(ThemeLibrary::ORE);
    // With preview on, the library's current entry follows the selection, although Midnight is
    // still the theme in use.
    EXPECT_EQ(folders.Find(ThemeLibrary::ORE), Library().GetCurrentIterator());
    EXPECT_EQ(kEdited, TabText(*Library().GetCurrent()));
    EXPECT_TRUE(model.CanSave());

    // Preview off: the application shows the saved theme in use.
    model.TogglePreview();
    EXPECT_EQ(folders.Find(ThemeLibrary::MIDNIGHT), Library().GetCurrentIterator());
    // Compares addresses: with preview off the library must hand out the saved copy itself, not an
    // edited copy with equal values.
    EXPECT_EQ(Library().GetCurrent(), (*folders.Find(ThemeLibrary::MIDNIGHT))->theme_.get());
}

TEST_F(ThemeManagerModelTest, ABuiltInThemeSavesAsAnOverrideAndRevertsToItsShippedCopy)
{
    EditTabText(ThemeLibrary::ORE);
    ASSERT_TRUE(model.Save());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(kEdited, TabText(ReadTheme(folders.DefaultFile(ThemeLibrary::ORE))));
    // A save updates the saved copy in memory as well as the file.
    EXPECT_EQ(kEdited, TabText(*(*folders.Find(ThemeLibrary::ORE))->theme_));
    EXPECT_EQ(std::vector<wxString>{"Ore"}, folders.host.selectedNames);
    EXPECT_EQ(folders.Find(ThemeLibrary::ORE), model.GetThemeInUse());
    EXPECT_FALSE(model.CanSave());
    // Being saved to a file does not make a built-in theme deletable; only custom themes are.
    EXPECT_FALSE(model.CanDelete());
    // Save and Revert compare with different copies. After a save the edited copy equals the saved
    // one, but it still differs from the shipped one.
    ASSERT_TRUE(model.CanRevert());

    // Revert changes only the edited copy, so there is now something to save and nothing left to
    // revert.
    ASSERT_TRUE(model.Revert());
    EXPECT_FALSE(model.CanRevert());
    EXPECT_TRUE(model.CanSave());
    // The file stays until the next Save, which writes the shipped values.
    EXPECT_EQ(kEdited, TabText(ReadTheme(folders.DefaultFile(ThemeLibrary::ORE))));
    ASSERT_TRUE(model.Save());
    const auto& shipped = *(*folders.Find(ThemeLibrary::ORE))->defaultTheme_;
    EXPECT_TRUE(themeTest::AllSectionsEqual(shipped, ReadTheme(folders.DefaultFile("Ore"))));

    // The next start reads the override over the built-in theme.
    TabText(*(*folders.Find(ThemeLibrary::ORE))->theme_) = kEdited;
    orvThemes::ThemeLoader::LoadDefaultThemeOverrides(folders.host.defaultDir);
    EXPECT_TRUE(themeTest::AllSectionsEqual(shipped, *(*folders.Find(ThemeLibrary::ORE))->theme_));
}

TEST_F(ThemeManagerModelTest, ACustomThemeSavesAsItsOwnFileAndComesBackAtTheNextStart)
{
    ASSERT_TRUE(model.AddNew("Dusk", *(*folders.Find(ThemeLibrary::SLATE))->theme_));
    EXPECT_EQ("Dusk", (*model.GetSelected())->name_);
    // Adding a theme has the host rebuild its menu exactly once.
    EXPECT_EQ(1, folders.host.menuRebuilt);
    ASSERT_TRUE(TempDir::Exists(folders.CustomFile("Dusk")));
    EXPECT_TRUE(model.CanDelete());
    EXPECT_FALSE(model.CanRevert());

    TabText(*model.GetSelectedEditedTheme()) = kEdited;
    // A second edit in another section, to show that the file carries more than the window layout.
    model.GetSelectedEditedTheme()->GetCompare().textMatchPair_.background = kEdited;
    ::chmod(folders.CustomFile("Dusk").c_str(), 0640);
    ASSERT_TRUE(model.Save());
    // Saving over an existing file must keep its mode, also when the save works by replacing the
    // file.
    EXPECT_EQ(0640u, ModeOf(folders.CustomFile("Dusk")));
    EXPECT_FALSE(TempDir::Exists(folders.DefaultFile("Dusk")));

    // The next start reads it as a custom theme.
    const size_t before = Library().size();
    orvThemes::ThemeLoader::LoadCustomThemes(folders.host.customDir);
    // Dusk is still in the library, so loading the folder adds a second entry of that name instead
    // of updating the first.
    ASSERT_EQ(before + 1, Library().size());
    // The loaded entry is the last one. A search by name could return the older Dusk.
    const auto& loaded = *std::prev(Library().end());
    EXPECT_EQ("Dusk", loaded->name_);
    EXPECT_EQ(kEdited, TabText(*loaded->theme_));
    EXPECT_EQ(kEdited, loaded->theme_->GetCompare().textMatchPair_.background);
    // The entry remembers which file it came from; deleting the theme relies on this.
    EXPECT_EQ(folders.CustomFile("Dusk"), loaded->customFile_);
}

// Names that would leave the theme folder or make no file name are refused.
TEST_F(ThemeManagerModelTest, RefusedNamesWriteNothing)
{
    // Covers separators of both kinds, double dots anywhere in the name, a leading dot, control
    // characters (the bytes c2 85 are U+0085 in UTF-8), the empty name and one of 256 characters.
    // The limit itself, 255, is accepted at the end of this test.
    const std::string refused[] = {"a/b",
                                   "/etc/passwd",
                                   "a\\b",
                                   "..",
                                   "../escape",
                                   "a..b",
                                   ".hidden",
                                   "tab\tname",
                                   "line\nend",
                                   "\x7f",
                                   "\xc2\x85next",
                                   "",
                                   std::string(256, 'x')};
    const auto& basis = *(*folders.Find(ThemeLibrary::SLATE))->theme_;
    const size_t before = Library().size();
    for (const std::string& name : refused) {
        // Each refusal shows one message box, so each round needs one answer.
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(model.AddNew(name, basis)) << name;
        ASSERT_FALSE(prompts.boxes.empty());
        EXPECT_EQ(ThemeManagerModel::INVALID_NAME_MESSAGE, prompts.boxes.back().text) << name;
        // NameProblem gives the same text without showing a box, and an empty text for a usable
        // name.
        EXPECT_TRUE(ThemeManagerModel::NameProblem(name) ==
                    ThemeManagerModel::INVALID_NAME_MESSAGE);
    }
    EXPECT_EQ(before, Library().size());
    EXPECT_FALSE(TempDir::Exists(folders.temp.File("escape.xe-theme")));
    // The path builder refuses such a name on its own as well, with an empty path, so the folder
    // rule does not rest on the model alone.
    EXPECT_TRUE(orvThemes::ThemeFile::PathInFolder(folders.host.customDir, "../escape").empty());

    // A name in use is refused with its own message; another letter case is a new name.
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_FALSE(model.AddNew("Midnight", basis));
    EXPECT_EQ(ThemeManagerModel::DUPLICATE_NAME_MESSAGE, prompts.boxes.back().text);
    EXPECT_EQ("Save Theme Changes", prompts.boxes.back().title);
    // Names are compared case-sensitively, so this does not clash with Midnight.
    EXPECT_TRUE(model.AddNew("midnight", basis));
    EXPECT_TRUE(ThemeManagerModel::NameProblem(std::string(255, 'x')).empty());
}

TEST_F(ThemeManagerModelTest, ImportTakesTheNameFromTheFile)
{
    // Valid theme text for every case, so only the file name can cause a refusal.
    const std::string text = (*folders.Find(ThemeLibrary::TITANIUM))->theme_->Dump();
    struct Case
    {
        std::string file;
        std::string name;    // empty: refused
        const char* message; // for a refused file
    };
    // The name is what stands before the extension, and anything after the extension is dropped:
    // "Blue.xe-theme.bak" gives Blue. A bare ".xe-theme" leaves no name and gets the duplicate
    // message, not the invalid-name one that AddNew gives for an empty name. The library grows
    // from case to case, so the order counts.
    const Case cases[] = {
        {"Dark Blue.xe-theme", "Dark Blue", nullptr},
        {"Ore.xe-theme", "", ThemeManagerModel::DUPLICATE_NAME_MESSAGE},
        {"ore.xe-theme", "ore", nullptr},
        {"Blue.xe-theme.bak", "Blue", nullptr},
        {".xe-theme", "", ThemeManagerModel::DUPLICATE_NAME_MESSAGE},
        {"..xe-theme", "", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {"..hidden.xe-theme", "", ThemeManagerModel::INVALID_NAME_MESSAGE},
        {"bell\a.xe-theme", "", ThemeManagerModel::INVALID_NAME_MESSAGE},
    };
    for (const Case& c : cases) {
        const std::string path = folders.temp.File(c.file);
        TempDir::WriteFile(path, text);
        const size_t before = Library().size();
        // Queued only when a box is expected; an unused answer would be left over for a later
        // case.
        if (c.message)
            prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_EQ(c.message == nullptr, model.Import(wxString::FromUTF8(path))) << c.file;
        if (c.message) {
            EXPECT_EQ(c.message, prompts.boxes.back().text) << c.file;
            const bool duplicate = c.message == ThemeManagerModel::DUPLICATE_NAME_MESSAGE;
            // The title depends on the reason: a name in use is reported as a save problem, a bad
            // name as a plain error.
            EXPECT_EQ(duplicate ? "Save Theme Changes" : "Error", prompts.boxes.back().title);
            EXPECT_EQ(before, Library().size());
            continue;
        }
        EXPECT_EQ(c.name, (*model.GetSelected())->name_);
        // An imported theme is selected and previewed at once.
        EXPECT_EQ(model.GetSelected(), Library().GetCurrentIterator());
        EXPECT_TRUE(
            themeTest::AllSectionsEqual(ReadTheme(path), ReadTheme(folders.CustomFile(c.name))));
    }
}

TEST_F(ThemeManagerModelTest, AnImportThatIsNoThemeAddsNothing)
{
    // An empty file counts as one that could not be loaded. Text that is not a theme, or whose XML
    // is not closed, is loaded but fails in processing.
    const std::pair<std::string, const char*> cases[] = {
        {"", "Error loading the file."},
        {"<NotATheme/>\n", "Error processing the file."},
        {"<XETheme><Window>", "Error processing the file."}};
    for (const auto& [text, message] : cases) {
        // The same file is rewritten for each case, so the name is free each time as long as no
        // earlier case added an entry.
        const std::string path = folders.temp.File("Broken.xe-theme");
        TempDir::WriteFile(path, text);
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(model.Import(wxString::FromUTF8(path)));
        EXPECT_EQ(message, prompts.boxes.back().text);
        EXPECT_FALSE(folders.Find("Broken") != Library().end());
    }
    prompts.AnswerBox(zdxANSWER_OK);
    // A missing file is reported like an empty one.
    EXPECT_FALSE(model.Import(wxString::FromUTF8(folders.temp.File("missing.xe-theme"))));
    EXPECT_EQ("Error loading the file.", prompts.boxes.back().text);
}

TEST_F(ThemeManagerModelTest, ExportWritesTheUnsavedEditsAndKeepsTheFilesPermissions)
{
    EditTabText(ThemeLibrary::STERLING);
    const std::string path = folders.temp.File("out.xe-theme");
    TempDir::WriteFile(path, "old");
    ::chmod(path.c_str(), 0604);
    ASSERT_TRUE(model.Export(wxString::FromUTF8(path)));
    // The theme has not been saved, so this value can only come from the edited copy.
    EXPECT_EQ(kEdited, TabText(ReadTheme(path)));
    // Mode 0604 was set on the old file; replacing the contents must not reset it to a default.
    EXPECT_EQ(0604u, ModeOf(path));

    prompts.AnswerBox(zdxANSWER_OK);
    // Export does not create missing folders; it reports the failure and returns false.
    EXPECT_FALSE(model.Export(wxString::FromUTF8(folders.temp.File("no/such/folder/x"))));
    EXPECT_EQ("Error creating the file.", prompts.boxes.back().text);
    EXPECT_EQ("Error", prompts.boxes.back().title);
}

// A name typed without the extension gets it, so the import's filter shows the file; when
// that name is taken, the person is asked first, as for the name typed.
TEST_F(ThemeManagerModelTest, ExportAddsTheExtensionAndAsksBeforeReplacingThatName)
{
    // The extension is added only when it is not already there, and another one is kept: M.xml
    // becomes M.xml.xe-theme.
    EXPECT_EQ(wxString("/a/Mine.xe-theme"), ThemeManagerModel::ExportPath("/a/Mine"));
    EXPECT_EQ(wxString("/a/Mine.xe-theme"), ThemeManagerModel::ExportPath("/a/Mine.xe-theme"));
    EXPECT_EQ(wxString("/a/M.xml.xe-theme"), ThemeManagerModel::ExportPath("/a/M.xml"));

    const std::string typed = folders.temp.File("Mine");
    const size_t boxes = prompts.boxes.size();
    ASSERT_TRUE(model.Export(wxString::FromUTF8(typed)));
    EXPECT_EQ(boxes, prompts.boxes.size()) << "nothing to ask about";
    // Nothing may be written under the name as typed, only under the extended one.
    EXPECT_FALSE(TempDir::Exists(typed));
    const std::string written = typed + ".xe-theme";
    EXPECT_TRUE(
        themeTest::AllSectionsEqual(ReadTheme(written), *(*model.GetSelected())->editedTheme_));

    // Not theme text, so any write to the file shows up in the comparisons below.
    TempDir::WriteFile(written, "kept");
    prompts.AnswerBox(zdxANSWER_NO);
    // The typed name itself is free. The question has to be about the extended name, which is the
    // one that would be overwritten.
    EXPECT_FALSE(model.Export(wxString::FromUTF8(typed)));
    EXPECT_EQ("kept", TempDir::ReadFile(written));
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(model.Export(wxString::FromUTF8(typed)));
    EXPECT_NE("kept", TempDir::ReadFile(written));
}

TEST_F(ThemeManagerModelTest, DeleteRemovesACustomThemeWithItsFileAfterAsking)
{
    ASSERT_TRUE(model.AddNew("Blue", *(*folders.Find(ThemeLibrary::SLATE))->theme_));
    prompts.AnswerBox(zdxANSWER_NO);
    // Answering No returns false and leaves both the theme and its file.
    EXPECT_FALSE(model.DeleteSelected());
    EXPECT_EQ(wxString("Do you wish to delete 'Blue'?\n\nThis action is permanent."),
              prompts.boxes.back().text);
    EXPECT_EQ(wxString("Delete Theme"), prompts.boxes.back().title);
    EXPECT_TRUE(TempDir::Exists(folders.CustomFile("Blue")));

    const size_t before = Library().size();
    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(model.DeleteSelected());
    EXPECT_EQ(before - 1, Library().size());
    EXPECT_FALSE(TempDir::Exists(folders.CustomFile("Blue")));
    // The deleted entry was the selected one, so the model must move its selection to an entry
    // that still exists, and the library's current entry must match it.
    EXPECT_EQ(Library().GetCurrentIterator(), model.GetSelected());

    // Built-in themes cannot be deleted: nothing is asked.
    model.Select(folders.Find(ThemeLibrary::ORE));
    EXPECT_FALSE(model.CanDelete());
    EXPECT_FALSE(model.DeleteSelected());
    // Just the two questions about Blue; the refused delete of Ore added none.
    EXPECT_EQ(2u, prompts.boxes.size());
}

// Only the file the library read the theme from, or wrote it to, is removed.
TEST_F(ThemeManagerModelTest, DeleteLeavesFilesTheLibraryDidNotLoad)
{
    const auto& basis = *(*folders.Find(ThemeLibrary::SLATE))->theme_;
    // Added while the application gave no custom folder: no file of its own.
    folders.host.customDir.clear();
    // With no custom folder the theme exists only in memory, so it has no file recorded as its
    // own.
    ASSERT_TRUE(model.AddNew("Stray", basis));
    folders.host.customDir = wxString::FromUTF8(folders.CustomDir());
    // Has the name the theme's file would have had, but the library neither read nor wrote it, so
    // the delete must leave it.
    TempDir::WriteFile(folders.CustomFile("Stray"), "someone else's file");
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(model.DeleteSelected());
    EXPECT_TRUE(TempDir::Exists(folders.CustomFile("Stray")));

    // Its file replaced by a link to a file elsewhere: neither is removed.
    ASSERT_TRUE(model.AddNew("Linked", basis));
    const std::string outside = folders.temp.File("outside.xe-theme");
    TempDir::WriteFile(outside, "keep");
    ::unlink(folders.CustomFile("Linked").c_str());
    // The recorded path now leads to a link. Deleting the theme still succeeds, but must not touch
    // the link or its target.
    ASSERT_EQ(0, ::symlink(outside.c_str(), folders.CustomFile("Linked").c_str()));
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(model.DeleteSelected());
    EXPECT_EQ("keep", TempDir::ReadFile(outside));
    struct stat info
    {
    };
    // lstat looks at the link and does not follow it, so 0 means that the link itself is still
    // there.
    EXPECT_EQ(0, ::lstat(folders.CustomFile("Linked").c_str(), &info));

    // A theme read at start-up is removed with the file it came from.
    TempDir::WriteFile(folders.CustomFile("Loaded"), basis.Dump());
    orvThemes::ThemeLoader::LoadCustomThemes(folders.host.customDir);
    const auto loaded = folders.Find("Loaded");
    ASSERT_NE(Library().end(), loaded);
    // Open gave edited copies to the entries it found. This one was loaded later, so the test
    // supplies the copy before the model selects it.
    loaded->get()->editedTheme_ = std::make_unique<Theme>(basis);
    model.Select(loaded);
    prompts.AnswerBox(zdxANSWER_YES);
    ASSERT_TRUE(model.DeleteSelected());
    EXPECT_FALSE(TempDir::Exists(folders.CustomFile("Loaded")));
}

TEST_F(ThemeManagerModelTest, ASaveBeyondTheFileSizeLimitIsReportedAndKeepsTheEdits)
{
    EditTabText(ThemeLibrary::ORE);
    prompts.AnswerBox(zdxANSWER_OK);

    bool saved = false;
    {
        // The limit ends with this block, so the retry at the end of the test can write the whole
        // file.
        const FileSizeLimit limit(16);
        saved = model.Save();
    }

    EXPECT_FALSE(saved);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_TRUE(prompts.boxes[0].text.Contains("Ore")) << prompts.boxes[0].text;
    EXPECT_FALSE(TempDir::Exists(folders.DefaultFile(ThemeLibrary::ORE)));
    const auto ore = folders.Find(ThemeLibrary::ORE);
    // A failed write must leave the saved copy, the host's selected name and the theme in use as
    // they were; only the edited copy holds the change.
    EXPECT_NE(kEdited, TabText(*(*ore)->theme_));
    EXPECT_EQ(kEdited, TabText(*(*ore)->editedTheme_));
    EXPECT_TRUE(model.CanSave());
    EXPECT_TRUE(folders.host.selectedNames.empty());
    EXPECT_EQ(folders.Find(ThemeLibrary::MIDNIGHT), model.GetThemeInUse());

    // Once the files can be written, Save succeeds.
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(kEdited, TabText(ReadTheme(folders.DefaultFile(ThemeLibrary::ORE))));
}

TEST_F(ThemeManagerModelTest, ASaveIntoAReadOnlyFolderIsReportedAndKeepsTheEdits)
{
    ASSERT_TRUE(model.AddNew("Mine", *(*folders.Find(ThemeLibrary::SLATE))->theme_));
    const std::string before = TempDir::ReadFile(folders.CustomFile("Mine"));
    TabText(*model.GetSelectedEditedTheme()) = kEdited;
    ::chmod(folders.CustomDir().c_str(), 0555);
    // The folder is set to 0555, but root could write to it all the same, so the save runs without
    // those rights. The lambda folds its checks into one bool, which is the result the test looks
    // at. Write permission is given back afterwards.
    const bool ok = RunUnprivileged(
        [&] {
            // A script of its own, so the answer and the count of boxes belong to this save alone.
            ScriptedPrompts inChild;
            inChild.AnswerBox(zdxANSWER_OK);
            const bool saved = model.Save();
            const auto mine = folders.Find("Mine");
            // The save must fail with exactly one message and leave the edit, the saved copy and
            // the file's old contents in place.
            return !saved && inChild.boxes.size() == 1 && model.CanSave() &&
                   TabText(*(*mine)->editedTheme_) == kEdited &&
                   TabText(*(*mine)->theme_) != kEdited &&
                   TempDir::ReadFile(folders.CustomFile("Mine")) == before;
        },
        folders.temp.Path());
    ::chmod(folders.CustomDir().c_str(), 0700);
    EXPECT_TRUE(ok);
}

TEST_F(ThemeManagerModelTest, ClosingAsksOnlyAboutEdits)
{
    // Only selected: nothing is asked and the theme in use comes back.
    model.Select(folders.Find(ThemeLibrary::GLITCH));
    EXPECT_TRUE(model.Close(false));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(folders.Find(ThemeLibrary::MIDNIGHT), Library().GetCurrentIterator());
    EXPECT_FALSE(Library().IsPreviewEdited());
    // Closing drops the edited copies, so a later Open starts from the saved themes.
    for (const auto& item : Library())
        EXPECT_FALSE(item->editedTheme_);

    model.Open();
    EditTabText(ThemeLibrary::GLITCH);
    EditTabText(ThemeLibrary::ORE);
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_FALSE(model.Close(false));
    // Two themes were edited, but there is one question for both.
    EXPECT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(wxString("Are you sure you want to discard your changes to the themes?"),
              prompts.boxes[0].text);
    // The refused close keeps the edited copies, so work can go on.
    EXPECT_EQ(kEdited, TabText(*model.GetSelectedEditedTheme()));

    prompts.AnswerBox(zdxANSWER_YES);
    EXPECT_TRUE(model.Close(false));
    EXPECT_NE(kEdited, TabText(*(*folders.Find(ThemeLibrary::ORE))->theme_));

    // A close that cannot be vetoed asks nothing.
    model.Open();
    EditTabText(ThemeLibrary::ORE);
    EXPECT_TRUE(model.Close(true));
    // The count is still the two questions asked before; the forced close added none.
    EXPECT_EQ(2u, prompts.boxes.size());
}

TEST_F(ThemeManagerModelTest, WithoutFoldersNothingIsWrittenAndSaveCommits)
{
    folders.host.defaultDir.clear();
    folders.host.customDir.clear();
    EditTabText(ThemeLibrary::ORE);
    // Having no folder to write to is not an error: the save returns true and still commits the
    // edit to the saved copy.
    EXPECT_TRUE(model.Save());
    EXPECT_EQ(kEdited, TabText(*(*folders.Find(ThemeLibrary::ORE))->theme_));
    EXPECT_FALSE(TempDir::Exists(folders.DefaultFile(ThemeLibrary::ORE)));
}

TEST_F(ThemeManagerModelTest, SavingAnotherSelectionWritesEveryThemeAndMakesItTheThemeInUse)
{
    model.Select(folders.Find(ThemeLibrary::GLITCH));
    // No theme was edited; the selection differs from the theme in use, and that alone counts as
    // something to save.
    EXPECT_TRUE(model.CanSave());
    ASSERT_TRUE(model.Save());
    // Every entry here is built in, so each gets an override file in the default folder, edited or
    // not.
    for (const auto& item : Library())
        EXPECT_TRUE(TempDir::Exists(folders.DefaultFile(item->name_))) << item->name_;
    EXPECT_EQ(std::vector<wxString>{"Glitch"}, folders.host.selectedNames);
    EXPECT_EQ(folders.Find(ThemeLibrary::GLITCH), model.GetThemeInUse());
    EXPECT_FALSE(model.CanSave());
}

// The selected-row colours of lists and trees live in the editor section, which the
// theme's own comparison leaves out in this program's mode; an edit of them alone is
// still an edit to save, to revert and to ask about.
TEST_F(ThemeManagerModelTest, AnEditOfTheEditorSectionAloneCounts)
{
    model.Select(folders.Find(ThemeLibrary::ORE));
    // Set without calling ThemeChanged, so the checks below must find the difference by comparing
    // the copies.
    model.GetSelectedEditedTheme()->GetEditor().highlightedControlItem_.background = kEdited;
    EXPECT_TRUE(model.CanSave());
    EXPECT_TRUE(model.CanRevert());
    prompts.AnswerBox(zdxANSWER_NO);
    EXPECT_FALSE(model.Close(false));
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(kEdited, ReadTheme(folders.DefaultFile(ThemeLibrary::ORE))
                           .GetEditor()
                           .highlightedControlItem_.background);
    EXPECT_FALSE(model.CanSave());

    // The negated current value is a change whichever way the theme has it set.
    model.SetActiveLineEnabled(!model.GetSelectedEditedTheme()->GetEditor().activeLineEnabled_);
    EXPECT_TRUE(model.CanSave());
}

// Needs no fixture, as the check uses only the numbers passed in.
TEST(ThemeManagerPosition, IsRestoredOnlyWhenAThirdIsOnScreen)
{
    struct Case
    {
        int x, y, w, h;
        bool restored;
    };
    // The screen is 1600 by 900. At x = -300, 300 of 600 columns are visible, more than the third
    // of 200, so the position is restored; at -500 only 100 are. Downwards, y = 700 shows 200 of
    // 400 rows and y = 800 only 100, less than a third. Some values fail whatever is visible: a
    // coordinate of -1, a y of 23 where 24 passes, and a width or height of 9.
    const Case cases[] = {
        {100, 100, 600, 400, true},   {100, 100, 9, 400, false},   {100, 100, 600, 9, false},
        {-1, 100, 600, 400, false},   {100, -1, 600, 400, false},  {100, 23, 600, 400, false},
        {100, 24, 600, 400, true},    {-300, 100, 600, 400, true}, {-500, 100, 600, 400, false},
        {1500, 100, 600, 400, false}, {1300, 100, 600, 400, true}, {100, 800, 600, 400, false},
        {100, 700, 600, 400, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.restored,
                  ThemeManagerModel::ShouldRestorePosition(c.x, c.y, c.w, c.h, 1600, 900))
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
}

} // namespace
