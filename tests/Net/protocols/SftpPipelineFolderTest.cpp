// New folders through the pipeline: a folder already there is success only when
// asked, and only when it is a folder.
#include "Net/protocols/SftpPipelineArea.h"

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

} // namespace
