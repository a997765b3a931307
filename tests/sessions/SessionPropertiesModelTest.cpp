#include "sessions/SessionPropertiesModel.h"
#include "sessions/SessionFields.h"
#include "sessions/SessionStringReader.h"
#include "sessions/SessionStringWriter.h"

#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

const wxString kId = "0F5A3C1E-2B4D-4E6F-8A9B-0C1D2E3F4A5B";

// A session of mode whose panes show their paths, with options off their defaults,
// as the compare window writes it.
stSessionSettings Rich(int mode)
{
    stSessionSettings s;
    s.guid = kId;
    s.mode = mode;
    s.name = "Weekly review";
    const wxString paths[3] = {"/home/u/a", "/home/u/b", "/home/u/c"};
    for (int i = 0; i < (IsThreeWayMode(mode) ? 3 : 2); ++i) {
        s.panes[i].path = paths[i];
        s.panes[i].hasObject = true;
    }
    s.showMode = 2;
    s.ignore.m_linesStartingWith = "#";
    s.ignore.m_linesContaining = "TODO";
    s.ignore.m_ignoreFromText = "/*";
    s.ignore.m_ignoreToText = "*/";
    s.ignore.m_ignoreFirstLines = 3;
    s.ignore.m_ignoreLastLines = 4;
    s.ignore.m_ignoreCase = 1;
    s.folderCompareMethod = 2;
    s.textModeInResult = 1;
    s.ignoreTimestamps = 1;
    s.hideFilter = 33;
    s.displayRootFolders = 1;
    s.promptBeforeReplacingNewer = true;
    s.useCRC = 1;
    s.panes[0].hiddenPaths = "/a/tmp|";
    s.panes[1].columnLayout = "120,80,60";
    s.relationalLines = 1;
    s.columnRangeUse = 1;
    s.compareRanges[0] = {5, 10};
    s.ignoreRanges[3] = {4, 12};
    s.markEmptyLines = 1;
    s.tabStop = 8;
    s.textLineNumbers = 0;
    s.panes[1].lockedEncoding = 2;
    s.verticalText = 0;
    s.decimalOffsets = 1;
    s.binaryLineNumbers = 0;
    s.verticalBinary = 0;
    return s;
}

wxString Written(stSessionSettings s)
{
    return WriteSessionString(s);
}

std::vector<wxString> Fields(const wxString& text)
{
    return SplitSessionFields(text);
}

wxString OkUnedited(const wxString& text, int mode)
{
    SessionPropertiesModel model(text, mode, false);
    EXPECT_TRUE(model.Press(zdxPropertiesButton::Ok));
    EXPECT_EQ(model.Result().code, kPropertiesOk);
    return model.Result().sessionString;
}

class EveryMode : public ::testing::TestWithParam<int>
{
};

TEST_P(EveryMode, OkUneditedGivesTheSameStringFieldForField)
{
    const wxString original = Written(Rich(GetParam()));
    EXPECT_EQ(Fields(OkUnedited(original, GetParam())), Fields(original));
}

// Every box edited, then read back by the one reader.
TEST_P(EveryMode, EditedValuesReadBack)
{
    const int mode = GetParam();
    SessionPropertiesModel model(Written(Rich(mode)), mode, false);
    model.Boxes().name = "Renamed";
    model.Boxes().paths[0] = "/srv/x;y";
    model.Boxes().tabStop = "3";
    model.Boxes().firstLines = "7";
    model.Boxes().compareRanges = "2-4;9-9";
    model.Boxes().ignoreTypes = "*.o;build";
    model.Values().wordWrap = 1;
    model.Values().hideFilter = 256;
    ASSERT_TRUE(model.Press(zdxPropertiesButton::Ok));

    stSessionSettings back;
    ASSERT_TRUE(ReadSessionString(model.Result().sessionString, back));
    EXPECT_EQ(back.mode, mode);
    EXPECT_EQ(back.name, "Renamed");
    EXPECT_EQ(back.panes[0].path, "/srv/x;y");
    EXPECT_EQ(back.panes[1].path, "/home/u/b");
    if (IsTextMode(mode)) {
        EXPECT_EQ(back.tabStop, 3);
        EXPECT_EQ(back.ignore.m_ignoreFirstLines, 7);
        EXPECT_EQ(back.compareRanges[0].from, 2);
        EXPECT_EQ(back.compareRanges[1].to, 9);
        EXPECT_EQ(back.wordWrap, 1);
        EXPECT_EQ(back.panes[1].lockedEncoding, 2); // carried
    }
    if (IsFolderMode(mode)) {
        EXPECT_EQ(back.ignoreFilter, "*.o;build");
        EXPECT_EQ(back.hideFilter, 256);
        EXPECT_EQ(back.panes[0].hiddenPaths, "/a/tmp|"); // carried
        EXPECT_EQ(back.panes[1].columnLayout, "120,80,60");
    }
    if (IsBinaryMode(mode))
        EXPECT_EQ(back.decimalOffsets, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, ::testing::Range(1, 8));

TEST(SessionPropertiesModel, TheWorkedExampleReadsIntoTheValuesItDescribes)
{
    SessionPropertiesModel model(
        "U;Text Compare;3;/a/x.txt;/b/x.txt;0;4;;;;;;0;0;0;;;2;4;true;0;0;0;0;1", 3, false);
    const stSessionSettings& v = model.Values();
    EXPECT_EQ(v.guid, "U");
    EXPECT_EQ(model.Boxes().name, "Text Compare");
    EXPECT_EQ(model.Boxes().paths[0], "/a/x.txt");
    EXPECT_EQ(model.Boxes().paths[1], "/b/x.txt");
    EXPECT_EQ(v.ignore.m_ignoreCase, 1);
    EXPECT_EQ(v.ignore.m_ignoreBlankLines, 0);
    EXPECT_EQ(v.showScaledMap, 1);
    EXPECT_EQ(v.markEmptyLines, 0);
    EXPECT_EQ(model.Boxes().tabStop, "4");
    EXPECT_FALSE(model.CompareRangesOn());
    EXPECT_FALSE(model.IgnoreRangesOn());
    EXPECT_EQ(v.textLineNumbers, 1);
    EXPECT_EQ(v.verticalText, 1);

    // Written back in the one writer's form, it reads into the same values.
    ASSERT_TRUE(model.Press(zdxPropertiesButton::Ok));
    const std::vector<wxString> fields = Fields(model.Result().sessionString);
    ASSERT_EQ(fields.size(), 25u);
    EXPECT_EQ(fields[16], "#-#:#-#:#-#:#-#:");
    SessionPropertiesModel again(model.Result().sessionString, 3, false);
    EXPECT_EQ(again.Values().ignore.m_ignoreCase, 1);
    EXPECT_EQ(again.Values().showScaledMap, 1);
    EXPECT_EQ(again.Boxes().tabStop, "4");
}

struct ReadRow
{
    const char* what;
    int mode;
    const char* text;
    std::function<void(const SessionPropertiesModel&)> check;
};

TEST(SessionPropertiesModel, ReadingEdgeCases)
{
    const ReadRow rows[] = {
        {"2-way vertical field", 3, "U;n;3;a;b;0;0;;;;;;0;0;0;#-#:;#-#:;0;4;true;0;0;0;0;1",
         [](const SessionPropertiesModel& m) {
             EXPECT_EQ(m.Values().verticalText, 1);
             EXPECT_EQ(m.Values().verticalText3, 1);
         }},
        {"3-way vertical field 0", 4, "U;n;4;a;b;c;0;0;;;;;;0;0;0;#-#:;#-#:;0;4;true;0;0;0;0;0",
         [](const SessionPropertiesModel& m) {
             EXPECT_EQ(m.Values().verticalText3, 0);
             EXPECT_EQ(m.Values().verticalText, 1);
         }},
        {"column option 3", 3, "U;n;3;a;b;0;0;;;;;;0;0;3;1-2:;3-4:;0;4",
         [](const SessionPropertiesModel& m) {
             EXPECT_FALSE(m.CompareRangesOn());
             EXPECT_FALSE(m.IgnoreRangesOn());
         }},
        {"column ranges shown with ;", 3, "U;n;3;a;b;0;0;;;;;;0;0;1;5-10:#-#:#-#:#-#:;;0;4",
         [](const SessionPropertiesModel& m) {
             EXPECT_TRUE(m.CompareRangesOn());
             EXPECT_EQ(m.Boxes().compareRanges, "5-10;#-#;#-#;#-#;");
             EXPECT_EQ(m.CompareRangesAtOpen(), "5-10:#-#:#-#:#-#:");
         }},
        {"smart binary", 6, "U;n;6;a;b;false;true;0;1",
         [](const SessionPropertiesModel& m) { EXPECT_FALSE(m.FastBinary()); }},
        {"binary ending after the paths", 5, "U;n;5;a;b",
         [](const SessionPropertiesModel& m) {
             EXPECT_TRUE(m.FastBinary());
             EXPECT_EQ(m.Values().decimalOffsets, 1);
         }},
        {"folder patterns with /", 1, "U;n;1;a;b;0;false;true;*.o/tmp;false;4",
         [](const SessionPropertiesModel& m) {
             EXPECT_EQ(m.Boxes().ignoreTypes, "*.o;tmp");
             EXPECT_EQ(m.GetFilterOptions(), "0");
         }},
        {"folder hides all", 1, "U;n;1;a;b;0;false;true;;false;511",
         [](const SessionPropertiesModel& m) { EXPECT_EQ(m.GetFilterOptions(), "507"); }},
        {"folder smart", 1, "U;n;1;a;b;2;true",
         [](const SessionPropertiesModel& m) {
             EXPECT_TRUE(m.TextModeInResultEnabled());
             EXPECT_TRUE(m.IgnoreButtonEnabled());
         }},
        {"folder full", 1, "U;n;1;a;b;1;true",
         [](const SessionPropertiesModel& m) { EXPECT_FALSE(m.TextModeInResultEnabled()); }},
        {"unknown type", -1, "U;n;9;a;b",
         [](const SessionPropertiesModel& m) {
             EXPECT_EQ(m.Page(), 0);
             EXPECT_TRUE(m.Boxes().name.empty());
         }},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.check(SessionPropertiesModel(row.text, row.mode, false));
    }
}

TEST(SessionPropertiesModel, PagesOfTheModes)
{
    const int pages[] = {0, 2, 2, 0, 0, 1, 1, 2, 0};
    for (int mode = 0; mode <= 8; ++mode)
        EXPECT_EQ(SessionPageOfMode(mode), pages[mode]) << mode;
    EXPECT_EQ(SessionPageOfMode(-1), 0);
    EXPECT_EQ(SessionNameExcludedCharacters().length(), 13u);
}

struct WriteRow
{
    const char* what;
    int mode;
    std::function<void(SessionPropertiesModel&)> edit;
    std::function<void(const std::vector<wxString>&)> check;
};

TEST(SessionPropertiesModel, WritingEdgeCases)
{
    const WriteRow rows[] = {
        {"3-way text", 4, [](SessionPropertiesModel&) {},
         [](const std::vector<wxString>& f) { EXPECT_EQ(f.size(), 26u); }},
        {"2-way text", 3, [](SessionPropertiesModel&) {},
         [](const std::vector<wxString>& f) {
             ASSERT_EQ(f.size(), 25u);
             EXPECT_EQ(f[4], "/home/u/b");
             EXPECT_EQ(f[5], "1"); // compare options right after the second file
         }},
        {"smart binary", 5, [](SessionPropertiesModel& m) { m.SetFastBinary(false); },
         [](const std::vector<wxString>& f) { EXPECT_EQ(f[2], "6"); }},
        {"range box", 3, [](SessionPropertiesModel& m) { m.Boxes().compareRanges = "1-10;20-30"; },
         [](const std::vector<wxString>& f) { EXPECT_EQ(f[15], "1-10:20-30:#-#:#-#:"); }},
        {"ignore types", 1, [](SessionPropertiesModel& m) { m.Boxes().ignoreTypes = "*.o;*.a"; },
         [](const std::vector<wxString>& f) { EXPECT_EQ(f[8], "*.o/*.a"); }},
        {"every hide box", 1,
         [](SessionPropertiesModel& m) {
             for (int bit : {1, 2, 8, 16, 32, 64, 128, 256})
                 m.SetHideBit(bit, true);
         },
         [](const std::vector<wxString>& f) { EXPECT_EQ(f[10], "507"); }},
        {"folder mode 1 tail", 1, [](SessionPropertiesModel&) {},
         [](const std::vector<wxString>& f) {
             ASSERT_EQ(f.size(), 36u);
             EXPECT_EQ(f[34], "2"); // the one writer's method digit
             EXPECT_EQ(f[35], "1");
         }},
        // A synchronisation session stays one.
        {"mode 7 stays 7", 7, [](SessionPropertiesModel&) {},
         [](const std::vector<wxString>& f) {
             EXPECT_EQ(f[2], "7");
             EXPECT_EQ(f.size(), 36u);
         }},
        // Emptying the third file writes a 2-way session in the 2-way layout.
        {"third path emptied", 4, [](SessionPropertiesModel& m) { m.Boxes().paths[2].clear(); },
         [](const std::vector<wxString>& f) {
             ASSERT_EQ(f.size(), 25u);
             EXPECT_EQ(f[2], "3");
             EXPECT_EQ(f[18], "8"); // the tab stop where a 2-way reader looks
         }},
        {"third folder emptied", 2, [](SessionPropertiesModel& m) { m.Boxes().paths[2].clear(); },
         [](const std::vector<wxString>& f) {
             ASSERT_EQ(f.size(), 36u);
             EXPECT_EQ(f[2], "1");
         }},
    };
    for (const WriteRow& row : rows) {
        SCOPED_TRACE(row.what);
        SessionPropertiesModel model(Written(Rich(row.mode)), row.mode, false);
        row.edit(model);
        ASSERT_TRUE(model.Press(zdxPropertiesButton::Ok));
        row.check(Fields(model.Result().sessionString));
    }
}

// A ";" in a name, a path or a pattern shifts no later field.
TEST(SessionPropertiesModel, SeparatorsInsideFieldsShiftNothing)
{
    for (int mode : {1, 3, 5}) {
        SCOPED_TRACE(mode);
        SessionPropertiesModel model(Written(Rich(mode)), mode, false);
        model.Boxes().name = "a;b";
        model.Boxes().paths[1] = "/x;y/z";
        model.Values().ignore.m_linesContaining = "if (a; b)";
        ASSERT_TRUE(model.Press(zdxPropertiesButton::Ok));
        SessionPropertiesModel back(model.Result().sessionString, mode, false);
        EXPECT_EQ(back.Boxes().name, "a;b");
        EXPECT_EQ(back.Boxes().paths[1], "/x;y/z");
        EXPECT_EQ(back.Values().showMode, 2);
        if (mode != 5)
            EXPECT_EQ(back.Values().ignore.m_linesContaining, "if (a; b)");
    }
}

TEST(SessionPropertiesModel, NumbersOfTheBoxes)
{
    const struct
    {
        const char* text;
        int value;
        bool inRange;
    } rows[] = {{"8", 8, true},
                {"3e5", 3, true},
                {"", 0, true},
                {" -4", -4, true},
                {"4294967304", INT_MAX, false},
                {"-99999999999", INT_MIN, false}};
    for (const auto& row : rows) {
        int value = 0;
        EXPECT_EQ(ReadBoxNumber(row.text, value), row.inRange) << row.text;
        EXPECT_EQ(value, row.value) << row.text;
    }
    // A line count past its range is taken as the largest count.
    SessionPropertiesModel model(Written(Rich(3)), 3, false);
    model.Boxes().lastLines = "99999999999";
    EXPECT_EQ(model.Accepted().ignore.m_ignoreLastLines, INT_MAX);
}

struct ButtonRow
{
    const char* what;
    int mode;
    const char* tabStop;
    const char* name;
    zdxPropertiesButton button;
    bool ends;
    int code;
    int messageStyle; // 0: no message
    const char* message;
};

TEST(SessionPropertiesModel, ClosingButtons)
{
    const char* tabMessage = "Tab stop value should be greater than 0.";
    const char* nameMessage = "Session name must not be blank.";
    const ButtonRow rows[] = {
        {"tab 8", 3, "8", "n", zdxPropertiesButton::Ok, true, 1, 0, ""},
        {"tab 0", 3, "0", "n", zdxPropertiesButton::Ok, false, 0, zdxBoxStyle::kOkInformation,
         tabMessage},
        {"tab negative", 4, "-2", "n", zdxPropertiesButton::OkAndRun, false, 0,
         zdxBoxStyle::kOkInformation, tabMessage},
        {"tab empty", 3, "", "n", zdxPropertiesButton::Apply, false, 0, zdxBoxStyle::kOkInformation,
         tabMessage},
        {"tab wraps past int", 3, "4294967304", "n", zdxPropertiesButton::Ok, false, 0,
         zdxBoxStyle::kOkInformation, tabMessage},
        {"tab before name", 3, "0", "", zdxPropertiesButton::Ok, false, 0,
         zdxBoxStyle::kOkInformation, tabMessage},
        {"binary ignores the tab stop", 5, "0", "n", zdxPropertiesButton::Ok, true, 1, 0, ""},
        {"folder ignores the tab stop", 1, "", "n", zdxPropertiesButton::OkAndRun, true, 2, 0, ""},
        {"blank name on OK", 3, "4", "", zdxPropertiesButton::Ok, false, 0,
         zdxBoxStyle::kOkInformation, nameMessage},
        {"blank name on OK and Run", 1, "4", "", zdxPropertiesButton::OkAndRun, false, 0,
         zdxBoxStyle::kOkCentre, nameMessage},
        {"cancel", 3, "0", "", zdxPropertiesButton::Cancel, true, 16, 0, ""},
        {"close box", 3, "0", "", zdxPropertiesButton::Closed, true, 5101, 0, ""},
    };
    for (const ButtonRow& row : rows) {
        SCOPED_TRACE(row.what);
        ScriptedPrompts prompts;
        if (row.messageStyle)
            prompts.AnswerBox(wxID_OK);
        SessionPropertiesModel model(Written(Rich(row.mode)), row.mode, true);
        model.Boxes().tabStop = row.tabStop;
        model.Boxes().name = row.name;
        EXPECT_EQ(model.Press(row.button), row.ends);
        if (row.ends)
            EXPECT_EQ(model.Result().code, row.code);
        if (row.messageStyle) {
            ASSERT_EQ(prompts.boxes.size(), 1u);
            EXPECT_EQ(prompts.boxes[0].text, row.message);
            EXPECT_EQ(prompts.boxes[0].style, row.messageStyle);
            // Only the blank name on OK and Run has the toolkit's caption.
            const bool own =
                row.message == nameMessage && row.button == zdxPropertiesButton::OkAndRun;
            EXPECT_EQ(prompts.boxes[0].title, own ? "Message" : "");
        } else {
            EXPECT_TRUE(prompts.boxes.empty());
        }
        const bool stores = row.ends && row.code <= 2;
        EXPECT_EQ(model.Result().accepted, stores);
    }
}

TEST(SessionPropertiesModel, EmptyIdWritesNothing)
{
    ScriptedPrompts prompts;
    prompts.AnswerBox(wxID_OK);
    SessionPropertiesModel model(";n;3;a;b", 3, false);
    EXPECT_FALSE(model.Press(zdxPropertiesButton::Ok));
    EXPECT_FALSE(model.Result().accepted);
    EXPECT_TRUE(model.AcceptedString().empty());
}

TEST(SessionPropertiesModel, TheHandOverAcrossApply)
{
    {
        SCOPED_TRACE("Apply then Cancel keeps the applied values");
        SessionPropertiesModel model(Written(Rich(3)), 3, true);
        model.Boxes().name = "Applied";
        model.Touched();
        EXPECT_TRUE(model.ApplyEnabled());
        EXPECT_FALSE(model.Press(zdxPropertiesButton::Apply));
        EXPECT_FALSE(model.ApplyEnabled());
        model.Boxes().name = "Later";
        EXPECT_TRUE(model.Press(zdxPropertiesButton::Cancel));
        EXPECT_EQ(model.Result().code, 16);
        EXPECT_TRUE(model.Result().accepted);
        EXPECT_EQ(Fields(model.Result().sessionString)[1], "Applied");
    }
    {
        SCOPED_TRACE("the close box after Apply");
        SessionPropertiesModel model(Written(Rich(5)), 5, true);
        model.Press(zdxPropertiesButton::Apply);
        EXPECT_TRUE(model.Press(zdxPropertiesButton::Closed));
        EXPECT_EQ(model.Result().code, 5101);
        EXPECT_TRUE(model.Result().accepted);
    }
    {
        SCOPED_TRACE("edits after Apply are stored by OK");
        SessionPropertiesModel model(Written(Rich(1)), 1, true);
        model.Press(zdxPropertiesButton::Apply);
        model.Boxes().name = "Edited after";
        EXPECT_TRUE(model.Press(zdxPropertiesButton::OkAndRun));
        EXPECT_EQ(model.Result().code, 2);
        EXPECT_EQ(Fields(model.Result().sessionString)[1], "Edited after");
    }
    {
        SCOPED_TRACE("a blank name after Apply is refused, not lost in silence");
        ScriptedPrompts prompts;
        prompts.AnswerBox(wxID_OK);
        SessionPropertiesModel model(Written(Rich(3)), 3, true);
        model.Press(zdxPropertiesButton::Apply);
        model.Boxes().name.clear();
        EXPECT_FALSE(model.Press(zdxPropertiesButton::Ok));
        EXPECT_EQ(prompts.boxes.size(), 1u);
    }
    {
        SCOPED_TRACE("Cancel without Apply");
        SessionPropertiesModel model(Written(Rich(3)), 3, false);
        EXPECT_TRUE(model.Press(zdxPropertiesButton::Cancel));
        EXPECT_FALSE(model.Result().accepted);
    }
    {
        SCOPED_TRACE("a saved session keeps Apply off");
        SessionPropertiesModel model(Written(Rich(3)), 3, false);
        model.Touched();
        EXPECT_FALSE(model.ApplyEnabled());
    }
}

TEST(SessionPropertiesModel, EnablingRules)
{
    SessionPropertiesModel text(Written(Rich(3)), 3, true);
    EXPECT_FALSE(text.ThirdRowEnabled());
    EXPECT_TRUE(SessionPropertiesModel(Written(Rich(4)), 4, true).ThirdRowEnabled());
    EXPECT_FALSE(SessionPropertiesModel(Written(Rich(7)), 7, true).ThirdRowEnabled());
    EXPECT_TRUE(SessionPropertiesModel(Written(Rich(2)), 2, true).ThirdRowEnabled());

    text.SetIgnoreRanges(true);
    EXPECT_FALSE(text.CompareRangesOn());
    text.SetCompareRanges(true);
    EXPECT_FALSE(text.IgnoreRangesOn());
    text.SetCompareRanges(false);
    EXPECT_FALSE(text.CompareRangesOn());
    EXPECT_FALSE(text.IgnoreRangesOn());
    EXPECT_EQ(text.GetCompareIgnoreColRanges(), "0");

    SessionPropertiesModel folder(Written(Rich(2)), 2, false);
    folder.Recursive() = 0;
    EXPECT_FALSE(folder.RecursiveHidesEnabled());
    EXPECT_FALSE(SessionPropertiesModel(Written(Rich(5)), 5, true).BinaryMethodEditable());
}

} // namespace
