#include "mainframe/UnattendedRun.h"

#include "Config/zdConfig.h"
#include "FolderSynchronization/GlobalRules.h"
#include "comparewindow/model/FolderReportSession.h"
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionDetailsSettings.h"
#include "comparewindow/model/SessionScratch.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "comparewindow/model/TextReportSession.h"
#include "diff/stTMSIgnoreOptions.h"
#include "files/OpenFailure.h"
#include "files/RemotePathForms.h"
#include "files/UrlUserInfo.h"
#include "folderview/model/FolderColumnList.h"
#include "mainframe/HeadlessFolderSession.h"
#include "mainframe/RemoteFolderJudge.h"
#include "mainframe/RemoteUrls.h"
#include "mainframe/ReportOntoInput.h"
#include "mainframe/UnattendedAccounts.h"
#include "mainframe/UnattendedRemoteFiles.h"
#include "mainframe/zdxCmdLineProcessor.h"
#include "mainframe/zdxCmdLineTarget.h"
#include "reports/ReportSettings.h"
#include "reports/ReportWriter.h"
#include "sessions/zdSessionDetails.h"
#include "textcompare/CTextModes.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/intl.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

void Print(std::FILE* stream, const wxString& text)
{
    std::fputs(text.utf8_str(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// The session record the command line fills, with no window behind it.
class HeadlessTarget : public zdxCmdLineTarget
{
public:
    // Compares with the ignore options the settings name, as a window's new session does.
    HeadlessTarget() { ReadIgnoreOptions(&m_details.m_stIgnore, true); }
    zdSessionDetails& SessionDetails() override { return m_details; }
    void SwitchCompareMode(int mode) override { m_details.m_nCompareMode = mode; }
    void SetPaneText(int, const wxString&) override {}
    void ReportMissingFile(const wxString& path) override { missing.push_back(path); }
    void ChangeViewLayout(bool) override {}
    void SetDisplayFilter(int) override {}
    void QueueViewCommand(int) override {}
    void SetReadOnlyPane(int) override {}
    void UpdateTabCaption() override {}

    std::vector<wxString> missing;

private:
    zdSessionDetails m_details;
};

// The output file: the append option's when given, else the output option's, taken
// against the working folder.
wxString ReportPath(const zdCmdLineOptions& options)
{
    wxFileName path(options.appendOutput ? options.appendPath : options.outputPath);
    path.MakeAbsolute();
    return path.GetFullPath();
}

// Why the comparison gave no result; empty when it finished.
wxString ComparisonProblem(HeadlessTextSession& session, int result, const wxString& loading)
{
    if (!loading.empty())
        return loading;
    if (result == 0)
        return wxString();
    wxString problem = session.TakeWorkerMessage();
    if (problem.empty() && session.Controller()) {
        const wxString unreadable = session.Controller()->TakeUnreadableFile();
        if (!unreadable.empty())
            problem = wxString::Format(
                _("The file %s could not be read as text in its encoding; it was not compared."),
                unreadable);
    }
    return problem.empty() ? wxString(_("The comparison did not finish.")) : problem;
}

// The session the command line describes.
stSessionSettings CommandLineSession(zdxCmdLineProcessor& processor, HeadlessTarget& target)
{
    processor.SetTargetWindow(&target);
    processor.ProcessParameter();
    processor.SetTargetWindow(nullptr);
    stSessionSettings base;
    ReadSessionDefaults(*zdConfig::Instance(), base);
    return SettingsFromDetails(target.SessionDetails(), base);
}

stReportRequest Request(const zdxCmdLineProcessor& processor, int showMode)
{
    stReportRequest request;
    request.path = ReportPath(processor.Options());
    request.reportType = static_cast<unsigned>(showMode);
    request.append = processor.Options().appendOutput;
    return request;
}

// The exit status of a written report: 2, with the reason, when it was not written
// whole.
int Finish(const stReportOutcome& outcome, std::FILE* err)
{
    if (outcome.result != stReportOutcome::kWritten) {
        Print(err,
              outcome.message.empty() ? wxString(_("No report was written.")) : outcome.message);
        return 2;
    }
    if (outcome.unmappable > 0)
        Print(err, UnmappableNote(outcome));
    return 0;
}

// A run that fails writes no report: one that says only that nothing was compared
// would replace the last good one while the status tells the caller to ignore it.
int Failure(const wxString& problem, std::FILE* err)
{
    Print(err, problem);
    return 2;
}

// The report is refused when it would replace one of the compared files; true when
// it was, with the reason on err.
bool ReportOntoInput(const zdxCmdLineProcessor& processor, const stSessionSettings& settings,
                     int sides, std::FILE* err)
{
    std::vector<wxString> inputs;
    for (int side = 1; side <= sides; ++side)
        inputs.push_back(settings.panes[side - 1].path);
    const wxString report = ReportPath(processor.Options());
    const wxString input = InputAtReportPath(report, inputs);
    if (input.empty())
        return false;
    Print(err, ReportOntoInputText(report, input));
    return true;
}

wxString WithoutEndSlash(wxString path)
{
    while (path.length() > 1 && path.EndsWith("/"))
        path.RemoveLast();
    return path;
}

// Whether a side's folder itself could not be listed: nothing of that side is known.
bool SideUnlisted(const FolderRunReport& report, HeadlessFolderSession& session)
{
    for (const FolderRunError& error : report.errors)
        if (WithoutEndSlash(error.path) ==
            WithoutEndSlash(StripUrlUserInfo(session.GetSidePath(error.side), true)))
            return true;
    return false;
}

// Why a folder run gives no report; empty when it does. A run that went through every
// side, some entries unread, is reported with them (its summary lists them).
wxString FolderRunProblem(const FolderRunReport& report, HeadlessFolderSession& session)
{
    switch (report.state) {
    case FolderRunState::Complete:
        return wxString();
    case FolderRunState::Failed:
        return SideUnlisted(report, session) ? report.Text() : wxString();
    default:
        return _("The comparison did not finish.");
    }
}

bool AnyRemotePath(const zdxCmdLineProcessor& processor)
{
    for (const auto& entry : processor.Options().ordered)
        if (IsRemoteAddress(entry.second))
            return true;
    return false;
}

int FolderRun(zdxCmdLineProcessor& processor, int mode, std::FILE* err)
{
    HeadlessTarget target;
    const stSessionSettings settings = CommandLineSession(processor, target);
    const int sides = mode == 2 ? 3 : 2;
    if (ReportOntoInput(processor, settings, sides, err))
        return 2;
    // The rule sets a synchronisation plans with, as the program loads them at start.
    if (mode == 7)
        ApplicationRules().Load();
    HeadlessFolderSession session(settings, mode);
    wxString problem;
    for (int side = 1; side <= sides; ++side) {
        wxString why;
        if (!session.LoadSide(side, settings.panes[side - 1].path, &why))
            problem << why << "\n";
    }
    if (!problem.empty())
        return Failure(problem.BeforeLast('\n'), err);
    const FolderRunReport run = session.Compare();
    const wxString unreported = FolderRunProblem(run, session);
    if (!unreported.empty())
        return Failure(unreported, err);
    std::unique_ptr<FolderColumnList> lists[3];
    FolderReportSession::Info info;
    info.mode = mode;
    info.showMode = settings.showMode;
    info.recursive = session.Recursive();
    for (int side = 1; side <= sides; ++side) {
        info.paths[side - 1] = session.GetSidePath(side);
        lists[side - 1] = std::make_unique<FolderColumnList>(side, mode);
        if (!settings.panes[side - 1].columnLayout.empty())
            lists[side - 1]->ReadColumnsData(settings.panes[side - 1].columnLayout);
        info.columns[side - 1] = lists[side - 1].get();
    }
    const stReportOutcome outcome =
        SaveResToFile(FolderReportSession(session.Modes(), info),
                      Request(processor, settings.showMode), ReportSettingsFromConfig());
    const int status = Finish(outcome, err);
    // As diff -r does: the entries it could not read, and a status that says so.
    if (run.state == FolderRunState::Failed)
        return Failure(run.Text(), err);
    return status;
}

int TextRun(zdxCmdLineProcessor& processor, std::FILE* err)
{
    HeadlessTarget target;
    const stSessionSettings settings = CommandLineSession(processor, target);
    if (ReportOntoInput(processor, settings, settings.mode == 4 ? 3 : 2, err))
        return 2;
    SessionScratch scratch(zdConfig::TempPath(false));
    HeadlessTextSession session(settings, scratch.Folder());
    // One line for each file, each with its reason.
    wxString loading;
    for (const wxString& path : target.missing)
        loading << (loading.empty() ? "" : "\n") << FileCannotBeOpenedText(path);
    const int result = loading.empty() ? session.Compare(&loading) : -1;
    const wxString problem = ComparisonProblem(session, result, loading);
    if (!problem.empty())
        return Failure(problem, err);

    TextReportSession::Options options;
    options.showWhitespace = settings.showTabsAndSpaces != 0;
    options.showLineEnds = settings.showLineTerminators != 0;
    options.showLineNumbers = settings.textLineNumbers != 0;
    const stReportOutcome outcome =
        SaveResToFile(TextReportSession(session, options), Request(processor, settings.showMode),
                      ReportSettingsFromConfig());
    return Finish(outcome, err);
}

// The run's comparison, its remote files up while it lasts.
int Run(zdxCmdLineProcessor& processor, std::FILE* err)
{
    // Only a run with a server side reads the accounts and their keyring.
    std::optional<UnattendedRemoteFiles> remoteFiles;
    if (AnyRemotePath(processor))
        remoteFiles.emplace();
    if (remoteFiles) {
        const orv::AccountList accounts = remoteFiles->Accounts();
        processor.RewriteRemoteAddresses(
            [&](const wxString& address) { return LongRemoteAddress(accounts, address); });
        const wxString refusal = UnattendedAccountRefusal(processor, remoteFiles->Accounts());
        if (!refusal.empty())
            return Failure(refusal, err);
    }
    // Nobody is asked in this run: a side its server could not list says why when
    // the comparison reads it.
    SettleRemoteCommandLineFolders(processor);
    const unsigned mode = processor.CompareMode();
    if (mode == 3 || mode == 4)
        return TextRun(processor, err);
    if (mode == 1 || mode == 2 || mode == 7)
        return FolderRun(processor, static_cast<int>(mode), err);
    Print(err, _("Unsupported operation"));
    return 2;
}

// Reports list the lines of texts and the rows of folders: a binary comparison has
// neither.
int BinaryRunRefused(std::FILE* err)
{
    Print(err, _("A binary comparison has no report: reports list the lines of text files and "
                 "the rows of folder comparisons. To report these files as text, add -t."));
    return 2;
}

} // namespace

int RunUnattended(zdxCmdLineProcessor& processor, std::FILE* err)
{
    processor.SwitchlessCompare();
    const unsigned mode = processor.CompareMode();
    if (mode == 5 || mode == 6)
        return BinaryRunRefused(err);
    // The toolkit's clean-up deletes the global settings object, which the settings
    // store owns: it is handed back once the toolkit is gone.
    wxConfigBase* const settings = wxConfigBase::Get(false);
    int status = 2;
    {
        // The comparison's worker talks to the session through queued events: the base
        // library's console application runs them.
        wxInitializer toolkit;
        if (!toolkit.IsOk())
            Print(err, _("The comparison could not be started."));
        else
            status = Run(processor, err);
        wxConfigBase::Set(nullptr);
    }
    wxConfigBase::Set(settings);
    return status;
}
