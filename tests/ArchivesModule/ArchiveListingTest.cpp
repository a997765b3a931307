// The reader's listings of archives that other tools wrote from real trees, against
// the listings of Python's tarfile and zipfile and of bsdtar, in the C locale and in a
// UTF-8 one.
#include "ArchiveTestTools.h"

#include "ArchivesModule/ArchiveReader.h"
#include "Config/NativePath.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// The Python module whose listing is compared besides bsdtar's. None marks a single compressed
// file, which has no list of entries to compare and is checked against its decompressed content
// instead.
enum class Oracle
{
    PythonTar,
    PythonZip,
    None
};

// One archive to list and the way to make it. The kind is handed to the reader as it stands here,
// not derived from the name, which lets "pip.whl" be read as a Zip.
struct Input
{
    const char* name; // the archive's file name
    ArchiveKind kind;
    Oracle oracle;
    // Makes the archive at path from the trees below root.
    std::function<bool(const std::string& root, const std::string& path)> make;
};

// The repository lives beside the tree, which stays as the other archives see it.
bool GitArchive(const std::string& root, const std::string& path)
{
    const std::vector<std::string> git = {"git", "--git-dir=" + root + "/tree.git",
                                          "--work-tree=" + root + "/tree"};
    // Puts the repository options ahead of the subcommand, where git expects its global options.
    // The "-c" settings of the commit also come before the subcommand for that reason.
    auto with = [&git](std::vector<std::string> arguments) {
        std::vector<std::string> argv = git;
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return argv;
    };
    // Each step needs the one before it: the commit takes what add staged, and archive reads the
    // HEAD that the commit made. The chain stops at the first failure. The prefix gives the
    // entries the same leading "tree/" as the other archives have.
    return RunOk({"git", "-c", "init.defaultBranch=main", "init", "-q", "--bare",
                  root + "/tree.git"}) &&
           RunOk(with({"add", "-A"})) &&
           RunOk(with({"-c", "user.name=t", "-c", "user.email=t@t", "commit", "-q", "-m", "t"})) &&
           RunOk(with({"archive", "--format=tar", "--prefix=tree/", "-o", path, "HEAD"}));
}

// Arguments: the archive, the folder, and the tarfile mode, which also picks the compression.
const char* kPythonTar = R"(
import sys, tarfile
with tarfile.open(sys.argv[1], sys.argv[3], format=tarfile.PAX_FORMAT) as t:
    t.add(sys.argv[2], arcname='tree')
)";

// Arguments: the archive and the folder. force_zip64 writes the 64-bit size fields even for small
// files, so the reader meets them without needing a huge entry.
const char* kPythonZip64 = R"(
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for folder, dirs, files in os.walk(sys.argv[2]):
        rel = os.path.relpath(folder, os.path.dirname(sys.argv[2]))
        z.write(folder, rel)
        for f in files:
            full = os.path.join(folder, f)
            try:
                f.encode('utf-8')
            except UnicodeEncodeError:
                continue  # zipfile stores UTF-8 or code page 437 names only
            if os.path.islink(full):
                continue
            info = zipfile.ZipInfo.from_file(full, os.path.join(rel, f))
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(full, 'rb') as src, z.open(info, 'w', force_zip64=True) as dst:
                dst.write(src.read())
)";

// The table of archives. Each helper lambda returns a closure that builds one archive when it is
// called, so making the table itself runs no tool. The closures hold their options by value
// because the helper's argument is gone by the time they run.
std::vector<Input> Inputs()
{
    auto tar = [](std::vector<std::string> options) {
        return [options](const std::string& root, const std::string& path) {
            std::vector<std::string> argv = {"tar"};
            argv.insert(argv.end(), options.begin(), options.end());
            // The relative name "tree" is resolved in root, so the entries start with "tree/" and
            // not with the temporary folder's path.
            argv.insert(argv.end(), {"-cf", path, "tree"});
            return RunOk(argv, root);
        };
    };
    auto sparse = [](std::vector<std::string> options) {
        return [options](const std::string& root, const std::string& path) {
            // With -S tar records the holes of a file instead of their zeros, which keeps the
            // archive of a file of over 4 GiB small.
            std::vector<std::string> argv = {"tar", "-S"};
            argv.insert(argv.end(), options.begin(), options.end());
            argv.insert(argv.end(), {"-cf", path, "sparse"});
            return RunOk(argv, root);
        };
    };
    auto bsdtar = [](std::vector<std::string> options) {
        return [options](const std::string& root, const std::string& path) {
            std::vector<std::string> argv = {"bsdtar"};
            argv.insert(argv.end(), options.begin(), options.end());
            argv.insert(argv.end(), {"-cf", path, "tree"});
            return RunOk(argv, root);
        };
    };
    auto single = [](const char* program) {
        return [program](const std::string& root, const std::string& path) {
            // The compressor replaces its input with a file that has its own suffix added. For
            // "single.cpp.gz" the source is copied to "single.cpp", and gzip turns that into the
            // wanted path.
            const std::string plain = path.substr(0, path.rfind('.'));
            fs::copy_file(root + "/tree/src/ArchivesModule/ArchiveReader.cpp", plain);
            return RunOk({program, plain});
        };
    };
    auto system = [](std::string source) {
        return [source](const std::string&, const std::string& path) {
            fs::copy_file(source, path);
            // copy_file throws when it fails, so reaching this line means the copy exists.
            return true;
        };
    };
    auto python = [](const char* mode) {
        return [mode](const std::string& root, const std::string& path) {
            return Python(kPythonTar, {path, root + "/tree", mode}).exitStatus == 0;
        };
    };
    // The ustar rows leave out "tree/long" because a ustar header has room for only 100 bytes of
    // name and 155 of prefix. The names also have to be unique: they are file names in one folder,
    // keys of s_made and parts of the test names.
    return {
        {"gnu.tar", ArchiveKind::Tar, Oracle::PythonTar, tar({"--format=gnu"})},
        {"gnu.tar.gz", ArchiveKind::TarGz, Oracle::PythonTar, tar({"--format=gnu", "-z"})},
        {"gnu.tar.bz2", ArchiveKind::TarBz2, Oracle::PythonTar, tar({"--format=gnu", "-j"})},
        {"ustar.tar", ArchiveKind::Tar, Oracle::PythonTar,
         tar({"--format=ustar", "--exclude=tree/long"})},
        {"ustar.tgz", ArchiveKind::TarGz, Oracle::PythonTar,
         tar({"--format=ustar", "--exclude=tree/long", "-z"})},
        {"pax.tar", ArchiveKind::Tar, Oracle::PythonTar, tar({"--format=pax"})},
        {"pax.tar.gz", ArchiveKind::TarGz, Oracle::PythonTar, tar({"--format=pax", "-z"})},
        {"pax.tbz", ArchiveKind::TarBz2, Oracle::PythonTar, tar({"--format=pax", "-j"})},
        {"sparse-gnu.tar", ArchiveKind::Tar, Oracle::PythonTar, sparse({"--format=gnu"})},
        {"sparse-pax.tar.gz", ArchiveKind::TarGz, Oracle::PythonTar,
         sparse({"--format=pax", "-z"})},
        {"git.tar", ArchiveKind::Tar, Oracle::PythonTar, GitArchive},
        {"bsdtar.tar", ArchiveKind::Tar, Oracle::PythonTar, bsdtar({})},
        {"bsdtar.tar.gz", ArchiveKind::TarGz, Oracle::PythonTar, bsdtar({"-z"})},
        {"bsdtar.tb2", ArchiveKind::TarBz2, Oracle::PythonTar, bsdtar({"-j"})},
        {"python.tar", ArchiveKind::Tar, Oracle::PythonTar, python("w")},
        {"python.tar.gz", ArchiveKind::TarGz, Oracle::PythonTar, python("w:gz")},
        {"python.tar.bz2", ArchiveKind::TarBz2, Oracle::PythonTar, python("w:bz2")},
        {"zip64.zip", ArchiveKind::Zip, Oracle::PythonZip,
         [](const std::string& root, const std::string& path) {
             return Python(kPythonZip64, {path, root + "/tree"}).exitStatus == 0;
         }},
        {"infozip.zip", ArchiveKind::Zip, Oracle::PythonZip,
         [](const std::string& root, const std::string& path) {
             // With -y zip stores a symbolic link as a link instead of the file it points to.
             return RunOk({"zip", "-q", "-r", "-y", path, "tree"}, root);
         }},
        {"infozip-p.zip", ArchiveKind::Zip, Oracle::PythonZip,
         [](const std::string& root, const std::string& path) {
             // The password protects only the contents. Names, sizes and times stay readable, so
             // listing needs no password.
             return RunOk({"zip", "-q", "-r", "-P", "secret", path, "tree"}, root);
         }},
        // bsdtar marks every name of a zip as UTF-8, also one that is not: its archives
        // leave the Latin-1 name out.
        {"aes.zip", ArchiveKind::Zip, Oracle::PythonZip,
         bsdtar({"--format", "zip", "--options", "zip:encryption=aes256", "--passphrase", "secret",
                 "--exclude", "tree/lat*"})},
        {"bsdtar.jar", ArchiveKind::Jar, Oracle::PythonZip,
         bsdtar({"--format", "zip", "--exclude", "tree/lat*"})},
        {"single.cpp.gz", ArchiveKind::Gz, Oracle::None, single("gzip")},
        {"single.cpp.bz2", ArchiveKind::Bz2, Oracle::None, single("bzip2")},
        {"tar.1.gz", ArchiveKind::Gz, Oracle::None, system("/usr/share/man/man1/tar.1.gz")},
        {"changelog.Debian.gz", ArchiveKind::Gz, Oracle::None,
         system("/usr/share/doc/tar/changelog.Debian.gz")},
        {"pip.whl", ArchiveKind::Zip, Oracle::PythonZip,
         system("/usr/share/python-wheels/pip-23.0.1-py3-none-any.whl")},
    };
}

// Builds the trees and all archives once per test suite, as doing it for each case would be slow.
// ArchiveListing inherits this as a suite of its own, so its cases and the plain tests of this
// fixture each get a fresh folder.
class ArchiveInputs : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<TempDir>();
        MakeTree(s_dir->Path());
        // The sparse file lies beside the tree, not in it, so the archives of "tree" do not
        // contain it.
        fs::create_directories(s_dir->File("sparse"));
        MakeSparseFile(s_dir->File("sparse/big.bin"));
        TempDir::WriteFile(s_dir->File("sparse/small.txt"), "small\n");
        fs::create_directories(s_dir->File("archives"));
        // The result is recorded and not asserted, so a tool that fails spoils only the cases of
        // its own archive.
        for (const Input& input : Inputs())
            s_made[input.name] = input.make(s_dir->Path(), Archive(input.name));
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    // Valid only between SetUpTestSuite and TearDownTestSuite, while s_dir is set.
    static std::string Archive(const std::string& name) { return s_dir->File("archives/" + name); }

    static std::unique_ptr<TempDir> s_dir;
    static std::map<std::string, bool> s_made;
};

std::unique_ptr<TempDir> ArchiveInputs::s_dir;
std::map<std::string, bool> ArchiveInputs::s_made;

struct ListingCase
{
    Input input;
    const char* locale;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from ArchiveInputs.
class ArchiveListing : public ArchiveInputs, public ::testing::WithParamInterface<ListingCase>
{
protected:
    void SetUp() override
    {
        // Copied into a string, since a later setlocale call may overwrite the text it returned.
        // It is saved before the first assertion because TearDown runs even when SetUp fails. The
        // change applies to this process; setlocale does not touch the environment that child
        // tools inherit.
        m_locale = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, GetParam().locale), nullptr);
        ASSERT_TRUE(s_made[GetParam().input.name]) << "the archive could not be made";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_locale.c_str()); }

    std::string m_locale;
};

// Joins all fields of a row, so one comparison covers them and a failure prints both rows whole.
std::string Show(const Row& row)
{
    return row.name + " " + row.kind + " " + std::to_string(row.size) + " " +
           std::to_string(row.mtime);
}

TEST_P(ArchiveListing, EqualsTheOtherToolsListings)
{
    const Input& input = GetParam().input;
    const std::string path = Archive(input.name);
    const std::vector<Row> ours = ListWithReader(path, input.kind);
    // Guards the comparisons below, where two empty listings would agree.
    ASSERT_FALSE(ours.empty());

    if (!IsSingleFileKind(input.kind)) {
        const std::vector<Row> bsdtar = ListWithBsdtar(path);
        // Rows are paired by position, so the order of the entries is checked too, and equal
        // counts are needed before indexing.
        ASSERT_EQ(ours.size(), bsdtar.size());
        for (size_t i = 0; i < ours.size(); ++i) {
            EXPECT_EQ(ours[i].name, bsdtar[i].name);
            EXPECT_EQ(ours[i].kind, bsdtar[i].kind) << ours[i].name;
            // For folders and links the sizes the two tools report are not compared.
            if (ours[i].kind == 'f') {
                EXPECT_EQ(ours[i].size, bsdtar[i].size) << ours[i].name;
            }
        }
    }
    if (input.oracle == Oracle::None) {
        // A single compressed file: its name less the suffix, its whole content, the file's time.
        ASSERT_EQ(ours.size(), 1u);
        // stem() drops only the last suffix: "tar.1.gz" must be listed as "tar.1".
        EXPECT_EQ(ours[0].name, fs::path(path).stem().string());
        // Python decompresses the whole file and counts its bytes, so the expected size does not
        // depend on a size field in the archive.
        const zdPlatform::ProcessOutput plain =
            Python("import bz2, gzip, sys\n"
                   "opener = gzip.open if sys.argv[1].endswith('.gz') else bz2.open\n"
                   "print(len(opener(sys.argv[1]).read()))",
                   {path});
        ASSERT_FALSE(plain.out.empty());
        EXPECT_EQ(ours[0].size, std::stoull(plain.out.front()));
        struct stat info;
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The expected time is that of the archive file on disk, not one stored in a gzip header.
        EXPECT_EQ(ours[0].mtime, info.st_mtime);
        return;
    }
    // Oracle::None has returned above, so anything but PythonZip is a tar here.
    const bool zip = input.oracle == Oracle::PythonZip;
    const std::vector<Row> python = zip ? ListWithPythonZip(path) : ListWithPythonTar(path);
    ASSERT_EQ(ours.size(), python.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        const Row& theirs = python[i];
        EXPECT_EQ(ours[i].name, theirs.name);
        if (zip) {
            // Python reads the MS-DOS time (two-second steps, rounded either way by the
            // tools that write it); the reader the exact one where the entry has it.
            EXPECT_NEAR(static_cast<double>(ours[i].mtime), static_cast<double>(theirs.mtime), 1.0)
                << ours[i].name;
            // A link's kind was already compared with bsdtar's above. Sizes in a zip are likewise
            // checked only there.
            if (ours[i].kind != 'l') {
                EXPECT_EQ(ours[i].kind, theirs.kind) << ours[i].name;
            }
        } else {
            // Tar rows must match in every field, the time to the second.
            EXPECT_EQ(Show(ours[i]), Show(theirs));
        }
    }
}

// Every input in both locales: 27 archives give 54 cases. This only fills the table; the archives
// themselves are made later, in SetUpTestSuite.
std::vector<ListingCase> ListingCases()
{
    std::vector<ListingCase> cases;
    for (const char* locale : {"C", "C.UTF-8"})
        for (const Input& input : Inputs())
            cases.push_back({input, locale});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<ListingCase>& info)
{
    // The locale is part of the name because googletest requires unique names within an
    // instantiation, and each input occurs twice.
    return TestNameOf(std::string(info.param.input.name) + "_" + info.param.locale);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ArchiveListing, ::testing::ValuesIn(ListingCases()), CaseName);

// The sparse file of 4 GiB and one byte is listed with its whole size.
TEST_F(ArchiveInputs, TheSparseEntryHasItsWholeSize)
{
    for (const char* name : {"sparse-gnu.tar", "sparse-pax.tar.gz"}) {
        const std::vector<Row> rows =
            ListWithReader(Archive(name), ArchiveKindOfPath(FromNative(Archive(name))));
        // Without this flag a listing that lacks the entry would pass, since the size check would
        // never run.
        bool found = false;
        for (const Row& row : rows)
            if (row.name == "sparse/big.bin") {
                found = true;
                // 4294967297 is 2^32 + 1, so a size cut to 32 bits would show up as 1.
                EXPECT_EQ(row.size, 4294967297ull) << name;
            }
        EXPECT_TRUE(found) << name;
    }
}

} // namespace

namespace {

// A zip of no entries, as Python's zipfile writes one (with and without
// a comment), opens and ends at once, as bsdtar lists it; an end record that counts
// entries it lacks, or stray bytes after one, is no such zip.
TEST(EmptyZipListing, OpensAndHasNoEntry)
{
    TempDir dir;
    struct Case
    {
        // Serves as the trace and as the file's name, so it must be unique and usable in a path.
        const char* what;
        const char* script; // writes the file at sys.argv[1]
        bool opens;
    };
    // An end record has 22 bytes. "entries counted" writes 4 + 4 + 4 + 10 = 22 with both entry
    // counts set to 1 and no entry before it. "stray bytes" writes 4 + 18 = 22 zero-count bytes
    // and then two more, while its comment length says 0. In the "a comment" case the 12 bytes
    // after the record are announced by that length, so it opens.
    const Case cases[] = {
        {"zipfile", "import sys,zipfile\nzipfile.ZipFile(sys.argv[1],'w').close()\n", true},
        {"a comment",
         "import sys,zipfile\n"
         "z=zipfile.ZipFile(sys.argv[1],'w')\nz.comment=b'nothing here'\nz.close()\n",
         true},
        {"entries counted",
         "import sys\nopen(sys.argv[1],'wb').write(b'PK\\x05\\x06'+bytes(4)+b'\\x01\\x00'*2+"
         "bytes(10))\n",
         false},
        {"stray bytes",
         "import sys\nopen(sys.argv[1],'wb').write(b'PK\\x05\\x06'+bytes(18)+b'xx')\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File(std::string(c.what) + ".zip");
        ASSERT_EQ(Python(c.script, {path}).exitStatus, 0);
        // Both kinds must treat the same file alike.
        for (ArchiveKind kind : {ArchiveKind::Zip, ArchiveKind::Jar}) {
            ArchiveReader reader;
            ASSERT_EQ(reader.Open(FromNative(path), kind), c.opens) << reader.Error();
            // A refused file has no entries to step through.
            if (!c.opens)
                continue;
            ArchiveEntry entry;
            // The very first step must be the end, and the reader must then count the archive as
            // read completely.
            EXPECT_EQ(reader.Next(entry), ArchiveReader::Step::End) << reader.Error();
            EXPECT_TRUE(reader.Complete());
            EXPECT_EQ(RunTool({"bsdtar", "-tf", path}).exitStatus, 0);
        }
    }
}

} // namespace
