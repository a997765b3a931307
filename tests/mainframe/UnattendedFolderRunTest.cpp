// An unattended run of two folders, as the user starts it with no display: the real
// program writes the folder listing of each report type, judged against
// diff -rq --no-dereference (which files differ, which are on one side only, a
// folder on one side standing for everything in it); hostile names keep each row one
// line with its status, the rows counted against find.
#include "Config/SettingsSandbox.h"
#include "ProgramRunOutput.h"
#include "folders/DiffRqOracle.h"
#include "platform/Process.h"
#include "support/FolderReportListing.h"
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
        const std::vector<std::string> cells = ReportCells(line);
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

// The files diff names between two folders, each one-sided folder standing for the
// files below it.
std::set<std::string> DifferingFilesOf(const std::string& first, const std::string& second)
{
    std::set<std::string> files;
    for (const auto& [path, verdict] : DiffRq(first, second)) {
        const std::string& root = verdict == OracleVerdict::OnlySecond ? second : first;
        struct stat info;
        if (::lstat((root + "/" + path).c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            Files(root, path + "/", files);
        else
            files.insert(path);
    }
    return files;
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

    std::set<std::string> DifferingFiles() { return DifferingFilesOf(roots[0], roots[1]); }

    Listing Run(const std::string& filter)
    {
        return RunListing({"-r", "-dmf", filter, "-o", report, roots[0], roots[1]});
    }

    // The listing of a run that must succeed without a word.
    Listing RunListing(const std::vector<std::string>& args)
    {
        const auto run = RunZandolin(args);
        EXPECT_EQ(run.exitStatus, 0);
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

// Each archive kind, made by its own tool from the first folder, on either side of a
// comparison and of a synchronisation, lists as that folder would: what differs is
// what diff -rq says of the archive's extraction by bsdtar against the other folder.
TEST_F(UnattendedFolderRun, EachArchiveKindComparesAsTheFolderItHolds)
{
    const std::string tarfile = "import os, sys, tarfile\n"
                                "with tarfile.open(sys.argv[1], 'w') as t:\n"
                                "    for name in os.listdir(sys.argv[2]):\n"
                                "        t.add(os.path.join(sys.argv[2], name), name)\n";
    const struct
    {
        const char* name;
        std::vector<std::string> pack; // ARCHIVE from the folder SRC
    } kinds[] = {
        {"a.tar", {"/usr/bin/tar", "-cf", "ARCHIVE", "-C", "SRC", "."}},
        {"names.tar",
         {"/usr/bin/python3", "-c", tarfile, "ARCHIVE", "SRC"}}, // no "./" before names
        {"a.tar.gz", {"/usr/bin/tar", "-czf", "ARCHIVE", "-C", "SRC", "."}},
        {"a.tgz", {"/usr/bin/tar", "-czf", "ARCHIVE", "-C", "SRC", "."}},
        {"a.tar.bz2", {"/usr/bin/tar", "-cjf", "ARCHIVE", "-C", "SRC", "."}},
        {"a.tbz", {"/usr/bin/tar", "-cjf", "ARCHIVE", "-C", "SRC", "."}},
        {"a.tb2", {"/usr/bin/tar", "-cjf", "ARCHIVE", "-C", "SRC", "."}},
        {"a.zip", {"/bin/bash", "-c", "cd \"$1\" && zip -qr \"$0\" .", "ARCHIVE", "SRC"}},
        {"a.jar", {"/bin/bash", "-c", "cd \"$1\" && zip -qr \"$0\" .", "ARCHIVE", "SRC"}},
    };
    // Beside an archive the full method compares size and time: the pairs of one size
    // that differ get other times, so the method and diff see the same pairs.
    for (const char* name : {"changed.txt", "sub/deep/edited.c"})
        ASSERT_EQ(
            zdPlatform::RunProcess({"/usr/bin/touch", "-d", "2020-01-01", roots[1] + "/" + name})
                .exitStatus,
            0);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const std::string archive = files.File(kind.name);
        std::vector<std::string> pack = kind.pack;
        for (std::string& part : pack)
            part = part == "ARCHIVE" ? archive : part == "SRC" ? roots[0] : part;
        ASSERT_EQ(zdPlatform::RunProcess(pack).exitStatus, 0);
        const std::string extracted = files.File(std::string("x-") + kind.name);
        ::mkdir(extracted.c_str(), 0755);
        ASSERT_EQ(
            zdPlatform::RunProcess({"/usr/bin/bsdtar", "-xf", archive, "-C", extracted}).exitStatus,
            0);
        const std::set<std::string> differing = DifferingFilesOf(extracted, roots[1]);
        ASSERT_EQ(differing.size(), 8u);
        for (bool archiveFirst : {true, false})
            for (const char* mode : {"-d", "-s"}) {
                SCOPED_TRACE(std::string(mode) + (archiveFirst ? " archive first" : ""));
                const std::string& first = archiveFirst ? archive : roots[1];
                const std::string& second = archiveFirst ? roots[1] : archive;
                EXPECT_EQ(
                    RunListing({mode, "-r", "-dmf", "-ne", "-o", report, first, second}).files,
                    differing);
            }
    }
}

// A single compressed file beside a folder is a side holding that one file, named as
// the compressed file less its last suffix.
TEST_F(UnattendedFolderRun, ACompressedFileBesideAFolderHoldsItsFile)
{
    const std::string folder = files.File("beside");
    BuildTree(folder, {TreeFile("notes.txt", "the same notes\n"), TreeFile("other.txt", "o\n")});
    TempDir::WriteFile(files.File("notes.txt"), "the same notes\n");
    ::mkdir(files.File("changed").c_str(), 0755);
    TempDir::WriteFile(files.File("changed/notes.txt"), "other notes\n");
    for (const char* tool : {"/usr/bin/gzip", "/usr/bin/bzip2"})
        for (const char* source : {"notes.txt", "changed/notes.txt"}) {
            SCOPED_TRACE(std::string(tool) + " " + source);
            const std::string compressed =
                files.File(source) +
                (std::string(tool).find("gzip") != std::string::npos ? ".gz" : ".bz2");
            ASSERT_EQ(zdPlatform::RunProcess({tool, "-kf", files.File(source)}).exitStatus, 0);
            // Compared by size and time, as beside any archive: one time for both.
            ASSERT_EQ(zdPlatform::RunProcess(
                          {"/usr/bin/touch", "-d", "2020-01-01", compressed, folder + "/notes.txt"})
                          .exitStatus,
                      0);
            const bool same = std::string(source) == "notes.txt";
            EXPECT_EQ(RunListing({"-dmf", "-a", "-o", report, compressed, folder}).files,
                      (std::set<std::string>{"notes.txt", "other.txt"}));
            const std::set<std::string> differing =
                same ? std::set<std::string>{"other.txt"}
                     : std::set<std::string>{"notes.txt", "other.txt"};
            EXPECT_EQ(RunListing({"-dmf", "-ne", "-o", report, folder, compressed}).files,
                      differing);
        }
}

TEST_F(UnattendedFolderRun, AppendsAndFailsWithTheReason)
{
    ASSERT_EQ(RunZandolin({"-r", "-dmf", "-op", report, roots[0], roots[1]}).exitStatus, 0);
    const std::string once = TempDir::ReadFile(report);
    ASSERT_EQ(once.substr(0, 2), "\r\n");
    ASSERT_EQ(RunZandolin({"-r", "-dmf", "-op", report, roots[0], roots[1]}).exitStatus, 0);
    EXPECT_EQ(TempDir::ReadFile(report), once + once);

    const std::string nowhere = files.File("missing/report.txt");
    const auto unwritable = RunZandolin({"-r", "-o", nowhere, roots[0], roots[1]});
    EXPECT_EQ(unwritable.exitStatus, 2);
    ASSERT_EQ(unwritable.err.size(), 1u);
    EXPECT_NE(unwritable.err[0].find(nowhere), std::string::npos);

    // A side that is not there: no comparison, and the reason.
    const std::string absent = files.File("absent");
    const auto missing = RunZandolin({"-r", "-o", files.File("other.txt"), roots[0], absent});
    EXPECT_EQ(missing.exitStatus, 2);
    ASSERT_FALSE(missing.err.empty());
    EXPECT_NE(missing.err.back().find(absent), std::string::npos);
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
    const auto run = RunZandolin({"-r", "-dmf", "-a", "-o", report, left, right});
    ASSERT_EQ(run.exitStatus, 0) << (run.err.empty() ? "" : run.err[0]);

    const std::string text = TempDir::ReadFile(report);
    const std::vector<std::string> lines = ReportLines(text);
    // The header's paths stay on their lines too.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& line) {
                               return line.rfind("[ 1 ] " + files.Path() + "/left\\tside/ ", 0) ==
                                      0;
                           }),
              lines.end())
        << text;
    const FolderReportListing listing = ReadFolderReportListing(text);
    ASSERT_TRUE(listing.found) << text;
    EXPECT_TRUE(listing.broken.empty()) << "a broken row: " << listing.broken.front();
    const size_t name1 = listing.Column("File/Folder");
    const size_t name2 = listing.Column("File/Folder", name1 + 1);
    const size_t status = listing.Column("Status 1-2");
    ASSERT_LT(name2, listing.header.size()) << text;
    ASSERT_LT(status, listing.header.size()) << text;

    std::map<std::string, std::string> statusOf;
    for (const std::vector<std::string>& cells : listing.rows) {
        ASSERT_EQ(cells.size(), listing.header.size());
        EXPECT_NE(cells[status], "none");
        statusOf[cells[name1] == "none" ? cells[name2] : cells[name1]] = cells[status];
    }
    // One row for the compared folders, then one for each path either side holds.
    std::set<std::string> paths = PathsFindLists(left);
    const std::set<std::string> rightPaths = PathsFindLists(right);
    paths.insert(rightPaths.begin(), rightPaths.end());
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_EQ(listing.rows.size(), 1 + paths.size()) << text;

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

// A pair of equal bytes and other times, as a fresh checkout leaves a copied file: each
// method judges it its own way; the summary holds its own lines only, none naming the
// method (the window's status bar does).
TEST_F(UnattendedFolderRun, EachCompareMethodGivesItsVerdict)
{
    const std::string left = files.File("checkout a");
    const std::string right = files.File("checkout b");
    const std::string licence = "GNU GENERAL PUBLIC LICENSE\nVersion 2, June 1991\n";
    BuildTree(left, {TreeFile("COPYING", licence, kTreeTime)});
    BuildTree(right, {TreeFile("COPYING", licence, kTreeTime + 86400)});
    const struct
    {
        const char* option;
        const char* verdict;
    } cases[] = {
        {"-dmb", "\nDifferent: 1  1\n"},
        {"-dmf", "\nIdentical Files: 1  1\n"},
        {"-dms", "\nIdentical Files: 1  1\n"},
    };
    for (const auto& c : cases) {
        const auto run = RunZandolin({"-r", c.option, "-o", report, left, right});
        ASSERT_EQ(run.exitStatus, 0) << c.option;
        const std::string written = TempDir::ReadFile(report);
        EXPECT_NE(written.find(c.verdict), std::string::npos) << c.option << "\n" << written;
        EXPECT_EQ(written.find("Compare method:"), std::string::npos) << written;
    }
}

// The Action column holds a synchronisation's plan: a plain comparison lists none.
TEST_F(UnattendedFolderRun, APlainComparisonListsNoActions)
{
    const struct
    {
        const char* option;
        bool actions;
    } cases[] = {{"-r", false}, {"-s", true}};
    for (const auto& c : cases) {
        const auto run = RunZandolin({c.option, "-dmf", "-o", report, roots[0], roots[1]});
        ASSERT_EQ(run.exitStatus, 0) << c.option;
        const std::string written = TempDir::ReadFile(report);
        const size_t header = written.find("\r\n| File/Folder");
        ASSERT_NE(header, std::string::npos) << written;
        const std::string headerLine =
            written.substr(header + 2, written.find("\r\n", header + 2) - header - 2);
        EXPECT_EQ(headerLine.find("| Action") != std::string::npos, c.actions)
            << c.option << ": " << headerLine;
    }
}

} // namespace
