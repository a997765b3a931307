// The custom theme folder is the user's and is scanned at every start. Input: entries,
// each a kind byte and a name up to a zero byte, and for a file of bytes its content
// up to the next zero byte. Every theme added is named after a theme file directly in
// the folder, with a name that may become a file name again, and points at that file;
// every other theme file is skipped and said so; subfolders and files of other names
// are not read.
#include "ORVThemes/Theme.h"
#include "ORVThemes/ThemeFile.h"
#include "ORVThemes/ThemeLibrary.h"
#include "ORVThemes/ThemeLoader.h"
#include "common/Utf8Check.h"
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "support/TempDir.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>

namespace {

enum ThemeKind
{
    kTheme,  // a theme file holding a theme
    kBytes,  // a theme file holding the input's bytes
    kFolder, // a folder named like a theme file, with a theme inside
    kOther,  // a theme in a file of another extension
    kLink,   // a link named like a theme file to a theme outside the folder
    kThemeKinds
};

std::string ThemeText()
{
    static const std::string text = orvThemes::Theme().Dump();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    TempDir root;
    const std::string folder = root.File("themes");
    ::mkdir(folder.c_str(), 0700);
    const std::string outside = root.File("outside.xe-theme");
    TempDir::WriteFile(outside, ThemeText());

    std::set<std::string> names;
    std::set<std::string> themeFiles; // regular theme files, by file name
    std::size_t readable = 0;         // themes with a name fit for a file
    while (!input.Empty() && names.size() < 8) {
        const ThemeKind kind = static_cast<ThemeKind>(input.Byte() % kThemeKinds);
        std::string name = input.Field('\0').substr(0, 40);
        const std::string bytes = kind == kBytes ? input.Field('\0') : std::string();
        for (char& c : name)
            if (c == '/')
                c = '_';
        name += kind == kOther ? ".theme" : ".xe-theme";
        if (!names.insert(name).second)
            continue;
        const std::string path = folder + "/" + name;
        switch (kind) {
        case kTheme:
            TempDir::WriteFile(path, ThemeText());
            themeFiles.insert(name);
            readable += orvThemes::ThemeFile::IsValidThemeName(name.substr(0, name.size() - 9)) &&
                        orv::IsWellFormedUtf8(name);
            break;
        case kBytes:
            TempDir::WriteFile(path, bytes);
            themeFiles.insert(name);
            break;
        case kFolder:
            ::mkdir(path.c_str(), 0700);
            TempDir::WriteFile(path + "/inside.xe-theme", ThemeText());
            break;
        case kOther:
            TempDir::WriteFile(path, ThemeText());
            break;
        default:
            if (::symlink(outside.c_str(), path.c_str()) == 0)
                themeFiles.insert(name);
            break;
        }
    }

    orvThemes::ThemeLibrary::Init(orvThemes::Theme::MODE_EDITOR);
    orvThemes::ThemeLibrary& library = orvThemes::ThemeLibrary::Get();
    const std::size_t before = library.size();
    const wxArrayString skipped =
        orvThemes::ThemeLoader::LoadCustomThemes(wxString::FromUTF8(folder));
    std::size_t added = 0;
    for (auto& item : library) {
        if (item->customFile_.empty())
            continue;
        ++added;
        FUZZ_CHECK(orvThemes::ThemeFile::IsValidThemeName(item->name_));
        const std::string file = item->customFile_;
        FUZZ_CHECK(file.compare(0, folder.size() + 1, folder + "/") == 0);
        const std::string fileName = file.substr(folder.size() + 1);
        FUZZ_CHECK(fileName.find('/') == std::string::npos);
        struct stat info;
        FUZZ_CHECK(::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode));
        FUZZ_CHECK(fileName == item->name_ + ".xe-theme");
        FUZZ_CHECK(themeFiles.count(fileName) == 1);
    }
    FUZZ_CHECK(library.size() == before + added);
    FUZZ_CHECK(added >= readable);
    for (const wxString& path : skipped)
        FUZZ_CHECK(wxFileName(path).GetPath() == wxString::FromUTF8(folder));
    orvThemes::ThemeLibrary::Done();
    return 0;
}
