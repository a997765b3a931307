// Repacks cut short: killed at chosen points, stopped after some bytes, stopped by a
// file-size limit, or refused a read-only folder. The archive then holds its old bytes
// or is the complete new archive; when it was not replaced every staged file is still
// there; and no temporary file is left beside it.
#include "ArchiveTestTools.h"

#include "ArchivesModule/ArchiveWriter.h"
#include "ArchivesModule/CUnzipZip.h"
#include "ArchivesModule/zdxTarUntar.h"
#include "Config/NativePath.h"
#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace archive_test;

namespace {

// The order of these values matters: CutCaseName casts a value to int and uses it as an index into
// its own table of names, so a value added or moved here needs the same change there.
enum class Cut
{
    // Two ways of dying by SIGKILL, so no destructor or error path in the writer gets a chance to
    // tidy up.
    KilledAfterFirstBlocks,
    KilledBeforeReplace,
    StoppedAfterBytes,
    FileSizeLimit,
    ReadOnlyFolder,
    None
};

// One row of the test table: which archive to rebuild and how the rebuild is cut short.
struct CutCase
{
    // File name only, without a folder. Its extension decides in Zip() which tool and which
    // updater are used, and it is also the sole name expected in "box" at the end.
    const char* archive;
    Cut cut;
};

class InterruptedRepack : public ::testing::TestWithParam<CutCase>
{
protected:
    // Makes the old archive with the system's zip or tar, then stages one small and one large file
    // for the repack. The checksum and the staged contents are recorded here, before anything can
    // be cut, because the test compares against them afterwards.
    void SetUp() override
    {
        MakeTree(m_dir.Path());
        // The archive gets a folder to itself, so that listing the folder shows any leftover file
        // next to it.
        fs::create_directories(m_dir.File("box"));
        m_archive = m_dir.File(std::string("box/") + GetParam().archive);
        const bool zip = Zip();
        ASSERT_TRUE(RunOk(zip ? std::vector<std::string>{"zip", "-q", "-r", m_archive, "tree"}
                              : std::vector<std::string>{"tar", "-czf", m_archive, "tree"},
                          m_dir.Path()));
        m_oldSum = Sha256(m_archive);
        fs::create_directories(m_dir.File("staging/tree/more"));
        std::string big;
        // The changing numbers keep the text from compressing to almost nothing. It comes to about
        // 426 kB, and it has to be large enough for the writer to pass the 50000 and 100000 byte
        // marks used below; otherwise those cuts would not fire and the repack would succeed.
        for (int i = 0; i < 20000; ++i)
            big += std::to_string(i * 7919) + " staged line\n";
        TempDir::WriteFile(m_dir.File("staging/tree/a.txt"), "changed\n");
        TempDir::WriteFile(m_dir.File("staging/tree/more/big.txt"), big);
        m_staged = RegularFiles(m_dir.File("staging"));
    }
    // The probe set for StoppedAfterBytes lives in this process and would otherwise stay set for
    // the tests that follow. Probes set in a child end with the child.
    void TearDown() override { SetArchiveWriterProbe(nullptr); }

    bool Zip() const { return std::string(GetParam().archive).find(".zip") != std::string::npos; }

    // Rebuilds the archive from the staging folder with the updater that fits its kind, passing an
    // empty operations list. Returns the updater's own verdict, which the test then checks against
    // the files on disk.
    bool Repack()
    {
        const wxString staging = FromNative(m_dir.File("staging"));
        zdxList<stMergeOperations> operations;
        if (Zip()) {
            CUnzipZip zip(1, false);
            return zip.UpdateZip(staging, FromNative(m_archive), staging + "/", wxString(), 0, 100,
                                 operations, false);
        }
        zdxTarUntar tar(1, false);
        return tar.UpdateTarArchive(staging, FromNative(m_archive), wxString(), 0, 100, operations,
                                    false, false, wxString());
    }

    // Runs the repack in a child made ready by prepare; true when the child reported
    // success, false when it failed or was killed.
    bool RepackInChild(const std::function<void()>& prepare)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            // Runs after the fork, so the probe, signal setting or size limit it installs does not
            // touch the test process. The child then leaves through _exit, which runs no
            // destructors; a normal return would let its copy of m_dir clean up the folder the
            // parent still needs.
            prepare();
            ::_exit(Repack() ? 0 : 1);
        }
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        // Both parts are needed: a child ended by SIGKILL has no exit status, so WIFEXITED is
        // false and the repack counts as not done.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    TempDir m_dir;
    SettingsSandbox m_sandbox;
    std::string m_archive;
    std::string m_oldSum;
    // Relative path to content of each staged file, as it was before the repack.
    std::map<std::string, std::string> m_staged;
};

TEST_P(InterruptedRepack, LeavesTheOldArchiveOrTheCompleteNewOne)
{
    bool replaced = false;
    switch (GetParam().cut) {
    case Cut::KilledAfterFirstBlocks:
        replaced = RepackInChild([] {
            // The probe returns true to let the writer go on. Here it kills the process at the
            // first BytesWritten report above 100000, when part of the new archive has been
            // written.
            SetArchiveWriterProbe([](WriterStage stage, std::uint64_t bytes) {
                if (stage == WriterStage::BytesWritten && bytes > 100000)
                    ::raise(SIGKILL);
                return true;
            });
        });
        break;
    case Cut::KilledBeforeReplace:
        replaced = RepackInChild([] {
            SetArchiveWriterProbe([](WriterStage stage, std::uint64_t) {
                // At this stage the new archive has been written but has not yet taken the old
                // one's place, the last moment at which the old bytes must still be found.
                if (stage == WriterStage::BeforeReplace)
                    ::raise(SIGKILL);
                return true;
            });
        });
        break;
    case Cut::StoppedAfterBytes:
        SetArchiveWriterProbe([](WriterStage stage, std::uint64_t bytes) {
            // Returning false asks the writer to stop. A report of 49999 bytes goes on and one of
            // 50000 stops; other stages are let through. No process dies here, so the writer has
            // to clean up by itself, and the repack can run in the test process.
            return stage != WriterStage::BytesWritten || bytes < 50000;
        });
        replaced = Repack();
        break;
    case Cut::FileSizeLimit: {
        // Half the old archive's size, for example 1500 bytes for an archive of 3000, so the new
        // one cannot be written in full.
        const rlim_t limit = static_cast<rlim_t>(fs::file_size(m_archive) / 2);
        replaced = RepackInChild([limit] {
            ::signal(SIGXFSZ, SIG_IGN);
            // Ignoring SIGXFSZ turns a write past the limit into an ordinary EFBIG error instead
            // of a fatal signal, so the repack's error handling is what gets tested. The hard
            // limit is lowered too, which an unprivileged process cannot undo; this is one more
            // reason to do it in a child.
            struct rlimit below = {limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &below);
        });
        break;
    }
    case Cut::ReadOnlyFolder:
        ::chmod(m_dir.File("box").c_str(), 0555);
        // Root is not held back by the 0555 mode, so the repack has to run without privileges for
        // the folder to be truly read-only. The mode is put back afterwards so that the folder can
        // be cleaned up.
        replaced = RunUnprivileged([this] { return Repack(); }, m_dir.Path());
        ::chmod(m_dir.File("box").c_str(), 0755);
        break;
    case Cut::None:
        replaced = Repack();
        break;
    }
    // Only the uncut run may report success; a cut that never fired shows up here as a wrong true.
    EXPECT_EQ(replaced, GetParam().cut == Cut::None);
    if (replaced) {
        EXPECT_NE(Sha256(m_archive), m_oldSum);
        EXPECT_TRUE(RunOk(Zip() ? std::vector<std::string>{"unzip", "-tq", m_archive}
                                : std::vector<std::string>{"gzip", "-t", m_archive}));
        // A successful repack uses up the staged files. Only regular files are counted, so empty
        // folders may remain.
        EXPECT_TRUE(RegularFiles(m_dir.File("staging")).empty());
    } else {
        EXPECT_EQ(Sha256(m_archive), m_oldSum);
        // Compares contents as well as names, so a staged file that was shortened or rewritten
        // fails too.
        EXPECT_EQ(RegularFiles(m_dir.File("staging")), m_staged);
    }
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(m_dir.File("box")))
        beside.push_back(entry.path().filename().string());
    // Holds for both outcomes: exactly one entry, under the archive's own name. A temporary file
    // would appear as a second one.
    EXPECT_EQ(beside, std::vector<std::string>{GetParam().archive});
}

// Crosses two archive kinds with six cuts, which gives twelve cases.
std::vector<CutCase> CutCases()
{
    std::vector<CutCase> cases;
    for (const char* archive : {"a.tar.gz", "a.zip"})
        for (Cut cut : {Cut::KilledAfterFirstBlocks, Cut::KilledBeforeReplace,
                        Cut::StoppedAfterBytes, Cut::FileSizeLimit, Cut::ReadOnlyFolder, Cut::None})
            cases.push_back({archive, cut});
    return cases;
}

std::string CutCaseName(const ::testing::TestParamInfo<CutCase>& info)
{
    // Must follow the order of Cut. The last entry differs on purpose from its value: None is
    // shown as "Complete".
    static const char* const kCuts[] = {"KilledAfterFirstBlocks", "KilledBeforeReplace",
                                        "StoppedAfterBytes",      "FileSizeLimit",
                                        "ReadOnlyFolder",         "Complete"};
    return TestNameOf(info.param.archive) + "_" + kCuts[static_cast<int>(info.param.cut)];
}

INSTANTIATE_TEST_SUITE_P(Cuts, InterruptedRepack, ::testing::ValuesIn(CutCases()), CutCaseName);

} // namespace
