// An unattended run of two folders, as the user starts it with no display: the real
// program writes the folder listing of each report type, judged against
// diff -rq --no-dereference (which files differ, which are on one side only, a
// folder on one side standing for everything in it); hostile names keep each row one
// line with its status, the rows counted against find.
#include "Config/SettingsSandbox.h"
#include "folders/DiffRqOracle.h"
#include "platform/Process.h"
#include "support/FolderTree.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dirent.h>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

zdPlatform::ProcessOutput RunUnattended(std::vector<std::string> args)
{
    args.insert(args.begin(), ZD_PROGRAM_PATH);
    return zdPlatform::RunProcess(args);
}

// Every file below root, by its path below root.
void Files(const std::string& root, const std::string& prefix, std::set<std::string>& files)
{
    DIR* folder = ::opendir((root + "/" + prefix).c_str());
    if (!folder)
        return;
    while (dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat info;
        const std::string path = prefix + name;
        if (::lstat((root + "/" + path).c_str(), &info) != 0)
            continue;
        if (S_ISDIR(info.st_mode))
            Files(root, path + "/", files);
        else
            files.insert(path);
    }
    ::closedir(folder);
}

std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string rest = line.substr(2); // "| "
    for (size_t bar = rest.find(" |"); bar != std::string::npos; bar = rest.find(" |")) {
        std::string cell = rest.substr(0, bar);
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        rest = rest.size() > bar + 3 ? rest.substr(bar + 3) : std::string();
    }
    return cells;
}

// The file rows of a listing by their path below the roots: a folder row ("..\" and
// its path below the roots) names the folder of the rows after it.
struct Listing
{
    std::set<std::string> files;
    std::set<std::string> folders;
    size_t width = 0; // of the column header line
};

Listing ReadListing(const std::string& report)
{
    Listing listing;
    std::istringstream lines(report);
    std::string line;
    std::vector<size_t> names;
    std::string folder;
    bool root = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("| ", 0) != 0)
            continue;
        const std::vector<std::string> cells = Cells(line);
        if (names.empty()) {
            listing.width = line.size();
            for (size_t c = 0; c < cells.size(); ++c)
                if (cells[c] == "File/Folder")
                    names.push_back(c);
            continue;
        }
        // The first row is the compared folders' own.
        if (!root) {
            root = true;
            continue;
        }
        for (size_t side = 0; side < names.size() && side < 2; ++side) {
            const std::string& name = cells[names[side]];
            if (name == "none")
                continue;
            if (name.rfind("../", 0) == 0) {
                folder = name.substr(3) + "/";
                listing.folders.insert(folder);
            } else {
                listing.files.insert(folder + name);
            }
            break;
        }
    }
    return listing;
}

class UnattendedFolderRun : public ::testing::Test
{
protected:
    UnattendedFolderRun()
    {
        BuildTree(roots[0], {
                                TreeFile("same.txt", "one\ntwo\n"),
                                TreeFile("changed.txt", "one\ntwo\n"),
                                TreeFile("grown.txt", "short\n"),
                                TreeFile("first only.txt", "x\n"),
                                TreeFile("sub/deep/same.c", "int main;\n"),
                                TreeFile("sub/deep/edited.c", "int a;\n"),
                                TreeFile("sub/caf\xC3\xA9.txt", "caf\xC3\xA9\n"),
                                TreeFile("gone/a.txt", "a\n"),
                                TreeFile("gone/inner/b.txt", "b\n"),
                                TreeFile("-dash", "d\n"),
                                TreeFile("clean/x.txt", "x\n"),
                            });
        BuildTree(roots[1], {
                                TreeFile("same.txt", "one\ntwo\n"),
                                TreeFile("changed.txt", "one\nTWO\n"),
                                TreeFile("grown.txt", "longer now\n"),
                                TreeFile("second only.txt", "y\n"),
                                TreeFile("sub/deep/same.c", "int main;\n"),
                                TreeFile("sub/deep/edited.c", "int b;\n"),
                                TreeFile("sub/caf\xC3\xA9.txt", "caf\xC3\xA9\n"),
                                TreeFile("new/c.txt", "c\n"),
                                TreeFile("-dash", "d\n"),
                                TreeFile("clean/x.txt", "x\n"),
                            });
    }

    // The files diff names, each one-sided folder standing for the files below it.
    std::set<std::string> DifferingFiles()
    {
        std::set<std::string> files;
        for (const auto& [path, verdict] : DiffRq(roots[0], roots[1])) {
            const std::string& root = roots[verdict == OracleVerdict::OnlySecond ? 1 : 0];
            struct stat info;
            if (::lstat((root + "/" + path).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
                Files(root, path + "/", files);
            else
                files.insert(path);
        }
        return files;
    }

    Listing Run(const std::string& filter, int* status = nullptr)
    {
        const auto run = RunUnattended({"-r", "-dmf", filter, "-o", report, roots[0], roots[1]});
        EXPECT_EQ(run.exitStatus, 0) << filter;
        EXPECT_TRUE(run.err.empty()) << (run.err.empty() ? "" : run.err[0]);
        return ReadListing(TempDir::ReadFile(report));
    }

    SettingsSandbox sandbox;
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    ScopedEnv noWayland{"WAYLAND_DISPLAY", nullptr};
    TempDir files;
    std::string roots[2] = {files.File("left"), files.File("right")};
    std::string report = files.File("report.txt");
};

TEST_F(UnattendedFolderRun, EachReportTypeListsWhatDiffSays)
{
    std::set<std::string> all;
    Files(roots[0], "", all);
    Files(roots[1], "", all);
    const std::set<std::string> differing = DifferingFiles();
    ASSERT_EQ(differing.size(), 8u); // the fixture's differences, as diff sees them
    // Matching rows show as the view's matching filter shows them: a folder holding a
    // difference is left out, and so is everything in it.
    const auto inDifferingFolder = [&](const std::string& path) {
        for (size_t slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            const std::string folder = path.substr(0, slash + 1);
            for (const std::string& other : differing)
                if (other.rfind(folder, 0) == 0)
                    return true;
        }
        return false;
    };
    std::set<std::string> matching;
    for (const std::string& path : all)
        if (!differing.count(path) && !inDifferingFolder(path))
            matching.insert(path);
    ASSERT_EQ(matching.size(), 3u);

    EXPECT_EQ(Run("-ne").files, differing);
    EXPECT_EQ(Run("-m").files, matching);
    const Listing every = Run("-a");
    EXPECT_EQ(every.files, all);
    EXPECT_EQ(every.folders, (std::set<std::string>{"sub/", "sub/deep/", "gone/", "gone/inner/",
                                                    "new/", "clean/"}));
    // The report's dashed lines are as wide as its column header line.
    const std::string written = TempDir::ReadFile(report);
    EXPECT_NE(written.find("\r\n" + std::string(every.width, '-') + "\r\n"), std::string::npos);
    EXPECT_NE(written.find("Identical Files: "), std::string::npos);
}

TEST_F(UnattendedFolderRun, AppendsAndFailsWithTheReason)
{
    ASSERT_EQ(RunUnattended({"-r", "-dmf", "-op", report, roots[0], roots[1]}).exitStatus, 0);
    const std::string once = TempDir::ReadFile(report);
    ASSERT_EQ(once.substr(0, 2), "\r\n");
    ASSERT_EQ(RunUnattended({"-r", "-dmf", "-op", report, roots[0], roots[1]}).exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(report), once + once);

    const std::string nowhere = files.File("missing/report.txt");
    const auto unwritable = RunUnattended({"-r", "-o", nowhere, roots[0], roots[1]});
    EXPECT_EQ(unwritable.exitStatus, 2);
    ASSERT_EQ(unwritable.err.size(), 1u);
    EXPECT_NE(unwritable.err[0].find(nowhere), std::string::npos);

    // A side that is not there: no comparison, and the reason.
    const std::string absent = files.File("absent");
    const auto missing = RunUnattended({"-r", "-o", files.File("other.txt"), roots[0], absent});
    EXPECT_EQ(missing.exitStatus, 2);
    ASSERT_FALSE(missing.err.empty());
    EXPECT_NE(missing.err[0].find(absent), std::string::npos);
}

// The relative paths find lists below root, names with line feeds kept whole.
std::set<std::string> FoundPaths(const std::string& root)
{
    const auto found =
        zdPlatform::RunProcess({"/usr/bin/find", root, "-mindepth", "1", "-printf", "%P\\0"});
    std::string joined;
    for (const std::string& line : found.out)
        joined += line + "\n";
    std::set<std::string> paths;
    for (size_t from = 0, nul; (nul = joined.find('\0', from)) != std::string::npos; from = nul + 1)
        paths.insert(joined.substr(from, nul - from));
    return paths;
}

// The report's lines split at every character that ends a line anywhere, CR LF as one.
std::vector<std::string> SplitAtEveryLineEnd(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue; // CR LF ends one line
        if (c == '\n' || c == '\r' || c == '\v' || c == '\f')
            lines.emplace_back();
        else if (text.compare(at, 2, "\xC2\x85") == 0 || text.compare(at, 3, "\xE2\x80\xA8") == 0 ||
                 text.compare(at, 3, "\xE2\x80\xA9") == 0)
            return {"a Unicode line end at " + std::to_string(at)};
        else
            lines.back() += c;
    }
    return lines;
}

TEST(UnattendedFolderReport, EachRowIsOneLineWithItsStatus)
{
    SettingsSandbox sandbox;
    ScopedEnv noDisplay{"DISPLAY", nullptr};
    ScopedEnv noWayland{"WAYLAND_DISPLAY", nullptr};
    TempDir files;
    const std::string left = files.File("left\tside");
    const std::string right = files.File("right");
    BuildTree(left, {TreeFile("new\nline.txt", "same\n"), TreeFile("tab\there.txt", "one\n"),
                     TreeFile("cr\rname", "c\n"), TreeFile("back\\slash/inner.txt", "i\n"),
                     TreeFile("-dash", "d\n"), TreeFile("sub/deep/x\ny", "x\n")});
    BuildTree(right, {TreeFile("new\nline.txt", "same\n"), TreeFile("tab\there.txt", "two!\n"),
                      TreeFile("bad\xFF.txt", "b\n"), TreeFile("back\\slash/inner.txt", "i\n"),
                      TreeFile("-dash", "d\n"), TreeFile("sub/deep/x\ny", "y\n")});
    const std::string report = files.File("report.txt");
    const auto run = RunUnattended({"-r", "-dmf", "-a", "-o", report, left, right});
    ASSERT_EQ(run.exitStatus, 0) << (run.err.empty() ? "" : run.err[0]);

    const std::string text = TempDir::ReadFile(report);
    const std::vector<std::string> lines = SplitAtEveryLineEnd(text);
    ASSERT_GT(lines.size(), 1u) << lines[0];
    // The header's paths stay on their lines too.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) {
                               return line.rfind("[ 1 ] " + files.Path() + "/left\\tside", 0) == 0;
                           }),
              lines.end())
        << text;
    // The listing: dashes, its column header, dashes, its rows, dashes.
    std::vector<size_t> dashes;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i].find_first_not_of('-') == std::string::npos)
            dashes.push_back(i);
    ASSERT_GE(dashes.size(), 3u) << text;
    ASSERT_EQ(dashes[1], dashes[0] + 2) << text;
    const std::vector<std::string> header = Cells(lines[dashes[0] + 1]);
    const auto column = [&](const std::string& title, size_t from) {
        return static_cast<size_t>(std::find(header.begin() + from, header.end(), title) -
                                   header.begin());
    };
    const size_t name1 = column("File/Folder", 0);
    const size_t name2 = column("File/Folder", name1 + 1);
    const size_t status = column("Status 1-2", 0);
    ASSERT_LT(name2, header.size()) << lines[dashes[0] + 1];
    ASSERT_LT(status, header.size()) << lines[dashes[0] + 1];

    std::map<std::string, std::string> statusOf;
    for (size_t i = dashes[1] + 1; i < dashes[2]; ++i) {
        ASSERT_EQ(lines[i].rfind("| ", 0), 0u) << "a broken row: " << lines[i];
        const std::vector<std::string> cells = Cells(lines[i]);
        ASSERT_EQ(cells.size(), header.size()) << lines[i];
        EXPECT_NE(cells[status], "none") << lines[i];
        statusOf[cells[name1] == "none" ? cells[name2] : cells[name1]] = cells[status];
    }
    // One row for the compared folders, then one for each path either side holds.
    std::set<std::string> paths = FoundPaths(left);
    const std::set<std::string> rightPaths = FoundPaths(right);
    paths.insert(rightPaths.begin(), rightPaths.end());
    EXPECT_EQ(dashes[2] - dashes[1] - 1, 1 + paths.size()) << text;

    const struct
    {
        const char* shown;
        const char* status; // a part of its status text
    } rows[] = {
        {"new\\nline.txt", "First -File-Identical, Second -File-Identical"},
        {"tab\\there.txt", "Content Diff"},
        {"cr\\rname", "First -File-Present, Second -File-Absent"},
        {"bad\\xFF.txt", "First -File-Absent, Second -File-Present"},
        {"../back\\\\slash", "Dir-Identical"},
        {"inner.txt", "File-Identical"},
        {"-dash", "File-Identical"},
        {"../sub/deep", "Content Diff"},
        {"x\\ny", "Content Diff"},
    };
    for (const auto& row : rows) {
        ASSERT_EQ(statusOf.count(row.shown), 1u) << row.shown << "\n" << text;
        EXPECT_NE(statusOf[row.shown].find(row.status), std::string::npos)
            << row.shown << ": " << statusOf[row.shown];
    }
}

} // namespace
