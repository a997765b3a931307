// New folders through the pipeline: a folder already there is success only when
// asked, and only when it is a folder.
#include "Net/protocols/SftpPipelineArea.h"

#include <map>

namespace {

class SftpPipelineFolder : public SftpPipelineArea
{
};

TEST_F(SftpPipelineFolder, AFolderIsMadeOrFoundAndAnythingElseFailsByName)
{
    BuildTree(served_, {TreeFolder("there"), TreeFile("a file", "f\n")});
    const struct
    {
        const char* name;
        bool existingIsFine;
        bool made;
        const char* why; // in the failure
    } cases[] = {
        {"new folder", false, true, ""},
        {"there", true, true, ""},
        {"there", false, false, "SSH_FX_FAILURE"},
        {"a file", true, false, "SSH_FX_FAILURE"},
        {"no parent/new", true, false, "SSH_FX_NO_SUCH_FILE"},
    };
    orv::SftpPipeline& pipeline = Connect();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.existingIsFine ? " (existing is fine)" : ""));
        const std::string path = served_ + "/" + c.name;
        std::string failure;
        EXPECT_EQ(pipeline.MakeFolder(path, c.existingIsFine, failure), c.made) << failure;
        if (!c.made) {
            EXPECT_NE(failure.find(path), std::string::npos) << failure;
            EXPECT_NE(failure.find(c.why), std::string::npos) << failure;
        }
    }
    EXPECT_EQ(Entries(served_), (std::set<std::string>{"new folder/", "there/", "a file"}));
    EXPECT_TRUE(pipeline.Usable());
}

// A folder's entries with their servers' lines and times to the second, over many
// reads of it; a folder that is not there fails by name.
TEST_F(SftpPipelineFolder, AListingNamesEveryEntryWithItsTimeToTheSecond)
{
    std::vector<TreeEntry> tree = {TreeFile("-dash and  blanks", "d\n", 1600000037),
                                   TreeFile("latin-1 \xe9", "l\n", 1600000001),
                                   TreeFolder("folder"), TreeLink("link", "nowhere")};
    // More than a read of the folder gives at once.
    for (int i = 0; i < 300; ++i)
        tree.push_back(TreeFile("many " + std::to_string(i), "m", 1600000000 + i));
    BuildTree(served_, tree);
    orv::SftpPipeline& pipeline = Connect();
    std::vector<orv::SftpNameEntry> entries;
    std::string failure;
    ASSERT_TRUE(pipeline.List(served_, entries, failure, {})) << failure;
    std::map<std::string, const orv::SftpNameEntry*> byName;
    for (const orv::SftpNameEntry& entry : entries)
        byName[entry.name] = &entry;
    EXPECT_EQ(byName.size(), entries.size());
    EXPECT_EQ(entries.size(), tree.size());
    for (const TreeEntry& made : tree) {
        SCOPED_TRACE(made.path);
        ASSERT_EQ(byName.count(made.path), 1u);
        const orv::SftpNameEntry& entry = *byName[made.path];
        EXPECT_NE(entry.longName.find(made.path), std::string::npos) << entry.longName;
        struct stat info;
        ASSERT_EQ(::lstat((served_ + "/" + made.path).c_str(), &info), 0);
        EXPECT_TRUE(entry.attributes.hasTimes);
        EXPECT_EQ(entry.attributes.mtime, std::uint32_t(info.st_mtime));
    }
    EXPECT_TRUE(byName["folder"]->attributes.IsFolder());

    EXPECT_FALSE(pipeline.List(served_ + "/not here", entries, failure, {}));
    EXPECT_NE(failure.find(served_ + "/not here"), std::string::npos) << failure;
    EXPECT_NE(failure.find("SSH_FX_NO_SUCH_FILE"), std::string::npos) << failure;
    EXPECT_TRUE(pipeline.Usable());
}

} // namespace
