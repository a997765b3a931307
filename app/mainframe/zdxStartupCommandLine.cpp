#include "mainframe/zdxStartupCommandLine.h"

#include "Config/zdConfig.h"
#include "mainframe/CmdLineDesc.h"
#include "mainframe/QuickCompare.h"
#include "mainframe/UnattendedRun.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "services/AppVersion.h"
#include "sessions/RunProfileNames.h"

#include <wx/intl.h>
#include <wx/msgout.h>

namespace {

void Print(std::FILE* stream, const wxString& text)
{
    std::fputs(text.utf8_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

std::optional<int> QuickCheck(const zdxCmdLineProcessor& processor, std::FILE* out, std::FILE* err)
{
    // Without two text files there is nothing to check: the program starts as usual.
    const auto& texts = processor.Options().Paths(PARAM_TEXT_FILE);
    if (!processor.Options().quickCheck || texts.size() < 2)
        return std::nullopt;
    // The line printed is the answer; the status is 1 whichever it is. Every file given is
    // compared with the first: they are the same only when all are. A file that cannot be
    // read is never answered: its reason is said and the run fails.
    for (size_t other = 1; other < texts.size(); ++other) {
        wxString problem;
        switch (QuickCompare(texts[0], texts[other], &problem)) {
        case QuickCompareResult::Same:
            continue;
        case QuickCompareResult::Different:
            Print(out, _("Different"));
            return 1;
        case QuickCompareResult::Trouble:
            Print(err, problem);
            return 2;
        }
    }
    Print(out, _("Same"));
    return 1;
}

size_t PathCount(const zdCmdLineOptions& options)
{
    size_t count = 0;
    for (const int kind : {PARAM_TEXT_FILE, PARAM_FOLDER, PARAM_OTHER_FILE})
        count += options.Paths(kind).size();
    return count;
}

// What no run can do as the command line asks: said, and nothing runs, rather than a
// run that drops part of the request and ends as if it had done it all.
std::optional<int> RefusedRequest(const zdxCmdLineProcessor& processor, std::FILE* err)
{
    const zdCmdLineOptions& options = processor.Options();
    wxString why;
    if (options.outputFile && options.appendOutput)
        why = _("The options -o and -op cannot be given together: name one output file.");
    else if (PathCount(options) > 3)
        why = _("Too many files or folders: a comparison takes at most three.");
    else if (options.runProfile &&
             !SavedSessionsNameProfile(zdConfig::Instance()->m_sessionProperty,
                                       options.runProfileName))
        why = wxString::Format(_("No saved session or session group is named \"%s\"."),
                               options.runProfileName);
    if (why.empty())
        return std::nullopt;
    Print(err, why);
    return 2;
}

std::optional<int> UnattendedRun(zdxCmdLineProcessor& processor, std::FILE* err)
{
    if (!processor.OutputRequested())
        return std::nullopt;
    return RunUnattended(processor, err);
}

} // namespace

zdxStartupCommandLine::zdxStartupCommandLine(int argc, wchar_t** argv)
    : m_parser(GetCmdLineDesc(), argc, argv)
{
}

std::optional<int> zdxStartupCommandLine::ParseSyntax(std::FILE* out, std::FILE* err)
{
    // The toolkit's message output does not exist before the application object.
    delete wxMessageOutput::Set(new wxMessageOutputStderr(err));
    switch (m_parser.Parse(false)) {
    case -1:
        std::fputs(m_parser.GetUsageString().utf8_str(), out);
        std::fflush(out);
        return 0;
    case 0:
        break;
    default:
        std::fputs(m_parser.GetUsageString().utf8_str(), err);
        std::fflush(err);
        return 2;
    }
    if (m_parser.Found("v")) {
        Print(out, wxString("ZandolinX Version ") + ZdxAppVersion());
        return 0;
    }
    return std::nullopt;
}

std::optional<int> zdxStartupCommandLine::Settle(zdxCmdLineProcessor& processor, std::FILE* out,
                                                 std::FILE* err)
{
    processor.ParseToken(m_parser);
    if (auto status = RefusedRequest(processor, err))
        return status;
    if (auto status = QuickCheck(processor, out, err))
        return status;
    return UnattendedRun(processor, err);
}
