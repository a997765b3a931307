// The toolkit's file names made the program's own: a file whose name holds any byte is
// reached through the toolkit's own calls with the text its folder listing gave.
#include "Config/NativeFileNames.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <string>
#include <vector>

namespace {

class NativeFileNamesTest : public ::testing::Test
{
protected:
    void SetUp() override { NativeFileNames::Install(); }
};

// One name for each byte a name can hold, and names in which bytes of UTF-8 and bytes
// that are not sit together or stand for a character of the escape range.
std::vector<std::string> HostileNames()
{
    std::vector<std::string> names;
    for (int byte = 1; byte <= 0xFF; ++byte)
        if (byte != '/')
            names.push_back("n" + std::string(1, static_cast<char>(byte)));
    names.push_back("caf\xC3\xA9 caf\xE9");
    names.push_back("\xF4\x8F\xB2\x80\xF4\x8F\xB3\xBF");
    names.push_back("trail\xC3");
    names.push_back("\xED\xA0\x80\xC0\x80");
    return names;
}

} // namespace

TEST_F(NativeFileNamesTest, EveryNameIsReachedThroughTheToolkit)
{
    TempDir dir;
    for (const std::string& name : HostileNames()) {
        const std::string bytes = dir.Path() + "/" + name;
        TempDir::WriteFile(bytes, name);
        const wxString text(FromNativeBytes(bytes));
        EXPECT_EQ(std::string(text.fn_str()), bytes);
        EXPECT_EQ(wxString(bytes.c_str(), *wxConvFileName), text);
        EXPECT_TRUE(wxFileExists(text)) << name;
        wxFFile file(text, "rb");
        wxString read;
        ASSERT_TRUE(file.IsOpened()) << name;
        std::string content(name.size(), '\0');
        EXPECT_EQ(file.Read(&content[0], content.size()), content.size());
        EXPECT_EQ(content, name);
    }
}

// A buffer too small is refused; a length given converts a zero inside too.
TEST_F(NativeFileNamesTest, LengthsAreThoseOfTheConvertedText)
{
    const NativeFileNames conversion;
    const std::string bytes("a\xFF\0b", 4);
    wchar_t wide[8] = {};
    EXPECT_EQ(conversion.ToWChar(wide, 8, bytes.data(), bytes.size()), 4u);
    EXPECT_EQ(wide[1], static_cast<wchar_t>(kNativeByteEscape + 0xFF));
    EXPECT_EQ(wide[2], L'\0');
    EXPECT_EQ(conversion.ToWChar(wide, 3, bytes.data(), bytes.size()), wxCONV_FAILED);
    EXPECT_EQ(conversion.ToWChar(nullptr, 0, "ab"), 3u) << "the closing zero counts";
    char narrow[8] = {};
    EXPECT_EQ(conversion.FromWChar(narrow, 8, wide, 4), 4u);
    EXPECT_EQ(std::string(narrow, 4), bytes);
    EXPECT_EQ(conversion.FromWChar(nullptr, 0, L"\u00E9"), 3u);
}
