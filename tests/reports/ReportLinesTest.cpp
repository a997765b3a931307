#include "reports/ReportLines.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class ReportFile : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(file.Create(path, true)); }
    std::string Written()
    {
        file.Close();
        return TempDir::ReadFile(path.ToStdString());
    }
    TempDir dir;
    wxString path = dir.File("report.txt");
    wxFile file;
};

// Nothing here depends on which window is active: the file and the encoding are
// all a writer needs.
TEST_F(ReportFile, WritesEachEncoding)
{
    const wxString text = wxString::FromUTF8("caf\xC3\xA9 ");
    EXPECT_EQ(WriteResFile(&file, text, 0, 1), 1);
    EXPECT_EQ(WriteResFile(&file, text, 1, 1), 1);
    EXPECT_EQ(WriteResFile(&file, text, 0, 0), 1);
    EXPECT_EQ(WriteResFile(&file, "x", 1, 0), 1);
    EXPECT_EQ(Written(), "caf\xC3\xA9 \r\ncaf\xE9 \r\n");
}

TEST_F(ReportFile, EmptyTextWritesNothingAndSucceeds)
{
    EXPECT_EQ(WriteResFile(&file, "", 1, 1), 1);
    EXPECT_EQ(WriteResFile(&file, "", 0, 0), 1);
    EXPECT_EQ(Written(), "");
}

// A character above U+00FF is a question mark in ISO 8859-1, as Python's
// str.encode('latin-1', 'replace') writes it, never the low 8 bits of its code
// (U+0160 would become "`").
TEST_F(ReportFile, AQuestionMarkForWhatIso88591Lacks)
{
    const wchar_t text[] = {L'A',
                            static_cast<wchar_t>(0x0160),
                            static_cast<wchar_t>(0x20AC),
                            static_cast<wchar_t>(0x1F600),
                            static_cast<wchar_t>(0xE9),
                            0};
    EXPECT_EQ(WriteResFileT(&file, text, 0, 0), 1);
    EXPECT_EQ(Written(), "A???\xE9");
    std::string bytes;
    long long unmappable = 0;
    EXPECT_TRUE(EncodeReportText(text, 0, bytes, &unmappable));
    EXPECT_EQ(unmappable, 3);
}

TEST_F(ReportFile, RefusesWhatCannotBeWritten)
{
    EXPECT_EQ(WriteResFileT(&file, nullptr, 1, 1), 0);
    EXPECT_EQ(WriteResFileT(nullptr, L"x", 0, 1), 0);
    EXPECT_EQ(WriteResFileT(&file, L"", 0, 1), 0);
    file.Close();
    EXPECT_EQ(WriteResFile(&file, "x", 0, 1), 0);
    EXPECT_EQ(WriteResFile(&file, "x", 1, 1), 0);
    EXPECT_EQ(TempDir::ReadFile(path.ToStdString()), "");
}

TEST(ReportLines, AReadOnlyFileFailsTheWrite)
{
    TempDir dir;
    TempDir::WriteFile(dir.File("r.txt"), "");
    wxFile file(dir.File("r.txt"), wxFile::read);
    ASSERT_TRUE(file.IsOpened());
    EXPECT_EQ(WriteResFile(&file, "x", 0, 1), 0);
    EXPECT_EQ(WriteResFile(&file, "x", 1, 0), 0);
}

} // namespace
