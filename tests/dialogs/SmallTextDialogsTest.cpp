// The line-range ignore dialog and the folder filter dialog: texts in, texts out.
#include "ModalDriver.h"
#include "dialogs/CSetFolderFiltersDlg.h"
#include "dialogs/dlgMoreIgnoreOptions.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl* Field(wxWindow& dialog, int id)
{
    return dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
}

TEST(dlgMoreIgnoreOptions, OkReturnsBothTextsExactlyAsTyped)
{
    for (const auto& [from, to] : {std::pair<wxString, wxString>{"", ""}, {"  BEGIN ", "END  "}}) {
        dlgMoreIgnoreOptions dialog(nullptr);
        dialog.SetFromLine(from);
        dialog.SetToLine(to);
        EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, wxID_OK); }), wxID_OK);
        EXPECT_EQ(dialog.m_fromLine, from);
        EXPECT_EQ(dialog.m_toLine, to);
    }
}

TEST(dlgMoreIgnoreOptions, CancelLeavesTheMembersEmpty)
{
    dlgMoreIgnoreOptions dialog(nullptr);
    dialog.SetFromLine("BEGIN");
    dialog.SetToLine("END");
    EXPECT_EQ(RunModal(dialog, [&]() { Click(dialog, wxID_CANCEL); }), wxID_CANCEL);
    EXPECT_EQ(dialog.m_fromLine, "");
    EXPECT_EQ(dialog.m_toLine, "");
}

TEST(CSetFolderFiltersDlg, OkReturnsTheFieldUnchanged)
{
    CSetFolderFiltersDlg given(nullptr, " *.cpp;*.h ");
    EXPECT_EQ(Field(given, 10333)->GetValue(), " *.cpp;*.h ");
    EXPECT_EQ(RunModal(given, [&]() { Click(given, wxID_OK); }), wxID_OK);
    EXPECT_EQ(given.m_filter, " *.cpp;*.h ");

    CSetFolderFiltersDlg empty(nullptr);
    EXPECT_EQ(RunModal(empty, [&]() { Click(empty, wxID_OK); }), wxID_OK);
    EXPECT_EQ(empty.m_filter, "");
}

TEST(CSetFolderFiltersDlg, CancelAndCloseReturnCancelWithAnEmptyFilter)
{
    const std::function<void(CSetFolderFiltersDlg&)> ends[] = {
        [](CSetFolderFiltersDlg& d) { Click(d, wxID_CANCEL); },
        [](CSetFolderFiltersDlg& d) { d.Close(); }};
    for (const auto& end : ends) {
        CSetFolderFiltersDlg dialog(nullptr, "*.c");
        EXPECT_EQ(RunModal(dialog, [&]() { end(dialog); }), wxID_CANCEL);
        EXPECT_EQ(dialog.m_filter, "");
    }
}

} // namespace
