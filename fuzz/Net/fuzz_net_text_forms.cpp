// Listing entries and text lists travel as "|"-joined texts (the batch download's
// index file, stored histories). Whatever such a text holds, reading it is safe, and
// what was read writes a text that reads back to the same value.
#include "Net/forms/FileItemTextForm.h"
#include "Net/forms/ValueTextForms.h"
#include "driver/FuzzInput.h"

namespace {

void CheckEntry(const wxString& text)
{
    orv::FileItem item;
    orv::FromString(item, text);
    wxString written;
    orv::ToString(item, written);
    orv::FileItem again;
    orv::FromString(again, written);
    wxString rewritten;
    orv::ToString(again, rewritten);
    FUZZ_CHECK(rewritten == written);
}

// Empty elements at a list's end do not survive: the written text drops them.
void CheckList(const wxString& text)
{
    wxArrayString list;
    orv::FromString(list, text);
    if (!list.empty() && list.back().empty())
        return;
    wxString written;
    orv::ToString(list, written);
    wxArrayString again;
    orv::FromString(again, written);
    FUZZ_CHECK(again == list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data), size));
    CheckEntry(text);
    CheckList(text);
    return 0;
}
