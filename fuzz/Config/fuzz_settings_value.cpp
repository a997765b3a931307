// Settings files are user-editable: every value text must read without a crash,
// and what the writer produces must read back as the same value.
#include "Config/SettingsValueText.h"

#include <cstdint>
#include <cstdlib>

namespace {

template <typename T> T ReadBack(const T& value, const wxString& param)
{
    wxString text;
    ToString(value, text, param, wxString());
    T again{};
    FromString(again, text, param, wxString());
    return again;
}

template <typename T> void CheckSettingsValue(const wxString& text, const wxString& param)
{
    T value{};
    FromString(value, text, param, wxString());
    if (!(ReadBack(value, param) == value))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString input = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    const wxString param = input.BeforeFirst('\n');
    const wxString text = input.AfterFirst('\n');
    CheckSettingsValue<bool>(text, param);
    CheckSettingsValue<int>(text, param);
    CheckSettingsValue<long long>(text, param);
    CheckSettingsValue<unsigned char>(text, param);
    CheckSettingsValue<wxString>(text, param);
    CheckSettingsValue<wxRect>(text, param);

    // A list round-trips up to each item's first NUL (the hex form of an item ends
    // there), unless its last item is then empty (trailing empty items are dropped by
    // design) or the fill rule widens a single item.
    wxArrayString list;
    FromString(list, text, wxString(), wxString());
    wxArrayString stored;
    for (const wxString& item : list)
        stored.Add(item.BeforeFirst(wxUniChar(0)));
    if (!stored.empty() && !stored.Last().empty() && !(ReadBack(list, wxString()) == stored))
        std::abort();
    return 0;
}
