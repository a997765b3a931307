// Keys changed on the Key Mapping page reach the real main window built afterwards on
// the same settings, as after a restart: the menu item shows the assigned key, the key
// pressed on the window fires the command, and a removed key neither shows nor fires.
#include "MainFrameFixture.h"

#include "Generated/CommandsXMLCheck.h"
#include "files/UserDirectories.h"
#include "preferences/KeyMappingPage.h"
#include "support/ToolkitKeyPress.h"

#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace {

constexpr int kOpenFirst = 30001;

// The page in a window of its own: Ctrl+Alt+J given to "Open First", and its Mac key
// Ctrl+L (stored as Cmd+L) taken away, then OK.
void RemapOpenFirst()
{
    auto* window =
        new wxFrame(nullptr, wxID_ANY, "Key Mapping", wxDefaultPosition, wxSize(900, 600));
    auto* page = new KeyMappingPage(window);
    window->Show();
    page->LoadKeyMapping();
    auto* commands = dynamic_cast<wxListCtrl*>(page->FindWindow(KeyMappingPage::kCommandListId));
    const long row = commands->FindItem(-1, "Open First");
    ASSERT_GE(row, 0);
    const auto select = [](wxListCtrl* list, long item) {
        list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = item;
        list->GetEventHandler()->ProcessEvent(event);
    };
    const auto click = [page](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(page->FindWindow(id));
        page->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    };
    select(commands, row);
    auto* keys = dynamic_cast<wxListCtrl*>(page->FindWindow(KeyMappingPage::kKeyListId));
    ASSERT_EQ(keys->GetItemCount(), 1);
    EXPECT_EQ(keys->GetItemText(0), "Cmd+L"); // as stored
    select(keys, 0);
    click(KeyMappingPage::kRemoveId);

    wxWindow* newKey = page->FindWindow(KeyMappingPage::kNewKeyId);
    window->Raise();
    newKey->SetFocus();
    for (int pass = 0; pass < 20 && wxWindow::FindFocus() != newKey; ++pass)
        wxYield();
    ASSERT_EQ(wxWindow::FindFocus(), newKey);
    toolkitKeys::Chord(*window, {toolkitKeys::kControl, toolkitKeys::kAlt}, 'j');
    click(KeyMappingPage::kAssignId);
    EXPECT_EQ(keys->GetItemCount(), 1);
    EXPECT_TRUE(page->WriteKeyMapping());
    EXPECT_TRUE(page->KeysWritten());
    window->Destroy();
    wxTheApp->ProcessIdle();
}

TEST_F(MainFrame, KeysFromTheKeyMappingPageShowAndFireInANewMainWindow)
{
    ASSERT_TRUE(CreateZdxUserDirectory());
    ASSERT_TRUE(UpdateCommandsXMLFile(sandbox.Settings()));
    sandbox.Settings().m_keyMapMode = 4;
    RemapOpenFirst();
    frame->Destroy();
    wxTheApp->ProcessIdle();
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);

    const wxMenuItem* item = frame->GetMenuBar()->FindItem(kOpenFirst);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel(), "Open First\tCtrl+Alt+J");
    frame->Show();
    for (int pass = 0; pass < 20; ++pass)
        wxYield();
    int fired = 0;
    // Bound last, so it runs first and the file dialog stays shut.
    frame->Bind(
        wxEVT_MENU, [&fired](wxCommandEvent&) { ++fired; }, kOpenFirst);
    toolkitKeys::Press(*frame, 'l', toolkitKeys::kControlMask);
    wxYield();
    EXPECT_EQ(fired, 0) << "the removed key";
    toolkitKeys::Press(*frame, 'j', toolkitKeys::kControlMask | toolkitKeys::kAltMask);
    wxYield();
    EXPECT_EQ(fired, 1) << "the assigned key";
}

} // namespace
