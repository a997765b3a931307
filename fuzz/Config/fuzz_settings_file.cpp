// Both settings files are user files. Input: the main file, a zero byte, then the
// volatile file. Any bytes must load (version gate and reset included), every
// group's keys must list and read, and what a save writes must load back to the
// same settings.
#include "Config/zdConfig.h"
#include "driver/FuzzInput.h"
#include "driver/SettingsInput.h"

#include <wx/log.h>

#include <set>
#include <type_traits>
#include <vector>

namespace {

// Every setting in its stored form. A list's trailing empty items are not read
// back (by design; an item that is not hexadecimal reads as one), so they are left
// out here.
std::vector<wxString> StoredTexts(const zdConfig& config)
{
    std::vector<wxString> texts;
    for (const zdSettingRow& row : config.Settings())
        std::visit(
            [&](auto* member) {
                wxString text;
                ToString(*member, text, row.param, row.param2);
                if (std::is_same_v<std::decay_t<decltype(*member)>, wxArrayString>)
                    text = text.substr(0, text.find_last_not_of('|') + 1);
                texts.push_back(text);
            },
            row.member);
    return texts;
}

void CheckGroupListing(zdConfig& config)
{
    std::set<wxString> groups;
    for (const zdSettingRow& row : config.Settings())
        groups.insert(wxString(row.group) + (row.isVolatile ? "\1" : ""));
    for (const wxString& entry : groups) {
        const bool isVolatile = entry.EndsWith("\1");
        const wxString group = isVolatile ? entry.BeforeLast('\1') : entry;
        wxArrayString keys;
        config.GetGroupKeys(group, keys, isVolatile);
        for (const wxString& key : keys)
            config.GetString(group, key, "<none>", isVolatile);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    wxLogNull quiet;
    FuzzInput input(data, size);
    const std::string main = input.Field('\0');
    zdConfig& config = settings_input::Load(main, input.Rest());
    CheckGroupListing(config);
    const std::vector<wxString> loaded = StoredTexts(config);
    const bool written = config.Flush();
    zdConfig::Cleanup();

    if (written) {
        const std::vector<wxString> again = StoredTexts(*zdConfig::Instance());
        FUZZ_CHECK(again == loaded);
        zdConfig::Cleanup();
    }
    settings_input::Clear();
    return 0;
}
