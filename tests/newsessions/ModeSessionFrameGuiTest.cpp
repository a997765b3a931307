// The text and binary session windows in a docking parent: made directly and by class
// name, their panes and bars for 2-way and 3-way, paths taken through their address
// bars, histories kept across a restart, and commands the mode leaves alone.
#include "SessionWindowTest.h"
#include "newsessions/BinaryCompareFrame.h"
#include "newsessions/BinaryModeSessionFrame.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/ComboboxItemData.h"
#include "newsessions/DividePane.h"
#include "newsessions/PanelSizing.h"
#include "newsessions/TextCompareFrame.h"
#include "newsessions/TextModeSessionFrame.h"
#include "newsessions/addressbar.h"
#include "newsessions/binarymodemainpanel.h"
#include "newsessions/gobutton.h"
#include "newsessions/textmodemainpanel.h"
#include "support/AuiToolClick.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>

#include <sys/stat.h>

namespace {

using sessionInput::EnterPath;
using sessionInput::Listed;
using sessionInput::PressKey;
using sessionInput::Settle;

class ModeSessionFrameGuiTest : public SessionWindowTest
{
protected:
    void SetUp() override
    {
        ::mkdir(files.File("folder").c_str(), 0700);
        TempDir::WriteFile(files.File("one.txt"), "one\n");
        TempDir::WriteFile(files.File("two.txt"), "two\n");
    }
};

TEST_F(ModeSessionFrameGuiTest, FramesAreMadeDirectlyAndByClassName)
{
    for (const char* name : {"TextModeSessionFrame", "BinaryModeSessionFrame"}) {
        wxObject* made = wxCreateDynamicObject(name);
        auto* frame = dynamic_cast<PanelSessionFrame*>(made);
        ASSERT_NE(frame, nullptr) << name;
        ASSERT_TRUE(frame->Create(parent, wxID_ANY, name));
        EXPECT_NE(frame->MainPanel(), nullptr);
        EXPECT_EQ(frame->SessionSettings()->GetCompareMode(),
                  wxString(name).StartsWith("Text") ? 4 : 5);
    }
    for (const char* name : {"addressbar", "gobutton", "ComboboxEx", "DividePane",
                             "TextCompareFrame", "BinaryCompareFrame", "textmodemainpanel",
                             "binarymodemainpanel", "addressbarsupportpanel"}) {
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_TRUE(info->IsDynamic()) << name;
    }
    auto* direct = new TextModeSessionFrame(parent, "direct");
    EXPECT_EQ(direct->SessionSettings()->GetCompareMode(), 4);
    auto* binary = new BinaryModeSessionFrame(parent, wxID_ANY, "direct", wxDefaultPosition,
                                              wxDefaultSize, wxDEFAULT_FRAME_STYLE);
    EXPECT_EQ(binary->SessionSettings()->GetCompareMode(), 5);
}

TEST_F(ModeSessionFrameGuiTest, TextPanesForTwoAndThreeWay)
{
    for (int mode : {3, 4}) {
        const bool threeWay = mode == 4;
        textmodemainpanel* panel = Make<TextModeSessionFrame>(mode)->GetMainPanel();
        EXPECT_TRUE(panel->GetPane(1)->IsShown());
        EXPECT_TRUE(panel->GetPane(2)->IsShown());
        EXPECT_EQ(panel->GetPane(3)->IsShown(), threeWay) << mode;
        EXPECT_EQ(panel->GetDivider(2)->IsShown(), threeWay);
        EXPECT_EQ(panel->GetAddressBar(3)->IsShown(), threeWay);
        EXPECT_EQ(panel->GetRightStrip()->IsShown(), threeWay);
        EXPECT_TRUE(panel->GetGoButton(1)->IsShown());
        EXPECT_EQ(panel->GetGoButton(2)->IsShown(), threeWay);
        // Side by side the Go buttons stand between the bars, which have none.
        EXPECT_EQ(panel->GetAddressBar(1)->GetToolBar()->FindTool(ID_ADDRESSBAR_GO), nullptr);
        EXPECT_NE(panel->GetAddressBar(1)->GetToolBar()->FindTool(ID_ADDRESSBAR_ENCODING), nullptr);
        EXPECT_EQ(panel->GetAddressBar(1)->GetToolBar()->FindTool(ID_ADDRESSBAR_PARENT_DIR),
                  nullptr);
        // In one row: bar 1, Go, bar 2 above pane 1, divider, pane 2.
        const auto x = [](wxWindow* window) { return window->GetPosition().x; };
        EXPECT_LT(x(panel->GetAddressBar(1)), x(panel->GetGoButton(1)));
        EXPECT_LT(x(panel->GetGoButton(1)), x(panel->GetAddressBar(2)));
        EXPECT_LT(x(panel->GetPane(1)), x(panel->GetDivider(1)));
        EXPECT_LT(x(panel->GetDivider(1)), x(panel->GetPane(2)));
        EXPECT_EQ(panel->GetDivider(1)->GetMinSize(), wxSize(16, -1));
    }
}

TEST_F(ModeSessionFrameGuiTest, RelationLinesWidenTheDividersSideBySideOnly)
{
    sandbox.Settings().m_relationLinesMode = true;
    TextModeSessionFrame* frame = Make<TextModeSessionFrame>();
    const textmodemainpanel* panel = frame->GetMainPanel();
    for (int number : {1, 2})
        EXPECT_EQ(panel->GetDivider(number)->GetMinSize(), wxSize(30, -1)) << number;
    frame->ViewHorizontal();
    for (int number : {1, 2})
        EXPECT_EQ(panel->GetDivider(number)->GetMaxSize(), wxSize(-1, 16)) << number;
}

TEST_F(ModeSessionFrameGuiTest, StackingMovesTheGoButtonsIntoTheBars)
{
    TextModeSessionFrame* text = Make<TextModeSessionFrame>();
    BinaryModeSessionFrame* binary = Make<BinaryModeSessionFrame>();
    text->ViewHorizontal();
    binary->ViewHorizontal();
    for (PanelSessionFrame* frame :
         {static_cast<PanelSessionFrame*>(text), static_cast<PanelSessionFrame*>(binary)}) {
        EXPECT_FALSE(frame->SessionSettings()->GetVerticalViewMode());
        EXPECT_NE(frame->MainPanel()->GetAddressBar(2)->GetToolBar()->FindTool(ID_ADDRESSBAR_GO),
                  nullptr);
    }
    EXPECT_FALSE(text->GetMainPanel()->GetGoButton(1)->IsShown());
    EXPECT_FALSE(binary->GetMainPanel()->GetGoButton()->IsShown());
    EXPECT_EQ(binary->GetMainPanel()->GetDivider()->GetMinSize(), wxSize(-1, 12));
    // Bar 2 stands above pane 2.
    const textmodemainpanel* panel = text->GetMainPanel();
    EXPECT_LT(panel->GetAddressBar(2)->GetPosition().y, panel->GetPane(2)->GetPosition().y);
    EXPECT_GT(panel->GetAddressBar(2)->GetPosition().y, panel->GetPane(1)->GetPosition().y);

    binary->ViewVertical();
    EXPECT_TRUE(binary->SessionSettings()->GetVerticalViewMode());
    EXPECT_TRUE(binary->GetMainPanel()->GetGoButton()->IsShown());
    EXPECT_EQ(binary->GetMainPanel()->GetDivider()->GetMinSize(), wxSize(12, -1));
    EXPECT_EQ(binary->GetMainPanel()->GetAddressBar(2)->GetToolBar()->FindTool(ID_ADDRESSBAR_GO),
              nullptr);
}

TEST_F(ModeSessionFrameGuiTest, PathsEnteredInTheBarsBecomeThePanesPaths)
{
    TextModeSessionFrame* text = Make<TextModeSessionFrame>();
    BinaryModeSessionFrame* binary = Make<BinaryModeSessionFrame>();
    struct Case
    {
        PanelSessionFrame* frame;
        wxString typed;
        bool taken;
    };
    const Case cases[] = {
        {text, "  " + At("folder") + " ", true}, {text, At("one.txt"), true},
        {text, At("nothing.txt"), false},        {binary, At("folder"), false},
        {binary, At("two.txt"), true},           {binary, "   ", false},
    };
    for (const Case& c : cases) {
        addressbar* bar = c.frame->MainPanel()->GetAddressBar(1);
        c.frame->SessionSettings()->SetComparePath(1, PathObject());
        EnterPath(*bar, c.typed);
        const PathObject stored = c.frame->SessionSettings()->GetComparePath(1);
        EXPECT_EQ(stored.m_valid, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_EQ(stored.m_path, c.typed.Strip(wxString::both));
            EXPECT_TRUE(bar->CurrentPath().m_valid);
            EXPECT_EQ(bar->CurrentPath().m_path, stored.m_path);
        }
        EXPECT_TRUE(prompts.boxes.empty()) << "a refused path is dropped without a message";
    }
}

TEST_F(ModeSessionFrameGuiTest, ClosingAPathEmptiesItAndTheLastOneDisablesGo)
{
    BinaryModeSessionFrame* frame = Make<BinaryModeSessionFrame>();
    binarymodemainpanel* panel = frame->GetMainPanel();
    EnterPath(*panel->GetAddressBar(1), At("one.txt"));
    EnterPath(*panel->GetAddressBar(2), At("two.txt"));
    EXPECT_TRUE(panel->GetGoButton()->IsUsable());
    for (int number : {2, 1}) {
        addressbar* bar = panel->GetAddressBar(number);
        EXPECT_TRUE(bar->GetBtnEnabledState(ID_ADDRESSBAR_CLOSE));
        ClickAuiTool(bar->GetToolBar(), ID_ADDRESSBAR_CLOSE);
        Settle();
        EXPECT_TRUE(frame->SessionSettings()->GetComparePath(number).m_path.empty());
        EXPECT_FALSE(bar->GetBtnEnabledState(ID_ADDRESSBAR_CLOSE));
        EXPECT_EQ(panel->GetGoButton()->IsUsable(), number == 2) << number;
    }
}

TEST_F(ModeSessionFrameGuiTest, ReturnOnTheGoButtonStartsOnce)
{
    TextModeSessionFrame* frame = Make<TextModeSessionFrame>();
    gobutton* go = frame->GetMainPanel()->GetGoButton(1);
    EnterPath(*frame->GetMainPanel()->GetAddressBar(1), At("one.txt"));
    ASSERT_TRUE(go->IsUsable());
    prompts.AnswerBox(zdxANSWER_OK);
    prompts.AnswerBox(zdxANSWER_OK);
    for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_CHAR}) {
        wxKeyEvent key(type);
        key.m_keyCode = WXK_RETURN;
        key.SetId(ID_GO_TOOLBAR);
        go->GetToolBar()->GetEventHandler()->ProcessEvent(key);
    }
    Settle();
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "StartComparePorcess");
    EXPECT_EQ(prompts.boxes[0].title, kToolkitCaption);
    ClickAuiTool(go->GetToolBar(), ID_GO_TOOL);
    Settle();
    EXPECT_EQ(prompts.boxes.size(), 2u);
    // Unusable, it starts nothing.
    go->DisableAllControls();
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_RETURN;
    key.SetId(ID_GO_TOOLBAR);
    go->GetToolBar()->GetEventHandler()->ProcessEvent(key);
    ClickAuiTool(go->GetToolBar(), ID_GO_TOOL);
    Settle();
    EXPECT_EQ(prompts.boxes.size(), 2u);
}

TEST_F(ModeSessionFrameGuiTest, HistoriesComeBackAfterARestartOfTheFrame)
{
    sandbox.Settings().m_historyFile1Paths = wxArrayString();
    for (const wxString& path : {At("one.txt"), At("two.txt"), At("one.txt")})
        sandbox.Settings().m_historyFile1Paths.Add(path);
    sandbox.Settings().m_historyFile1PathsCount = 3;
    const std::vector<wxString> expected = {At("one.txt"), At("two.txt"), "<clear history>"};

    TextModeSessionFrame* first = Make<TextModeSessionFrame>();
    addressbar* bar = first->GetMainPanel()->GetAddressBar(1);
    EXPECT_EQ(Listed(*bar), expected);
    // Clearing the history empties the window's own; the stored one stays.
    prompts.AnswerBox(zdxANSWER_YES);
    EnterPath(*bar, "<clear history>");
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Do you wish to clear history?");
    EXPECT_TRUE(first->SessionSettings()->GetAddressBarHistoryList(1)->empty());
    EXPECT_EQ(Listed(*bar), std::vector<wxString>{"<clear history>"});
    EXPECT_TRUE(bar->GetCombobox()->wxComboBox::GetValue().empty());
    first->Destroy();
    Settle();

    TextModeSessionFrame* second = Make<TextModeSessionFrame>();
    EXPECT_EQ(Listed(*second->GetMainPanel()->GetAddressBar(1)), expected);
    EXPECT_EQ(parent->reloads, 2);
}

TEST_F(ModeSessionFrameGuiTest, CommandsTheModeLeavesAloneOnlyReport)
{
    TextModeSessionFrame* text = Make<TextModeSessionFrame>();
    BinaryModeSessionFrame* binary = Make<BinaryModeSessionFrame>();
    for (PanelSessionFrame* frame :
         {static_cast<PanelSessionFrame*>(text), static_cast<PanelSessionFrame*>(binary)}) {
        EnterPath(*frame->MainPanel()->GetAddressBar(1), At("one.txt"));
        const CSessionSettings before = frame->GetSessionSettings();
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        frame->MergeUndo();
        prompts.AnswerBox(zdxANSWER_OK);
        EXPECT_TRUE(frame->EditInPellmark().empty());
        ASSERT_EQ(prompts.boxes.size(), 2u);
        EXPECT_EQ(prompts.boxes[0].text, "Add MergeUndo for this mode");
        const CSessionSettings after = frame->GetSessionSettings();
        EXPECT_TRUE(after.GetComparePath(1).IsPathEqual(before.GetComparePath(1)));
        EXPECT_EQ(after.GetVerticalViewMode(), before.GetVerticalViewMode());
        EXPECT_TRUE(frame->MainPanel()->GetAddressBar(1)->CurrentPath().m_valid);
    }
}

TEST_F(ModeSessionFrameGuiTest, LayoutCommandStates)
{
    TextModeSessionFrame* text = Make<TextModeSessionFrame>(3);
    BinaryModeSessionFrame* binary = Make<BinaryModeSessionFrame>();
    struct Case
    {
        PanelSessionFrame* frame;
        bool closed;
        int id;
        bool enabled;
        bool checked;
    };
    const Case cases[] = {
        {text, false, 30135, true, true},    {text, false, 30211, true, false},
        {text, false, 30184, true, false},   {text, false, 30186, false, false},
        {text, true, 30210, false, false},   {text, true, 30185, false, false},
        {text, true, 30046, true, false},    {binary, false, 30136, true, false},
        {binary, false, 30185, true, false}, {binary, false, 30186, false, false},
        {binary, true, 30184, false, false}, {binary, true, 30023, true, false},
    };
    for (const Case& c : cases) {
        c.frame->SessionSettings()->SetSessionClosed(c.closed);
        wxUpdateUIEvent event(c.id);
        c.frame->UpdateDefaultCommand(event);
        EXPECT_EQ(event.GetEnabled(), c.enabled) << c.id << " closed " << c.closed;
        EXPECT_EQ(event.GetChecked(), c.checked) << c.id << " closed " << c.closed;
    }
}

TEST_F(ModeSessionFrameGuiTest, MaximisingAPaneTogglesBackToEqualPanes)
{
    BinaryModeSessionFrame* binary = Make<BinaryModeSessionFrame>();
    binarymodemainpanel* panel = binary->GetMainPanel();
    const int width =
        PanelSizing::LaidOutExtent(*static_cast<wxFlexGridSizer*>(panel->GetSizer())).x;
    ASSERT_GT(width, 100);
    binary->WindowMaximazeFirstPane();
    EXPECT_EQ(panel->GetMaximizedPane(), 1);
    EXPECT_EQ(panel->GetPane(1)->GetMinSize().x, static_cast<int>((width - 20) * 0.7));
    EXPECT_EQ(panel->GetPane(2)->GetMinSize().x, static_cast<int>((width - 20) * 0.3));
    binary->WindowMaximazeFirstPane();
    EXPECT_EQ(panel->GetMaximizedPane(), 0);
    EXPECT_EQ(panel->GetPane(1)->GetMinSize().x, panel->GetPane(2)->GetMinSize().x);
    binary->WindowMaximazeThirdPane();
    EXPECT_EQ(panel->GetMaximizedPane(), 0);

    TextModeSessionFrame* text = Make<TextModeSessionFrame>();
    text->WindowMaximazeThirdPane();
    EXPECT_EQ(text->GetMainPanel()->GetMaximizedPane(), 3);
    EXPECT_GT(text->GetMainPanel()->GetPane(3)->GetMinSize().x,
              text->GetMainPanel()->GetPane(1)->GetMinSize().x);
}

} // namespace
