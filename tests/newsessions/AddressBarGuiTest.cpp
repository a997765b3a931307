// The address bar as the user drives it: typing, Tab, the edit keys, the tools and the
// remote answer, inside a text session window, and Parent directory in a folder mode.
#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "TestDockingParent.h"
#include "ToolkitFileChooser.h"
#include "comparewindow/model/ClientDataEx.h"
#include "newsessions/AddressBarEvents.h"
#include "newsessions/ComboboxEx.h"
#include "newsessions/TextModeSessionFrame.h"
#include "newsessions/addressbar.h"
#include "newsessions/addressbarsupportpanel.h"
#include "newsessions/textmodemainpanel.h"
#include "services/stFTPResponse.h"
#include "services/zdxEvents.h"
#include "support/AuiToolClick.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>

#include <sys/stat.h>

namespace {

void SettleBar()
{
    for (int pass = 0; pass < 3; ++pass) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}

void SendKey(addressbar& bar, wxEventType type, int code, bool control = false)
{
    wxKeyEvent key(type);
    key.m_keyCode = code;
    key.SetControlDown(control);
    key.SetId(ID_ADDRESSBAR_COMBOBOX);
    key.SetEventObject(bar.GetCombobox());
    bar.GetCombobox()->GetEventHandler()->ProcessEvent(key);
}

// What the bar queued on its panel, taken before the panel's own handlers.
struct Requests
{
    explicit Requests(wxWindow& panel)
    {
        panel.Bind(ADDRESSBAR_EVENT, [this](orvCommandEvent& event) {
            ids.push_back(event.GetId());
            if (auto* path = dynamic_cast<AddressBarPathEvent*>(event.GetClientObject()))
                paths.push_back(path->m_pathObject.m_path);
            if (auto* data = dynamic_cast<ClientDataEx*>(event.GetClientObject()))
                numbers.push_back({data->m_number1, data->m_number2, data->m_number3});
            if (pass)
                event.Skip();
        });
    }
    std::vector<int> ids;
    std::vector<wxString> paths;
    std::vector<std::array<int, 3>> numbers;
    bool pass = true; // on to the panel's own handlers
};

class AddressBarGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::mkdir(files.File("top").c_str(), 0700);
        ::mkdir(files.File("top/sub").c_str(), 0700);
        TempDir::WriteFile(files.File("top/a.txt"), "a\n");
        frame = new TextModeSessionFrame;
        ASSERT_TRUE(frame->Create(parent, wxID_ANY, "text"));
        SettleBar();
        bar = frame->GetMainPanel()->GetAddressBar(1);
    }
    void TearDown() override { parent->DestroyWithDocuments(); }

    wxString At(const std::string& name) const { return wxString::FromUTF8(files.File(name)); }

    SettingsSandbox sandbox;
    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    TempDir files;
    TestDockingParent* parent = new TestDockingParent(sandbox.Settings());
    TextModeSessionFrame* frame = nullptr;
    addressbar* bar = nullptr;
};

TEST_F(AddressBarGuiTest, TypingFollowsEachKeyAndReturnSendsOnePathRequest)
{
    Requests requests(*frame->GetMainPanel());
    const wxString path = At("top/a.txt");
    for (size_t typed = 1; typed <= path.length(); ++typed) {
        bar->GetCombobox()->SetValue(path.Left(typed));
        SendKey(*bar, wxEVT_KEY_UP, path[typed - 1]);
        EXPECT_EQ(bar->CurrentPath().m_path, path.Left(typed));
    }
    EXPECT_EQ(bar->GetCombobox()->GetToolTipText(), path);
    SettleBar();
    EXPECT_TRUE(requests.ids.empty());
    SendKey(*bar, wxEVT_KEY_DOWN, WXK_RETURN);
    SettleBar();
    ASSERT_EQ(requests.ids, std::vector<int>{ID_ABEVT_VALIDATE_PATH});
    EXPECT_EQ(requests.paths[0], path);
    EXPECT_EQ(frame->SessionSettings()->GetComparePath(1).m_path, path);
}

TEST_F(AddressBarGuiTest, TabAsksThePanelWhichTheTextPanelDoesNotAnswer)
{
    Requests requests(*frame->GetMainPanel());
    prompts.AnswerBox(zdxANSWER_OK);
    SendKey(*bar, wxEVT_KEY_DOWN, WXK_TAB);
    SettleBar();
    ASSERT_EQ(requests.ids, std::vector<int>{ID_ABEVT_CHANGE_FOCUS});
    EXPECT_EQ(requests.numbers[0][0], 1);
    EXPECT_EQ(requests.numbers[0][1], ID_ADDRESSBAR_PATH);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "ChangeFocusToChild function is not implemented in child class!");
    EXPECT_EQ(prompts.boxes[0].title, kToolkitCaption);
}

TEST_F(AddressBarGuiTest, EncodingRequestsCarryTheItemsCode)
{
    Requests requests(*frame->GetMainPanel());
    requests.pass = false;
    for (int id : {647, 652, static_cast<int>(ID_CODE_LOCK)}) {
        wxCommandEvent pick(wxEVT_MENU, id);
        bar->GetEventHandler()->ProcessEvent(pick);
    }
    SettleBar();
    ASSERT_EQ(requests.numbers.size(), 3u);
    EXPECT_EQ(requests.numbers[0], (std::array<int, 3>{1, 2, -1}));
    EXPECT_EQ(requests.numbers[1], (std::array<int, 3>{1, 7, -1}));
    EXPECT_EQ(requests.numbers[2], (std::array<int, 3>{1, -1, -1}));
}

TEST_F(AddressBarGuiTest, ACancelledOpenDialogLeavesThePathAsItWas)
{
    const wxString file = At("top/a.txt");
    bar->GetCombobox()->SetValue(file);
    SendKey(*bar, wxEVT_KEY_DOWN, WXK_RETURN);
    SettleBar();
    ASSERT_EQ(bar->CurrentPath().m_path, file);
    Requests requests(*frame->GetMainPanel());
    wxTimer cancel;
    int ticks = 0;
    bool cancelled = false;
    cancel.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (CancelVisibleFileChooser())
            cancelled = true;
        else if (++ticks == 100)
            ADD_FAILURE() << "no open dialog showed";
    });
    cancel.Start(50);
    ClickAuiTool(bar->GetToolBar(), ID_ADDRESSBAR_OPEN);
    cancel.Stop();
    SettleBar();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(bar->CurrentPath().m_path, file);
    EXPECT_TRUE(requests.ids.empty());
}

TEST_F(AddressBarGuiTest, TheRemoteAnswerReachesTheBarThatAsked)
{
    addressbar* second = frame->GetMainPanel()->GetAddressBar(2);
    ClickAuiTool(second->GetToolBar(), ID_ADDRESSBAR_FTP_OPEN);
    ASSERT_EQ(parent->remoteRequester, second);
    EXPECT_EQ(parent->remoteSide, 2);
    parent->accounts["ftp://host.example/b.txt"] = "host account";
    auto* answer = new stFTPResponse;
    answer->remotePath = "ftp://host.example/b.txt";
    answer->pane = 2;
    orv::QueueCommandEvent(parent->remoteRequester->GetEventHandler(), zdxEVT_SET_FTP_NAME, -1,
                           nullptr, answer);
    SettleBar();
    const PathObject stored = frame->SessionSettings()->GetComparePath(2);
    EXPECT_EQ(stored.m_path, "ftp://host.example/b.txt");
    EXPECT_EQ(stored.m_accountName, "host account");
    EXPECT_TRUE(frame->SessionSettings()->GetComparePath(1).m_path.empty());
}

TEST_F(AddressBarGuiTest, EditKeysActOnceAndPlainLettersType)
{
    ComboboxEx* box = bar->GetCombobox();
    box->SetValue("abc");
    box->SetFocus();
    SendKey(*bar, wxEVT_KEY_DOWN, 'A', true);
    long from = 0;
    long to = 0;
    box->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3);
    // A plain letter goes on to the box.
    wxKeyEvent plain(wxEVT_KEY_DOWN);
    plain.m_keyCode = 'V';
    plain.SetId(ID_ADDRESSBAR_COMBOBOX);
    plain.SetEventObject(box);
    bool skipped = false;
    box->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& event) {
        skipped = true;
        event.Skip();
    });
    box->GetEventHandler()->ProcessEvent(plain);
    EXPECT_TRUE(skipped);
}

TEST(AddressBarFolderModeGuiTest, ParentDirectoryRequestsTheFolderAboveWithOneSlash)
{
    themeTest::LibraryScope themes;
    TempDir files;
    ::mkdir(files.File("top").c_str(), 0700);
    ::mkdir(files.File("top/sub").c_str(), 0700);
    auto* window = new wxFrame(nullptr, wxID_ANY, "folder", wxPoint(0, 0), wxSize(600, 200));
    auto* panel = new addressbarsupportpanel(window, wxID_ANY);
    auto* bar = new addressbar(panel, wxID_ANY);
    CSessionSettings settings;
    settings.SetCompareMode(1);
    bar->InitAddressBarData(1, settings, -1);
    Requests requests(*panel);
    requests.pass = false;
    const wxString top = wxString::FromUTF8(files.File("top"));
    struct Case
    {
        wxString current;
        wxString expected; // empty: nothing is requested
    };
    const Case cases[] = {
        {top + "/sub/", top + "/"},
        {top + "/sub", top + "/"},
        {"/top", ""},
        {"ftp://host.example/dir/", "ftp://host.example/"},
    };
    for (const Case& c : cases) {
        PathObject path;
        path.m_path = c.current;
        bar->SetValidAddressbarPath(path);
        requests.paths.clear();
        EXPECT_EQ(bar->SetUpFolderOnClick(false), !c.expected.empty()) << c.current;
        SettleBar();
        if (c.expected.empty())
            EXPECT_TRUE(requests.paths.empty()) << c.current;
        else
            EXPECT_EQ(requests.paths, std::vector<wxString>{c.expected}) << c.current;
    }
    window->Destroy();
    SettleBar();
}

} // namespace
