// A UTF-16 file holding a lone surrogate, which iconv refuses as well, compared with a
// plain text file: the window names the file it could not read and its status does
// not read as a finished comparison.
#include "EndToEndFixture.h"
#include "support/Iconv.h"

namespace {

struct UndecodableCase
{
    const char* name;
    std::string bytes; // mark included
    int badPane;
};

// "line one\nline two\n" in UTF-16 with its mark and a unit inserted before the
// last line end; little-endian unless bigEndian.
std::string Utf16WithUnit(const std::string& unit, bool bigEndian = false)
{
    const std::string text = "line one\nline two";
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const auto put = [&](char c) {
        out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    };
    for (char c : text)
        put(c);
    out += unit;
    put('\n');
    return out;
}

const UndecodableCase kUndecodableCases[] = {
    {"LoneHighSurrogateFirst", Utf16WithUnit("\x3D\xD8"), 1},
    {"LoneLowSurrogateSecond", Utf16WithUnit(std::string("\x00\xDC", 2)), 2},
    {"BigEndianLoneLowSurrogateFirst", Utf16WithUnit(std::string("\xDC\x00", 2), true), 1},
    {"BigEndianLoneHighSurrogateSecond", Utf16WithUnit("\xD8\x3D", true), 2},
};

class UndecodableFile : public EndToEnd, public ::testing::WithParamInterface<UndecodableCase>
{
};

TEST_P(UndecodableFile, IsNamedAndTheStatusDoesNotSayComplete)
{
    const UndecodableCase& c = GetParam();
    ASSERT_EQ(Iconv(c.bytes, "UTF-16", "UTF-8"), "<iconv failed>");
    const std::string bad = Put("bad.txt", c.bytes);
    const std::string good = Put("good.txt", "line one\nline two\n");
    prompts.AnswerBox(zdxANSWER_OK);
    zdxSessionPage& page = Compared(c.badPane == 1 ? std::vector<std::string>{bad, good}
                                                   : std::vector<std::string>{good, bad});
    ASSERT_EQ(prompts.boxes.size(), 1u) << "no message about the unreadable file; status "
                                        << Status() << ", pane " << PaneText(page, c.badPane);
    EXPECT_NE(prompts.boxes[0].text.Find(wxString::FromUTF8(bad)), wxNOT_FOUND)
        << prompts.boxes[0].text;
    const std::string status = Status();
    EXPECT_EQ(status.find("Complete"), std::string::npos) << status;
    EXPECT_NE(status.find("failed"), std::string::npos) << status;
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, UndecodableFile, ::testing::ValuesIn(kUndecodableCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
