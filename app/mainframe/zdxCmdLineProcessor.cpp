/*
 * Collects the parsed switches, options and paths into m_options and a compare mode number, then
 * writes them into the session and panes of the target window. Reading comes first, because the
 * mode and some flags decide how a path is classified; remote addresses can then be settled or
 * rewritten, and ProcessParameter applies the result. Paths are held twice, in command-line order
 * in ordered and by kind in paths, so code that changes ordered must rebuild paths. Mode 0 means
 * that none is chosen yet, and SwitchlessCompare then derives one from the path lists.
 */
#include "mainframe/zdxCmdLineProcessor.h"

#include "ArchivesModule/ArchiveKind.h"
#include "files/ArchiveKinds.h"
#include "files/OpenFailure.h"
#include "files/RemotePathForms.h"
#include "files/TypedPath.h"
#include "foldersession/FolderSideCheck.h"
#include "mainframe/ReadOnlyMergeOutput.h"
#include "mainframe/zdxCmdLineTarget.h"
#include "sessions/stSessionSettings.h"
#include "sessions/zdSessionDetails.h"

#include <wx/cmdline.h>
#include <wx/filename.h>

namespace {

// The mode switches in reading order: the first one found wins.
struct ModeSwitch
{
    const char* name;
    unsigned mode;
};
// Table order decides, not the order on the command line: "s" typed before "p" still gives mode 5,
// because SetMode ignores later calls.
const ModeSwitch kModeSwitches[] = {{"t", 3}, {"3", 4}, {"p", 5}, {"x", 6},
                                    {"d", 1}, {"w", 2}, {"s", 7}};

struct FlagSwitch
{
    const char* name;
    // A pointer to member lets one loop set whichever flag belongs to the switch, so a new plain
    // flag needs only a table row.
    bool zdCmdLineOptions::*field;
};
const FlagSwitch kFlagSwitches[] = {
    {"dmb", &zdCmdLineOptions::folderBasic},     {"dmf", &zdCmdLineOptions::folderFull},
    {"dms", &zdCmdLineOptions::folderSmart},     {"rio", &zdCmdLineOptions::resetIgnore},
    {"i", &zdCmdLineOptions::ignoreCase},        {"b", &zdCmdLineOptions::ignoreSpaces},
    {"B", &zdCmdLineOptions::ignoreBlankLines},  {"lt", &zdCmdLineOptions::ignoreLineTerminators},
    {"r", &zdCmdLineOptions::recursive},         {"ft", &zdCmdLineOptions::forceText},
    {"fb", &zdCmdLineOptions::forceBinary},      {"a", &zdCmdLineOptions::showAll},
    {"m", &zdCmdLineOptions::showMatching},      {"ne", &zdCmdLineOptions::showDifferences},
    {"qc", &zdCmdLineOptions::quickCheck},       {"rom", &zdCmdLineOptions::readOnlyMerge},
    {"vert", &zdCmdLineOptions::verticalLayout}, {"horz", &zdCmdLineOptions::horizontalLayout},
};

// Used by CheckExtention when its caller passes an empty list. The part between "*" and "|" is
// matched; the rest is only a label.
const wchar_t* const kDefaultTextExtensions[] = {L"*.c|C src file",
                                                 L"*.doc|WORD File",
                                                 L"*.docx|WORD File",
                                                 L"*.rtf|Rich text format",
                                                 L"*.txt|Text File",
                                                 L"*.htm|hyper text markup format",
                                                 L"*.html|hyper text markup language format",
                                                 L"*.xml|extended markup language format",
                                                 L"*.h|C++ header file",
                                                 L"*.cpp|C++ source file",
                                                 L"*.pas|Pascal src file",
                                                 L"*.pdf|Adobe Pdf file"};

// A web address is fetched, not opened: it is kept as given and is no folder or archive.
bool IsWebAddress(const wxString& path)
{
    return IsHTMLFileW(path.wc_str()) != 0;
}

// Only relative local paths are normalized. Addresses and paths that are already absolute come
// back exactly as typed, dots and links included.
wxString AbsolutePath(const wxString& path)
{
    wxFileName name(path);
    // A local file whose name merely starts with "www." stays a local file.
    if (IsRemoteAddress(path) || name.IsAbsolute() || (IsWebAddress(path) && !name.FileExists()))
        return path;
    name.Normalize(wxPATH_NORM_ENV_VARS | wxPATH_NORM_DOTS | wxPATH_NORM_TILDE |
                   wxPATH_NORM_ABSOLUTE | wxPATH_NORM_LONG | wxPATH_NORM_SHORTCUT);
    return name.GetFullPath();
}

std::time_t ModificationTime(const wxString& path)
{
    wxDateTime time;
    // 0 stands for an unknown time, such as that of a file that does not exist; FillFileSides uses
    // the same value for fetched files.
    return wxFileName(path).GetTimes(nullptr, &time, nullptr) ? time.GetTicks() : 0;
}

// The tar family and the single compressed files: read as other files, but a folder
// side beside a folder.
bool IsFolderSideArchive(const wxString& path)
{
    const ArchiveKind kind = ArchiveKindOfPath(path);
    return IsTarFamily(kind) || IsSingleFileKind(kind);
}

} // namespace

// A kind without paths yields one shared empty list, so callers can index and count without a null
// check and the map gains no entry. The reference points into m_options and must not be held while
// the lists are rebuilt.
const std::vector<wxString>& zdCmdLineOptions::Paths(int kind) const
{
    static const std::vector<wxString> none;
    const auto found = paths.find(kind);
    return found == paths.end() ? none : found->second;
}

zdxCmdLineProcessor::zdxCmdLineProcessor(TextJudge judge) : m_judge(std::move(judge)) {}

// Keeps the texts and paths that options supplied, but not the flags that say they were given,
// which return to their defaults with the path lists. The judge and the profile sink stay; the
// target must be set again before ProcessParameter has any effect.
void zdxCmdLineProcessor::ResetCmdLineOptions()
{
    zdCmdLineOptions fresh;
    fresh.codePageDataText = m_options.codePageDataText;
    fresh.outputPath = m_options.outputPath;
    fresh.appendPath = m_options.appendPath;
    for (int i = 0; i < 3; ++i)
        fresh.titles[i] = m_options.titles[i];
    fresh.runProfileName = m_options.runProfileName;
    m_options = fresh;
    m_compareMode = 0;
    m_modeSwitched = false;
    m_target = nullptr;
}

// Parameters must come last: IDFileFolderArchive reads the mode, and ReadParameters reads the
// read-only merge and quick check flags, all set by ReadSwitches. A zip file becomes a text file
// after "t" but a folder when no mode is known.
void zdxCmdLineProcessor::ParseToken(wxCmdLineParser& parser)
{
    ReadSwitches(parser);
    ReadOptions(parser);
    ReadParameters(parser);
}

void zdxCmdLineProcessor::SetMode(unsigned mode)
{
    if (m_compareMode != 0)
        return;
    m_compareMode = mode;
    // Remembered apart from the mode number, because SwitchlessCompare also sets that number, and
    // SettleRemoteFolders may only discard a mode that no switch named.
    m_modeSwitched = true;
    m_options.nothingGiven = false;
}

void zdxCmdLineProcessor::ReadSwitches(wxCmdLineParser& parser)
{
    for (const ModeSwitch& entry : kModeSwitches)
        if (parser.Found(entry.name))
            SetMode(entry.mode);
    for (const FlagSwitch& entry : kFlagSwitches)
        if (parser.Found(entry.name)) {
            m_options.*entry.field = true;
            m_options.nothingGiven = false;
        }
}

void zdxCmdLineProcessor::ReadOptions(wxCmdLineParser& parser)
{
    static const char* const kTitles[] = {"title1", "title2", "title3"};
    for (int i = 0; i < 3; ++i)
        if (parser.Found(kTitles[i], &m_options.titles[i])) {
            m_options.titleGiven[i] = true;
            m_options.nothingGiven = false;
        }
    if (parser.Found("esc")) {
        m_options.quickExit = true;
        m_options.nothingGiven = false;
    }
    if (parser.Found("prf", &m_options.runProfileName)) {
        m_options.runProfile = true;
        m_options.nothingGiven = false;
        // "prf" with an empty name still marks the profile run as requested, but the sink is not
        // called.
        if (!m_options.runProfileName.empty() && m_runProfileSink)
            m_runProfileSink(m_options.runProfileName);
    }
    if (parser.Found("cfd", &m_options.codePageDataText)) {
        m_options.codePageData = true;
        m_options.nothingGiven = false;
    }
    wxString path;
    if (parser.Found("op", &path)) {
        m_options.appendOutput = true;
        // Made absolute at once, so a later change of the working directory does not move the
        // output.
        m_options.appendPath = AbsolutePath(path);
        m_options.nothingGiven = false;
    }
    if (parser.Found("o", &path)) {
        m_options.outputFile = true;
        m_options.outputPath = AbsolutePath(path);
        m_options.nothingGiven = false;
    }
}

void zdxCmdLineProcessor::ReadParameters(wxCmdLineParser& parser)
{
    for (size_t i = 0; i < parser.GetParamCount(); ++i) {
        const wxString path = AbsolutePath(parser.GetParam(i));
        // The kind is first judged on its own and then overridden. With "rom", a third file judged
        // binary is turned into a text file, so that SetReadOnlyMergeMode finds it as the third
        // text path.
        int kind = IDFileFolderArchive(path);
        // In a read-only merge every file after two text files is the merge output.
        if (kind == PARAM_OTHER_FILE && m_options.readOnlyMerge &&
            m_options.Paths(PARAM_TEXT_FILE).size() > 1)
            kind = PARAM_TEXT_FILE;
        // The quick check compares bytes: every path is one of its files, whatever
        // its content looks like.
        if (m_options.quickCheck)
            kind = PARAM_TEXT_FILE;
        // Both containers get the path under its final kind; for each kind, the list has the same
        // order as ordered.
        m_options.paths[kind].push_back(path);
        m_options.ordered.emplace_back(kind, path);
        m_options.nothingGiven = false;
    }
}

zdxCommandLineStart zdxCmdLineProcessor::StartKind() const
{
    if (!m_options.ordered.empty())
        return zdxCommandLineStart::kPaths;
    return IsEmpty() ? zdxCommandLineStart::kNothing : zdxCommandLineStart::kSwitchesOnly;
}

// The order of the tests matters: a directory named like an archive is still a folder, and archive
// names are recognized before the remote test, so a remote zip is classified by its extension too.
// The content judge is asked last, for local files only.
int zdxCmdLineProcessor::IDFileFolderArchive(const wxString& path) const
{
    // A remote address is not looked at here: one naming a folder ends in "/".
    if (wxFileName::DirExists(path) || (IsRemoteAddress(path) && path.EndsWith("/")))
        return PARAM_FOLDER;
    if (IsWebAddress(path))
        return IsBinaryMode(m_compareMode) ? PARAM_OTHER_FILE : PARAM_TEXT_FILE;
    wxString suffix;
    GetArchiveExtension(path, suffix);
    if (suffix == "zip" || suffix == "rar" || suffix == "jar") {
        if (m_compareMode == 3 || m_compareMode == 4)
            return PARAM_TEXT_FILE;
        if (IsBinaryMode(m_compareMode))
            return PARAM_OTHER_FILE;
        return PARAM_FOLDER;
    }
    // The kind text also knows .tbz and .tb2, which would otherwise be judged by content.
    if (!suffix.empty() || IsFolderSideArchive(path))
        return PARAM_OTHER_FILE;
    // A remote file's content is not fetched to judge it; a binary comparison takes it
    // in its place among the other files.
    if (IsRemoteAddress(path))
        return IsBinaryMode(m_compareMode) ? PARAM_OTHER_FILE : PARAM_TEXT_FILE;
    // Without a judge every file that gets this far counts as text.
    return !m_judge || m_judge(path) ? PARAM_TEXT_FILE : PARAM_OTHER_FILE;
}

// Text files outweigh folders, and folders outweigh other files. Three text files give mode 4; two
// folders and a tar archive give three folder sides and so mode 2; a lone tar archive gives mode
// 5. With no paths the mode stays 0.
void zdxCmdLineProcessor::SwitchlessCompare()
{
    if (m_compareMode != 0)
        return;
    const size_t texts = m_options.Paths(PARAM_TEXT_FILE).size();
    const size_t folders = m_options.Paths(PARAM_FOLDER).size();
    if (texts > 0)
        m_compareMode = texts <= 2 ? 3 : 4;
    else if (folders > 0)
        m_compareMode = FolderModePaths().size() <= 2 ? 1 : 2;
    else if (!m_options.Paths(PARAM_OTHER_FILE).empty())
        m_compareMode = 5;
}

namespace {

// Only an address the command line took for a file may be a folder its server knows.
bool MayBeRemoteFolder(int kind, const wxString& path)
{
    return kind != PARAM_FOLDER && IsRemoteAddress(path) && !path.EndsWith("/");
}

} // namespace

bool zdxCmdLineProcessor::RemoteFolderAnswersMatter() const
{
    size_t unsettled = 0;
    for (const auto& [kind, path] : m_options.ordered)
        unsettled += MayBeRemoteFolder(kind, path) ? 1 : 0;
    if (unsettled == 0)
        return false;
    // Each way the servers may answer is tried out; past a few addresses, they are asked.
    constexpr size_t kMostTried = 8;
    // The trials double with each address: eight need at most 256 outcomes, the one with all taken
    // as files included.
    if (unsettled > kMostTried)
        return true;
    // The mode and the sides, their closing "/" aside, when the addresses whose bits are
    // set in folders are folders and the others files.
    const auto outcome = [this](unsigned folders) {
        // Works on a copy, so neither the options nor the mode of this object change. The copy
        // also holds the target pointer, but the calls made here do not use it.
        zdxCmdLineProcessor trial(*this);
        // Needed for the case where all are files: SettleRemoteFolders returns early when nothing
        // changed and would leave the mode at 0.
        trial.SwitchlessCompare();
        // Counts only the addresses that are really asked about, in command-line order. With
        // folders at 2, binary 10, the first stays a file and the second becomes a folder.
        unsigned next = 0;
        trial.SettleRemoteFolders(
            [&folders, &next](const wxString&) { return ((folders >> next++) & 1u) != 0; });
        // Settling appends "/" to a folder address. Left in place, it would make each answer look
        // like a different set of sides.
        std::vector<wxString> sides = trial.SidePaths();
        for (wxString& side : sides)
            if (side.EndsWith("/"))
                side.RemoveLast();
        return std::make_pair(trial.CompareMode(), sides);
    };
    const auto asFiles = outcome(0);
    // A folder comparison reads a side with its "/" as a folder, without as a file.
    if (IsFolderMode(asFiles.first))
        return true;
    // One differing outcome is enough. For a remote address taken as text beside a local text
    // file, either answer gives mode 3 with the same two sides, so the result is false; two such
    // remote addresses give mode 1 when both are folders, so it is true.
    for (unsigned folders = 1; folders < (1u << unsettled); ++folders)
        if (outcome(folders) != asFiles)
            return true;
    return false;
}

// isFolder is called once for each address that may be a folder, in command-line order, which
// RemoteFolderAnswersMatter relies on to match its bits. It must be callable as soon as there is
// such an address.
void zdxCmdLineProcessor::SettleRemoteFolders(const RemoteFolderJudge& isFolder)
{
    bool changed = false;
    for (auto& [kind, path] : m_options.ordered) {
        if (!MayBeRemoteFolder(kind, path) || !isFolder(path))
            continue;
        kind = PARAM_FOLDER;
        // With the closing "/" and the folder kind the address no longer qualifies, so a second
        // call neither asks again nor adds another "/".
        path += "/";
        changed = true;
    }
    // When no address turned out to be a folder, the mode stays as it was, even if none has been
    // chosen.
    if (!changed)
        return;
    m_options.paths.clear();
    for (const auto& [kind, path] : m_options.ordered)
        m_options.paths[kind].push_back(path);
    // SwitchlessCompare leaves a mode other than 0 alone, so the old choice has to be cleared
    // before it can choose again.
    if (!m_modeSwitched)
        m_compareMode = 0;
    SwitchlessCompare();
}

void zdxCmdLineProcessor::RewriteRemoteAddresses(
    const std::function<wxString(const wxString&)>& write)
{
    // Folder addresses are rewritten too, and each path keeps its kind, whatever its new text
    // looks like.
    for (auto& [kind, path] : m_options.ordered)
        if (IsRemoteAddress(path))
            path = write(path);
    m_options.paths.clear();
    for (const auto& [kind, path] : m_options.ordered)
        m_options.paths[kind].push_back(path);
}

bool zdxCmdLineProcessor::CheckExtention(const wxString& path, const std::vector<wxString>& list)
{
    std::vector<wxString> entries = list;
    if (entries.empty())
        entries.assign(std::begin(kDefaultTextExtensions), std::end(kDefaultTextExtensions));
    for (const wxString& entry : entries) {
        // "*.txt|Text File" gives ".txt". An entry without "*" or without "|" gives an empty text
        // and is skipped, since every path ends with an empty text.
        const wxString extension = entry.AfterFirst('*').BeforeLast('|');
        if (!extension.empty() && path.EndsWith(extension))
            return true;
    }
    return false;
}

std::vector<wxString> zdxCmdLineProcessor::ModePaths() const
{
    // In a binary mode the sides follow the kind lists, other files before text files, and not the
    // mixed command-line order.
    if (IsBinaryMode(m_compareMode)) {
        std::vector<wxString> paths = m_options.Paths(PARAM_OTHER_FILE);
        const auto& texts = m_options.Paths(PARAM_TEXT_FILE);
        paths.insert(paths.end(), texts.begin(), texts.end());
        return paths;
    }
    // Folders are left out here, while TextModePaths keeps them in their places; SetTitles counts
    // by this list.
    if (m_compareMode == 3 || m_compareMode == 4) {
        std::vector<wxString> paths;
        for (const auto& [kind, path] : m_options.ordered)
            if (TakenAsText(kind))
                paths.push_back(path);
        return paths;
    }
    return FolderModePaths();
}

// The steps build on each other. The mode and sides come first, the read-only merge then replaces
// what they set, and the titles come last because filling the sides writes paths into the same
// panes.
void zdxCmdLineProcessor::ProcessParameter()
{
    if (!m_target)
        return;
    ProcessCompareMode();
    ProcessIgnoreOption();
    ProcessOtherParameters();
    SetFolderCompareMethod();
    SetFolderRecursiveMode();
    SetForceCompareAsTextBin();
    SetShowAllMatchDiff();
    SetReadOnlyMergeMode();
    SetTitles();
}

void zdxCmdLineProcessor::SetReadOnlyMergeMode()
{
    const std::vector<wxString>& texts = m_options.Paths(PARAM_TEXT_FILE);
    if (!m_target || !m_options.readOnlyMerge || texts.size() <= 2)
        return;
    zdSessionDetails& session = m_target->SessionDetails();
    // The sides start as the two input files, so the session still compares them when the copy
    // cannot be made.
    session.SetSidePath(1, texts[0]);
    session.SetSidePath(2, texts[1]);
    // Three text files without a mode switch have chosen mode 4; the third is the output here, so
    // the window goes back to two sides.
    m_target->SwitchCompareMode(3);
    m_target->SetReadOnlyPane(2);
    const wxString& output = texts[2];
    if (CopyReadOnlyMergeOutput(texts[0], texts[1], output) == zdxReadOnlyMergeStart::kCopied) {
        session.SetSidePath(1, output);
        // Read after the copy is made, so it is the time of the new file and not that of the first
        // input.
        session.Side(1).fileTime = ModificationTime(output);
    }
    // The panes show the session's files: the copy, or the first file when none was made.
    m_target->SetPaneText(1, session.Side(1).path);
    m_target->SetPaneText(2, texts[1]);
    m_target->UpdateTabCaption();
}

void zdxCmdLineProcessor::ProcessCompareMode()
{
    // Does nothing when a switch or an earlier call has set the mode. If it is still 0 afterwards,
    // the window is left as it is.
    SwitchlessCompare();
    switch (m_compareMode) {
    case 1:
    case 2:
    case 7:
        SetFolderCompare();
        break;
    case 3:
    case 4:
        SetTextCompare();
        break;
    case 5:
    case 6:
        SetBinaryCompare();
        break;
    default:
        break;
    }
}

// Sides count from 1 and paths from 0. Paths beyond the number of sides are ignored, and sides
// without a path are cleared. The target must be set.
void zdxCmdLineProcessor::FillFileSides(const std::vector<wxString>& paths, int sides,
                                        bool reportMissing)
{
    zdSessionDetails& session = m_target->SessionDetails();
    for (int side = 1; side <= sides; ++side) {
        const size_t index = static_cast<size_t>(side - 1);
        const wxString path = index < paths.size() ? paths[index] : wxString();
        // Such a path is not tested by opening it, and its time is stored as 0.
        const bool fetched = IsRemoteAddress(path) || IsWebAddress(path);
        if (!path.empty() && (fetched || OpenFailureReason(path).empty())) {
            session.SetSidePath(side, path);
            session.Side(side).fileTime = fetched ? 0 : ModificationTime(path);
            m_target->SetPaneText(side, path);
            continue;
        }
        // A file that cannot be opened is said, and its side keeps the path given.
        if (!path.empty() && reportMissing)
            m_target->ReportMissingFile(path);
        // The session side is emptied while the pane shows the path that failed, or nothing when
        // none was given.
        session.ClearSide(side);
        m_target->SetPaneText(side, path);
    }
}

void zdxCmdLineProcessor::SetTextCompare()
{
    m_target->SwitchCompareMode(m_compareMode == 4 ? 4 : 3);
    // In a read-only merge the third path is the output, which need not exist yet; filling it as a
    // side could report it as missing.
    const bool third = m_compareMode == 4 && !m_options.readOnlyMerge;
    FillFileSides(TextModePaths(), third ? 3 : 2, true);
    m_target->UpdateTabCaption();
}

std::vector<wxString> zdxCmdLineProcessor::TextModePaths() const
{
    std::vector<wxString> paths;
    for (const auto& [kind, path] : m_options.ordered)
        if (TakenAsText(kind) || kind == PARAM_FOLDER)
            paths.push_back(path);
    return paths;
}

// A text switch makes every file a text side, one whose content looks binary too; without
// one only the files judged text take part.
bool zdxCmdLineProcessor::TakenAsText(int kind) const
{
    // With "t", a.txt and b.bin fill both sides; without a mode switch b.bin is left out.
    return kind == PARAM_TEXT_FILE || (m_modeSwitched && kind == PARAM_OTHER_FILE);
}

std::vector<wxString> zdxCmdLineProcessor::FolderModePaths() const
{
    std::vector<wxString> paths;
    for (const auto& [kind, path] : m_options.ordered)
        if (kind == PARAM_FOLDER || (kind == PARAM_OTHER_FILE && IsFolderSideArchive(path)))
            paths.push_back(path);
    return paths;
}

// Must pick the same lists as SetTextCompare, SetFolderCompare and SetBinaryCompare, because
// RemoteFolderAnswersMatter compares these sides in place of the real ones.
std::vector<wxString> zdxCmdLineProcessor::SidePaths() const
{
    if (IsFolderMode(m_compareMode))
        return FolderSidePaths();
    if (IsTextMode(m_compareMode))
        return TextModePaths();
    return ModePaths();
}

std::vector<wxString> zdxCmdLineProcessor::FolderSidePaths() const
{
    std::vector<wxString> paths = FolderModePaths();
    // The condition is the exact opposite of the one in FolderModePaths, so each path appears
    // once. With "d", a.txt and then a folder, the folder becomes side 1 and a.txt side 2.
    for (const auto& [kind, path] : m_options.ordered)
        if (kind != PARAM_FOLDER && !(kind == PARAM_OTHER_FILE && IsFolderSideArchive(path)))
            paths.push_back(path);
    return paths;
}

void zdxCmdLineProcessor::SetBinaryCompare()
{
    m_target->SwitchCompareMode(m_compareMode == 6 ? 6 : 5);
    FillFileSides(ModePaths(), 2, true);
    m_target->UpdateTabCaption();
}

void zdxCmdLineProcessor::SetFolderCompare()
{
    const int mode = m_compareMode == 7 ? 7 : m_compareMode == 2 ? 2 : 1;
    m_target->SwitchCompareMode(mode);
    zdSessionDetails& session = m_target->SessionDetails();
    const std::vector<wxString> folders = FolderSidePaths();
    const int sides = mode == 2 ? 3 : 2;
    for (int side = 1; side <= sides; ++side) {
        const size_t index = static_cast<size_t>(side - 1);
        // Unlike FillFileSides, this does not test whether the path can be opened and sets no file
        // time.
        const wxString path = index < folders.size() ? folders[index] : wxString();
        if (path.empty())
            session.ClearSide(side);
        else
            session.SetSidePath(side, path);
        m_target->SetPaneText(side, path);
    }
    m_target->UpdateTabCaption();
}

void zdxCmdLineProcessor::ProcessIgnoreOption()
{
    stTMSIgnoreOptions& ignore = m_target->SessionDetails().m_stIgnore;
    // The reset must come before the switches below, or it would undo the ones given together with
    // "rio". Without it they add to what the session already ignores.
    if (m_options.resetIgnore)
        ResetIgnoreOptions(&ignore);
    if (m_options.ignoreCase)
        ignore.m_ignoreCase = 1;
    if (m_options.ignoreSpaces) {
        ignore.m_ignoreWhiteSpace = 1;
        ignore.m_ignoreTabs = 1;
    }
    if (m_options.ignoreBlankLines)
        ignore.m_ignoreBlankLines = 1;
    if (m_options.ignoreLineTerminators)
        ignore.m_ignoreLineTerminators = 1;
}

void zdxCmdLineProcessor::ProcessOtherParameters()
{
    const int mode = m_target->SessionDetails().m_nCompareMode;
    const bool folder = IsFolderMode(mode);
    if (folder)
        return;
    if (m_options.verticalLayout)
        m_target->ChangeViewLayout(true);
    // With both layout switches given, this second call decides.
    if (m_options.horizontalLayout)
        m_target->ChangeViewLayout(false);
}

void zdxCmdLineProcessor::SetFolderCompareMethod()
{
    // Later tests overwrite earlier ones: "dmb" with "dms" ends at 2. With none given the session
    // keeps its method.
    int& method = m_target->SessionDetails().m_nFolderMethod;
    if (m_options.folderBasic)
        method = 0;
    if (m_options.folderFull)
        method = 1;
    if (m_options.folderSmart)
        method = 2;
}

void zdxCmdLineProcessor::SetFolderRecursiveMode()
{
    if (m_options.recursive)
        m_target->SessionDetails().m_nRecursive = 1;
}

void zdxCmdLineProcessor::SetForceCompareAsTextBin()
{
    // Text wins when both "ft" and "fb" are given.
    if (m_options.forceText)
        m_target->SessionDetails().m_nForceKind = 1;
    else if (m_options.forceBinary)
        m_target->SessionDetails().m_nForceKind = 2;
}

void zdxCmdLineProcessor::SetShowAllMatchDiff()
{
    struct Filter
    {
        bool zdCmdLineOptions::*given;
        int showMode;
        int command;
    };
    // The row order settles conflicts: with "a" and "ne" both filters are applied and both
    // commands queued, and the show mode ends at 1.
    static const Filter kFilters[] = {{&zdCmdLineOptions::showAll, 0, kIdViewAll},
                                      {&zdCmdLineOptions::showMatching, 2, kIdViewMatching},
                                      {&zdCmdLineOptions::showDifferences, 1, kIdViewDifferences}};
    for (const Filter& filter : kFilters)
        if (m_options.*filter.given) {
            m_target->SessionDetails().m_nShowMode = filter.showMode;
            m_target->SetDisplayFilter(filter.showMode);
            m_target->QueueViewCommand(filter.command);
        }
}

void zdxCmdLineProcessor::SetTitles()
{
    const size_t count = ModePaths().size();
    zdSessionDetails& session = m_target->SessionDetails();
    for (int i = 0; i < 3; ++i) {
        // A title needs a path on its side: "title3" with two paths is ignored. The flag is tested
        // and not the text, so an empty title that was given still counts.
        if (!m_options.titleGiven[i] || count < static_cast<size_t>(i + 1))
            continue;
        zdSessionSide& side = session.Side(i + 1);
        side.hasTitle = true;
        side.title = m_options.titles[i];
        // Replaces the path that filling the sides put into this pane.
        m_target->SetPaneText(i + 1, side.title);
    }
    m_target->UpdateTabCaption();
}
