// Real text with characters beyond the 16-bit range (emoji, CJK extension B) in
// UTF-16 files of either byte order, with and without a byte-order mark, LF or CR LF:
// the status counts what GNU diff lists on the UTF-8 text, a line holding surrogate
// pairs edited in place is saved in the file's own form, and Save As UTF-8 writes
// what iconv makes of the file.
#include "ChosenSaveAs.h"
#include "EndToEndFixture.h"
#include "FileVariants.h"
#include "GnuDiff.h"

#include <memory>

namespace {

const FileVariant kUtf16Forms[] = {
    {"Utf16LeBom", "UTF-16LE", true},
    {"Utf16BeBom", "UTF-16BE", true},
    {"Utf16LeBomCrLf", "UTF-16LE", true, true},
    {"Utf16BeBomCrLf", "UTF-16BE", true, true},
    {"Utf16Le", "UTF-16LE"},
    {"Utf16BeCrLf", "UTF-16BE", false, true},
};

// U+1F600, U+20BB7, U+1F44D, U+2A6A5 (four bytes in UTF-8, a surrogate pair in UTF-16).
const char* const kBeyondBmp[] = {"\xF0\x9F\x98\x80", "\xF0\xA0\xAE\xB7", "\xF0\x9F\x91\x8D",
                                  "\xF0\xAA\x9A\xA5"};
const char kSupplementaryTyped[] =
    "  * \xF0\xA0\xAE\xB7\xE9\x87\x8E\xE5\xAE\xB6 \xF0\x9F\x98\x80 fixed \xF0\x9F\x91\x8D";

// The text with a character beyond the 16-bit range after every third line, chosen by
// the line's own length so that lines both files share stay equal.
std::string WithSupplementaryCharacters(const std::string& text)
{
    std::string out;
    for (const std::string& line : SplitLines(text)) {
        const size_t end = line.find_first_of("\r\n");
        const std::string body = line.substr(0, end);
        out += body;
        if (body.size() % 3 == 0)
            out += std::string(" ") + kBeyondBmp[body.size() % 4];
        if (end != std::string::npos)
            out += line.substr(end);
    }
    return out;
}

class SupplementaryCharacters : public EndToEnd, public ::testing::WithParamInterface<FileVariant>
{
protected:
    // What a pane shows of its file's lines: UTF-16 BE is of the Mac family, which holds a
    // CR as CR LF (a CR LF then as CR LF LF).
    static std::string Shown(zdxSessionPage& page, int pane)
    {
        std::string text = PaneText(page, pane);
        for (size_t at = 0; (at = text.find("\r\n\n", at)) != std::string::npos; at += 2)
            text.erase(at + 2, 1);
        return text;
    }
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText =
            WithLineEnds(GetParam(), WithSupplementaryCharacters(Fixture("changelog-old.txt")));
        secondText =
            WithLineEnds(GetParam(), WithSupplementaryCharacters(Fixture("changelog-new.txt")));
        first = Put("first.txt", EncodeLines(GetParam(), firstText));
        second = Put("second.txt", EncodeLines(GetParam(), secondText));
        hunks = GnuDiffHunks(Put("first.utf8", firstText), Put("second.utf8", secondText));
    }
    // The row of pane 1 showing the first line both files share that holds a
    // character beyond the 16-bit range, the next line in the row below; its 0-based
    // line in editedLine.
    int RowOfSharedLineBeyondBmp(zdxSessionPage& page)
    {
        const std::vector<std::string> lines = SplitLines(firstText);
        const std::vector<std::string> others = SplitLines(secondText);
        for (int item = 0; item < page.PaneView(1)->GetItemCount(); ++item) {
            const textview::RowContent row = Row(page, 1, item);
            if (row.realLine <= 0 || ShowsDifference(page, 1, item))
                continue;
            const std::string& line = lines[row.realLine - 1];
            if (line.find("\xF0") != std::string::npos &&
                Row(page, 1, item + 1).realLine == row.realLine + 1 &&
                std::find(others.begin(), others.end(), line) != others.end()) {
                editedLine = row.realLine - 1;
                return item;
            }
        }
        return -1;
    }
    std::string FirstWithEditedLine(const std::string& text) const
    {
        std::vector<std::string> lines = SplitLines(firstText);
        std::string& old = lines[editedLine];
        old = text + old.substr(old.find_first_of("\r\n"));
        std::string out;
        for (const std::string& each : lines)
            out += each;
        return out;
    }

    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
    int editedLine = -1;
};

TEST_P(SupplementaryCharacters, StatusCountsWhatGnuDiffListsAndThePanesShowTheText)
{
    zdxSessionPage& page = Compared({first, second});
    const DiffCounts expected = CountsOf(hunks);
    ASSERT_GE(expected.blocks, 5);
    EXPECT_EQ(Status(), PairStatus(1, expected));
    EXPECT_EQ(Shown(page, 1), firstText);
    EXPECT_EQ(Shown(page, 2), secondText);
}

TEST_P(SupplementaryCharacters, ALineWithSurrogatePairsEditedInPlaceSavesInTheFilesForm)
{
    zdxSessionPage& page = Compared({first, second});
    const int row = RowOfSharedLineBeyondBmp(page);
    ASSERT_GE(row, 0);
    const std::string line = SplitLines(firstText)[editedLine];
    EXPECT_EQ(EditRow(page, row, kSupplementaryTyped), line.substr(0, line.find_first_of("\r\n")));
    const std::string expected = FirstWithEditedLine(kSupplementaryTyped);
    EXPECT_EQ(Shown(page, 1), expected);
    ASSERT_TRUE(Save(page));
    EXPECT_EQ(TempDir::ReadFile(first), EncodeLines(GetParam(), expected));
}

TEST_P(SupplementaryCharacters, SavedAsUtf8ItIsWhatIconvMakesOfTheFile)
{
    zdxSessionPage& page = Compared({first, second});
    const std::string target = files.File("saved-as.txt");
    stSaveFormat format;
    format.encoding = ENC_UTF8;
    page.SetSaveAsChooser(std::make_unique<ChosenSaveAs>(target, format));
    Click(*page.PaneView(1), 40, 5);
    ASSERT_TRUE(Run(page, kSaveAs));
    std::string bytes = TempDir::ReadFile(first);
    if (GetParam().bom)
        bytes.erase(0, 2);
    EXPECT_EQ(TempDir::ReadFile(target), Iconv(bytes, GetParam().encoding, "UTF-8"));
}

TEST_P(SupplementaryCharacters, ACopiedLineIsItsOwnText)
{
    zdxSessionPage& page = Compared({first, second});
    const int row = RowOfSharedLineBeyondBmp(page);
    ASSERT_GE(row, 0);
    EXPECT_EQ(CopiedRows(page, 1, row, row + 1), SplitLines(firstText)[editedLine]);
}

// The same file as another editor writes it in the other byte order, with a mark.
TEST_P(SupplementaryCharacters, TheTextInTheOtherByteOrderHasNoDifference)
{
    FileVariant other = GetParam();
    other.encoding = std::string(other.encoding) == "UTF-16LE" ? "UTF-16BE" : "UTF-16LE";
    other.bom = true;
    const std::string copy = Put("other-order.txt", EncodeLines(other, firstText));
    zdxSessionPage& page = Compared({first, copy});
    EXPECT_EQ(Status(), PairStatus(1, 0, 0, 0));
    EXPECT_EQ(Shown(page, 2), firstText);
    // With line ends drawn as marks, both panes draw each row alike.
    textview::RowOptions marks;
    marks.showLineTerminators = true;
    for (int item = 0; item < page.PaneView(1)->GetItemCount(); ++item)
        EXPECT_EQ(
            textview::ReadFileRow(*page.TextController(), nullptr, 1, item, false, marks).line.text,
            textview::ReadFileRow(*page.TextController(), nullptr, 2, item, false, marks).line.text)
            << "row " << item;
}

INSTANTIATE_TEST_SUITE_P(Forms, SupplementaryCharacters, ::testing::ValuesIn(kUtf16Forms),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
