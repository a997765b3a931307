// Which file a click on a folder row previews, by the row's kind, its sides and the
// side clicked; a kind not known yet is asked of the detector from the first side that
// has the file; an archive side's member is previewed from its unpacked copy.
#include "foldersession/FolderPreviewPath.h"
#include "folders/FileKindDetector.h"
#include "folders/directory_result_file_data.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScriptedDetector : public FileKindDetector
{
public:
    explicit ScriptedDetector(unsigned char found) : m_found(found) {}
    void Detect(const wxString& path, unsigned char& kind, unsigned char) override
    {
        asked = path;
        kind = m_found;
    }
    wxString asked;

private:
    unsigned char m_found;
};

} // namespace

TEST(FolderPreviewPathTest, TheClickedSidesTextFileIsPreviewed)
{
    std::wstring folders[3] = {L"/a/x/", L"/b/x/", L"/c/x/"};
    std::wstring name = L"it's \"odd\".txt";
    const struct
    {
        const char* what;
        bool folder;
        uint8_t kind;
        uint64_t present;
        int mode;
        int side;
        unsigned archives; // bit s: side s + 1 is an archive
        uint8_t detected;  // the detector's answer
        const wchar_t* path;
        const wchar_t* asked;
    } cases[] = {
        {"text on the clicked side", false, 1, 0x3, 1, 2, 0, 0, L"/b/x/it's \"odd\".txt", L""},
        {"the first side that has it", false, 1, 0x2, 1, -1, 0, 0, L"/b/x/it's \"odd\".txt", L""},
        {"the clicked side lacks it", false, 1, 0x2, 1, 1, 0, 0, L"", L""},
        {"a binary file", false, 2, 0x3, 1, 1, 0, 0, L"", L""},
        {"a folder", true, 4, 0x3, 1, 1, 0, 0, L"", L""},
        {"kind found as text", false, 0, 0x2, 1, 2, 0, 1, L"/b/x/it's \"odd\".txt",
         L"/b/x/it's \"odd\".txt"},
        {"kind found as binary", false, 0, 0x3, 1, 2, 0, 2, L"", L"/a/x/it's \"odd\".txt"},
        {"an archive side", false, 1, 0x3, 1, 1, 0x1, 0, L"/unpacked/1/a/x/it's \"odd\".txt", L""},
        {"the first side is an archive", false, 1, 0x3, 1, -1, 0x1, 0,
         L"/unpacked/1/a/x/it's \"odd\".txt", L""},
        {"a kind found from the unpacked copy", false, 0, 0x1, 1, 1, 0x1, 1,
         L"/unpacked/1/a/x/it's \"odd\".txt", L"/unpacked/1/a/x/it's \"odd\".txt"},
        {"a member that does not unpack", false, 1, 0x2, 1, 2, 0x2, 0, L"", L""},
        {"the third side of 3-way", false, 1, 0x7, 2, 3, 0, 0, L"/c/x/it's \"odd\".txt", L""},
        {"a third side in 2-way", false, 1, 0x7, 1, 3, 0, 0, L"", L""},
        {"no such side", false, 1, 0x7, 2, 4, 0, 0, L"", L""},
    };
    // Side 1's members unpack below /unpacked/1; side 2's do not.
    const ArchiveMemberCopy unpack = [](int side, const wxString& name, const wxString& folder) {
        return side == 1 ? "/unpacked/1" + folder + name : wxString();
    };
    for (const auto& c : cases) {
        directory_result_file_data row{};
        row.name = name.data();
        row.file_kind = c.kind;
        row.status = c.present | (c.folder ? ZdStatusBit(ZD_ST_FOLDER) : 0);
        for (int s = 0; s < 3; ++s)
            row.path[s] = folders[s].data();
        const bool archive[3] = {(c.archives & 1) != 0, (c.archives & 2) != 0,
                                 (c.archives & 4) != 0};
        ScriptedDetector detector(c.detected);
        EXPECT_EQ(FolderPreviewPath(row, c.side, c.mode, archive, detector, unpack), c.path)
            << c.what;
        EXPECT_EQ(detector.asked, c.asked) << c.what;
        if (c.kind == 0)
            EXPECT_EQ(row.file_kind, c.detected) << c.what << ": the kind is kept";
    }
}
