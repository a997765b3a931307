// Files whose kind or encoding their bytes alone could mislead, opened from the
// command line under the built-in extension table: each opens as text and the panes
// show what iconv makes of the file as what it really is. ASCII holding one NUL is
// not UTF-16; a 4-byte Windows-1252 word is not UTF-8; a log with a block of NULs
// is text by its extension; UTF-16 text of long lines with an unknown extension is
// text by its content.
#include "EndToEndFixture.h"
#include "support/Iconv.h"

namespace {

using namespace std::string_literals;

struct EvidenceFile
{
    const char* name;
    const char* fileName;
    std::string (*text)(); // the file's text in UTF-8
    const char* encoding;  // what the file really is, to iconv
    const char* mark;      // bytes before the text
};

std::string ServerLog(int from, int lines)
{
    std::string log;
    for (int i = from; i < from + lines; ++i)
        log += "2026-12-18 00:" + std::to_string(10 + i % 50) + ":07.512 INFO  [worker-" +
               std::to_string(i % 8) + "] GET /api/v1/items?page=" + std::to_string(i) +
               "&size=50 completed in " + std::to_string(3 + i % 97) + " ms, status=200\n";
    return log;
}

const EvidenceFile kFiles[] = {
    // 38 bytes of ASCII, one NUL.
    {"AsciiWithOneNul", "main.c",
     [] { return "int main(void) { return 0; }\n"s + '\0' + "// end \n"; }, "UTF-8", ""},
    {"FourByteWindows1252Word", "word.txt", [] { return "caf\xC3\xA9"s; }, "WINDOWS-1252", ""},
    {"LogWithANulBlock", "server.log",
     [] { return ServerLog(0, 200) + std::string(4096, '\0') + ServerLog(200, 20); }, "UTF-8", ""},
    {"Utf16LeOfLongLines", "trace.u16", [] { return ServerLog(0, 150); }, "UTF-16LE", ""},
    {"Utf16BeOfLongLinesWithMark", "trace.u16b", [] { return ServerLog(0, 150); }, "UTF-16BE",
     "\xFE\xFF"},
};

void PrintTo(const EvidenceFile& file, std::ostream* out)
{
    *out << file.name;
}

class FileEncodingEvidence : public EndToEnd, public ::testing::WithParamInterface<EvidenceFile>
{
};

TEST_P(FileEncodingEvidence, OpensAsTextShowingWhatIconvMakesOfIt)
{
    const EvidenceFile& file = GetParam();
    const std::string text = file.text();
    const std::string bytes = file.mark + Iconv(text, "UTF-8", file.encoding);
    ASSERT_EQ(Iconv(bytes.substr(std::string(file.mark).size()), file.encoding, "UTF-8"), text);
    // The second file: the same with its first line changed, in the same form.
    const std::string other = "// changed\n" + text.substr(text.find('\n') + 1);
    const std::string first = Put(std::string("a-") + file.fileName, bytes);
    const std::string second =
        Put(std::string("b-") + file.fileName, file.mark + Iconv(other, "UTF-8", file.encoding));
    zdxSessionPage& page = Compared({first, second});
    ASSERT_EQ(page.GetCompareMode(), 3);
    EXPECT_EQ(PaneText(page, 1), text);
    EXPECT_EQ(PaneText(page, 2), other);
}

INSTANTIATE_TEST_SUITE_P(Files, FileEncodingEvidence, ::testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
