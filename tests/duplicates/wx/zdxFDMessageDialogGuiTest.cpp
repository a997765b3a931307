// The question before a deletion in Find Duplicates: either button stores the negation
// of its tick, Escape and the close box end it as Cancel, a question that must always be
// asked has no tick and stores nothing, and a long question widens the dialog.
#include "duplicates/wx/zdxFDMessageDialog.h"

#include "Config/SettingsSandbox.h"
#include "Config/zdConfig.h"
#include "dialogs/ModalDriver.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL;

// One way of ending the dialog. The function in end runs inside the modal loop, after the tick has
// been set or left alone, and result is the id that loop must return.
struct EndCase
{
    const char* name;
    bool tick;
    std::function<void(zdxFDMessageDialog&)> end;
    int result;
    bool asksAgain; // the setting afterwards
};

// The stored setting follows the tick, not the button: "Cancel ticked" ends with wxID_CANCEL and
// still turns the question off.
const EndCase kEnds[] = {
    {"OK", false, [](zdxFDMessageDialog& d) { Click(d, wxID_OK); }, wxID_OK, true},
    {"OK ticked", true, [](zdxFDMessageDialog& d) { Click(d, wxID_OK); }, wxID_OK, false},
    {"Cancel", false, [](zdxFDMessageDialog& d) { Click(d, wxID_CANCEL); }, wxID_CANCEL, true},
    {"Cancel ticked", true, [](zdxFDMessageDialog& d) { Click(d, wxID_CANCEL); }, wxID_CANCEL,
     false},
    {"Escape ticked", true, [](zdxFDMessageDialog& d) { PressKey(d, WXK_ESCAPE); }, wxID_CANCEL,
     false},
    {"close box ticked", true, [](zdxFDMessageDialog& d) { d.Close(); }, wxID_CANCEL, false},
};

TEST(FDMessageDialog, EveryWayOfEndingStoresTheTick)
{
    SettingsSandbox sandbox;
    for (const EndCase& c : kEnds) {
        // Reset for each row, or a row could pass on its predecessor's value: "Escape ticked"
        // would start at the false left by "Cancel ticked" and succeed even if Escape stored
        // nothing.
        sandbox.Settings().m_showMessageIfRemoveDuplicates = true;
        zdxFDMessageDialog dialog(nullptr, wxID_ANY, "Do you wish to move this file to the Trash?",
                                  "ZandolinX", wxDefaultPosition, wxSize(400, 300), kStyle);
        // The tick has to be clicked first, because the second step ends the dialog.
        const int result = RunModal(dialog, [&] {
            if (c.tick)
                Click(dialog, zdxFDMessageDialog::ID_DO_NOT_SHOW);
            c.end(dialog);
        });
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(sandbox.Settings().m_showMessageIfRemoveDuplicates, c.asksAgain) << c.name;
    }
}

TEST(FDMessageDialog, AQuestionThatIsAlwaysAskedHasNoTickAndStoresNothing)
{
    SettingsSandbox sandbox;
    // False is the opposite of what an unticked box stores on OK, so a setting that is still false
    // afterwards shows that nothing was written.
    sandbox.Settings().m_showMessageIfRemoveDuplicates = false;
    zdxFDMessageDialog dialog(nullptr, wxID_ANY, "Do you wish to delete this file from the server?",
                              "ZandolinX", wxDefaultPosition, wxSize(400, 300), kStyle, false);
    EXPECT_EQ(dialog.FindWindow(zdxFDMessageDialog::ID_DO_NOT_SHOW), nullptr);
    EXPECT_EQ(RunModal(dialog, [&] { Click(dialog, wxID_OK); }), wxID_OK);
    EXPECT_FALSE(sandbox.Settings().m_showMessageIfRemoveDuplicates);
}

TEST(FDMessageDialog, ALongQuestionWidensTheDialog)
{
    SettingsSandbox sandbox;
    zdxFDMessageDialog brief(nullptr, wxID_ANY, "Delete?", "ZandolinX", wxDefaultPosition,
                             wxSize(400, 300), kStyle);
    // A run of 300 letters without a space offers no place to break the line between words.
    zdxFDMessageDialog wide(nullptr, wxID_ANY, wxString('x', 300), "ZandolinX", wxDefaultPosition,
                            wxSize(400, 300), kStyle);
    // Both dialogs ask for 400 by 300, so the difference in width can only come from the text.
    EXPECT_GT(wide.GetMinSize().x, brief.GetMinSize().x + 200);
    EXPECT_EQ(wide.GetMinSize(), wide.GetSize());
}

} // namespace
