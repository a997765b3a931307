#include "common/ProgramLookup.h"

#include "platform/Process.h"

#include <wx/filefn.h>

namespace orv {
namespace {

std::string FileNameBytes(const wxString& text)
{
    const wxScopedCharBuffer bytes = text.fn_str();
    return bytes.data() ? std::string(bytes.data(), bytes.length()) : std::string();
}

} // namespace

wxString FindFileInArray(const wxArrayString& paths)
{
    for (const wxString& path : paths)
        if (wxFileExists(path))
            return path;
    return wxString();
}

wxString GetWhich()
{
    const wxString candidates[] = {"/bin/which", "/usr/bin/which", "/usr/local/bin/which",
                                   "/opt/bin/which"};
    return FindFileInArray(wxArrayString(WXSIZEOF(candidates), candidates));
}

wxString Which(const wxString& name)
{
    const wxString which = GetWhich();
    if (which.empty())
        return wxString();
    const wxArrayString lines = RunForOutputLines(which, wxArrayString(1, &name));
    return lines.empty() ? wxString() : lines[0];
}

wxArrayString RunForOutputLines(const wxString& program, const wxArrayString& args)
{
    std::vector<std::string> argv{FileNameBytes(program)};
    for (const wxString& arg : args)
        argv.push_back(FileNameBytes(arg));
    wxArrayString lines;
    for (const std::string& line : zdPlatform::RunProcess(argv).out)
        lines.Add(wxString(line.c_str(), *wxConvFileName));
    return lines;
}

} // namespace orv
