// Text files with NUL bytes inside their lines, as a crashed writer or a tool that pads
// records leaves them: the panes draw each line whole, a NUL as its mark, the
// comparison and the in-line highlights go on past the NUL, and the status counts
// what GNU diff -a lists.
#include "EndToEndFixture.h"
#include "GnuDiff.h"
#include "LineChanges.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

namespace {

using namespace std::string_literals;

// The line's first space, after the date of a dpkg log line, becomes a NUL.
std::string NulAfterDate(const std::string& line)
{
    std::string out = line;
    const size_t space = out.find(' ');
    if (space != std::string::npos)
        out[space] = '\0';
    return out;
}

class NulBytes : public EndToEnd
{
protected:
    // What a row shows as UTF-8, and its differing characters.
    static std::pair<std::string, std::string> Shown(zdxSessionPage& page, int pane, int item)
    {
        const textview::RowContent row = Row(page, pane, item);
        std::string differing;
        for (const textview::TextRun& run : row.runs)
            if (run.differs)
                differing +=
                    wxString(row.line.text.substr(static_cast<size_t>(run.begin),
                                                  static_cast<size_t>(run.end - run.begin)))
                        .utf8_string();
        return {wxString(row.line.text).utf8_string(), differing};
    }
    // The rightmost pixel of a row of the painted pane that is not the row's background.
    static int InkRight(zdxSessionPage& page, int pane, int item)
    {
        CListCtrlText3Ex& view = *page.PaneView(pane);
        const wxSize size = view.GetClientSize();
        wxBitmap bitmap(size);
        {
            wxMemoryDC dc(bitmap);
            view.PaintRows(dc, size);
        }
        const wxImage image = bitmap.ConvertToImage();
        const int h = view.RowHeight();
        const int top = (item - view.GetTopRow()) * h;
        const auto pixel = [&](int x, int y) {
            return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        };
        const wxColour background = pixel(size.x - 4, top + h / 2);
        int right = -1;
        for (int y = top + 1; y < top + h - 1; ++y)
            for (int x = view.TextLeft(); x < size.x - 4; ++x)
                if (pixel(x, y) != background)
                    right = std::max(right, x);
        return right;
    }
};

// Only "alpha" was drawn, though the lines were marked different.
TEST_F(NulBytes, TheRestOfTheLineIsDrawnAndItsDifferenceHighlighted)
{
    const std::string a = Put("a.txt", "alpha\0beta\nalpha\n"s);
    const std::string b = Put("b.txt", "alpha\0BETA\nalpha\n"s);
    zdxSessionPage& page = Compared({a, b});
    EXPECT_EQ(Status(), PairStatus(1, CountsOf(GnuDiffHunks(a, b, {"-a"}))));
    EXPECT_EQ(Shown(page, 1, 0), std::make_pair("alpha\u00A4beta"s, "beta"s));
    EXPECT_EQ(Shown(page, 2, 0), std::make_pair("alpha\u00A4BETA"s, "BETA"s));
    EXPECT_EQ(PaneText(page, 1), TempDir::ReadFile(a));

    // On the screen: the first row reaches some five characters past the second's
    // "alpha".
    wxClientDC dc(page.PaneView(1));
    dc.SetFont(page.PaneView(1)->GetFont());
    const int advance = dc.GetTextExtent("a").x;
    ASSERT_GT(advance, 0);
    for (int pane = 1; pane <= 2; ++pane)
        EXPECT_GT(InkRight(page, pane, 0), InkRight(page, pane, 1) + 4 * advance) << pane;
}

// Lines that differ only after a NUL, a NUL in every place of a line, and NULs on both
// sides of a change: the highlights mark the changed characters, nothing before them.
TEST_F(NulBytes, InLineHighlightsComparePastEveryNul)
{
    struct Pair
    {
        std::string first, second;
        std::string shownFirst, shownSecond;
        std::string differingFirst, differingSecond;
    };
    const Pair pairs[] = {
        {"\0\0key\0one\n"s, "\0\0key\0six\n"s, "\u00A4\u00A4key\u00A4one",
         "\u00A4\u00A4key\u00A4six", "one", "six"},
        {"id=7\0\0\0name=Ann\0\n"s, "id=7\0\0\0name=Bob\0\n"s,
         "id=7\u00A4\u00A4\u00A4name=Ann\u00A4", "id=7\u00A4\u00A4\u00A4name=Bob\u00A4", "Ann",
         "Bob"},
        {"x\0y\n"s, "x\0\0y\n"s, "x\u00A4y", "x\u00A4\u00A4y", "", "\u00A4"},
    };
    std::string first, second;
    for (const Pair& pair : pairs) {
        first += pair.first + "same line\n";
        second += pair.second + "same line\n";
    }
    zdxSessionPage& page = Compared({Put("a.txt", first), Put("b.txt", second)});
    for (size_t i = 0; i < std::size(pairs); ++i) {
        const int item = 2 * static_cast<int>(i);
        EXPECT_EQ(Shown(page, 1, item),
                  std::make_pair(pairs[i].shownFirst, pairs[i].differingFirst))
            << i;
        EXPECT_EQ(Shown(page, 2, item),
                  std::make_pair(pairs[i].shownSecond, pairs[i].differingSecond))
            << i;
        EXPECT_EQ(Shown(page, 1, item + 1), std::make_pair("same line"s, ""s)) << i;
    }
}

// A real log with NULs inside many lines: the comparison counts what diff -a lists,
// with and without case ignored, and the panes hold the files' bytes.
TEST_F(NulBytes, StatusCountsWhatGnuDiffListsOnTheWholeLines)
{
    const std::string firstText = EveryNthLine(Fixture("dpkg-old.txt"), 3, &NulAfterDate);
    const std::string secondText =
        EveryNthLine(EveryNthLine(Fixture("dpkg-new.txt"), 3, &NulAfterDate), 7, &Upper);
    const std::string a = Put("first.txt", firstText);
    const std::string b = Put("second.txt", secondText);
    for (const bool ignoreCase : {false, true}) {
        SCOPED_TRACE(ignoreCase ? "-i" : "plain");
        std::vector<std::string> options = {"-a"};
        std::vector<std::string> args = {a, b};
        if (ignoreCase) {
            options.push_back("-i");
            args.insert(args.begin(), "-i");
        }
        const DiffCounts expected = CountsOf(GnuDiffHunks(a, b, options));
        ASSERT_GT(expected.blocks, 0);
        zdxSessionPage& page = Compared(args);
        EXPECT_EQ(Status(), PairStatus(1, expected));
        EXPECT_EQ(PaneText(page, 1), firstText);
        EXPECT_EQ(PaneText(page, 2), secondText);
    }
}

} // namespace
