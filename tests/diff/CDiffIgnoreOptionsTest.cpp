// Which lines compare equal under each ignore option: the records with the option
// set, and without it as a control.
#include "diff/CDiffTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::string Describe(const std::vector<change_info>& records)
{
    std::string text;
    for (const change_info& r : records)
        text += std::string(1, r.m_kind) + std::to_string(r.m_first0) + "-" +
                std::to_string(r.m_last0) + "/" + std::to_string(r.m_first1) + "-" +
                std::to_string(r.m_last1) + " ";
    return text;
}

// One option with a pair of texts and the records expected with and without it.
struct IgnoreCase
{
    const char* name;
    // Takes the whole host and not just its options, because the column rule is set on the host
    // itself.
    std::function<void(FakeDiffHost&)> set;
    std::vector<std::string> a;
    std::vector<std::string> b;
    // Here 'f' marks ignored lines found only on the first side and 'g' those only on the second,
    // where the control has 'd' and 'a'. Ignored lines that face each other leave no record.
    const char* withOption;
    const char* without;
};

class CDiffIgnoreOptionsTest : public ::testing::TestWithParam<IgnoreCase>
{
};

// The control runs first on a host of its own, so nothing the option sets can reach it. It proves
// that the texts differ without the option; otherwise an empty result with the option would say
// nothing.
TEST_P(CDiffIgnoreOptionsTest, DecidesWhichLinesHashEqual)
{
    const IgnoreCase& c = GetParam();
    const TestTable a(c.a), b(c.b);
    FakeDiffHost plain;
    const DiffRun control = RunDiff(plain, a, b);
    ASSERT_EQ(control.code, 0);
    EXPECT_EQ(Describe(control.records), c.without);
    FakeDiffHost host;
    c.set(host);
    const DiffRun run = RunDiff(host, a, b);
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(Describe(run.records), c.withOption);
}

// Some cases expect the same text twice, such as TabsLeaveSpaces and SpacesAreNotBlank. They pin
// down what an option must leave alone: a space is no tab, and a line of spaces is not blank.
const IgnoreCase kCases[] = {
    {"Case",
     [](FakeDiffHost& h) { h.options.m_ignoreCase = 1; },
     {"x\n", "Hello World\n"},
     {"x\n", "hello wORLD\n"},
     "",
     "c2-2/2-2 "},
    {"CaseBeyondAscii",
     [](FakeDiffHost& h) { h.options.m_ignoreCase = 1; },
     {"\xC3\x84rger\n"},
     {"\xC3\xA4rger\n"},
     "",
     "c1-1/1-1 "},
    {"WhiteSpace",
     [](FakeDiffHost& h) { h.options.m_ignoreWhiteSpace = 1; },
     {"a b\tc\n", "z\n"},
     {"abc\n", "z\n"},
     "",
     "c1-1/1-1 "},
    {"Tabs",
     [](FakeDiffHost& h) { h.options.m_ignoreTabs = 1; },
     {"a\tb\n"},
     {"ab\n"},
     "",
     "c1-1/1-1 "},
    {"TabsLeaveSpaces",
     [](FakeDiffHost& h) { h.options.m_ignoreTabs = 1; },
     {"a b\n"},
     {"ab\n"},
     "c1-1/1-1 ",
     "c1-1/1-1 "},
    {"LineTerminators",
     [](FakeDiffHost& h) { h.options.m_ignoreLineTerminators = 1; },
     {"a\r\n", "b\n"},
     {"a\n", "b\r\n"},
     "",
     "c1-2/1-2 "},
    {"BlankLines",
     [](FakeDiffHost& h) { h.options.m_ignoreBlankLines = 1; },
     {"a\n", "\n", "b\n"},
     {"a\n", "b\n"},
     "f2-2/1-1 ",
     "d2-2/1-1 "},
    {"BlankLinesOfEitherEnd",
     [](FakeDiffHost& h) { h.options.m_ignoreBlankLines = 1; },
     {"a\n", "b\n"},
     {"a\n", "\r\n", "b\n"},
     "g1-1/2-2 ",
     "a1-1/2-2 "},
    // Ignored lines at different distances on the two sides of one change: the
    // changed line before the farther one keeps its record.
    {"BlankLinesAtDifferentDistances",
     [](FakeDiffHost& h) { h.options.m_ignoreBlankLines = 1; },
     {"x\r\n", "\r\n", "Q\r\n", "z\r\n"},
     {"x\r\n", "P\r\n", "\n", "z\r\n"},
     "f2-2/1-1 c3-3/2-2 g3-3/3-3 ",
     "c2-3/2-3 "},
    {"SpacesAreNotBlank",
     [](FakeDiffHost& h) { h.options.m_ignoreBlankLines = 1; },
     {"a\n", "  \n", "b\n"},
     {"a\n", "b\n"},
     "d2-2/1-1 ",
     "d2-2/1-1 "},
    {"ColumnRange",
     [](FakeDiffHost& h) {
         // Columns count from 0, so these two cover "XX" and "YY" and leave "abc" to compare on
         // both sides.
         h.ignoredColumns = {0, 1};
     },
     {"XXabc\n"},
     {"YYabc\n"},
     "",
     "c1-1/1-1 "},
    {"BeginsWith",
     [](FakeDiffHost& h) { h.options.m_linesStartingWith = "//"; },
     {"a\n", "// note\n", "b\n"},
     {"a\n", "b\n"},
     "f2-2/1-1 ",
     "d2-2/1-1 "},
    {"BeginsWithOnBothSides",
     [](FakeDiffHost& h) { h.options.m_linesStartingWith = "//"; },
     {"a\n", "// one\n", "b\n"},
     {"a\n", "// two\n", "b\n"},
     "",
     "c2-2/2-2 "},
    {"Contains",
     [](FakeDiffHost& h) { h.options.m_linesContaining = "TODO"; },
     {"a\n", "b\n"},
     {"a\n", "x TODO y\n", "b\n"},
     "g1-1/2-2 ",
     "a1-1/2-2 "},
    {"EndsWith",
     [](FakeDiffHost& h) { h.options.m_linesEndingWith = ";"; },
     {"a\n", "int x;\r\n", "b\n"},
     {"a\n", "b\n"},
     "f2-2/1-1 ",
     "d2-2/1-1 "},
    {"EndsWithAtDifferentDistances",
     [](FakeDiffHost& h) { h.options.m_linesEndingWith = ";"; },
     {"x\n", "a;\n", "z\n"},
     {"x\n", "P\n", "b;\n", "z\n"},
     "f2-2/1-1 a2-2/2-2 g2-2/3-3 ",
     "c2-2/2-3 "},
    {"LineRange",
     [](FakeDiffHost& h) {
         h.options.m_ignoreFromText = "BEGIN";
         h.options.m_ignoreToText = "END";
     },
     {"a\n", "BEGIN\n", "x\n", "END\n", "b\n"},
     {"a\n", "BEGIN\n", "y\n", "END\n", "c\n"},
     "c5-5/5-5 ",
     "c3-3/3-3 c5-5/5-5 "},
    {"LineRangeWithoutEnd",
     [](FakeDiffHost& h) { h.options.m_ignoreFromText = "SKIP"; },
     {"a\n", "SKIP\n", "x\n", "y\n"},
     {"a\n", "SKIP\n", "z\n"},
     "f4-4/3-3 ",
     "c3-4/3-3 "},
};

// Each case's name goes into its test's name, so a new case needs a name not yet used here,
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Options, CDiffIgnoreOptionsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
