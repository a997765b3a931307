/*
 * Builds one transfer row and copies its state's values into the controls. Create puts the name
 * and status on top, the gauge and cancel button below them and the detail line last. State()
 * merely hands out a reference, so ShowState has to be called after a change to bring it on
 * screen. ShowState uses the child controls unchecked, so Create must have succeeded first.
 */
#include "Net/wx/NetQueueItem.h"

#include "Net/wx/ControlsObjectFactory.h"
#include "Net/wx/NetQueueControl.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/gauge.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace orv {

wxIMPLEMENT_DYNAMIC_CLASS(NetQueueItem, wxPanel);

NetQueueItem::NetQueueItem(NetQueueControl* owner, int id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name)
{
    Create(owner, id, pos, size, style, name);
}

bool NetQueueItem::Create(NetQueueControl* owner, int id, const wxPoint& pos, const wxSize& size,
                          long style, const wxString& name)
{
    m_owner = owner;
    if (!wxPanel::Create(owner, id, pos, size, style, name))
        return false;
    // Two points below the panel's own font: a 9 point default gives 7.
    wxFont smaller = GetFont();
    smaller.SetPointSize(smaller.GetPointSize() - 2);
    SetBackgroundColour(wxColour(236, 244, 255));
    // owner must not be null here, as its factory makes all the children.
    orv::ControlsObjectFactory& factory = owner->GetFactory();
    m_file = factory.CreateStaticText(this, wxID_ANY, "file", wxDefaultPosition, wxDefaultSize, 0);
    m_progress =
        factory.CreateStaticText(this, wxID_ANY, "progress", wxDefaultPosition, wxDefaultSize, 0);
    m_gauge = factory.CreateGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(50, 16),
                                  wxGA_HORIZONTAL);
    // The click is a command event, so it climbs from this panel to its parents under
    // ID_CANCEL_TRANSFER.
    m_cancel = factory.CreateBitmapButton(
        this, ID_CANCEL_TRANSFER,
        wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_CMN_DIALOG, wxSize(8, 8)),
        wxDefaultPosition, wxDefaultSize);
    m_cancel->SetBitmap(CancelBitmap());
    m_status = factory.CreateStaticText(this, wxID_ANY, "status", wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_RIGHT);
    for (wxStaticText* text : {m_file, m_progress, m_status})
        text->SetFont(smaller);

    auto* first = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 1 gives the name the spare width; the status keeps just the width of its text.
    first->Add(m_file, 1, wxEXPAND);
    first->Add(m_status, 0);
    auto* second = new wxBoxSizer(wxHORIZONTAL);
    second->Add(m_gauge, 1, wxALIGN_CENTER_VERTICAL);
    second->Add(m_cancel, 0, wxLEFT | wxRIGHT, 3);
    auto* row = new wxBoxSizer(wxVERTICAL);
    row->Add(first, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
    row->Add(second, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 3);
    row->Add(m_progress, 0, wxEXPAND | wxALL, 3);
    SetSizer(row);
    return true;
}

void NetQueueItem::ShowState()
{
    m_file->SetLabel(m_state.FileText());
    m_status->SetLabel(m_state.StatusText());
    m_progress->SetLabel(m_state.ProgressText());
    // A pulsing gauge shows no amount; otherwise the percentage fits the gauge's range of 100
    // directly.
    if (m_state.Pulsing())
        m_gauge->Pulse();
    else
        m_gauge->SetValue(m_state.Percent());
    m_gauge->Enable(m_state.Active());
    m_cancel->Enable(m_state.Active());
    m_gauge->Show(!m_state.Finished());
    m_cancel->Show(!m_state.Finished());
    Refresh();
    // Layout follows the label and Show calls because sizers skip hidden controls and measure the
    // new texts.
    Layout();
}

wxBitmap NetQueueItem::CancelBitmap()
{
    // Per row (1-based), the runs of set pixels.
    static const char* const rows[8] = {"XX....XX", "XXX..XXX", ".XXXXXX.", "..XXXX..",
                                        "..XXXX..", ".XXXXXX.", "XXX..XXX", "XX....XX"};
    wxImage image(8, 8);
    image.InitAlpha();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            image.SetRGB(x, y, 0, 0, 0);
            // Every pixel is black and alpha alone draws the cross: row 0, "XX....XX", is opaque
            // at x 0, 1, 6 and 7.
            image.SetAlpha(x, y, rows[y][x] == 'X' ? wxALPHA_OPAQUE : wxALPHA_TRANSPARENT);
        }
    return wxBitmap(image);
}

} // namespace orv
