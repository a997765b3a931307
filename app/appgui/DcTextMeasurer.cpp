#include "appgui/DcTextMeasurer.h"

wxSize DcTextMeasurer::zdxGetTextExtent(const wchar_t* text, int length) const
{
    if (!text || length <= 0)
        return wxSize(0, 0);
    return m_dc.GetTextExtent(wxString(text, static_cast<size_t>(length)));
}
