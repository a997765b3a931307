// The unattended report's file counts add up to the files compared, each pair judged
// as cmp judges its bytes: identical, newer or older, or of one time with other bytes.
#include "platform/Process.h"
#include "support/DesktopProgram.h"
#include "support/FolderReportListing.h"
#include "support/FolderTree.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>

namespace {

std::string CountLine(const std::string& report, const std::string& label)
{
    const size_t at = report.find("\n" + label + ": ");
    if (at == std::string::npos)
        return "";
    return report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

// cmp's verdict on a pair; -1 when it could not compare them.
int Cmp(DesktopProgram& desktop, const std::string& a, const std::string& b)
{
    const std::string out = desktop.Tool({"sh", "-c", "cmp -s -- \"$0\" \"$1\"; echo $?", a, b});
    return out.empty() ? -1 : std::stoi(out);
}

TEST(FolderReportCountsJourney, FullCountsEveryPairAsCmpJudgesIt)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    std::vector<TreeEntry> l;
    std::vector<TreeEntry> r;
    for (const char* name : {"s1.txt", "s2.txt", "s3.txt"}) {
        l.push_back(TreeFile(name, std::string("same ") + name));
        r.push_back(TreeFile(name, std::string("same ") + name));
    }
    for (const char* name : {"d1.txt", "d2.txt", "d3.txt", "d4.txt"}) {
        l.push_back(TreeFile(name, std::string("AAAA ") + name));
        r.push_back(TreeFile(name, std::string("BBBB ") + name));
    }
    l.push_back(TreeFile("e.txt", "short"));
    r.push_back(TreeFile("e.txt", "longer text", kTreeTime + 3600));
    BuildTree(left, l);
    BuildTree(right, r);

    int identical = 0;
    int sameTime = 0;
    int other = 0;
    for (const TreeEntry& entry : l) {
        struct stat a
        {
        };
        struct stat b
        {
        };
        ::stat((left + "/" + entry.path).c_str(), &a);
        ::stat((right + "/" + entry.path).c_str(), &b);
        const int verdict = Cmp(desktop, left + "/" + entry.path, right + "/" + entry.path);
        ASSERT_GE(verdict, 0);
        if (verdict == 0)
            ++identical;
        else if (a.st_mtime == b.st_mtime)
            ++sameTime;
        else
            ++other;
    }

    const std::string report = desktop.Home() + "/r.txt";
    ASSERT_EQ(desktop.RunToEnd({"-o", report, "-r", "-dmf", left, right}), 0);
    const std::string text = TempDir::ReadFile(report);
    const auto pair = [](int n) { return std::to_string(n) + "  " + std::to_string(n); };
    EXPECT_EQ(CountLine(text, "Identical Files"), "Identical Files: " + pair(identical)) << text;
    EXPECT_EQ(CountLine(text, "Different"), "Different: " + pair(other)) << text;
    EXPECT_EQ(CountLine(text, "Same Time, but Different Content"),
              "Same Time, but Different Content: " + pair(sameTime))
        << text;
}

// Trees of eight identical files, a pair of one time whose sizes differ, and a folder
// the user may not read on the left, with a file and a folder in it.
void BuildLockedTrees(const std::string& left, const std::string& right)
{
    std::vector<TreeEntry> l = {TreeFile("d.txt", "abc"), TreeFile("locked/in.txt", "x"),
                                TreeFile("locked/deep/z.txt", "z")};
    std::vector<TreeEntry> r = {TreeFile("d.txt", "abcdefgh"), TreeFile("locked/in.txt", "x"),
                                TreeFile("locked/deep/z.txt", "z")};
    for (int i = 1; i <= 8; ++i) {
        l.push_back(TreeFile("s" + std::to_string(i), "same"));
        r.push_back(TreeFile("s" + std::to_string(i), "same"));
    }
    l.push_back(TreeMode("locked", 0));
    BuildTree(left, l);
    BuildTree(right, r);
}

// An unattended run that cannot read a folder writes its report all the same, as
// diff -r does: the folder's row marked, the folder and why listed under the counts,
// and a status of 2; diff -r, run as the same user, names the same folder. What the
// folder holds is not known on its side: the rows of what the other side holds there
// say that side could not be read, not that it lacks them, and none is counted as the
// other side's only.
TEST(FolderReportCountsJourney, AnUnattendedRunThatCannotReadAFolderNamesItInItsReport)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    BuildLockedTrees(left, right);
    const std::string report = desktop.Home() + "/r.txt";
    EXPECT_EQ(desktop.RunToEndUnprivileged({"-o", report, "-r", "-dmf", left, right}), 2);
    const std::string unreadable = left + "/locked: Permission denied";
    EXPECT_NE(desktop.Output().find(unreadable + "\n"), std::string::npos) << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    EXPECT_NE(text.find("Folder comparison failed: 1 error.\n" + unreadable), std::string::npos)
        << text;
    EXPECT_NE(text.find("First -Dir-Error"), std::string::npos) << text;
    EXPECT_NE(text.find("Same Time, but Different Content: 1  1"), std::string::npos)
        << "the rest is judged\n"
        << text;
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    const size_t name2 = listing.Column("File/Folder", listing.Column("File/Folder") + 1);
    const size_t status = listing.Column("Status 1-2");
    ASSERT_LT(name2, listing.header.size()) << text;
    std::map<std::string, std::string> statusOf;
    for (const std::vector<std::string>& cells : listing.rows)
        statusOf[cells[name2]] = cells[status];
    const std::map<std::string, std::string> unread = {
        {"in.txt", "First -File-Error, Second -File-Present"},
        {"../locked/deep", "First -Dir-Error, Second -Dir-Present"},
        {"z.txt", "First -File-Error, Second -File-Present"},
    };
    for (const auto& [name, words] : unread)
        EXPECT_EQ(statusOf[name], words) << name << "\n" << text;
    EXPECT_EQ(text.find("Second only"), std::string::npos) << text;
    EXPECT_EQ(text.find("Second Only Directory"), std::string::npos) << text;
    EXPECT_TRUE(RunUnprivileged([&] {
        const zdPlatform::ProcessOutput diff =
            zdPlatform::RunProcess({"/usr/bin/diff", "-r", left, right});
        for (const std::string& line : diff.err)
            if (line.find(unreadable) != std::string::npos)
                return diff.exitStatus == 2;
        return false;
    }));
}

// A folder the user may not read: the comparison's summary in the output window says
// which one and why, after counts that are short of what it holds. The text is what the
// window's own Copy To Clipboard gives.
TEST(FolderReportCountsJourney, AFolderTheProgramCannotReadIsNamedInTheOutputWindow)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    BuildLockedTrees(left, right);
    ASSERT_TRUE(desktop.StartUnprivileged({"-r", "-dmf", left, right})) << desktop.Output();

    // The output window waits folded into a tab at the main window's foot; opened, it
    // lies above that tab.
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 60, -34));
    ASSERT_TRUE(desktop.ClickInWindow("ZandolinX", 400, -160, 3));
    desktop.Keys({"Down", "Down", "Down", "Down", "Return"}); // Copy To Clipboard
    const std::string copied =
        desktop.Tool({"timeout", "10", "xclip", "-o", "-selection", "clipboard"});
    EXPECT_NE(copied.find("\nIdentical Files: 8  8\r\n"), std::string::npos) << copied;
    EXPECT_NE(copied.find("\nSame Time, but Different Content: 1  1\r\n"), std::string::npos)
        << copied;
    EXPECT_NE(copied.find("Folder comparison failed: 1 error.\r\n" + left +
                          "/locked: Permission denied\r\n"),
              std::string::npos)
        << copied;
}

} // namespace
