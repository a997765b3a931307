// Text forms of settings values as the settings files store them. Every text
// yields a value: malformed texts read by fixed rules and nothing is reported.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The text is read as hexadecimal. Here and in most overloads param and param2 go unused; the
// wxArrayString reader alone looks at param.
void FromString(wxString& value, const wxString& text, const wxString& param,
                const wxString& param2);
// Read as 64 bits, of which the low 32 are kept: "4294967297" gives 1, text without a number gives
// 0.
void FromString(int& value, const wxString& text, const wxString& param, const wxString& param2);
void FromString(long long& value, const wxString& text, const wxString& param,
                const wxString& param2);
// Base 16, low eight bits: "0x1ff" gives 255.
void FromString(unsigned char& value, const wxString& text, const wxString& param,
                const wxString& param2);
// "false" in any letter case gives false; everything else, "0" and the empty text included, gives
// true.
void FromString(bool& value, const wxString& text, const wxString& param, const wxString& param2);
// With param "3|1" a single item becomes three equal ones; an empty list stays empty.
void FromString(wxArrayString& value, const wxString& text, const wxString& param,
                const wxString& param2);
// "10|20" gives x 10, y 20 and zero size.
void FromString(wxRect& value, const wxString& text, const wxString& param, const wxString& param2);

void ToString(const wxString& value, wxString& text, const wxString& param, const wxString& param2);
void ToString(const int& value, wxString& text, const wxString& param, const wxString& param2);
void ToString(const long long& value, wxString& text, const wxString& param,
              const wxString& param2);
void ToString(const unsigned char& value, wxString& text, const wxString& param,
              const wxString& param2);
void ToString(const bool& value, wxString& text, const wxString& param, const wxString& param2);
void ToString(const wxArrayString& value, wxString& text, const wxString& param,
              const wxString& param2);
void ToString(const wxRect& value, wxString& text, const wxString& param, const wxString& param2);
