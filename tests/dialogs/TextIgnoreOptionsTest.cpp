// The text ignore options dialog: it shows a record, edits its own copy, and hands the
// copy back only after OK.
#include "dialogs/TextIgnoreOptions.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

enum
{
    kBlank = 10177,
    kWhite,
    kCase,
    kLineEnds,
    kBegin,
    kContain,
    kEnd,
    kFirst,
    kLast
};

wxTextCtrl* IgnoreField(wxWindow& dialog, int id)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
}

wxCheckBox* Check(wxWindow& dialog, int id)
{
    return dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
}

bool OkEnabled(wxWindow& dialog)
{
    return dialog.FindWindow(wxID_OK)->IsEnabled();
}

stTMSIgnoreOptions Sample()
{
    stTMSIgnoreOptions o;
    o.m_ignoreFirstLines = 2;
    o.m_ignoreLastLines = -1;
    o.m_linesStartingWith = "#";
    o.m_linesEndingWith = "\\";
    o.m_linesContaining = " TODO ";
    o.m_ignoreBlankLines = 1;
    o.m_ignoreCase = 2; // not 1: shown unticked, kept unless touched
    o.m_ignoreTabs = 1;
    o.m_ignoreFromText = "/*";
    o.m_ignoreToText = "*/";
    return o;
}

void ExpectSame(const stTMSIgnoreOptions& a, const stTMSIgnoreOptions& b)
{
    stTMSIgnoreOptions copy = a;
    EXPECT_FALSE(CopyIgnoreOptions(copy, b));
}

TEST(stTMSIgnoreOptions, AFreshRecordIgnoresNothing)
{
    ExpectSame(stTMSIgnoreOptions(), [] {
        stTMSIgnoreOptions o = Sample();
        ResetIgnoreOptions(&o);
        return o;
    }());
}

TEST(TextIgnoreOptions, OpensShowingTheRecordWithOkOff)
{
    TextIgnoreOptions dialog(nullptr, Sample());
    EXPECT_TRUE(Check(dialog, kBlank)->GetValue());
    EXPECT_FALSE(Check(dialog, kCase)->GetValue());
    EXPECT_FALSE(Check(dialog, kWhite)->GetValue());
    EXPECT_EQ(IgnoreField(dialog, kBegin)->GetValue(), "#");
    EXPECT_EQ(IgnoreField(dialog, kContain)->GetValue(), " TODO ");
    EXPECT_EQ(IgnoreField(dialog, kEnd)->GetValue(), "\\");
    EXPECT_EQ(IgnoreField(dialog, kFirst)->GetValue(), "2");
    EXPECT_EQ(IgnoreField(dialog, kLast)->GetValue(), "-1");
    EXPECT_FALSE(OkEnabled(dialog));
    // Return does not press a disabled OK.
    EXPECT_FALSE(PressKey(dialog, WXK_RETURN));
}

TEST(TextIgnoreOptions, CancelAndEscapeLeaveTheCallersRecord)
{
    for (bool escape : {false, true}) {
        stTMSIgnoreOptions options = Sample();
        TextIgnoreOptions dialog(nullptr, options);
        const int code = RunModal(dialog, [&] {
            Click(dialog, kWhite);
            if (escape)
                PressKey(dialog, WXK_ESCAPE);
            else
                Click(dialog, wxID_CANCEL);
        });
        EXPECT_EQ(code, wxID_CANCEL);
        ExpectSame(options, Sample());
    }
}

TEST(TextIgnoreOptions, OkHandsBackTheEditsAndPassesTheRestThrough)
{
    stTMSIgnoreOptions options = Sample();
    TextIgnoreOptions dialog(nullptr, options);
    const int code = RunModal(dialog, [&] {
        Click(dialog, kWhite);
        Click(dialog, kBlank);
        IgnoreField(dialog, kEnd)->SetValue("  ; ");
        EXPECT_TRUE(OkEnabled(dialog));
        Click(dialog, wxID_OK);
    });
    ASSERT_EQ(code, wxID_OK);
    dialog.GetTextIgnoreOptions(options);
    EXPECT_EQ(options.m_ignoreWhiteSpace, 1);
    EXPECT_EQ(options.m_ignoreBlankLines, 0);
    EXPECT_EQ(options.m_linesEndingWith, "  ; ");
    EXPECT_EQ(options.m_ignoreCase, 2);
    EXPECT_EQ(options.m_ignoreTabs, 1);
    EXPECT_EQ(options.m_ignoreFromText, "/*");
    EXPECT_EQ(options.m_ignoreToText, "*/");
}

TEST(TextIgnoreOptions, CountTexts)
{
    const struct
    {
        const char* text;
        int value;
    } rows[] = {{"", 0}, {"1.5", 1}, {"1e3", 1}, {"+4", 4}, {"-3", -3}, {"99999999999", INT_MAX}};
    for (const auto& row : rows) {
        stTMSIgnoreOptions options;
        TextIgnoreOptions dialog(nullptr, options);
        IgnoreField(dialog, kFirst)->SetValue(row.text);
        IgnoreField(dialog, kLast)->SetValue(row.text);
        dialog.GetTextIgnoreOptions(options);
        EXPECT_EQ(options.m_ignoreFirstLines, row.value) << row.text;
        EXPECT_EQ(options.m_ignoreLastLines, row.value) << row.text;
    }
}

TEST(TextIgnoreOptions, TypingBackTheOldTextKeepsOkOn)
{
    TextIgnoreOptions dialog(nullptr, Sample());
    IgnoreField(dialog, kBegin)->SetValue("x");
    IgnoreField(dialog, kBegin)->SetValue("#");
    EXPECT_TRUE(OkEnabled(dialog));
    stTMSIgnoreOptions back;
    dialog.GetTextIgnoreOptions(back);
    ExpectSame(back, Sample());
}

TEST(TextIgnoreOptions, TheCountBoxesRefuseLetters)
{
    TextIgnoreOptions dialog(nullptr, Sample());
    auto* validator = dynamic_cast<wxTextValidator*>(IgnoreField(dialog, kFirst)->GetValidator());
    ASSERT_NE(validator, nullptr);
    EXPECT_TRUE(validator->HasFlag(wxFILTER_NUMERIC));
    EXPECT_FALSE(validator->IsValid("x").empty());
    EXPECT_TRUE(validator->IsValid("-3").empty());
}

TEST(TextIgnoreOptions, EditTextIgnoreOptionsChangesOnlyOnOk)
{
    for (bool confirm : {true, false}) {
        stTMSIgnoreOptions options = Sample();
        bool result = !confirm;
        wxTheApp->CallAfter([confirm] {
            auto* dialog =
                dynamic_cast<wxDialog*>(wxWindow::FindWindowById(TextIgnoreOptions::kWindowId));
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->GetTitle(), "Text Ignore Options");
            Click(*dialog, kCase);
            Click(*dialog, confirm ? wxID_OK : wxID_CANCEL);
        });
        result = EditTextIgnoreOptions(nullptr, options);
        EXPECT_EQ(result, confirm);
        EXPECT_EQ(options.m_ignoreCase, confirm ? 1 : 2);
    }
}

} // namespace
