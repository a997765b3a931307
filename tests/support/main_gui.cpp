// Window tests run inside a real toolkit application on the (virtual) display.
// Listing the tests needs no display, so discovery works outside Xvfb too.
#include "support/ForkedChildReports.h"
#include "support/OffTheUsersDesktop.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class TestApp : public wxApp
{
public:
    // As the program does: pictures are PNG data.
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// A toolkit assertion fails the running test: its default box would wait, modal, for an
// answer nobody gives under Xvfb, until the shard times out.
void FailTheTest(const wxString& file, int line, const wxString& func, const wxString& cond,
                 const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion \"" << cond.utf8_string() << "\" in " << func.utf8_string() << ": "
        << msg.utf8_string();
}

bool ListingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    MarkForkedChildReports();
    LeaveTheUsersDesktop(TestDisplay::Given);
    // Ask before the test framework takes its own flags out of argv.
    const bool listingOnly = ListingOnly(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (listingOnly)
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        // The toolkit's own message may wait for a log target that never shows it.
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "the toolkit did not start on the display \"%s\"\n",
                     display ? display : "");
        return 2;
    }
    // A logged error goes to the test's output: the toolkit's default target would hold
    // it for a modal box at exit, which nobody answers under Xvfb.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(FailTheTest);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
