// The interface languages: installed translations are subfolders of the
// translations folder named by a locale name, each holding both "zdx.mo" and
// "wxstd.mo". The system language picks one; without one the texts stay English.
#pragma once

#include <wx/string.h>

#include <map>

// Language id (the toolkit's) to the subfolder, with a trailing separator.
using zdxLanguageMap = std::map<int, wxString>;

// The installed languages of translationsFolder (empty when it does not exist).
zdxLanguageMap GetAvailableLanguages(const wxString& translationsFolder);

// The language id for a system language code: the whole code, else its first two
// characters; the toolkit's unknown-language id when neither is known.
int LanguageOfCode(const wxString& code);

// Loads the catalogs of the language of systemCode when it is installed and makes
// them the program's translations; the chosen id, or the unknown id when the
// texts stay English.
int LanguageInit(const zdxLanguageMap& available, const wxString& translationsFolder,
                 const wxString& systemCode);
