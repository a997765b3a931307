/*
 * Tests how the command maps are filled from the catalogue and then changed by a commands file
 * that gives labels and shortcuts. The fixture fills the command strings before the maps, which
 * start from the built-in commands. Tests write small XML files into a temporary folder, load them
 * for one key column, and look at the commands, the accelerator list and the text a menu item
 * would show.
 */
#include "menus/CommandMaps.h"

#include "Generated/Commands.h"
#include "menus/MenuItemText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class CommandMapsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommandStrings();
        maps_.InitToolbarAndMenuCommandTables();
    }
    // An unknown name is recorded as a failure and yields an empty command, so the test can go on.
    CommandObject Menu(const wxString& name) const
    {
        CommandObject command;
        EXPECT_TRUE(maps_.FindMenuCommand(name, command)) << name;
        return command;
    }

    TempDir dir_;
    zdxCommandMaps maps_;
};

TEST_F(CommandMapsTest, HoldEveryCommandOnceInBothMaps)
{
    EXPECT_EQ(maps_.MenuCommands().size(), GetCommandCount());
    EXPECT_EQ(maps_.MenuCommands(), maps_.ToolbarCommands());
    const CommandObject open = Menu(wxS("ID_FILE_OPEN_FIRST"));
    EXPECT_EQ(open.CommandId(), 30001);
    // Five columns parted by colons, one for each key set from 0 to 4.
    EXPECT_EQ(open.ShortcutKey, wxS("Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L"));
}

TEST_F(CommandMapsTest, TheCommandsFileGivesCustomLabelsAndAccelerators)
{
    const std::string path = dir_.File("commands.xml");
    // "::::Cmd+O" leaves columns 0 to 3 empty and fills column 4, the one loaded here. "&#38;" is
    // XML for an ampersand, so the label becomes "Open &Left".
    TempDir::WriteFile(path,
                       "<?xml version=\"1.0\" encoding=\"ASCII\"?>\n<COMMANDS version=\"x\">\n"
                       "<CommandItem Name=\"ID_FILE_OPEN_FIRST\" ShortcutKey=\"::::Cmd+O\" "
                       "CustomLabel=\"Open &#38;Left\"/>\n"
                       "<Other Name=\"ID_FILE_OPEN_SECOND\" ShortcutKey=\"::::Alt+Left\"/>\n"
                       "<CommandItem Name=\"ID_UNKNOWN\" ShortcutKey=\"::::Cmd+U\"/>\n"
                       "</COMMANDS>\n");
    ASSERT_TRUE(maps_.LoadCommandsXML(path, 4));
    EXPECT_EQ(Menu(wxS("ID_FILE_OPEN_FIRST")).CustomLabel, wxS("Open &Left"));
    EXPECT_EQ(maps_.MenuCommands(), maps_.ToolbarCommands());
    // The element name does not matter, as the second entry comes from "Other". An unknown command
    // name is passed over without failing the load.
    EXPECT_EQ(maps_.AcceleratorList(),
              (zdxAccelList{{kAccelCmd, 'O', 30001}, {kAccelAlt, WXK_LEFT, 30002}}));
    // An element without "CustomLabel" clears the label it had.
    TempDir::WriteFile(path, "<COMMANDS><CommandItem Name=\"ID_FILE_OPEN_FIRST\"/></COMMANDS>");
    ASSERT_TRUE(maps_.LoadCommandsXML(path, 4));
    EXPECT_TRUE(Menu(wxS("ID_FILE_OPEN_FIRST")).CustomLabel.empty());
    // Each load starts the accelerator list anew, so the two keys of the first load are gone.
    EXPECT_TRUE(maps_.AcceleratorList().empty());
}

// The menu item shows the file's key, which GTK binds as well: a key moved or removed
// in the file must show and fire as the file says, and a second element of a name
// (a second key) keeps the command's label.
TEST_F(CommandMapsTest, MenuTextsShowTheFilesKeysAndLaterElementsOnlyAddKeys)
{
    const std::string path = dir_.File("commands.xml");
    TempDir::WriteFile(path,
                       "<COMMANDS version=\"x\">\n"
                       "<CommandItem Name=\"ID_EDIT_NEXT_DIFFERENCE\" "
                       "ShortcutKey=\"F3:F3:F3:F3:Ctrl+Alt+J\" CustomLabel=\"Go &#38;Next\"/>\n"
                       "<CommandItem Name=\"ID_EDIT_NEXT_DIFFERENCE\" "
                       "ShortcutKey=\"::::Cmd+Alt+K\" CustomLabel=\"\"/>\n"
                       "<CommandItem Name=\"ID_FILE_OPEN_FIRST\" ShortcutKey=\"::::\"/>\n"
                       "</COMMANDS>\n");
    ASSERT_TRUE(maps_.LoadCommandsXML(path, 4));
    const CommandObject next = Menu(wxS("ID_EDIT_NEXT_DIFFERENCE"));
    EXPECT_EQ(next.CustomLabel, wxS("Go &Next"));
    // The item shows the key of the first element. Ctrl is written as RawCtrl because a plain
    // "Ctrl" in a wx label means Cmd.
    EXPECT_EQ(ComposeMenuItemText(next, 4), wxS("Go &Next\tRawCtrl+Alt+J"));
    EXPECT_EQ(ComposeMenuItemText(Menu(wxS("ID_FILE_OPEN_FIRST")), 4).AfterFirst('\t'), wxString())
        << "a removed key shows no more";
    // Both elements of the one command add an accelerator, so 30017 appears twice, with J and with
    // K.
    EXPECT_EQ(maps_.AcceleratorList(), (zdxAccelList{{kAccelCtrl | kAccelAlt, 'J', 30017},
                                                     {kAccelCmd | kAccelAlt, 'K', 30017}}));
}

// The Key Mapping page removes a default key by emptying its column and adds a key as
// a later element: the item shows the added key, and keeps its label.
TEST_F(CommandMapsTest, AKeyHeldOnlyByALaterElementShowsInTheMenu)
{
    const std::string path = dir_.File("commands.xml");
    TempDir::WriteFile(path, "<COMMANDS version=\"x\">\n"
                             "<CommandItem Name=\"ID_EDIT_NEXT_DIFFERENCE\" "
                             "ShortcutKey=\"F3:F3:F3:F3:\" CustomLabel=\"Go &#38;Next\"/>\n"
                             "<CommandItem Name=\"ID_EDIT_NEXT_DIFFERENCE\" "
                             "ShortcutKey=\"::::Cmd+Alt+J\" CustomLabel=\"\"/>\n"
                             "<CommandItem Name=\"ID_EDIT_NEXT_DIFFERENCE\" "
                             "ShortcutKey=\"::::Cmd+Alt+K\" CustomLabel=\"\"/>\n"
                             "</COMMANDS>\n");
    // In column 4 the first element is empty, so the first later key, Cmd+Alt+J, is shown and K is
    // not. In column 0 the first element itself has F3. The file is loaded again for each key set
    // because the result depends on the column.
    for (const auto& [keySet, shown] :
         {std::make_pair(4, "Go &Next\tCtrl+Alt+J"), std::make_pair(0, "Go &Next\tF3")}) {
        ASSERT_TRUE(maps_.LoadCommandsXML(path, keySet));
        EXPECT_EQ(ComposeMenuItemText(Menu(wxS("ID_EDIT_NEXT_DIFFERENCE")), keySet), shown);
    }
}

TEST_F(CommandMapsTest, AnUnreadableFileLeavesTheMaps)
{
    // A copy taken beforehand shows that neither a missing file nor one that breaks off inside an
    // element changes the maps.
    const zdxCommandMap before = maps_.MenuCommands();
    EXPECT_FALSE(maps_.LoadCommandsXML(dir_.File("missing.xml"), 4));
    TempDir::WriteFile(dir_.File("broken.xml"), "<COMMANDS><CommandItem Name=");
    EXPECT_FALSE(maps_.LoadCommandsXML(dir_.File("broken.xml"), 4));
    EXPECT_EQ(maps_.MenuCommands(), before);
    EXPECT_TRUE(maps_.AcceleratorList().empty());
}

} // namespace
