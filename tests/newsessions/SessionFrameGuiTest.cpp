// The session window base: its commands report that they are missing for the mode, it
// reloads its holder's histories at each creation, and it tells whether it was made.
#include "Config/SettingsSandbox.h"
#include "ORVThemes/ThemeTestSupport.h"
#include "TestDockingParent.h"
#include "newsessions/SessionFrame.h"
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The base's own behaviour, with the mode operations left empty.
class PlainSessionFrame : public SessionFrame
{
public:
    void SwitchCompareMode(int) override {}
    void UpdateSessionSettingsFromGUI() override {}
    void ValidatePath(int, const PathObject&, bool) override {}
    void ClosePath(int, const PathObject&) override {}
    void StartComparePorcess() override {}
    void ClearAddressBarHistory(int) override {}
};

class SessionFrameGuiTest : public ::testing::Test
{
protected:
    void TearDown() override { parent->DestroyWithDocuments(); }

    PlainSessionFrame* NewFrame()
    {
        auto* frame = new PlainSessionFrame;
        EXPECT_TRUE(frame->Create(parent, wxID_ANY, "session"));
        return frame;
    }

    SettingsSandbox sandbox;
    themeTest::LibraryScope themes;
    ScriptedPrompts prompts;
    TestDockingParent* parent = new TestDockingParent(sandbox.Settings());
};

TEST_F(SessionFrameGuiTest, EachCommandShowsOneMessageNamingItAndChangesNothing)
{
    PlainSessionFrame* frame = NewFrame();
    frame->SessionSettings()->SetSessionName("kept");
    const wxString id = frame->SessionSettings()->GetSessionUUID();
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"ViewCenterOnDifferneces", [&] { frame->ViewCenterOnDifferneces(); }},
        {"WindowMaximazeFirstPane", [&] { frame->WindowMaximazeFirstPane(); }},
        {"EditDeleteFOFSelected", [&] { frame->EditDeleteFOFSelected(); }},
        {"SaveResult", [&] { frame->SaveResult(7, true); }},
        {"FileOpen", [&] { frame->FileOpen(2); }},
        {"HideFileFolders", [&] { frame->HideFileFolders(0x10); }},
        {"ViewShowFileInBrowser3", [&] { frame->ViewShowFileInBrowser3(); }},
        {"EditInPellmark", [&] { EXPECT_TRUE(frame->EditInPellmark().empty()); }},
        {"GetSessionSettingsString",
         [&] { EXPECT_TRUE(frame->GetSessionSettingsString(true).empty()); }},
        {"SetSessionSettingsFromString", [&] { frame->SetSessionSettingsFromString("a;b"); }},
    };
    for (const auto& [name, run] : commands) {
        prompts.boxes.clear();
        prompts.AnswerBox(zdxANSWER_OK);
        run();
        ASSERT_EQ(prompts.boxes.size(), 1u) << name;
        EXPECT_EQ(prompts.boxes[0].text, wxString("Add ") + name + " for this mode");
        EXPECT_EQ(prompts.boxes[0].title, "ZandolinX");
        EXPECT_EQ(prompts.boxes[0].style, wxOK | wxICON_INFORMATION);
    }
    EXPECT_EQ(frame->SessionSettings()->GetSessionName(), "kept");
    EXPECT_EQ(frame->SessionSettings()->GetSessionUUID(), id);
}

TEST_F(SessionFrameGuiTest, SettingsAccessorsShareOneRecordAndHandOutCopies)
{
    PlainSessionFrame* frame = NewFrame();
    CSessionSettings copy = frame->GetSessionSettings();
    copy.SetSessionName("copy");
    EXPECT_TRUE(frame->GetSessionSettings().GetSessionName().empty());
    Session* session = frame;
    session->SessionSettings()->SetSessionName("through the interface");
    EXPECT_EQ(frame->GetSessionSettings().GetSessionName(), "through the interface");
    session->SetSessionSettings(copy);
    EXPECT_EQ(frame->SessionSettings()->GetSessionName(), "copy");
}

TEST_F(SessionFrameGuiTest, TheBaseDisablesEveryCommandItIsAskedAbout)
{
    PlainSessionFrame* frame = NewFrame();
    for (int id : {30046, 30135, 30824, static_cast<int>(wxID_ANY)}) {
        wxUpdateUIEvent event(id);
        event.Enable(true);
        frame->UpdateDefaultCommand(event);
        EXPECT_FALSE(event.GetEnabled()) << id;
    }
}

TEST_F(SessionFrameGuiTest, EachCreationReloadsTheHoldersHistories)
{
    NewFrame();
    NewFrame();
    EXPECT_EQ(parent->reloads, 2);
}

TEST_F(SessionFrameGuiTest, CreateAnswersFalseWhenNoWindowWasMade)
{
    wxAuiMDIParentFrame uncreated;
    for (wxAuiMDIParentFrame* holder : {static_cast<wxAuiMDIParentFrame*>(nullptr), &uncreated}) {
        PlainSessionFrame frame;
        EXPECT_FALSE(frame.Create(holder, wxID_ANY, "no notebook"));
        EXPECT_EQ(frame.GetHandle(), nullptr);
    }
}

} // namespace
