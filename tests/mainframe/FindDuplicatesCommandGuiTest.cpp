// Find Duplicates from the main window: one window, raised while it is open, made again
// after it closed, and told when the main window closes.
#include "MainFrameFixture.h"

#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "mainframe/FrameDuplicates.h"
#include "mainframe/FramePlaces.h"

namespace {

constexpr int kFindDuplicates = 30198;

using FindDuplicatesCommand = MainFrame;

int OpenWindows()
{
    int open = 0;
    for (wxWindow* window : wxTopLevelWindows)
        open += dynamic_cast<zdxFindDuplicatesDlg*>(window) != nullptr;
    return open;
}

} // namespace

TEST_F(FindDuplicatesCommand, OpensOneWindowAndRaisesItAgain)
{
    EXPECT_FALSE(frame->Places()->IsFindDuplicateShown());
    Command(kFindDuplicates);
    ASSERT_NE(frame->Duplicates(), nullptr);
    zdxFindDuplicatesDlg* window = frame->Duplicates()->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), "Find Duplicates");
    EXPECT_TRUE(frame->Places()->IsFindDuplicateShown());
    Command(kFindDuplicates);
    EXPECT_EQ(frame->Duplicates()->Window(), window);
    EXPECT_EQ(OpenWindows(), 1);
    EXPECT_TRUE(prompts.boxes.empty()); // not the "not available yet" box
}

TEST_F(FindDuplicatesCommand, AClosedWindowIsForgottenAndMadeAgainAtOnce)
{
    Command(kFindDuplicates);
    ASSERT_NE(frame->Duplicates()->Window(), nullptr);
    frame->Duplicates()->Window()->Close(true);
    // Reopened before the closed one is destroyed: a new window, the old one goes alone.
    Command(kFindDuplicates);
    zdxFindDuplicatesDlg* second = frame->Duplicates()->Window();
    ASSERT_NE(second, nullptr);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(frame->Duplicates()->Window(), second);
    EXPECT_EQ(OpenWindows(), 1);
    second->Close(true);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(frame->Duplicates()->Window(), nullptr);
    EXPECT_FALSE(frame->Places()->IsFindDuplicateShown());
}
