#include "ORVThemes/ThemeFile.h"

#include "Config/SettingsFile.h"
#include "ORVThemes/ThemeXml.h"
#include "common/Utf8Check.h"
#include "platform/AtomicFile.h"
#include "platform/WholeFile.h"

#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/intl.h>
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
    const std::string file(path.fn_str());
    std::string old;
    if (zdPlatform::ReadWholeFile(file, old) == zdPlatform::WholeFileRead::Read &&
        !Problem(path).empty() &&
        zdSettingsFile::KeepBackup(file, old, zdSettingsFile::ModeOf(file)).empty()) {
        if (error)
            *error = "the file it replaces holds no theme and could not be copied first";
        return false;
    }
    return zdPlatform::ReplaceFileContents(file, text, error);
}

wxString ThemeFile::Problem(const wxString& path)
{
    std::string bytes;
    std::string why;
    if (zdPlatform::ReadWholeFile(std::string(path.fn_str()), bytes, &why) !=
        zdPlatform::WholeFileRead::Read)
        return wxString::Format(wxGetTranslation("it cannot be read (%s)"),
                                wxString::FromUTF8(why));
    const std::string text = LoadDefFromFile(path);
    if (text.empty())
        return wxGetTranslation("it is empty or holds bytes that are not text");
    const XmlTextCheck check = CheckXmlText(text);
    if (!check.wellFormed)
        return wxString::Format(wxGetTranslation("it is not well-formed XML (line %d: %s)"),
                                check.line, wxString::FromUTF8(check.message));
    Theme theme;
    return theme.Load(text) ? wxString() : wxGetTranslation("it holds no theme");
}

} // namespace orvThemes
