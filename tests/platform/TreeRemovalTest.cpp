/*
 * Deletes real trees with RemoveTree and checks both what goes and what has to stay. Ordinary
 * cases run directly in a temporary folder. The forms that name the root, the current folder, the
 * home folder or a folder above it run through RemovalJail, which makes a small tree the child's
 * "/" and then looks for canary files. One more test runs without privileges, so that a locked
 * folder really stops a deletion, and LexicallyNormalPath is checked on text alone.
 */
#include "platform/TreeRemoval.h"

#include "support/ChangedRoot.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// mkdir makes one level, so callers create parents first. A failed ASSERT leaves only this helper,
// and the caller goes on with the failure recorded.
void MakeFolder(const std::string& path)
{
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
}

TEST(TreeRemoval, RemovesTreeWithHiddenEntries)
{
    TempDir dir;
    MakeFolder(dir.File("x"));
    MakeFolder(dir.File("x/.hidden"));
    MakeFolder(dir.File("x/a"));
    TempDir::WriteFile(dir.File("x/a/f"), "1");
    TempDir::WriteFile(dir.File("x/.dot"), "2");
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("x/")));
    EXPECT_FALSE(TempDir::Exists(dir.File("x")));
}

TEST(TreeRemoval, LinksAreRemovedNotFollowed)
{
    TempDir dir;
    MakeFolder(dir.File("outside"));
    TempDir::WriteFile(dir.File("outside/keep"), "k");
    MakeFolder(dir.File("x"));
    ASSERT_EQ(::symlink(dir.File("outside").c_str(), dir.File("x/link").c_str()), 0);
    // A link can be met in two ways, as an entry inside the tree and as the path given; both must
    // spare the folder behind it.
    ASSERT_EQ(::symlink(dir.File("outside").c_str(), dir.File("toplink").c_str()), 0);

    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("x")));
    // Named with a trailing "/", the link itself is still what goes.
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("toplink/")));
    EXPECT_FALSE(TempDir::Exists(dir.File("x")));
    EXPECT_FALSE(TempDir::Exists(dir.File("toplink")));
    EXPECT_EQ(TempDir::ReadFile(dir.File("outside/keep")), "k");
}

TEST(TreeRemoval, MissingPathIsDone)
{
    TempDir dir;
    // Nothing to delete counts as success, and so does an empty path.
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("none")));
    EXPECT_TRUE(zdPlatform::RemoveTree(""));
}

// A root folder made for the test, laid out like a real one: the forms of "/", of
// the current folder, of the home folder and of what holds it are tried only in a
// child process that sees this folder as "/", so a regression removes nothing else.
class RemovalJail : public ::testing::Test
{
protected:
    // Parents come before children in the list. The link to "/home" is absolute, so it leads into
    // the jail's own home only for a process that has the jail as "/".
    void SetUp() override
    {
        for (const char* folder : {"usr", "usr/bin", "home", "home/me", "home/me/sub", "work"})
            MakeFolder(jail_.File(folder));
        ASSERT_EQ(::symlink("usr/bin", jail_.File("bin").c_str()), 0);
        ASSERT_EQ(::symlink("/home", jail_.File("work/homes").c_str()), 0);
        for (const char* canary : kCanaries)
            TempDir::WriteFile(jail_.File(canary), "canary");
    }

    // Runs body with the jail as "/", HOME at /home/me and cwd as current folder.
    void InJail(const std::string& cwd, const std::function<bool()>& body)
    {
        const ChangedRootRun run = RunWithRootAt(jail_.Path(), cwd, [&body] {
            ::setenv("HOME", "/home/me", 1);
            // The canaries are looked for after body has run, while "/" is still the jail, and
            // only if body returned true.
            return body() && CanariesInJail();
        });
        // The skip returns from InJail only, so a caller's loop goes on to its next form.
        if (run == ChangedRootRun::Unavailable)
            GTEST_SKIP() << "the root folder cannot be changed here (neither root nor a user "
                            "namespace), so deleting forms of \"/\" is not tried";
        EXPECT_TRUE(run == ChangedRootRun::Passed) << "the check failed inside the changed root";
        // Inside the jail only the presence of the canaries was checked; here their bytes are
        // compared too.
        for (const char* canary : kCanaries)
            EXPECT_EQ(TempDir::ReadFile(jail_.File(canary)), "canary") << canary;
    }

    static bool CanariesInJail()
    {
        struct stat info;
        for (const char* canary : kCanaries)
            if (::stat((std::string("/") + canary).c_str(), &info) != 0)
                return false;
        return true;
    }

    // The folder home has no canary of its own, but deleting it would take home/me/canary along.
    static constexpr const char* kCanaries[] = {"canary", "usr/canary", "usr/bin/canary",
                                                "home/me/canary", "work/canary"};
    TempDir jail_;
};

struct RefusedForm
{
    const char* path;
    const char* cwd;
};

TEST_F(RemovalJail, RootCurrentHomeAndWhatHoldsItAreRefused)
{
    // Some forms differ between text and disk: "/bin/.." is "/" by its text, but /usr when the
    // link bin is followed. "/work/homes/me" reaches the home folder through a link. "bin" from
    // /usr is neither the current folder nor the home, and this relative path is refused too.
    const RefusedForm forms[] = {
        {"/", "/"},
        {"//", "/"},
        {"/.", "/"},
        {"/./", "/"},
        {"/usr/..", "/"},
        {"/bin/..", "/"},
        {"//usr//..//", "/"},
        {"/usr/./bin/../..", "/"},
        {".", "/usr"},
        {"./", "/usr"},
        {"..", "/usr/bin"},
        {"bin", "/usr"},
        {"/home/me", "/"},
        {"/home/me/", "/"},
        {"/home/me/sub/..", "/"},
        {"/home", "/"},
        {"/work/homes/me", "/"},
    };
    for (const RefusedForm& form : forms) {
        SCOPED_TRACE(form.path);
        InJail(form.cwd, [&form] { return !zdPlatform::RemoveTree(form.path); });
    }
}

TEST_F(RemovalJail, FoldersBesideTheHomeAndBelowItStillGo)
{
    InJail("/", [] {
        struct stat info;
        // The order matters: the first path goes through the link homes, which the second call
        // deletes. Links above the last name are followed, but a link that is the last name goes
        // by itself, so /home/me must survive.
        return zdPlatform::RemoveTree("/work/homes/me/sub/") &&
               ::lstat("/home/me/sub", &info) != 0 && zdPlatform::RemoveTree("/work/homes") &&
               ::lstat("/home/me", &info) == 0;
    });
}

TEST(TreeRemoval, NormalFormResolvesDotsAndSlashesByTheTextAlone)
{
    // ".." at the root stays at the root, "..b" is an ordinary name, and a path that does not
    // start with "/" gives an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"/", "/"},
        {"//", "/"},
        {"/.", "/"},
        {"/usr/..", "/"},
        {"/../..", "/"},
        {"/a/./b//c/", "/a/b/c"},
        {"/a/b/../c", "/a/c"},
        {"/a/..b", "/a/..b"},
        {"a/b", ""},
        {".", ""},
        {"", ""},
    };
    for (const auto& [path, normal] : cases)
        EXPECT_EQ(zdPlatform::LexicallyNormalPath(path), normal) << path;
}

TEST(TreeRemoval, FileIsRemoved)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("f"), "x");
    EXPECT_TRUE(zdPlatform::RemoveTree(dir.File("f")));
    EXPECT_FALSE(TempDir::Exists(dir.File("f")));
}

} // namespace

TEST(TreeRemovalUnprivileged, GoesOnPastEntriesItCannotRemove)
{
    TempDir dir;
    const std::string top = dir.File("x");
    MakeFolder(top);
    MakeFolder(top + "/locked");
    TempDir::WriteFile(top + "/locked/f", "f");
    TempDir::WriteFile(top + "/a", "a");
    TempDir::WriteFile(top + "/z", "z");
    // With mode 0500 the folder can be read and entered, but f cannot be deleted from it. Root
    // would pass over these bits, hence the unprivileged run.
    ASSERT_EQ(::chmod((top + "/locked").c_str(), 0500), 0);
    const bool asExpected = RunUnprivileged(
        [&top] {
            // The result must be false, yet a and z must both be gone, in whatever order the
            // folder is read.
            return !zdPlatform::RemoveTree(top) && !TempDir::Exists(top + "/a") &&
                   !TempDir::Exists(top + "/z") && TempDir::Exists(top + "/locked/f");
        },
        dir.Path());
    EXPECT_TRUE(asExpected);
}
