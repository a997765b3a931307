#include "preferences/KeyMappingPage.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

KeyMappingPage::KeyMappingPage(wxWindow* parent) : wxPanel(parent, kPageId)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_STATIC, _("Key mapping is not available yet.")), 0,
               wxALL, 5);
    SetSizer(sizer);
}

void KeyMappingPage::LoadKeyMapping() {}

bool KeyMappingPage::WriteKeyMapping()
{
    return true;
}
