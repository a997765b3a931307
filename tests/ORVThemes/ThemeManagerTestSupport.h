// A theme library with the built-in themes, two theme folders in a fresh temporary
// folder and a host that records what the theme manager asked of the application.
#pragma once

#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeManagerHost.h"
#include "ThemeTestSupport.h"
#include "support/TempDir.h"

#include <sys/stat.h>

#include <string>
#include <vector>

namespace themeTest {

// Stands in for the application: calls without a result are counted or logged, and the two folder
// getters return whatever the test stored. The folders are empty strings until someone sets them,
// as ThemeFolders does.
class RecordingHost : public orvThemes::ThemeManagerHost
{
public:
    void ApplyNewTheme() override { ++applied; }
    void AddThemesToMenuBar() override { ++menuRebuilt; }
    wxString GetDefaultThemeDir() override { return defaultDir; }
    wxString GetCustomThemeDir() override { return customDir; }
    void cfgSetSelectedTheme(const wxString& name) override { selectedNames.push_back(name); }

    int applied = 0;
    int menuRebuilt = 0;
    wxString defaultDir;
    wxString customDir;
    std::vector<wxString> selectedNames;
};

// The constructor creates both folders before it hands their paths to the host, so a test can
// write theme files at once. Theme files written there are not loaded by this class; the library
// starts with just the default themes.
class ThemeFolders
{
public:
    ThemeFolders()
    {
        ::mkdir(DefaultDir().c_str(), 0700);
        ::mkdir(CustomDir().c_str(), 0700);
        library.Library().LoadDefaultThemes(orvThemes::ThemeLibrary::MIDNIGHT);
        host.defaultDir = wxString::FromUTF8(DefaultDir());
        host.customDir = wxString::FromUTF8(CustomDir());
    }

    std::string DefaultDir() const { return temp.File("DefaultThemeFiles"); }
    std::string CustomDir() const { return temp.File("CustomThemeFiles"); }
    std::string DefaultFile(const std::string& name) const
    {
        return DefaultDir() + "/" + name + ".xe-theme";
    }
    std::string CustomFile(const std::string& name) const
    {
        return CustomDir() + "/" + name + ".xe-theme";
    }

    // Returns the first entry with that name in library order, or end() when there is none, so
    // compare with end() before dereferencing.
    orvThemes::ThemeLibrary::iterator Find(const std::string& name)
    {
        auto& themes = library.Library();
        for (auto entry = themes.begin(); entry != themes.end(); ++entry)
            if ((*entry)->name_ == name)
                return entry;
        return themes.end();
    }

    // Declared first, so it is built before the paths are needed and destroyed after the library
    // and the host.
    TempDir temp;
    LibraryScope library;
    RecordingHost host;
};

} // namespace themeTest
