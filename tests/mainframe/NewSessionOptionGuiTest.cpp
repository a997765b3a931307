// The empty main window invites a new session: with the last session closed the
// picture and the banner stand side by side in the middle of the notebook's area; a
// click on the picture, or the New Session command, offers the six compare modes, and
// the mode chosen opens a session, which hides them again.
#include "SessionCommandFixture.h"

#include "aui/zdAuiNotebook.h"

#include <wx/aui/auibook.h>

namespace {

using NewSessionOption = SessionCommands;

constexpr int kCloseAllSessions = 3;
constexpr int kNewSession = 30197;

const std::vector<std::string> kModes = {"Text",           "3-Way Text", "Binary (fast)",
                                         "Binary (smart)", "Folder",     "3-Way Folder"};

template <typename Items> std::vector<std::string> Labels(const Items& items)
{
    std::vector<std::string> labels;
    for (const auto& item : items)
        labels.push_back(item.path);
    return labels;
}

wxAuiNotebook* NotebookOf(wxWindow* frame)
{
    for (wxWindow* child : frame->GetChildren())
        if (auto notebook = dynamic_cast<wxAuiNotebook*>(child))
            return notebook;
    return nullptr;
}

TEST_F(NewSessionOption, TheEmptyWindowCentresThePictureAndBannerInTheNotebook)
{
    // A narrow frame leaves the notebook too little room.
    frame->SetMinSize(wxDefaultSize);
    frame->SetSize(500, 700);
    frame->Show();
    wxYield();
    // A session is open: the option is not made until it is first shown.
    EXPECT_EQ(frame->NewSessionPicture(), nullptr);
    EXPECT_EQ(frame->NewSessionBanner(), nullptr);
    Command(kCloseAllSessions);
    ASSERT_EQ(frame->ActiveSessionPage(), nullptr);
    EXPECT_TRUE(frame->NewSessionOptionShown());
    wxWindow* picture = frame->NewSessionPicture();
    wxWindow* banner = frame->NewSessionBanner();
    ASSERT_TRUE(picture && banner);
    ASSERT_TRUE(PumpUntil([&] { return NotebookOf(frame)->GetSize().x < 32 + 30 + 460; }))
        << NotebookOf(frame)->GetSize().x;
    wxYield();
    EXPECT_FALSE(picture->IsShown());
    EXPECT_FALSE(banner->IsShown());
    // A wider frame brings them back.
    frame->SetSize(1400, 800);
    ASSERT_TRUE(PumpUntil([&] { return picture->IsShown(); })) << NotebookOf(frame)->GetSize().x;
    ASSERT_TRUE(banner->IsShown());
    EXPECT_EQ(picture->GetSize(), wxSize(32, 32));
    EXPECT_EQ(banner->GetSize(), wxSize(460, 70));

    const wxRect area(frame->ScreenToClient(NotebookOf(frame)->GetScreenPosition()),
                      NotebookOf(frame)->GetSize());
    const wxRect p = picture->GetRect();
    const wxRect b = banner->GetRect();
    EXPECT_EQ(b.x, p.GetRight() + 1 + 30);
    // Both sit on the area's middle, to the pixel the integer halves give.
    EXPECT_LE(std::abs((p.x + b.GetRight()) / 2 - (area.x + area.GetRight()) / 2), 1);
    EXPECT_LE(std::abs(p.y + p.height / 2 - (area.y + area.GetBottom()) / 2), 1);
    EXPECT_LE(std::abs(b.y + b.height / 2 - (area.y + area.GetBottom()) / 2), 1);
}

TEST_F(NewSessionOption, AClickOnThePictureOrTheCommandOffersTheModesAndOpensTheOneChosen)
{
    Command(kCloseAllSessions);
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(frame->NewSessionPicture());
    frame->NewSessionPicture()->HandleWindowEvent(click);
    EXPECT_EQ(Labels(shown), kModes);
    for (const ShownItem& item : shown)
        EXPECT_TRUE(item.hasBitmap) << item.path;

    shown.clear();
    Command(kNewSession);
    EXPECT_EQ(Labels(shown), kModes);
    ASSERT_NE(Item("Binary (smart)"), nullptr);
    Command(Item("Binary (smart)")->id);
    ASSERT_NE(frame->ActiveSessionPage(), nullptr);
    EXPECT_EQ(frame->ActiveSessionPage()->GetCompareMode(), 6);
    EXPECT_FALSE(frame->NewSessionOptionShown());
    EXPECT_FALSE(frame->NewSessionPicture()->IsShown());
    EXPECT_FALSE(frame->NewSessionBanner()->IsShown());
}

} // namespace
