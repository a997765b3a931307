/*
 * Checks the texts of a folder row's columns: status words, size, time and kind label. The size
 * and time functions write into a wchar_t buffer that the caller starts as null, passes to call
 * after call and frees once with delete[]. A FolderColumnTexts object instead hands out status
 * texts and kind labels that rows share, so those tests compare addresses as well as words. Kind
 * detection runs through a recording fake, and the grouping test switches the process to locales
 * it builds itself and switches back afterwards.
 */
#include "folders/FolderColumnTexts.h"

#include "platform/Process.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>
#include <wx/numformatter.h>
#include <wx/uilocale.h>

namespace {

// The braces zero everything else, so the status mask, the flags and the text pointers start at 0
// or null unless a test sets them. The default c is 3, the code worded File-Absent; a two-way text
// does not mention it.
directory_result_file_data Row(uint8_t a, uint8_t b, uint8_t c = 3)
{
    directory_result_file_data row{};
    row.disp_status[0] = a;
    row.disp_status[1] = b;
    row.disp_status[2] = c;
    return row;
}

// Null becomes a visible word, so a text that was not set cannot pass for the empty string that
// several tests expect.
wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString("<null>");
}

TEST(GetOutPutDataString, ReportWordsOfTheDisplayCodes)
{
    // Two codes may share a word: 9 and 20 read the same, and so do 10 and 21. A word therefore
    // cannot be turned back into its code.
    const std::pair<int, const char*> cases[] = {{1, "File-Identical"},
                                                 {4, "Dir-Absent"},
                                                 {8, "Dir-Older"},
                                                 {9, "Same Time, Content Diff"},
                                                 {10, "Dir - Same Time, Content Diff"},
                                                 {12, "Dir-Different"},
                                                 {15, "Dir-Present"},
                                                 {16, "File-Present"},
                                                 {17, "File-Error"},
                                                 {18, "Dir-Error"},
                                                 {20, "Same Time, Content Diff"},
                                                 {21, "Dir - Same Time, Content Diff"}};
    for (const auto& [code, word] : cases) {
        wxString out;
        GetOutPutDataString(code, out);
        EXPECT_EQ(out, word) << code;
    }
    // Codes without a word leave the output as it was, so a caller that reuses a string has to
    // empty it first. The start value "kept" tells an untouched string from a cleared one.
    for (int code : {-1, 0, 13, 14, 19, 22, 30, 200}) {
        wxString out = "kept";
        GetOutPutDataString(code, out);
        EXPECT_EQ(out, "kept") << code;
    }
}

class StatusTexts : public ::testing::Test
{
protected:
    FolderColumnTexts texts;
};

TEST_F(StatusTexts, TwoWayAndThreeWayTexts)
{
    // The second argument is 0 for two sides and 1 for three. With two sides the whole sentence
    // goes into the first text, and the second becomes an empty string, not null.
    directory_result_file_data twoWay = Row(5, 6);
    texts.GetStatusOutPutData(&twoWay, 0);
    EXPECT_EQ(Text(twoWay.status_text[0]), "First -File-Newer, Second -File-Older");
    EXPECT_EQ(Text(twoWay.status_text[1]), "");

    // With three sides, the first text pairs sides one and two, and the second text pairs two and
    // three, so code 3 of the middle side is worded in both. The blank after "Third -" is part of
    // the exact text.
    directory_result_file_data threeWay = Row(5, 3, 6);
    texts.GetStatusOutPutData(&threeWay, 1);
    EXPECT_EQ(Text(threeWay.status_text[0]), "First -File-Newer, Second -File-Absent");
    EXPECT_EQ(Text(threeWay.status_text[1]), "Second -File-Absent, Third - File-Older");

    // Code 13 has no word, so its half of the sentence stops after the dash.
    directory_result_file_data noWord = Row(7, 13);
    texts.GetStatusOutPutData(&noWord, 0);
    EXPECT_EQ(Text(noWord.status_text[0]), "First -Dir-Newer, Second -");
}

TEST_F(StatusTexts, RowsWithTheSameCodesShareTheirTexts)
{
    directory_result_file_data a = Row(5, 6);
    directory_result_file_data b = Row(5, 6);
    // A differing mask must not split the entry: the display codes and the way count decide which
    // texts a row gets.
    b.status = 12345;
    texts.GetStatusOutPutData(&a, 0);
    texts.GetStatusOutPutData(&b, 0);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(a.status_text[i], b.status_text[i]);

    directory_result_file_data uncached = Row(5, 6);
    // A busy row bypasses the shared entry. It gets equal words at another address, which is why
    // the pointers must differ while the strings match.
    uncached.row_flags = ZD_ROW_BUSY;
    texts.GetStatusOutPutData(&uncached, 0);
    EXPECT_NE(uncached.status_text[0], a.status_text[0]);
    EXPECT_EQ(Text(uncached.status_text[0]), Text(a.status_text[0]));
    texts.GetStatusOutPutData(nullptr, 0); // does nothing
}

// Mended: entries were keyed by the status mask alone, so a row of the same mask
// got the texts of another compare mode's codes or of the other way count.
TEST_F(StatusTexts, TheSameMaskWithOtherCodesOrWayCountGetsItsOwnTexts)
{
    // One mask for all three rows, so only the codes and the way count can tell them apart.
    const uint64_t mask = ZdStatusBit(0) | ZdStatusBit(1) | ZdStatusBit(24);
    directory_result_file_data folderView = Row(15, 15, 4);
    directory_result_file_data syncView = Row(2, 2, 4);
    folderView.status = syncView.status = mask;
    texts.GetStatusOutPutData(&folderView, 0);
    texts.GetStatusOutPutData(&syncView, 0);
    EXPECT_EQ(Text(folderView.status_text[0]), "First -Dir-Present, Second -Dir-Present");
    EXPECT_EQ(Text(syncView.status_text[0]), "First -Dir-Identical, Second -Dir-Identical");

    // Same codes and mask as folderView, but compared three ways. Its second text must be filled,
    // while the one folderView received earlier stays empty, so a new entry may not overwrite the
    // old.
    directory_result_file_data threeWay = Row(15, 15, 4);
    threeWay.status = mask;
    texts.GetStatusOutPutData(&threeWay, 1);
    EXPECT_EQ(Text(threeWay.status_text[1]), "Second -Dir-Present, Third - Dir-Absent");
    EXPECT_EQ(Text(folderView.status_text[1]), "");
}

TEST_F(StatusTexts, ThreadsAskingTogetherGetOneEntry)
{
    // Each thread writes only to its own row; the object under test is the only thing they contend
    // for.
    std::vector<directory_result_file_data> rows(8, Row(11, 11));
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (auto& row : rows) {
        threads.emplace_back([&] {
            // Holds the threads until all are created, so that their first requests for the
            // missing entry fall close together.
            while (!go)
                std::this_thread::yield();
            // i % 2 switches between the two-way and three-way entries. The last i is 199, so
            // every row ends with the three-way texts and the rows can be compared with each
            // other.
            for (int i = 0; i < 200; ++i)
                texts.GetStatusOutPutData(&row, i % 2);
        });
    }
    go = true;
    for (auto& thread : threads)
        thread.join();
    // Safe to read without a lock once the threads are joined. An entry built twice could show
    // here as a row with another address.
    for (const auto& row : rows) {
        EXPECT_EQ(row.status_text[0], rows[0].status_text[0]);
        EXPECT_EQ(row.status_text[1], rows[0].status_text[1]);
    }
}

TEST(GetSizeOutPutData, DecimalWithOrWithoutGrouping)
{
    wchar_t* text = nullptr;
    GetSizeOutPutData(text, 1234567, 0);
    EXPECT_EQ(Text(text), "1234567");
    GetSizeOutPutData(text, 0, 1);
    EXPECT_EQ(Text(text), "0");
    // The largest 64-bit value, 20 digits; a signed conversion on the way would turn it into -1.
    GetSizeOutPutData(text, 18446744073709551615ULL, 0);
    EXPECT_EQ(Text(text), "18446744073709551615");
    GetSizeOutPutData(text, 1234567, 1);
    // The separator depends on the locale the tests happen to run in, so only the digits are
    // compared here.
    wxString digits;
    for (wxUniChar ch : Text(text))
        if (wxIsdigit(ch))
            digits += ch;
    EXPECT_EQ(digits, "1234567");
    delete[] text;
}

// Locales built for the test under LOCPATH, each a whole locale with a numeric part
// of its own: each thousands separator a locale may have (none, two characters,
// beyond ASCII).
class NumericLocales : public ::testing::Test
{
protected:
    struct Locale
    {
        const char* name;
        const char* separator; // the locale source's notation
        const char* grouped;   // 1234567 grouped, as UTF-8; null when the formatter decides
    };

    // Success means a readable LC_NUMERIC, not the exit code, because localedef may report
    // warnings with a nonzero code and still write its output.
    bool Make(const std::vector<std::string>& argv, const std::string& made)
    {
        zdPlatform::RunProcess(argv);
        return ::access((made + "/LC_NUMERIC").c_str(), R_OK) == 0;
    }

    // The toolkit takes only a whole locale, so the numeric part of a small one goes
    // into a copy of a real one.
    bool Build(const Locale& locale)
    {
        // The full locale is compiled for the first entry only; later ones find it in the folder
        // and copy it.
        const std::string whole = folder.File("whole");
        if (::access(whole.c_str(), F_OK) != 0 &&
            !Make({"/usr/bin/localedef", "-i", "de_DE", "-f", "UTF-8", whole}, whole))
            return false;
        const std::string source = folder.File("numeric.src");
        const std::string numeric = folder.File("numeric");
        // The previous locale's output must go first, or a failed localedef would leave the old
        // LC_NUMERIC in place and Make would report success.
        std::filesystem::remove_all(numeric);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before localedef reads it.
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \""
                              << locale.separator << "\"\ngrouping 3;3\nEND LC_NUMERIC\n";
        // The source defines nothing but LC_NUMERIC; -c makes localedef write its output despite
        // the warnings about the other categories.
        if (!Make({"/usr/bin/localedef", "-c", "-i", source, "-f", "UTF-8", numeric}, numeric))
            return false;
        const std::string target = folder.File(locale.name);
        std::filesystem::copy(whole, target, std::filesystem::copy_options::recursive);
        // The copy already holds the LC_NUMERIC of the full locale, so without overwrite_existing
        // this call would throw.
        std::filesystem::copy_file(numeric + "/LC_NUMERIC", target + "/LC_NUMERIC",
                                   std::filesystem::copy_options::overwrite_existing);
        return true;
    }

    // The locale belongs to the whole process, so later tests would otherwise format under the
    // last one used here. This also runs after a skip or a failed assertion.
    void TearDown() override
    {
        std::setlocale(LC_ALL, saved.c_str());
        wxUILocale::UseLocaleName("C");
    }

    // Must stay above path, which reads the folder's name while it is initialised.
    TempDir folder;
    ScopedEnv path{"LOCPATH", folder.Path().c_str()};
    // A null locale only asks for the current one. The answer is copied because a later setlocale
    // may overwrite the returned buffer.
    std::string saved = std::setlocale(LC_ALL, nullptr);
};

TEST_F(NumericLocales, SizesAreGroupedAsTheNumberFormatterGroups)
{
    // Named as the toolkit expects a locale's name; the separators are the test's own.
    const Locale locales[] = {
        {"de_DE.UTF-8", "<U002E>", "1.234.567"},
        {"en_US.UTF-8", "<U002C>", "1,234,567"},
        {"de_CH.UTF-8", "<U2019>", "1\u2019234\u2019567"},
        {"fr_FR.UTF-8", "<U202F>", "1\u202F234\u202F567"},
        {"es_ES.UTF-8", "", "1234567"},
        {"it_IT.UTF-8", "<U002E><U002E>", nullptr},
    };
    // The order makes one buffer go from 1 digit to 20 and back to 7, so a stale length or
    // leftover digits would show.
    std::vector<uint64_t> sizes = {0, UINT64_MAX, 1234567};
    // Powers run from 1 to 10^18; the next, 10^19, ends the loop and still fits in 64 bits. Around
    // 1000 this gives 999, 1000, 1001 and 7003, the point where a first separator appears.
    for (uint64_t power = 1; power < UINT64_MAX / 10; power *= 10)
        for (uint64_t near : {power - 1, power, power + 1, power * 7 + 3})
            sizes.push_back(near);
    for (const Locale& locale : locales) {
        SCOPED_TRACE(locale.name);
        if (!Build(locale))
            GTEST_SKIP() << "localedef could not build a numeric locale";
        // The formatter reads the separator of the locale the toolkit is told to use,
        // which sets the process's locale too.
        ASSERT_TRUE(wxUILocale::UseLocaleName(locale.name));
        wchar_t* text = nullptr;
        // A fixed expectation guards against both sides being wrong together: if the locale had
        // not taken effect, function and formatter could still agree on ungrouped digits.
        if (locale.grouped) {
            GetSizeOutPutData(text, 1234567, 1);
            EXPECT_EQ(Text(text), wxString::FromUTF8(locale.grouped));
        }
        for (uint64_t size : sizes)
            for (int grouped : {0, 1}) {
                GetSizeOutPutData(text, size, grouped);
                const int style = grouped ? wxNumberFormatter::Style_WithThousandsSep
                                          : wxNumberFormatter::Style_None;
                EXPECT_EQ(Text(text),
                          wxNumberFormatter::ToString(static_cast<wxULongLong_t>(size), style))
                    << size << " grouped " << grouped;
            }
        delete[] text;
    }
}

// Months are given from 1, while wxDateTime::Month counts from 0, so 3 becomes 2, which is March.
wxDateTime At(int year, int month, int day, int hour, int minute)
{
    return wxDateTime(
        static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year,
        static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute));
}

TEST(GetTimeOutPutData, ExpandsTheFolderFormat)
{
    wchar_t* text = nullptr;
    GetTimeOutPutData(text, At(2024, 3, 5, 14, 7), 1, "yyyy.MM.dd HH:mm");
    EXPECT_EQ(Text(text), "2024.03.05 14:07");
    // Single letters are not padded: 5 March gives 5/3, where dd and MM above gave 05 and 03.
    GetTimeOutPutData(text, At(2024, 3, 5, 14, 7), 1, "d/M");
    EXPECT_EQ(Text(text), "5/3");
    // A valid time in 1970 still shows as an empty text.
    GetTimeOutPutData(text, At(1970, 6, 1, 12, 0), 1, "yyyy");
    EXPECT_EQ(Text(text), "");
    GetTimeOutPutData(text, At(2001, 1, 1, 0, 0), 1, "yyyy");
    // An invalid time with the flag at 1 leaves the buffer alone, so the 2001 of the call before
    // survives. With the flag at 0, as below, the text is emptied.
    GetTimeOutPutData(text, wxDateTime(), 1, "yyyy");
    EXPECT_EQ(Text(text), "2001");
    GetTimeOutPutData(text, wxDateTime(), 0, "yyyy");
    EXPECT_EQ(Text(text), "");
    delete[] text;
}

TEST(GetCurrentTimeString, TheCurrentYear)
{
    EXPECT_EQ(GetCurrentTimeString("yyyy"), wxString::Format("%d", wxDateTime::Now().GetYear()));
}

// Gives the same answer to every request and records what was asked. An empty paths list proves
// that no detection took place.
class FakeDetector : public FileKindDetector
{
public:
    void Detect(const wxString& path, unsigned char& kind, unsigned char hint) override
    {
        paths.push_back(path);
        hints.push_back(hint);
        kind = answer;
    }
    unsigned char answer = 2;
    std::vector<wxString> paths;
    std::vector<unsigned char> hints;
};

class TypeTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The row only points at the fixture's arrays. They end in a slash because the file name
        // is appended directly.
        row.path[0] = first;
        row.path[1] = second;
    }
    FolderColumnTexts texts;
    FakeDetector detector;
    wchar_t first[8] = L"/one/";
    wchar_t second[8] = L"/two/";
    directory_result_file_data row{};
};

TEST_F(TypeTexts, DetectsAFileOfUnknownKind)
{
    const wchar_t* text = nullptr;
    // Kind 0 means not known yet and starts detection. The 3 passed below is a mask of present
    // sides, bit 0 for the first; with both present, the first side's path is used.
    uint8_t kind = 0;
    uint64_t status = 3;
    texts.GetTypeOutPutData(text, kind, status, L"a.bin", &row, 3, 1, detector);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(status, 3u);
    EXPECT_EQ(Text(text), "Binary");
    ASSERT_EQ(detector.paths.size(), 1u);
    EXPECT_EQ(detector.paths[0], "/one/a.bin");
    EXPECT_EQ(detector.hints[0], 1);

    // The first side that is present and has a path.
    kind = 0;
    texts.GetTypeOutPutData(text, kind, status, L"b", &row, 2, 0, detector);
    EXPECT_EQ(detector.paths.back(), "/two/b");
    // Mask 6 names the second and third sides. Both paths are now null, so the detector receives
    // the bare name.
    row.path[1] = nullptr;
    kind = 0;
    texts.GetTypeOutPutData(text, kind, status, L"c", &row, 6, 0, detector);
    EXPECT_EQ(detector.paths.back(), "c");
}

TEST_F(TypeTexts, AFolderRowDetectedAsArchiveGetsTheFolderBitAndNoLabel)
{
    detector.answer = 5;
    const wchar_t* text = nullptr;
    // Kind 4 is detected again although it is not 0. The answer 5 replaces it, adds the folder bit
    // to the status without losing the 1 already there, and yields an empty label.
    uint8_t kind = 4;
    uint64_t status = 1;
    texts.GetTypeOutPutData(text, kind, status, L"pack.zip", &row, 1, 0, detector);
    EXPECT_EQ(detector.paths.back(), "/one/"); // a folder's own path, without the name
    EXPECT_EQ(kind, 5);
    EXPECT_EQ(status, 1u | ZdStatusBit(ZD_ST_FOLDER));
    EXPECT_EQ(Text(text), "");
}

TEST_F(TypeTexts, KnownKindsAndMissingNamesAreNotDetected)
{
    const wchar_t* text = nullptr;
    uint8_t kind = 1;
    uint64_t status = 0;
    texts.GetTypeOutPutData(text, kind, status, L"a.txt", &row, 1, 0, detector);
    EXPECT_EQ(Text(text), "Text");
    // Without a name there is nothing to detect. The kind stays 0, which is why the busy row below
    // needs no reset before its call.
    kind = 0;
    texts.GetTypeOutPutData(text, kind, status, nullptr, &row, 1, 0, detector);
    EXPECT_EQ(Text(text), "");
    EXPECT_TRUE(detector.paths.empty());

    // The paths of a busy row are not used, so the name arrives alone, just as it does with no row
    // at all.
    row.row_flags = ZD_ROW_BUSY;
    texts.GetTypeOutPutData(text, kind, status, L"x", &row, 1, 0, detector);
    EXPECT_EQ(detector.paths.back(), "x");
    kind = 0;
    texts.GetTypeOutPutData(text, kind, status, L"y", nullptr, 1, 0, detector);
    EXPECT_EQ(detector.paths.back(), "y");
}

TEST_F(TypeTexts, LabelsAreSharedPerKind)
{
    const wchar_t* a = nullptr;
    const wchar_t* b = nullptr;
    uint8_t kind = 4;
    uint64_t status = 0;
    detector.answer = 4;
    texts.GetTypeOutPutData(a, kind, status, L"d", &row, 1, 0, detector);
    texts.GetTypeOutPutData(b, kind, status, L"e", &row, 1, 0, detector);
    // Compares addresses: both calls must return the one stored label.
    EXPECT_EQ(a, b);
    EXPECT_EQ(Text(a), "Directory");
}

// Mended: the path was cut to 782 characters, so a deep file was detected under
// another name.
TEST_F(TypeTexts, LongPathsReachDetectionWhole)
{
    // Grows by 7 from 1 character to 1002, and the file name makes it 1010. The row borrows this
    // buffer, so deep may not change after its address is taken.
    std::wstring deep = L"/";
    while (deep.size() < 1000)
        deep += L"folder/";
    row.path[0] = deep.data();
    const wchar_t* text = nullptr;
    uint8_t kind = 0;
    uint64_t status = 0;
    texts.GetTypeOutPutData(text, kind, status, L"file.txt", &row, 1, 0, detector);
    EXPECT_EQ(detector.paths.back(), wxString(deep) + "file.txt");
}

} // namespace
