/*
 * Readies the theme folders and fills the theme library in two steps. Prepare creates the folders
 * and the library; LoadThemes needs that library, loads the built-in themes, overrides and custom
 * themes into it and then selects the stored theme. The files passed over are gathered in one
 * shared list, which SkippedFiles hands out.
 */
#include "ORVThemes/ThemeStartup.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeLoader.h"
#include "common/SimpleLogger.h"
#include "platform/UserFolders.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace orvThemes {

namespace {

// A function-local static is built on first use, so it does not depend on the start-up order of
// source files.
std::vector<std::pair<wxString, wxString>>& Skipped()
{
    static std::vector<std::pair<wxString, wxString>> skipped;
    return skipped;
}

// The name is checked first; ThemeFile::Problem is asked only about a file whose name is valid.
void NoteSkipped(const wxArrayString& paths)
{
    for (const wxString& path : paths)
        Skipped().emplace_back(path,
                               ThemeFile::IsValidThemeName(wxFileName(path).GetName().utf8_string())
                                   ? ThemeFile::Problem(path)
                                   : wxGetTranslation("its name cannot be a theme's name"));
}

} // namespace

wxString ThemeStartup::GetDefaultThemeDir()
{
    return zdConfig::ConfigPath(true) + "DefaultThemeFiles";
}

wxString ThemeStartup::GetCustomThemeDir()
{
    return zdConfig::ConfigPath(true) + "CustomThemeFiles";
}

bool ThemeStartup::Prepare()
{
    bool ok = true;
    const std::pair<wxString, const char*> folders[] = {
        {GetDefaultThemeDir(), "Creating default theme directory: "},
        {GetCustomThemeDir(), "Creating custom theme directory: "}};
    for (const auto& [folder, creating] : folders) {
        if (!wxDirExists(folder))
            SimpleLogger(__FILE__, __LINE__, false).Log(creating + folder);
        std::string error;
        // Called for a folder that exists too. A failure does not end the loop, so the other
        // folder is still tried.
        if (!zdPlatform::CreatePrivateFolders(std::string(folder.fn_str()), &error)) {
            SimpleLogger(__FILE__, __LINE__, true).Log(wxString::FromUTF8(error));
            ok = false;
        }
    }
    ThemeLibrary::Init(Theme::MODE_COMPARE);
    ThemeLoader::LoadDefaultThemeOverrides(GetDefaultThemeDir());
    return ok;
}

void ThemeStartup::LoadThemes()
{
    ThemeLibrary& library = ThemeLibrary::Get();
    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    // A repeated load starts a fresh list instead of adding the same files again.
    Skipped().clear();
    NoteSkipped(ThemeLoader::LoadDefaultThemeOverrides(GetDefaultThemeDir()));
    NoteSkipped(ThemeLoader::LoadCustomThemes(GetCustomThemeDir()));

    const wxString& stored = zdConfig::Instance()->m_selectedTheme;
    if (stored.empty())
        return;
    // Without a match the theme made current by LoadDefaultThemes stays current.
    for (auto entry = library.begin(); entry != library.end(); ++entry)
        if (wxString::FromUTF8((*entry)->name_) == stored) {
            library.SetCurrentIterator(entry);
            return;
        }
}

const std::vector<std::pair<wxString, wxString>>& ThemeStartup::SkippedFiles()
{
    return Skipped();
}

} // namespace orvThemes
