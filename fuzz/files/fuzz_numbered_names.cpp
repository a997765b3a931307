// Numbered file names for saves beside existing files, and the slashes at a path's
// ends. Input: a byte of switches, the name of a file to create first, then the
// name asked for, one per line, both in a folder of the run. The name given back
// must be free, lie in the same folder and keep the extension.
#include "driver/FuzzInput.h"
#include "files/GeneratedFileName.h"
#include "files/PathEnds.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>

namespace {

const TempDir& NamesFolder()
{
    static const TempDir folder("/dev/shm");
    return folder;
}

// A plain name of the folder: no separators, no "." or "..", no zero, and short
// enough for the file system with a number added.
wxString LeafOf(const std::string& bytes)
{
    wxString name = TextOf(bytes).BeforeFirst(wxUniChar(0));
    name.Replace("/", "_");
    return name.empty() || name == "." || name == ".." ? wxString("file") : name.Left(60);
}

bool Exists(const wxString& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path.ToStdString(wxConvUTF8), ignored).type() !=
           std::filesystem::file_type::not_found;
}

void CheckSlashes(const wxString& path)
{
    for (int atStart = 0; atStart <= 1; ++atStart) {
        const wxString added = AddRemoveSlashes(path, 1, atStart);
        const wxString removed = AddRemoveSlashes(path, 0, atStart);
        FUZZ_CHECK(path.empty() ? added.empty() && removed.empty()
                                : added.length() - path.length() <= 1 &&
                                      path.length() - removed.length() <= 1);
        FUZZ_CHECK(path.empty() || (atStart ? added.StartsWith("/") : added.EndsWith("/")));
        FUZZ_CHECK(AddRemoveBackSlashes(path, true, atStart) == added);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    const wxString folder = wxString::FromUTF8(NamesFolder().Path()) + "/";
    const wxString existing = folder + LeafOf(input.Field());
    const wxString asked = folder + LeafOf(input.Field());
    CheckSlashes(TextOf(input.Rest()));
    CheckSlashes(asked);

    std::error_code ignored;
    if (switches & 1)
        std::filesystem::create_directory(existing.ToStdString(wxConvUTF8), ignored);
    else
        std::ofstream(existing.ToStdString(wxConvUTF8)) << "x";

    const wxString avoid = asked;
    const wxString created =
        CreateFileName(asked, switches & ZD_FILENAME_TRY_BARE_NAME, &avoid, nullptr, switches & 2);
    FUZZ_CHECK(created.StartsWith(folder) && created.Mid(folder.length()).Find('/') == wxNOT_FOUND);
    FUZZ_CHECK(created == asked ? !Exists(asked) : !Exists(created));

    wxString unique;
    const bool isFile = switches & 4;
    FUZZ_CHECK(GetUniqueNameByNum(asked, unique, isFile));
    FUZZ_CHECK(unique.StartsWith(folder) && (unique == asked || !Exists(unique)));

    std::filesystem::remove_all(existing.ToStdString(wxConvUTF8), ignored);
    return 0;
}
