// The preview's reader on files the test writes: decodings against iconv, the files it
// leaves alone, a file changed under the same path, and the cap against head -c.
#include "sidepanes/model/FilePreviewReader.h"

#include "support/Iconv.h"
#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Each test writes files into a temporary folder, has one FilePreviewReader read them and compares
// text, outcome and remembered path. The reader carries state from call to call, the last file it
// read, so the order of reads within a test matters. Expected text comes from iconv and head
// instead of the reader's own code, and this helper turns the shown text into UTF-8 so that both
// sides compare byte for byte.
std::string Utf8(const wxString& text)
{
    // The length goes along with the pointer, so a zero byte in the text would be kept and not end
    // the string.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// GoogleTest builds a new fixture for each test, so a test starts with a reader that has read
// nothing yet.
class PreviewReader : public ::testing::Test
{
protected:
    wxString Path(const std::string& name) const { return wxString::FromUTF8(dir.File(name)); }
    // The reader's text of a new file holding bytes.
    std::string Shown(const std::string& name, const std::string& bytes)
    {
        TempDir::WriteFile(dir.File(name), bytes);
        // Starts with other text, so a reader that answered Read without replacing it would fail
        // the comparison, for an empty file too.
        wxString text = "old";
        EXPECT_EQ(reader.Read(Path(name), text), FilePreviewReader::Outcome::Read) << name;
        EXPECT_EQ(reader.Path(), Path(name));
        return Utf8(text);
    }
    TempDir dir;
    FilePreviewReader reader;
};

TEST_F(PreviewReader, TextEqualsIconvOfTheFile)
{
    // Holds characters of two and of three UTF-8 bytes, C3 A9 and E2 82 AC, so a decoder that took
    // bytes for characters would show.
    const std::string words = "caf\xC3\xA9 \xE2\x82\xAC 5\nna\xC3\xAFve line two\n";
    struct Row
    {
        const char* name;
        std::string bytes;
        // The encoding named to iconv. Plain UTF-16 takes the byte order from the mark, FF FE or
        // FE FF, and drops the mark, so the expected text holds none.
        const char* from;
    } const rows[] = {
        {"utf8.txt", words, "UTF-8"},
        {"le.txt", "\xFF\xFE" + Iconv(words, "UTF-8", "UTF-16LE"), "UTF-16"},
        {"be.txt", "\xFE\xFF" + Iconv(words, "UTF-8", "UTF-16BE"), "UTF-16"},
        // Windows-1252's printable bytes of 0x80 to 0x9F.
        {"cp1252.txt", "quote \x93x\x94 dash \x96 euro \x80 \x8A\x9F\ncaf\xE9\n", "WINDOWS-1252"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Shown(row.name, row.bytes), Iconv(row.bytes, row.from, "UTF-8")) << row.name;
}

TEST_F(PreviewReader, AZeroByteDoesNotCutTheText)
{
    // The length 8 is given because the literal taken as a C string would end after abc. The zero
    // byte is shown as U+2400, in UTF-8 E2 90 80. The expected literal is split after it, since
    // the letters of def would otherwise be read as more hex digits.
    EXPECT_EQ(Shown("zero.txt", std::string("abc\0def\n", 8)), "abc\xE2\x90\x80"
                                                               "def\n");
}

TEST_F(PreviewReader, AnEmptyFileShowsEmptyTextAndIsRemembered)
{
    EXPECT_EQ(Shown("empty.txt", ""), "");
    wxString text = "kept";
    // An empty file counts as read, so the second call answers Same and leaves the caller's text
    // as it was.
    EXPECT_EQ(reader.Read(Path("empty.txt"), text), FilePreviewReader::Outcome::Same);
    EXPECT_EQ(text, "kept");
}

TEST_F(PreviewReader, FoldersAndMissingPathsLeaveTextAndPathAlone)
{
    // A good read first gives the reader a path to keep; without it the checks of Path() below
    // could not tell a kept path from one never set.
    Shown("a.txt", "first\n");
    ::mkdir(dir.File("folder").c_str(), 0700);
    for (const char* name : {"folder", "missing.txt"}) {
        wxString text = "kept";
        EXPECT_EQ(reader.Read(Path(name), text), FilePreviewReader::Outcome::NotAFile) << name;
        EXPECT_EQ(text, "kept");
        EXPECT_EQ(reader.Path(), Path("a.txt"));
    }
}

TEST_F(PreviewReader, TheSamePathIsReadAgainOnlyAfterItChanged)
{
    Shown("a.txt", "first\n");
    wxString text = "kept";
    // Nothing has touched the file since Shown read it, so the reader does not fill the text
    // again.
    EXPECT_EQ(reader.Read(Path("a.txt"), text), FilePreviewReader::Outcome::Same);
    EXPECT_EQ(text, "kept");

    // The same size, another time.
    TempDir::WriteFile(dir.File("a.txt"), "FIRST\n");
    // Two writes in quick succession may carry nearly the same time, so touch moves this one far
    // into the past.
    ASSERT_EQ(ProgramOutput({"touch", "-d", "2001-02-03 04:05:06", dir.File("a.txt")}), "");
    EXPECT_EQ(reader.Read(Path("a.txt"), text), FilePreviewReader::Outcome::Read);
    EXPECT_EQ(Utf8(text), "FIRST\n");

    // A rewrite of another size within the same second.
    TempDir::WriteFile(dir.File("a.txt"), "a longer text\n");
    // The modification time is the same as before; what differs is the size, 14 bytes after 6.
    ASSERT_EQ(ProgramOutput({"touch", "-d", "2001-02-03 04:05:06", dir.File("a.txt")}), "");
    EXPECT_EQ(reader.Read(Path("a.txt"), text), FilePreviewReader::Outcome::Read);
    EXPECT_EQ(Utf8(text), "a longer text\n");

    // The file has not changed, so without Forget the next call would answer Same and the cleared
    // text would stay empty.
    reader.Forget();
    text.clear();
    EXPECT_EQ(reader.Read(Path("a.txt"), text), FilePreviewReader::Outcome::Read);
    EXPECT_EQ(Utf8(text), "a longer text\n");
}

TEST_F(PreviewReader, ALargeFileIsReadOnlyUpToTheCap)
{
    const std::string path = dir.File("large.txt");
    std::string lines;
    // Writes at least 4096 bytes more than the cap, so the cut falls among real lines and not in
    // the hole behind them.
    for (int i = 0; lines.size() < FilePreviewReader::kCap + 4096; ++i)
        lines += "line " + std::to_string(i) + " of the large file\n";
    TempDir::WriteFile(path, lines);
    // Growing the file this way writes no data. The LL keeps the shift in 64 bits, since 2 GiB is
    // one more than a signed 32-bit number can hold.
    ASSERT_EQ(::truncate(path.c_str(), 2LL << 30), 0); // 2 GiB, the rest a hole

    wxString text;
    ASSERT_EQ(reader.Read(Path("large.txt"), text), FilePreviewReader::Outcome::Read);
    // The text alone would not show whether the reader had gone on past the cap and dropped the
    // rest.
    EXPECT_EQ(reader.BytesRead(), FilePreviewReader::kCap);
    const std::string head =
        ProgramOutput({"head", "-c", std::to_string(FilePreviewReader::kCap), path});
    ASSERT_EQ(head.size(), FilePreviewReader::kCap);
    // The lines are plain ASCII, so the shown text has one UTF-8 byte for each byte of the file
    // and can be split at head.size().
    const std::string shown = Utf8(text);
    ASSERT_GT(shown.size(), head.size());
    EXPECT_EQ(shown.substr(0, head.size()), head);
    // The cut line last, on a line of its own.
    const std::string rest = shown.substr(head.size());
    // A newline goes before the notice only if the head does not end in one already, so exactly
    // one of the two bytes is a newline.
    EXPECT_EQ(rest[0] == '\n', head.back() != '\n');
    // The search starts at 1 to skip that newline; finding no other means the notice is a single
    // line with nothing below it.
    EXPECT_EQ(rest.find('\n', 1), std::string::npos);
    EXPECT_NE(rest.find("1 MiB"), std::string::npos);
}

} // namespace
