// The main panels' common base: which request reaches the session window, which one a
// hook, and what the clear-history question does.
#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "TestDockingParent.h"
#include "comparewindow/model/ClientDataEx.h"
#include "newsessions/AddressBarEvents.h"
#include "newsessions/BinaryModeSessionFrame.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/addressbar.h"
#include "newsessions/binarymodemainpanel.h"
#include "newsessions/gobutton.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <wx/app.h>

namespace {

void SettlePanel()
{
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

class AddressBarSupportPanelGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sandbox.Settings().m_historyFile2Paths = wxArrayString();
        sandbox.Settings().m_historyFile2Paths.Add("/stored/two.bin");
        sandbox.Settings().m_historyFile2PathsCount = 1;
        frame = new BinaryModeSessionFrame;
        ASSERT_TRUE(frame->Create(parent, wxID_ANY, "binary"));
        SettlePanel();
        panel = frame->GetMainPanel();
    }
    void TearDown() override { parent->DestroyWithDocuments(); }

    void Request(int id, wxClientData* object)
    {
        QueueAddressBarEvent(panel->GetEventHandler(), id, object);
        SettlePanel();
    }
    void PathRequest(const wxString& path, int number)
    {
        PathObject entry;
        entry.m_path = path;
        Request(ID_ABEVT_VALIDATE_PATH, new AddressBarPathEvent(entry, number));
    }
    size_t History(int pane)
    {
        return frame->SessionSettings()->GetAddressBarHistoryList(pane)->size();
    }

    SettingsSandbox sandbox;
    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    TestDockingParent* parent = new TestDockingParent(sandbox.Settings());
    BinaryModeSessionFrame* frame = nullptr;
    binarymodemainpanel* panel = nullptr;
};

TEST_F(AddressBarSupportPanelGuiTest, ClearHistoryAsksAndOnlyYesClears)
{
    ASSERT_EQ(History(2), 1u);
    addressbar* bar = panel->GetAddressBar(2);
    bar->GetCombobox()->SetValue("<clear history>");
    prompts.AnswerBox(zdxANSWER_NO);
    PathRequest("<clear history>", 2);
    EXPECT_EQ(History(2), 1u);
    EXPECT_EQ(bar->GetCombobox()->GetCount(), 2u);
    EXPECT_TRUE(bar->GetCombobox()->wxComboBox::GetValue().empty());

    prompts.AnswerBox(zdxANSWER_YES);
    PathRequest("<clear history>", 2);
    EXPECT_EQ(History(2), 0u);
    EXPECT_EQ(bar->GetCombobox()->GetCount(), 1u);

    // A bar the panel lacks: still asked, nothing to clear.
    prompts.AnswerBox(zdxANSWER_YES);
    PathRequest("<clear history>", 4);
    ASSERT_EQ(prompts.boxes.size(), 3u);
    EXPECT_EQ(prompts.boxes[2].style, wxYES_NO | wxICON_QUESTION);
    EXPECT_EQ(prompts.boxes[2].title, "ZandolinX");
}

TEST_F(AddressBarSupportPanelGuiTest, HooksTheBinaryPanelLacksReportThemselves)
{
    const std::pair<int, const char*> hooks[] = {
        {ID_ABEVT_SET_PATH, nullptr},
        {ID_ABEVT_ENTER_PATH, "EnterPathToChild"},
        {ID_ABEVT_DIR_UP, "ABDirUpBtnToChild"},
        {ID_ABEVT_FTP_OPEN, "ABFTPOpenBtnToChild"},
        {ID_ABEVT_ENCODING, "ABEncodingBtnToChild"},
        {ID_ABEVT_TOGGLE_VIEW, "ABToggleBtnToChild"},
        {ID_ABEVT_OPEN, nullptr},
    };
    for (const auto& [id, hook] : hooks) {
        prompts.boxes.clear();
        if (hook)
            prompts.AnswerBox(zdxANSWER_OK);
        Request(id, new ClientDataEx); // number 0: no bar browses
        if (!hook) {
            EXPECT_TRUE(prompts.boxes.empty()) << id;
            continue;
        }
        ASSERT_EQ(prompts.boxes.size(), 1u) << id;
        EXPECT_EQ(prompts.boxes[0].text,
                  wxString(hook) + " function is not implemented in child class!");
    }
    // A request without its record is dropped.
    Request(ID_ABEVT_ENTER_PATH, nullptr);
    EXPECT_EQ(prompts.boxes.size(), 0u);
}

TEST_F(AddressBarSupportPanelGuiTest, BarsAndGoButtonsByNumber)
{
    EXPECT_EQ(panel->GetAddressBar(0), nullptr);
    EXPECT_EQ(panel->GetAddressBar(3), nullptr);
    EXPECT_EQ(panel->GetAddressBar(4), nullptr);
    EXPECT_FALSE(panel->GetAddressBarPath(3).m_valid);
    panel->EnableGoButtons();
    EXPECT_TRUE(panel->GetGoButton()->IsUsable());
    panel->DisableGoButtons();
    EXPECT_FALSE(panel->GetGoButton()->IsUsable());
    panel->GetGoButton()->InitGoBtnSize(30, 3);
    EXPECT_EQ(panel->GetGoButton()->GetToolBar()->GetSize(), wxSize(30, 30));
    EXPECT_EQ(panel->GetGoButton()->GetToolBar()->GetMinSize(), wxSize(30, 30));
    EXPECT_EQ(panel->GetGoButton()->GetToolBar()->GetToolBorderPadding(), 3);
}

} // namespace
