/*
 * Checks the user's XML files for damage and hands each damaged one, with the reason, to
 * KeepOwnFile. XmlFileDamage reads the bytes and ParseProblem judges them; in both, an empty text
 * means no problem. The reasons are translated clauses starting with "it", to be read after the
 * mention of a file.
 */
#include "menus/OwnXmlFiles.h"

#include "Config/NativePath.h"
#include "Generated/CommandsXMLWriter.h"
#include "ORVThemes/ThemeXml.h"
#include "files/KeptOwnFiles.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuXml.h"
#include "platform/WholeFile.h"

#include <wx/intl.h>

#include <climits>

namespace {

// The parser's complaint about text, or empty when it is well-formed.
wxString ParseProblem(const std::string& text)
{
    // The size is tested before parsing because libxml2's in-memory readers take an int length.
    if (text.size() > static_cast<size_t>(INT_MAX))
        return wxGetTranslation("it is too large to read");
    const orvThemes::XmlTextCheck check = orvThemes::CheckXmlText(text);
    if (check.wellFormed)
        return wxString();
    return wxString::Format(wxGetTranslation("it is not well-formed XML (line %d: %s)"), check.line,
                            wxString::FromUTF8(check.message));
}

} // namespace

wxString XmlFileDamage(const wxString& path)
{
    std::string bytes;
    std::string error;
    switch (zdPlatform::ReadWholeFile(Native(path), bytes, &error)) {
    case zdPlatform::WholeFileRead::Missing:
        // A missing file is no damage, so it is not marked as kept.
        return wxString();
    case zdPlatform::WholeFileRead::Unreadable:
        return wxString::Format(wxGetTranslation("it cannot be read (%s)"),
                                wxString::FromUTF8(error));
    case zdPlatform::WholeFileRead::Read:
        break;
    }
    // A file of zero bytes is not well-formed XML, yet it counts as undamaged and is not parsed.
    return bytes.empty() ? wxString() : ParseProblem(bytes);
}

void KeepDamagedMenuFiles()
{
    for (const wxString& path :
         {GetCommandsXmlPath(), GetMenuConfigXmlPath(), GetToolConfigXmlPath()}) {
        const wxString problem = XmlFileDamage(path);
        if (!problem.empty())
            KeepOwnFile(path, problem);
    }
}
