// The folder listing: which rows each report type lists, column widths from headers
// and from every row (listed or not), "none" for empty cells, the 22-column limit.
#include "reports/FolderListingReport.h"

#include "reports/ReportOut.h"

#include "ReportSessionFake.h"

#include <gtest/gtest.h>

namespace {

// Collects what WriteFolderListing writes in memory, so the cases can compare exact bytes. The
// returned record is handed on only if the caller passed a result.
std::string Listing(const ReportFolderFake& folder, unsigned reportType,
                    stFolderListing* result = nullptr)
{
    std::string bytes;
    ReportOut out(true, [&bytes](const char* data, size_t length, std::string*) {
        bytes.append(data, length);
        return true;
    });
    const stFolderListing listing = WriteFolderListing(folder, reportType, out);
    // ReportOut may still hold text, so flush before bytes is read.
    out.Flush();
    if (result)
        *result = listing;
    return bytes;
}

TEST(FolderListing, WhichRowsEachReportTypeLists)
{
    struct Case
    {
        int bits;
        unsigned type;
        bool listed;
    };
    // Bits 1 and 2 each go with the type of the same number: a row with bits 3 is listed under
    // type 1 and under type 2. Bit 8 is listed under every type tried here, 3 and 7 included,
    // while 0 and 4 are left out even under type 0.
    const Case cases[] = {
        {1, 0, true}, {1, 1, true},  {1, 2, false}, {1, 3, false}, {2, 0, true},  {2, 1, false},
        {2, 2, true}, {2, 3, false}, {8, 0, true},  {8, 1, true},  {8, 2, true},  {8, 3, true},
        {8, 7, true}, {0, 0, false}, {3, 1, true},  {3, 2, true},  {4, 0, false}, {0, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsFolderRowListed(c.bits, c.type), c.listed)
            << "bits " << c.bits << " type " << c.type;
}

TEST(FolderListing, WidthsHeaderAndRows)
{
    ReportFolderFake folder;
    folder.headers = {"File/Folder", "Size", "File/Folder", "Size"};
    folder.rows = {
        {2, {"same.txt", "10", "same.txt", "10"}},
        {1, {"only-on-the-first-side.txt", "1234567", "", ""}},
    };
    stFolderListing result;
    // Each column is as wide as its longest text: 26 for the unlisted name, 7 for 1234567, 11 and
    // 4 from the headings. With the opening bar and blank and three characters after each column,
    // the header is 2 + 29 + 10 + 14 + 7 = 62 long, and so are the dashed lines.
    const std::string header = "| File/Folder                | Size    | File/Folder | Size | ";
    const std::string dashes = std::string(header.size(), '-') + "\r\n";
    // The unlisted row still widens its columns; empty cells read "none".
    EXPECT_EQ(Listing(folder, 2, &result),
              dashes + header + "\r\n" + dashes +
                  "| same.txt                   | 10      | same.txt    | 10   |\r\n");
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.header, wxString(header));
    EXPECT_EQ(Listing(folder, 1), dashes + header + "\r\n" + dashes +
                                      "| only-on-the-first-side.txt | 1234567 | none        |"
                                      " none |\r\n");
}

TEST(FolderListing, EdgesOfTheTable)
{
    ReportFolderFake narrow;
    narrow.headers = {"A", "B"};
    narrow.rows = {{1, {"", "x"}}};
    // A column narrower than "none" is not padded; the line keeps no trailing blank.
    EXPECT_EQ(Listing(narrow, 0), "----------\r\n| A | B | \r\n----------\r\n| none | x |\r\n");

    // Without headings there are no columns, yet each listed row still gets its bar.
    ReportFolderFake bare;
    bare.rows = {{1, {}}, {2, {}}};
    EXPECT_EQ(Listing(bare, 0), "--\r\n| \r\n--\r\n|\r\n|\r\n");

    // Headings without a row write nothing at all, not even the dashed lines.
    ReportFolderFake empty;
    empty.headers = {"File/Folder"};
    stFolderListing result;
    EXPECT_EQ(Listing(empty, 0, &result), "");
    EXPECT_FALSE(result.written);

    // Columns a to v are kept; w, x and y are dropped from headings and row alike.
    ReportFolderFake wide;
    for (int c = 0; c < 25; ++c)
        wide.headers.push_back(std::string(1, static_cast<char>('a' + c)));
    wide.rows = {{8, std::vector<std::string>(25, "v")}};
    std::string header = "| ";
    std::string row = "| ";
    for (int c = 0; c < 22; ++c) {
        header += std::string(1, static_cast<char>('a' + c)) + " | ";
        row += "v | ";
    }
    // Only the header keeps the blank after its last bar.
    row.pop_back();
    const std::string dashes = std::string(header.size(), '-') + "\r\n";
    EXPECT_EQ(Listing(wide, 3), dashes + header + "\r\n" + dashes + row + "\r\n");
}

TEST(FolderListing, EachRowIsOneLineWhateverItsNames)
{
    ReportFolderFake folder;
    folder.headers = {"Name", "Size", "Name", "Size"};
    folder.rows = {
        {1, {"two\nlines", "1", "two\nlines", "2"}},
        {1, {"cr\rtab\t", "3", "", ""}},
        {8, {"../sub\\x", "", "../sub\\x", ""}},
        {2, {"bad\xFF", "4", "bad\xFF", "4"}},
    };
    // The first name has 9 characters but takes 10 once its line end is written as a backslash and
    // an n. A backslash in a name is doubled, so it cannot be taken for such an escape.
    const std::string header = "| Name       | Size | Name       | Size | ";
    const std::string dashes = std::string(header.size(), '-') + "\r\n";
    // Escaped cells set the widths too, so the columns stay aligned.
    EXPECT_EQ(Listing(folder, 0), dashes + header + "\r\n" + dashes +
                                      "| two\\nlines | 1    | two\\nlines | 2    |\r\n"
                                      "| cr\\rtab\\t  | 3    | none       | none |\r\n"
                                      "| ../sub\\\\x  | none | ../sub\\\\x  | none |\r\n"
                                      "| bad\\xFF    | 4    | bad\\xFF    | 4    |\r\n");
}

} // namespace
