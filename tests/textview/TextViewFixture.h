// Text panes and maps in a plain frame over a real comparison of files the test
// writes, driven through the real controller: the host hands the controller the
// panes, the tests read what the panes paint.
#pragma once

#include "ORVThemes/CompareColors.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/wx/ToolkitConversions.h"
#include "textcompare/CTextModesMergeFixture.h"
#include "textview/CListCtrlText3Ex.h"
#include "textview/CScaleDiffMap.h"
#include "textview/CTextPaneGroup.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <memory>

inline void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

class TextViewHost : public TextModesHostFake
{
public:
    using TextModesHostFake::TextModesHostFake;
    zdxTextPaneList* GetPaneList(int pane) override
    {
        CListCtrlText3Ex* own = views ? views->Pane(pane) : nullptr;
        return own ? static_cast<zdxTextPaneList*>(own) : TextModesHostFake::GetPaneList(pane);
    }
    CTextPaneGroup* views = nullptr;
};

class TextViewFixture : public CTextModesMergeFixture
{
protected:
    // The panes paint in the program's default theme.
    static void SetUpTestSuite()
    {
        orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_COMPARE);
        orvThemes::ThemeLibrary::Get().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
    }
    static void TearDownTestSuite() { orvThemes::ThemeLibrary::Done(); }

    std::unique_ptr<TextModesHostFake> CreateHost(int compareMode) override
    {
        return std::make_unique<TextViewHost>(compareMode, wxString(dir.Path()));
    }

    // The files compared, then the panes and maps built in a frame and the comparison
    // run again so the controller lays its rows out into them.
    void Show(const char* first, const char* second, const char* third = nullptr)
    {
        Start(first, second, third);
        group = std::make_unique<CTextPaneGroup>(*modes);
        static_cast<TextViewHost&>(*host).views = group.get();
        frame = new wxFrame(nullptr, wxID_ANY, "panes", wxDefaultPosition, wxSize(900, 400));
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        map12 = new CScaleDiffMap(frame, *group, 1);
        sizer->Add(map12, 0, wxEXPAND);
        const int panes = third ? 3 : 2;
        for (int pane = 1; pane <= panes; ++pane)
            sizer->Add(new CListCtrlText3Ex(frame, *group, pane), 1, wxEXPAND);
        frame->SetSizer(sizer);
        frame->Show();
        frame->Layout();
        wxYield();
        ASSERT_TRUE(RunCommand([this] { modes->Compare(0, 0, false, false); }));
        wxYield();
    }
    void TearDown() override
    {
        CTextModesMergeFixture::TearDown();
        if (frame) {
            frame->Destroy();
            wxYield();
        }
        if (host)
            static_cast<TextViewHost&>(*host).views = nullptr;
    }

    CListCtrlText3Ex& PaneView(int pane) { return *group->Pane(pane); }

    // What a pane paints, through a memory drawing context.
    wxImage Painted(int pane)
    {
        CListCtrlText3Ex& view = PaneView(pane);
        const wxSize size = view.GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            view.PaintRows(dc, size);
        }
        return bitmap.ConvertToImage();
    }
    wxImage PaintedMap()
    {
        const wxSize size = map12->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            map12->PaintMap(dc, size);
        }
        return bitmap.ConvertToImage();
    }
    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    // The colour at the right end of a row (past any text).
    wxColour RowBackground(const wxImage& image, int pane, int row)
    {
        const int h = PaneView(pane).RowHeight();
        return Pixel(image, image.GetWidth() - 4, row * h + h / 2);
    }
    // Pixels of exactly colour between columns x0 and x1 of a row.
    static int CountColour(const wxImage& image, int x0, int x1, int top, int height,
                           const wxColour& colour)
    {
        int count = 0;
        for (int y = top; y < top + height && y < image.GetHeight(); ++y)
            for (int x = std::max(0, x0); x < x1 && x < image.GetWidth(); ++x)
                count += Pixel(image, x, y) == colour;
        return count;
    }
    // Colours within a few steps of each other (gradients, blended edges).
    static bool Near(const wxColour& a, const wxColour& b, int tolerance = 16)
    {
        return std::abs(a.Red() - b.Red()) <= tolerance &&
               std::abs(a.Green() - b.Green()) <= tolerance &&
               std::abs(a.Blue() - b.Blue()) <= tolerance;
    }
    static const orvThemes::Compare& Colours()
    {
        return *orvThemes::GetCompare(orvThemes::ThemeLibrary::Get().GetCurrent());
    }
    static wxColour Col(const orvThemes::Color& colour) { return orvThemes::wxCol(colour); }

    void PostScroll(CListCtrlText3Ex& view, wxEventType type, int position = 0)
    {
        wxScrollWinEvent event(type, position, wxVERTICAL);
        event.SetEventObject(&view);
        view.GetEventHandler()->ProcessEvent(event);
    }
    void Click(wxWindow& window, int x, int y, bool shift = false, bool control = false)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetPosition(wxPoint(x, y));
        event.SetShiftDown(shift);
        event.SetControlDown(control);
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }

    std::unique_ptr<CTextPaneGroup> group;
    wxFrame* frame = nullptr;
    CScaleDiffMap* map12 = nullptr;
};
