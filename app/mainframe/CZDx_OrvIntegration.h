// Hands files to the maker's other products and shows their information pages. On this
// platform a product counts as installed only when a configured path names an
// executable file; it is then started from an argument vector, never a shell. A missing
// product gets its information page instead, and nothing is handed over.
#pragma once

#include "platform/DocumentOpener.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <functional>

class CZDx_OrvIntegration
{
public:
    virtual ~CZDx_OrvIntegration() = default;

    // Product types of a hand-over.
    static constexpr int kSecureDelete = 1;
    static constexpr int kFileFinder = 2;
    // Page kinds: 0 the secure-delete tool, 1 the file finder, any other the editor.
    static constexpr int kPageSecureDelete = 0;
    static constexpr int kPageFileFinder = 1;
    static constexpr int kPageEditor = 2;

    // Shows a page kind, for a hand-over of paths or as one of the main window's own
    // pages; the window side installs it, tests put their own.
    using PageShower = std::function<void(int kind, bool handOver)>;
    static void SetPageShower(PageShower shower);
    // Starts programs; tests put a fake. Empty: the platform's own.
    static void SetProgramStarter(zdPlatform::ProgramStarter starter);

    // True when the product of type was started with the paths; false (with its page
    // shown when it is missing) otherwise. For the file finder mode 1 adds the paths
    // to its list ("--add"), any other mode opens them ("-p"); only its first three
    // existing paths go over.
    static bool ZD_SendFilesToOrvApp(const wxArrayString* paths, int type, int mode);
    // The text editor with the given files, or its page.
    static bool SendFilesToEditor(const wxArrayString& paths);
    // The page of a product missing for a hand-over of paths.
    static void ShowNotInstalledDlg(int kind);
    // The main window's page of a product missing for one of its commands.
    static void ShowInformationPage(int kind);
    // The find-duplicates commands use the program's own window.
    static int IsTLXAvailable(int) { return -1; }

    // The page file of a kind under the shared folder (or the language's resource
    // folder when it is given), and the dialog's title.
    static wxString InformationPage(int kind, const wxString& shareFolder,
                                    const wxString& languageFolder);
    static wxString NotInstalledTitle(int kind);
};
