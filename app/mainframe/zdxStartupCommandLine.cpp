#include "mainframe/zdxStartupCommandLine.h"

#include "mainframe/CmdLineDesc.h"
#include "mainframe/QuickCompare.h"
#include "mainframe/UnattendedRun.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "services/AppVersion.h"

#include <wx/intl.h>
#include <wx/msgout.h>

namespace {

void Print(std::FILE* stream, const wxString& text)
{
    std::fputs(text.utf8_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

std::optional<int> QuickCheck(const zdxCmdLineProcessor& processor, const wxString& usage,
                              std::FILE* out, std::FILE* err)
{
    if (!processor.Options().quickCheck)
        return std::nullopt;
    // The check needs two files; without them it is a usage error, never a window.
    const auto& texts = processor.Options().Paths(PARAM_TEXT_FILE);
    if (texts.size() < 2) {
        std::fputs(usage.utf8_str(), err);
        std::fflush(err);
        return 2;
    }
    // Every file given is compared with the first: they are the same only when all are.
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
    return 0;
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
    if (auto status = QuickCheck(processor, m_parser.GetUsageString(), out, err))
        return status;
    return UnattendedRun(processor, err);
}
