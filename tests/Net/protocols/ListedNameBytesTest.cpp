// A name the server lists in bytes that are not UTF-8 (Latin-1 here) is shown as text
// and goes back in the very bytes it was listed in: it downloads and it deletes. The
// served folder is judged on the disk, the download with cmp.
#include "Net/forms/RemotePathBuilder.h"
#include "Net/protocols/RemoteArea.h"

namespace {

using orv::FileItem;

// "café naïve.txt" and "Ärger" in ISO-8859-1, beside a UTF-8 name.
const std::string kLatin1File = "caf\xe9 na\xefve.txt";
const std::string kLatin1Other = "\xc4rger";
const std::string kUtf8File = "\xc3\xbcnicode.txt";

class ListedNameBytes : public RemoteArea
{
protected:
    void SetUp() override
    {
        RemoteArea::SetUp();
        Serve({TreeFile(kLatin1File, "latin-1 named\n"), TreeFile(kLatin1Other, "other\n"),
               TreeFile(kUtf8File, "utf-8 named\n")});
    }
    // The listed entry whose text is name.
    static const FileItem* Listed(const std::list<FileItem>& listing, const wxString& name)
    {
        for (const FileItem& item : listing)
            if (item.name == name)
                return &item;
        return nullptr;
    }
};

TEST_P(ListedNameBytes, ALatin1NameDownloadsAndDeletesByTheBytesItWasListedIn)
{
    auto protocol = Protocol();
    ASSERT_TRUE(protocol->ListStart(area_, "", false)) << protocol->GetResultText();
    const std::list<FileItem> listing = protocol->GetListing();
    const wxString text = wxString::FromUTF8("caf\xc3\xa9 na\xc3\xafve.txt");
    const FileItem* item = Listed(listing, text);
    ASSERT_NE(item, nullptr) << "the Latin-1 name is not listed as its text";
    ASSERT_NE(Listed(listing, wxString::FromUTF8(kUtf8File)), nullptr);

    const std::string local = local_ + "/cafe.txt";
    ASSERT_TRUE(protocol->FileDownloadStart(area_, item->name, local, nullptr))
        << protocol->GetResultText();
    EXPECT_EQ(RunProgram({"cmp", area_ + "/" + kLatin1File, local}).output, "");

    // The listing as the window hands it back, on a connection of its own.
    auto other = Protocol();
    std::list<FileItem> items{*item, *Listed(listing, wxString::FromUTF8("\xc3\x84rger"))};
    ASSERT_TRUE(other->BatchDeleteStart(area_, items, false)) << other->GetResultText();
    EXPECT_EQ(TempDir::Names(area_), std::set<std::string>{kUtf8File});
}

// Inside a folder listed in Latin-1 every command names the whole path in listed bytes:
// the listing, the checksum, an upload over a listed name, and renames.
TEST_P(ListedNameBytes, ALatin1FolderAndTheNamesInItAreReachedByTheirListedBytes)
{
    const std::string folder = "\xe9t\xe9";
    Serve(
        {TreeFile(folder + "/" + kLatin1File, "inside\n"), TreeFile(folder + "/keep.txt", "k\n")});
    auto protocol = Protocol();
    ASSERT_TRUE(protocol->ListStart(area_, "", false)) << protocol->GetResultText();
    const FileItem* listedFolder =
        Listed(protocol->GetListing(), wxString::FromUTF8("\xc3\xa9t\xc3\xa9"));
    ASSERT_NE(listedFolder, nullptr);
    const wxString remote =
        orv::BuildPathFromParts(orv::ServerTypeUNIX, area_, listedFolder->name, true);
    ASSERT_TRUE(protocol->ListStart(remote, "", false)) << protocol->GetResultText();
    const wxString text = wxString::FromUTF8("caf\xc3\xa9 na\xc3\xafve.txt");
    ASSERT_NE(Listed(protocol->GetListing(), text), nullptr);
    const std::string served = area_ + "/" + folder;

    EXPECT_EQ(protocol->FileRemoteCRCStart(remote, text, 0, 2), 2) << protocol->GetResultText();
    EXPECT_EQ(
        protocol->GetReplyText().ToStdString(),
        wxString(RunProgram({"md5sum", served + "/" + kLatin1File}).output.substr(0, 32)).Upper());

    const std::string upload = local_ + "/new.txt";
    TempDir::WriteFile(upload, "uploaded over the listed name\n");
    ASSERT_TRUE(protocol->FileUploadStart(
        orv::BuildPathFromParts(orv::ServerTypeUNIX, remote, text, false), upload))
        << protocol->GetResultText();
    EXPECT_EQ(RunProgram({"cmp", upload, served + "/" + kLatin1File}).output, "");
    EXPECT_EQ(TempDir::Names(served), (std::set<std::string>{kLatin1File, "keep.txt"}));

    ASSERT_TRUE(protocol->RenameInFolderStart(remote, text, "renamed.txt"))
        << protocol->GetResultText();
    ASSERT_TRUE(protocol->RenameInFolderStart(remote, "keep.txt", "kept.txt"))
        << protocol->GetResultText();
    EXPECT_EQ(TempDir::Names(served), (std::set<std::string>{"renamed.txt", "kept.txt"}));
    EXPECT_EQ(RunProgram({"cmp", upload, served + "/renamed.txt"}).output, "");
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, ListedNameBytes,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));

} // namespace
