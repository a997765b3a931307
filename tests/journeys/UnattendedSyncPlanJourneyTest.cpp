// A synchronisation previewed from a shell, as a person checks what it would do before
// running it: "zandolin -s -r L R -o plan.txt" writes the plan's actions into the
// report's Action cells, and they are what rsync -rn --delete --itemize-changes says it
// would do with the same folders: the files it would send are "Copy-->" on the left,
// those it would delete "Delete" on the right.
#include "support/DesktopProgram.h"
#include "support/FolderReportListing.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

struct Plan
{
    std::set<std::string> sent;
    std::set<std::string> deleted;
};

// rsync's itemized lines: ">f..." a file sent, "*deleting" a file deleted.
Plan RsyncPlan(DesktopProgram& desktop, const std::string& left, const std::string& right)
{
    Plan plan;
    std::istringstream lines(
        desktop.Tool({"rsync", "-rn", "--delete", "--itemize-changes", left + "/", right + "/"}));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(">f", 0) == 0)
            plan.sent.insert(line.substr(line.find(' ') + 1));
        else if (line.rfind("*deleting", 0) == 0)
            plan.deleted.insert(line.substr(line.find_first_not_of(' ', 9)));
    }
    return plan;
}

// The report's rows as paths below the compared folders, with their Action cells.
Plan ReportPlan(const FolderReportListing& listing)
{
    Plan plan;
    const size_t name1 = listing.Column("File/Folder");
    const size_t action1 = listing.Column("Action");
    const size_t name2 = listing.Column("File/Folder", name1 + 1);
    const size_t action2 = listing.Column("Action", action1 + 1);
    if (action2 >= listing.header.size()) {
        ADD_FAILURE() << "no Action columns";
        return plan;
    }
    std::string folder;
    // The first row is the compared folders' own.
    for (size_t r = 1; r < listing.rows.size(); ++r) {
        const std::vector<std::string>& cells = listing.rows[r];
        const std::string& name = cells[name1] == "none" ? cells[name2] : cells[name1];
        if (name.rfind("../", 0) == 0) {
            folder = name.substr(3);
            continue;
        }
        const std::string path = folder.empty() ? name : folder + "/" + name;
        if (cells[action1] == "Copy-->")
            plan.sent.insert(path);
        if (cells[action2] == "Delete")
            plan.deleted.insert(path);
    }
    return plan;
}

TEST(UnattendedSyncPlan, TheActionsAreWhatRsyncWouldDo)
{
    DesktopProgram desktop;
    ASSERT_TRUE(desktop.Ready());
    const std::string left = desktop.Home() + "/L";
    const std::string right = desktop.Home() + "/R";
    ::mkdir(left.c_str(), 0755);
    desktop.Tool({"cp", "-a", "/usr/lib/python3.11/json", left + "/"});
    desktop.Tool({"find", left, "-name", "__pycache__", "-prune", "-exec", "rm", "-rf", "{}", ";"});
    desktop.Tool({"cp", "-a", left, right});
    // Changed on the left (newer and longer), new on the left, new on the right.
    for (const char* changed : {"json/decoder.py", "json/tool.py"})
        TempDir::WriteFile(left + "/" + changed,
                           TempDir::ReadFile(left + "/" + changed) + "# changed here\n");
    TempDir::WriteFile(left + "/json/added here.py", "x = 1\n");
    TempDir::WriteFile(left + "/top.txt", "top\n");
    TempDir::WriteFile(right + "/json/only there.py", "y = 2\n");
    const Plan oracle = RsyncPlan(desktop, left, right);
    ASSERT_EQ(oracle.sent.size(), 4u);
    ASSERT_EQ(oracle.deleted.size(), 1u);

    const std::string report = desktop.Home() + "/plan.txt";
    ASSERT_EQ(desktop.RunToEnd({"-s", "-r", left, right, "-o", report}), 0) << desktop.Output();
    const std::string text = TempDir::ReadFile(report);
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    const Plan planned = ReportPlan(listing);
    EXPECT_EQ(planned.sent, oracle.sent) << text;
    EXPECT_EQ(planned.deleted, oracle.deleted) << text;
}

} // namespace
