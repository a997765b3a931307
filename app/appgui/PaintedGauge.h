// A progress bar the program paints itself, in the toolkit's own look: GTK draws a new
// value of its native bar only once the bar is placed again, so a bar whose run sends its
// values in a burst and nothing else moves it keeps the fill of its first value.
#pragma once

#include <wx/window.h>

class PaintedGauge : public wxWindow
{
public:
    PaintedGauge(wxWindow* parent, wxWindowID id, int range);

    void SetValue(int value);
    int GetValue() const { return m_value; }
    int GetRange() const { return m_range; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    int m_range;
    int m_value = 0;
};
