// Find Duplicates from the main window: one window, raised while it is open, made again
// after it closed, and told when the main window closes.
#include "MainFrameFixture.h"

#include "duplicates/wx/zdxFindDuplicatesDlg.h"
#include "mainframe/FrameDuplicates.h"
#include "mainframe/FramePlaces.h"
#include "support/TempDir.h"

#include <sys/stat.h>

namespace {

constexpr int kFindDuplicates = 30198;

class FindDuplicatesCommand : public MainFrame
{
protected:
    TempDir dir;
};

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

TEST_F(FindDuplicatesCommand, AFolderSessionOffersItsFoldersTheRightOneFirst)
{
    ASSERT_EQ(::mkdir(dir.File("left").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(dir.File("right").c_str(), 0755), 0);
    ASSERT_NE(frame->NewSession(1), nullptr);
    frame->Places()->LoadFileToFrame(1, dir.File("left"), "", -1);
    frame->Places()->LoadFileToFrame(2, dir.File("right"), "", -1);
    Command(kFindDuplicates);
    ASSERT_NE(frame->Duplicates()->Window(), nullptr);
    EXPECT_EQ(frame->Duplicates()->Window()->SearchFolders(),
              (std::vector<wxString>{dir.File("right"), dir.File("left")}));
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
