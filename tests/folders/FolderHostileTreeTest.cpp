// Trees that a listing must survive: unreadable folders and files (as an ordinary
// user: root reads them anyway), a tree deeper than the descriptors the process may
// hold, and paths longer than the system's path limit.
#include "folders/FolderEngineFixture.h"
#include "folders/FolderErrors.h"
#include "folders/FolderOracleCheck.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The members a and b are just paths until a test creates something there, which lets one test
// make a symbolic link of a. They are built from dir, so dir must stay declared first.
class HostileTree : public ::testing::Test
{
protected:
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
};

TEST_F(HostileTree, AnUnreadableFolderAndFileAreErrorsAndTheListingIsIncomplete)
{
    BuildTree(a, {TreeFile("locked/inside", "x"), TreeFile("secret", "s"), TreeFile("plain", "p"),
                  TreeMode("locked", 0), TreeMode("secret", 0)});
    BuildTree(b, {TreeFile("locked/inside", "x"), TreeFile("secret", "s"), TreeFile("plain", "p")});
    // Mode 0 does not stop root, so the run and its checks go through RunUnprivileged. The body
    // answers whether its checks held, and that answer is tested again outside.
    const bool passed = RunUnprivileged(
        [&]() {
            FolderEngineFixture f;
            f.Run(a, b);
            const auto rows = f.Rows();
            ExpectAgreesWithOracle(rows, DiffRq(a, b));
            EXPECT_TRUE(rows.at("locked/").Error(0));
            // Its own error is the left's; the roll-up carries what is unread below it.
            EXPECT_EQ(rows.at("locked/").row->error[1], 0);
            // Sides are judged apart: the left listing of locked/ is incomplete while the right
            // one is whole, and the gap on the left reaches up to the top row.
            EXPECT_FALSE(ZdListingComplete(*rows.at("locked/").row, 0));
            EXPECT_TRUE(ZdListingComplete(*rows.at("locked/").row, 1));
            EXPECT_FALSE(ZdListingComplete(*f.Top(), 0));
            EXPECT_TRUE(rows.at("secret").Error(0));
            // Both files hold "s", but equal size is no proof when the left one cannot be read.
            EXPECT_FALSE(rows.at("secret").Identical(0, 1));
            EXPECT_TRUE(rows.at("plain").Identical(0, 1));
            // The other side's entries below the unreadable folder are listed alone,
            // unread on the left, not absent there.
            EXPECT_TRUE(rows.at("locked/inside").Present(1) &&
                        !rows.at("locked/inside").Present(0));
            EXPECT_TRUE(rows.at("locked/inside").Error(0));
            EXPECT_FALSE(rows.at("locked/inside").Error(1));
            const FolderRunReport report = f.host.LastReport();
            EXPECT_EQ(report.state, FolderRunState::Failed);
            EXPECT_FALSE(report.allIdentical);
            // One for locked and one for secret. The row locked/inside carries the left's error
            // bit too, yet adds no error of its own to the report.
            EXPECT_EQ(report.errors.size(), 2u);
            EXPECT_NE(report.Text().find(PathText(a + "/locked") + ": " + FolderErrorText(EACCES)),
                      wxString::npos)
                << report.Text();
            return !::testing::Test::HasFailure();
        },
        dir.Path());
    EXPECT_TRUE(passed);
}

TEST_F(HostileTree, ComparedRootsMayBeLinksWhoseInsidesAreNotFollowed)
{
    BuildTree(dir.File("real"), {TreeFile("f", "1"), TreeLink("up", ".."), TreeFile("d/g", "2")});
    BuildTree(b, {TreeFile("f", "1"), TreeLink("up", ".."), TreeFile("d/g", "2")});
    // Here a itself is the link, and it must be followed to list anything. The link "up" inside
    // leads to the parent folder, so following it as well would bring in real again and never end.
    ASSERT_EQ(::symlink(dir.File("real").c_str(), a.c_str()), 0);
    FolderEngineFixture f;
    f.Run(a, b);
    const auto rows = f.Rows();
    // The rows are f, up, d/ and d/g; anything more would come from below the link.
    ASSERT_EQ(rows.size(), 4u);
    for (const char* path : {"f", "up", "d/g"})
        EXPECT_TRUE(rows.at(path).Identical(0, 1)) << path;
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

// The descriptors this process holds now.
int OpenDescriptors()
{
    // The count runs three high: readdir also returns "." and "..", and the open listing holds a
    // descriptor itself. The caller just adds room on top, so an exact number is not needed.
    int count = 0;
    if (DIR* fds = ::opendir("/proc/self/fd")) {
        while (::readdir(fds))
            ++count;
        ::closedir(fds);
    }
    return count;
}

// Lowers the descriptor limit for the life of the object and puts the saved one back at the end of
// the scope.
class FileLimit
{
public:
    explicit FileLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        rlimit lowered = m_saved;
        // Just the soft limit changes. The hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }

private:
    rlimit m_saved;
};

TEST_F(HostileTree, ATreeDeeperThanTheDescriptorLimitIsListedWhole)
{
    // Far more levels than the two dozen or so spare descriptors allowed below, so a walk keeping
    // one folder open per level would run out.
    const int depth = 150;
    std::string path;
    for (int i = 0; i < depth; ++i)
        path += "level" + std::to_string(i) + "/";
    // The first ten names, "level0/" to "level9/", take 7 characters each, so 70 characters end
    // exactly behind "level9/" and mid lies in the tenth folder. Changing the names means changing
    // this number.
    BuildTree(a, {TreeFile(path + "bottom", "a"), TreeFile(path.substr(0, 70) + "mid", "m")});
    BuildTree(b, {TreeFile(path + "bottom", "b"), TreeFile(path.substr(0, 70) + "mid", "m")});
    FolderEngineFixture f;
    {
        // The inner scope ends the limit before diff is started, which needs descriptors of its
        // own.
        FileLimit limit(static_cast<rlim_t>(OpenDescriptors() + 24));
        f.Run(a, b);
    }
    const auto rows = f.Rows();
    // 150 folders, bottom and mid.
    ASSERT_EQ(rows.size(), static_cast<size_t>(depth + 2));
    EXPECT_FALSE(rows.at(path + "bottom").Identical(0, 1));
    EXPECT_TRUE(rows.at(path.substr(0, 70) + "mid").Identical(0, 1));
    ExpectAgreesWithOracle(rows, DiffRq(a, b));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete);
}

// Makes the chain of folders names below root and writes data into file at its end,
// through descriptors (the whole path is too long for the system's calls).
void WriteDeep(const std::string& root, const std::vector<std::string>& names,
               const std::string& file, const std::string& data)
{
    ::mkdir(root.c_str(), 0755);
    int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY);
    // Each folder is opened relative to its parent, which is then closed, so no call sees more
    // than one name. A mkdirat that finds the folder there already does no harm: the second file
    // of a tree goes down the same chain.
    for (const std::string& name : names) {
        ::mkdirat(fd, name.c_str(), 0755);
        const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = next;
    }
    const int out = ::openat(fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(::write(out, data.data(), data.size()), static_cast<ssize_t>(data.size()));
    ::close(out);
    ::close(fd);
}

TEST_F(HostileTree, PathsPastTheSystemLimitAreListedAndReadWhole)
{
    // 200 characters stay below the limit for a single name, while 25 names with their slashes
    // make 25 * 201 = 5025, above the 4096 of PATH_MAX on Linux.
    const std::vector<std::string> names(25, std::string(200, 'd'));
    WriteDeep(a, names, "same", "one");
    WriteDeep(b, names, "same", "one");
    // "two" and "TWO" have the same length, so the difference shows only if the contents at the
    // end of the chain are read.
    WriteDeep(a, names, "other", "two");
    WriteDeep(b, names, "other", "TWO");
    std::string deep;
    for (const std::string& name : names)
        deep += name + "/";
    ASSERT_GT(deep.size(), static_cast<size_t>(PATH_MAX));
    FolderEngineFixture f;
    f.Run(a, b);
    const auto rows = f.Rows();
    // The 25 folders of the chain, same and other.
    ASSERT_EQ(rows.size(), names.size() + 2);
    EXPECT_TRUE(rows.at(deep + "same").Identical(0, 1));
    EXPECT_FALSE(rows.at(deep + "other").Identical(0, 1));
    EXPECT_TRUE(rows.at(deep + "other").Present(0) && rows.at(deep + "other").Present(1));
    EXPECT_EQ(f.host.LastReport().state, FolderRunState::Complete) << f.host.LastReport().Text();
    TempDir::WriteFile(dir.File("x"), ""); // the fixture's removal copes with the depth
}

} // namespace
