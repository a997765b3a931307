/*
 * Fills the theme library from the user's files in two passes that share ReadTheme. The override
 * pass walks entries already in the library, so the built-in themes must be loaded before it,
 * while the custom pass walks a folder and appends entries. A file that holds no theme is noted
 * for the caller and the pass goes on.
 */
#include "ORVThemes/ThemeLoader.h"

#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/orvThemeTraverser.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <memory>

namespace orvThemes {
namespace {

// The theme the text holds; null when it holds none.
std::unique_ptr<Theme> ReadTheme(const std::string& text)
{
    auto theme = std::make_unique<Theme>();
    if (text.empty() || !theme->Load(text))
        return nullptr;
    return theme;
}

} // namespace

wxArrayString ThemeLoader::LoadDefaultThemeOverrides(const wxString& folder)
{
    wxArrayString unreadable;
    if (folder.empty())
        return unreadable;
    // The earlier setting is restored at the end, so a caller that had logging off keeps it off.
    const bool logging = wxLog::EnableLogging(false);
    ThemeLibrary& library = ThemeLibrary::Get();
    for (auto& item : library) {
        if (!item->IsBuiltIn())
            continue;
        const wxString path = ThemeFile::PathInFolder(folder, item->name_);
        const std::string text = path.empty() ? std::string() : ThemeFile::LoadDefFromFile(path);
        if (text.empty())
            continue;
        // ReadTheme fills a new object, so a failed parse leaves the entry's saved theme
        // untouched.
        if (auto theme = ReadTheme(text))
            item->theme_ = std::move(theme);
        else
            unreadable.Add(path);
    }
    wxLog::EnableLogging(logging);
    return unreadable;
}

wxArrayString ThemeLoader::LoadCustomThemes(const wxString& folder)
{
    wxArrayString skipped;
    const wxString base = ThemeFile::FolderBase(folder);
    if (base.empty() || !wxDir::Exists(base))
        return skipped;
    wxDir dir(base);
    if (!dir.IsOpened())
        return skipped;
    orvThemeTraverser traverser;
    dir.Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    wxArrayString paths = traverser.GetFiles();
    paths.Sort();

    const wxString extension = wxString(".") + ThemeFile::FILE_EXTENSION;
    for (const wxString& path : paths) {
        const wxString fullName = wxFileName(path).GetFullName();
        // The ending is cut by length alone, so the traverser must deliver only names that end in
        // the extension: "Ocean.xe-theme" has 14 characters, less 9 leaves "Ocean".
        const std::string name =
            fullName.Left(fullName.length() - extension.length()).utf8_string();
        std::unique_ptr<Theme> theme;
        if (ThemeFile::IsValidThemeName(name))
            theme = ReadTheme(ThemeFile::LoadDefFromFile(base + fullName));
        if (!theme) {
            skipped.Add(path);
            continue;
        }
        const auto entry = ThemeLibrary::Get().Add(name, false, std::move(theme));
        (*entry)->customFile_ = std::string((base + fullName).fn_str());
    }
    return skipped;
}

} // namespace orvThemes
