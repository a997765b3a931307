/*
 * Checks the find dialog of the binary view against a fake window that holds the search record and
 * counts searches. Find next copies the dialog's choices into the record from GetFindParams and
 * then calls FindNext on the window. Closing the dialog or pressing Return must leave both
 * untouched. Most tests click the controls directly, without a modal loop.
 */
#include "dialogs/zdxBinModeFindDlg.h"
#include "ModalDriver.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

struct FakeBinWindow : zdxBinFindTarget
{
    stBinFindParams params;
    bool hasController = true;
    int searches = 0;
    // Null tells the dialog that there is nothing to search.
    stBinFindParams* GetFindParams() override { return hasController ? &params : nullptr; }
    int FindNext() override
    {
        ++searches;
        params.foundFirst += 16; // each search moves on from the last match
        return 1;
    }
};

TEST(zdxBinModeFindDlg, StartsEmptyWithDownAndMatchCaseDisabled)
{
    FakeBinWindow window;
    // Neither an earlier pattern in the record nor the text argument may appear in the field.
    window.params.pattern = "previous";
    zdxBinModeFindDlg dialog(&window, &window.params, nullptr, "ignored");
    EXPECT_EQ(dialog.m_findText->GetValue(), "");
    EXPECT_TRUE(dialog.m_down->GetValue());
    EXPECT_FALSE(dialog.m_ascii->GetValue());
    EXPECT_FALSE(dialog.m_matchCase->IsEnabled());
    // The trailing blanks are part of the labels and are compared too.
    EXPECT_EQ(dialog.m_up->GetLabel(), "&Up            ");
    EXPECT_EQ(dialog.m_down->GetLabel(), "&Down        ");
}

TEST(zdxBinModeFindDlg, FindNextWritesTheRequestAndSearches)
{
    FakeBinWindow window;
    // No record is passed here, so the values checked below can reach window.params only through
    // GetFindParams.
    zdxBinModeFindDlg dialog(&window, nullptr, nullptr, "");
    dialog.m_findText->SetValue("FF FE");
    Click(dialog, 10043); // ASCII
    EXPECT_TRUE(dialog.m_matchCase->IsEnabled());
    Click(dialog, 10044); // match case
    Click(dialog, 10045); // up
    Click(dialog, 10047);
    // Kind is 1 while ASCII is ticked and 0 otherwise; direction is 0 for up and 1 for down.
    EXPECT_EQ(window.params.kind, 1);
    EXPECT_EQ(window.params.matchCase, 1);
    EXPECT_EQ(window.params.direction, 0);
    EXPECT_EQ(window.params.pattern, "FF FE");
    Click(dialog, 10046); // down
    Click(dialog, 10047);
    EXPECT_EQ(window.params.direction, 1);
    EXPECT_EQ(window.searches, 2);
    // Two searches add 16 each. The second request must therefore leave foundFirst as the first
    // search set it.
    EXPECT_EQ(window.params.foundFirst, 32u);
}

TEST(zdxBinModeFindDlg, UncheckingAsciiDisablesMatchCaseAndTheFlagIsWrittenZero)
{
    FakeBinWindow window;
    zdxBinModeFindDlg dialog(&window, nullptr, nullptr, "");
    Click(dialog, 10043);
    Click(dialog, 10044);
    // The second click on ASCII clears it. Match case is disabled but keeps its tick, so the
    // written flag has to depend on ASCII as well as on the box.
    Click(dialog, 10043);
    EXPECT_FALSE(dialog.m_matchCase->IsEnabled());
    EXPECT_TRUE(dialog.m_matchCase->GetValue());
    Click(dialog, 10047);
    EXPECT_EQ(window.params.kind, 0);
    EXPECT_EQ(window.params.matchCase, 0);
}

TEST(zdxBinModeFindDlg, ClosingWaysEndTheDialogWithoutWritingTheRecord)
{
    const std::function<void(zdxBinModeFindDlg&)> ends[] = {
        [](zdxBinModeFindDlg& d) { Click(d, wxID_CANCEL); },
        [](zdxBinModeFindDlg& d) { d.Close(); },
        [](zdxBinModeFindDlg& d) { PressKey(d, WXK_ESCAPE); }};
    for (const auto& end : ends) {
        FakeBinWindow window;
        zdxBinModeFindDlg dialog(&window, nullptr, nullptr, "");
        dialog.m_findText->SetValue("AB");
        // The exact result code is left open; what counts is that the dialog ended by itself.
        EXPECT_NE(RunModal(dialog, [&]() { end(dialog); }), kTimedOut);
        EXPECT_EQ(window.params.pattern, "");
        EXPECT_EQ(window.searches, 0);
    }
}

TEST(zdxBinModeFindDlg, ReturnDoesNotSearch)
{
    FakeBinWindow window;
    zdxBinModeFindDlg dialog(&window, nullptr, nullptr, "");
    dialog.m_findText->SetValue("AB");
    // Return is passed on here, although Escape above ends the dialog.
    EXPECT_FALSE(PressKey(dialog, WXK_RETURN));
    EXPECT_EQ(window.searches, 0);
}

TEST(zdxBinModeFindDlg, WithoutAControllerFindNextDoesNothing)
{
    FakeBinWindow window;
    window.hasController = false;
    zdxBinModeFindDlg dialog(&window, nullptr, nullptr, "");
    Click(dialog, 10047);
    EXPECT_EQ(window.searches, 0);
}

} // namespace
