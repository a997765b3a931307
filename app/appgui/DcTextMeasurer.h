// Measures path texts in a window's font, for path shortening.
#pragma once

#include "services/PathTextMeasurer.h"

#include <wx/dcclient.h>

class DcTextMeasurer : public PathTextMeasurer
{
public:
    explicit DcTextMeasurer(wxWindow* window) : m_dc(window) { m_dc.SetFont(window->GetFont()); }

    wxSize zdxGetTextExtent(const wchar_t* text, int length) const override;

private:
    wxClientDC m_dc;
};
