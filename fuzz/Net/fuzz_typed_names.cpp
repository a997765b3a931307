// Texts a person types into the remote file dialog: the names of its file-name field
// and the pattern of its filter. Input: a byte choosing the server type, then the
// typed names on the first line, a filter pattern on the second and a listed name on
// the third. Every entry belongs to the account and has a folder; a pattern that does
// not compile filters nothing.
#include "Net/wx/model/RemoteNamePattern.h"
#include "Net/wx/model/TypedFileNames.h"
#include "driver/FuzzInput.h"

#include <wx/tokenzr.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto serverType = static_cast<orv::ServerType>(data[0] % 16);
    const wxString text = TextOf(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const wxArrayString lines = wxStringTokenize(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    const wxString typed = lines.empty() ? wxString() : lines[0];

    orv::FileItemList items;
    orv::ParseFTPFileList(serverType, "ACCOUNT", "/home/u", typed, nullptr, items);
    FUZZ_CHECK(items.size() <= typed.Freq('"') / 2 + 1);
    for (const orv::FileItem& item : items) {
        FUZZ_CHECK(item.accountId == "ACCOUNT");
        FUZZ_CHECK(item.type == orv::FileItemTypeFile);
    }

    // Long names only make a backtracking pattern slow; names on servers are short.
    if (lines.size() < 3 || lines[2].length() > 64)
        return 0;
    const orv::RemoteNamePattern pattern(lines[1]);
    orv::FileItem listed;
    listed.name = lines[2];
    const bool shown = pattern.Shows(listed);
    FUZZ_CHECK(!pattern.IsInvalid() || shown);
    listed.type = orv::FileItemTypeDirectory;
    FUZZ_CHECK(pattern.Shows(listed));
    return 0;
}
