/*
 * Initialises the toolkit without a window application, then runs the tests; exits with 2 when
 * that start fails.
 */
#include "support/ForkedChildReports.h"
#include "support/OffTheUsersDesktop.h"

#include <gtest/gtest.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    MarkForkedChildReports();
    LeaveTheUsersDesktop(TestDisplay::None);
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    return RUN_ALL_TESTS();
}
