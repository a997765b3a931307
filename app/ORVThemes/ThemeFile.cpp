#include "ORVThemes/ThemeFile.h"

#include "common/Utf8Check.h"
#include "platform/AtomicFile.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/textfile.h>

namespace orvThemes {

const char* const ThemeFile::FILE_EXTENSION = "xe-theme";

namespace {

const size_t kMaxNameBytes = 255;

bool IsControlCharacter(const std::string& name, size_t at)
{
    const auto byte = static_cast<unsigned char>(name[at]);
    if (byte < 0x20 || byte == 0x7F)
        return true;
    // U+0080..U+009F in UTF-8.
    return byte == 0xC2 && at + 1 < name.size() &&
           static_cast<unsigned char>(name[at + 1]) <= 0x9F &&
           static_cast<unsigned char>(name[at + 1]) >= 0x80;
}

} // namespace

std::string ThemeFile::LoadDefFromFile(const wxString& path)
{
    wxTextFile file;
    if (!wxFileExists(path) || !file.Open(path, wxConvAuto()))
        return std::string();
    std::string text;
    for (size_t line = 0; line < file.GetLineCount(); ++line) {
        // The toolkit's decoder lets encoded surrogates through, which no UTF-8 holds:
        // such a file is no theme.
        if (!orv::IsUnicodeText(file.GetLine(line)))
            return std::string();
        text += file.GetLine(line).utf8_string();
        text += wxString(wxTextFile::GetEOL(file.GetLineType(line))).utf8_string();
    }
    return text;
}

bool ThemeFile::IsValidThemeName(const std::string& name)
{
    if (name.empty() || name.size() > kMaxNameBytes || name[0] == '.')
        return false;
    for (size_t at = 0; at < name.size(); ++at)
        if (name[at] == '/' || name[at] == '\\' || IsControlCharacter(name, at))
            return false;
    return true;
}

wxString ThemeFile::FolderBase(const wxString& folder)
{
    if (folder.empty() || folder.EndsWith("/"))
        return folder;
    return folder + "/";
}

wxString ThemeFile::PathInFolder(const wxString& folder, const std::string& name)
{
    if (folder.empty() || !IsValidThemeName(name))
        return wxString();
    return FolderBase(folder) + wxString::FromUTF8(name) + "." + FILE_EXTENSION;
}

bool ThemeFile::Write(const wxString& folder, const std::string& name, const Theme& theme,
                      std::string* error)
{
    const wxString path = PathInFolder(folder, name);
    if (path.empty()) {
        if (error)
            *error = "not a usable theme file name: " + name;
        return false;
    }
    const std::string text = theme.Dump();
    if (text.empty()) {
        if (error)
            *error = "the theme could not be written as XML";
        return false;
    }
    return zdPlatform::ReplaceFileContents(std::string(path.fn_str()), text, error);
}

} // namespace orvThemes
