// A Word, RTF or PDF document compared as its text. A packaged converter (pdftotext
// from poppler-utils, docx2txt, catdoc) writes the document's text as UTF-8 into a new
// file of a private folder; the document itself is only read. The converter is chosen
// by the document's first bytes, and it sees the document only through a link that
// this program names in the private folder: no name of the user's reaches its command
// line (one of them passes names on to a shell) or can act as an option there.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// Document kinds, by extension (the session's non-text bits): Word or RTF, and PDF.
constexpr unsigned short kNonTextWord = 1;
constexpr unsigned short kNonTextPdf = 4;

struct stNonTextConversion
{
    bool ok = false;
    wxString textPath; // the text, when ok
    wxString reason;   // why there is none, when not ok
};

// The converter's argument vector for a document of kind whose file begins with head,
// reading source; empty with the reason when the bytes are no document of that kind.
std::vector<std::string> NonTextConverterCommand(unsigned short kind, const std::string& head,
                                                 const std::string& source, wxString& reason);

// Converts document (kind 1 or 4) into a new file of folder (a private folder, its
// path ending in "/"). stop is asked while the converter runs and ends it.
stNonTextConversion ConvertNonTextDocument(const wxString& document, unsigned short kind,
                                           const wxString& folder,
                                           const std::function<bool()>& stop);
