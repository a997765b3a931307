#include "menus/OwnXmlFiles.h"

#include "Config/NativePath.h"
#include "Generated/CommandsXMLWriter.h"
#include "files/KeptOwnFiles.h"
#include "menus/MenuConfigFiles.h"
#include "menus/MenuXml.h"
#include "platform/WholeFile.h"

#include <libxml/parser.h>

#include <wx/intl.h>

#include <climits>

namespace {

// The parser's complaint about text, or empty when it is well-formed.
wxString ParseProblem(const std::string& text)
{
    if (text.size() > static_cast<size_t>(INT_MAX))
        return wxGetTranslation("it is too large to read");
    xmlSetGenericErrorFunc(nullptr, &orvThemes::xmlGenericErrorFunc);
    xmlSetStructuredErrorFunc(nullptr, &orvThemes::xmlStructuredErrorFunc);
    xmlParserCtxtPtr context = xmlNewParserCtxt();
    if (!context)
        return wxString();
    const orvThemes::XmlDocument document(xmlCtxtReadMemory(
        context, text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
    wxString problem;
    if (!document) {
        const xmlError* error = xmlCtxtGetLastError(context);
        wxString detail = error && error->message ? wxString::FromUTF8(error->message) : wxString();
        detail.Trim();
        problem = wxString::Format(wxGetTranslation("it is not well-formed XML (line %d: %s)"),
                                   error ? error->line : 0, detail);
    }
    xmlFreeParserCtxt(context);
    return problem;
}

} // namespace

wxString XmlFileDamage(const wxString& path)
{
    std::string bytes;
    std::string error;
    switch (zdPlatform::ReadWholeFile(Native(path), bytes, &error)) {
    case zdPlatform::WholeFileRead::Missing:
        return wxString();
    case zdPlatform::WholeFileRead::Unreadable:
        return wxString::Format(wxGetTranslation("it cannot be read (%s)"),
                                wxString::FromUTF8(error));
    case zdPlatform::WholeFileRead::Read:
        break;
    }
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
