// The encoding catalogue: the text encodings ICU knows that settings and menus can
// name, each with a catalogue number, its ICU converter name, a common name, a
// description and a group. The table itself is generated (EncodingCatalogueTable.cpp,
// scripts/gen_encoding_catalogue.py). Lookups are exact and case-sensitive; nothing
// found gives an empty text or 0. Everything here is read-only and reentrant.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

// A catalogue number; 0 means none (in a setting: the system encoding).
typedef std::int32_t zdFileEncoding;

struct EncodingRecord
{
    zdFileEncoding id;
    const wchar_t* converter;
    const wchar_t* name;
    const wchar_t* description;
    const wchar_t* group;
};

// Ascending numbers 2 to 166, ended by a record whose number is 0.
extern const EncodingRecord kEncodingCatalogue[];

const EncodingRecord* GetEncodingLookupTable();

// "(" name ")" and, when there is a description, " - " description; records 4 on.
void GetAvailableEncodingNames(std::vector<wxString>& names);
void GetAvailableEncodingNames(wxArrayString& names);

wxString GetCommonEncodingName(const wxString& converter);
wxString GetCommonEncodingName(zdFileEncoding id);
zdFileEncoding GetEncodingIdFromConverter(const wxString& converter);
zdFileEncoding GetEncodingIdFromCommonName(const wxString& name);
// The number of the common name between the first character and the first ")".
zdFileEncoding GetEncodingIdFromFullName(const wxString& displayName);
wxString GetICUConverterName(zdFileEncoding id);
wxString GetICUConverterName(const wxString& name);
wxString GetEncodingDescription(zdFileEncoding id);
void GetEncodings(const wxString& group, std::vector<zdFileEncoding>& ids);

// The record whose converter is ICU's default converter; 0 when none is.
zdFileEncoding GetSystemEncoding();
// The record of a default converter name as ICU reports it (the testable half).
zdFileEncoding GetSystemEncodingFor(const char* defaultName);
// 7: UTF-32 little-endian, the form of this platform's wide characters.
zdFileEncoding GetSystemUnicodeEncoding();

// Bytes per character of the record's converter; 1 when ICU cannot open it.
int GetMaxCharSize(zdFileEncoding id);
int GetMinCharSize(zdFileEncoding id);
