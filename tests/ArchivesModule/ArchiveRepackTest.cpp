// Repack round trips: an archive written by another tool is unpacked, one file
// changed, one entry deleted, a file and a folder added, and repacked; the other
// tools must then list, test and extract what they should, with the kept entries as
// they were.
#include "ArchiveTestTools.h"

#include "ArchivesModule/ArchiveBackup.h"
#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// One case of the round trip: the archive's file name, whose extension tells its kind, the command
// that makes it, and whether a backup is wanted.
struct RoundTrip
{
    const char* name;
    std::vector<std::string> make; // run beside the tree; ARCHIVE is replaced
    bool zip;
    bool keepBackup;
};

// Both kinds have a case with a backup and cases without one. X.TGZ shows that an upper-case
// extension is recognised, and the jar that a zip may have another extension.
const RoundTrip kRoundTrips[] = {
    {"gnu.tar", {"tar", "--format=gnu", "-cf", "ARCHIVE", "tree"}, false, false},
    {"pax.tar.gz", {"tar", "--format=pax", "-czf", "ARCHIVE", "tree"}, false, true},
    {"bsdtar.tgz", {"bsdtar", "-czf", "ARCHIVE", "tree"}, false, false},
    {"X.TGZ", {"tar", "-czf", "ARCHIVE", "tree"}, false, false},
    {"infozip.zip", {"zip", "-q", "-r", "-y", "ARCHIVE", "tree"}, true, true},
    {"stored.zip", {"zip", "-q", "-0", "-r", "ARCHIVE", "tree"}, true, false},
    {"bsdtar.jar",
     {"bsdtar", "--format", "zip", "--exclude", "tree/lat*", "-cf", "ARCHIVE", "tree"},
     true,
     false},
};

// These paths serve both as entry names in the archive and as paths below the staging and expected
// folders, so they must begin with tree, the folder that the archives are made from.
const char* kChanged = "tree/src/ArchivesModule/ArchiveKind.cpp";
const char* kDeleted = "tree/src/platform";
const char* kAddedFile = "tree/new.txt";
const char* kAddedFolder = "tree/newdir";

// SetUp makes a tree and an archive of it with an outside tool. The tests then repack that archive
// and compare it with what was recorded beforehand: its bytes, its listing and an extracted copy.
class ArchiveRoundTrip : public ::testing::TestWithParam<RoundTrip>
{
protected:
    void SetUp() override
    {
        MakeTree(m_dir.Path());
        m_archive = m_dir.File(GetParam().name);
        // The command is copied because the parameter is const. An argument is replaced only when
        // it is exactly ARCHIVE, not when it merely contains the word.
        std::vector<std::string> argv = GetParam().make;
        for (std::string& part : argv)
            if (part == "ARCHIVE")
                part = m_archive;
        ASSERT_TRUE(RunOk(argv, m_dir.Path()));
        ::chmod(m_archive.c_str(), 0640);
        m_sandbox.Settings().m_createABackupCopyOfZipArchive = GetParam().keepBackup;
        // The bytes are kept before any repack, as the reference for both the backup and the
        // untouched archive.
        m_oldBytes = TempDir::ReadFile(m_archive);
    }

    // The changes, written into a folder laid out like the archive.
    void Stage(const std::string& folder)
    {
        // Creating the deep folder also creates tree, which new.txt needs. Folders that exist
        // already are no error, so the same changes can be laid over an extracted archive.
        fs::create_directories(folder + "/tree/src/ArchivesModule");
        fs::create_directories(folder + "/" + kAddedFolder);
        TempDir::WriteFile(folder + "/" + kChanged, "changed contents\n");
        TempDir::WriteFile(folder + "/" + kAddedFile, "a new file\n");
        TempDir::WriteFile(folder + "/" + kAddedFolder + "/inner.txt", "in a new folder\n");
    }

    bool Repack(const std::string& staging, CUnzipZip* unzip = nullptr)
    {
        zdxList<stMergeOperations> operations;
        stMergeOperations deletion;
        deletion.path = FromNative(m_archive);
        // The deletion names a folder without a trailing slash, and one operation has to take the
        // folder's entry and all entries below it.
        deletion.name = kDeleted;
        deletion.kind = ZD_MERGE_OP_DELETE;
        operations.AddTail(deletion);
        const wxString folder = FromNative(staging);
        if (GetParam().zip) {
            CUnzipZip own(1, false);
            // A caller's processor is used when one is given, so that its state can be looked at
            // after the repack. Otherwise a local one does the work.
            CUnzipZip& zip = unzip ? *unzip : own;
            const bool ok = zip.UpdateZip(folder, FromNative(m_archive), folder + "/", wxString(),
                                          0, 1, operations, false);
            EXPECT_TRUE(ok) << (zip.Problems().empty() ? "" : zip.Problems().Last());
            return ok;
        }
        zdxTarUntar tar(1, false);
        const bool ok = tar.UpdateTarArchive(folder, FromNative(m_archive), wxString(), 0, 1,
                                             operations, false, false, wxString());
        EXPECT_TRUE(ok) << (tar.Problems().empty() ? "" : tar.Problems().Last());
        // A tar repack must not only succeed but also report no problem at all, so each one
        // becomes a failure even when ok is true.
        for (const wxString& problem : tar.Problems())
            ADD_FAILURE() << problem;
        return ok;
    }

    std::vector<std::string> Names(const std::vector<std::string>& argv)
    {
        std::vector<std::string> names;
        for (const std::string& line : RunTool(argv).out) {
            std::string name = line;
            // Tools list a folder with a trailing slash. Removing it turns tree/newdir/ into
            // tree/newdir, so that names compare equal to the constants above and to each other.
            while (!name.empty() && name.back() == '/')
                name.pop_back();
            names.push_back(name);
        }
        return names;
    }

    std::string Extract(const std::string& archive, const std::string& name)
    {
        const std::string folder = m_dir.File(name);
        fs::create_directories(folder);
        // The tools extract into their working directory, so a new folder for each name keeps the
        // trees apart. The archive path is absolute or not as TempDir gives it, and is passed on
        // unchanged.
        const zdPlatform::ProcessOutput output =
            RunTool(GetParam().zip ? std::vector<std::string>{"unzip", "-q", archive}
                                   : std::vector<std::string>{"tar", "-xf", archive},
                    folder);
        EXPECT_EQ(output.exitStatus, 0) << (output.err.empty() ? "" : output.err.front());
        return folder;
    }

    SettingsSandbox m_sandbox;
    TempDir m_dir;
    std::string m_archive;
    std::string m_oldBytes;
};

// tar -tv's lines by name (the name after mode, owner, size, date and time).
std::map<std::string, std::string> TarLines(const std::string& archive)
{
    std::map<std::string, std::string> lines;
    for (const std::string& line : RunTool({"tar", "-tvf", archive}).out) {
        std::istringstream fields(line);
        std::string mode, owner, size, date, time, name;
        fields >> mode >> owner >> size >> date >> time;
        // The five reads stop at the blank before the name, and getline takes the rest of the
        // line, so a name with spaces stays whole. The next line drops that one blank and needs it
        // to be there.
        std::getline(fields, name);
        name = name.substr(1);
        // A hard link listed as "b link to a" gets the key "b". Without a link the search gives
        // npos, and substr then takes the whole name.
        const size_t link = name.find(" link to ");
        lines[name.substr(0, link)] = line;
    }
    return lines;
}

// zipinfo -v's protection and time by entry name: the time the tools use, that of
// the extended timestamp where the entry has one (the MS-DOS field beside it is only
// its two-second rounding), else the MS-DOS one.
std::map<std::string, std::string> ZipTimesAndProtection(const std::string& archive)
{
    std::map<std::string, std::string> security;
    std::map<std::string, std::string> dosTime;
    std::map<std::string, std::string> extendedTime;
    std::string name;
    bool expectName = false;
    // The cut is at the first colon, the one after the label, so the colons inside a time stay in
    // the value. A line without a colon comes back whole, because npos + 1 is 0.
    auto value = [](const std::string& line) { return line.substr(line.find(':') + 1); };
    for (const std::string& line : RunTool({"zipinfo", "-v", archive}).out) {
        // The loop works as a small state machine: an entry header clears the name and asks for a
        // new one, the next suitable line supplies it, and the lines after that are filed under
        // it.
        if (line.rfind("Central directory entry #", 0) == 0) {
            expectName = true;
            name.clear();
        } else if (expectName && line.rfind("  ", 0) == 0 &&
                   line.find("There are an extra") == std::string::npos) {
            // The name line is indented by two blanks. Cutting exactly two keeps any blanks that
            // belong to the name itself.
            name = line.substr(2);
            expectName = false;
        } else if (name.empty()) {
            // Lines before the first entry, and those between a header and its name, belong to no
            // entry yet.
            continue;
        } else if (line.find("file security status") != std::string::npos) {
            security[name] = value(line);
        } else if (line.find("(DOS date/time)") != std::string::npos) {
            dosTime[name] = value(line);
        } else if (line.find("(UT extra field modtime)") != std::string::npos &&
                   line.find("UTC") != std::string::npos) {
            // Only the line given in UTC is taken, so the value does not depend on the local time
            // zone.
            extendedTime[name] = value(line);
        }
    }
    std::map<std::string, std::string> fields;
    // The entries come from the protection lines, so one without such a line is left out. An entry
    // with neither kind of time gets an empty time, as the map lookup creates one.
    for (const auto& [entry, status] : security) {
        const auto extended = extendedTime.find(entry);
        fields[entry] =
            status + " |" +
            (extended != extendedTime.end() ? extended->second + " UTC" : dosTime[entry]);
    }
    return fields;
}

bool Below(const std::string& name, const std::string& folder)
{
    // The slash makes this a test on whole path parts: tree/src/platform/x lies below
    // tree/src/platform, while tree/src/platform2 does not.
    return name == folder || name.rfind(folder + "/", 0) == 0;
}

TEST_P(ArchiveRoundTrip, OtherToolsSeeTheChangesAndTheKeptEntriesAsTheyWere)
{
    const bool zip = GetParam().zip;
    // The old contents, lines and names must all be read before Repack, which rewrites this same
    // archive.
    const std::string expected = Extract(m_archive, "expected");
    const auto oldLines = zip ? ZipTimesAndProtection(m_archive) : TarLines(m_archive);
    const std::vector<std::string> oldNames =
        zip ? Names({"zipinfo", "-1", m_archive}) : Names({"tar", "-tf", m_archive});

    const std::string staging = m_dir.File("staging");
    Stage(staging);
    // The expected tree gets the same changes by hand that the repack has to make in the archive.
    // The staging folder is filled separately because the repack takes its files away.
    Stage(expected);
    fs::remove_all(expected + "/" + kDeleted);
    ASSERT_TRUE(Repack(staging));

    // The listings: the old names less the deleted ones plus the added ones, none twice.
    const std::vector<std::string> names =
        zip ? Names({"zipinfo", "-1", m_archive}) : Names({"tar", "-tf", m_archive});
    const std::set<std::string> unique(names.begin(), names.end());
    // A list longer than its set would hold some name twice, for example a changed file that was
    // appended while its old entry stayed.
    EXPECT_EQ(unique.size(), names.size());
    std::set<std::string> wanted;
    for (const std::string& name : oldNames)
        if (!Below(name, kDeleted))
            wanted.insert(name);
    // The changed file is not added here, since its name is already among the old ones.
    for (const char* added : {kAddedFile, "tree/newdir/inner.txt"})
        wanted.insert(added);
    // The added folder is expected to have an entry of its own except in the jar, where only the
    // file inside it is listed.
    if (std::string(GetParam().name).find(".jar") == std::string::npos)
        wanted.insert(kAddedFolder);
    EXPECT_EQ(unique, wanted);
    // A second reader has to count the same number of entries, so the listing does not rest on one
    // tool's view of the format.
    EXPECT_EQ(Names({"bsdtar", "-tf", m_archive}).size(), names.size());

    // The archive tests good and extracts to the expected tree.
    if (zip) {
        EXPECT_TRUE(RunOk({"unzip", "-tq", m_archive}));
    } else if (ArchiveKindOfPath(FromNative(m_archive)) == ArchiveKind::TarGz) {
        EXPECT_TRUE(RunOk({"gzip", "-t", m_archive}));
    }
    const std::string got = Extract(m_archive, "got");
    // Links are compared as links and not followed, so a link that was replaced by a copy of its
    // target shows up as a difference.
    EXPECT_TRUE(RunOk({"diff", "-r", "--no-dereference", expected, got}));

    // Kept entries keep their tar -tv lines, or their zip time and protection.
    const auto newLines = zip ? ZipTimesAndProtection(m_archive) : TarLines(m_archive);
    size_t kept = 0;
    // tree/src/ArchivesModule is staged as a folder too, with a new time, but it is not skipped
    // below: the entry of a folder that was already in the archive must keep its old line.
    for (const auto& [name, line] : oldLines) {
        std::string bare = name;
        while (!bare.empty() && bare.back() == '/')
            bare.pop_back();
        if (Below(bare, kDeleted) || bare == kChanged)
            continue;
        const auto found = newLines.find(name);
        ASSERT_NE(found, newLines.end()) << name;
        EXPECT_EQ(found->second, line) << name;
        ++kept;
    }
    // This guards the loop itself: if a parser read nothing, the comparison would pass without
    // having compared a single entry.
    EXPECT_GT(kept, 100u);

    // The archive keeps its permission bits; the backup, when kept, holds the old bytes.
    struct stat info;
    ASSERT_EQ(::stat(m_archive.c_str(), &info), 0);
    // The mask removes the file type and leaves the permission bits, which SetUp set to 0640 so
    // that they differ from the usual 0644.
    EXPECT_EQ(info.st_mode & 07777, 0640);
    const std::string backup =
        Native(ArchiveBackupPath(FromNative(m_archive), ArchiveBackupSettings()));
    EXPECT_EQ(TempDir::Exists(backup), GetParam().keepBackup);
    if (GetParam().keepBackup) {
        EXPECT_EQ(TempDir::ReadFile(backup), m_oldBytes);
    }
    // The staged files went into the archive and are gone; no temporary file is left.
    EXPECT_TRUE(RegularFiles(staging).empty());
    for (const auto& entry : fs::directory_iterator(m_dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(std::string(GetParam().name) + "."),
                  std::string::npos)
            << entry.path();
}

// Nothing staged and nothing removed, or only copies recorded: the archive is not
// rewritten and no backup is made.
TEST_P(ArchiveRoundTrip, NothingToDoLeavesTheArchiveAsItWas)
{
    struct stat before;
    ASSERT_EQ(::stat(m_archive.c_str(), &before), 0);
    const wxString staging = FromNative(m_dir.File("empty-staging"));
    fs::create_directories(Native(staging));
    zdxList<stMergeOperations> operations;
    stMergeOperations copy;
    copy.path = FromNative(m_archive);
    copy.name = "tree/a.txt";
    // A copy is recorded in the list but asks for no change, so it must not cause a rewrite by
    // itself.
    copy.kind = ZD_MERGE_OP_COPY_IN;
    operations.AddTail(copy);
    // A deletion for an archive whose name differs only in case is not for this one.
    stMergeOperations other;
    other.path = FromNative(m_archive).Upper();
    other.name = "tree/a.txt";
    other.kind = ZD_MERGE_OP_DELETE;
    operations.AddTail(other);
    if (GetParam().zip) {
        CUnzipZip zip(1, false);
        EXPECT_TRUE(zip.UpdateZip(staging, FromNative(m_archive), staging + "/", wxString(), 0, 0,
                                  operations, false));
    } else {
        zdxTarUntar tar(1, false);
        EXPECT_TRUE(tar.UpdateTarArchive(staging, FromNative(m_archive), wxString(), 0, 0,
                                         operations, false, false, wxString()));
    }
    struct stat after;
    ASSERT_EQ(::stat(m_archive.c_str(), &after), 0);
    EXPECT_EQ(TempDir::ReadFile(m_archive), m_oldBytes);
    // Equal bytes alone would not reveal a rewrite with the same contents. The modification time
    // does, down to the nanosecond.
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_FALSE(
        TempDir::Exists(Native(ArchiveBackupPath(FromNative(m_archive), ArchiveBackupSettings()))));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArchiveRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                             return TestNameOf(info.param.name);
                         });

// These cases start from small archives made for one question each, where the exact names and
// their order are known.
class RepackCases : public ::testing::Test
{
protected:
    std::string Make(const char* script)
    {
        const std::string path = m_dir.File("a.tar");
        // The script gets both paths and writes a.tar and a.zip with the same entries. Only the
        // tar's path is returned, so tests reach the zip by its name in m_dir.
        EXPECT_EQ(Python(script, {path, m_dir.File("a.zip")}).exitStatus, 0);
        return path;
    }
    SettingsSandbox m_sandbox;
    TempDir m_dir;
};

// Three of the seven names are docs or lie below it. The other four are near misses: different
// case, a longer name, and docs further down in a path. Each file holds its own name as its
// contents, and docs/sub has no entry of its own.
const char* kDocs = R"(
import io, sys, tarfile, zipfile
names = ['docs/', 'docs/a.txt', 'docs/sub/b.txt', 'DOCS', 'docs2/x', 'olddocs/docs/y', 'x/docs/y.txt']
with tarfile.open(sys.argv[1], 'w') as t, zipfile.ZipFile(sys.argv[2], 'w') as z:
    for name in names:
        info = tarfile.TarInfo(name.rstrip('/'))
        if name.endswith('/'):
            info.type = tarfile.DIRTYPE
            t.addfile(info)
            z.writestr(name, b'')
        else:
            data = name.encode()
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
            z.writestr(name, data)
)";

// Deleting docs removes docs/ and what lies below it, and nothing that merely starts
// with the same letters or differs in case.
TEST_F(RepackCases, DeletingAFolderTakesExactlyItsEntries)
{
    Make(kDocs);
    for (const char* archive : {"a.tar", "a.zip"}) {
        zdxList<stMergeOperations> operations;
        stMergeOperations deletion;
        deletion.path = FromNative(m_dir.File(archive));
        deletion.name = "docs";
        deletion.kind = ZD_MERGE_OP_DELETE;
        operations.AddTail(deletion);
        // This folder is never created, so nothing is staged and the deletion is the whole work.
        // The repack must still succeed.
        const wxString staging = FromNative(m_dir.File("none"));
        bool ok = false;
        if (std::string(archive) == "a.zip") {
            CUnzipZip zip(1, false);
            ok = zip.UpdateZip(staging, deletion.path, staging + "/", wxString(), 0, 0, operations,
                               false);
        } else {
            zdxTarUntar tar(1, false);
            ok = tar.UpdateTarArchive(staging, deletion.path, wxString(), 0, 0, operations, false,
                                      false, wxString());
            for (const wxString& problem : tar.Problems())
                ADD_FAILURE() << problem;
        }
        ASSERT_TRUE(ok) << archive;
        std::set<std::string> names;
        for (const Row& row : ListWithReader(m_dir.File(archive), ArchiveKindOfPath(deletion.path)))
            names.insert(row.name);
        EXPECT_EQ(names,
                  (std::set<std::string>{"DOCS", "docs2/x", "olddocs/docs/y", "x/docs/y.txt"}))
            << archive;
    }
}

// A staged folder goes into the archive with its own time and permission bits, as
// bsdtar lists them, whether the archive is a zip or a tar.
TEST_F(RepackCases, AStagedFolderKeepsItsTimeAndMode)
{
    Make(kDocs);
    const std::string staging = m_dir.File("staging");
    const std::string made = staging + "/made";
    // The repack takes the staged items out of the staging folder: staged for each.
    const auto stage = [&made] {
        fs::create_directories(made + "/inner");
        TempDir::WriteFile(made + "/inner/f.txt", "f\n");
        // UTIME_OMIT leaves the access time alone. Both modification times are noon UTC, so the
        // listed day stays the same in most time zones.
        const struct timespec may2019[2] = {{0, UTIME_OMIT}, {1557057600, 0}};
        const struct timespec march2020[2] = {{0, UTIME_OMIT}, {1583236800, 0}};
        // The times are set after the contents are written, because creating inner changes the
        // time of made, and creating f.txt that of inner.
        return ::utimensat(AT_FDCWD, (made + "/inner").c_str(), may2019, 0) == 0 &&
               ::utimensat(AT_FDCWD, made.c_str(), march2020, 0) == 0 &&
               ::chmod((made + "/inner").c_str(), 0750) == 0 && ::chmod(made.c_str(), 0700) == 0;
    };
    for (const char* archive : {"a.tar", "a.zip"}) {
        ASSERT_TRUE(stage());
        const wxString path = FromNative(m_dir.File(archive));
        zdxList<stMergeOperations> operations;
        if (std::string(archive) == "a.zip") {
            CUnzipZip zip(1, false);
            ASSERT_TRUE(zip.UpdateZip(FromNative(staging), path, FromNative(staging) + "/",
                                      wxString(), 0, 1, operations, false));
        } else {
            zdxTarUntar tar(1, false);
            ASSERT_TRUE(tar.UpdateTarArchive(FromNative(staging), path, wxString(), 0, 1,
                                             operations, false, false, wxString()));
        }
        std::map<std::string, std::string> lines;
        // The key is the text after the last blank, which works because no name here contains one.
        // A folder keeps its slash, hence the key "made/".
        for (const std::string& line : RunTool({"bsdtar", "-tvf", m_dir.File(archive)}).out)
            lines[line.substr(line.rfind(' ') + 1)] = line;
        // The first ten characters are the type and the permission bits, so 0700 on a folder reads
        // drwx------. A missing entry gives an empty line and a failed comparison.
        EXPECT_EQ(lines["made/"].substr(0, 10), "drwx------") << archive << ": " << lines["made/"];
        EXPECT_NE(lines["made/"].find("Mar  3  2020"), std::string::npos) << lines["made/"];
        EXPECT_EQ(lines["made/inner/"].substr(0, 10), "drwxr-x---") << lines["made/inner/"];
        EXPECT_NE(lines["made/inner/"].find("May  5  2019"), std::string::npos)
            << lines["made/inner/"];
    }
}

// A zip bsdtar made of a folder begins with the folder's own entry "./": a repack copies
// it as every other kept entry, in its place, and a staged file still replaces the entry
// of its name once.
TEST_F(RepackCases, AZipKeepsItsRootEntry)
{
    const std::string tree = m_dir.File("tree");
    fs::create_directories(tree);
    TempDir::WriteFile(tree + "/kept.txt", "kept\n");
    TempDir::WriteFile(tree + "/changed.txt", "old\n");
    const std::string archive = m_dir.File("root.zip");
    ASSERT_TRUE(RunOk({"bsdtar", "-cf", archive, "--format", "zip", "-C", tree, "."}));
    // The case means nothing unless the root entry is really there and comes first, so this is
    // checked before the repack.
    ASSERT_EQ(RunTool({"unzip", "-Z1", archive}).out.front(), "./");
    const std::string staging = m_dir.File("staging");
    fs::create_directories(staging);
    TempDir::WriteFile(staging + "/changed.txt", "new\n");
    TempDir::WriteFile(staging + "/added.txt", "added\n");
    zdxList<stMergeOperations> operations;
    CUnzipZip zip(1, false);
    ASSERT_TRUE(zip.UpdateZip(FromNative(staging), FromNative(archive), FromNative(staging) + "/",
                              wxString(), 0, 1, operations, false));
    const std::vector<std::string> names = RunTool({"unzip", "-Z1", archive}).out;
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "./");
    EXPECT_EQ(std::count(names.begin(), names.end(), "./kept.txt"), 1);
    // The replaced entry may be listed with or without the leading "./". The two counts together
    // must be one, which rules out both a loss and an old copy beside the new one.
    EXPECT_EQ(std::count(names.begin(), names.end(), "changed.txt") +
                  std::count(names.begin(), names.end(), "./changed.txt"),
              1);
    EXPECT_TRUE(RunOk({"unzip", "-tq", archive}));
    // The pattern matches either spelling of the name. A second entry would add its own line to
    // the output.
    EXPECT_EQ(RunTool({"unzip", "-p", archive, "*changed.txt"}).out,
              std::vector<std::string>{"new"});
}

// A tar repack without a staging folder stages nothing: it never reads from "/".
TEST_F(RepackCases, NoStagingFolderStagesNothing)
{
    Make(kDocs);
    zdxList<stMergeOperations> operations;
    stMergeOperations deletion;
    deletion.path = FromNative(m_dir.File("a.tar"));
    deletion.name = "docs";
    deletion.kind = ZD_MERGE_OP_DELETE;
    operations.AddTail(deletion);
    zdxTarUntar tar(1, false);
    EXPECT_TRUE(tar.UpdateTarArchive(wxString(), deletion.path, wxString(), 0, 0, operations, false,
                                     false, wxString()));
    std::set<std::string> names;
    for (const Row& row : ListWithReader(m_dir.File("a.tar"), ArchiveKind::Tar))
        names.insert(row.name);
    EXPECT_EQ(names, (std::set<std::string>{"DOCS", "docs2/x", "olddocs/docs/y", "x/docs/y.txt"}));
}

// A staged file with the path of an old entry replaces it, in its place: the archive
// never holds the name twice.
TEST_F(RepackCases, AStagedFileReplacesTheOldEntry)
{
    Make(kDocs);
    for (const char* archive : {"a.tar", "a.zip"}) {
        // The file is staged anew for each archive, since a repack that succeeds takes it out of
        // the staging folder.
        fs::create_directories(m_dir.File("staging/docs"));
        TempDir::WriteFile(m_dir.File("staging/docs/a.txt"), "new a");
        zdxList<stMergeOperations> operations;
        const wxString staging = FromNative(m_dir.File("staging"));
        const wxString path = FromNative(m_dir.File(archive));
        if (std::string(archive) == "a.zip") {
            CUnzipZip zip(1, false);
            ASSERT_TRUE(
                zip.UpdateZip(staging, path, staging + "/", wxString(), 0, 5, operations, false));
        } else {
            zdxTarUntar tar(1, false);
            ASSERT_TRUE(tar.UpdateTarArchive(staging, path, wxString(), 0, 5, operations, false,
                                             false, wxString()));
        }
        const std::vector<std::string> names = RunTool({"bsdtar", "-tf", m_dir.File(archive)}).out;
        EXPECT_EQ(std::count(names.begin(), names.end(), "docs/a.txt"), 1) << archive;
        ASSERT_GT(names.size(), 1u);
        // docs/ is entry 0 and docs/a.txt entry 1 in the script's order, so a replacement that was
        // moved to the end would fail here.
        EXPECT_EQ(names[1], "docs/a.txt") << archive;
        const zdPlatform::ProcessOutput content =
            RunTool({"bsdtar", "-xOf", m_dir.File(archive), "docs/a.txt"});
        ASSERT_FALSE(content.out.empty());
        EXPECT_EQ(content.out.front(), "new a") << archive;
    }
}

// Size figures pass 4 GiB: entries of 3 GiB and 2 GiB count 5 GiB together, also in
// a bzip2-compressed tar, which is measured like the others.
TEST_F(RepackCases, SizeFiguresPassFourGigabytes)
{
    fs::create_directories(m_dir.File("t/s"));
    // The sizes are long long because 3 << 30 does not fit a 32-bit int. truncate extends the
    // empty files without writing data, so they need hardly any disk space.
    for (const auto& [name, size] : {std::pair<const char*, long long>{"three", 3LL << 30},
                                     {"two", 2LL << 30},
                                     {"b.txt", 100}}) {
        TempDir::WriteFile(m_dir.File(std::string("t/s/") + name), std::string());
        ASSERT_EQ(::truncate(m_dir.File(std::string("t/s/") + name).c_str(), size), 0);
    }
    for (const char* archive : {"sizes.tar", "sizes.tar.bz2"}) {
        ASSERT_TRUE(RunOk({"tar", "-S", "-caf", m_dir.File(archive), "s"}, m_dir.File("t")));
        zdxTarUntar tar(1, false);
        const wxString path = FromNative(m_dir.File(archive));
        EXPECT_EQ(tar.GetArchiveDetails("s/three", path, 0, 0), 3ull << 30) << archive;
        // Skipping b.txt takes its 100 bytes out of the total, which leaves exactly 5 GiB. A count
        // kept in 32 bits would wrap to 1 GiB.
        tar.m_skipList.AddTail("s/b.txt");
        EXPECT_EQ(tar.GetArchiveDetails(wxString(), path, 0, 1), 5ull << 30) << archive;
        // An entry that is not in the archive counts as zero bytes.
        EXPECT_EQ(tar.GetArchiveDetails("s/missing", path, 0, 0), 0u) << archive;
    }
}

// A stop while the staged files are added fails the repack: the archive stays as it
// was and every staged file stays where it waits.
TEST_F(RepackCases, AStopFailsTheRepack)
{
    Make(kDocs);
    for (const char* archive : {"a.tar", "a.zip"}) {
        fs::create_directories(m_dir.File("staging/new"));
        std::string big(3 << 20, 'b');
        TempDir::WriteFile(m_dir.File("staging/new/big.txt"), big);
        TempDir::WriteFile(m_dir.File("staging/new/small.txt"), "small");
        const std::string before = TempDir::ReadFile(m_dir.File(archive));
        const wxString staging = FromNative(m_dir.File("staging"));
        const wxString path = FromNative(m_dir.File(archive));
        zdxList<stMergeOperations> operations;
        int checks = 0;
        // The first three checks let the work go on and the fourth stops it. The counter is
        // declared inside the loop, so both archives start from zero.
        const auto stopSoon = [&checks] { return ++checks > 3; };
        bool ok = true;
        if (std::string(archive) == "a.zip") {
            CUnzipZip zip(1, false);
            zip.SetStopCheck(stopSoon);
            ok = zip.UpdateZip(staging, path, staging + "/", wxString(), 0, 9, operations, false);
            EXPECT_TRUE(zip.m_stopRequested);
        } else {
            zdxTarUntar tar(1, false);
            tar.SetStopCheck(stopSoon);
            ok = tar.UpdateTarArchive(staging, path, wxString(), 0, 9, operations, false, false,
                                      wxString());
            EXPECT_TRUE(tar.m_stopRequested);
        }
        EXPECT_FALSE(ok) << archive;
        EXPECT_EQ(TempDir::ReadFile(m_dir.File(archive)), before) << archive;
        EXPECT_EQ(TempDir::ReadFile(m_dir.File("staging/new/big.txt")), big) << archive;
        EXPECT_TRUE(TempDir::Exists(m_dir.File("staging/new/small.txt"))) << archive;
    }
}

// Without an archive being written nothing is added, and nothing staged moves.
TEST_F(RepackCases, AddingNeedsAnArchiveBeingWritten)
{
    fs::create_directories(m_dir.File("staging/a"));
    TempDir::WriteFile(m_dir.File("staging/a/b.txt"), "b");
    CUnzipZip zip(1, false);
    std::uint64_t bytes = 0;
    // The call is made without UpdateZip around it, so no archive is open for writing. It must
    // fail and leave the byte count at zero.
    EXPECT_FALSE(zip.AddFolderToZip(FromNative(m_dir.File("staging/")), wxString(), bytes, 1, 0));
    EXPECT_EQ(bytes, 0u);
    EXPECT_TRUE(TempDir::Exists(m_dir.File("staging/a/b.txt")));
}

// Single compressed files become the compression of the staged file, which stays;
// bzip2-compressed tars are never rewritten.
TEST_F(RepackCases, SingleFilesAndReadOnlyKinds)
{
    TempDir::WriteFile(m_dir.File("notes.txt"), "old notes\n");
    // Both tools keep their input with -k, which the second one needs because it compresses the
    // same notes.txt.
    ASSERT_TRUE(RunOk({"gzip", "-k", m_dir.File("notes.txt")}));
    ASSERT_TRUE(RunOk({"bzip2", "-k", m_dir.File("notes.txt")}));
    fs::create_directories(m_dir.File("staging"));
    TempDir::WriteFile(m_dir.File("staging/notes.txt"), "new notes\n");
    zdxList<stMergeOperations> operations;
    const wxString staging = FromNative(m_dir.File("staging"));
    for (const char* name : {"notes.txt.gz", "notes.txt.bz2"}) {
        zdxTarUntar tar(1, false);
        ASSERT_TRUE(tar.UpdateTarArchive(staging, FromNative(m_dir.File(name)), wxString(), 0, 10,
                                         operations, false, false, wxString()))
            << name;
        const char* program = std::string(name).find(".gz") != std::string::npos ? "gzip" : "bzip2";
        EXPECT_TRUE(RunOk({program, "-t", m_dir.File(name)}));
        EXPECT_EQ(RunTool({program, "-dc", m_dir.File(name)}).out,
                  std::vector<std::string>{"new notes"});
        // The staged file has to survive the first pass, as the second archive is made from it
        // without staging it again.
        EXPECT_EQ(TempDir::ReadFile(m_dir.File("staging/notes.txt")), "new notes\n");
    }
    fs::create_directories(m_dir.File("t/d"));
    TempDir::WriteFile(m_dir.File("t/d/f"), "f");
    ASSERT_TRUE(RunOk({"tar", "-cjf", m_dir.File("data.tar.bz2"), "d"}, m_dir.File("t")));
    const std::string before = TempDir::ReadFile(m_dir.File("data.tar.bz2"));
    zdxTarUntar tar(1, false);
    // The staging folder still holds notes.txt, so there is work to do and the refusal comes from
    // the kind of archive, not from an empty task.
    EXPECT_FALSE(tar.UpdateTarArchive(staging, FromNative(m_dir.File("data.tar.bz2")), wxString(),
                                      0, 10, operations, false, false, wxString()));
    EXPECT_EQ(TempDir::ReadFile(m_dir.File("data.tar.bz2")), before);
}

} // namespace
