/*
 * Pins the binary rules file byte by byte and the way GlobalRules loads and saves it. The first
 * tests go through WriteList and ReadList, comparing files with a known example, with damaged
 * variants of it and with files built by Python. The later ones drive GlobalRules, where Load may
 * fill in built-in sets or show a question, and Save must leave a file alone when there is nothing
 * to write or the file was damaged. Each test works in a temporary folder of its own.
 */
#include "Config/NativePath.h"
#include "FolderSynchronization/CZD_RulesList.h"
#include "FolderSynchronization/GlobalRules.h"
#include "RulesTestSupport.h"
#include "support/ProgramOutput.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds the string number by number, so zero bytes are kept where a string literal would end.
std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (const int v : values)
        out += static_cast<char>(v);
    return out;
}

// One version number followed by one set. Because the version takes the first 4 bytes,
// kExample.substr(4) is a bare 32-byte set that other tests append to make longer files.
const std::string kExample = Bytes({2, 0, 0,  0, 0, 0, 0, 0, 4, 0, 0, 0, 0x41, 0, 0, 0, 0, 0,
                                    0, 0, 12, 0, 0, 0, 1, 4, 1, 4, 0, 0, 0,    0, 0, 0, 0, 0});

// Returns what is on disk afterwards, so a test sees the real file even if the write did nothing.
std::string WriteList(RulesList& list, const std::string& path)
{
    EXPECT_TRUE(CZD_RulesList::WriteRulesFile(list, FromNativeBytes(path).c_str()));
    return TempDir::ReadFile(path);
}

// The result of ReadRulesFile is not looked at; tests judge by the sets in the list and, where
// passed, by outcome and defaults.
void ReadList(OwnedRules& owned, const std::string& path, RulesFileOutcome* outcome = nullptr,
              int* defaults = nullptr)
{
    CZD_RulesList::ReadRulesFile(owned.list, FromNativeBytes(path).c_str(), defaults, 0, outcome);
}

TEST(RulesFile, TheSingleRuleExampleIs36BytesAndReadsBack)
{
    TempDir dir;
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"A", 0, {{1, 4, 1, 4, {}, {}}}));
    EXPECT_EQ(WriteList(owned.list, dir.File("r.rlf")), kExample);
    OwnedRules back;
    RulesFileOutcome outcome;
    ReadList(back, dir.File("r.rlf"), &outcome);
    ASSERT_EQ(back.list.Count(), 1);
    EXPECT_FALSE(outcome.keepFile);
    EXPECT_EQ(back.At(0)->name, "A");
    EXPECT_TRUE(back.At(0)->description.empty());
    EXPECT_EQ(back.At(0)->flags, 0);
    EXPECT_EQ(back.At(0)->guid.length(), 36u);
    // The guid is not kept in the file: a set read back gets a new one, so sets cannot be matched
    // by guid across a write and a read.
    EXPECT_NE(back.At(0)->guid, owned.At(0)->guid);
}

TEST(RulesFile, PathRulesEmptySetsWideNamesAndDeletedSets)
{
    TempDir dir;
    OwnedRules owned;
    owned.list.AddTail(MakeRules(L"Abc", 0, {{0, 4, 1, 4, L"/l/\U0001F600", L"/r/x y"}}, L"d"));
    stRules* deleted = MakeRules(L"Gone", 0, {});
    // Marked deleted but still in the list. The writer leaves such a set out, so three sets go in
    // and two come back.
    deleted->flags = ZD_RULES_DELETED;
    owned.list.AddTail(deleted);
    owned.list.AddTail(MakeRules(L"Empty", 3, {}));
    const std::string bytes = WriteList(owned.list, dir.File("r.rlf"));
    // The version and the kind take 4 bytes each, so the name's length starts at offset 8. It
    // counts bytes, not characters.
    EXPECT_EQ(bytes.substr(8, 4), Bytes({12, 0, 0, 0})); // 3 characters, 4 bytes each
    OwnedRules back;
    ReadList(back, dir.File("r.rlf"));
    EXPECT_EQ(back.Names(), (std::vector<std::wstring>{L"Abc", L"Empty"}));
    EXPECT_TRUE((RulesOf(back.At(0)) == RulesOf(owned.At(0))));
    EXPECT_EQ(back.At(0)->description, "d");
    EXPECT_EQ(back.At(1)->kind, 3);
    // A set without rules has a null head, not an empty rule.
    EXPECT_EQ(back.At(1)->rules, nullptr);
}

TEST(RulesFile, OnlyDeletedSetsLeaveTheFileAndAnEmptyListEmptiesIt)
{
    TempDir dir;
    const std::string path = dir.File("r.rlf");
    TempDir::WriteFile(path, kExample);
    OwnedRules owned;
    stRules* deleted = MakeRules(L"Gone", 0, {});
    deleted->flags = ZD_RULES_DELETED;
    owned.list.AddTail(deleted);
    // Success is reported although nothing is written: a list holding only deleted sets leaves the
    // old bytes in place, while a list with no sets at all, below, cuts the file to nothing.
    EXPECT_EQ(WriteList(owned.list, path), kExample);
    OwnedRules empty;
    EXPECT_EQ(WriteList(empty.list, path), "");
}

// Damaged files: what is read, and that the file is to be kept.
TEST(RulesFile, DamagedFilesKeepTheSetsBeforeTheDamageAndAreKept)
{
    std::string areaOff = kExample;
    // Offset 20 is the version, kind, name length, the one-letter name and the description length,
    // 4 bytes each. The single rule is 4 bytes plus two empty strings' lengths, 12 in all.
    areaOff[20] = 13; // rules size one byte more than its rules
    std::string nameless = kExample;
    nameless[8] = 0;
    // The letter goes along with its length, so the set is well formed apart from having no name.
    nameless.erase(12, 4);
    std::string oddLength = kExample;
    // Not a multiple of 4, so it cannot be a whole number of characters.
    oddLength[8] = 3;
    std::string badChar = kExample;
    // The letter is at offsets 12 to 15, lowest byte first, so this makes 0x41 into 0x110041.
    badChar[14] = 0x11; // beyond U+10FFFF
    // Reading ends at the first bad set: with the area size off by one, a sound set follows the
    // bad one and the count is still 1. A file with no sets, or with no bytes at all, is not
    // damaged.
    const struct
    {
        const char* what;
        std::string bytes;
        size_t sets;
        bool kept;
    } cases[] = {
        {"whole", kExample + kExample.substr(4), 2, false},
        {"area size off by one", kExample + areaOff.substr(4) + kExample.substr(4), 1, true},
        {"nameless", kExample + nameless.substr(4), 1, true},
        {"cut", kExample + kExample.substr(4, 20), 1, true},
        {"length not of characters", oddLength, 0, true},
        {"no character", badChar, 0, true},
        {"version only", Bytes({2, 0, 0, 0}), 0, false},
        {"empty", "", 0, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TempDir::WriteFile(dir.File("r.rlf"), c.bytes);
        OwnedRules back;
        RulesFileOutcome outcome;
        int defaults = 0;
        ReadList(back, dir.File("r.rlf"), &outcome, &defaults);
        EXPECT_EQ(static_cast<size_t>(back.list.Count()), c.sets) << c.what;
        EXPECT_EQ(outcome.keepFile, c.kept) << c.what;
        EXPECT_EQ(defaults, 0) << c.what;
    }
}

// Files laid out by Python's struct, independently of the writer.
TEST(RulesFile, FilesBuiltWithPythonStructRead)
{
    TempDir dir;
    const std::string path = dir.File("py.rlf");
    // '<i' is a 32-bit little-endian number, and utf-32-le adds no byte order mark. The doubled
    // backslashes leave the \U escapes for Python to decode.
    const std::string script =
        "import struct,sys\n"
        "def s(t):\n"
        "  b=t.encode('utf-32-le'); return struct.pack('<i',len(b))+b\n"
        "def rule(f,st,l,r,lp,rp): return struct.pack('<4B',f,st,l,r)+s(lp)+s(rp)\n"
        "rules=rule(1,1,1,3,'','')+rule(0,6,1,3,'/left/\\U0001F600 a','/right/\\U0001F600 a')\n"
        "rec=struct.pack('<i',0)+s('Sync \\U00010348')+s('two "
        "paths')+struct.pack('<i',len(rules))+rules\n"
        "rec2=struct.pack('<i',4)+s('Newer')+s('')+struct.pack('<i',0)\n"
        "open(sys.argv[1],'wb').write(struct.pack('<i',2)+rec+rec2)\n";
    // Needs python3 on the machine; without the file the checks below would mean nothing, so the
    // test ends here.
    ASSERT_NE(ProgramOutput({"python3", "-c", script, path}), "<failed>");
    OwnedRules back;
    RulesFileOutcome outcome;
    ReadList(back, path, &outcome);
    EXPECT_FALSE(outcome.keepFile);
    EXPECT_EQ(back.Names(), (std::vector<std::wstring>{L"Sync \U00010348", L"Newer"}));
    EXPECT_TRUE((RulesOf(back.At(0)) == std::vector<RuleRecord>{{1, 1, 1, 3, {}, {}},
                                                                {0, 6, 1, 3, L"/left/\U0001F600 a",
                                                                 L"/right/\U0001F600 a"}}));
    EXPECT_EQ(back.At(1)->kind, 4);
    // And the writer gives Python's bytes back.
    EXPECT_EQ(WriteList(back.list, dir.File("again.rlf")), TempDir::ReadFile(path));
}

TEST(RulesFile, WritingKeepsTheModeAndAFullDiskKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.File("r.rlf");
    TempDir::WriteFile(path, kExample);
    ::chmod(path.c_str(), 0640);
    OwnedRules owned;
    CZD_RulesList::ResetRulesToDefault(owned.list, 0);
    const std::string fresh = WriteList(owned.list, path);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A file-size limit below the new file's size: the write fails, the old file stays.
    TempDir::WriteFile(path, kExample);
    // The size limit applies to a whole process, so a child takes it and the parent can go on
    // writing files. SIGXFSZ is ignored there because it would otherwise kill the child instead of
    // letting the write return an error.
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit, in bytes. The default sets need more than that, which
        // the last check of this test confirms.
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        wxString error;
        // The child can only report through its exit status, and _exit keeps it from running the
        // exit handlers it inherited from the test program.
        const bool written =
            CZD_RulesList::WriteRulesFile(owned.list, FromNativeBytes(path).c_str(), &error);
        ::_exit(!written && !error.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit status, so how it ended is asked first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(TempDir::ReadFile(path), kExample);
    // A failed write must not leave a partial file beside the old one either.
    EXPECT_EQ(TempDir::Names(dir.Path()), (std::set<std::string>{"r.rlf"}));
    EXPECT_GT(fresh.size(), 100u);
}

TEST(GlobalRules, AMissingFileGetsTheBuiltInSetsAndIsWritten)
{
    TempDir dir;
    GlobalRules rules;
    rules.Load(FromNativeBytes(dir.File("r.rlf")));
    EXPECT_EQ(rules.List().Count(), 5);
    // Load itself writes the file; Save is not called here.
    EXPECT_FALSE(TempDir::ReadFile(dir.File("r.rlf")).empty());
}

// The file is written only when the sets differ from what it was read or last written
// with: a stranger's bytes put in its place show whether it was.
TEST(GlobalRules, OnlyChangedSetsAreWritten)
{
    TempDir dir;
    const std::string path = dir.File("r.rlf");
    TempDir::WriteFile(path, kExample);
    GlobalRules rules;
    rules.Load(FromNativeBytes(path));
    const std::string stranger = "not written over";
    TempDir::WriteFile(path, stranger);
    EXPECT_TRUE(rules.Save());
    EXPECT_EQ(TempDir::ReadFile(path), stranger) << "unchanged sets were written";

    // Adding to the list is enough for Save to notice the change; no call marks the sets as
    // changed.
    rules.List().AddTail(CZD_RulesList::CreateNewRule(L"Added"));
    EXPECT_TRUE(rules.Save());
    OwnedRules back;
    ReadList(back, path);
    EXPECT_EQ(back.list.Count(), 2);
    // The save above becomes the new state to compare with, so a second one without changes must
    // not write.
    TempDir::WriteFile(path, stranger);
    EXPECT_TRUE(rules.Save());
    EXPECT_EQ(TempDir::ReadFile(path), stranger) << "the sets written were written again";
}

TEST(GlobalRules, ADamagedFileIsToldOnceAndNeverWrittenOver)
{
    TempDir dir;
    // The second set is cut to 20 of its 32 bytes, so one set can be read.
    const std::string damaged = kExample + kExample.substr(4, 20);
    TempDir::WriteFile(dir.File("r.rlf"), damaged);
    ScriptedPrompts prompts;
    // The answer has to be ready before Load, which shows the box while it runs.
    prompts.AnswerBox(zdxANSWER_OK);
    GlobalRules rules;
    rules.Load(FromNativeBytes(dir.File("r.rlf")));
    EXPECT_EQ(rules.List().Count(), 1);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    // Leaving the file alone is still reported as success.
    EXPECT_TRUE(rules.Save());
    EXPECT_EQ(TempDir::ReadFile(dir.File("r.rlf")), damaged);
}

TEST(GlobalRules, UpdatingAnOutOfDateFileRenewsTheBuiltInSetsAndKeepsTheUsers)
{
    TempDir dir;
    std::string old = kExample;
    // The lowest byte of the version: 2 becomes 1, which Load treats as out of date.
    old[0] = 1;
    TempDir::WriteFile(dir.File("r.rlf"), old);
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_YES);
    GlobalRules rules;
    rules.Load(FromNativeBytes(dir.File("r.rlf")));
    // The user's one set plus the five built-in ones, with the user's staying in front.
    ASSERT_EQ(rules.List().Count(), 6);
    EXPECT_EQ(rules.List().ElementAt(rules.List().HeadPosition())->name, "A");
    OwnedRules back;
    ReadList(back, dir.File("r.rlf"));
    EXPECT_EQ(back.list.Count(), 6);
}

} // namespace
