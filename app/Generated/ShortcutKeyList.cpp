#include "Generated/ShortcutKeyList.h"

#include <wx/tokenzr.h>

namespace {

constexpr int k_keyMaps = 5;

} // namespace

wxString GetAssosiatedShortcutKey(int index, const wxString& keyList)
{
    if (index < 0 || index >= k_keyMaps)
        return wxString();
    const wxArrayString texts = wxStringTokenize(keyList, ":", wxTOKEN_RET_EMPTY_ALL);
    const size_t count = texts.size();
    if (count == 0)
        return wxString();
    const size_t lastGroup = (count - 1) / k_keyMaps * k_keyMaps;
    const size_t position = lastGroup + static_cast<size_t>(index);
    return position < count ? texts[position] : wxString();
}
