// The translations folder is scanned at every start, and its subfolders' names pick
// the interface language. Input: entries, each a kind byte and a name up to a zero
// byte (a kind with bit 7 set takes a known locale name from the name's first byte
// instead). Every language found is a subfolder directly inside the folder, given
// with its separator, holding both catalogs and named as the toolkit names that
// language; every such subfolder is found. A system code of any text picks a known
// language or none.
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "mainframe/zdxLanguages.h"
#include "support/TempDir.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

namespace {

enum CatalogKind
{
    kBoth,        // a folder with both catalogs
    kProgramOnly, // only the program's catalog
    kToolkitOnly, // only the toolkit's
    kEmpty,       // no catalog
    kPlainFile,   // a plain file
    kCatalogDirs, // both names, as folders
    kCatalogKinds
};

const char* const kLocales[] = {"de", "fr_FR", "pt_BR", "zh_TW", "sr@latin", "C", "en", "xx"};

void MakeEntry(const std::string& path, CatalogKind kind)
{
    if (kind == kPlainFile) {
        TempDir::WriteFile(path, "not a folder");
        return;
    }
    ::mkdir(path.c_str(), 0700);
    if (kind == kBoth || kind == kProgramOnly)
        TempDir::WriteFile(path + "/zdx.mo", "catalog");
    if (kind == kBoth || kind == kToolkitOnly)
        TempDir::WriteFile(path + "/wxstd.mo", "catalog");
    if (kind == kCatalogDirs) {
        ::mkdir((path + "/zdx.mo").c_str(), 0700);
        ::mkdir((path + "/wxstd.mo").c_str(), 0700);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    const std::uint8_t codeLength = input.Byte() % 16;
    std::string code;
    for (std::uint8_t i = 0; i < codeLength && !input.Empty(); ++i)
        code += static_cast<char>(input.Byte());
    const int fromCode = LanguageOfCode(TextOf(code));
    FUZZ_CHECK(fromCode == wxLANGUAGE_UNKNOWN || wxLocale::GetLanguageInfo(fromCode) != nullptr);

    TempDir root;
    const std::string folder = root.File("translations");
    ::mkdir(folder.c_str(), 0700);
    std::set<std::string> names;
    std::set<wxString> expected;
    while (!input.Empty() && names.size() < 10) {
        const std::uint8_t kindByte = input.Byte();
        std::string name = input.Field('\0').substr(0, 32);
        if (kindByte & 0x80)
            name = kLocales[name.empty() ? 0 : static_cast<unsigned char>(name[0]) % 8];
        for (char& c : name)
            if (c == '/')
                c = '_';
        if (name.empty() || name == "." || name == ".." || !names.insert(name).second)
            continue;
        const CatalogKind kind = static_cast<CatalogKind>((kindByte & 0x7F) % kCatalogKinds);
        MakeEntry(folder + "/" + name, kind);
        const wxString wide = wxString::FromUTF8(name);
        const wxLanguageInfo* info = wide.empty() ? nullptr : wxLocale::FindLanguageInfo(wide);
        if (kind == kBoth && info && info->Language != wxLANGUAGE_UNKNOWN)
            expected.insert(wxString::FromUTF8(folder) + "/" + wide + "/");
    }

    const zdxLanguageMap found = GetAvailableLanguages(wxString::FromUTF8(folder));
    std::set<wxString> paths;
    for (const auto& [language, path] : found) {
        FUZZ_CHECK(expected.count(path) == 1);
        const wxString name = path.Mid(folder.size() + 1).BeforeLast('/');
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        FUZZ_CHECK(info && info->Language == language);
        paths.insert(path);
    }
    // Two names of one language give it once; every other folder with both is found.
    std::set<int> languages;
    for (const wxString& path : expected)
        languages.insert(
            wxLocale::FindLanguageInfo(path.Mid(folder.size() + 1).BeforeLast('/'))->Language);
    FUZZ_CHECK(found.size() == languages.size());
    FUZZ_CHECK(GetAvailableLanguages(wxString::FromUTF8(root.File("none"))).empty());
    return 0;
}
