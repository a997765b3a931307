// Host patterns of a known_hosts file: what they match is what glibc's fnmatch says
// of the same pattern with "[" and "]" standing for themselves, and what a match costs
// is counted in steps, bounded by the lengths of pattern and name, however many "*"
// the pattern holds.
#include "Net/protocols/HostPattern.h"
#include "Net/protocols/KnownHosts.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fnmatch.h>

#include <string>

namespace {

using orv::HostPatternMatches;

// The pattern as fnmatch reads it when only "*" and "?" are special.
bool FnmatchMatches(const std::string& pattern, const std::string& name)
{
    std::string escaped;
    for (const char c : pattern) {
        if (c == '[' || c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return ::fnmatch(escaped.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

TEST(HostPattern, MatchesAsFnmatchDoes)
{
    const char* const patterns[] = {
        "",
        "*",
        "**",
        "?",
        "example.org",
        "EXAMPLE.org",
        "*.lan",
        "*.*",
        "?ood.lan",
        "good.la?",
        "[127.0.0.1]:2222",
        "[127.0.0.1]:*",
        "[*]:2222",
        "*:22*",
        "g*d*lan",
        "*o*o*",
        "a*",
        "*a",
        "*lan*",
        "*?",
        "??",
        "*.lan.",
        "good.lan*x",
        "***good***lan***",
    };
    const char* const names[] = {"",
                                 "good.lan",
                                 "GOOD.LAN",
                                 "goood.lan",
                                 "example.org",
                                 "[127.0.0.1]:2222",
                                 "[127.0.0.1]:22",
                                 "a",
                                 "aa",
                                 "lan",
                                 "x.y"};
    for (const char* pattern : patterns) {
        for (const char* name : names) {
            EXPECT_EQ(HostPatternMatches(pattern, name), FnmatchMatches(pattern, name))
                << "pattern \"" << pattern << "\" name \"" << name << "\"";
        }
    }
}

struct CostCase
{
    const char* what;
    std::string pattern;
    std::string name;
    bool matches;
};

std::string Stars(size_t count)
{
    return std::string(count, '*');
}

TEST(HostPattern, AMatchTakesStepsBoundedByTheLengthsWhateverThePattern)
{
    const std::string host = "[127.0.0.1]:2222";
    const std::string as = std::string(300, 'a');
    const CostCase cases[] = {
        // As a fuzzer found it: a run of "*" after "[" whose tail never comes.
        {"the run found", "[" + Stars(59) + "CQSELg=", host, false},
        {"a long run", "[" + Stars(100000) + "CQSELg=", host, false},
        {"a long run that matches", "[" + Stars(100000) + "]:2222", host, true},
        {"runs between every character", "*[*1*2*7*.*0*.*0*.*1*]*:*2*2*2*2*", host, true},
        {"runs between wrong characters", "*[*1*2*7*.*0*.*0*.*1*]*:*2*2*2*3*", host, false},
        {"many short parts", std::string("*a") + Stars(3) + "a*a**a***a*b", as, false},
        // The worst shape for a "*": each try compares a long part before it fails.
        {"a long part after the run", "*" + std::string(200, 'a') + "b", as, false},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.what);
        size_t steps = 0;
        EXPECT_EQ(HostPatternMatches(c.pattern, c.name, &steps), c.matches);
        const size_t p = c.pattern.size();
        const size_t n = c.name.size();
        EXPECT_LE(steps, (n + 3) * (p + 1));
        if (c.pattern.find("aaaa") == std::string::npos) {
            EXPECT_LE(steps, 2 * p + 2 * n + 2) << "for a pattern of short parts";
        }
    }
}

// The known_hosts file the fuzzer found it in, read by the program's host check.
TEST(HostPattern, AKnownHostsLineOfManyWildcardsIsCheckedAndAnEntryStillAdded)
{
    TempDir dir;
    const std::string file = dir.File("known_hosts");
    const std::string text =
        "[" + Stars(59) + "CQSELg= ssh-rsa AAAA\n@revoked \xD1 ssh-ed25519 AAAA\n";
    TempDir::WriteFile(file, text);
    const orv::KnownHosts hosts(file);
    const std::string type = "ssh-ed25519";
    const std::string blob = std::string("\0\0\0", 3) + char(type.size()) + type +
                             std::string("\0\0\0\x20", 4) + std::string(32, 'k');
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, blob).verdict, orv::KnownHosts::Verdict::Unknown);
    ASSERT_TRUE(hosts.Add("127.0.0.1", 2222, blob));
    EXPECT_EQ(hosts.Check("127.0.0.1", 2222, blob).verdict, orv::KnownHosts::Verdict::Known);
}

} // namespace
