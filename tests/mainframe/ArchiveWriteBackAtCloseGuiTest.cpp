// Closing a folder session writes what changed on its zip side back into the zip: an
// entry opened and saved since, and a copy whose write-back failed before. When that
// fails the user is told in a box, naming the archive, the reason and the folder the
// changes are kept in, and the changed bytes are there; when it works the session's
// work folder goes.
#include "MergeCommandIds.h"
#include "SessionCommandFixture.h"

#include "Config/zdConfig.h"
#include "support/ProgramOutput.h"

#include <cstdio>
#include <sys/stat.h>

namespace {

class ArchiveWriteBackAtClose : public SessionCommands
{
protected:
    void SetUp() override
    {
        SessionCommands::SetUp();
        ::mkdir(left.c_str(), 0755);
        ::mkdir(files.File("packed").c_str(), 0755);
        TempDir::WriteFile(left + "/x.txt", "left\n");
        TempDir::WriteFile(files.File("packed/x.txt"), "packed\n");
        // Older than the first folder's file: copying over it asks nothing more.
        ProgramOutput({"touch", "-d", "2020-01-01", files.File("packed/x.txt")});
        ProgramOutput({"python3", "-c",
                       "import sys,zipfile\n"
                       "with zipfile.ZipFile(sys.argv[1],'w') as z: z.write(sys.argv[2],'x.txt')\n",
                       zip, files.File("packed/x.txt")});
        frame->CloseAllButFirstSession();
        zdxSessionPage* page = frame->NewSession(1);
        ASSERT_NE(page, nullptr);
        page->Settings().folderCompareMethod = 1;
        page->SetPanePath(1, left);
        page->SetPanePath(2, zip);
        session = page->FolderSession();
        ASSERT_TRUE(session && session->IsArchiveSide(2));
        Command(30046);
        ASSERT_TRUE(Idle());
    }
    bool Idle()
    {
        return PumpUntil([&] { return !session->IsBusy() && !session->ShownRecords(1).empty(); });
    }
    // x.txt opened from the zip side by a double click and saved by an editor (a new
    // file renamed over it).
    void OpenAndSaveEntry()
    {
        DoubleClickRow(*session, 2, "x.txt");
        const std::string copy = ScratchFolder() + "/ZDUnzip2/x.txt";
        ASSERT_TRUE(PumpUntil([&] { return TempDir::Exists(copy); }));
        TempDir::WriteFile(copy + ".new", "saved\n");
        ASSERT_EQ(std::rename((copy + ".new").c_str(), copy.c_str()), 0);
    }
    // The archive cannot be written again: a folder stands in its place now.
    void BlockTheArchive()
    {
        ASSERT_EQ(std::rename(zip.c_str(), (zip + ".moved").c_str()), 0);
        ASSERT_EQ(::mkdir(zip.c_str(), 0755), 0);
    }
    std::string ScratchFolder()
    {
        const std::string unpack(session->ArchiveSides().UnpackFolder(2).fn_str());
        return unpack.substr(0, unpack.rfind('/'));
    }
    // Closes the session and checks the box it showed; the folder the box names.
    std::string CloseAndReadTheBox()
    {
        prompts.PressEnter();
        frame->CloseAllButFirstSession();
        if (prompts.boxes.size() != 1u) {
            ADD_FAILURE() << prompts.boxes.size() << " boxes";
            return std::string();
        }
        const wxString message = prompts.boxes[0].text;
        EXPECT_NE(message.Find("The archive " + wxString::FromUTF8(zip) + " was not written: "),
                  wxNOT_FOUND)
            << message;
        const wxString lead = "The changes not written are kept in ";
        EXPECT_NE(message.Find(lead), wxNOT_FOUND) << message;
        const wxString last = message.AfterLast('\n');
        return std::string(last.Mid(lead.length()).BeforeLast('.').fn_str());
    }
    std::string ZipEntry()
    {
        return ProgramOutput(
            {"python3", "-c",
             "import sys,zipfile\n"
             "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('x.txt').decode())",
             zip});
    }

    std::string left = files.File("LEFT");
    std::string zip = files.File("RIGHT.zip");
    zdxFolderCompareWindow* session = nullptr;
};

TEST_F(ArchiveWriteBackAtClose, ASavedEntryThatCannotBeWrittenIsToldAndKept)
{
    OpenAndSaveEntry();
    BlockTheArchive();
    const std::string scratch = ScratchFolder();
    const std::string kept = CloseAndReadTheBox();
    EXPECT_EQ(TempDir::ReadFile(kept + "/ZDUnzip2/x.txt"), "saved\n");
    // Moved beside the run's own folder, which goes when the program ends.
    EXPECT_FALSE(TempDir::Exists(scratch));
    EXPECT_NE(kept.rfind(zdConfig::TempPath(false).ToStdString() + "/", 0), 0u) << kept;
    ProgramOutput({"rm", "-rf", kept});
}

TEST_F(ArchiveWriteBackAtClose, ACopyWhoseWriteBackFailedIsTriedAgainThenToldAndKept)
{
    BlockTheArchive();
    ClickRow(*session, 1, "x.txt");
    prompts.AnswerBoxEx(zdxANSWER_YES);
    prompts.PressEnter();
    prompts.PressEnter();
    Command(kMergeFirstToSecond);
    // Once the run is over the archive left as it was is said in a box too, and the
    // comparison that follows finds a folder where the archive was.
    ASSERT_TRUE(PumpUntil([&] { return !session->IsJobRunning() && prompts.boxes.size() == 2u; }));
    EXPECT_NE(
        prompts.boxes[0].text.Find("The archive " + wxString::FromUTF8(zip) + " was not written: "),
        wxNOT_FOUND)
        << prompts.boxes[0].text;
    EXPECT_NE(prompts.boxes[1].text.Find("is not a valid path"), wxNOT_FOUND)
        << prompts.boxes[1].text;
    prompts.boxes.clear();
    const std::string kept = CloseAndReadTheBox();
    EXPECT_EQ(TempDir::ReadFile(kept + "/ZDUnzip2/x.txt"), "left\n");
    ProgramOutput({"rm", "-rf", kept});
}

TEST_F(ArchiveWriteBackAtClose, AWrittenArchiveLeavesNoWorkFolder)
{
    OpenAndSaveEntry();
    const std::string scratch = ScratchFolder();
    frame->CloseAllButFirstSession();
    EXPECT_TRUE(prompts.boxes.empty()) << prompts.boxes[0].text;
    EXPECT_EQ(ZipEntry(), "saved\n");
    EXPECT_FALSE(TempDir::Exists(scratch));
}

} // namespace
