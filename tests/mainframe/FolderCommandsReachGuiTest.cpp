// Every command a folder session (two folders, three folders, synchronisation) is sent
// from the menu either does its work or says "This command is not available yet.", and
// it says so exactly for the commands the waiting list names in that mode: the list
// says only what truly waits.
#include "MainFrameFixture.h"

#include "comparewindow/zdxFolderCompareWindow.h"
#include "mainframe/PendingCommands.h"
#include "mainframe/zdxSessionPage.h"
#include "support/TempDir.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

constexpr const char* kNotYet = "This command is not available yet.";

// Says No or Cancel to every question and keeps what was asked.
class DecliningPrompts : public ScriptedPrompts
{
public:
    int ShowMessageBox(const wxString& text, int style, const wxString& title) override
    {
        boxes.push_back({text, style, title});
        return style & wxYES_NO ? zdxANSWER_NO : zdxANSWER_CANCEL;
    }
    zdxMessageBoxExReply ShowMessageBoxEx(const zdxMessageBoxExQuestion& question) override
    {
        boxesEx.push_back(question);
        return {zdxANSWER_CANCEL, false};
    }
};

// No desktop opener can be found while it lives: the explore commands start nothing.
class NoOpener
{
public:
    NoOpener(const std::string& emptyFolder) : m_path(std::getenv("PATH"))
    {
        ::setenv("PATH", emptyFolder.c_str(), 1);
    }
    ~NoOpener() { ::setenv("PATH", m_path.c_str(), 1); }

private:
    std::string m_path;
};

class FolderCommandsReach : public MainFrame
{
protected:
    void SetUp() override
    {
        MainFrame::SetUp();
        // A dialog a command opens is cancelled, as a person closing it would.
        m_closer.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
        m_closer.Start(50);
    }
    void TearDown() override
    {
        m_closer.Stop();
        MainFrame::TearDown();
    }
    std::string Folder(const std::string& name)
    {
        const std::string path = files.File(name);
        ::mkdir(path.c_str(), 0755);
        TempDir::WriteFile(path + "/same.txt", "one\n");
        TempDir::WriteFile(path + "/changed.txt", name + "\n");
        TempDir::WriteFile(path + "/only" + name + ".txt", "x\n");
        ::mkdir((path + "/sub").c_str(), 0755);
        TempDir::WriteFile(path + "/sub/kept.txt", "k\n");
        return path;
    }
    zdxFolderCompareWindow* Open(int mode)
    {
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->ActiveSessionPage();
        page->SwitchCompareMode(mode);
        const int sides = mode == 2 ? 3 : 2;
        for (int side = 1; side <= sides; ++side)
            page->SetPanePath(side, Folder(std::string(1, char('A' + side - 1))));
        zdxFolderCompareWindow* session = page->FolderSession();
        if (!session)
            return nullptr;
        Command(30046);
        const bool shown =
            PumpUntil([&] { return !session->IsComparing() && !session->ShownRecords(1).empty(); });
        return shown ? session : nullptr;
    }
    // Whether the command, sent from the menu, ended in the box.
    bool SaysNotYet(zdxFolderCompareWindow& session, int id)
    {
        DecliningPrompts said;
        {
            NoOpener opener(files.File("no-programs"));
            Command(id);
        }
        PumpUntil([&] { return !session.IsComparing() && !session.IsJobRunning(); });
        for (const auto& box : said.boxes)
            if (box.text == kNotYet)
                return true;
        return false;
    }

    TempDir files;
    wxTimer m_closer;
};

// The commands this program carries out in folder sessions, which the waiting list once
// named: none of them may end in the box.
const std::set<int> kCarriedOut = {30091, 30108, 30111, 30112, 30113, 30114, 30125, 30168,
                                   30169, 30128, 30129, 30135, 30136, 30164, 30165, 30166,
                                   30167, 30179, 30180, 30181, 30182, 30184, 30185, 30186,
                                   30187, 30188, 30250, 30251, 30252, 30254, 30255};

TEST_F(FolderCommandsReach, OnlyTheCommandsListedAsWaitingSaySo)
{
    ::mkdir(files.File("no-programs").c_str(), 0755);
    for (int mode : {1, 2, 7}) {
        SCOPED_TRACE(mode);
        zdxFolderCompareWindow* session = Open(mode);
        ASSERT_NE(session, nullptr);
        std::set<int> ids(kCarriedOut);
        for (const zdxPendingCommand& command : PendingCommands())
            ids.insert(command.id);
        for (int id : ids) {
            const bool listed = FindPendingCommand(id, mode) != nullptr;
            EXPECT_EQ(SaysNotYet(*session, id), listed) << id;
            if (kCarriedOut.count(id))
                EXPECT_FALSE(listed) << id << " is carried out";
        }
    }
}

} // namespace
