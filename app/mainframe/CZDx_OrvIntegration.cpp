/*
 * Sends paths to companion programs, or asks for an information page when the program is not
 * found. Both send functions look for the program first, turn the paths into UTF-8 and let Start
 * build and launch the command. Showing a page and launching go through two replaceable functions:
 * without a page shower nothing is shown, and without a starter StartDetached is used.
 */
#include "mainframe/CZDx_OrvIntegration.h"

#include "platform/DetachedProcess.h"
#include "platform/SiblingApps.h"
#include "services/SiblingApplications.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace {

CZDx_OrvIntegration::PageShower& Shower()
{
    // A local static is created on first use, so setting it does not depend on the initialization
    // order of other source files.
    static CZDx_OrvIntegration::PageShower shower;
    return shower;
}

zdPlatform::ProgramStarter& Starter()
{
    static zdPlatform::ProgramStarter starter;
    return starter;
}

bool Start(const std::string& program, const std::vector<std::string>& options,
           const std::vector<std::string>& files)
{
    std::vector<std::string> argv = zdPlatform::SiblingAppCommand(program, files);
    if (argv.empty())
        return false;
    // The options go in behind the first entry, ahead of the rest. The empty check above has to
    // come first, since begin() + 1 is invalid on an empty vector.
    argv.insert(argv.begin() + 1, options.begin(), options.end());
    return Starter() ? Starter()(argv) : zdPlatform::StartDetached(argv);
}

std::vector<std::string> Utf8(const wxArrayString& paths, size_t limit, bool existingOnly)
{
    std::vector<std::string> files;
    for (const wxString& path : paths) {
        // Only accepted paths count: with a limit of 3, two missing files at the front do not use
        // up places.
        if (files.size() == limit)
            break;
        if (path.empty() || (existingOnly && !wxFileName::Exists(path)))
            continue;
        files.push_back(path.utf8_string());
    }
    return files;
}

} // namespace

void CZDx_OrvIntegration::SetPageShower(PageShower shower)
{
    Shower() = std::move(shower);
}

void CZDx_OrvIntegration::SetProgramStarter(zdPlatform::ProgramStarter starter)
{
    Starter() = std::move(starter);
}

bool CZDx_OrvIntegration::ZD_SendFilesToOrvApp(const wxArrayString* paths, int type, int mode)
{
    if (!paths || type <= 0)
        return false;
    const bool finder = type == kFileFinder;
    // Any other positive type goes to the secure-delete program.
    const std::string program = zdPlatform::SiblingAppProgram(
        finder ? zdPlatform::SiblingApp::FileFinder : zdPlatform::SiblingApp::SecureDelete);
    if (program.empty()) {
        ShowNotInstalledDlg(finder ? kPageFileFinder : kPageSecureDelete);
        return false;
    }
    // The mode matters only here: 1 passes --add, other values pass -p.
    if (finder)
        return Start(program, {mode == 1 ? "--add" : "-p"}, Utf8(*paths, 3, true));
    return Start(program, {}, Utf8(*paths, paths->size(), false));
}

bool CZDx_OrvIntegration::SendFilesToEditor(const wxArrayString& paths)
{
    wxString program;
    if (!IsPellmarkAvaliable(program)) {
        ShowInformationPage(kPageEditor);
        return false;
    }
    return Start(program.utf8_string(), {}, Utf8(paths, paths.size(), false));
}

void CZDx_OrvIntegration::ShowNotInstalledDlg(int kind)
{
    if (Shower())
        Shower()(kind, true);
}

void CZDx_OrvIntegration::ShowInformationPage(int kind)
{
    if (Shower())
        Shower()(kind, false);
}

wxString CZDx_OrvIntegration::InformationPage(int kind, const wxString& shareFolder,
                                              const wxString& languageFolder)
{
    const wxString folder = languageFolder.empty() ? shareFolder : languageFolder;
    const wxString name = kind == kPageFileFinder     ? "ipm_TL"
                          : kind == kPageSecureDelete ? "ipm_MR"
                                                      : "ipm_XE";
    // For kPageFileFinder and the folder /share this gives /share/ipm_TL/ipm_TL.html; a kind that
    // matches neither test above gets the ipm_XE page.
    return folder + "/" + name + "/" + name + ".html";
}

wxString CZDx_OrvIntegration::NotInstalledTitle(int kind)
{
    if (kind == kPageSecureDelete)
        return _("Morbeck is not installed");
    if (kind == kPageFileFinder)
        return _("Tavoline is not installed");
    return _("Pellmark is not installed");
}
