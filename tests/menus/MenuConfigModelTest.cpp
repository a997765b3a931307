/*
 * Loads menu files into a zdxMenuConfigModel, edits the menus in memory or by uid, saves them, and
 * checks the result with readers that share no code with the model: Python's XML parser, xmllint
 * and plain text searches. Menus are addressed by a path of child indexes from the root, so {1, 0}
 * is the first submenu of the second menu. A menu keeps its submenus in children and its rows in
 * entries, and a submenu normally stands in both. The fixture gives each test its own temporary
 * folder for MenuConfig.xml and commands.xml. The last test makes the write itself fail, in
 * another process, and checks that the old file is still there.
 */
#include "menus/MenuConfigModel.h"

#include "Generated/Commands.h"
#include "menus/CommandMaps.h"
#include "menus/MenuIndexList.h"
#include "menus/MenuLayout.h"
#include "menus/MenuTemplate.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

// A program's output; the command line is built from fixed texts and test paths.
std::string Output(const std::string& command)
{
    // Only standard output is captured; a command that wants its error messages compared too has
    // to add 2>&1 itself.
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        // A non-zero exit status leaves a mark in the text, so a program that fails without
        // printing cannot pass where empty output is expected.
        if (::pclose(pipe) != 0)
            out += "(failed)";
    }
    return out;
}

// Python's reading of a menu file: one line per menu, command and separator, indented
// by depth, in document order.
std::string PythonMenus(const std::string& path)
{
    // The top level takes only Menu elements directly under a MenuBar, while walk goes to any
    // depth. Unknown tags are passed over silently, so a test that cares about leftovers must
    // search the file's text instead.
    const std::string script =
        "import sys, xml.etree.ElementTree as E\n"
        "def walk(e, d):\n"
        "  for c in e:\n"
        "    if c.tag == 'Menu':\n"
        "      print(' ' * d + 'M ' + c.get('Label', '') + ' ' + c.get('UID', ''))\n"
        "      walk(c, d + 1)\n"
        "    elif c.tag == 'CommandItem': print(' ' * d + 'C ' + c.get('IDName', ''))\n"
        "    elif c.tag == 'Separator': print(' ' * d + 'S')\n"
        "root = E.parse(sys.argv[1]).getroot()\n"
        "for bar in root.findall('MenuBar'):\n"
        "  for m in bar.findall('Menu'):\n"
        "    print('M ' + m.get('Label', '') + ' ' + m.get('UID', '')); walk(m, 1)\n";
    // The script is written beside the menu file, so path must contain a slash and its folder must
    // be writable.
    const std::string walker = path.substr(0, path.rfind('/')) + "/walk.py";
    TempDir::WriteFile(walker, script);
    // The encoding is forced because print would otherwise follow the environment's locale and
    // could fail on labels outside ASCII.
    return Output("PYTHONIOENCODING=utf-8 python3 '" + walker + "' '" + path + "'");
}

// Flattens a layout into text so that two can be compared with one string comparison. Each line
// holds the depth as leading spaces, the kind's number, then label and id name run together;
// children follow their parent one space deeper.
std::string Dump(const std::vector<zdxMenuEntry>& entries, int depth = 0)
{
    std::string text;
    for (const zdxMenuEntry& entry : entries) {
        text += std::string(depth, ' ') + std::to_string(static_cast<int>(entry.kind)) + " " +
                entry.label.utf8_string() + entry.idName.utf8_string() + "\n";
        text += Dump(entry.children, depth + 1);
    }
    return text;
}

// rootAttributes is put directly behind version="1", so a non-empty value must begin with a space,
// as in " extra=\"kept\"".
std::string Document(const std::string& menuBar, const std::string& rootAttributes = "")
{
    return "<?xml version=\"1.0\"?>\n<ZDX_MENU_TOOL version=\"1\"" + rootAttributes + ">\n" +
           menuBar + "\n</ZDX_MENU_TOOL>\n";
}

class MenuConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The command strings are initialised before the tables that Command() and the models read
        // are built.
        InitCommandStrings();
        maps_.InitToolbarAndMenuCommandTables();
    }
    // at() throws on an id the table lacks, so a misspelt name ends the test instead of comparing
    // against an empty string.
    wxString Command(const char* name) const { return maps_.MenuCommands().at(name); }
    // Loads text, saves it to a fresh file and reads that back.
    zdxMenuConfigModel Loaded(const std::string& text)
    {
        // Only the load happens here; saving is left to Saved(). The check is an EXPECT because
        // gtest's ASSERT macros return without a value, which a function returning a model cannot
        // do. After a failed load the test therefore goes on with the model as it is.
        zdxMenuConfigModel model(maps_.MenuCommands());
        EXPECT_TRUE(model.LoadText(text)) << text;
        return model;
    }
    std::string Saved(const zdxMenuConfigModel& model)
    {
        // Most tests never create commands.xml, so this also expects a save to succeed without
        // one. Callers that ignore the returned bytes read the file at menuPath_ afterwards.
        wxString error;
        EXPECT_TRUE(model.Save(menuPath_, commandsPath_, error)) << error;
        return TempDir::ReadFile(menuPath_.utf8_string());
    }

    zdxCommandMaps maps_;
    TempDir dir_;
    // Both paths are built from dir_ during construction, so dir_ has to stay declared above them.
    wxString menuPath_ = wxString::FromUTF8(dir_.File("MenuConfig.xml"));
    wxString commandsPath_ = wxString::FromUTF8(dir_.File("commands.xml"));
};

TEST_F(MenuConfigModelTest, ReadingTheMenuBar)
{
    {
        // A MenuBar with no content at all gives a model without a root, and Root() is not touched
        // in this case.
        zdxMenuConfigModel model = Loaded(Document("<MenuBar></MenuBar>"));
        EXPECT_FALSE(model.HasRoot());
        EXPECT_NE(model.MenuDocumentText().find("<MenuBar/>"), std::string::npos);
    }
    {
        // Whitespace alone is enough for a root to exist; it has no menus, and its uid is the
        // fixed "0" that edits by uid use to name the top level.
        zdxMenuConfigModel model = Loaded(Document("<MenuBar>\n  \n</MenuBar>"));
        EXPECT_TRUE(model.HasRoot());
        EXPECT_TRUE(model.Root().children.empty());
        EXPECT_EQ(model.Root().uid, "0");
    }
    {
        // The bar's own CommandItem and Separator are dropped, since only menus may stand there.
        // Inside Merge, of four elements and a comment just one row survives: the unknown tag, the
        // unknown id and the item without an id each make none.
        zdxMenuConfigModel model =
            Loaded(Document("<MenuBar>\n<CommandItem IDName=\"ID_FILE_EXIT\"/><Separator/>\n"
                            "<Menu Label=\"&amp;Merge\" UID=\"m1\" Extra=\"x\">\n <!-- note -->\n"
                            " <CommandItem IDName=\"ID_VIEW_ALL\" Other=\"y\"/>\n <Unknown/>\n"
                            " <CommandItem IDName=\"NO_SUCH_COMMAND\"/><CommandItem/>\n"
                            "</Menu><Menu Label=\"&amp;A &amp;B\" UID=\"m2\"/></MenuBar>\n<After/>",
                            " extra=\"kept\""));
        ASSERT_EQ(model.Root().children.size(), 2u);
        const zdxMenuTreeNode& merge = model.Root().children[0];
        // The shown text loses only the first ampersand: "&Merge" shows as "Merge", but "&A &B" as
        // "A &B". The label keeps them, and the label is what gets saved.
        EXPECT_EQ(merge.shown, "Merge");
        EXPECT_EQ(merge.label, "&Merge");
        ASSERT_EQ(merge.entries.size(), 1u) << "whitespace, comments and unknown ids make none";
        EXPECT_EQ(merge.entries[0], Command("ID_VIEW_ALL"));
        EXPECT_EQ(model.Root().children[1].shown, "A &B");
        const std::string text = Saved(model);
        // Extra attributes survive on the root element but not on menus or command items, which
        // are written anew from what the model holds.
        EXPECT_NE(text.find("<ZDX_MENU_TOOL version=\"1\" extra=\"kept\">"), std::string::npos);
        EXPECT_NE(text.find("Label=\"&amp;Merge\" UID=\"m1\">"), std::string::npos) << text;
        for (const char* gone : {"Extra", "Other", "note", "Unknown", "ID_FILE_EXIT", "NO_SUCH"})
            EXPECT_EQ(text.find(gone), std::string::npos) << gone;
        // The source had After behind MenuBar, so the order is reversed by the save. A lost After
        // would fail here too, because npos is the largest position there is.
        EXPECT_LT(text.find("<After/>"), text.find("<MenuBar>")) << "MenuBar goes last";
    }
}

TEST_F(MenuConfigModelTest, SubmenusAtEveryDepthKeepTheirPlaces)
{
    zdxMenuConfigModel model = Loaded(Document(
        "<MenuBar><Menu Label=\"Top\" UID=\"t\">"
        "<Menu Label=\"One\" UID=\"1\"><Menu Label=\"Inner\" UID=\"i\">"
        "<CommandItem IDName=\"ID_VIEW_ALL\"/></Menu></Menu>"
        "<Separator/><Menu Label=\"Two\" UID=\"2\"/>"
        "<CommandItem IDName=\"ID_VIEW_MATCHING\"/><Separator/><Menu Label=\"Three\" UID=\"3\"/>"
        "</Menu></MenuBar>"));
    const zdxMenuTreeNode& top = model.Root().children.at(0);
    // Three submenus, but six rows: One, separator, Two, ID_VIEW_MATCHING, separator, Three. The
    // submenu rows in entries are what records where each child stands among the commands.
    ASSERT_EQ(top.children.size(), 3u);
    ASSERT_EQ(top.entries.size(), 6u);
    EXPECT_EQ(top.entries[0], SubmenuEntry("One", "1"));
    EXPECT_EQ(top.children[0].children.at(0).entries.at(0), Command("ID_VIEW_ALL"));
    Saved(model);
    EXPECT_EQ(PythonMenus(menuPath_.utf8_string()),
              "M Top t\n M One 1\n  M Inner i\n   C ID_VIEW_ALL\n S\n M Two 2\n"
              " C ID_VIEW_MATCHING\n S\n M Three 3\n");
}

TEST_F(MenuConfigModelTest, ABarInASubmenuLabelAndANonAsciiRootSurviveASave)
{
    // The entry text of a submenu carries its label, so a bar in the label must neither change the
    // kind read from the entry nor cut the label on saving. The root's tag name holds a two-byte
    // UTF-8 letter, which has to come out as a name Python can still parse.
    zdxMenuConfigModel model =
        Loaded("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Men\xc3\xbc version=\"1\"><MenuBar>"
               "<Menu Label=\"T\" UID=\"t\"><Menu Label=\"a|b\" UID=\"s\"><Separator/></Menu>"
               "<CommandItem IDName=\"ID_VIEW_ALL\"/></Menu></MenuBar></Men\xc3\xbc>");
    EXPECT_EQ(MenuEntryKind(model.Node({0})->entries[0]), zdxMenuEntryKind::Submenu);
    Saved(model);
    EXPECT_EQ(PythonMenus(menuPath_.utf8_string()), "M T t\n M a|b s\n  S\n C ID_VIEW_ALL\n");
}

TEST_F(MenuConfigModelTest, EntryEditsFollowTheirRules)
{
    // Rows 0 to 3 are commands and row 4 is the separator; the row numbers below refer to this
    // order, and each block loads it afresh.
    const std::string bar =
        "<MenuBar><Menu Label=\"M\" UID=\"m\">"
        "<CommandItem IDName=\"ID_VIEW_ALL\"/><CommandItem IDName=\"ID_VIEW_DIFFERENCES\"/>"
        "<CommandItem IDName=\"ID_VIEW_MATCHING\"/><CommandItem IDName=\"ID_VIEW_REFRESH\"/>"
        "<Separator/></Menu></MenuBar>";
    const zdxMenuPath m = {0};
    {
        zdxMenuConfigModel model = Loaded(Document(bar));
        // Row 0 is already at the top, which holds the whole selection back: row 3 does not move
        // either.
        EXPECT_EQ(model.MoveEntriesUp(m, {0, 3}), (std::vector<unsigned>{0, 3}));
        EXPECT_TRUE(model.Modified()) << "up sets the flag also when nothing moves";
    }
    {
        zdxMenuConfigModel model = Loaded(Document(bar));
        // Row 4 is the last one, so row 2 stays as well. Unlike moving up, this leaves the flag
        // clear, which has to be checked before the next move sets it.
        EXPECT_EQ(model.MoveEntriesDown(m, {2, 4}), (std::vector<unsigned>{2, 4}));
        EXPECT_FALSE(model.Modified());
        // The returned rows are the new selection. The order becomes ALL, REFRESH, DIFFERENCES,
        // MATCHING, separator: REFRESH from row 3 jumps above the pair that moved down.
        EXPECT_EQ(model.MoveEntriesDown(m, {1, 2}), (std::vector<unsigned>{2, 3}));
        EXPECT_EQ(model.Node(m)->entries[3], Command("ID_VIEW_MATCHING"));
        EXPECT_EQ(model.Node(m)->entries[1], Command("ID_VIEW_REFRESH"));
    }
    {
        zdxMenuConfigModel model = Loaded(Document(bar));
        // Both indexes count in the list as it was before the call. Taking out 1 and 3 leaves ALL,
        // MATCHING and the separator; removing 1 first and then counting again would have taken
        // the separator instead of REFRESH.
        EXPECT_EQ(model.RemoveEntries(m, {1, 3}), 2);
        EXPECT_EQ(model.Node(m)->entries.size(), 3u);
        EXPECT_EQ(model.Node(m)->entries[1], Command("ID_VIEW_MATCHING"));
        // Adding two rows with nothing selected appends them, the lower row first.
        model.AddEntries(m, {Command("ID_FILE_EXIT"), wxS("Separator-")}, {});
        // The row text "Separator-" offered for adding is stored as plain "Separator", the form
        // the menu's entries use.
        EXPECT_EQ(model.Node(m)->entries[3], "Separator");
        EXPECT_EQ(model.Node(m)->entries[4], Command("ID_FILE_EXIT"));
    }
    {
        // Custom labels: command rows only; a cancelled edit changes nothing.
        zdxMenuConfigModel model = Loaded(Document(bar));
        // Row 4 is the separator and has no label to set; the call on row 0 passes true for a
        // cancelled edit. Both return false and must leave the modified flag clear.
        EXPECT_FALSE(model.SetCustomLabel(m, 4, "Sep", false));
        EXPECT_FALSE(model.SetCustomLabel(m, 0, "", true));
        EXPECT_FALSE(model.Modified());
        EXPECT_EQ(model.Node(m)->entries[0], Command("ID_VIEW_ALL"));
        EXPECT_TRUE(model.SetCustomLabel(
            m, 2, wxString::FromUTF8("Gleiche \xc3\x9c&bereinstimmung"), false));
        const CommandObject third = StringToCommandObject(model.Node(m)->entries[2]);
        EXPECT_EQ(third.CustomLabel, wxString::FromUTF8("Gleiche \xc3\x9c&bereinstimmung"));
        // The expected entry is the original command with only CustomLabel exchanged. Comparing
        // the serialised strings shows that no other field written to them changed.
        CommandObject expected = StringToCommandObject(Command("ID_VIEW_MATCHING"));
        expected.CustomLabel = third.CustomLabel;
        EXPECT_EQ(CommandObjectToString(third), CommandObjectToString(expected));
        // The stored label keeps its ampersand; the text displayed for the row drops it.
        EXPECT_EQ(MenuEntryText(model.Node(m)->entries[2]), wxString::FromUTF8("Gleiche \xc3\x9c"
                                                                               "bereinstimmung"));
    }
}

TEST_F(MenuConfigModelTest, MenuEditsFollowTheirRules)
{
    zdxMenuConfigModel model = Loaded(Document(
        "<MenuBar><Menu Label=\"A\" UID=\"a\"><Menu Label=\"Sub\" UID=\"s\">"
        "<CommandItem IDName=\"ID_VIEW_ALL\"/></Menu><CommandItem IDName=\"ID_VIEW_MATCHING\"/>"
        "</Menu><Menu Label=\"B\" UID=\"b\"/></MenuBar>"));
    // The empty path names the root, so the new menu is appended to the bar after A and B and gets
    // index 2.
    const zdxMenuPath added = model.AddNewMenu({});
    EXPECT_EQ(added, (zdxMenuPath{2}));
    // The uid is generated, so only its length can be checked here; the expected file text below
    // takes the value from the model.
    EXPECT_EQ(model.Node(added)->uid.length(), 36u);
    EXPECT_EQ(model.Node(added)->shown, "New Item");
    model.EndLabelEdit(added, "&Mine", zdxMenuConfigModel::LabelEdit::kNaming);
    EXPECT_EQ(model.Node(added)->label, "&Mine");
    // A typed label is shown exactly as typed, ampersand included, whereas one read from a file is
    // shown without it.
    EXPECT_EQ(model.Node(added)->shown, "&Mine");
    // Renaming to an empty text is refused and the old label stays.
    model.EndLabelEdit(added, "", zdxMenuConfigModel::LabelEdit::kRenaming);
    EXPECT_EQ(model.Node(added)->label, "&Mine");
    // Moving keeps a menu's sub-tree; the first up or the last down changes nothing.
    EXPECT_EQ(model.MoveMenuUp({0}), (zdxMenuPath{0}));
    // A menu's path changes when it moves, so later calls must use the returned one: A is now at
    // {1} and B at {0}.
    EXPECT_EQ(model.MoveMenuDown({0}), (zdxMenuPath{1}));
    EXPECT_EQ(model.Node({1})->children.at(0).entries.at(0), Command("ID_VIEW_ALL"));
    // Renaming a submenu renames its entry in the parent.
    model.EndLabelEdit({1, 0}, "Inner", zdxMenuConfigModel::LabelEdit::kRenaming);
    // The parent's row holds the submenu's label and uid, so a rename that changed only the child
    // would leave a row that no longer matches it.
    EXPECT_EQ(model.Node({1})->entries[0], SubmenuEntry("Inner", "s"));
    // Taking out the only submenu entry keeps the submenu, and OK writes it.
    model.RemoveEntries({1}, {0});
    // Removing the row does not delete the child. With no row to place it, the save puts Inner
    // behind the remaining rows, after ID_VIEW_MATCHING.
    ASSERT_EQ(model.Node({1})->children.size(), 1u);
    Saved(model);
    EXPECT_EQ(PythonMenus(menuPath_.utf8_string()),
              "M B b\nM A a\n C ID_VIEW_MATCHING\n M Inner s\n  C ID_VIEW_ALL\nM &Mine " +
                  model.Node(added)->uid.utf8_string() + "\n");
    // The root cannot be deleted. The submenu can, although its row in the parent is already gone.
    EXPECT_FALSE(model.DeleteMenu({}));
    EXPECT_TRUE(model.DeleteMenu({1, 0}));
    EXPECT_TRUE(model.Node({1})->children.empty());
}

TEST_F(MenuConfigModelTest, AMissingOrBrokenFileOpensOnTheTemplate)
{
    // An empty string stands for no file at all and must come first, since the later rounds leave
    // one behind. The second text is not well-formed; the third is, but has no MenuBar.
    for (const std::string& contents :
         {std::string(), std::string("<broken"), Document("<Other/>")}) {
        if (!contents.empty())
            TempDir::WriteFile(menuPath_.utf8_string(), contents);
        zdxMenuConfigModel model(maps_.MenuCommands());
        // False reports that the file was not used, yet the model is ready: it holds the
        // template's nine menus.
        EXPECT_FALSE(model.LoadFile(menuPath_));
        ASSERT_TRUE(model.HasRoot());
        EXPECT_EQ(model.Root().children.size(), 9u);
        EXPECT_EQ(model.Root().children[6].shown, "Merge");
    }
}

TEST_F(MenuConfigModelTest, DefaultsAreBuiltInMemoryAndAFailureKeepsTheMenus)
{
    // The line breaks matter: the restore reads the menu file line by line and needs one tag on
    // each line.
    const std::string user = Document("<MenuBar>\n<Menu Label=\"Mine\" UID=\"u\">\n"
                                      "<Separator/>\n</Menu>\n</MenuBar>");
    TempDir::WriteFile(menuPath_.utf8_string(), user);
    struct Case
    {
        bool restore, deleteUser;
        std::size_t menus;
    };
    // Restoring while keeping the user's menu gives 9 + 1 = 10, with Mine last. Deleting the
    // user's menus gives the nine defaults even when restore is false, so the bar does not end up
    // empty. With neither option the one menu stays and the model is not marked modified.
    for (const Case& c : {Case{true, true, 9}, Case{false, true, 9}, Case{true, false, 10},
                          Case{false, false, 1}}) {
        zdxMenuConfigModel model(maps_.MenuCommands());
        ASSERT_TRUE(model.LoadFile(menuPath_));
        wxString error;
        EXPECT_TRUE(model.RestoreDefaults(c.restore, c.deleteUser, menuPath_, error)) << error;
        EXPECT_EQ(model.Root().children.size(), c.menus);
        EXPECT_EQ(model.Modified(), c.restore || c.deleteUser);
        EXPECT_EQ(model.Root().children.back().shown, c.deleteUser ? "Help" : "Mine");
    }
    // Nothing was written beside the user's file.
    EXPECT_FALSE(TempDir::Exists(menuPath_.utf8_string() + "~Temp"));
    EXPECT_FALSE(TempDir::Exists(menuPath_.utf8_string() + "~Tmp0"));
    // RestoreDefaults takes the path only to read from it; the user's file changes at a later
    // Save, not here.
    EXPECT_EQ(TempDir::ReadFile(menuPath_.utf8_string()), user);
    // A restore whose source cannot be read keeps the menus and says so.
    zdxMenuConfigModel model(maps_.MenuCommands());
    ASSERT_TRUE(model.LoadFile(menuPath_));
    wxString error;
    // The model itself was loaded from a good file; only the path handed to the restore does not
    // exist. The menus and the flag must be as before the call.
    EXPECT_FALSE(model.RestoreDefaults(true, false, menuPath_ + "-missing", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(model.Root().children.size(), 1u);
    EXPECT_FALSE(model.Modified());
}

TEST_F(MenuConfigModelTest, NoOpEditsRoundTripAgainstOutsideReaders)
{
    // The label mixes escaped markup characters with two-byte letters, and the submenu's label
    // uses three-byte ones.
    std::string edited =
        Document("<MenuBar>\n<Menu Label=\"&amp;Caf\xc3\xa9 &lt;&quot;x&quot;&gt;\" UID=\"c\">\n"
                 "<CommandItem IDName=\"ID_VIEW_ALL\"/>\n<Menu Label=\"\xe6\x97\xa5\xe6\x9c\xac\" "
                 "UID=\"j\"><Separator/></Menu>\n</Menu>\n</MenuBar>");
    std::string templateText;
    for (const wxString& line : MenuTemplateLines())
        templateText += line.utf8_string() + "\n";
    for (const std::string& original : {templateText, edited}) {
        // Text conversions may depend on the process locale, and under "C" a careless one would
        // lose the letters outside ASCII. The locale is put back at the end of each round because
        // it is shared by the whole process.
        for (const char* locale : {"C.UTF-8", "C"}) {
            SCOPED_TRACE(locale);
            std::setlocale(LC_ALL, locale);
            TempDir::WriteFile(menuPath_.utf8_string(), original);
            // Both readings are taken from the original bytes, before the model loads or writes
            // anything.
            const std::string before = PythonMenus(menuPath_.utf8_string());
            const std::string layoutBefore = Dump(ReadMenuLayout(menuPath_).menus);
            zdxMenuConfigModel model(maps_.MenuCommands());
            ASSERT_TRUE(model.LoadFile(menuPath_));
            // Down and up again restores the order, the inner call's returned path feeding the
            // outer one. The edited text has a single menu, so neither call can move it, but the
            // model is expected to count as modified all the same.
            model.MoveMenuUp(model.MoveMenuDown({0}));
            ASSERT_TRUE(model.Modified());
            Saved(model);
            EXPECT_EQ(PythonMenus(menuPath_.utf8_string()), before);
            EXPECT_EQ(Dump(ReadMenuLayout(menuPath_).menus), layoutBefore);
            // xmllint's complaints go to standard error, hence the redirection; an empty result
            // means the file is well-formed.
            EXPECT_EQ(Output("xmllint --noout '" + menuPath_.utf8_string() + "' 2>&1"), "");
            std::setlocale(LC_ALL, "C.UTF-8");
        }
    }
    // The file is now the edited text as saved under "C". Two equal readings could both lack the
    // label, so this looks for it directly.
    EXPECT_NE(PythonMenus(menuPath_.utf8_string()).find("\xe6\x97\xa5\xe6\x9c\xac"),
              std::string::npos);
}

// The line readers of the menu file (the menu index, the restore of the defaults) need
// one tag a line: the saved file is what xmllint lays out, and its index finds the menus.
TEST_F(MenuConfigModelTest, ASavedFileHasEveryTagOnALineOfItsOwn)
{
    std::string templateText;
    for (const wxString& line : MenuTemplateLines())
        templateText += line.utf8_string() + "\n";
    zdxMenuConfigModel model(maps_.MenuCommands());
    ASSERT_TRUE(model.LoadText(templateText));
    // The pair of moves leaves the order alone but marks the model modified before it is saved.
    model.MoveMenuUp(model.MoveMenuDown({0}));
    const std::string saved = Saved(model);
    const std::string path = menuPath_.utf8_string();
    // The comparison is byte for byte, so it covers indentation, line ends and the ASCII encoding
    // with character references, besides the content.
    EXPECT_EQ(saved, Output("xmllint --format --encode ASCII '" + path + "'"));
    std::size_t lines = 0;
    // A last line without a line break is handled too: find gives npos, substr takes the rest, and
    // start is set to the end of the text.
    for (std::size_t start = 0; start < saved.size(); ++lines) {
        const std::size_t end = saved.find('\n', start);
        const std::string line = saved.substr(start, end - start);
        // Exactly one means that a blank line fails as well as two tags sharing a line; the XML
        // declaration counts as the one on its line.
        EXPECT_EQ(std::count(line.begin(), line.end(), '<'), 1) << line;
        start = end == std::string::npos ? saved.size() : end + 1;
    }
    // Keeps the loop from passing on a nearly empty file.
    EXPECT_GT(lines, 200u);
    std::vector<wxString> index;
    FillMenuIndexes(menuPath_, index);
    ASSERT_EQ(index.size(), 9u);
    // Indexes count from 0, so 6 is the seventh menu.
    EXPECT_EQ(GetMenuIndex(index, wxS("Merge")), 6);
}

TEST_F(MenuConfigModelTest, CustomLabelsAreStoredAtEveryDepthInOneWrite)
{
    // ID_VIEW_MATCHING appears twice on purpose: the first element takes the new label and the
    // second keeps its own. ID_VIEW_REFRESH is in no menu of this test and must keep its label.
    const std::string commands =
        "<?xml version=\"1.0\" encoding=\"ASCII\"?>\n<COMMANDS>\n"
        "  <CommandItem Label=\"All\" Name=\"ID_VIEW_ALL\" CustomLabel=\"\"/>\n"
        "  <CommandItem Label=\"Match\" Name=\"ID_VIEW_MATCHING\" CustomLabel=\"old\"/>\n"
        "  <CommandItem Label=\"Match2\" Name=\"ID_VIEW_MATCHING\" CustomLabel=\"second\"/>\n"
        "  <CommandItem Label=\"Other\" Name=\"ID_VIEW_REFRESH\" CustomLabel=\"keep\"/>\n"
        "</COMMANDS>\n";
    TempDir::WriteFile(commandsPath_.utf8_string(), commands);
    zdxMenuConfigModel model = Loaded(
        Document("<MenuBar><Menu Label=\"T\" UID=\"t\"><CommandItem IDName=\"ID_VIEW_ALL\"/>"
                 "<Menu Label=\"S\" UID=\"s\"><CommandItem IDName=\"ID_VIEW_MATCHING\"/></Menu>"
                 "</Menu></MenuBar>"));
    // One label is set in the top menu and one in its submenu, so the save has to walk the whole
    // tree to collect them.
    ASSERT_TRUE(model.SetCustomLabel({0}, 0, wxString::FromUTF8("&Top \xc3\xa9"), false));
    ASSERT_TRUE(model.SetCustomLabel({0, 0}, 0, "In <sub>", false));
    Saved(model);
    // Sorting the attributes makes the comparison independent of their order in the file.
    const std::string script = "import sys, xml.etree.ElementTree as E\n"
                               "for c in E.parse(sys.argv[1]).getroot():\n"
                               "  print(sorted(c.attrib.items()))\n";
    TempDir::WriteFile(dir_.File("dump.py"), script);
    const std::string dump = Output("PYTHONIOENCODING=utf-8 python3 '" + dir_.File("dump.py") +
                                    "' '" + commandsPath_.utf8_string() + "'");
    // Python undoes the XML escaping, so "&Top" and "<sub>" show that the special characters were
    // escaped exactly once.
    EXPECT_EQ(dump,
              "[('CustomLabel', '&Top \xc3\xa9'), ('Label', 'All'), ('Name', 'ID_VIEW_ALL')]\n"
              "[('CustomLabel', 'In <sub>'), ('Label', 'Match'), ('Name', 'ID_VIEW_MATCHING')]\n"
              "[('CustomLabel', 'second'), ('Label', 'Match2'), ('Name', 'ID_VIEW_MATCHING')]\n"
              "[('CustomLabel', 'keep'), ('Label', 'Other'), ('Name', 'ID_VIEW_REFRESH')]\n");
}

TEST_F(MenuConfigModelTest, DirectEditsByUid)
{
    // These overloads find menus by uid and write the file themselves; there is no Save in this
    // test.
    const std::string text =
        Document("<MenuBar><Menu Label=\"T\" UID=\"t\"><Menu Label=\"S1\" UID=\"s1\">"
                 "<Menu Label=\"S1a\" UID=\"s1a\"/></Menu><Menu Label=\"S2\" UID=\"s2\"/>"
                 "<Menu Label=\"S3\" UID=\"s3\"/></Menu></MenuBar>");
    zdxMenuConfigModel model = Loaded(text);
    wxString error;
    const std::string path = menuPath_.utf8_string();
    // An unknown uid fails before anything is written, so the file still does not exist.
    EXPECT_FALSE(model.RenameMenu("nobody", "x", menuPath_, error));
    EXPECT_FALSE(TempDir::Exists(path));
    // The first field is the parent's uid, and "0" is the root, so Top2 becomes a new menu on the
    // bar. The values after it are the new menu's uid and label.
    EXPECT_TRUE(model.AddNewMenu(NewMenu{"0", "n0", "Top2"}, menuPath_, error)) << error;
    EXPECT_TRUE(model.AddNewMenu(NewMenu{"s3", "n3", "Under3"}, menuPath_, error));
    EXPECT_TRUE(model.RenameMenu("s2", "Two", menuPath_, error));
    // The file shows the three edits together, since they accumulate in the one model.
    EXPECT_EQ(PythonMenus(path),
              "M T t\n M S1 s1\n  M S1a s1a\n M Two s2\n M S3 s3\n  M Under3 n3\nM Top2 n0\n");
    // Deleting a menu takes its whole sub-tree along, including Under3, which was added above.
    EXPECT_TRUE(model.DeleteMenu("t", menuPath_, error));
    EXPECT_EQ(PythonMenus(path), "M Top2 n0\n");
}

// Runs body in a child with a file-size limit; its result.
bool WithFileSizeLimit(const std::function<bool()>& body)
{
    // The limit holds for the rest of a process's life, so it is set in a child and the other
    // tests keep writing freely. Only the exit status comes back: whatever body changes in memory
    // is lost with the child.
    const pid_t child = ::fork();
    if (child == 0) {
        // Without this the signal would kill the child at the limit; ignored, it lets the write
        // fail with an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 16 bytes is less than the XML declaration alone, so no menu file fits.
        rlimit tiny{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        ::_exit(body() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal counts as false, like a body that returned false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(MenuConfigModelTest, AFailedWriteNamesTheFileAndKeepsIt)
{
    const std::string path = menuPath_.utf8_string();
    const std::string old = Document("<MenuBar><Menu Label=\"Old\" UID=\"o\"/></MenuBar>");
    TempDir::WriteFile(path, old);
    zdxMenuConfigModel model(maps_.MenuCommands());
    ASSERT_TRUE(model.LoadFile(menuPath_));
    // Makes the model differ from the file, so a write that went through would show in the
    // comparison with old.
    model.AddNewMenu({});
    // Succeeds only if Save reports failure and its message contains the menu file's path.
    auto failsNamingTheFile = [&] {
        wxString error;
        return !model.Save(menuPath_, commandsPath_, error) && error.Find(menuPath_) != wxNOT_FOUND;
    };
    EXPECT_TRUE(WithFileSizeLimit(failsNamingTheFile));
    EXPECT_EQ(TempDir::ReadFile(path), old);
    ::chmod(dir_.Path().c_str(), 0755);
    // Mode 0755 lets other users enter the folder but not create or replace files in it, so here
    // the write fails on permissions rather than on size.
    EXPECT_TRUE(RunUnprivileged(failsNamingTheFile));
    EXPECT_EQ(TempDir::ReadFile(path), old);
}

} // namespace
