#include "mainframe/zdxLanguages.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/translation.h>

namespace {

// Collects the subfolders of one folder without entering them.
class DirOnlySingleDirTraverser : public wxDirTraverser
{
public:
    explicit DirOnlySingleDirTraverser(wxArrayString& folders) : m_folders(folders) {}
    wxDirTraverseResult OnFile(const wxString&) override { return wxDIR_CONTINUE; }
    wxDirTraverseResult OnDir(const wxString& folder) override
    {
        m_folders.Add(folder);
        return wxDIR_IGNORE;
    }

private:
    wxArrayString& m_folders;
};

int KnownLanguage(const wxString& name)
{
    const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
    return info ? info->Language : wxLANGUAGE_UNKNOWN;
}

} // namespace

zdxLanguageMap GetAvailableLanguages(const wxString& translationsFolder)
{
    zdxLanguageMap languages;
    if (!wxDirExists(translationsFolder))
        return languages;
    wxArrayString folders;
    DirOnlySingleDirTraverser traverser(folders);
    wxDir(translationsFolder).Traverse(traverser, wxEmptyString, wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& folder : folders) {
        const wxString withSeparator = folder + wxFileName::GetPathSeparator();
        if (!wxFileExists(withSeparator + "zdx.mo") || !wxFileExists(withSeparator + "wxstd.mo"))
            continue;
        const int language = KnownLanguage(wxFileName(folder).GetFullName());
        if (language != wxLANGUAGE_UNKNOWN)
            languages[language] = withSeparator;
    }
    return languages;
}

int LanguageOfCode(const wxString& code)
{
    if (code.empty())
        return wxLANGUAGE_UNKNOWN;
    const int whole = KnownLanguage(code);
    return whole != wxLANGUAGE_UNKNOWN ? whole : KnownLanguage(code.Left(2));
}

int LanguageInit(const zdxLanguageMap& available, const wxString& translationsFolder,
                 const wxString& systemCode)
{
    const int language = LanguageOfCode(systemCode);
    if (language == wxLANGUAGE_UNKNOWN || !available.count(language))
        return wxLANGUAGE_UNKNOWN;
    // The folder's catalogs are used even where the C library lacks the locale.
    auto translations = new wxTranslations;
    translations->SetLanguage(static_cast<wxLanguage>(language));
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(".");
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(translationsFolder);
    wxTranslations::Set(translations);
    if (!translations->AddCatalog("zdx")) {
        wxTranslations::Set(nullptr);
        return wxLANGUAGE_UNKNOWN;
    }
    translations->AddCatalog("wxstd");
    return language;
}
