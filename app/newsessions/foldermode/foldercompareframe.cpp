#include "newsessions/foldermode/foldercompareframe.h"

#include "newsessions/foldermode/CTreeCtrlEx.h"

#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(foldercompareframe, wxPanel);

foldercompareframe::foldercompareframe(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

void foldercompareframe::Init()
{
    m_frameSizer = nullptr;
    m_folderTree = nullptr;
}

bool foldercompareframe::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void foldercompareframe::CreateControls()
{
    m_frameSizer = new wxFlexGridSizer(1, 1, 0, 0);
    SetSizer(m_frameSizer);
    m_folderTree = new CTreeCtrlEx(this, 10025, wxDefaultPosition, wxSize(100, 100), 0);
    m_frameSizer->Add(m_folderTree, 0, wxEXPAND, 5);
    m_frameSizer->AddGrowableRow(0);
    m_frameSizer->AddGrowableCol(0);
}
