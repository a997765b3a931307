// Reading folders through descriptors: entries of every kind examined without
// following links, links never entered, special files never opened.
#include "platform/FolderChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test gets a fresh folder with one entry of each kind: a folder, a file of 5 bytes, a link
// to the folder and a fifo.
class FolderChainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name into this text, so it must be an array that can be
        // changed.
        char pattern[] = "/tmp/zdchain-XXXXXX";
        root = ::mkdtemp(pattern);
        ::mkdir((root + "/sub").c_str(), 0755);
        const int fd = ::open((root + "/file").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_EQ(::write(fd, "12345", 5), 5);
        ::close(fd);
        ::symlink("sub", (root + "/link").c_str());
        ::mkfifo((root + "/fifo").c_str(), 0644);
    }
    void TearDown() override
    {
        // rmdir takes only empty folders, so the entries go first. The link is removed by unlink,
        // which leaves its target alone.
        for (const char* name : {"/file", "/link", "/fifo"})
            ::unlink((root + name).c_str());
        ::rmdir((root + "/sub").c_str());
        ::rmdir(root.c_str());
    }
    std::string root;
};

TEST_F(FolderChainTest, ListsEveryKindAndEntersOnlyFolders)
{
    zdPlatform::FolderChain chain(root);
    ASSERT_EQ(chain.Open(), 0);
    std::vector<zdPlatform::FolderEntry> entries;
    ASSERT_EQ(chain.Read(entries), 0);
    // A folder is read in no fixed order. Sorted by name the entries are fifo, file, link, sub,
    // which the indexes below rely on.
    std::sort(entries.begin(), entries.end(), [](auto& x, auto& y) { return x.name < y.name; });
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, zdPlatform::EntryKind::Fifo);
    EXPECT_EQ(entries[1].kind, zdPlatform::EntryKind::File);
    EXPECT_EQ(entries[1].size, 5u);
    EXPECT_EQ(entries[2].kind, zdPlatform::EntryKind::Link);
    EXPECT_EQ(entries[2].linkTarget, "sub");
    EXPECT_EQ(entries[3].kind, zdPlatform::EntryKind::Folder);
    const int linkError = chain.Enter("link");
    // Which of the two errors comes back for a link depends on how the system checks the open, so
    // both are accepted.
    EXPECT_TRUE(linkError == ELOOP || linkError == ENOTDIR) << linkError;
    // The refused step leaves the chain where it was, at the root alone, so the next Enter starts
    // from there.
    EXPECT_EQ(chain.Depth(), 1u);
    ASSERT_EQ(chain.Enter("sub"), 0);
    EXPECT_EQ(chain.Path(), root + "/sub");
    chain.Leave();
    int fd = -1;
    // A plain open of a fifo for reading would wait for a writer, so a wrong turn here could hang
    // the test.
    EXPECT_EQ(zdPlatform::OpenRegularFile(root + "/fifo", fd), EINVAL);
    EXPECT_EQ(zdPlatform::OpenRegularFile(root + "/link", fd), ELOOP);
    ASSERT_EQ(zdPlatform::OpenRegularFile(root + "/file", fd), 0);
    zdPlatform::CloseFile(fd);
}

TEST_F(FolderChainTest, AFolderThatCannotBeOpenedSaysWhy)
{
    zdPlatform::FolderChain missing(root + "/none");
    // Making the chain reports nothing; the error number comes from Open.
    EXPECT_EQ(missing.Open(), ENOENT);
    zdPlatform::FolderChain notFolder(root + "/file");
    EXPECT_EQ(notFolder.Open(), ENOTDIR);
}

} // namespace
