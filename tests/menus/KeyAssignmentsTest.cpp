// The Key Mapping page's key assignments over the commands file the program writes at
// start-up: Assign, Remove and Defaults change exactly the elements they name, and
// every other element and attribute stays as it was, by Python's XML reader; the file
// stays well-formed ASCII; an unchanged save leaves its bytes; a failed write leaves
// the old file and says so.
#include "menus/KeyAssignments.h"

#include "Generated/Commands.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/UserDirectories.h"
#include "menus/KeyAssignmentsFile.h"
#include "menus/ShortcutKeys.h"
#include "menus/StartupCommandsFile.h"
#include "services/AppVersion.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <string>
#include <vector>

namespace {

// Compares two commands files element by element. The changes expected are triples:
// "set" NAME KEYS (the first element of NAME gets KEYS), "drop" NAME KEYS (the first
// element of NAME holding KEYS goes), "add" NAME KEYS (a new element at the end, with
// the six attributes the page writes). Prints "same" when the new file is the old one
// with exactly these changes.
const char* const kCompare = R"(
import sys, xml.etree.ElementTree as ET
old, new = ET.parse(sys.argv[1]).getroot(), ET.parse(sys.argv[2]).getroot()
expected = [(e.tag, dict(e.attrib)) for e in old]
ops = sys.argv[3:]
for i in range(0, len(ops), 3):
    op, name, keys = ops[i:i + 3]
    first = next(a for _, a in expected if a['Name'] == name)
    if op == 'set':
        first['ShortcutKey'] = keys
    elif op == 'drop':
        expected.remove(next(e for e in expected if e[1]['Name'] == name and e[1]['ShortcutKey'] == keys))
    elif op == 'add':
        expected.append(('CommandItem', {'Label': first['Label'], 'Name': name, 'ShortcutKey': keys,
                         'Description': first['Description'], 'Group': first['Group'], 'CustomLabel': ''}))
actual = [(e.tag, dict(e.attrib)) for e in new]
same = old.tag == new.tag and old.attrib == new.attrib and actual == expected
if not same:
    for a, b in zip(expected, actual):
        if a != b:
            print('expected', a, '\nactual  ', b)
            break
    print(len(expected), 'expected elements,', len(actual), 'written')
print('same' if same else 'differs')
)";

std::string Compare(const std::string& before, const std::string& after,
                    const std::vector<std::string>& changes)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("before.xml"), before);
    TempDir::WriteFile(dir.File("after.xml"), after);
    std::vector<std::string> args = {"python3", "-c", kCompare, dir.File("before.xml"),
                                     dir.File("after.xml")};
    args.insert(args.end(), changes.begin(), changes.end());
    return ProgramOutput(args);
}

const wxString kNext = wxS("ID_EDIT_NEXT_DIFFERENCE");
const wxString kPrevious = wxS("ID_EDIT_PREVIOUS_DIFFERENCE");
const wxString kThreeWay = wxS("ID_MODE_FOLDER_THREE_WAY");
constexpr int kMac = 4;

class KeyAssignmentsFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(file_.Written());
        original_ = file_.Original();
        keys_.Load(Path());
    }
    static wxString Path() { return GetCommandsXmlPath(); }
    static std::string File() { return StartupCommandsFile::Bytes(); }
    zdxKeySaveResult Save() const { return SaveKeyAssignments(Path(), keys_, ZdxAppVersion()); }
    static wxString Catalogue(const wxString& name) { return FindCommandByName(name)->ShortcutKey; }

    StartupCommandsFile file_;
    std::string original_;
    zdxKeyAssignments keys_;
};

TEST(KeyAssignment, PrepareCustomShortcutReplacesOneColumn)
{
    const struct
    {
        int keySet;
        const char* keys;
        const char* key;
        const char* result;
    } cases[] = {
        {2, "::::", "Ctrl+J", "::Ctrl+J::"},
        {4, "", "Cmd+J", "::::Cmd+J"},
        {0, "", "Ctrl+J", "Ctrl+J::::"},
        {1, "A:B:C:D:E", "", "A::C:D:E"},
        {1, "A:B", "X", "A:X:::"},
        {1, "a:b:c:d:e:f:g", "X", "a:b:c:d:e:f:X:::"}, // the group the menus read
        {5, "A:B:C:D:E", "X", ""},
        {-1, "A:B:C:D:E", "X", ""},
        {3, "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrepareCustomShortcut(c.keySet, c.keys, c.key), c.result)
            << c.keySet << " " << c.keys << " " << c.key;
    EXPECT_EQ(NormalizeLabel(wxS("&Save As...")), wxS("Save As"));
}

TEST_F(KeyAssignmentsFile, AssignChangeAndRemoveTouchOnlyTheirElements)
{
    ASSERT_FALSE(keys_.FromCatalogue());
    ASSERT_EQ(keys_.Records().size(), GetCommandCount());
    // Two keys added to one command, a default key removed from another, and the three
    // added keys of a third, one of which is taken back before the save.
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Cmd+F9")));
    ASSERT_TRUE(keys_.Remove(kPrevious, kMac, GetKeyString(Catalogue(kPrevious), kMac)));
    ASSERT_TRUE(keys_.Add(kThreeWay, 0, wxS("Ctrl+F11")));
    ASSERT_TRUE(keys_.Remove(kThreeWay, 0, wxS("ctrl+f11")));
    EXPECT_FALSE(keys_.Remove(kThreeWay, 0, wxS("Ctrl+F11")));
    EXPECT_EQ(keys_.KeysOf(kNext, kMac),
              (std::vector<wxString>{wxS("Cmd+Shift+N"), wxS("Ctrl+Alt+J"), wxS("Cmd+F9")}));
    EXPECT_TRUE(keys_.KeysOf(kPrevious, kMac).empty());

    const zdxKeySaveResult saved = Save();
    ASSERT_EQ(saved.outcome, zdxKeySave::kWritten) << saved.error;
    const std::string previous =
        PrepareCustomShortcut(kMac, Catalogue(kPrevious), wxString()).utf8_string();
    EXPECT_EQ(
        Compare(original_, File(),
                {"add", "ID_EDIT_NEXT_DIFFERENCE", "::::Cmd+F9", "add", "ID_EDIT_NEXT_DIFFERENCE",
                 "::::Ctrl+Alt+J", "set", "ID_EDIT_PREVIOUS_DIFFERENCE", previous}),
        "same\n");
    EXPECT_EQ(ProgramOutput({"xmllint", "--noout", Path().utf8_string()}), "");
    EXPECT_EQ(File().rfind("<?xml version=\"1.0\" encoding=\"ASCII\"?>\n", 0), 0u);
    // Read again, the file holds the changes and nothing is left to save.
    keys_.Load(Path());
    EXPECT_EQ(keys_.KeysOf(kNext, kMac),
              (std::vector<wxString>{wxS("Ctrl+Alt+J"), wxS("Cmd+F9"), wxS("Cmd+Shift+N")}));
    const std::string written = File();
    EXPECT_EQ(Save().outcome, zdxKeySave::kUnchanged);
    EXPECT_EQ(File(), written);
}

TEST_F(KeyAssignmentsFile, RemovingOneKeySetsKeyLeavesTheOtherKeySets)
{
    // The command's default element holds keys of all five sets; with an added element
    // beside it, removing its Mac key must not drop the other four.
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
    ASSERT_TRUE(keys_.Remove(kNext, kMac, wxS("Cmd+Shift+N")));
    ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
    EXPECT_EQ(Compare(original_, File(),
                      {"add", "ID_EDIT_NEXT_DIFFERENCE", "::::Ctrl+Alt+J", "set",
                       "ID_EDIT_NEXT_DIFFERENCE", "F3:F3:F3:F3:"}),
              "same\n");
    // An element that holds nothing else goes as a whole when the command keeps another.
    keys_.Load(Path());
    ASSERT_TRUE(keys_.Remove(kNext, kMac, wxS("Ctrl+Alt+J")));
    const std::string before = File();
    ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
    EXPECT_EQ(Compare(before, File(), {"drop", "ID_EDIT_NEXT_DIFFERENCE", "::::Ctrl+Alt+J"}),
              "same\n");
    EXPECT_EQ(ProgramOutput({"xmllint", "--noout", Path().utf8_string()}), "");
}

TEST_F(KeyAssignmentsFile, DefaultsWriteTheCatalogueOnlyAtTheSave)
{
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
    ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
    const std::string edited = File();
    keys_.Load(Path());
    keys_.RestoreDefaults();
    EXPECT_EQ(File(), edited);
    EXPECT_EQ(keys_.KeysOf(kNext, kMac), (std::vector<wxString>{wxS("Cmd+Shift+N")}));
    ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
    EXPECT_EQ(File(), original_);
}

TEST_F(KeyAssignmentsFile, AMissingOrBrokenFileIsRebuiltWholeWithTheChanges)
{
    for (const std::string& damage : {std::string(), std::string("<COMMANDS><CommandItem")}) {
        if (damage.empty())
            ASSERT_EQ(::unlink(Path().utf8_string().c_str()), 0);
        else
            TempDir::WriteFile(Path().utf8_string(), damage);
        keys_.Load(Path());
        EXPECT_TRUE(keys_.FromCatalogue());
        EXPECT_EQ(keys_.KeysOf(kNext, kMac), (std::vector<wxString>{wxS("Cmd+Shift+N")}));
        ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
        // A removal in the rebuilt file removes, and brings nothing back.
        ASSERT_TRUE(keys_.Remove(kPrevious, kMac, wxS("Cmd+Shift+P")));
        ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
        EXPECT_EQ(
            Compare(original_, File(),
                    {"add", "ID_EDIT_NEXT_DIFFERENCE", "::::Ctrl+Alt+J", "set",
                     "ID_EDIT_PREVIOUS_DIFFERENCE",
                     PrepareCustomShortcut(kMac, Catalogue(kPrevious), wxString()).utf8_string()}),
            "same\n")
            << damage;
    }
}

TEST_F(KeyAssignmentsFile, LabelsOutsideAsciiPassAsCharacterReferences)
{
    // A label the user gave in another script, in a process whose locale is C.
    std::string file = original_;
    const std::string from = "Label=\"Next Diff\"";
    ASSERT_NE(file.find(from), std::string::npos);
    file.replace(file.find(from), from.size(), "Label=\"N&#xE4;chster &#x5DE;\"");
    TempDir::WriteFile(Path().utf8_string(), file);
    keys_.Load(Path());
    EXPECT_EQ(keys_.FirstOf(kNext)->label, wxString::FromUTF8("N\xC3\xA4"
                                                              "chster \xD7\x9E"));
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
    ASSERT_EQ(Save().outcome, zdxKeySave::kWritten);
    const std::string written = File();
    for (const unsigned char c : written)
        ASSERT_LT(c, 0x80);
    EXPECT_EQ(ProgramOutput({"python3", "-c",
                             "import sys, xml.etree.ElementTree as ET\n"
                             "r = ET.parse(sys.argv[1]).getroot()\n"
                             "print(r[-1].get('Label') == 'N\\u00e4chster \\u05de')",
                             Path().utf8_string()}),
              "True\n");
}

TEST_F(KeyAssignmentsFile, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    ASSERT_TRUE(keys_.Add(kNext, kMac, wxS("Ctrl+Alt+J")));
    // A folder the user cannot write.
    const std::string folder = GetZdxUserDirectoryPath().utf8_string();
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_TRUE(RunUnprivileged(
        [this] {
            const zdxKeySaveResult saved = Save();
            return saved.outcome == zdxKeySave::kFailed && !saved.error.empty();
        },
        Path().utf8_string()));
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(File(), original_);
    // A full disk: the file-size limit stops the write part way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const zdxKeySaveResult saved = Save();
        ::_exit(saved.outcome == zdxKeySave::kFailed && !saved.error.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(File(), original_);
}

} // namespace
