// File pairs of a folder comparison judged as text: each verdict is GNU diff's on
// the decoded texts with the option that matches the session's ignore option.
#include "comparewindow/model/FolderTextPairs.h"

#include "platform/Process.h"
#include "support/Iconv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// One option at a time. DiffOption and OptionsOf both translate these values and must agree, or
// the two judges would be asked different questions.
enum Ignore
{
    kNone,
    kLineEnds,
    kWhiteSpace,
    kCase
};

// One pair of texts and the option both judges get. No verdict is stored, because diff supplies it
// when the test runs.
struct PairCase
{
    const char* name;
    std::string textA;     // UTF-8
    std::string textB;     // UTF-8, written in encodingB
    const char* encodingB; // empty: as UTF-8
    Ignore ignore;
};

// GNU diff's option for each ignore option.
const char* DiffOption(Ignore ignore)
{
    switch (ignore) {
    case kLineEnds:
        return "--strip-trailing-cr";
    case kWhiteSpace:
        return "-w";
    case kCase:
        return "-i";
    // Something has to be passed even when nothing is ignored, since diff would take an empty
    // argument for a file name. With -a the files are read as text and every difference still
    // counts.
    default:
        return "-a";
    }
}

stTMSIgnoreOptions OptionsOf(Ignore ignore)
{
    stTMSIgnoreOptions options;
    options.m_ignoreLineTerminators = ignore == kLineEnds;
    // diff's -w ignores tabs as well as blanks, so both options go on together.
    options.m_ignoreWhiteSpace = options.m_ignoreTabs = ignore == kWhiteSpace;
    options.m_ignoreCase = ignore == kCase;
    return options;
}

class FolderTextPairsTest : public ::testing::TestWithParam<PairCase>
{
protected:
    TempDir dir;
    // The comparer looks at this flag again after it was built, so it has to live as long as the
    // comparer does.
    std::atomic<bool> stop{false};
};

// The second text is written twice: to b.txt in the encoding under test, which the comparer has to
// decode, and to b.utf8 for diff, which compares bytes and knows nothing of UTF-16.
TEST_P(FolderTextPairsTest, JudgesAsDiffJudgesTheDecodedTexts)
{
    const PairCase& c = GetParam();
    const std::string a = dir.File("a.txt");
    const std::string b = dir.File("b.txt");
    const std::string decodedB = dir.File("b.utf8");
    TempDir::WriteFile(a, c.textA);
    TempDir::WriteFile(decodedB, c.textB);
    TempDir::WriteFile(b, *c.encodingB ? Iconv(c.textB, "UTF-8", c.encodingB) : c.textB);

    const zdPlatform::ProcessOutput diff =
        zdPlatform::RunProcess({"/usr/bin/diff", "-q", DiffOption(c.ignore), a, decodedB});
    // diff exits with 0 for the same, 1 for different and 2 for trouble. Without this check a diff
    // that could not run would pass for a verdict of different.
    ASSERT_TRUE(diff.exitStatus == 0 || diff.exitStatus == 1);
    FolderTextPairs pairs(1, stop);
    pairs.SetOptions(OptionsOf(c.ignore), CDiffSettings());
    EXPECT_EQ(diff.exitStatus == 0 ? TextPairAnswer::Same : TextPairAnswer::Differ,
              pairs.Compare(wxString::FromUTF8(a), wxString::FromUTF8(b)));
}

// The umlauts make the encodings differ in more than zero bytes: ü is C3 BC in UTF-8 and FC 00 in
// UTF-16LE.
const std::string kGerman = "Grüße aus Köln\nzweite Zeile\n";

// The names become test names, so they must be unique and hold only letters and digits. Most
// options are tried with a pair they make equal and one with a real edit left: without line ends,
// "a\r\nB\r\n" still differs from "a\nb\n" by its B, and without blanks "int  x=2;" still has its
// 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FolderTextPairsTest,
    ::testing::Values(
        PairCase{"Utf16AgainstItsUtf8Copy", kGerman, kGerman, "UTF-16LE", kNone},
        PairCase{"Utf16AgainstAnEditedText", kGerman, "Grüsse aus Köln\nzweite Zeile\n", "UTF-16LE",
                 kNone},
        PairCase{"CrLfWithLineEndsIgnored", "a\nb\nc\n", "a\r\nb\r\nc\r\n", "", kLineEnds},
        PairCase{"CrLfShortWithLineEndsIgnored", "one\ntwo\n", "one\r\ntwo\r\n", "", kLineEnds},
        PairCase{"CrLfCounted", "a\nb\nc\n", "a\r\nb\r\nc\r\n", "", kNone},
        PairCase{"CrLfAndAnEditWithLineEndsIgnored", "a\nb\n", "a\r\nB\r\n", "", kLineEnds},
        PairCase{"BlanksWithWhiteSpaceIgnored", "int x = 1;\nreturn x;\n",
                 "int  x=1;\t\n\treturn x;\n", "", kWhiteSpace},
        PairCase{"BlanksCounted", "int x = 1;\n", "int  x=1;\n", "", kNone},
        PairCase{"BlanksAndAnEditWithWhiteSpaceIgnored", "int x = 1;\n", "int  x=2;\n", "",
                 kWhiteSpace},
        PairCase{"CaseIgnored", "Hello World\nBYE\n", "hello world\nbye\n", "", kCase},
        PairCase{"CaseCounted", "Hello World\n", "hello world\n", "", kNone},
        PairCase{"CaseAndAnAddedLineWithCaseIgnored", "Hello\n", "hello\nmore\n", "", kCase},
        PairCase{"IdenticalTexts", "same\n", "same\n", "", kNone}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

class FolderTextPairsFailures : public ::testing::Test
{
protected:
    TempDir dir;
    std::atomic<bool> stop{false};
};

// A pair that was not compared is never taken as the same.
TEST_F(FolderTextPairsFailures, AMissingFileOrAStopAnswersFailed)
{
    const std::string a = dir.File("a.txt");
    TempDir::WriteFile(a, "x\n");
    FolderTextPairs pairs(2, stop);
    // Both orders are tried, as either side may be the one that is missing.
    EXPECT_EQ(TextPairAnswer::Failed,
              pairs.Compare(wxString::FromUTF8(a), wxString::FromUTF8(dir.File("gone.txt"))));
    EXPECT_EQ(TextPairAnswer::Failed,
              pairs.Compare(wxString::FromUTF8(dir.File("gone.txt")), wxString::FromUTF8(a)));
    // The same comparer still answers after two failures, so a failure does not stick to it.
    EXPECT_EQ(TextPairAnswer::Same, pairs.Compare(wxString::FromUTF8(a), wxString::FromUTF8(a)));
    stop.store(true);
    // This pair was the same a moment ago; only the stop makes it fail.
    EXPECT_EQ(TextPairAnswer::Failed, pairs.Compare(wxString::FromUTF8(a), wxString::FromUTF8(a)));
}

// The stamp a run records changes with every option, so verdicts made under other
// options are judged again.
TEST_F(FolderTextPairsFailures, EveryOptionChangesTheStamp)
{
    // The first variant keeps the defaults, so a changed option must also differ from no option at
    // all.
    std::vector<stTMSIgnoreOptions> variants(1);
    auto add = [&](auto change) {
        stTMSIgnoreOptions options;
        change(options);
        variants.push_back(options);
    };
    add([](stTMSIgnoreOptions& o) { o.m_ignoreCase = 1; });
    add([](stTMSIgnoreOptions& o) { o.m_ignoreWhiteSpace = 1; });
    add([](stTMSIgnoreOptions& o) { o.m_ignoreLineTerminators = 1; });
    add([](stTMSIgnoreOptions& o) { o.m_ignoreBlankLines = 1; });
    add([](stTMSIgnoreOptions& o) { o.m_ignoreFirstLines = 2; });
    add([](stTMSIgnoreOptions& o) { o.m_linesStartingWith = "ab"; });
    add([](stTMSIgnoreOptions& o) { o.m_linesEndingWith = "ab"; });
    // Together with the two variants before it this catches a stamp that runs both strings
    // together: "ab" with nothing, nothing with "ab", and "a" with "b" would all read as "ab".
    add([](stTMSIgnoreOptions& o) {
        o.m_linesStartingWith = "a";
        o.m_linesEndingWith = "b";
    });
    std::set<uint32_t> stamps;
    for (const stTMSIgnoreOptions& options : variants)
        stamps.insert(FolderTextPairs::Stamp(options));
    // The set drops equal stamps, so nine variants must leave nine entries.
    EXPECT_EQ(variants.size(), stamps.size());
}

} // namespace
