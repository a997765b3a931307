// Theme files on disk: "<theme name>.xe-theme" inside a theme folder. Reading
// them, turning theme names into file paths safely, and writing them.
//
// The theme manager window (xeManageThemesFrame::FILE_EXTENSION and
// xeManageThemesFrame::LoadDefFromFile) takes both members from here, so the loader
// and the manager share one extension and one reader.
#pragma once

#include "ORVThemes/Theme.h"

#include <wx/string.h>

#include <string>

namespace orvThemes {

class ThemeFile
{
public:
    // The theme file extension, without the dot.
    static const char* const FILE_EXTENSION;

    // The file's text as UTF-8 for Theme::Load: byte-order mark, else UTF-8. Every
    // line keeps its line end, so an element spread over lines stays well-formed.
    // Empty when the file cannot be opened or holds a character that is not Unicode.
    static std::string LoadDefFromFile(const wxString& path);

    // Whether a theme name may become a file name: not empty, at most 255 bytes, no
    // "/" or "\", no leading "." (so neither "." nor ".."), no control character.
    static bool IsValidThemeName(const std::string& name);

    // folder, a separator unless it ends in one, the name, "." and the extension;
    // empty for a name IsValidThemeName refuses, so the path never leaves folder.
    static wxString PathInFolder(const wxString& folder, const std::string& name);

    // Why the file at path holds no theme the program can read ("it ..."); empty when
    // it holds one.
    static wxString Problem(const wxString& path);

    // Writes the theme as "<name>.xe-theme" in folder, replacing an existing file
    // atomically (a failed write leaves it as it was). An existing file that holds no
    // theme is first kept as a copy beside it ("NAME.bak", ...). False with a reason in
    // *error for a refused name, a copy that could not be made or a failed write.
    static bool Write(const wxString& folder, const std::string& name, const Theme& theme,
                      std::string* error = nullptr);

    // folder with a trailing separator, or empty for an empty folder.
    static wxString FolderBase(const wxString& folder);
};

} // namespace orvThemes
