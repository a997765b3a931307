// File types from paths: folder comparisons and the command line hand any name to
// the detection. Input: a byte of switches, a file name on the first line, then the
// file's bytes. The name is tried as given (below a folder of the run) and as a
// file written there; every answer must be a type, and an extension learnt from the
// content must be known at the next look-up.
#include "driver/FuzzInput.h"
#include "files/ArchiveKinds.h"
#include "files/FileExtensionTable.h"
#include "files/FileTypeDetection.h"
#include "files/PathClassification.h"
#include "support/TempDir.h"

#include <wx/filename.h>

#include <algorithm>

#include <unistd.h>

namespace {

// In memory: the table file is synced at every write.
const TempDir& Folder()
{
    static const TempDir folder("/dev/shm");
    return folder;
}

// The built-in table in its file form, read into every run's table.
const std::string& BuiltInTable()
{
    static const std::string bytes = [] {
        FileExtensionTable table(Folder().File("built-in.exf"));
        table.LoadInitialExtensions(0);
        return table.ExtensionFileBytes();
    }();
    return bytes;
}

bool IsType(unsigned char type)
{
    return type == 1 || type == 2 || type == 4 || type == 5;
}

void CheckDetection(const wxString& path, std::uint8_t switches, bool written)
{
    FileExtensionTable table(Folder().File("ZDExts32.exf"));
    table.ReadExtensionBytes(BuiltInTable());
    const unsigned char hint = switches & 3;
    const bool remember = switches & 4;
    unsigned char type = (switches & 8) ? 4 : 0;
    const bool found = DetectFileType(table, path, type, hint, (switches >> 4) & 1, remember);
    if (!found)
        return;
    FUZZ_CHECK(IsType(type));
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_UNIX);
    // A name without an extension is typed but not learnt ("*." is too short).
    if (written && remember && !(hint & ZD_HINT_FIXED) && type != 4 && !extension.empty()) {
        unsigned char again = 0;
        FUZZ_CHECK(DetectFileType(table, path, again, 0, 0, false) && again == type);
    }
}

void CheckArchiveKinds(const wxString& path)
{
    wxString suffix = "<before>";
    GetArchiveExtension(path, suffix);
    static const char* const kSuffixes[] = {"<before>", "tar.gz", "gz",  "tar.bz2", "bz2",
                                            "tar",      "tgz",    "zip", "rar",     "jar"};
    FUZZ_CHECK(std::find(std::begin(kSuffixes), std::end(kSuffixes), suffix) !=
               std::end(kSuffixes));
    FUZZ_CHECK(CreateProgresDlgArchiveCaption(path).Find('/') == wxNOT_FOUND);
    for (int mode = 0; mode <= 1; ++mode) {
        const int kind = IsArchiveOrFolderOrFile(path, mode);
        FUZZ_CHECK(kind == ZD_PATH_OTHER || kind == ZD_PATH_FOLDER || IsArchive(kind));
    }
    wxString folder = path;
    get_folder_path(folder);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    // No ".." steps: the name stays below the run's folder, away from devices that
    // would block a read.
    wxString name = TextOf(input.Field()).BeforeFirst(wxUniChar(0));
    name.Replace("..", "__");
    const std::string contents = input.Rest();

    const wxString given = wxString::FromUTF8(Folder().Path()) + "/" + name;
    CheckDetection(given, switches, false);
    CheckArchiveKinds(name);
    CheckArchiveKinds(given);

    // The same name's last component as a file of the folder, short enough for the
    // file system.
    wxString leaf = name.AfterLast('/').Left(60);
    if (leaf.empty() || leaf == "." || leaf == "..")
        leaf = "file";
    const wxString file = wxString::FromUTF8(Folder().Path()) + "/" + leaf;
    TempDir::WriteFile(file.ToStdString(wxConvUTF8), contents);
    CheckDetection(file, switches, true);
    ::unlink(file.ToStdString(wxConvUTF8).c_str());
    for (unsigned code = 0; code < 64; ++code)
        FUZZ_CHECK(IsArchive(1ull << code) == (((1ull << code) & 0xFC) != 0));
    return 0;
}
