// The type column's texts: a comparison and its rows' texts detect no file's type; a
// row's type is detected when first asked for, once, and gives the detector's label;
// asking for a subtree's types detects every row below it.
#include "folders/FileKindDetector.h"
#include "folders/FolderEngineFixture.h"
#include "support/FolderTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the real detector without opening a file. The length of the path list is the
// number of detections, which is what the tests compare.
class CountingKinds : public FileKindDetector
{
public:
    void Detect(const wxString& path, unsigned char& kind, unsigned char) override
    {
        paths.push_back(path);
        // A kind that comes in as 4 is kept. The folder row depends on this: "d/" doesn't end in
        // ".c", so it would otherwise become 2 and read "Binary".
        if (kind != 4)
            kind = path.EndsWith(".c") ? 1 : 2;
    }
    std::vector<wxString> paths;
};

class FolderTypeText : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildTree(a, {TreeFile("main.c", "int x;"), TreeFile("data.bin", "\x01\x02"),
                      TreeFile("d/inner.c", "y")});
        BuildTree(b, {TreeFile("main.c", "int y;"), TreeFile("d/inner.c", "y")});
        // Set before Run, so that a detection made during the comparison would be recorded too.
        f.host.kindDetector = &kinds;
        f.host.settings.compareMethod = 0;
        f.Run(a, b);
        f.engine->ReNumberItems();
    }
    // Members are built in this order and destroyed in reverse: the paths need the directory
    // first, and the detector must outlive the fixture whose host points to it.
    TempDir dir;
    std::string a = dir.File("a");
    std::string b = dir.File("b");
    CountingKinds kinds;
    FolderEngineFixture f;
};

TEST_F(FolderTypeText, ARowsTypeIsDetectedOnceWhenFirstAskedFor)
{
    EXPECT_TRUE(kinds.paths.empty()) << "the run and its row texts read no file";
    // main.c and d/inner.c are pairs and data.bin is on one side, which with d/ itself makes four
    // rows.
    ASSERT_EQ(f.Rows().size(), 4u);
    const struct
    {
        const char* path;
        const wchar_t* type;
    } expected[] = {
        {"main.c", L"Text"}, {"data.bin", L"Binary"}, {"d/", L"Directory"}, {"d/inner.c", L"Text"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.path);
        auto* row = const_cast<directory_result_file_data*>(f.Rows().at(e.path).row);
        // Taken afresh for each row. TypeText is called twice below, and the count may grow by
        // just one.
        const size_t before = kinds.paths.size();
        ASSERT_NE(f.engine->TypeText(row), nullptr);
        EXPECT_EQ(std::wstring(f.engine->TypeText(row)), e.type);
        EXPECT_EQ(kinds.paths.size(), before + 1) << "detected once";
        EXPECT_TRUE(kinds.paths.back().EndsWith(std::string(e.path) == "d/" ? "d/" : e.path));
    }
}

TEST_F(FolderTypeText, ASubtreesTypesAreAllDetected)
{
    f.engine->TypeTexts(const_cast<directory_result_file_data*>(f.Top()));
    for (const auto& [path, view] : f.Rows())
        EXPECT_NE(view.row->type_text, nullptr) << path;
    // The first pass filled every row's text, so a second pass over the same subtree must leave
    // this count as it is.
    const size_t detected = kinds.paths.size();
    f.engine->TypeTexts(const_cast<directory_result_file_data*>(f.Top()));
    EXPECT_EQ(kinds.paths.size(), detected) << "known types are not detected again";
}

} // namespace
