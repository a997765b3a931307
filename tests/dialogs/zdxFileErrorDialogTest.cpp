/*
 * Checks the dialog that reports a path that cannot be opened or shows a message, and
 * ReportMissingPath, which decides whether to show it. The kind given to the constructor selects
 * the heading, the visible buttons, the result of closing and the setting that the tick box turns
 * off. The tests run on a settings sandbox because a tick is stored as the dialog ends. The last
 * test goes through ReportMissingPath, so it reaches the dialog with a call queued beforehand.
 */
#include "dialogs/zdxFileErrorDialog.h"
#include "Config/SettingsSandbox.h"
#include "ModalDriver.h"
#include "dialogs/MissingPathReport.h"
#include "support/ModalDialogOf.h"

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

namespace {

class FileErrorDialog : public ::testing::Test
{
protected:
    SettingsSandbox sandbox;
    zdConfig& settings = sandbox.Settings();
};

// One way of ending the dialog for one kind, with the result and the two settings it must leave.
struct EndCase
{
    const char* name;
    int kind;
    bool tick;
    std::function<void(zdxFileErrorDialog&)> end;
    int result;
    bool fileSetting; // expected afterwards, both start true
    bool duplicateSetting;
};

// Kinds 1 and 2 are file and folder, 3 is a message and 9 must act like 1. Escape and the close
// box give OK for a file or folder but Cancel for a message, and for a message the tick is stored
// even then.
const EndCase kEnds[] = {
    {"file, ticked, OK", 1, true, [](zdxFileErrorDialog& d) { Click(d, wxID_OK); }, wxID_OK, false,
     true},
    {"file, not ticked, OK", 1, false, [](zdxFileErrorDialog& d) { Click(d, wxID_OK); }, wxID_OK,
     true, true},
    {"folder, ticked, Escape acts as OK", 2, true,
     [](zdxFileErrorDialog& d) { PressKey(d, WXK_ESCAPE); }, wxID_OK, false, true},
    {"folder, ticked, close box acts as OK", 2, true, [](zdxFileErrorDialog& d) { d.Close(); },
     wxID_OK, false, true},
    {"other kind acts as file", 9, true, [](zdxFileErrorDialog& d) { Click(d, wxID_OK); }, wxID_OK,
     false, true},
    {"message, ticked, OK", 3, true, [](zdxFileErrorDialog& d) { Click(d, wxID_OK); }, wxID_OK,
     true, false},
    {"message, ticked, Escape acts as Cancel", 3, true,
     [](zdxFileErrorDialog& d) { PressKey(d, WXK_ESCAPE); }, wxID_CANCEL, true, false},
    {"message, ticked, close box acts as Cancel", 3, true, [](zdxFileErrorDialog& d) { d.Close(); },
     wxID_CANCEL, true, false},
};

TEST_F(FileErrorDialog, EveryWayOfEndingStoresTheTickInTheKindsSetting)
{
    for (const EndCase& c : kEnds) {
        // Both are set again in each round, because a ticked case before may have turned one off.
        settings.m_showMessageIfFileDoesNotExist = true;
        settings.m_showMessageIfRemoveDuplicates = true;
        zdxFileErrorDialog dialog(nullptr, wxID_ANY, c.kind);
        const int result = RunModal(dialog, [&]() {
            if (c.tick)
                Click(dialog, 10080);
            c.end(dialog);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(settings.m_showMessageIfFileDoesNotExist, c.fileSetting) << c.name;
        EXPECT_EQ(settings.m_showMessageIfRemoveDuplicates, c.duplicateSetting) << c.name;
    }
}

TEST_F(FileErrorDialog, CancelOfAFileKindStoresNothing)
{
    settings.m_showMessageIfFileDoesNotExist = true;
    zdxFileErrorDialog dialog(nullptr, wxID_ANY, 1);
    EXPECT_EQ(RunModal(dialog,
                       [&]() {
                           Click(dialog, 10080);
                           // This button is hidden for kind 1, yet its click must still end the
                           // dialog with Cancel and leave the tick unstored.
                           Click(dialog, wxID_CANCEL);
                       }),
              wxID_CANCEL);
    EXPECT_TRUE(settings.m_showMessageIfFileDoesNotExist);
}

// Gives the label of the first static text that is not the file name, or "?" if there is none.
// Both are of the same class, so they are told apart by pointer.
wxString HeadingOf(zdxFileErrorDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child);
            text && text != dialog.m_fileNameStatic)
            return text->GetLabel();
    return "?";
}

TEST_F(FileErrorDialog, HeadingAndButtonsFollowTheKind)
{
    wxString message = "Remove the duplicates?";
    zdxFileErrorDialog file(nullptr, wxID_ANY, 1);
    zdxFileErrorDialog folder(nullptr, wxID_ANY, 2);
    zdxFileErrorDialog other(nullptr, wxID_ANY, 0);
    zdxFileErrorDialog custom(nullptr, wxID_ANY, 3, message, "x", wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(HeadingOf(file), "Cannot open file:");
    EXPECT_EQ(HeadingOf(folder), "Cannot open folder:");
    // A kind without wording of its own keeps just the beginning, with its trailing blank.
    EXPECT_EQ(HeadingOf(other), "Cannot open ");
    EXPECT_EQ(HeadingOf(custom), message);
    EXPECT_FALSE(file.m_cancelButton->IsShown());
    EXPECT_TRUE(custom.m_cancelButton->IsShown());
}

TEST_F(FileErrorDialog, SetFileNameWidensForTheWidestLineAndKeepsTheMember)
{
    zdxFileErrorDialog named(nullptr, "/from/constructor", wxID_ANY, 1, "x", wxDefaultPosition,
                             wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    const wxString names = "/a\n/a/much/longer/path/name/than/the/others/file.txt\n/b";
    named.SetFileName(names);
    EXPECT_EQ(named.m_fileNameStatic->GetLabel(), names);
    // SetFileName changes the label only; the member still holds the constructor's name.
    EXPECT_EQ(named.m_fileName, "/from/constructor");
    wxClientDC dc(&named);
    // The text is measured in the dialog's font, and the extent's width is that of the longest
    // line, here the middle one.
    dc.SetFont(named.GetFont());
    const int widest = dc.GetMultiLineTextExtent(names).GetWidth();
    EXPECT_GE(named.GetSizer()->GetMinSize().x, widest + 100);

    zdxFileErrorDialog empty(nullptr, wxID_ANY, 1);
    empty.SetFileName("");
    // With no text to measure, the 100 pixels added to the width remain as the lower limit.
    EXPECT_GE(empty.GetSizer()->GetMinSize().x, 100);
}

// The report of a missing path: shown while the setting is on, named and worded by its
// kind; a tick in its box keeps the next report from showing.
TEST_F(FileErrorDialog, AMissingPathIsReportedUntilTheBoxIsTicked)
{
    settings.m_showMessageIfFileDoesNotExist = true;
    // The order matters because the setting carries over from step to step. The tick in the second
    // step turns it off, so the last two reports give wxID_NONE, for a folder as well as for a
    // file.
    const struct
    {
        int kind;
        bool tick;
        int result;   // of this report
        bool showing; // the setting afterwards
    } steps[] = {
        {zdxFileErrorDialog::KIND_FOLDER, false, wxID_OK, true},
        {zdxFileErrorDialog::KIND_FILE, true, wxID_OK, false},
        {zdxFileErrorDialog::KIND_FILE, false, wxID_NONE, false},
        {zdxFileErrorDialog::KIND_FOLDER, false, wxID_NONE, false},
    };
    for (const auto& step : steps) {
        int shown = 0;
        wxString name;
        wxString heading;
        // Queued before the report, since ReportMissingPath does not return until its dialog has
        // ended. The dialog's own event loop then runs this call.
        wxTheApp->CallAfter([&] {
            zdxFileErrorDialog* dialog = ModalDialogOf<zdxFileErrorDialog>();
            if (!dialog)
                return;
            ++shown;
            name = dialog->m_fileNameStatic->GetLabel();
            heading = HeadingOf(*dialog);
            if (step.tick)
                Click(*dialog, 10080);
            Click(*dialog, wxID_OK);
        });
        EXPECT_EQ(ReportMissingPath(nullptr, "/gone/a b", step.kind), step.result);
        // If no dialog was shown, the queued call is still waiting. It has to run now, while the
        // locals it refers to exist; it finds no dialog and leaves shown at 0.
        wxYield();
        EXPECT_EQ(shown, step.result == wxID_OK ? 1 : 0);
        if (shown) {
            EXPECT_EQ(name, "/gone/a b");
            EXPECT_EQ(heading, step.kind == zdxFileErrorDialog::KIND_FILE ? "Cannot open file:"
                                                                          : "Cannot open folder:");
        }
        EXPECT_EQ(settings.m_showMessageIfFileDoesNotExist, step.showing);
    }
}

} // namespace
