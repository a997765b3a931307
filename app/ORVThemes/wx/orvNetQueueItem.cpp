/*
 * Builds one transfer row from child windows and nested sizers, then themes it. The children must
 * exist before ApplyThemeLocal runs, since it sets the font on them through the member pointers.
 * The row does not update its texts or gauge itself: its owner does so through the getters.
 */
#include "ORVThemes/wx/orvNetQueueItem.h"

#include "ORVThemes/wx/ToolkitConversions.h"

#include <wx/artprov.h>
#include <wx/sizer.h>

namespace orvThemes {

orvNetQueueItem::orvNetQueueItem(int context, wxWindow* list, int id, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    UseThemeContext(context);
    Create(list, id, pos, size, style, "panel");
    file_ = new wxStaticText(this, wxID_ANY, "file");
    progress_ = new wxStaticText(this, wxID_ANY, "progress");
    // A range of 100 lets the gauge take values from 0 to 100.
    gauge_ = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(50, 16), wxGA_HORIZONTAL);
    cancel_ = new wxBitmapButton(this, ID_CANCEL_TRANSFER,
                                 wxArtProvider::GetBitmap(wxART_CLOSE, wxART_BUTTON));
    status_ = new wxStaticText(this, wxID_ANY, "status");
    wxFont smaller = GetFont();
    // A 10 point panel font gives 8 point texts here.
    smaller.SetPointSize(smaller.GetPointSize() - 2);
    for (wxStaticText* text : {file_, progress_, status_})
        text->SetFont(smaller);

    auto* progressRow = new wxBoxSizer(wxHORIZONTAL);
    progressRow->Add(progress_, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    // The only item in this row with a proportion, so the gauge takes the spare width while the
    // text and button keep their own.
    progressRow->Add(gauge_, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    progressRow->Add(cancel_, 0, wxALIGN_CENTER_VERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(file_, 0, wxEXPAND | wxBOTTOM, 2);
    column->Add(progressRow, 0, wxEXPAND | wxBOTTOM, 2);
    column->Add(status_, 0, wxEXPAND);
    auto* frame = new wxBoxSizer(wxVERTICAL);
    // Gives the whole column a margin of 4 on all sides; the lines inside it are 2 apart.
    frame->Add(column, 1, wxEXPAND | wxALL, 4);
    SetSizerAndFit(frame);
    ApplyThemeLocal();
}

void orvNetQueueItem::ApplyThemeLocal()
{
    SetBackgroundColour(wxCol(property_.background_));
    // The theme font at its own size, in place of the smaller one the texts were
    // built with; the cancel button keeps its font.
    const wxFont font = GetWxFont(property_.font_);
    SetFont(font);
    for (wxWindow* child : std::initializer_list<wxWindow*>{file_, status_, progress_, gauge_})
        child->SetFont(font);
    // The new font can change the size of the texts, so the sizers place the children again.
    Layout();
}

} // namespace orvThemes
