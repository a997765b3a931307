/*
 * Finds out whether a sibling program is installed by asking the platform layer for its path,
 * where an empty path means it is not, and turns two commands into calls on the main window.
 */
#include "services/SiblingApplications.h"

#include "platform/ProcessLookup.h"
#include "platform/SiblingApps.h"

namespace {

bool Found(zdPlatform::SiblingApp app, wxString& path)
{
    const std::string program = zdPlatform::SiblingAppProgram(app);
    path = wxString::FromUTF8(program);
    return !program.empty();
}

} // namespace

bool IsPellmarkAvaliable(wxString& path)
{
    return Found(zdPlatform::SiblingApp::TextEditor, path);
}

bool IsZandolinAvaliable(wxString& path)
{
    // The second call overwrites path, so it ends with the light edition's result when the full
    // edition is absent.
    return Found(zdPlatform::SiblingApp::FullEdition, path) ||
           Found(zdPlatform::SiblingApp::LightEdition, path);
}

bool is_xe_running()
{
    return zdPlatform::FindProcess("Pellmark");
}

bool IsQuorvellAvaliable(wxString&)
{
    return false;
}

bool IsMorbeckAvaliable(wxString& path)
{
    return Found(zdPlatform::SiblingApp::SecureDelete, path);
}

void OpenTLX(zdxSiblingAppsHost* host, int)
{
    if (host)
        host->ShowIPM_TL();
}

void OpenMRX(zdxSiblingAppsHost* host, int variant)
{
    if (!host)
        return;
    wxString program;
    const bool installed = IsMorbeckAvaliable(program);
    if (!installed && host->HasActiveCompareWindow()) {
        host->ShowIPM_MR();
        return;
    }
    // When the window answers false, the command falls through to the call below and still reaches
    // the tool, without a file.
    if (installed && (variant == 1 || variant == 2) && host->HasActiveCompareWindow() &&
        host->SecureStoreActiveFile(variant))
        return;
    host->ZD_SendFilesToOrvApp(1, wxArrayString(), variant);
}
