// A large served folder with hostile names listed through the protocol object
// gives the entries ls gives of that folder.
#include "Net/protocols/RemoteArea.h"

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <sstream>

namespace {

class ServedListing : public RemoteArea
{
protected:
    // ten thousand entries; every tenth a folder.
    void ServeManyNames()
    {
        const char* shapes[] = {"plain %05d",
                                "-dash %05d",
                                "quote's \"%05d\"",
                                "trailing blank %05d ",
                                "\xc3\xa9t\xc3\xa9 %05d",
                                "caf\xe9 %05d",
                                "%%41 #%05d?",
                                "multi  blank\t%05d"};
        for (int i = 0; i < 10000; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, shapes[i % 8], i);
            const std::string path = area_ + "/" + name;
            if (i % 10 == 9) {
                ::mkdir(path.c_str(), 0755);
            } else {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                ASSERT_GE(fd, 0) << name;
                ASSERT_EQ(::write(fd, name, i % 50), i % 50);
                ::close(fd);
            }
        }
        sites_->account.HandOver(area_);
    }
    // The served names as ls prints them, with whether each is a folder.
    std::map<std::string, bool> ShownByLs() const
    {
        std::map<std::string, bool> names;
        std::istringstream all(ProgramOutput({"ls", "-A1", area_}));
        for (std::string line; std::getline(all, line);) {
            struct stat info
            {
            };
            ::lstat((area_ + "/" + line).c_str(), &info);
            names[line] = S_ISDIR(info.st_mode);
        }
        return names;
    }
};

// The bytes a listed name stands for: its UTF-8, or byte for byte when the
// server's bytes were not UTF-8.
std::string ServerBytes(const wxString& name, const std::map<std::string, bool>& served)
{
    const wxScopedCharBuffer utf8 = name.utf8_str();
    const std::string asUtf8(utf8.data(), utf8.length());
    if (served.count(asUtf8))
        return asUtf8;
    const wxScopedCharBuffer latin1 = name.mb_str(wxConvISO8859_1);
    return std::string(latin1.data(), latin1.length());
}

TEST_P(ServedListing, TenThousandHostileNamesComeAsLsShowsThem)
{
    ServeManyNames();
    const std::map<std::string, bool> served = ShownByLs();
    ASSERT_EQ(served.size(), 10000u);
    auto protocol = Protocol({{"Use Extended FTP Commands", "false"}});
    ASSERT_TRUE(protocol->ListStart(wxString(area_), wxString(), false))
        << protocol->GetResultText();
    std::map<std::string, bool> listed;
    for (const orv::FileItem& item : protocol->GetListing())
        listed[ServerBytes(item.name, served)] = item.type == orv::FileItemTypeDirectory;
    EXPECT_EQ(listed.size(), protocol->GetListing().size());
    EXPECT_EQ(listed, served);
}

TEST_P(ServedListing, TheParentOfAFolderIsListedAndDatesAreTheFilesMoments)
{
    // Recent enough for a listing line to carry its time of day.
    const int64_t moment = (int64_t(::time(nullptr)) - 86400) / 60 * 60;
    Serve({TreeFolder("inner"), TreeFile("inner/deep.txt", "deep\n"),
           TreeFile("dated.txt", "dated\n", moment)});
    auto protocol = Protocol();
    ASSERT_TRUE(protocol->ListStart(wxString(area_ + "/inner"), "..", wxString(), false))
        << protocol->GetResultText();
    std::map<wxString, orv::FileItem> byName;
    for (const orv::FileItem& item : protocol->GetListing())
        byName[item.name] = item;
    ASSERT_EQ(byName.size(), 2u);
    EXPECT_EQ(byName["inner"].type, orv::FileItemTypeDirectory);
    EXPECT_EQ(byName["dated.txt"].size, 6);
    ASSERT_TRUE(byName["dated.txt"].date.IsValid());
    // A listing line tells minutes; SIZE and MDTM, where the server has them, seconds.
    EXPECT_NEAR(double(byName["dated.txt"].date.GetTicks()), double(moment), 60.0);
}

INSTANTIATE_TEST_SUITE_P(EveryProtocol, ServedListing,
                         testing::Values(Login::Ftp, Login::FtpsData, Login::SftpPassword));

} // namespace
