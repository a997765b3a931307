// The maker's other applications (application-wide helpers): which are installed, and
// the two commands that address the file finder and the secure-delete tool. None of
// them exists for this platform unless a program path is configured (see
// platform/SiblingApps.h); their information pages still show. User-interface thread.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// True with path set to the text editor's program; false with path emptied.
bool IsPellmarkAvaliable(wxString& path);
// The full edition first, then the light edition; false with path emptied.
bool IsZandolinAvaliable(wxString& path);
// Always false; path is left as it was.
bool IsQuorvellAvaliable(wxString& path);
// True with path set to the secure-delete tool's program; false with path emptied.
bool IsMorbeckAvaliable(wxString& path);
// Whether the text editor runs (a process named "Pellmark").
bool is_xe_running();

// What the two commands need of the main window; the main window implements it.
class zdxSiblingAppsHost
{
public:
    virtual ~zdxSiblingAppsHost() = default;
    virtual bool HasActiveCompareWindow() const = 0;
    // The information pages "Tavoline is not installed" and "Morbeck is not installed".
    virtual void ShowIPM_TL() = 0;
    virtual void ShowIPM_MR() = 0;
    // Hands paths to a sibling product (kind 1: the secure-delete tool); shows the
    // not-installed dialog when it is absent.
    virtual void ZD_SendFilesToOrvApp(int kind, const wxArrayString& paths, int variant) = 0;
    // The secure route of the active text or binary comparison's pane file for the
    // operation (1 encryption, 2 secure storage): false when the window offers none.
    virtual bool SecureStoreActiveFile(int operation) = 0;
};

// The file finder's find-duplicates command: shows its information page. The program
// path and availability flag of the product stay empty and false, so no file or command
// line is ever handed to it.
void OpenTLX(zdxSiblingAppsHost* host, int variant);
// The secure-delete tool's commands (variants 0 secure deletion, 1 encryption, 2 secure
// storage, 3 the tool itself, 4 its protected store): nothing without a main window.
// Not installed: the information page with a compare window active, otherwise the
// not-installed dialog. Installed: encryption and secure storage take the active pane's
// file where the window has one; the others start the tool with no file.
void OpenMRX(zdxSiblingAppsHost* host, int variant);
