/*
 * Checks the commands file, the XML form of the command table: the exact text written, its reading
 * by libxml2, and the choice at start between rewriting a file and keeping it. A file is kept when
 * it can be read, carries the current version and the settings hold the matching stamp; a kept
 * file can still have outdated default keys moved to new ones. The fixture gives each test its own
 * settings store and file path. Tests that change the labels' language must run InitCommandStrings
 * again before they produce any text.
 */
#include "Generated/Commands.h"
#include "Generated/CommandsXMLCheck.h"
#include "Generated/CommandsXMLWriter.h"

#include "Config/SettingsSandbox.h"
#include "Generated/ScopedCatalog.h"
#include "files/UserDirectories.h"
#include "services/AppVersion.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The attribute order of the file. Field below uses the same order for its index, so the two lists
// must change together.
const char* const kFields[] = {"Label", "Name",        "ID",    "ShortcutKey", "CustomShortcut",
                               "Style", "Description", "Group", "bitmap",      "CustomLabel"};

// The newline that ends the text adds no empty last line here, which is why the test of the format
// checks it separately.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The index must be 0 to 9, and the row must be a real one: the null texts of an end record cannot
// be made into a wstring.
std::wstring Field(const Commands& command, int index)
{
    const wchar_t* const fields[] = {command.Label,       command.Name,           command.ID,
                                     command.ShortcutKey, command.CustomShortcut, command.Style,
                                     command.Description, command.Group,          command.bitmap,
                                     command.CustomLabel};
    return fields[index];
}

// The commands file of a fresh settings store, in its own data folder.
class CommandsFile : public ::testing::Test
{
protected:
    // The data folder has to exist before a test writes to the path, as Write does not go through
    // the program's own writer.
    void SetUp() override
    {
        InitCommandStrings();
        ASSERT_TRUE(CreateZdxUserDirectory());
        path_ = std::string(GetCommandsXmlPath().fn_str());
    }

    std::string Read() const { return TempDir::ReadFile(path_); }
    void Write(const std::string& text) const { TempDir::WriteFile(path_, text); }

    // A member, so the settings store is in place before SetUp asks for the commands path and
    // stays until the test is over.
    SettingsSandbox sandbox_;
    std::string path_;
};

TEST_F(CommandsFile, IsWrittenLineByLineAsTheFormatSays)
{
    ASSERT_TRUE(zdxCommandsXMLWriter::WriteXMLFromStructs());
    const std::string text = Read();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    // One line for each command, and three more for the XML declaration and the opening and
    // closing COMMANDS tags.
    ASSERT_EQ(lines.size(), 290u + 3u);
    EXPECT_EQ(lines[0], "<?xml version=\"1.0\" encoding=\"ASCII\"?>");
    EXPECT_EQ(lines[1], "<COMMANDS version=\"16.0.0.2\">");
    EXPECT_EQ(lines[2], "  <CommandItem Label=\"\" Name=\"ID_FIRST_COMMAND\" "
                        "ID=\"30000\" ShortcutKey=\"\" "
                        "CustomShortcut=\"\" Style=\"\" Description=\"\" "
                        "Group=\"InternalUseOnly\" "
                        "bitmap=\"\" CustomLabel=\"\"/>");
    EXPECT_EQ(lines[3], "  <CommandItem Label=\"Open First\" "
                        "Name=\"ID_FILE_OPEN_FIRST\" ID=\"30001\" "
                        "ShortcutKey=\"Ctrl+L:Ctrl+L:Ctrl+L:Ctrl+L:Cmd+L\" "
                        "CustomShortcut=\"::::\" "
                        "Style=\"Normal\" Description=\"Open first file in "
                        "compare frame\" Group=\"File\" "
                        "bitmap=\"30001\" CustomLabel=\"\"/>");
    EXPECT_EQ(lines.back(), "</COMMANDS>");
    // The mnemonic sign has to be escaped, or the file would not be well-formed XML.
    EXPECT_NE(text.find("Label=\"E&amp;xit\""), std::string::npos);
    EXPECT_NE(text.find("Name=\"ID_COLUMN_MERGE_LEFT_TO_RIGHT_AFTER \""), std::string::npos);
}

TEST_F(CommandsFile, ReadsBackAsTheTableInTableOrderWithTenAttributesEach)
{
    ASSERT_TRUE(zdxCommandsXMLWriter::WriteXMLFromStructs());
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadFile(path_.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    ASSERT_NE(document, nullptr);
    // Moves on by one row for each element, so a wrong order or a left-out command shows as a
    // mismatch.
    const Commands* command = GetCommandIdLookupTable();
    for (xmlNode* item = xmlDocGetRootElement(document.get())->children; item; item = item->next) {
        // The line breaks and indents between the items arrive as text nodes and are no commands.
        if (item->type != XML_ELEMENT_NODE)
            continue;
        // Stops at an element too many, before the end record's null texts are used.
        ASSERT_NE(command->Name, nullptr);
        int index = 0;
        for (xmlAttr* attribute = item->properties; attribute;
             attribute = attribute->next, ++index) {
            ASSERT_LT(index, 10);
            EXPECT_STREQ(reinterpret_cast<const char*>(attribute->name), kFields[index]);
            // Puts the references in the attribute back into characters. An empty attribute has no
            // child nodes and gives null, hence the fallback to an empty text.
            xmlChar* value = xmlNodeListGetString(document.get(), attribute->children, 1);
            EXPECT_EQ(wxString::FromUTF8(value ? reinterpret_cast<const char*>(value) : ""),
                      Field(*command, index))
                << command->Name;
            xmlFree(value);
        }
        EXPECT_EQ(index, 10);
        ++command;
    }
    // The walk must rest on the first end record; any other place means that rows were missing
    // from the file.
    EXPECT_EQ(command->Name, nullptr);
}

TEST_F(CommandsFile, OtherCharactersAreDecimalReferencesThatReadBack)
{
    std::string text = CommandsXmlText(wxString::FromUTF8("16.0.0.2-\xC3\xA9"));
    // The bytes C3 A9 are U+00E9, which is 233 in decimal. The declaration says ASCII, so a raw
    // byte from 0x80 up would make the file unreadable.
    EXPECT_NE(text.find("version=\"16.0.0.2-&#233;\""), std::string::npos);
    for (unsigned char byte : text)
        EXPECT_LT(byte, 0x80);
    Write(text);
    // The check has to compare the decoded version, not the characters as they stand in the file.
    EXPECT_TRUE(CheckCommandsXMLStatus(path_, wxString::FromUTF8("16.0.0.2-\xC3\xA9")));
}

TEST_F(CommandsFile, IsRewrittenUnlessCurrentAndStamped)
{
    // A rewritten file is compared with this text, so the version given here must be the one the
    // program writes; a new program version means changing these literals.
    const std::string current = CommandsXmlText("16.0.0.2");
    // Two attributes and one command are enough for a file to be kept: completeness is not a
    // condition. The Alt+Q shows that the user's key survives.
    const std::string item = "<CommandItem Name=\"ID_EDIT_FIND\" ShortcutKey=\"Alt+Q\"/>";
    struct Case
    {
        const char* what;
        bool present;
        std::string text;
        int stamp;
        bool rewritten;
    };
    // Each case but the last breaks one condition. The huge value is 12 << 20, or 12582912,
    // characters long, more than libxml2 accepts in one value by default, so the file counts as
    // unreadable. With the stamp at 0, even a readable file of the current version is rewritten.
    const Case cases[] = {
        {"missing", false, "", 2204, true},
        {"one byte", true, "x", 2204, true},
        {"empty", true, "", 2204, true},
        {"truncated", true, current.substr(0, current.size() / 2), 2204, true},
        {"wrong root", true, "<MENUS version=\"16.0.0.2\">" + item + "</MENUS>", 2204, true},
        {"foreign element", true, "<COMMANDS version=\"16.0.0.2\"><Other/>" + item + "</COMMANDS>",
         2204, true},
        {"huge value", true,
         "<COMMANDS version=\"16.0.0.2\"><CommandItem Label=\"" + std::string(12 << 20, 'a') +
             "\"/></COMMANDS>",
         2204, true},
        {"older version", true, "<COMMANDS version=\"16.0.0.1\">" + item + "</COMMANDS>", 2204,
         true},
        {"no version", true, "<COMMANDS>" + item + "</COMMANDS>", 2204, true},
        {"stamp missing", true, "<COMMANDS version=\"16.0.0.2\">" + item + "</COMMANDS>", 0, true},
        {"current", true, "<COMMANDS version=\"16.0.0.2\">" + item + "</COMMANDS>", 2204, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(path_.c_str());
        // The file of the case before has been removed by now, so the missing case really starts
        // without one.
        if (c.present)
            Write(c.text);
        sandbox_.Settings().m_commandsVersion = c.stamp;
        EXPECT_EQ(UpdateCommandsXMLFile(sandbox_.Settings()), c.rewritten);
        // A kept file must stay byte for byte as it was, not merely equal in meaning.
        EXPECT_EQ(Read(), c.rewritten ? current : c.text);
        // The stamp is current after both outcomes, so the next start does not rewrite the file
        // again.
        EXPECT_EQ(sandbox_.Settings().m_commandsVersion, kCommandsVersionStamp);
    }
}

TEST_F(CommandsFile, AFailedWriteIsReportedAndLeavesTheStampForTheNextStart)
{
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_EQ(::mkdir(path_.c_str(), 0700), 0);
    ScriptedPrompts prompts;
    // The failure raises a message box, so its answer must be waiting before the update runs.
    prompts.AnswerBox(zdxANSWER_OK);
    sandbox_.Settings().m_commandsVersion = 0;
    // False covers a failed write as well as a kept file; the box and the unchanged stamp tell the
    // two apart.
    EXPECT_FALSE(UpdateCommandsXMLFile(sandbox_.Settings()));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Error in writing XML !!!");
    EXPECT_EQ(sandbox_.Settings().m_commandsVersion, 0);
    ::rmdir(path_.c_str());
    // With the folder gone, the stamp still at 0 is what makes this second call try again.
    EXPECT_TRUE(UpdateCommandsXMLFile(sandbox_.Settings()));
    EXPECT_EQ(sandbox_.Settings().m_commandsVersion, kCommandsVersionStamp);
}

TEST_F(CommandsFile, TranslatedLabelsAreWrittenAsReferencesAndReadBack)
{
    ScopedCatalog catalog({{"E&xit", "&Schlie\xC3\x9F"
                                     "en"},
                           {"Exit application", "x"}});
    // SetUp filled the labels before this catalogue existed, so they have to be translated again.
    InitCommandStrings();
    const std::string text = CommandsXmlText("16.0.0.2");
    // The sharp s is U+00DF, 223 in decimal, and is written as a reference, while the mnemonic
    // sign becomes an entity.
    EXPECT_NE(text.find("Label=\"&amp;Schlie&#223;en\""), std::string::npos);
    Write(text);
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadFile(path_.c_str(), nullptr, XML_PARSE_NONET), xmlFreeDoc);
    ASSERT_NE(document, nullptr);
    bool found = false;
    for (xmlNode* item = xmlDocGetRootElement(document.get())->children; item; item = item->next) {
        // Text nodes between the items have no attributes and give null here, so the name is
        // tested before use. The strings from xmlGetProp belong to the caller and must be freed.
        xmlChar* name = xmlGetProp(item, BAD_CAST "Name");
        if (name && xmlStrEqual(name, BAD_CAST "ID_FILE_EXIT")) {
            xmlChar* label = xmlGetProp(item, BAD_CAST "Label");
            EXPECT_STREQ(reinterpret_cast<const char*>(label), "&Schlie\xC3\x9F"
                                                               "en");
            xmlFree(label);
            found = true;
        }
        xmlFree(name);
    }
    // Without this, the loop would pass unnoticed if the command were missing from the file.
    EXPECT_TRUE(found);
}

} // namespace

// The catalogue gave the two character-difference commands keys of their own in the
// fifth key set; a kept file that still holds their old default gets the new keys, and
// nothing else of it changes: Python's reading of the file lists the differences.
TEST_F(CommandsFile, AKeptFileGetsTheMovedKeysAndKeepsEverythingElse)
{
    // Starts from the current text and puts old keys into it, so version and layout fit and the
    // keys are the one difference.
    std::string old = CommandsXmlText(ZdxAppVersion());
    // Replaces the first match. The assertion leaves just the lambda, not the test, when the text
    // to replace is absent.
    const auto swap = [&old](const std::string& from, const std::string& to) {
        const size_t at = old.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        old.replace(at, from.size(), to);
    };
    // Runs backwards in time: the key set with N written today is exchanged for the former
    // default.
    swap("F7:F7:F7:F7:Cmd+Alt+Shift+N", "F7:F7:F7:F7:Ctrl+Shift+N");
    // The user gave the other one a key of their own: it stays.
    swap("Shift+F8:Shift+F8:F8:F8:Cmd+Alt+Shift+P", "Shift+F8:Shift+F8:F8:F8:Alt+F9");
    Write(old);
    // The stamp must be current, or the file would be rewritten as a whole and the user's key
    // lost.
    sandbox_.Settings().m_commandsVersion = kCommandsVersionStamp;
    // The result speaks of a full rewrite alone: it is false although one key set in the file has
    // been changed.
    EXPECT_FALSE(UpdateCommandsXMLFile(sandbox_.Settings())) << "kept, not rewritten";

    TempDir scratch;
    const std::string before = scratch.File("before.xml");
    TempDir::WriteFile(before, old);
    const std::string script = scratch.File("differences.py");
    // Prints a line for each attribute that differs. The script compares the number of items first
    // because zip stops at the shorter list and would hide missing ones.
    TempDir::WriteFile(script, "import sys, xml.etree.ElementTree as ET\n"
                               "a = ET.parse(sys.argv[1]).getroot()\n"
                               "b = ET.parse(sys.argv[2]).getroot()\n"
                               "assert a.attrib == b.attrib and len(a) == len(b)\n"
                               "for x, y in zip(a, b):\n"
                               "    for k in sorted(set(x.attrib) | set(y.attrib)):\n"
                               "        if x.get(k) != y.get(k):\n"
                               "            print(x.get('Name'), k, x.get(k), '->', y.get(k))\n");
    // One line of output means one change. The set ending in Alt+F9 is not the old default, so it
    // does not appear.
    EXPECT_EQ(ProgramOutput({"python3", script, before, path_}),
              "ID_EDIT_NEXT_DIFFERENCE_CHARACTERS ShortcutKey F7:F7:F7:F7:Ctrl+Shift+N -> "
              "F7:F7:F7:F7:Cmd+Alt+Shift+N\n");
    std::string expected = CommandsXmlText(ZdxAppVersion());
    expected.replace(expected.find("Cmd+Alt+Shift+P"), std::strlen("Cmd+Alt+Shift+P"), "Alt+F9");
    // The comparison by Python does not see spacing or attribute order, so the bytes are checked
    // as well.
    EXPECT_EQ(Read(), expected) << "byte for byte the writer's text with the user's key";

    // A second start finds nothing to move and leaves the bytes.
    const std::string moved = Read();
    // False when no key had to be moved, so that running the step at each start does no harm to
    // the file.
    EXPECT_FALSE(MoveCatalogueKeys(GetCommandsXmlPath()));
    EXPECT_FALSE(UpdateCommandsXMLFile(sandbox_.Settings()));
    EXPECT_EQ(Read(), moved);
}
