/*
 * Follows toolbar data through its layers: a command record becomes an item, items form a toolbar,
 * a map of toolbars is written to and read from an XML file, and the store decides between that
 * file and the defaults. Writer tests compare the raw bytes, while reader tests supply the text by
 * hand. The fixture provides a temporary path and filled command tables. The derived store fixture
 * also sets the path in the store, which has to happen before loading.
 */
#include "menus/Toolbar.h"
#include "menus/CommandImageTable.h"
#include "menus/CommandMaps.h"
#include "menus/ToolbarCfgFile.h"
#include "menus/ToolbarStore.h"

#include "Generated/Commands.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>

namespace {

class ToolbarFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitCommandStrings();
        maps_.InitToolbarAndMenuCommandTables();
        // Just a path: the file does not exist until a test writes it.
        path_ = dir_.File("ToolConfig.xml");
    }
    CToolbarItem Item(const wxString& name) const
    {
        return CToolbarItem(StringToCommandObject(maps_.ToolbarCommands().at(name)));
    }
    std::vector<wxString> Names(const CToolbar& toolbar) const
    {
        std::vector<wxString> names;
        for (const CToolbarItem& item : toolbar.m_items)
            names.push_back(item.m_separator ? wxString(wxS("-")) : item.m_command.Name);
        return names;
    }
    // Makes a new object on each call, so a later read cannot profit from anything an earlier one
    // kept.
    CToolbarCfgFile File() const { return CToolbarCfgFile(path_, maps_.ToolbarCommands()); }

    TempDir dir_;
    zdxCommandMaps maps_;
    std::string path_;
    ScriptedPrompts prompts_;
};

TEST_F(ToolbarFixture, ItemsTakeTheirFieldsFromTheCommand)
{
    const CToolbarItem item = Item(wxS("ID_WINDOW_VERTICAL_LAYOUT"));
    EXPECT_EQ(item.m_label, wxS("Vertical Layout"));
    EXPECT_EQ(item.m_commandId, 30135);
    EXPECT_EQ(item.m_imageIndex, 9u);
    EXPECT_FALSE(item.m_noImage);
    EXPECT_FALSE(item.m_separator);
    CommandObject command = item.m_command;
    // A bitmap of "0" means no picture. The index is then 0, which is also a valid position in the
    // image lists, so m_noImage has to be asked before the index is used.
    command.bitmap = wxS("0");
    const CToolbarItem plain(command);
    EXPECT_TRUE(plain.m_noImage);
    EXPECT_EQ(plain.m_imageIndex, 0u);
    // The label alone makes a record a separator: id and bitmap are still those of a real command,
    // yet the item shows no image.
    command.Label = wxS("Separator");
    command.bitmap = wxS("30135");
    const CToolbarItem separator(command);
    EXPECT_TRUE(separator.m_separator);
    EXPECT_TRUE(separator.m_noImage);
    // A single & marks the access key and is removed; a doubled one stands for a real & and is
    // kept as it is, giving "A&&B".
    command.Label = wxS("&A&&B");
    EXPECT_EQ(CToolbarItem(command).m_label, wxS("A&&B"));
}

TEST(CommandImages, PositionsOfTheCommandStrips)
{
    EXPECT_EQ(wxCmd2ImgList(30001), 48u);
    EXPECT_EQ(wxCmd2ImgList(30008), 0u);
    EXPECT_EQ(wxCmd2ImgList(30036), 101u);
    // An unknown id gives 0, the same position as 30008, so 0 cannot be read as "not found".
    EXPECT_EQ(wxCmd2ImgList(12345), 0u);
    EXPECT_EQ(wxCmd2ImgList(30151), 42u);
    EXPECT_EQ(wxCmd2ImgList(30822), 173u);
}

TEST_F(ToolbarFixture, MovesAddsAndRemovesItems)
{
    CToolbar toolbar;
    EXPECT_EQ(toolbar.m_id.length(), 36u);
    // A toolbar gets a new id when it is constructed, so two empty ones already differ.
    EXPECT_NE(toolbar.m_id, CToolbar().m_id);
    // On an empty toolbar removing counts as done; on a filled one an index past the end returns
    // false, as shown below.
    EXPECT_TRUE(toolbar.RemoveItem(0));
    EXPECT_TRUE(toolbar.AddItem(Item(wxS("ID_FILE_OPEN_FIRST")), 0));
    EXPECT_FALSE(toolbar.MoveItemUp(0u));
    EXPECT_FALSE(toolbar.MoveItemDown(0u));
    // A position past the end appends the item.
    EXPECT_TRUE(toolbar.AddItem(Item(wxS("ID_FILE_SAVE_RESULT")), 99));
    EXPECT_TRUE(toolbar.AddItem(Item(wxS("ID_VIEW_ALL")), 1));
    EXPECT_EQ(Names(toolbar), (std::vector<wxString>{wxS("ID_FILE_OPEN_FIRST"), wxS("ID_VIEW_ALL"),
                                                     wxS("ID_FILE_SAVE_RESULT")}));
    EXPECT_FALSE(toolbar.MoveItemUp(5u));
    EXPECT_FALSE(toolbar.MoveItemDown(2u));
    // The variants that take a label follow the same limits: the item is at index 0 and cannot go
    // up.
    EXPECT_FALSE(toolbar.MoveItemUp(wxS("Open First")));
    // The order changes from open, all, save to all, open, save. This puts 30001 at index 1, and
    // the save command stays at 2.
    EXPECT_TRUE(toolbar.MoveItemDown(wxS("Open First")));
    EXPECT_FALSE(toolbar.MoveItemDown(wxS("No such label")));
    EXPECT_EQ(toolbar.m_items[1].m_commandId, 30001);
    EXPECT_EQ(toolbar.FindItem(Item(wxS("ID_FILE_SAVE_RESULT"))), 2);
    EXPECT_EQ(toolbar.FindItem(Item(wxS("ID_VIEW_REFRESH"))), -1);
    EXPECT_FALSE(toolbar.RemoveItem(3));
    EXPECT_TRUE(toolbar.RemoveItem(0));
    EXPECT_EQ(toolbar.m_items.size(), 2u);
}

TEST_F(ToolbarFixture, TheFileIsWrittenLineByLineAndReadBack)
{
    zdxToolbarMap toolbars;
    toolbars[0].m_name = wxS("Main");
    toolbars[0].m_id = kMainToolbarId;
    toolbars[0].m_items = {Item(wxS("ID_FILE_FIND_DUPLICATES")), CToolbarItem::Separator()};
    toolbars[1].m_name = wxS("Mer\"<&>ge");
    // The id is generated anew on each run, so it is kept here to build the expected text.
    const wxString mergeId = toolbars[1].m_id;
    ASSERT_TRUE(File().SaveToolbarsToFile(toolbars));
    // The whole file is compared byte for byte, so a change in the writer's spacing or line ends
    // shows up here. The second name covers the escaping of quotes, angle brackets and ampersands.
    EXPECT_EQ(TempDir::ReadFile(path_),
              "<?xml version=\"1.0\"?>\n<ZDX_MENU_TOOL version=\"7\">\n \n<ToolBar>\n"
              "<ToolBarName Label=\"Main\">\n"
              "<ToolbarID IDValue = \"{BDA84DD9-F4EB-4698-83C5-1E2B952F9AB0}\" /> \n"
              "<CommandItem IDName =\"ID_FILE_FIND_DUPLICATES\" /> \n<Separator/>\n"
              "</ToolBarName> \n<ToolBarName Label=\"Mer&quot;&lt;&amp;&gt;ge\">\n"
              "<ToolbarID IDValue = \"" +
                  mergeId.utf8_string() +
                  "\" /> \n</ToolBarName> \n</ToolBar>\n</ZDX_MENU_TOOL> \n");
    zdxToolbarMap read;
    ASSERT_TRUE(File().LoadToolbarsFromFile(read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].m_id, kMainToolbarId);
    EXPECT_EQ(Names(read[0]), (std::vector<wxString>{wxS("ID_FILE_FIND_DUPLICATES"), wxS("-")}));
    EXPECT_EQ(read[1].m_name, wxS("Mer\"<&>ge"));
    EXPECT_EQ(read[1].m_id, mergeId);
    unsigned version = 0;
    ASSERT_TRUE(File().GetToolbarVersionInFile(version));
    EXPECT_EQ(version, 7u);
    // Saving and loading a good file must not show a message.
    EXPECT_TRUE(prompts_.boxes.empty());
}

TEST_F(ToolbarFixture, RecordEdgeCasesAgainstTheCatalogue)
{
    struct Case
    {
        CommandObject command;
        const char* label;
        int id;
        bool noImage, separator;
        std::uint64_t image;
    };
    CommandObject separator;
    separator.Label = wxS("Separator");
    CommandObject noBitmap = StringToCommandObject(maps_.ToolbarCommands().at("ID_VIEW_ALL"));
    noBitmap.bitmap = wxS("0");
    const Case cases[] = {
        {StringToCommandObject(maps_.ToolbarCommands().at("ID_EDIT_NEXT_DIFFERENCE")), "Next Diff",
         30017, false, false, static_cast<std::uint64_t>(wxCmd2ImgList(30017))},
        {StringToCommandObject(maps_.ToolbarCommands().at("ID_FILE_EXIT")), "Exit", 30016, false,
         false, static_cast<std::uint64_t>(wxCmd2ImgList(30016))},
        {separator, "Separator", 0, true, true, 0},
        {noBitmap, "All", 30032, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CToolbarItem item(c.command);
        EXPECT_EQ(item.m_label, c.label);
        EXPECT_EQ(item.m_commandId, c.id);
        EXPECT_EQ(item.m_noImage, c.noImage);
        EXPECT_EQ(item.m_separator, c.separator);
        EXPECT_EQ(item.m_imageIndex, c.image);
        // Initialize has to be repeatable: nothing may be added up or stripped a second time.
        item.Initialize(); // again on a filled item: the same values
        EXPECT_EQ(item.m_label, c.label);
        EXPECT_EQ(item.m_imageIndex, c.image);
    }
    // Empty fields keep their separators, so the position of a field tells which one it is.
    EXPECT_EQ(CommandObjectToString(CommandObject()), "|||||||||");
    CommandObject empty = StringToCommandObject(maps_.ToolbarCommands().at("ID_FILE_EXIT"));
    // The last field is empty, so the text ends in a separator. Reading it back has to give an
    // empty CustomLabel and not lose the field.
    EXPECT_TRUE(CommandObjectToString(empty).EndsWith("|"));
    EXPECT_TRUE(StringToCommandObject(CommandObjectToString(empty)).CustomLabel.empty());
    // Look-ups by name: exact letter case, the smaller key of two equal names.
    zdxToolbarMap toolbars;
    toolbars[4].m_name = wxS("Tools");
    toolbars[2].m_name = wxS("Tools");
    toolbars[3].m_name = wxS("tools");
    EXPECT_EQ(CToolbar::FindTBDataItem(toolbars, wxS("Tools"))->first, 2);
    EXPECT_EQ(CToolbar::FindTBDataItem(toolbars, wxS("tools"))->first, 3);
    // Exact case here, unlike the editor's check for existing names, so "Tools" and "tools" can
    // stand side by side in a file.
    EXPECT_EQ(CToolbar::FindTBDataItem(toolbars, wxS("TOOLS")), toolbars.end());
    EXPECT_EQ(CToolbar::FindTBDataItem(toolbars, wxS("Other")), toolbars.end());
}

TEST_F(ToolbarFixture, TwentyUserToolbarsReadBackItemForItem)
{
    zdxToolbarMap toolbars;
    const char* const commands[] = {"ID_VIEW_ALL", "ID_NEW_SESSION", "ID_VIEW_REFRESH"};
    for (int number = 0; number < 20; ++number) {
        CToolbar& toolbar = toolbars[number];
        // The name mixes an ampersand with two characters outside ASCII, which tests the escaping
        // and the UTF-8 encoding together.
        toolbar.m_name =
            wxString::FromUTF8("Bar&\xc3\xa9\xe6\x97\xa5") + wxString::Format("%d", number);
        // Toolbars get one to four items. Number 3, for example, holds view all, new session, a
        // separator and view all again, so a repeated command has to survive too.
        for (int i = 0; i <= number % 4; ++i)
            toolbar.m_items.push_back(i == 2 ? CToolbarItem::Separator() : Item(commands[i % 3]));
    }
    ASSERT_TRUE(File().SaveToolbarsToFile(toolbars));
    zdxToolbarMap read;
    ASSERT_TRUE(File().LoadToolbarsFromFile(read));
    ASSERT_EQ(read.size(), toolbars.size());
    for (const auto& [number, toolbar] : toolbars) {
        EXPECT_EQ(read[number].m_name, toolbar.m_name);
        EXPECT_EQ(read[number].m_id, toolbar.m_id);
        EXPECT_EQ(Names(read[number]), Names(toolbar));
    }
    // Python's parser sees the same toolbars.
    std::string expected;
    for (const auto& [number, toolbar] : toolbars)
        expected +=
            toolbar.m_name.utf8_string() + " " + std::to_string(toolbar.m_items.size()) + "\n";
    // Counts the children of a toolbar except its id, so separators count as items, as they do in
    // m_items.
    const std::string script =
        "import sys, xml.etree.ElementTree as E\n"
        "for t in E.parse(sys.argv[1]).getroot().iter('ToolBarName'):\n"
        "  print(t.get('Label'), len([c for c in t if c.tag != 'ToolbarID']))\n";
    TempDir::WriteFile(dir_.File("dump.py"), script);
    std::string out;
    // The encoding is set for the child process, so that the names are printed as UTF-8 whatever
    // the locale. If the pipe cannot be opened, out stays empty and the comparison fails.
    if (FILE* pipe = ::popen(
            ("PYTHONIOENCODING=utf-8 python3 " + dir_.File("dump.py") + " " + path_).c_str(),
            "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        ::pclose(pipe);
    }
    EXPECT_EQ(out, expected);
}

TEST_F(ToolbarFixture, NamesWithLineBreaksAndTabsReadBackAsTheyWere)
{
    zdxToolbarMap toolbars;
    // An XML parser turns raw line breaks and tabs in an attribute into spaces. The name comes
    // back unchanged only if the writer puts character references in their place.
    toolbars[0].m_name = wxS("Two\nlines\tand\r");
    ASSERT_TRUE(File().SaveToolbarsToFile(toolbars));
    zdxToolbarMap read;
    ASSERT_TRUE(File().LoadToolbarsFromFile(read));
    EXPECT_EQ(read[0].m_name, toolbars[0].m_name);
}

TEST_F(ToolbarFixture, ReadingKeepsTheFirstOfANameAndDropsUnknownCommands)
{
    // Covers what the reader skips: an unknown command, one without a name, a foreign element, a
    // second "Main" and everything in a second ToolBar element.
    TempDir::WriteFile(path_, "<ZDX_MENU_TOOL version=\"7\"><ToolBar>"
                              "<ToolBarName Label=\"Main\"><ToolbarID IDValue=\"\"/>"
                              "<CommandItem IDName=\"ID_GONE\"/><CommandItem/>"
                              "<CommandItem IDName=\"ID_VIEW_ALL\"/></ToolBarName>"
                              "<Junk/><ToolBarName Label=\"Main\"/>"
                              "<ToolBarName Label=\"Other\"/></ToolBar>"
                              "<ToolBar><ToolBarName Label=\"Late\"/></ToolBar></ZDX_MENU_TOOL>");
    zdxToolbarMap read;
    ASSERT_TRUE(File().LoadToolbarsFromFile(read));
    ASSERT_EQ(read.size(), 2u);
    // The file has an empty id, so the reader keeps the newly generated one.
    EXPECT_EQ(read[0].m_id.length(), 36u);
    EXPECT_EQ(Names(read[0]), (std::vector<wxString>{wxS("ID_VIEW_ALL")}));
    // Keys are given to the toolbars that are kept, so "Other" gets 1 although the dropped "Main"
    // stands before it.
    EXPECT_EQ(read[1].m_name, wxS("Other"));
    zdxToolbarMap older;
    ASSERT_TRUE(File().LoadToolbarsFromFile_v2Format(older));
    // The reader for the v2 format also leaves "Main" with a new id, so the two readings differ.
    EXPECT_NE(older[0].m_id, read[0].m_id);
}

TEST_F(ToolbarFixture, VersionTexts)
{
    const struct
    {
        const char* root;
        unsigned version;
    } cases[] = {
        {"<ZDX_MENU_TOOL version=\"7\"/>", 7},         {"<ZDX_MENU_TOOL version=\"12\"/>", 12},
        {"<ZDX_MENU_TOOL version=\"14.0.0.05\"/>", 0}, {"<ZDX_MENU_TOOL version=\"9.0.0.28\"/>", 0},
        {"<ZDX_MENU_TOOL version=\"\"/>", 0},          {"<ZDX_MENU_TOOL/>", 0},
        {"<ZDX_MENU_TOOL version=\"seven\"/>", 0}};
    for (const auto& c : cases) {
        TempDir::WriteFile(path_, c.root);
        // Starts at a value that no case expects, so a version left unset is noticed. A missing or
        // unreadable version still returns true, with 0.
        unsigned version = 99;
        ASSERT_TRUE(File().GetToolbarVersionInFile(version)) << c.root;
        EXPECT_EQ(version, c.version) << c.root;
    }
}

TEST_F(ToolbarFixture, BrokenFilesAreReportedAndGiveNoToolbars)
{
    const struct
    {
        // A text cut off in the middle, a wrong root element, and a name of 20 MiB, which is
        // refused as a failed parse.
        std::string text;
        const char* message;
    } cases[] = {
        {"<ZDX_MENU_TOOL version=\"7\"><ToolBar><ToolBarName Label=\"M",
         "Failed to parse toolbar data file."},
        {"<ZDX_MENU version=\"7\"/>", "Cannot parse toolbar data file. Incorrect content."},
        {"<ZDX_MENU_TOOL version=\"7\"><ToolBar><ToolBarName Label=\"" +
             std::string(20 * 1024 * 1024, 'x') + "\"/></ToolBar></ZDX_MENU_TOOL>",
         "Failed to parse toolbar data file."}};
    for (const auto& c : cases) {
        TempDir::WriteFile(path_, c.text);
        prompts_.boxes.clear();
        // Two answers, one for reading the version and one for loading; both calls show a box.
        prompts_.AnswerBox(zdxANSWER_OK);
        prompts_.AnswerBox(zdxANSWER_OK);
        // On failure the version keeps the caller's value, whereas the toolbar map is emptied, so
        // stale toolbars cannot pass for loaded ones.
        unsigned version = 5;
        EXPECT_FALSE(File().GetToolbarVersionInFile(version));
        EXPECT_EQ(version, 5u);
        zdxToolbarMap read;
        read[0].m_name = wxS("stale");
        EXPECT_FALSE(File().LoadToolbarsFromFile(read));
        EXPECT_TRUE(read.empty());
        ASSERT_EQ(prompts_.boxes.size(), 2u);
        EXPECT_EQ(prompts_.boxes[0].text, c.message);
    }
    zdxToolbarMap untouched;
    // A missing file is treated differently from a broken one: the caller's map is left alone.
    untouched[0].m_name = wxS("kept");
    EXPECT_FALSE(CToolbarCfgFile(dir_.File("missing.xml"), maps_.ToolbarCommands())
                     .LoadToolbarsFromFile(untouched));
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ToolbarFixture, AReadOnlyFileIsNotReplaced)
{
    const std::string old = "<ZDX_MENU_TOOL version=\"7\"/>";
    TempDir::WriteFile(path_, old);
    // The directory stays writable, so a file could still be replaced by renaming another over it.
    // The writer therefore has to respect the mode of the file itself.
    ASSERT_EQ(::chmod(path_.c_str(), 0400), 0);
    zdxToolbarMap toolbars;
    toolbars[0].m_name = wxS("Main");
    // Run without privileges, because root may write regardless of the mode bits and the save
    // would succeed.
    EXPECT_TRUE(RunUnprivileged(
        [&] { return !File().SaveToolbarsToFile(toolbars) && TempDir::ReadFile(path_) == old; },
        dir_.Path()));
}

TEST_F(ToolbarFixture, AFailedWriteKeepsTheOldFileAndIsReported)
{
    zdxToolbarMap toolbars;
    toolbars[0].m_name = wxS("Main");
    ASSERT_TRUE(File().SaveToolbarsToFile(toolbars));
    const std::string before = TempDir::ReadFile(path_);
    // Without write permission on the directory no file can be created or renamed in it, while the
    // old one stays readable. The permission is given back at the end so that the temporary
    // directory can be removed.
    ASSERT_EQ(::chmod(dir_.Path().c_str(), 0500), 0);
    toolbars[1].m_name = wxS("More");
    EXPECT_TRUE(RunUnprivileged(
        [&] { return !File().SaveToolbarsToFile(toolbars) && TempDir::ReadFile(path_) == before; },
        dir_.Path()));
    ::chmod(dir_.Path().c_str(), 0700);
}

class ToolbarStoreTest : public ToolbarFixture
{
protected:
    void SetUp() override
    {
        // The base has to run first: it sets path_, which the next line hands to the store.
        ToolbarFixture::SetUp();
        store_.SetFilePath(path_);
    }
    zdxToolbarStore store_{maps_.ToolbarCommands()};
};

TEST_F(ToolbarStoreTest, TheDefaultToolbars)
{
    zdxToolbarMap toolbars;
    // Five old toolbars, more than there are defaults, so a leftover under key 3 or 4 would show
    // in the size.
    for (int i = 0; i < 5; ++i)
        toolbars[i].m_name = wxS("old");
    store_.GenerateDefaultToolbars(toolbars);
    ASSERT_EQ(toolbars.size(), 3u);
    EXPECT_EQ(toolbars[0].m_name, wxS("Main"));
    EXPECT_EQ(toolbars[0].m_id, kMainToolbarId);
    EXPECT_FALSE(toolbars[0].m_hidden);
    EXPECT_EQ(toolbars[0].m_items.size(), 16u);
    EXPECT_EQ(toolbars[1].m_name, wxS("Merge"));
    // "Merge" exists from the start but is hidden, unlike "Main".
    EXPECT_TRUE(toolbars[1].m_hidden);
    EXPECT_EQ(toolbars[1].m_items.size(), 15u);
    EXPECT_TRUE(toolbars[1].m_items[4].m_separator);
    EXPECT_EQ(toolbars[2].m_name, wxS("Display"));
    EXPECT_EQ(toolbars[2].m_id, kDisplayToolbarId);
    EXPECT_EQ(toolbars[2].m_items.size(), 12u);
    EXPECT_EQ(toolbars[2].m_items[11].m_command.Name,
              wxS("ID_WINDOW_SYNCHORNIZED_VERTICAL_SCROLL"));

    zdxToolbarMap one;
    one[0].m_name = wxS("Mine");
    // Generating "Merge" adds to the map and keeps "Mine", while generating "Main" empties the map
    // first. The main toolbar therefore has to be generated before the others.
    store_.GenerateDefaultMergeToolbar(one);
    EXPECT_EQ(one.size(), 2u);
    EXPECT_EQ(one[1].m_name, wxS("Merge"));
    store_.GenerateDefaultMainToolbar(one);
    EXPECT_EQ(one.size(), 1u);
}

TEST_F(ToolbarStoreTest, ACommandTheTableLacksIsLeftOut)
{
    // Works on a copy, so the fixture's table stays complete.
    zdxCommandMap commands = maps_.ToolbarCommands();
    commands.erase(wxS("ID_FILE_FIND_DUPLICATES"));
    zdxToolbarStore store(commands);
    zdxToolbarMap toolbars;
    store.GenerateDefaultToolbars(toolbars);
    // One item fewer than the usual 16: the missing command is skipped and leaves no empty button.
    // "Merge" does not use it and keeps its 15.
    EXPECT_EQ(toolbars[0].m_items.size(), 15u);
    EXPECT_EQ(toolbars[1].m_items.size(), 15u);
}

TEST_F(ToolbarStoreTest, LoadingFallsBackToTheDefaultsAndWritesThem)
{
    // A missing file is not an error: the defaults are used, written to the path, and the call
    // returns true.
    EXPECT_TRUE(store_.LoadToolbars()); // no file
    EXPECT_TRUE(store_.DefaultsRegenerated());
    EXPECT_EQ(store_.Toolbars().size(), 3u);
    zdxToolbarMap written;
    ASSERT_TRUE(File().LoadToolbarsFromFile(written));
    EXPECT_EQ(written.size(), 3u);
    EXPECT_FALSE(written[1].m_hidden); // hidden flags are not stored

    // A file of the current version with at least one toolbar is taken as it is, even without the
    // built-in ones.
    const std::string user = "<ZDX_MENU_TOOL version=\"7\"><ToolBar><ToolBarName Label=\"Mine\">"
                             "<CommandItem IDName=\"ID_VIEW_ALL\"/></ToolBarName></ToolBar>"
                             "</ZDX_MENU_TOOL>";
    TempDir::WriteFile(path_, user);
    zdxToolbarStore current(maps_.ToolbarCommands());
    current.SetFilePath(path_);
    current.LoadToolbars();
    EXPECT_FALSE(current.DefaultsRegenerated());
    ASSERT_EQ(current.Toolbars().size(), 1u);
    EXPECT_EQ(current.Toolbars()[0].m_name, wxS("Mine"));

    // Two reasons to regenerate although the file is well formed: an older version, and the
    // current version without a toolbar.
    for (const char* text : {"<ZDX_MENU_TOOL version=\"6\"><ToolBar><ToolBarName Label=\"Mine\"/>"
                             "</ToolBar></ZDX_MENU_TOOL>",
                             "<ZDX_MENU_TOOL version=\"7\"><ToolBar/></ZDX_MENU_TOOL>"}) {
        TempDir::WriteFile(path_, text);
        zdxToolbarStore store(maps_.ToolbarCommands());
        store.SetFilePath(path_);
        store.LoadToolbars();
        EXPECT_TRUE(store.DefaultsRegenerated()) << text;
        wxArrayString names;
        store.GetToolbarNames(names);
        EXPECT_EQ(names,
                  wxArrayString(3, std::array<wxString, 3>{"Main", "Merge", "Display"}.data()));
    }
}

TEST_F(ToolbarStoreTest, ABrokenFileIsReplacedByTheDefaults)
{
    for (const std::string& text :
         {std::string("<ZDX_MENU_TOOL version=\"7\"><ToolBar><ToolBarName Label=\"Mi"),
          std::string("<ZDX_MENU version=\"7\"><ToolBar/></ZDX_MENU>"),
          std::string("<ZDX_MENU_TOOL version=\"7\"><Junk><ToolBar/></Junk></ZDX_MENU_TOOL>"),
          "<ZDX_MENU_TOOL version=\"7\"><ToolBar><ToolBarName Label=\"" +
              std::string(20 * 1024 * 1024, 'x') + "\"/></ToolBar></ZDX_MENU_TOOL>"}) {
        TempDir::WriteFile(path_, text);
        // Enough answers for both readings of the file; clearing the boxes at the end keeps the
        // passes apart.
        for (int i = 0; i < 2; ++i)
            prompts_.AnswerBox(zdxANSWER_OK);
        zdxToolbarStore store(maps_.ToolbarCommands());
        store.SetFilePath(path_);
        store.LoadToolbars();
        EXPECT_TRUE(store.DefaultsRegenerated());
        EXPECT_EQ(store.Toolbars().size(), 3u);
        zdxToolbarMap written;
        // The defaults are also on disk, so the next start does not meet the broken file again.
        EXPECT_TRUE(File().LoadToolbarsFromFile(written));
        EXPECT_EQ(written.size(), 3u);
        prompts_.boxes.clear();
    }
}

TEST_F(ToolbarStoreTest, TheUpgradeOfAnOlderFile)
{
    // The version is not a plain number and reads as 0, so the file counts as older.
    TempDir::WriteFile(path_, "<ZDX_MENU_TOOL version=\"14.0.0.05\"><ToolBar>"
                              "<ToolBarName Label=\"Main\"><CommandItem IDName=\"ID_VIEW_ALL\"/>"
                              "<Separator/><CommandItem IDName=\"ID_WITHDRAWN\"/></ToolBarName>"
                              "<ToolBarName Label=\"Extra\"/></ToolBar></ZDX_MENU_TOOL>");
    zdxCommandMap commands = maps_.ToolbarCommands();
    // A command the catalogue no longer has, as an older file would name it.
    CommandObject withdrawn;
    withdrawn.Name = wxS("ID_WITHDRAWN");
    withdrawn.ID = wxS("29999");
    // The name is in the table given to the store, so the reader accepts it. If the command is
    // missing afterwards, the upgrade has dropped it and not the reader.
    commands[withdrawn.Name] = CommandObjectToString(withdrawn);
    zdxToolbarStore store(commands);
    store.SetFilePath(path_);
    // Works on the file at the path directly; no call of LoadToolbars is needed before it.
    store.UpgradeToolbarData_From_PrevVersions();
    zdxToolbarMap all;
    CToolbarCfgFile file(path_, commands);
    unsigned version = 0;
    ASSERT_TRUE(file.GetToolbarVersionInFile(version));
    EXPECT_EQ(version, 7u);
    ASSERT_TRUE(file.LoadToolbarsFromFile(all));
    wxArrayString names;
    for (const auto& [number, toolbar] : all)
        names.Add(toolbar.m_name);
    // The user's toolbars keep their order, and the built-in ones that were missing follow behind
    // them.
    EXPECT_EQ(names, wxArrayString(
                         4, std::array<wxString, 4>{"Main", "Extra", "Merge", "Display"}.data()));
    EXPECT_EQ(all[0].m_id, kMainToolbarId);
    // "Main" gets the fixed built-in id but keeps its own items; it is not filled up with the
    // default ones.
    EXPECT_EQ(Names(all[0]), (std::vector<wxString>{wxS("ID_VIEW_ALL"), wxS("-")}));
    EXPECT_EQ(all[1].m_id.length(), 36u);
}

TEST_F(ToolbarStoreTest, MissingItemsGoToTheFront)
{
    CToolbar source;
    source.m_items = {Item(wxS("ID_VIEW_ALL")), Item(wxS("ID_VIEW_DIFFERENCES")),
                      Item(wxS("ID_VIEW_MATCHING"))};
    CToolbar target;
    target.m_items = {Item(wxS("ID_VIEW_DIFFERENCES")), Item(wxS("ID_VIEW_REFRESH"))};
    // Items that target lacks go to its front in the order of source, and those it already has are
    // neither moved nor doubled. Inserting them one by one at index 0 would put ID_VIEW_MATCHING
    // before ID_VIEW_ALL.
    zdxToolbarStore::MergeMissingTBarItems(source, target);
    EXPECT_EQ(Names(target),
              (std::vector<wxString>{wxS("ID_VIEW_ALL"), wxS("ID_VIEW_MATCHING"),
                                     wxS("ID_VIEW_DIFFERENCES"), wxS("ID_VIEW_REFRESH")}));
}

} // namespace
