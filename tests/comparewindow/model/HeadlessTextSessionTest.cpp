// A comparison without a window: the session lives on until its worker has ended,
// since an unattended run ends the program right after the session goes.
#include "comparewindow/model/HeadlessTextSession.h"
#include "comparewindow/model/SessionSettingsDefaults.h"
#include "files/NonTextDocument.h"
#include "services/zdxThread.h"

#include "Config/SettingsSandbox.h"
#include "support/ScriptedPrompts.h"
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

namespace {

stSessionSettings TextSession(const std::string& first, const std::string& second)
{
    stSessionSettings settings;
    ReadSessionDefaults(*zdConfig::Instance(), settings);
    settings.mode = 3;
    settings.panes[0].path = wxString::FromUTF8(first);
    settings.panes[1].path = wxString::FromUTF8(second);
    return settings;
}

std::string DocumentFixture(const std::string& name)
{
    return std::string(ZD_TESTS_DIR) + "/data/documents/" + name;
}

// Before a comparison the panes' files are checked: a local file that has gone is named
// and its pane loses it; a remote address, a page, a title and a document's own name
// (not the text made of it) are what the check looks at.
TEST(TextSessionNameCheck, AFileThatHasGoneIsNamedAndDropped)
{
    SettingsSandbox sandbox;
    TempDir dir;
    TempDir work;
    TempDir::WriteFile(dir.File("a.txt"), "a\n");
    HeadlessTextSession session(TextSession(dir.File("a.txt"), dir.File("b.txt")),
                                wxString::FromUTF8(work.Path()));
    ScriptedPrompts prompts;
    stTextPaneSession& first = session.PaneSession(1);
    stTextPaneSession& second = session.PaneSession(2);
    first.hasFile = second.hasFile = true;
    first.path = wxString::FromUTF8(dir.File("a.txt"));
    second.path = "sftp://host/b.txt";
    EXPECT_FALSE(session.CheckNames());
    // The text of a document whose document went.
    second.path = first.path;
    second.nonText = 1;
    second.nonTextName = wxString::FromUTF8(dir.File("gone.docx"));
    prompts.AnswerBox(zdxANSWER_OK);
    EXPECT_TRUE(session.CheckNames());
    EXPECT_TRUE(first.hasFile);
    EXPECT_FALSE(second.hasFile);
    ASSERT_EQ(1u, prompts.boxes.size());
    EXPECT_EQ(second.nonTextName + "\n\nis not a valid path.", prompts.boxes[0].text);
}

// An unattended comparison of two documents compares their texts and names the
// documents; a file that is no document is refused with the reason.
TEST(HeadlessTextSession, DocumentsAreComparedAsTheirText)
{
    SettingsSandbox sandbox;
    TempDir work;
    {
        HeadlessTextSession session(
            TextSession(DocumentFixture("minutes-old.docx"), DocumentFixture("minutes-new.docx")),
            wxString::FromUTF8(work.Path()));
        wxString problem;
        ASSERT_EQ(0, session.Compare(&problem)) << problem;
        EXPECT_EQ(wxString::FromUTF8(DocumentFixture("minutes-new.docx")),
                  session.SelectFileName(2));
        EXPECT_EQ(kNonTextWord, session.PaneSession(2).nonText);
    }
    TempDir dir;
    TempDir::WriteFile(dir.File("fake.pdf"), "no pdf\n");
    HeadlessTextSession session(
        TextSession(dir.File("fake.pdf"), DocumentFixture("minutes-new.pdf")),
        wxString::FromUTF8(work.Path()));
    wxString problem;
    EXPECT_EQ(-1, session.Compare(&problem));
    EXPECT_NE(wxNOT_FOUND, problem.Find("It is not a PDF document.")) << problem;
}

} // namespace
