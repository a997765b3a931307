// The preferences' values over the real settings store: every row of the page table
// through Load, an unchanged WriteSettings and a flush; the apply's order (the backup
// folder first, the change test before the writes); number texts; and the written
// file as Python's configparser reads it.
#include "preferences/model/PreferencesApply.h"

#include "Config/SettingsSandbox.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <climits>
#include <sys/stat.h>

namespace {

// Puts preference values through load, edit and apply against a sandboxed settings store, then
// looks at three places: the store in memory, the files it flushes, and this fake, which stands in
// for the running application. Tests change either the store's members directly or a loaded
// PreferenceValues, and WriteSettings carries the latter into the store and calls the fake. The
// fake counts repaints and session-default offers and records what it was told. The fixture is
// built anew for each test, so these counts start at zero, but within one test they and the store
// carry over from one apply to the next.
class FakeApply : public zdxPreferencesApplyTarget
{
public:
    void RepaintActiveWindow() override { ++repaints; }
    void RefreshApplicationCopies(const zdConfig& settings) override
    {
        copiedFormat = settings.m_specifyOutputFormats;
    }
    void ChangeAccountStore() override {}
    void SetSessionTabsAtTop(bool top) override { tabsAtTop = top; }
    void OfferSessionDefaults() override { ++offers; }
    void ApplyToolbarChanges() override {}
    void RefreshSidePanes() override { ++sidePanes; }

    int repaints = 0;
    int offers = 0;
    int sidePanes = 0;
    // Starts at a value no test expects, so reading 1 later proves that the refresh was called and
    // that the new format was already in the settings by then.
    int copiedFormat = -1;
    bool tabsAtTop = false;
};

// The store as a new run reads it from the files.
zdConfig& Reread()
{
    // The flush has to come before the cleanup, since the next Instance() call sees only what
    // reached the files. Use the returned reference afterwards, not one obtained earlier.
    EXPECT_TRUE(zdConfig::Instance()->Flush());
    zdConfig::Cleanup();
    return *zdConfig::Instance();
}

// Returns a reference, so the same helper sets the stored value and reads it back. T must be the
// type the row's member pointer holds; std::get throws std::bad_variant_access otherwise, which is
// why callers test with holds_alternative first.
template <typename T> T& Member(zdConfig& settings, const PreferenceRow& row)
{
    return settings.*std::get<T zdConfig::*>(row.member);
}

// Stored value and the value an unchanged apply leaves, per conversion.
std::vector<std::pair<int, int>> IntCases(const PreferenceRow& row)
{
    using C = PreferenceConversion;
    // Where first and second differ, the apply is expected to normalise a stored value outside the
    // pair the conversion writes. Under kPrompt18 a stored 9 comes back as 1 and a 2 as 8; under
    // kFtp10 a 2 becomes 1 and -1 becomes 0.
    switch (row.conversion) {
    case C::kPrompt18:
        return {{1, 1}, {9, 1}, {0, 8}, {2, 8}, {8, 8}};
    case C::kPrompt10:
        return {{1, 1}, {0, 0}, {8, 0}};
    case C::kFtp18:
        return {{1, 1}, {3, 1}, {8, 8}, {0, 8}};
    case C::kFtp10:
        return {{1, 1}, {2, 1}, {0, 0}, {-1, 0}};
    case C::kBit0:
    case C::kBit1:
        // All four combinations of the two low bits must survive, so a row that edits one bit may
        // not disturb the other: a stored 2 stays 2 under kBit0.
        return {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    case C::kIndex:
        // The first and last list positions, then 3 and 5 whatever the length of the row's list;
        // each must come back unchanged.
        return {{0, 0},
                {int(PreferenceItems(row).size()) - 1, int(PreferenceItems(row).size()) - 1},
                {3, 3},
                {5, 5}};
    default:
        return {{0, 0}, {2, 2}, {7, 7}, {INT_MAX, INT_MAX}};
    }
}

class PreferenceValuesStore : public ::testing::Test
{
protected:
    // Load, an unchanged apply, a flush, and a new store reading the files.
    zdConfig& RoundTrip()
    {
        PreferenceValues values;
        // The first Reread pushes the value a test put in memory through the files, so Load sees
        // what a new run would see. The second one, after the apply, shows what was really saved.
        // A kPrompt18 row set to 9 is loaded as 9, written as 1 and read back as 1.
        values.Load(Reread());
        EXPECT_TRUE(WriteSettings(values, *zdConfig::Instance(), target));
        return Reread();
    }
    // Takes the values from the store in memory without a flush. Edits to the result reach the
    // store only through WriteSettings.
    PreferenceValues Loaded()
    {
        PreferenceValues values;
        values.Load(sandbox.Settings());
        return values;
    }

    SettingsSandbox sandbox;
    ScriptedPrompts prompts;
    FakeApply target;
};

TEST_F(PreferenceValuesStore, EveryRowKeepsItsValueThroughAnUnchangedApply)
{
    const std::string folder = sandbox.Root().File("backups");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // The store is not reset between rows, so each row is tried with the last values of the rows
    // before it still in place.
    for (const PreferenceRow& row : PreferenceRows()) {
        SCOPED_TRACE(PreferenceLabel(row).ToStdString());
        if (std::holds_alternative<bool zdConfig::*>(row.member)) {
            for (bool stored : {false, true}) {
                Member<bool>(sandbox.Settings(), row) = stored;
                EXPECT_EQ(Member<bool>(RoundTrip(), row), stored);
            }
        } else if (std::holds_alternative<int zdConfig::*>(row.member)) {
            for (const auto& [stored, expected] : IntCases(row)) {
                Member<int>(sandbox.Settings(), row) = stored;
                EXPECT_EQ(Member<int>(RoundTrip(), row), expected) << "stored " << stored;
            }
        } else {
            const bool isFolder = row.conversion == PreferenceConversion::kBackupFolder;
            // The backup folder is checked as a folder when applied, so it gets an empty text and
            // a real directory. Other texts try what a file format easily loses: leading, trailing
            // and doubled blanks, a non-ASCII letter, and the characters ; and |.
            const std::vector<wxString> texts =
                isFolder ? std::vector<wxString>{"", wxString::FromUTF8(folder)}
                         : std::vector<wxString>{"", "  two  blanks ",
                                                 wxString::FromUTF8("caf\xc3\xa9 ;|")};
            for (const wxString& stored : texts) {
                Member<wxString>(sandbox.Settings(), row) = stored;
                EXPECT_EQ(Member<wxString>(RoundTrip(), row), stored);
            }
        }
    }
}

TEST_F(PreferenceValuesStore, AnEditedValueReachesTheFileAsConfigparserReadsIt)
{
    PreferenceValues values = Loaded();
    values[11108].state = 0;  // session tabs at the bottom
    values[11009].text = "6"; // tab stop
    values[11114].text = wxString::FromUTF8("d.M.yyyy \xc3\xa0 H:mm");
    values[11132].state = 1; // differences in context
    ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    ASSERT_TRUE(sandbox.Settings().Flush());
    EXPECT_FALSE(target.tabsAtTop);
    EXPECT_EQ(target.copiedFormat, 1);
    // An independent parser confirms the format on disk. Keys keep their case through optionxform,
    // and k() puts a backslash before each blank, as the file writes them. The date format is
    // stored as the hex digits of its UTF-8 bytes, hence bytes.fromhex before decoding.
    const std::string read = ProgramOutput(
        {"python3", "-c",
         "import configparser,sys\n"
         "c=configparser.RawConfigParser(strict=False)\nc.optionxform=str\n"
         "c.read(sys.argv[1],encoding='utf-8')\n"
         "k=lambda s:s.replace(' ','\\\\ ')\n"
         "print(c.get('Layout',k('Show Sessions Tab on the Top')))\n"
         "print(int(c.get('Settings','TabStopValue')))\n"
         "print(bytes.fromhex(c.get('Display',k('Set Date and Time Format'))).decode('utf-8'))\n"
         "print(int(c.get('BackupSave',k('Specify Output Formats'))))\n",
         sandbox.MainFile()});
    EXPECT_EQ(read, "false\n6\nd.M.yyyy \xc3\xa0 H:mm\n1\n");
}

TEST_F(PreferenceValuesStore, TheVolatilePageSettingStaysOutOfTheMainFile)
{
    sandbox.Settings().m_lastActiveCfgPage = 7;
    // The value survives a new store, so it is kept in a file, just not in the main one checked
    // below.
    EXPECT_EQ(Reread().m_lastActiveCfgPage, 7);
    const std::string main = TempDir::ReadFile(sandbox.MainFile());
    EXPECT_EQ(main.find("LastActiveCfgPage"), std::string::npos);
}

// The warning names the folder without its trailing separators, and nothing of any
// page is written: the file's bytes stay as they were.
TEST_F(PreferenceValuesStore, ARejectedBackupFolderWritesNothing)
{
    const std::string archive = sandbox.Root().File("backups.zip");
    TempDir::WriteFile(archive, "PK\x05\x06");
    ASSERT_TRUE(sandbox.Settings().Flush());
    const std::string before = TempDir::ReadFile(sandbox.MainFile());
    // One path does not exist and the other is a regular file; both must be refused.
    for (const std::string& typed : {sandbox.Root().File("missing") + "//", archive}) {
        SCOPED_TRACE(typed);
        PreferenceValues values = Loaded();
        values[10006].text = typed;
        // This and the next edit are valid by themselves. They would show up in the file if any
        // page were written before the folder is checked.
        values[11009].text = "9";
        values[11041].state = 1;
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_FALSE(WriteSettings(values, sandbox.Settings(), target));
        ASSERT_FALSE(prompts.boxes.empty());
        // The expected text is the typed path cut after its last character that is not a slash, so
        // "missing//" is looked for as "missing". The newline appended to it makes the match fail
        // if a slash were left at the end.
        EXPECT_TRUE(prompts.boxes.back().text.Contains(
            wxString::FromUTF8(typed.substr(0, typed.find_last_not_of('/') + 1)) + "\n"));
        EXPECT_EQ(target.offers, 0);
        // Without this flush, a value changed only in memory would leave the file's bytes equal
        // and go unnoticed.
        ASSERT_TRUE(sandbox.Settings().Flush());
        EXPECT_EQ(TempDir::ReadFile(sandbox.MainFile()), before);
    }
}

TEST_F(PreferenceValuesStore, AStoredFolderSinceDeletedAndTrailingSlashesAreAccepted)
{
    sandbox.Settings().m_mergeBackupPath = wxString::FromUTF8(sandbox.Root().File("gone"));
    // The folder never exists on disk here. It is accepted because it equals the stored path, with
    // or without trailing slashes.
    for (const char* typed : {"", "/", "//"}) {
        PreferenceValues values = Loaded();
        values[10006].text = wxString::FromUTF8(sandbox.Root().File("gone")) + typed;
        EXPECT_TRUE(WriteSettings(values, sandbox.Settings(), target)) << typed;
    }
    PreferenceValues values = Loaded();
    values[10006].text.clear();
    EXPECT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    EXPECT_EQ(sandbox.Settings().m_mergeBackupPath, "");
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(PreferenceValuesStore, EachDefaultSessionSettingAloneRaisesTheUpdatePrompt)
{
    int rows = 0;
    for (const PreferenceRow& row : PreferenceRows()) {
        if (!row.sessionRow)
            continue;
        ++rows;
        SCOPED_TRACE(PreferenceLabel(row).ToStdString());
        PreferenceValues values = Loaded();
        PreferenceValue& value = values[row.id];
        // Appending a digit keeps a number field valid and always different: "2" becomes "21".
        // Other kinds go from 1 to 0, and from anything else to 1.
        if (row.kind == PreferenceKind::kTextField || row.kind == PreferenceKind::kNumberField)
            value.text = value.text + "1";
        else
            value.state = value.state == 1 ? 0 : 1;
        const int before = target.offers;
        EXPECT_TRUE(values.SessionDefaultsChanged(sandbox.Settings()));
        ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
        EXPECT_EQ(target.offers, before + 1);
        // After the apply, freshly loaded values must match the store again, or the next row's
        // offer could come from this row's edit.
        EXPECT_FALSE(Loaded().SessionDefaultsChanged(sandbox.Settings()));
    }
    // Guards the loop itself: a row that loses or gains its session flag changes this count and
    // would otherwise pass silently.
    EXPECT_EQ(rows, 26);
}

TEST_F(PreferenceValuesStore, OtherSettingsRaiseNoPromptButAnEmptyTabStopDoes)
{
    for (int id : {11012, 10001, 11108, 11070}) {
        PreferenceValues values = Loaded();
        values[id].state = !values[id].state;
        ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    }
    EXPECT_EQ(target.offers, 0);
    PreferenceValues values = Loaded();
    values[11009].text.clear();
    ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    EXPECT_EQ(target.offers, 1);
    // The empty text counts as a change and raises the offer, yet the old tab stop of 2 stays
    // stored.
    EXPECT_EQ(sandbox.Settings().m_tabStopValue, 2);
}

// The change test compares with the store before this apply.
TEST_F(PreferenceValuesStore, TheChangeTestSeesTheOldValues)
{
    PreferenceValues values = Loaded();
    values[11041].state = 1;
    ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    EXPECT_TRUE(sandbox.Settings().m_ignoreCaseWhileComparingText);
    // If the comparison ran after the writes, the values would equal the store and no offer would
    // be made.
    EXPECT_EQ(target.offers, 1);
}

TEST_F(PreferenceValuesStore, AChangedMergeBlockMarkRepaintsFirst)
{
    PreferenceValues values = Loaded();
    // An apply without changes sets the baseline: no repaint. Only the edit below may cause one.
    ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    EXPECT_EQ(target.repaints, 0);
    values[11070].state = 0;
    ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
    EXPECT_EQ(target.repaints, 1);
    EXPECT_FALSE(sandbox.Settings().m_markMergedBlocks);
}

// Earlier every apply silenced this confirmation.
TEST_F(PreferenceValuesStore, TheMoveConfirmationIsLeftAsStored)
{
    sandbox.Settings().m_showMoveToFSConfirm = 1;
    ASSERT_TRUE(WriteSettings(Loaded(), sandbox.Settings(), target));
    EXPECT_EQ(sandbox.Settings().m_showMoveToFSConfirm, 1);
}

TEST(PreferenceOutputFormats, EachIndexSetsItsOwnFlag)
{
    const struct
    {
        int format;
        int flags[3];
    } rows[] = {{0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}, {3, {0, 0, 0}}, {7, {0, 0, 0}}};
    for (const auto& row : rows) {
        // Starting from 5 exposes a flag the function fails to write, since both 0 and 1 are valid
        // results.
        int flags[3] = {5, 5, 5};
        OutputFormatFlags(row.format, flags);
        EXPECT_EQ(std::vector<int>(flags, flags + 3), std::vector<int>(row.flags, row.flags + 3))
            << row.format;
    }
}

// Counts and the tab stop as typed: what is stored, or the refusal.
TEST_F(PreferenceValuesStore, NumberTextsAreReadAsTheirLeadingWholeNumber)
{
    // Reading stops at the first character that cannot continue the number, so " 12ab" gives 12.
    // With no digits a count keeps its old 3, while the tab stop accepts only an empty text that
    // way and refuses "e". 4294967304 is 2^32 + 8, which would wrap to 8 in 32 bits; a count is
    // capped at INT_MAX instead and the tab stop refuses it.
    const struct
    {
        int id;
        const char* text;
        int stored; // with the field's old value 3
        bool refused;
    } rows[] = {
        {11047, "7 ", 7, false},     {11047, "7.5", 7, false},
        {11047, "e", 3, false},      {11047, "", 3, false},
        {11047, "+4", 4, false},     {11047, "05", 5, false},
        {11048, " 12ab", 12, false}, {11048, "-3", 3, true},
        {11048, "-0", 0, false},     {11048, "4294967304", INT_MAX, false},
        {11009, "4", 4, false},      {11009, " 8", 8, false},
        {11009, "3.9", 3, false},    {11009, "", 3, false},
        {11009, "0", 3, true},       {11009, "-2", 3, true},
        {11009, "e", 3, true},       {11009, "4294967304", 3, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.id) + " \"" + row.text + "\"");
        // Set again for every row, because accepted rows write their result into the same store.
        sandbox.Settings().m_ignoreFirstSpecifiedNumbersOfLines = 3;
        sandbox.Settings().m_ignoreLastSpecifiedNumbersOfLines = 3;
        sandbox.Settings().m_tabStopValue = 3;
        PreferenceValues values = Loaded();
        values[row.id].text = row.text;
        const std::optional<wxString> refusal = values.CheckNumbers();
        EXPECT_EQ(refusal.has_value(), row.refused);
        if (refusal && row.id == 11009)
            EXPECT_EQ(*refusal, "Tab stop value should be greater than 0.");
        if (refusal && row.id != 11009)
            EXPECT_TRUE(refusal->Contains("end of file")) << *refusal;
        // Refused texts are never applied, so the stored column is not compared for them.
        if (row.refused)
            continue;
        ASSERT_TRUE(WriteSettings(values, sandbox.Settings(), target));
        const zdConfig& s = sandbox.Settings();
        const int stored = row.id == 11009   ? s.m_tabStopValue
                           : row.id == 11047 ? s.m_ignoreFirstSpecifiedNumbersOfLines
                                             : s.m_ignoreLastSpecifiedNumbersOfLines;
        EXPECT_EQ(stored, row.stored);
    }
}

} // namespace
