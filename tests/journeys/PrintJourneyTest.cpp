// A comparison printed as a person prints it: File > Print Result with Ctrl+P, the
// toolkit's own print dialog, its "Print to File" printer chosen with the keys, all pages
// or a range, Print. The PDF the dialog writes (its default, output.pdf in the home
// folder) is read back: every page carries text of the comparison in a font under a
// header dated once for the whole printout, a folder comparison's rows carry both sides,
// and no box refuses the job.
#include "journeys/PrintToFile.h"
#include "support/DesktopProgram.h"
#include "support/ProgramOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

// Lines of a changelog-like file; the second side's every 40th line says "revised".
std::string ChangeLog(bool revised)
{
    std::string text;
    for (int n = 1; n <= 400; ++n) {
        const bool changed = revised && n % 40 == 0;
        text += "entry " + std::to_string(n) +
                (changed ? " revised by the second side" : " as released") + "\n";
    }
    return text;
}

int PageCount(const std::string& pdf)
{
    std::smatch pages;
    const std::string info = ProgramOutput({"pdfinfo", pdf});
    return std::regex_search(info, pages, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(pages[1])
                                                                          : -1;
}

std::string PageText(const std::string& pdf, int page)
{
    const std::string number = std::to_string(page);
    return ProgramOutput({"pdftotext", "-f", number, "-l", number, pdf, "-"});
}

bool FileWritten(const std::string& path)
{
    struct stat info
    {
    };
    return ::stat(path.c_str(), &info) == 0 && info.st_size > 0;
}

class PrintJourney : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(desktop.Ready());
        first = desktop.Home() + "/release notes.txt";
        second = desktop.Home() + "/release notes new.txt";
        TempDir::WriteFile(first, ChangeLog(false));
        TempDir::WriteFile(second, ChangeLog(true));
        pdf = desktop.Home() + "/output.pdf";
    }

    // Ctrl+P, the "Print to File" printer (the only one without a print server) chosen
    // in the dialog's list, a range typed into its "Pages:" field unless empty, then
    // Print; waits for the PDF.
    void Print(const std::string& range = "")
    {
        desktop.Keys({"ctrl+p"});
        ASSERT_TRUE(desktop.WaitForWindowCount(2)) << "no print dialog";
        ASSERT_TRUE(WaitForPrintDialog(desktop)) << "no printer listed";
        desktop.Keys({"Down"});
        if (!range.empty()) {
            desktop.Keys({"alt+e"}); // "Pag_es:"
            desktop.Type(range);
        }
        desktop.Keys({"alt+p"});
        ASSERT_TRUE(
            DesktopProgram::WaitFor([&] { return FileWritten(pdf); }, std::chrono::seconds(30)))
            << "nothing printed";
        // Written whole, with a box, had the job been refused, up by then.
        DesktopProgram::WaitFor([&] { return PdfWritten(pdf); }, std::chrono::seconds(30));
        // No box over the window: the job was not refused.
        EXPECT_EQ(1u, desktop.WindowCount()) << desktop.WindowTitles().back();
    }

    void ExpectEveryPageInked(int pages)
    {
        ASSERT_EQ(pages, PageCount(pdf));
        EXPECT_NE(std::string::npos, ProgramOutput({"pdffonts", pdf}).find("Type"));
        // Below its header every page holds numbered rows of the comparison.
        const std::regex row("\\n\\s*[0-9]+\\s");
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(std::regex_search(PageText(pdf, page), row)) << "page " << page;
    }

    DesktopProgram desktop;
    std::string first, second, pdf;
};

TEST_F(PrintJourney, AllPagesOfATextComparisonPrintBothSidesLines)
{
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const int pages = PageCount(pdf);
    ASSERT_GT(pages, 3);
    ExpectEveryPageInked(pages);
    std::string all;
    for (int page = 1; page <= pages; ++page)
        all += PageText(pdf, page);
    EXPECT_NE(std::string::npos, all.find("entry 40 as released"));
    EXPECT_NE(std::string::npos, all.find("entry 40 revised by the second side"));
}

TEST_F(PrintJourney, ARangeOfPagesPrintsThosePages)
{
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_NO_FATAL_FAILURE(Print("1-3"));
    ExpectEveryPageInked(3);
}

TEST_F(PrintJourney, ABinaryComparisonPrintsItsRows)
{
    ASSERT_TRUE(desktop.Start({"-p", first, second}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const int pages = PageCount(pdf);
    ASSERT_GT(pages, 0);
    EXPECT_NE(std::string::npos, ProgramOutput({"pdffonts", pdf}).find("Type"));
    for (int page = 1; page <= pages; ++page)
        EXPECT_NE(std::string::npos, PageText(pdf, page).find("entry ")) << "page " << page;
}

// The line of text holding what; empty without one.
std::string LineOf(const std::string& text, const std::string& what)
{
    const size_t at = text.find(what);
    if (at == std::string::npos)
        return std::string();
    const size_t start = text.rfind('\n', at) + 1; // npos + 1 is 0
    return text.substr(start, text.find('\n', at) - start);
}

std::string LayoutText(const std::string& pdf)
{
    return ProgramOutput({"pdftotext", "-layout", pdf, "-"});
}

TEST_F(PrintJourney, AFolderComparisonPrintsBothSidesRowByRowUnderBothFoldersPaths)
{
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    std::filesystem::create_directories(left);
    std::filesystem::create_directories(right);
    TempDir::WriteFile(left + "/entry notes.txt", ChangeLog(false));
    TempDir::WriteFile(right + "/entry notes.txt", ChangeLog(true));
    TempDir::WriteFile(left + "/entry only left.txt", "x\n");
    TempDir::WriteFile(right + "/entry only right.txt", "y\n");
    ASSERT_TRUE(desktop.Start({left, right}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const std::string text = LayoutText(pdf);
    EXPECT_NE(std::string::npos, text.find("[ 1 ] " + left)) << text;
    EXPECT_NE(std::string::npos, text.find("[ 2 ] " + right)) << text;
    // The pair on one line, once per side; each one-sided file under its own side.
    const std::string both = LineOf(text, "entry notes.txt");
    const size_t first = both.find("entry notes.txt");
    const size_t second = both.find("entry notes.txt", first + 1);
    ASSERT_NE(std::string::npos, second) << text;
    const size_t onlyLeft = LineOf(text, "entry only left.txt").find("entry only left.txt");
    const size_t onlyRight = LineOf(text, "entry only right.txt").find("entry only right.txt");
    EXPECT_LT(onlyLeft, (first + second) / 2) << text;
    EXPECT_NE(std::string::npos, onlyRight) << text;
    EXPECT_GT(onlyRight, (first + second) / 2) << text;
}

TEST_F(PrintJourney, AFolderSynchronisationPrintsEachSidesAction)
{
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    std::filesystem::create_directories(left);
    std::filesystem::create_directories(right);
    TempDir::WriteFile(left + "/entry only left.txt", "x\n");
    TempDir::WriteFile(right + "/entry only right.txt", "y\n");
    ASSERT_TRUE(desktop.Start({"-s", left, right}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const std::string text = LayoutText(pdf);
    EXPECT_NE(std::string::npos, LineOf(text, "entry only left.txt").find("Copy-->")) << text;
    EXPECT_NE(std::string::npos, LineOf(text, "entry only right.txt").find("Delete")) << text;
}

// The page has room for every column: each row's sizes and dates print whole on both
// sides, beside names long and short.
TEST_F(PrintJourney, AFolderPrintoutShowsEverySizeAndDateWhole)
{
    const std::string left = desktop.Home() + "/left", right = desktop.Home() + "/right";
    std::filesystem::create_directories(left + "/notes");
    std::filesystem::create_directories(right + "/notes");
    const std::vector<std::string> names = {"a.txt", "notes/entry notes of the first quarter.txt",
                                            "release notes.txt"};
    for (const std::string& name : names) {
        TempDir::WriteFile(left + "/" + name, ChangeLog(false));
        TempDir::WriteFile(right + "/" + name, ChangeLog(true));
    }
    ASSERT_TRUE(desktop.Start({"-r", left, right}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const std::string text = LayoutText(pdf);
    // The default format: "12/31/2026 2:17:19 am".
    const std::regex date(
        "[01]?[0-9]/[0-3]?[0-9]/20[0-9][0-9] [01]?[0-9]:[0-5][0-9]:[0-5][0-9] [ap]m");
    const std::string size = std::to_string(ChangeLog(false).size()) + " ";
    for (const std::string& name : names) {
        const std::string base = name.substr(name.rfind('/') + 1);
        const std::string line = LineOf(text, base.substr(0, 10));
        SCOPED_TRACE(line);
        const auto dates = std::distance(std::sregex_iterator(line.begin(), line.end(), date),
                                         std::sregex_iterator());
        EXPECT_EQ(dates, 2) << text;
        EXPECT_NE(line.find(size), std::string::npos) << text;
    }
}

TEST_F(PrintJourney, EveryPageOfALongPrintoutShowsTheSameTime)
{
    std::string older, newer;
    for (int copy = 0; copy < 8; ++copy) {
        older += ChangeLog(false);
        newer += ChangeLog(true);
    }
    TempDir::WriteFile(first, older);
    TempDir::WriteFile(second, newer);
    ASSERT_TRUE(desktop.Start({first, second}));
    ASSERT_NO_FATAL_FAILURE(Print());
    const int pages = PageCount(pdf);
    ASSERT_GT(pages, 20);
    std::set<std::string> times;
    const std::regex header("\\[ 2 \\] .* ([0-9]+/[0-9]+/[0-9]+ .*)");
    for (int page = 1; page <= pages; ++page) {
        std::smatch line;
        const std::string text = PageText(pdf, page);
        ASSERT_TRUE(std::regex_search(text, line, header)) << text;
        times.insert(line[1]);
    }
    EXPECT_EQ(1u, times.size()) << *times.begin() << " .. " << *times.rbegin();
}

// The hexadecimal text of bytes, two digits and a blank a byte, as a row shows them.
std::string HexRow(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += std::string{digits[byte >> 4], digits[byte & 15], ' '};
    return hex;
}

// A binary comparison of two files as the mode's switch on the command line starts it,
// and the short rows its printout must show whole, with the times each is printed.
struct BinaryPrintCase
{
    const char* name;
    const char* mode;
    std::string first, second;
    std::vector<std::pair<std::string, int>> rows;
};

void PrintTo(const BinaryPrintCase& c, std::ostream* out)
{
    *out << c.name;
}

std::string Counting(int bytes)
{
    std::string text;
    for (int n = 0; n < bytes; ++n)
        text += static_cast<char>(0x30 + n);
    return text;
}

// The hexadecimal digits of bytes as a row shows them, without the blanks between.
std::string HexDigits(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += std::string{digits[byte >> 4], digits[byte & 15]};
    return hex;
}

int PrintedOccurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

const std::string kTail = "\x1B\xEF\x74\x52\x0A\x99\xC3\x08\x4D\x04";
const std::string kOtherTail = kTail.substr(0, 9) + "\x05";

class BinaryPrintJourney : public PrintJourney,
                           public ::testing::WithParamInterface<BinaryPrintCase>
{
};

// Every row prints all of its bytes: the short last row of either side, and the short
// rows a smart comparison makes around bytes only one side has.
TEST_P(BinaryPrintJourney, EveryByteOfAShortRowPrints)
{
    const BinaryPrintCase& c = GetParam();
    TempDir::WriteFile(first, c.first);
    TempDir::WriteFile(second, c.second);
    ASSERT_TRUE(desktop.Start({c.mode, first, second}));
    ASSERT_NO_FATAL_FAILURE(Print());
    std::string text = LayoutText(pdf);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    for (const auto& [bytes, times] : c.rows)
        EXPECT_EQ(times, PrintedOccurrences(text, HexDigits(bytes))) << HexDigits(bytes) << " in\n"
                                                                     << text;
}

INSTANTIATE_TEST_SUITE_P(Modes, BinaryPrintJourney,
                         ::testing::Values(BinaryPrintCase{"Fast",
                                                           "-p",
                                                           Counting(16) + kTail,
                                                           Counting(16) + kOtherTail,
                                                           {{kTail, 1}, {kOtherTail, 1}}},
                                           BinaryPrintCase{"Smart",
                                                           "-x",
                                                           Counting(16) + kTail,
                                                           Counting(16) + "\x01\x02" + kTail,
                                                           {{kTail, 2}, {"\x01\x02", 1}}}),
                         [](const ::testing::TestParamInfo<BinaryPrintCase>& info) {
                             return info.param.name;
                         });

} // namespace
