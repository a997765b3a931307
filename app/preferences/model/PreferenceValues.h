// The values the preferences' pages show, one per row of PreferenceRows, held apart
// from any control: loaded from the store, edited by the dialog, and written back in
// the apply's order by WriteSettings (PreferencesApply.h).
#pragma once

#include "preferences/model/PreferenceRows.h"

#include <map>
#include <optional>

struct PreferenceValue
{
    int state = 0; // check box 0 or 1; selection, -1 for none
    wxString text; // text and number fields
};

class PreferenceValues
{
public:
    void Load(const zdConfig& settings);
    PreferenceValue& operator[](int id) { return m_values[id]; }
    const PreferenceValue& At(int id) const;

    // The message refusing the number fields, or none: a tab stop that does not read
    // as 1 or more, a negative count.
    std::optional<wxString> CheckNumbers() const;
    // True when a default session setting differs from the store (the change test).
    bool SessionDefaultsChanged(const zdConfig& settings) const;
    // Writes the rows of one apply step into the store, in table order.
    void WriteStep(int step, zdConfig& settings) const;

private:
    std::map<int, PreferenceValue> m_values;
};

// The whole number a field's text begins with, after blanks and one sign; none when
// no digit follows. Values past the range of long long are clamped.
std::optional<long long> LeadingNumber(const wxString& text);
