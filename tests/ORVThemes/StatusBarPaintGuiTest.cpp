// The themed status bar draws each field's text inside its field: a text longer than
// its field is cut at the field's end instead of running over the next one.
#include "ORVThemes/wx/orvStatusBar.h"

#include "ThemeTestSupport.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace orvThemes;

TEST(StatusBarPaint, ATextLongerThanItsFieldStaysInIt)
{
    themeTest::LibraryScope scope;
    scope.Library().LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    wxFrame frame(nullptr, wxID_ANY, "bar");
    auto* bar = new orvStatusBar(0, &frame);
    const wxSize size(400, 24);
    bar->SetSize(0, 0, size.x, size.y);
    const int widths[2] = {60, -1};
    bar->SetFieldsCount(2, widths);
    bar->SetStatusText(wxString('W', 40), 0);
    wxRect second;
    ASSERT_TRUE(bar->GetFieldRect(1, second));
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetFont(bar->GetFont());
        bar->Paint(dc);
    }
    // The gradient runs from top to bottom: a row's pixels right of the separator are the
    // colour of its last pixel, where no text reaches.
    const wxImage image = bitmap.ConvertToImage();
    int marked = 0;
    for (int y = 0; y < size.y; ++y)
        for (int x = second.x + 2; x < size.x; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                const unsigned char* at = image.GetData() + 3 * (y * size.x + x) + channel;
                const unsigned char* end =
                    image.GetData() + 3 * (y * size.x + size.x - 1) + channel;
                if (std::abs(*at - *end) > 8)
                    ++marked;
            }
    EXPECT_EQ(marked, 0);
}

} // namespace
