// The status bar's result of a folder session names the method that judged it, so a
// byte-identical pair shown as older or newer says why; a run without a whole verdict
// names none.
#include "comparewindow/model/FolderStatusSummary.h"

#include "folders/FolderRunReport.h"

#include <gtest/gtest.h>

TEST(FolderStatusSummary, SaysHowTheRunEndedAndWhatJudgedIt)
{
    const struct
    {
        FolderRunState state;
        bool allIdentical;
        int method;
        const char* text;
    } cases[] = {
        {FolderRunState::None, false, 1, ""},
        {FolderRunState::Stopped, false, 2, "Comparison interrupted"},
        {FolderRunState::Complete, false, 0,
         "Different | Compare method: Basic (size and date only)"},
        {FolderRunState::Complete, true, 1, "Matching | Compare method: Full (byte-by-byte)"},
        {FolderRunState::Complete, true, 2,
         "Matching | Compare method: Smart (includes text compare with ignore options)"},
        // A side that could not be read whole never reads as matching.
        {FolderRunState::Failed, false, 1, "Different | Compare method: Full (byte-by-byte)"},
    };
    for (const auto& c : cases) {
        FolderRunReport report;
        report.state = c.state;
        report.allIdentical = c.allIdentical;
        report.compareMethod = c.method;
        EXPECT_EQ(FolderStatusSummary(report), c.text) << static_cast<int>(c.state) << c.method;
    }
}
