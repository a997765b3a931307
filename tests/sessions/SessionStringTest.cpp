#include "sessions/SessionFields.h"
#include "sessions/SessionOptionText.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

stSessionSettings MadeSession(int mode, const wxString& p1, const wxString& p2,
                              const wxString& p3 = wxString())
{
    stSessionSettings s;
    s.guid = "0F5A3C1E-2B4D-4E6F-8A9B-0C1D2E3F4A5B";
    s.mode = mode;
    const wxString paths[3] = {p1, p2, p3};
    for (int i = 0; i < 3; ++i) {
        s.panes[i].path = paths[i];
        s.panes[i].hasObject = !paths[i].empty();
    }
    return s;
}

size_t PlainFieldCount(const wxString& text)
{
    return text.Freq(';') + 1;
}

// Every field the string carries, compared one by one so a failure names it.
void ExpectSameStoredSettings(const stSessionSettings& a, const stSessionSettings& b)
{
    EXPECT_EQ(a.guid, b.guid);
    EXPECT_EQ(a.mode, b.mode);
    const int panes = IsThreeWayMode(a.mode) ? 3 : 2;
    for (int i = 0; i < panes; ++i)
        EXPECT_EQ(a.panes[i].path, b.panes[i].path) << "pane " << i + 1;
    EXPECT_EQ(a.showMode, b.showMode);
    if (IsBinaryMode(a.mode)) {
        EXPECT_EQ(a.decimalOffsets, b.decimalOffsets);
        EXPECT_EQ(a.binaryLineNumbers, b.binaryLineNumbers);
        EXPECT_EQ(a.verticalBinary, b.verticalBinary);
        return;
    }
    EXPECT_EQ(a.ignore.m_linesStartingWith, b.ignore.m_linesStartingWith);
    EXPECT_EQ(a.ignore.m_linesContaining, b.ignore.m_linesContaining);
    EXPECT_EQ(a.ignore.m_linesEndingWith, b.ignore.m_linesEndingWith);
    EXPECT_EQ(a.ignore.m_ignoreFromText, b.ignore.m_ignoreFromText);
    EXPECT_EQ(a.ignore.m_ignoreToText, b.ignore.m_ignoreToText);
    EXPECT_EQ(a.ignore.m_ignoreFirstLines, b.ignore.m_ignoreFirstLines);
    EXPECT_EQ(a.ignore.m_ignoreLastLines, b.ignore.m_ignoreLastLines);
    EXPECT_EQ(a.ignore.m_ignoreBlankLines, b.ignore.m_ignoreBlankLines);
    EXPECT_EQ(a.ignore.m_ignoreWhiteSpace, b.ignore.m_ignoreWhiteSpace);
    EXPECT_EQ(a.ignore.m_ignoreCase, b.ignore.m_ignoreCase);
    EXPECT_EQ(a.ignore.m_ignoreLineTerminators, b.ignore.m_ignoreLineTerminators);
    if (IsTextMode(a.mode)) {
        EXPECT_EQ(GetTextCompareOptionValue(a), GetTextCompareOptionValue(b));
        EXPECT_EQ(GetMiscellaneousValue(a), GetMiscellaneousValue(b));
        EXPECT_EQ(GetCompareIgnoreString(a, 1), GetCompareIgnoreString(b, 1));
        EXPECT_EQ(GetCompareIgnoreString(a, 0), GetCompareIgnoreString(b, 0));
        EXPECT_EQ(a.columnRangeUse, b.columnRangeUse);
        EXPECT_EQ(a.tabStop, b.tabStop);
        EXPECT_EQ(a.textLineNumbers, b.textLineNumbers);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.panes[i].lockedEncoding, b.panes[i].lockedEncoding);
        if (a.mode == 4)
            EXPECT_EQ(a.verticalText3, b.verticalText3);
        else
            EXPECT_EQ(a.verticalText, b.verticalText);
    }
    if (IsFolderMode(a.mode)) {
        EXPECT_EQ(a.folderCompareMethod, b.folderCompareMethod);
        EXPECT_EQ(a.textModeInResult, b.textModeInResult);
        // Each folder mode's string carries its own recursion flag.
        EXPECT_EQ(a.mode == 2 ? a.recursive3 : a.recursive,
                  b.mode == 2 ? b.recursive3 : b.recursive);
        EXPECT_EQ(a.ignoreFilter, b.ignoreFilter);
        EXPECT_EQ(a.ignoreTimestamps, b.ignoreTimestamps);
        EXPECT_EQ(a.hideFilter, b.hideFilter);
        EXPECT_EQ(a.displayRootFolders, b.displayRootFolders);
        EXPECT_EQ(a.promptBeforeReplacingNewer, b.promptBeforeReplacingNewer);
        EXPECT_EQ(a.refreshAfterMerge, b.refreshAfterMerge);
        EXPECT_EQ(a.useCRC, b.useCRC);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(a.panes[i].hiddenPaths, b.panes[i].hiddenPaths);
        EXPECT_EQ(a.panes[0].columnLayout, b.panes[0].columnLayout);
        EXPECT_EQ(a.panes[1].columnLayout, b.panes[1].columnLayout);
    }
}

stSessionSettings ReadBack(const wxString& text, int mode)
{
    stSessionSettings read;
    read.mode = mode;
    EXPECT_TRUE(ReadSessionString(text, read)) << text;
    return read;
}

} // namespace

TEST(SessionString, FieldCountsPerMode)
{
    struct Row
    {
        int mode;
        size_t fields;
    } rows[] = {{1, 36}, {7, 36}, {2, 37}, {3, 25}, {4, 26}, {5, 9}, {6, 9}};
    for (const Row& row : rows) {
        stSessionSettings s = MadeSession(row.mode, "/a/x", "/b/x", "/c/x");
        const wxString text = WriteSessionString(s);
        EXPECT_EQ(PlainFieldCount(text), row.fields) << "mode " << row.mode << ": " << text;
        EXPECT_EQ(SessionFieldCount(row.mode), row.fields);
    }
}

TEST(SessionString, ShapesOfTextAndBinarySessions)
{
    stSessionSettings text = MadeSession(3, "/a/x.txt", "/b/x.txt");
    EXPECT_EQ(WriteSessionString(text),
              text.guid + ";Text Compare;3;/a/x.txt;/b/x.txt;0;0;;;;;;0;0;0;#-#:#-#:#-#:#-#:;"
                          "#-#:#-#:#-#:#-#:;0;2;true;0;-1;-1;-1;1");
    stSessionSettings binary = MadeSession(5, "/a/x.bin", "/b/x.bin");
    binary.binaryLineNumbers = 0;
    EXPECT_EQ(WriteSessionString(binary),
              binary.guid + ";Binary Fast Compare;5;/a/x.bin;/b/x.bin;false;false;0;1");
}

TEST(SessionString, AnIdIsMadeOnceAndKept)
{
    stSessionSettings s = MadeSession(3, "/a", "/b");
    s.guid.clear();
    const wxString first = WriteSessionString(s);
    const wxString second = WriteSessionString(s);
    EXPECT_EQ(s.guid.length(), 36u);
    EXPECT_EQ(first.BeforeFirst(';'), s.guid);
    EXPECT_EQ(first, second);
}

TEST(SessionString, NamesLoseThePaneTitles)
{
    stSessionSettings s = MadeSession(3, "/a/x", "/b/x");
    s.name = "left | right";
    s.panes[0].hasTitle = true;
    s.panes[0].title = "left";
    s.panes[1].hasTitle = true;
    s.panes[1].title = "right";
    const std::vector<wxString> fields = SplitSessionFields(WriteSessionString(s));
    EXPECT_EQ(fields[1], "Text Compare");
    EXPECT_EQ(fields[3], "");
    EXPECT_EQ(fields[4], "");

    stSessionSettings named = MadeSession(4, "/a", "/b", "/c");
    named.name = "Release review";
    EXPECT_EQ(SplitSessionFields(WriteSessionString(named))[1], "Release review");
}

TEST(SessionString, PastedTextOnlyWritesNothing)
{
    stSessionSettings s = MadeSession(3, "/tmp/p1", "/tmp/p2");
    s.panes[0].pasted = true;
    s.panes[1].pasted = true;
    EXPECT_TRUE(IsSnippestSession(s));
    EXPECT_EQ(WriteSessionString(s), "");
    s.panes[1].pasted = false;
    EXPECT_FALSE(IsSnippestSession(s));
    EXPECT_EQ(PlainFieldCount(WriteSessionString(s)), 25u);
    EXPECT_FALSE(IsSnippestSession(MadeSession(3, "", "")));
}

TEST(SessionString, FolderFilterTravelsWithSlashes)
{
    stSessionSettings s = MadeSession(1, "/a/", "/b/");
    s.ignoreFilter = "*.svn;*.bak";
    const wxString text = WriteSessionString(s);
    EXPECT_EQ(SplitSessionFields(text)[8], "*.svn/*.bak");
    EXPECT_EQ(ReadBack(text, 1).ignoreFilter, "*.svn;*.bak");
}

TEST(SessionString, EveryOptionReadsBackInEveryMode)
{
    for (int mode = 1; mode <= 7; ++mode) {
        stSessionSettings s = MadeSession(mode, "/home/u/a", "/home/u/b", "/home/u/c");
        s.name = "Weekly";
        s.showMode = 2;
        s.ignore.m_linesStartingWith = "#";
        s.ignore.m_linesContaining = "TODO";
        s.ignore.m_linesEndingWith = "\\";
        s.ignore.m_ignoreFromText = "/*";
        s.ignore.m_ignoreToText = "*/";
        s.ignore.m_ignoreFirstLines = 3;
        s.ignore.m_ignoreLastLines = 4;
        s.ignore.m_ignoreBlankLines = 1;
        s.ignore.m_ignoreCase = 1;
        s.folderCompareMethod = 2;
        s.textModeInResult = 1;
        s.recursive = 0;
        s.recursive3 = 0;
        s.ignoreTimestamps = 1;
        s.hideFilter = 33;
        s.displayRootFolders = 1;
        s.promptBeforeReplacingNewer = true;
        s.useCRC = 1;
        s.panes[0].hiddenPaths = "/a/tmp|/a/obj|";
        s.panes[1].columnLayout = "120,80,60";
        s.relationalLines = 1;
        s.charToCharLines = 1;
        s.columnRangeUse = 1;
        s.compareRanges[0] = {5, 10};
        s.ignoreRanges[3] = {4, 12}; // read back smaller end first
        s.markEmptyLines = 1;
        s.showLineTerminators = 1;
        s.tabStop = 8;
        s.textLineNumbers = 0;
        s.panes[1].lockedEncoding = 2;
        s.verticalText = 0;
        s.verticalText3 = 0;
        s.decimalOffsets = 1;
        s.binaryLineNumbers = 0;
        s.verticalBinary = 0;
        SCOPED_TRACE(mode);
        ExpectSameStoredSettings(s, ReadBack(WriteSessionString(s), mode));
    }
}

// Paths with the separator, the list bar, backslashes and letters beyond ASCII come
// back as they were, and nothing after them shifts.
TEST(SessionString, PathsWithSeparatorsAndBackslashesReadBack)
{
    const wxString paths[] = {
        "/home/u/a;b.txt",
        "/home/u/semi;;colons;",
        "/home/u/bar|pipe.txt",
        "/home/u/back\\slash.txt",
        "/home/u/trailing\\",
        "/home/u/both\\;mixed\\\\;end\\\\",
        wxString::FromUTF8("/home/u/Gr\xC3\xBC\xC3\x9F"
                           "e/\xE6\x97\xA5\xE6\x9C\xAC;\xD0\xB4.txt"),
    };
    for (int mode : {1, 2, 3, 4, 5}) {
        for (const wxString& path : paths) {
            stSessionSettings s = MadeSession(mode, path, "/b/" + path.AfterLast('/'), path + "3");
            s.name = "name;with;separators\\";
            s.showMode = 1;
            s.ignore.m_linesEndingWith = "\\";
            const wxString text = WriteSessionString(s);
            SCOPED_TRACE(text.ToStdString());
            const stSessionSettings read = ReadBack(text, mode);
            EXPECT_EQ(read.name, s.name);
            ExpectSameStoredSettings(s, read);
        }
    }
}

// A string written before the escaping existed carries backslashes unescaped; one
// whose fields end in a backslash must still split where it always did.
TEST(SessionString, OlderStringsReadAsBefore)
{
    const wxString old =
        "0F5A3C1E-2B4D-4E6F-8A9B-0C1D2E3F4A5B;Old;3;C:\\dir\\;/b/x\\\\y.txt;0;1;;;\\;;;0;0;0;"
        "#-#:#-#:#-#:#-#:;#-#:#-#:#-#:#-#:;0;4;false;1;-1;2;-1;0";
    ASSERT_EQ(PlainFieldCount(old), 25u);
    const stSessionSettings read = ReadBack(old, 3);
    EXPECT_EQ(read.panes[0].path, "C:\\dir\\");
    EXPECT_EQ(read.panes[1].path, "/b/x\\\\y.txt");
    EXPECT_EQ(read.ignore.m_linesEndingWith, "\\");
    EXPECT_EQ(read.ignore.m_ignoreBlankLines, 1);
    EXPECT_EQ(read.tabStop, 4);
    EXPECT_EQ(read.textLineNumbers, 0);
    EXPECT_EQ(read.showMode, 1);
    EXPECT_EQ(read.panes[1].lockedEncoding, 2);
    EXPECT_EQ(read.panes[1].encoding, 2);
    EXPECT_EQ(read.verticalText, 0);

    // Without a ";" in any field the string is written exactly as before.
    stSessionSettings s = MadeSession(3, "C:\\dir\\", "/b/x\\\\y.txt");
    EXPECT_EQ(SplitSessionFields(WriteSessionString(s))[3], "C:\\dir\\");
    EXPECT_EQ(WriteSessionString(s).Freq('\\'), 4u);
}

// A name ending in a backslash, in a string written plain: read as escaped, its
// backslash joined the mode to the name, and a first path starting with a digit was
// taken for the mode (a folder session came back as a binary one).
TEST(SessionString, ANameEndingInABackslashOrHoldingASeparatorKeepsTheMode)
{
    for (int mode : {1, 2, 3, 4, 5}) {
        stSessionSettings s = MadeSession(mode, "5/a/x", "/b/x", "/c/x");
        s.name = "backup\\";
        const wxString text = WriteSessionString(s);
        SCOPED_TRACE(text.ToStdString());
        const stSessionSettings read = ReadBack(text, mode);
        EXPECT_EQ(read.name, s.name);
        EXPECT_EQ(read.mode, mode);
        EXPECT_EQ(read.panes[0].path, "5/a/x");
        ExpectSameStoredSettings(s, read);
    }
    // And a name holding ";" and a number is not read as a mode.
    stSessionSettings s = MadeSession(1, "/a/x", "/b/x");
    s.name = "Tests;2";
    const stSessionSettings read = ReadBack(WriteSessionString(s), 1);
    EXPECT_EQ(read.mode, 1);
    EXPECT_EQ(read.name, s.name);
}

TEST(SessionString, UnknownModesAndShortStrings)
{
    stSessionSettings s = MadeSession(9, "/a", "/b");
    EXPECT_EQ(WriteSessionString(s), s.guid + ";");
    stSessionSettings read;
    read.tabStop = 7;
    EXPECT_FALSE(ReadSessionString("id;name;12;/a;/b", read));
    EXPECT_FALSE(ReadSessionString("", read));
    ASSERT_TRUE(ReadSessionString("id;name;3;/a;/b;1", read));
    EXPECT_EQ(read.relationalLines, 1);
    EXPECT_EQ(read.tabStop, 7);
}

TEST(SessionOptionText, NumbersAndRanges)
{
    stSessionSettings s;
    EXPECT_EQ(GetTextCompareOptionValue(s), "0");
    EXPECT_EQ(GetIgnoreOptionValue(s), "0");
    EXPECT_EQ(GetMiscellaneousValue(s), "0");
    EXPECT_EQ(GetCompareIgnoreString(s, 1), "#-#:#-#:#-#:#-#:");
    EXPECT_EQ(GetCompareIgnoreString(s, 0), "#-#:#-#:#-#:#-#:");
    s.relationalLines = s.wordWrap = s.lineModeMerge = s.charToCharLines = 1;
    EXPECT_EQ(GetTextCompareOptionValue(s), "15");
    s.markEmptyLines = 1;
    s.showScaledMap = s.showTabsAndSpaces = s.disableCharHighlighting = 1;
    s.showLineTerminators = 1;
    EXPECT_EQ(GetMiscellaneousValue(s), "31");
    s.wordWrap = 2; // only exactly 1 counts
    EXPECT_EQ(GetTextCompareOptionValue(s), "13");
    s.ignore.m_ignoreWhiteSpace = 5; // any non-zero ignore flag counts
    EXPECT_EQ(GetIgnoreOptionValue(s), "2");
    s.compareRanges[0] = {5, 10};
    s.compareRanges[1] = {0, 7};
    s.compareRanges[2] = {7, 0};
    s.compareRanges[3] = {12, 4};
    EXPECT_EQ(GetCompareIgnoreString(s, 1), "5-10:#-#:#-#:12-4:");

    stColumnRange ranges[kColumnRanges];
    EXPECT_EQ(SetStructurDataFromTextCompIgnor("5-10:#-#:x-3:12-4:", ranges, 1), 1);
    EXPECT_EQ(ranges[0].from, 5);
    EXPECT_EQ(ranges[0].to, 10);
    EXPECT_EQ(ranges[1].from, 0);
    EXPECT_EQ(ranges[2].from, 3);
    EXPECT_EQ(ranges[2].to, 3);
    EXPECT_EQ(ranges[3].from, 4);
    EXPECT_EQ(ranges[3].to, 12);
}

TEST(SessionOptionText, ColumnRangeTexts)
{
    struct Row
    {
        const char* text;
        int result;
        std::vector<std::pair<int, int>> ranges;
        const char* message;
    } rows[] = {
        {"5-1:7:#-#:#-#:", 1, {{1, 5}, {7, 7}, {0, 0}, {0, 0}}, nullptr},
        {":::", 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, nullptr},
        {"", 1, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, nullptr},
        {"1-5,8-9", 1, {{1, 5}, {0, 0}, {0, 0}, {0, 0}}, nullptr},
        // An empty piece between two ":" keeps its empty range.
        {"1-2::3-4:", 1, {{1, 2}, {0, 0}, {3, 4}, {0, 0}}, nullptr},
        {"1-2:3-4:5-6:7-8:9-10", 1, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, nullptr},
        {"0-5",
         0,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         "0 - inadmissible value. Please enter a different value for the range"},
        {"1-99999999999",
         0,
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
         "You have entered an incorrect value"},
    };
    for (const Row& row : rows) {
        ScriptedPrompts prompts;
        if (row.message) {
            prompts.AnswerBox(zdxANSWER_OK);
        }
        stColumnRange ranges[kColumnRanges] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
        EXPECT_EQ(SetStructurDataFromTextCompIgnor(row.text, ranges, 1), row.result) << row.text;
        for (int i = 0; i < kColumnRanges; ++i)
            EXPECT_EQ(std::make_pair(ranges[i].from, ranges[i].to), row.ranges[i]) << row.text;
        ASSERT_EQ(prompts.boxes.size(), row.message ? 1u : 0u) << row.text;
        if (row.message) {
            EXPECT_EQ(prompts.boxes[0].text, row.message);
            EXPECT_EQ(prompts.boxes[0].title, "ZandolinX");
        }
    }
    stColumnRange untouched[kColumnRanges] = {{3, 4}};
    EXPECT_EQ(SetStructurDataFromTextCompIgnor("1-2", untouched, 0), 0);
    EXPECT_EQ(SetStructurDataFromTextCompIgnor("", untouched, 0), 1);
    EXPECT_EQ(untouched[0].from, 3);
}

namespace {

// An empty code-page field is "detect", as a string defined from the tree writes it;
// "0" stays code page 0.
TEST(SessionString, EmptyCodePagesReadAsDetect)
{
    const wxString text =
        "U;n;3;/a;/b;0;0;;;;;;0;0;0;#-#:#-#:#-#:#-#:;#-#:#-#:#-#:#-#:;0;2;true;0;;0; "
        ";1";
    stSessionSettings s;
    s.panes[1].lockedEncoding = 7;
    ASSERT_TRUE(ReadSessionString(text, s));
    EXPECT_EQ(s.panes[0].lockedEncoding, -1);
    EXPECT_EQ(s.panes[1].lockedEncoding, 0);
    EXPECT_EQ(s.panes[1].encoding, 0);
    EXPECT_EQ(s.panes[2].lockedEncoding, -1);
}

// A user name and password in an address never reach the stored string.
TEST(SessionString, AddressesAreStoredWithoutUserInformation)
{
    stSessionSettings s =
        MadeSession(3, "http://user:secret@host/x.txt", "ftp://me:pw@files.example/a");
    const wxString text = WriteSessionString(s);
    EXPECT_EQ(text.Find("secret"), wxNOT_FOUND);
    EXPECT_EQ(text.Find("pw@"), wxNOT_FOUND);
    stSessionSettings read;
    ASSERT_TRUE(ReadSessionString(text, read));
    EXPECT_EQ(read.panes[0].path, "http://host/x.txt");
    EXPECT_EQ(read.panes[1].path, "ftp://files.example/a");
    // The session itself keeps its own.
    EXPECT_EQ(s.panes[0].path, "http://user:secret@host/x.txt");
}

} // namespace
