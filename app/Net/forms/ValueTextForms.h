// The stored texts of flags, integers, texts and text lists. Account settings and
// remote entries are kept as texts in these forms, so they are part of the account
// file. Each ToString replaces the text; each FromString sets the value.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

namespace orv {

// "true" or "false". Reads false only for "false" in any case; every other text,
// the empty one too, reads true.
void ToString(bool value, wxString& text);
void FromString(bool& value, const wxString& text);

// Decimal. Reads the number at the start (blanks and a sign allowed), ignores what
// follows, gives 0 without digits and keeps the low 32 bits of a larger number.
void ToString(int value, wxString& text);
void FromString(int& value, const wxString& text);

void ToString(const wxString& value, wxString& text);
void FromString(wxString& value, const wxString& text);

// Each element in hexadecimal, joined with "|". Reading drops empty pieces at the
// end, except that a text of separators alone gives one empty element.
void ToString(const wxArrayString& value, wxString& text);
void FromString(wxArrayString& value, const wxString& text);

// The pieces of text between "|", with the empty pieces at its end dropped.
std::vector<wxString> SplitAtBars(const wxString& text);

// The number at the start of text as FromString(int) reads it, before the cut.
long long LeadingNumber(const wxString& text);

} // namespace orv
