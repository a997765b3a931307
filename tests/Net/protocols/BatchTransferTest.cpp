// Batches of uploads, downloads and deletes against real servers, each judged
// by comparing the served folder with the local tree (diff -r --no-dereference).
#include "Net/protocols/RemoteArea.h"

#include "Net/events/NetEventIds.h"
#include "common/orvCommandEvent.h"

#include "support/Unprivileged.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using orv::FileItem;
using orv::FileItemTypeDirectory;
using orv::FileItemTypeFile;

// Names a shell, a URL or a command line would each mangle.
std::vector<TreeEntry> HostileTree(const std::string& top)
{
    // Nine files and four folders, top counted. The download test expects the nine, so a file
    // added here changes that count. "-x inner.bin", at 200000 bytes, is the one file over the
    // 65536 bytes that the full disk test allows; the others hold a few bytes or none.
    return {TreeFolder(top),
            TreeFile(top + "/plain.txt", "plain\n"),
            TreeFile(top + "/name with  blanks.txt", "blanks\n"),
            TreeFile(top + "/quote's `back` 'n' more.txt", "quotes\n"),
            TreeFile(top + "/-leading-dash", "dash\n"),
            TreeFile(top + "/%41 #hash &amp;=+", "url\n"),
            TreeFile(top + "/\xc3\xbcnic\xc3\xb8"
                           "de \xe2\x82\xac.txt",
                     "utf-8\n"),
            TreeFile(top + "/empty", ""),
            TreeFolder(top + "/sub folder"),
            TreeFile(top + "/sub folder/-x inner.bin", std::string(200000, '\x01')),
            TreeFolder(top + "/sub folder/deeper"),
            TreeFile(top + "/sub folder/deeper/z", "z\n"),
            TreeFolder(top + "/empty folder")};
}

// The fixture of the batch tests, run once for each login named at the end of the file. area_ is
// the served folder, which the tests also read directly on disk, and local_ is where downloads go,
// so a result is judged on the disk and not by what the protocol says of it.
class BatchTransfer : public RemoteArea
{
protected:
    // Downloads the served folder name into the local folder.
    bool DownloadFolder(orv::NetProtocolCurl& protocol, const std::string& into,
                        const wxString& name = "tree")
    {
        // One item stands for the whole folder: what lies below it is found by the protocol, which
        // is why the listing after a download holds more entries than were queued.
        std::list<FileItem> items{Item(name, FileItemTypeDirectory)};
        return protocol.BatchDownloadStart(area_, into, items, 0x010 | 0x020 | 0x100 | 0x200, true,
                                           {}, {}, 0);
    }
};

// The download runs on the protocol object that has just answered false for the upload, so a
// result left over from the first batch would show in the second.
TEST_P(BatchTransfer, AHostileTreeGoesUpAndComesBackTheSameLinksAndHiddenEntriesLeftOut)
{
    const std::string source = dir_.File("source");
    std::vector<TreeEntry> tree = HostileTree("tree");
    tree.push_back(TreeFile("tree/.hidden", "hidden\n"));
    // One link leads out of the tree and the other to a file within it. Both are left out, so
    // where a link leads makes no difference.
    tree.push_back(TreeLink("tree/outside", "/etc"));
    tree.push_back(TreeLink("tree/sub folder/to-plain", "../plain.txt"));
    ::mkdir(source.c_str(), 0755);
    BuildTree(source, tree);

    auto protocol = Protocol();
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    // The links left out leave the batch not done.
    EXPECT_FALSE(protocol->BatchUploadStart(area_, source, items));
    // The count is of the two links alone. ".hidden" stays behind as well, as the comparison below
    // shows, but it is not counted as left out.
    EXPECT_TRUE(protocol->GetResultText().StartsWith("2 items left out:\n"))
        << protocol->GetResultText();
    // After an upload the listing holds the queued folder alone, marked processed although links
    // below it were left out. The download further down gives an entry for each file instead.
    ASSERT_EQ(protocol->GetListing().size(), 1u);
    EXPECT_TRUE(protocol->GetListing().front().processed);
    EXPECT_TRUE(protocol->GetResultText().Contains("outside")) << protocol->GetResultText();
    EXPECT_TRUE(protocol->GetResultText().Contains("to-plain")) << protocol->GetResultText();
    // The text must match whole, in the order diff walks the names: the entries of the tree first,
    // then those of "sub folder". A file missing or changed on the server would add a line.
    EXPECT_EQ(Differences(source + "/tree", area_ + "/tree"),
              "Only in " + source + "/tree: .hidden\n" + "Only in " + source + "/tree: outside\n" +
                  "Only in " + source + "/tree/sub folder: to-plain\n");

    ASSERT_TRUE(DownloadFolder(*protocol, local_)) << protocol->GetResultText();
    // The files alone: no index of the program's own beside them.
    EXPECT_EQ(Differences(area_, local_), "");
    // Every folder and file is an entry, each marked done.
    std::size_t files = 0;
    // The files are counted as well as checked, since a listing without files would pass the check
    // of the marks alone.
    for (const FileItem& item : protocol->GetListing()) {
        if (item.type == FileItemTypeFile) {
            ++files;
            EXPECT_TRUE(item.processed) << item.name;
        }
    }
    EXPECT_EQ(files, 9u);
}

// The transfer list has a row per transfer: the items a batch did not copy, before
// any transfer of theirs began, get one row that names each with its reason.
TEST_P(BatchTransfer, ItemsNotCopiedAreNamedInARowOfTheTransferList)
{
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    // The plain file's name holds an arrow as a link's line does. It has to travel as a file in
    // both directions, while the real link beside it stays behind.
    BuildTree(source, {TreeFile("tree/a -> b.txt", "a\n"), TreeLink("tree/link", "a -> b.txt")});
    Serve({TreeFile("down/x -> y", "x\n"), TreeLink("down/link", "x")});
    auto protocol = Protocol();
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    EXPECT_FALSE(protocol->BatchUploadStart(area_, source, items));
    EXPECT_FALSE(DownloadFolder(*protocol, local_, "down"));
    std::vector<wxString> rows;
    // Transfers that went well also post an end event. Those are dropped here, so the rows kept
    // are the ones that report something not done.
    for (const EventRecorder::Posted& end : events_.With(orv::orvID_NET_PROTOCOL_PROGRESS_END))
        if (!end.data.success)
            rows.push_back(end.data.itemName + " | " + end.data.message);
    // One row for each batch, in the order they ran: the upload's first, then the download's. A
    // row for each item not copied would look the same here, as each batch has one such item, so
    // the "1 item not copied" title is checked too.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].StartsWith("1 item not copied | ")) << rows[0];
    EXPECT_TRUE(rows[0].Contains("tree/link: a symbolic link, not followed")) << rows[0];
    EXPECT_TRUE(rows[1].Contains("down/link: a link of unknown kind")) << rows[1];
    EXPECT_EQ(Differences(source + "/tree", area_ + "/tree"),
              "Only in " + source + "/tree: link\n");
    EXPECT_EQ(Differences(area_ + "/down", local_ + "/down"), "Only in " + area_ + "/down: link\n");
}

// A local name whose bytes are not UTF-8 has no name on the server that is its own: the
// file and the folder of such names are refused by name and reason, and nothing of
// another name is made; the rest goes up.
TEST_P(BatchTransfer, ALocalNameThatIsNotUtf8IsRefusedAndNotSentUnderAnotherName)
{
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    // In UTF-8 the byte E9 opens a sequence of three bytes, and neither "." nor "j" can continue
    // it, so both names are invalid. "inner.txt" has a valid name but lies in a folder that has
    // not.
    BuildTree(source, {TreeFile("tree/caf\xE9.txt", "latin\n"), TreeFile("tree/ok.txt", "ok\n"),
                       TreeFile("tree/d\xE9j\xE0/inner.txt", "inner\n")});
    auto protocol = Protocol();
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    EXPECT_FALSE(protocol->BatchUploadStart(area_, source, items));
    // An exact set, so a folder or file made under a replaced or shortened name would fail here
    // too.
    EXPECT_EQ(TempDir::Names(area_ + "/tree"), (std::set<std::string>{"ok.txt"}));
    const wxString said = protocol->GetResultText();
    // The file and the folder make two. "inner.txt" is not counted on its own, because its folder
    // is refused before it.
    EXPECT_TRUE(said.StartsWith("2 items failed:")) << said;
    EXPECT_TRUE(said.Contains("The name is not UTF-8 text")) << said;
}

// A link whose name or target holds " -> " lists as "a -> b -> c": its line is not
// read, and the download says so of its folder instead of leaving it out unsaid.
TEST_P(BatchTransfer, AFolderWhoseListingWasNotReadWholeFailsWithTheCount)
{
    // The line for the link reads "link -> x -> y", which could be "link" leading to "x -> y" or
    // "link -> x" leading to "y". The plain file "x -> y" has one arrow and is no link, so it can
    // still be read.
    Serve({TreeFile("down/x -> y", "x\n"), TreeLink("down/link", "x -> y")});
    auto protocol = Protocol();
    // The SFTP server's own lines name no link target: the link is left out, and the
    // batch is not done either.
    const bool sftp = GetParam() == Login::SftpPassword;
    EXPECT_FALSE(DownloadFolder(*protocol, local_, "down"));
    // Comparing with sftp checks both ways: the message has to be there for SFTP and has to be
    // absent for the other logins. The next check is its mirror image.
    EXPECT_EQ(protocol->GetResultText().Contains("down/link: a link of unknown kind"), sftp)
        << protocol->GetResultText();
    EXPECT_EQ(protocol->GetResultText().Contains("1 line of its listing could not be read"), !sftp)
        << protocol->GetResultText();
    EXPECT_EQ(Differences(area_ + "/down", local_ + "/down"), "Only in " + area_ + "/down: link\n");
}

TEST_P(BatchTransfer, AnUploadIntoAFolderThatIsThereFillsIt)
{
    // "kept.txt" has no counterpart in the source, and "plain.txt" has one with other content. The
    // first shows that the upload removes nothing, the second that it overwrites.
    Serve({TreeFolder("tree"), TreeFile("tree/kept.txt", "the server's own\n"),
           TreeFile("tree/plain.txt", "an older plain\n")});
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    BuildTree(source, HostileTree("tree"));

    auto protocol = Protocol();
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    ASSERT_TRUE(protocol->BatchUploadStart(area_, source, items)) << protocol->GetResultText();
    EXPECT_TRUE(protocol->GetListing().front().processed);
    // "plain.txt" is not in the output, so the served one now holds the source's bytes. "kept.txt"
    // is the one thing the source lacks.
    EXPECT_EQ(Differences(source + "/tree", area_ + "/tree"),
              "Only in " + area_ + "/tree: kept.txt\n");
}

// The folder merge sends what it chose of a folder, never what else its local copy holds.
TEST_P(BatchTransfer, AFolderQueuedWithItsChildrenSendsThoseAloneHiddenOnesToo)
{
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    // The files that must not go up do exist locally, "escape" beside the tree included. If one
    // were sent, it would be found on the server, and a refusal cannot come from the file merely
    // being absent.
    BuildTree(source, {TreeFolder("tree"), TreeFile("tree/a.txt", "a\n"),
                       TreeFile("tree/.hidden", "hidden\n"), TreeFile("tree/not chosen", "no\n"),
                       TreeFile("tree/sub/-inner", "inner\n"), TreeFile("tree/sub/other", "no\n"),
                       TreeFolder("tree/made"), TreeFile("tree/made/left", "no\n"),
                       TreeLink("tree/to-a", "a.txt"), TreeFile("escape", "outside\n")});
    // Builds an item of a folder merge: the mark is set at each level and the children are the
    // chosen entries. A folder queued without children, like "made", is created empty and its
    // local content stays behind.
    const auto queued = [](const wxString& name, orv::FileItemType type,
                           std::list<FileItem> children = {}) {
        FileItem item = Item(name, type);
        item.mergeMark = true;
        item.children = std::move(children);
        return item;
    };
    // The last three children have to be refused: "to-a" is a link, while "../escape" and
    // "sub/other" are paths and not the name of an entry directly in "tree". "sub/other" stays
    // inside the tree and is refused all the same.
    std::list<FileItem> items{
        queued("tree", FileItemTypeDirectory,
               {queued("a.txt", FileItemTypeFile), queued(".hidden", FileItemTypeFile),
                queued("sub", FileItemTypeDirectory, {queued("-inner", FileItemTypeFile)}),
                queued("made", FileItemTypeDirectory), queued("to-a", FileItemTypeFile),
                queued("../escape", FileItemTypeFile), queued("sub/other", FileItemTypeFile)})};

    auto protocol = Protocol();
    EXPECT_FALSE(protocol->BatchUploadStart(area_, source, items));
    for (const char* named : {"to-a", "../escape", "sub/other"})
        EXPECT_TRUE(protocol->GetResultText().Contains(named)) << protocol->GetResultText();
    // The expected tree is built apart from the source and compared with the whole of area_, so a
    // file that landed beside "tree", as "../escape" would, shows as well.
    const std::string expected = dir_.File("expected");
    ::mkdir(expected.c_str(), 0755);
    BuildTree(expected, {TreeFile("tree/a.txt", "a\n"), TreeFile("tree/.hidden", "hidden\n"),
                         TreeFile("tree/sub/-inner", "inner\n"), TreeFolder("tree/made")});
    EXPECT_EQ(Differences(expected, area_), "");
}

TEST_P(BatchTransfer, ABatchWithAFailedItemAnswersFalseNamesItAndDoesTheRest)
{
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    BuildTree(source, {TreeFile("good.txt", "good\n"), TreeFile("later.txt", "later\n")});
    auto protocol = Protocol();
    // The missing file stands in the middle, so that "later.txt" proves the batch goes on after a
    // failure.
    std::list<FileItem> items{Item("good.txt", FileItemTypeFile),
                              Item("missing.txt", FileItemTypeFile),
                              Item("later.txt", FileItemTypeFile)};
    EXPECT_FALSE(protocol->BatchUploadStart(area_, source, items));
    EXPECT_TRUE(protocol->GetResultText().Contains("missing.txt")) << protocol->GetResultText();
    std::vector<bool> done;
    for (const FileItem& item : protocol->GetListing())
        done.push_back(item.processed);
    // The marks follow the order of the queue, and the failed item keeps its entry with processed
    // false.
    EXPECT_EQ(done, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(TempDir::Names(area_), (std::set<std::string>{"good.txt", "later.txt"}));

    std::list<FileItem> down{Item("good.txt", FileItemTypeFile),
                             Item("gone.txt", FileItemTypeFile)};
    EXPECT_FALSE(protocol->BatchDownloadStart(area_, local_, down, 0, false, {}, {}, 0));
    EXPECT_TRUE(protocol->GetResultText().Contains("gone.txt")) << protocol->GetResultText();
    // A file that the server does not have leaves no empty "gone.txt" behind.
    EXPECT_EQ(TempDir::Names(local_), (std::set<std::string>{"good.txt"}));
}

TEST_P(BatchTransfer, DeletesTakeEachItemFromItsOwnFolderAndRemoveLinksNotWhatTheyLeadTo)
{
    std::vector<TreeEntry> tree = HostileTree("tree");
    tree.push_back(TreeFolder("kept"));
    tree.push_back(TreeFile("kept/inside.txt", "stays\n"));
    // A delete that followed this link would take "inside.txt" with it. The expected tree still
    // has that file.
    tree.push_back(TreeLink("tree/to-kept", "../kept"));
    tree.push_back(TreeFolder("one"));
    tree.push_back(TreeFile("one/a.txt", "a\n"));
    // "same.txt" exists in both folders with different content and is not queued. It shows that
    // each folder loses the queued file alone.
    tree.push_back(TreeFile("one/same.txt", "one\n"));
    tree.push_back(TreeFolder("two"));
    tree.push_back(TreeFile("two/b.txt", "b\n"));
    tree.push_back(TreeFile("two/same.txt", "two\n"));
    Serve(tree);
    const std::string expected = dir_.File("expected");
    ::mkdir(expected.c_str(), 0755);
    BuildTree(expected, {TreeFolder("kept"), TreeFile("kept/inside.txt", "stays\n"),
                         TreeFolder("one"), TreeFile("one/same.txt", "one\n"), TreeFolder("two"),
                         TreeFile("two/same.txt", "two\n")});

    auto protocol = Protocol();
    // The third argument is the folder the item lies in, and it differs from the area_ passed to
    // the batch. "a.txt" and "b.txt" do not exist in area_ itself, so a delete that ignored their
    // folders would not find them. "tree" names no folder of its own and is taken from area_.
    std::list<FileItem> items{Item("a.txt", FileItemTypeFile, area_ + "/one"),
                              Item("b.txt", FileItemTypeFile, area_ + "/two"),
                              Item("tree", FileItemTypeDirectory)};
    ASSERT_TRUE(protocol->BatchDeleteStart(area_, items, true)) << protocol->GetResultText();
    for (const FileItem& item : protocol->GetListing())
        EXPECT_TRUE(item.processed) << item.name;
    EXPECT_EQ(Differences(expected, area_), "");
}

TEST_P(BatchTransfer, ADeleteWithoutRecursionLeavesAFullFolderAndSaysSo)
{
    Serve(HostileTree("tree"));
    // A second copy of the tree, since the served one is what the delete might alter. Comparing
    // them whole shows that not even a file or an empty folder within was removed before the batch
    // gave up.
    const std::string before = dir_.File("before");
    ::mkdir(before.c_str(), 0755);
    BuildTree(before, HostileTree("tree"));
    auto protocol = Protocol();
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    EXPECT_FALSE(protocol->BatchDeleteStart(area_, items, false));
    EXPECT_TRUE(protocol->GetResultText().Contains("tree")) << protocol->GetResultText();
    EXPECT_FALSE(protocol->GetListing().front().processed);
    EXPECT_EQ(Differences(before, area_), "");
}

TEST_P(BatchTransfer, AStoppedBatchTouchesNothingAndSaysItStopped)
{
    Serve(HostileTree("tree"));
    auto protocol = Protocol();
    // The connection is made first, so the batches fail because of the stop and not for want of a
    // server.
    ASSERT_TRUE(protocol->DoConnectionSetup(false)) << protocol->GetResultText();
    // One request holds for both batches that follow: starting the download does not clear it, so
    // the delete is refused as well.
    protocol->RequestAbort();
    EXPECT_FALSE(DownloadFolder(*protocol, local_));
    EXPECT_TRUE(protocol->WasAborted());
    EXPECT_EQ(TempDir::Names(local_), std::set<std::string>{});
    std::list<FileItem> items{Item("tree", FileItemTypeDirectory)};
    EXPECT_FALSE(protocol->BatchDeleteStart(area_, items, true));
    EXPECT_TRUE(TempDir::Exists(area_ + "/tree/plain.txt"));
}

// Asks the protocol to stop at the first progress of a transfer of more than a MiB, as
// a person's Stop does while a large file goes (the loopback moves one faster than a
// person can click); in the protocol's own thread, as its progress is told.
class StopInLargeFile : public EventRecorder
{
public:
    // 1048576 bytes. The 48 MiB file of the test is above it and the two files of 6 bytes are
    // below, so the stop can only come while the large one goes.
    static constexpr double kLarge = 1 << 20;
    // Null until the test has built the protocol, which needs this recorder first. Until then
    // events are only recorded.
    orv::NetProtocol* protocol = nullptr;
    void QueueEvent(wxEvent* event) override
    {
        // Other kinds of event pass through here too, so each cast may give null, and the
        // condition below then skips the stop.
        auto* command = dynamic_cast<orvCommandEvent*>(event);
        const auto* data = command && command->GetId() == orv::orvID_NET_PROTOCOL_PROGRESS
                               ? dynamic_cast<const orv::NetEventData*>(command->GetClientObject())
                               : nullptr;
        if (protocol && data && data->totalBytes > kLarge)
            protocol->RequestAbort();
        // The event goes on to the recorder in either case, and last: queueing an event in
        // wxWidgets gives up its ownership, so data must not be read after this.
        EventRecorder::QueueEvent(event);
    }
};

// A batch stopped inside its second file: the second left no part of it on the side
// it was going to, and the others are whole or absent, as their marks say. One file
// at a time, the first is done and the third untouched; SFTP has many in flight.
TEST_P(BatchTransfer, AStopInsideALargeFileKeepsWhatWasDoneAndLeavesTheRestUntouched)
{
    std::string large(size_t{48} << 20, '\0');
    // Bytes that vary with their position, so a piece missing or written at the wrong offset shows
    // in the comparison, which a file of one repeated byte could hide. Byte 0 is 0; byte 1 is
    // 2654435761 >> 13 = 324027, whose low eight bits are 187.
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 2654435761u >> 13);
    const std::vector<TreeEntry> files = {TreeFile("a first.txt", "first\n"),
                                          TreeFile("b large.bin", large),
                                          TreeFile("c third.txt", "third\n")};
    // Sized as a listing gives them.
    const auto items = [&files] {
        std::list<FileItem> listed;
        for (const char* name : {"a first.txt", "b large.bin", "c third.txt"})
            listed.push_back(Item(name, FileItemTypeFile));
        // Sizes are matched to names by position alone, so the names above must keep the order of
        // files: 6 bytes, 50331648 bytes, 6 bytes.
        auto size = files.begin();
        for (FileItem& item : listed)
            item.size = static_cast<wxLongLong_t>((size++)->data.size());
        return listed;
    };
    const std::string source = dir_.File("source");
    ::mkdir(source.c_str(), 0755);
    // The same files lie on both sides. The source folder is what the upload sends and also the
    // reference for content in both directions.
    BuildTree(source, files);
    Serve(files);

    // The download has to come first: the upload's turn empties area_, which holds the files the
    // download needs.
    for (const bool upload : {false, true}) {
        SCOPED_TRACE(upload ? "upload" : "download");
        const std::string into = upload ? area_ : local_;
        if (upload) {
            ProgramOutput({"rm", "-rf", area_});
            ::mkdir(area_.c_str(), 0755);
            // The folder just made belongs to the user running the test, so it is handed to the
            // server's account before the upload has to write there.
            sites_->account.HandOver(area_);
        }
        // Declared before the protocol and so destroyed after it: the protocol posts its events
        // here for as long as it lives.
        StopInLargeFile stopper;
        std::unique_ptr<orv::NetProtocolCurl> protocol =
            ProtocolFor(AccountFor(*sites_, GetParam()), stopper, *sites_,
                        TrustingKnownHosts(dir_, sites_->ssh));
        orv::NetConnectionSettings connection;
        connection.caFile = sites_->authority.CaFile();
        connection.knownHostsFile = dir_.File("known_hosts");
        // The temporary folder is the download's own target, so a partial file left there would
        // show in the comparison below.
        connection.temporaryFolder = local_;
        connection.connectTimeoutSeconds = 10;
        protocol->SetConnectionSettings(connection);
        stopper.protocol = protocol.get();
        std::list<FileItem> batch = items();
        const bool answered =
            upload ? protocol->BatchUploadStart(area_, source, batch)
                   : protocol->BatchDownloadStart(area_, local_, batch, 0, false, {}, {}, 0);
        EXPECT_FALSE(answered);
        EXPECT_TRUE(protocol->WasAborted());
        std::vector<std::string> done, listed;
        const std::string expected = dir_.File(upload ? "done up" : "done down");
        ::mkdir(expected.c_str(), 0755);
        // The expected folder is built from the marks themselves. A file marked done but cut
        // short, and a file present but not marked, would both show as a difference.
        for (const FileItem& item : protocol->GetListing()) {
            const std::string name(item.name.utf8_str());
            listed.push_back(name);
            if (item.processed) {
                done.push_back(name);
                TempDir::WriteFile(expected + "/" + name, TempDir::ReadFile(source + "/" + name));
            }
        }
        EXPECT_EQ(Differences(expected, into), "") << "each file done is whole, no other there";
        EXPECT_EQ(std::count(done.begin(), done.end(), "b large.bin"), 0);
        // With SFTP the third file may or may not be done when the stop comes, so only the checks
        // that hold for either case apply to it.
        if (GetParam() != Login::SftpPassword)
            EXPECT_EQ(done, std::vector<std::string>{"a first.txt"});
        // What the stop left untouched is still reported, not done.
        EXPECT_EQ(listed, (std::vector<std::string>{"a first.txt", "b large.bin", "c third.txt"}));
        stopper.Deliver();
    }
}

// A download a link or a file planted in the local tree cannot redirect.
TEST_P(BatchTransfer, PlantedLocalLinksAreReplacedOrRefusedNeverWrittenThrough)
{
    Serve(HostileTree("tree"));
    const std::string outside = dir_.File("outside");
    ::mkdir(outside.c_str(), 0755);
    BuildTree(outside, {TreeFile("victim.txt", "must stay\n")});
    // Two traps: a link where a file is to be written, and a link where a folder is to be entered.
    // The first is replaced by the file; the second is refused and named, which makes the batch
    // answer false.
    BuildTree(local_, {TreeFolder("tree"), TreeLink("tree/plain.txt", outside + "/victim.txt"),
                       TreeLink("tree/sub folder", outside)});
    auto protocol = Protocol();
    EXPECT_FALSE(DownloadFolder(*protocol, local_));
    EXPECT_TRUE(protocol->GetResultText().Contains("sub folder")) << protocol->GetResultText();
    EXPECT_EQ(TempDir::ReadFile(outside + "/victim.txt"), "must stay\n");
    // Were the linked folder entered, "-x inner.bin" and "deeper" would appear here.
    EXPECT_EQ(TempDir::Names(outside), (std::set<std::string>{"victim.txt"}));
    EXPECT_EQ(TempDir::ReadFile(local_ + "/tree/plain.txt"), "plain\n");
}

// The local side of a download: libcurl's writes (FTP; FTPS writes as FTP does) and
// the SFTP pipeline's own.
TEST_P(BatchTransfer, AReadOnlyLocalFolderFailsEachFileByNameAndGetsNothing)
{
    if (GetParam() == Login::FtpsData)
        GTEST_SKIP() << "FTPS writes local files as FTP does";
    Serve(HostileTree("tree"));
    BuildTree(local_, {TreeFolder("tree"), TreeMode("tree", 0555)});
    ::chmod(dir_.Path().c_str(), 0755);
    auto protocol = Protocol();
    // Mode 0555 does not hold back root, so the download has to run without privileges to meet the
    // refusal at all.
    EXPECT_TRUE(RunUnprivileged(
        [&] {
            const bool answered = DownloadFolder(*protocol, local_);
            const wxString text = protocol->GetResultText();
            // A file and a folder are both looked for, since writing the one and making the other
            // fail separately.
            return !answered && text.Contains("plain.txt") && text.Contains("sub folder");
        },
        local_));
    EXPECT_EQ(TempDir::Names(local_ + "/tree"), std::set<std::string>{});
}

TEST_P(BatchTransfer, AFullDiskFailsTheFileThatDoesNotFitAndLeavesNoPartOfIt)
{
    if (GetParam() == Login::FtpsData)
        GTEST_SKIP() << "FTPS writes local files as FTP does";
    Serve(HostileTree("tree"));
    auto protocol = Protocol();
    // The size limit stays in a child process, because an unprivileged process cannot raise its
    // hard limit again and later tests would inherit it. The child reports by its exit code and
    // leaves through _exit, so it does not run the destructors of the fixture that the parent
    // still uses.
    const pid_t child = ::fork();
    if (child == 0) {
        // By default this signal ends a process that writes past the limit. Ignored, the write
        // fails with an error instead, as it does on a full disk, and the download can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit counts for each file and not for their sum: "-x inner.bin" with 200000 bytes
        // fails, and the small files fit.
        const rlimit limit{65536, 65536};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool answered = DownloadFolder(*protocol, local_);
        const wxString text = protocol->GetResultText();
        ::_exit(!answered && text.Contains("-x inner.bin") && !text.Contains("plain.txt") ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WIFEXITED comes first, since an exit code means nothing for a child that a signal ended.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The parent looks at the disk after the child is gone. A truncated "-x inner.bin" would be
    // reported as differing and not as missing.
    EXPECT_EQ(Differences(area_ + "/tree", local_ + "/tree"),
              "Only in " + area_ + "/tree/sub folder: -x inner.bin\n");
}

// GetParam gives the tests one of these logins. A login added here also meets the tests that
// branch on SftpPassword and treat the others alike.
INSTANTIATE_TEST_SUITE_P(EveryProtocol, BatchTransfer,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));

} // namespace
