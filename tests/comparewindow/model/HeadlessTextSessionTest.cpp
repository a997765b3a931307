// A comparison without a window: the session lives on until its worker has ended,
// since an unattended run ends the program right after the session goes.
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "services/zdxThread.h"

#include "Config/SettingsSandbox.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(HeadlessTextSession, NoWorkerOutlivesTheSession)
{
    SettingsSandbox sandbox;
    TempDir dir;
    TempDir work;
    TempDir::WriteFile(dir.File("a.txt"), "a\nb\n");
    TempDir::WriteFile(dir.File("b.txt"), "a\nc\n");
    stSessionSettings settings;
    ReadSessionDefaults(*zdConfig::Instance(), settings);
    settings.mode = 3;
    settings.panes[0].path = wxString::FromUTF8(dir.File("a.txt"));
    settings.panes[1].path = wxString::FromUTF8(dir.File("b.txt"));
    // The worker's last steps after its completion event are short: several runs give
    // the race its chance.
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        {
            HeadlessTextSession session(settings, wxString::FromUTF8(work.Path()));
            wxString problem;
            ASSERT_EQ(session.Compare(&problem), 0) << problem;
        }
        EXPECT_TRUE(zdxThread::WaitUntilAllEnded(std::chrono::milliseconds(0)));
    }
}

} // namespace
