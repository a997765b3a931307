// Encrypt item(s) in the real main window with the secure-delete tool configured: the
// notice that the file must be closed, OK, and the active pane's file is closed and
// handed to the tool (started from an argument vector), the file itself left on disk for
// the tool to store; ticked, the notice does not come again in the run; the setting's word
// read at the start silences it from the first time. Without the tool its page shows.
#include "MainFrameFixture.h"

#include "mainframe/CZDx_OrvIntegration.h"
#include "mainframe/zdxSessionPage.h"
#include "platform/SiblingApps.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

constexpr int kEncrypt = 30267;
const wxString kNotice = "In order to securely store a file or encrypt it with Morbeck, it must "
                         "first be closed.\nZandolin will close your file in order to complete "
                         "this action.";

class SecureStore : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        for (const char* name : {"first.txt", "second.txt"})
            TempDir::WriteFile(files.File(name), std::string("alpha\n") + name + "\n");
        tool = files.File("morbeck");
        TempDir::WriteFile(tool, "#!/bin/sh\n");
        ::chmod(tool.c_str(), 0700);
        CZDx_OrvIntegration::SetProgramStarter([this](const std::vector<std::string>& argv) {
            started.push_back(argv);
            return true;
        });
    }
    void TearDown() override
    {
        CZDx_OrvIntegration::SetProgramStarter({});
        zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::SecureDelete, "");
        MainFrame::TearDown();
    }
    zdxSessionPage* Open()
    {
        return MainFrame::Compared(files.File("first.txt"), files.File("second.txt"));
    }

    TempDir files;
    std::string tool;
    std::vector<std::vector<std::string>> started;
};

TEST_F(SecureStore, TheClosedFileGoesToTheToolAfterTheNoticeUntilItIsTicked)
{
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::SecureDelete, tool);
    zdxSessionPage* page = Open();
    ASSERT_NE(page, nullptr);
    prompts.AnswerBoxEx(zdxANSWER_OK, true);
    Command(kEncrypt);
    ASSERT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(prompts.boxesEx[0].message, kNotice);
    EXPECT_EQ(prompts.boxesEx[0].buttons, static_cast<unsigned>(zdxBoxStyle::kOk));
    EXPECT_EQ(prompts.boxesEx[0].icon, static_cast<unsigned>(wxICON_INFORMATION));
    EXPECT_TRUE(prompts.boxesEx[0].showCheck);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::vector<std::string>{tool, files.File("first.txt")}));
    EXPECT_TRUE(TempDir::Exists(files.File("first.txt"))) << "the tool stores it, not we";
    EXPECT_FALSE(page->PaneSession(1).hasFile) << "the file stays open";

    // Ticked: the next one goes without the notice.
    page = Open();
    ASSERT_NE(page, nullptr);
    Command(kEncrypt);
    EXPECT_EQ(prompts.boxesEx.size(), 1u);
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(SecureStore, TheSettingsWordSilencesTheNoticeAndWithoutTheToolItsPageShows)
{
    frame->Destroy();
    wxTheApp->ProcessIdle();
    sandbox.Settings().m_showPromptBeforeEncrypt = 8; // OK, not asked
    frame = ZandolinXFrame::GetInstance(true, false, false);
    ASSERT_NE(frame, nullptr);
    int pages = 0;
    CZDx_OrvIntegration::SetPageShower([&pages](int, bool) { ++pages; });
    ASSERT_NE(Open(), nullptr);
    Command(kEncrypt); // not installed
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(started.empty());
    zdPlatform::SetSiblingAppPath(zdPlatform::SiblingApp::SecureDelete, tool);
    Command(kEncrypt);
    EXPECT_TRUE(prompts.boxesEx.empty());
    EXPECT_EQ(started.size(), 1u);
    CZDx_OrvIntegration::SetPageShower({});
}

} // namespace
