#include "ORVThemes/ThemeStartup.h"

#include "Config/zdConfig.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeLoader.h"
#include "common/SimpleLogger.h"
#include "platform/UserFolders.h"

namespace orvThemes {

wxString ThemeStartup::GetDefaultThemeDir()
{
    return zdConfig::ConfigPath(true) + "DefaultThemeFiles";
}

wxString ThemeStartup::GetCustomThemeDir()
{
    return zdConfig::ConfigPath(true) + "CustomThemeFiles";
}

bool ThemeStartup::Prepare()
{
    bool ok = true;
    for (const wxString& folder : {GetDefaultThemeDir(), GetCustomThemeDir()}) {
        std::string error;
        if (!zdPlatform::CreatePrivateFolders(std::string(folder.fn_str()), &error)) {
            SimpleLogger(__FILE__, __LINE__, true).Log(wxString::FromUTF8(error));
            ok = false;
        }
    }
    ThemeLibrary::Init(Theme::MODE_COMPARE);
    ThemeLoader::LoadDefaultThemeOverrides(GetDefaultThemeDir());
    return ok;
}

void ThemeStartup::LoadThemes()
{
    ThemeLibrary& library = ThemeLibrary::Get();
    library.LoadDefaultThemes(ThemeLibrary::MIDNIGHT);
    ThemeLoader::LoadDefaultThemeOverrides(GetDefaultThemeDir());
    ThemeLoader::LoadCustomThemes(GetCustomThemeDir());

    const wxString& stored = zdConfig::Instance()->m_selectedTheme;
    if (stored.empty())
        return;
    for (auto entry = library.begin(); entry != library.end(); ++entry)
        if (wxString::FromUTF8((*entry)->name_) == stored) {
            library.SetCurrentIterator(entry);
            return;
        }
}

} // namespace orvThemes
