// The report path of an unattended run against the compared paths: the same file by
// any name is found, a file that only looks the same is not.
#include "mainframe/ReportOntoInput.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReportOntoInput : public ::testing::Test
{
protected:
    ReportOntoInput()
    {
        TempDir::WriteFile(left, "same\n");
        TempDir::WriteFile(right, "same\n");
        TempDir::WriteFile(third, "three\n");
        ::mkdir(files.File("sub").c_str(), 0700);
        ::symlink(left.c_str(), files.File("link to left").c_str());
        ::link(right.c_str(), files.File("hard right").c_str());
        ::symlink(files.Path().c_str(), files.File("sub/up").c_str());
    }

    TempDir files;
    std::string left = files.File("-left v.txt");
    std::string right = files.File("right.txt");
    std::string third = files.File("third.txt");
};

TEST_F(ReportOntoInput, FindsTheComparedFileByAnyOfItsNames)
{
    const std::vector<wxString> inputs = {left, right, third};
    struct Case
    {
        std::string report;
        std::string input; // empty: no compared file is the report's
    } cases[] = {
        {left, left},
        {files.File("./-left v.txt"), left},
        {files.File("sub/../right.txt"), right},
        {files.File("sub/up/third.txt"), third},
        {files.File("link to left"), left},
        {files.File("hard right"), right},
        {third, third},
        {files.File("report.txt"), ""}, // not there yet
        {files.File("sub"), ""},        // a folder that is no side
        {files.File("dangling"), ""},
    };
    ::symlink(files.File("nowhere").c_str(), files.File("dangling").c_str());
    for (const Case& c : cases)
        EXPECT_EQ(InputAtReportPath(c.report, inputs), wxString(c.input)) << c.report;
}

TEST_F(ReportOntoInput, AnInputThatIsALinkIsTheFileItNames)
{
    // The same contents at another path is another file; a side given through a link
    // to the report file is the report file.
    EXPECT_TRUE(InputAtReportPath(right, {left, third, wxString()}).empty());
    EXPECT_EQ(InputAtReportPath(left, {right, files.File("link to left")}),
              wxString(files.File("link to left")));
    const wxString text = ReportOntoInputText(files.File("./-left v.txt"), left);
    EXPECT_NE(text.find(files.File("./-left v.txt")), wxString::npos);
    EXPECT_NE(text.find(left), wxString::npos);
}

} // namespace
