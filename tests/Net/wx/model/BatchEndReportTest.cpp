// What the browser tells at a batch's end: a success on the status line only, and any
// item not done, the single failure too, in the box with its reason.
#include "Net/wx/model/BatchEndReport.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchEndReport, EveryBatchThatDidNotDoEveryItemNamesThemAll)
{
    const wxString many = "2 items failed:\nsub: cannot be listed\nb.txt: disk full";
    const wxString leftOut = "1 item left out:\nlink: a link";
    const struct
    {
        const char* label;
        wxString message;
        bool failed;
        wxString status;
        wxString items;
    } cases[] = {
        {"done", "Batch download completed successfully.", false,
         "Batch download completed successfully.", ""},
        {"one failure", "sub: something other than a folder stands in its place", true,
         "sub: something other than a folder stands in its place",
         "sub: something other than a folder stands in its place"},
        {"many failures", many, true, "2 items failed:", many},
        {"left out only", leftOut, true, "1 item left out:", leftOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const orv::BatchEndReport report = orv::BatchEndReportOf(c.message, c.failed);
        EXPECT_EQ(report.status, c.status);
        EXPECT_EQ(report.items, c.items);
    }
}

} // namespace
