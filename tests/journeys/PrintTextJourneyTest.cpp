// A text comparison printed as a person prints it (Ctrl+P, the toolkit's dialog, "Print
// to File"), its PDF read back for where each word stands (pdftotext -bbox) and for the
// colour behind it (pdftoppm): the page must read as the window shows the comparison.
#include "journeys/PrintToFile.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <regex>
#include <sys/stat.h>

namespace {

// Two versions of a small source file. Every changed line ends in a word of its own side
// (left... / right...); line 5 is a long comment of numbered words.
std::string Source(bool second)
{
    const std::string side = second ? "rightmark" : "leftmark";
    std::string longLine = "// notes:";
    for (int n = 10; n < 60; ++n)
        longLine += " word" + std::to_string(n);
    std::string text = "// Queue of print jobs kept by the spooler.\n"
                       "#include <deque>\n"
                       "#include <string>\n"
                       "\n" +
                       longLine +
                       "\n"
                       "namespace spool {\n"
                       "\n"
                       "struct Job\n"
                       "{\n"
                       "    std::string owner;\n";
    text += second ? "    int pages = 1; // a job has a page " + side + "\n"
                   : "    int pages = 0; // counted " + side + "\n";
    text += "};\n"
            "\n"
            "class Queue\n"
            "{\n"
            "public:\n"
            "    void Add(const Job& job) { m_jobs.push_back(job); }\n"
            "    bool Empty() const { return m_jobs.empty(); }\n";
    text += second
                ? "    // Jobs of one owner print together, in the order they came: " + side + "\n"
                : "    // Jobs print in the order they came in, one after another: " + side + "\n";
    text += "    int Count() const { return static_cast<int>(m_jobs.size()); }\n"
            "\n"
            "private:\n"
            "    std::deque<Job> m_jobs;\n"
            "};\n"
            "\n"
            "} // namespace spool\n";
    return text;
}

struct Word
{
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
};

// The words of page 1 with their boxes in points.
std::vector<Word> WordsOf(const std::string& pdf)
{
    const std::string html = ProgramOutput({"pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"});
    const std::regex word("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                          "yMax=\"([0-9.]+)\">([^<]*)</word>");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back(Word{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                             std::stod((*it)[4]), (*it)[5]});
    return words;
}

double PageWidth(const std::string& pdf)
{
    std::smatch size;
    const std::string info = ProgramOutput({"pdfinfo", pdf});
    return std::regex_search(info, size, std::regex("Page size:\\s+([0-9.]+) x"))
               ? std::stod(size[1])
               : 0;
}

// Page 1 at 72 dots an inch, so a pixel is a point of the word boxes.
class PagePicture
{
public:
    explicit PagePicture(const std::string& pdf)
    {
        const std::string prefix = pdf + "-picture";
        ProgramOutput({"pdftoppm", "-r", "72", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
        std::ifstream in(prefix + ".ppm", std::ios::binary);
        std::string magic;
        int depth = 0;
        in >> magic >> m_width >> m_height >> depth;
        in.get();
        m_pixels.resize(static_cast<size_t>(m_width) * m_height * 3);
        in.read(m_pixels.data(), static_cast<std::streamsize>(m_pixels.size()));
    }
    // The grey level at a point (red, green and blue are equal on a black-on-white page).
    int Level(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return -1;
        return static_cast<unsigned char>(m_pixels[(static_cast<size_t>(y) * m_width + x) * 3]);
    }

private:
    int m_width = 0, m_height = 0;
    std::vector<char> m_pixels;
};

class PrintTextJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        first = desktop.Home() + "/spool.cpp";
        second = desktop.Home() + "/spool new.cpp";
        TempDir::WriteFile(first, Source(false));
        TempDir::WriteFile(second, Source(true));
        pdf = desktop.Home() + "/output.pdf";
    }

    // The output format of printed results (0 side by side, 3 all frames), as the
    // preferences store it.
    void ChooseFormat(int format)
    {
        const std::string own = desktop.OwnFolder();
        ::mkdir(own.c_str(), 0700);
        TempDir::WriteFile(own + "/zdx.conf", "[Settings]\nConfig\\ Version=5\n[BackupSave]\n"
                                              "Specify\\ Output\\ Formats=" +
                                                  std::to_string(format) + "\n");
    }

    void Print()
    {
        ASSERT_TRUE(desktop.Start({first, second}));
        ASSERT_TRUE(PrintToFile(desktop, pdf));
        words = WordsOf(pdf);
        ASSERT_FALSE(words.empty());
    }

    std::vector<Word> Matching(const std::string& pattern) const
    {
        std::vector<Word> found;
        for (const Word& w : words)
            if (std::regex_search(w.text, std::regex(pattern)))
                found.push_back(w);
        return found;
    }

    // Below the header: the words of the comparison.
    std::vector<Word> Body() const
    {
        const std::vector<Word> top = Matching("^Queue$");
        std::vector<Word> body;
        for (const Word& w : words)
            if (!top.empty() && w.yMin >= top[0].yMin - 1)
                body.push_back(w);
        return body;
    }

    // The text of the words between left and right, read line by line, without its
    // line numbers (the column's leftmost words), difference markers and blanks: what
    // the printed lines say, however they wrap.
    static std::string Joined(const std::vector<Word>& body, double left, double right,
                              bool numbered = true)
    {
        std::vector<Word> column;
        double numbers = right;
        for (const Word& w : body)
            if (w.xMin >= left && w.xMax <= right) {
                column.push_back(w);
                numbers = std::min(numbers, w.xMin);
            }
        std::stable_sort(column.begin(), column.end(), [](const Word& a, const Word& b) {
            return a.yMin + 1 < b.yMin || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
        });
        std::string text;
        for (const Word& w : column)
            if (!numbered || (w.xMin > numbers + 1 && w.text != "*"))
                text += w.text;
        return text;
    }

    // Each line of a file, blanks taken out and HTML's escapes put in as pdftotext
    // writes them.
    static std::vector<std::string> Lines(const std::string& file)
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : TempDir::ReadFile(file) + "\n") {
            if (c == '\n') {
                if (!line.empty())
                    lines.push_back(line);
                line.clear();
            } else if (c == '&')
                line += "&amp;";
            else if (c == '<')
                line += "&lt;";
            else if (c == '>')
                line += "&gt;";
            else if (c != ' ')
                line += c;
        }
        return lines;
    }

    DesktopProgram desktop;
    std::string first, second, pdf;
    std::vector<Word> words;
};

// Side by side, each column holds its own side's lines whole, long ones going on over
// printed lines, and no word stands on the bar between the columns or past the page.
TEST_F(PrintTextJourney, SideBySideColumnsHoldTheirSidesWholeLinesClearOfTheBar)
{
    ChooseFormat(0);
    ASSERT_NO_FATAL_FAILURE(Print());
    const PagePicture page(pdf);
    const std::vector<Word> body = Body();
    ASSERT_FALSE(body.empty());
    // The bar: the dark run across the middle of the first row.
    const double width = PageWidth(pdf);
    const int y = static_cast<int>((body[0].yMin + body[0].yMax) / 2);
    int barLeft = static_cast<int>(width / 2), barRight = barLeft;
    while (page.Level(barLeft - 1, y) >= 0 && page.Level(barLeft - 1, y) < 0x40)
        --barLeft;
    while (page.Level(barRight + 1, y) >= 0 && page.Level(barRight + 1, y) < 0x40)
        ++barRight;
    ASSERT_GT(barRight - barLeft, 4) << "no bar between the columns";
    for (const Word& w : body) {
        EXPECT_TRUE(w.xMax <= barLeft || w.xMin >= barRight)
            << w.text << " on the bar at " << w.xMin << ".." << w.xMax;
        EXPECT_LE(w.xMax, width - 14) << w.text << " past the page's margin";
    }
    const std::string left = Joined(body, 0, barLeft);
    const std::string right = Joined(body, barRight, width);
    for (const std::string& line : Lines(first))
        EXPECT_NE(std::string::npos, left.find(line)) << "left lacks " << line;
    for (const std::string& line : Lines(second))
        EXPECT_NE(std::string::npos, right.find(line)) << "right lacks " << line;
}

// The listing's one column says which side each line is from, as the header names the
// sides, and prints a long line whole within the page.
TEST_F(PrintTextJourney, TheListingNamesEachLinesSideAndKeepsLongLinesOnThePage)
{
    ChooseFormat(3);
    ASSERT_NO_FATAL_FAILURE(Print());
    const std::vector<Word> body = Body();
    const double width = PageWidth(pdf);
    for (const Word& w : body)
        EXPECT_LE(w.xMax, width - 14) << w.text << " past the page's margin";
    for (const auto& [pattern, side] :
         {std::pair<const char*, const char*>{"^leftmark$", "1"}, {"^rightmark$", "2"}}) {
        const std::vector<Word> marks = Matching(pattern);
        ASSERT_EQ(2u, marks.size()) << pattern;
        for (const Word& mark : marks) {
            std::vector<std::string> line;
            for (const Word& w : body)
                if (std::abs(w.yMin - mark.yMin) <= 1)
                    line.push_back(w.text);
            ASSERT_GE(line.size(), 3u);
            EXPECT_EQ("[", line[0]) << pattern;
            EXPECT_EQ(side, line[1]) << pattern;
            EXPECT_EQ("]", line[2]) << pattern;
        }
    }
    // Both files' long line (it matches) is there whole, right of the side labels.
    double labels = 0;
    for (const Word& w : Matching("^\\]$"))
        labels = std::max(labels, w.xMax);
    const std::string text = Joined(body, labels + 1, width);
    EXPECT_NE(std::string::npos, text.find(Lines(first)[3])) << text;
}

class PrintTextFormatJourney : public PrintTextJourney, public ::testing::WithParamInterface<int>
{
};

// Each changed line ends in its side's mark word: right of it lies the row's own
// background, grey for a difference.
TEST_P(PrintTextFormatJourney, EveryDifferencePrintsShadedTheCurrentOneToo)
{
    ChooseFormat(GetParam());
    ASSERT_NO_FATAL_FAILURE(Print());
    const PagePicture page(pdf);
    const std::vector<Word> marks = Matching("^(left|right)mark$");
    // Both sides of both changed lines; the first is the current difference.
    ASSERT_EQ(4u, marks.size());
    for (const Word& mark : marks) {
        const int y = static_cast<int>((mark.yMin + mark.yMax) / 2);
        const int x = static_cast<int>(mark.xMax) + 4;
        EXPECT_LT(page.Level(x, y), 0xE0) << mark.text << " at y " << mark.yMin;
        EXPECT_GT(page.Level(x, y), 0x80) << mark.text << " at y " << mark.yMin;
    }
    // A matching line between them prints on paper.
    const std::vector<Word> match = Matching("^Empty\\(\\)$");
    ASSERT_FALSE(match.empty());
    EXPECT_EQ(0xFF, page.Level(static_cast<int>(match[0].xMax) + 4,
                               static_cast<int>((match[0].yMin + match[0].yMax) / 2)));
}

// 0 side by side, 3 the listing of all frames.
INSTANTIATE_TEST_SUITE_P(Formats, PrintTextFormatJourney, ::testing::Values(0, 3));

// The differences-in-context report prints a changed long line whole within the page.
TEST_F(PrintTextJourney, TheContextReportKeepsLongLinesOnThePage)
{
    std::string revised = Source(true);
    revised.replace(revised.find("word59"), 6, "word59 revised");
    TempDir::WriteFile(second, revised);
    ChooseFormat(1);
    ASSERT_NO_FATAL_FAILURE(Print());
    const double width = PageWidth(pdf);
    for (const Word& w : words)
        EXPECT_LE(w.xMax, width - 14) << w.text << " past the page's margin";
    const std::string text = Joined(words, 0, width, false);
    const std::string lines = Lines(first)[3];
    const std::string numbered = lines.substr(lines.find("word10"));
    EXPECT_NE(std::string::npos, text.find(numbered)) << text;
    EXPECT_NE(std::string::npos, text.find(numbered + "revised")) << text;
}

} // namespace
