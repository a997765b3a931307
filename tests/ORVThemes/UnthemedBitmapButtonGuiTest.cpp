// The unthemed bitmap button: its own greyed bitmap while disabled, a face in
// fixed system colours, and no reaction to theme changes.
#include "ORVThemes/ControlGeometry.h"
#include "ORVThemes/ThemableControl.h"
#include "ORVThemes/wx/unthemed/xeBitmapButton.h"

#include "ThemeTestSupport.h"
#include "WidgetSnapshot.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <gtest/gtest.h>

extern "C" {
void gtk_widget_set_state_flags(_GtkWidget* widget, unsigned int flags, int clear);
void gtk_widget_unset_state_flags(_GtkWidget* widget, unsigned int flags);
}

namespace {

using orvThemes::xeBitmapButton;

// GTK_STATE_FLAG_ACTIVE, which the native button sets while the mouse is down on it.
const unsigned int kPressed = 1u << 0;

wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxBitmap FilledSquare(const wxColour& colour, int side = 16)
{
    wxImage image(side, side);
    image.SetRGB(wxRect(0, 0, side, side), colour.Red(), colour.Green(), colour.Blue());
    return wxBitmap(image);
}

TEST(UnthemedBitmapButton, DisabledBitmapsMoveEveryChannelTowardTheBrightness)
{
    wxImage image(3, 1);
    image.SetRGB(0, 0, 0, 0, 0);
    image.SetRGB(1, 0, 255, 255, 255);
    image.SetRGB(2, 0, 255, 0, 255); // masked, and stays so
    image.SetMaskColour(255, 0, 255);
    const struct
    {
        int brightness;
        unsigned char black, white;
    } cases[] = {{128, 76, 178}, {64, 38, 140}};
    for (const auto& c : cases) {
        const wxImage greyed =
            xeBitmapButton::GetDisabledBitmap(wxBitmap(image), c.brightness).ConvertToImage();
        EXPECT_EQ(PixelOf(greyed, 0, 0), wxColour(c.black, c.black, c.black)) << c.brightness;
        EXPECT_EQ(PixelOf(greyed, 1, 0), wxColour(c.white, c.white, c.white)) << c.brightness;
        ASSERT_TRUE(greyed.HasMask());
        EXPECT_EQ(PixelOf(greyed, 2, 0),
                  wxColour(greyed.GetMaskRed(), greyed.GetMaskGreen(), greyed.GetMaskBlue()))
            << c.brightness;
    }
    EXPECT_FALSE(xeBitmapButton::GetDisabledBitmap(wxBitmap(), 128).IsOk());
    // A high-resolution source keeps its pixels and its logical size.
    const wxBitmap sharp(wxImage(32, 32), wxBITMAP_SCREEN_DEPTH, 2.0);
    const wxBitmap greyedSharp = xeBitmapButton::GetDisabledBitmap(sharp, 128);
    EXPECT_EQ(greyedSharp.GetScaleFactor(), 2.0);
    EXPECT_EQ(greyedSharp.GetSize(), wxSize(32, 32));
    EXPECT_EQ(greyedSharp.GetLogicalSize(), wxSize(16, 16));
}

class UnthemedButtonWindow : public ::testing::Test
{
protected:
    UnthemedButtonWindow()
    {
        scope_.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        frame_ = new wxFrame(nullptr, wxID_ANY, "unthemed", {0, 0}, {200, 100});
        auto* holder = new wxPanel(frame_);
        button_ = new xeBitmapButton(holder, wxID_ANY, FilledSquare(*wxBLACK), {0, 0}, {40, 40});
        frame_->Show();
    }
    ~UnthemedButtonWindow() override
    {
        frame_->Destroy();
        wxTheApp->ProcessIdle();
    }

    struct Face
    {
        wxColour face;
        wxColour outline;
        wxColour bitmap;
    };
    // The face just inside its outline, the outline, and the bitmap's middle.
    Face Shown()
    {
        themeTest::Settle();
        const themeTest::WidgetSnapshot shot(*button_);
        const wxSize client = button_->GetClientSize();
        const orvThemes::PaintRect face =
            orvThemes::UnthemedButtonFace(orvThemes::ButtonPaintRect(0, 0, client.x, client.y));
        const orvThemes::PaintPoint at = orvThemes::UnthemedButtonBitmapPosition(face, 16, 16);
        return {shot.At(face.x + 2, face.y + face.height / 2),
                shot.At(face.x, face.y + face.height / 2), shot.At(at.x + 8, at.y + 8)};
    }

    themeTest::LibraryScope scope_;
    wxFrame* frame_ = nullptr;
    xeBitmapButton* button_ = nullptr;
};

TEST_F(UnthemedButtonWindow, DisabledShowsTheGreyTextFaceAndItsOwnGreyedBitmap)
{
    EXPECT_EQ(button_->GetGreyedBitmap().ConvertToImage().GetRed(4, 4), 76);
    Face face = Shown();
    EXPECT_EQ(face.face, *wxWHITE);
    EXPECT_EQ(face.outline, wxLIGHT_GREY_PEN->GetColour());
    EXPECT_EQ(face.bitmap, *wxBLACK);
    EXPECT_FALSE(button_->IsPressed());

    button_->Disable();
    face = Shown();
    EXPECT_EQ(face.face, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    EXPECT_EQ(face.bitmap, wxColour(76, 76, 76));

    // A new normal bitmap greys at once; bitmaps of other states are not shown.
    button_->SetBitmapLabel(FilledSquare(*wxWHITE));
    EXPECT_EQ(Shown().bitmap, wxColour(178, 178, 178));
    button_->SetBitmapDisabled(FilledSquare(*wxRED));
    button_->SetBitmapPressed(FilledSquare(*wxGREEN));
    EXPECT_EQ(Shown().bitmap, wxColour(178, 178, 178));
    EXPECT_TRUE(button_->GetBitmapPressed().IsOk());

    button_->Enable();
    EXPECT_EQ(Shown().bitmap, *wxWHITE);
}

TEST_F(UnthemedButtonWindow, WhileHeldDownTheFaceIsTheHighlightColour)
{
    auto* widget = reinterpret_cast<_GtkWidget*>(button_->GetHandle());
    gtk_widget_set_state_flags(widget, kPressed, 0);
    EXPECT_TRUE(button_->IsPressed());
    EXPECT_EQ(Shown().face, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    gtk_widget_unset_state_flags(widget, kPressed);
    EXPECT_FALSE(button_->IsPressed());
    EXPECT_EQ(Shown().face, *wxWHITE);
}

TEST_F(UnthemedButtonWindow, ThemeChangesLeaveTheFaceAlone)
{
    const Face midnight = Shown();
    ASSERT_TRUE(scope_.Library().SetCurrent("Modern Light"));
    orvThemes::ThemableControl::ApplyThemes();
    const Face light = Shown();
    EXPECT_EQ(light.face, midnight.face);
    EXPECT_EQ(light.outline, midnight.outline);
}

} // namespace
