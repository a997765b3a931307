// vsftpd's LIST of a folder of 10,000 entries with hostile names, fetched with curl as
// the outside client, read into entries and judged against ls and lstat of the served
// folder.
#include "ListingText.h"
#include "support/CurlClient.h"
#include "support/LoopbackFtpServer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FtpSite
{
    FtpSite()
        : account(dir.File("home")), authority(dir.File("ca")),
          server(dir.File("ftp"), account, authority)
    {
    }
    CurlLogin Login() const { return {account.Name(), account.Password()}; }

    TempDir dir;
    TestAccount account;
    TestCertificateAuthority authority;
    LoopbackFtpServer server;
};

const int kEntries = 10000;

// Names as people and programs make them: blanks anywhere, quotes, a leading dash,
// UTF-8 and Latin-1 bytes, characters URLs and shells care about, a link's arrow.
std::string HostileName(int i)
{
    const std::string n = std::to_string(i);
    switch (i % 13) {
    case 0:
        return "report " + n + ".txt";
    case 1:
        return "-dash" + n;
    case 2:
        return "'single' \"double\" " + n;
    case 3:
        return "  two leading " + n;
    case 4:
        return "trailing " + n + "  ";
    case 5:
        return "Gr\xC3\xBC\xC3\x9F"
               "e \xE6\x97\xA5\xE6\x9C\xAC " +
               n;
    case 6:
        return "caf\xE9 " + n; // Latin-1
    case 7:
        return "#100% ?*[x] " + n;
    case 8:
        return "tab\there " + n;
    case 9:
        return "Dec 24 18:00 " + n;
    case 10:
        return "$HOME `id` " + n;
    case 11:
        return "arrow -> " + n; // a plain name, never a link's
    default:
        return "plain" + n;
    }
}

void Make(const std::string& folder, int i, time_t when)
{
    const std::string path = folder + "/" + HostileName(i);
    // A link named "a -> b" lists as "a -> b -> target": where its name ends is not known.
    const bool arrow = HostileName(i).find(" -> ") != std::string::npos;
    switch (arrow && i % 7 == 1 ? 2 : i % 7) {
    case 0:
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path;
        break;
    case 1:
        ASSERT_EQ(::symlink(("target of " + std::to_string(i)).c_str(), path.c_str()), 0);
        break;
    default:
        TempDir::WriteFile(path, std::string(static_cast<size_t>(i % 500), 'x'));
    }
    const struct timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// vsftpd gives the time (UTC) of the last six months' entries, only the day of older
// ones.
std::string EntryOf(const struct stat& status, const std::string& target, time_t now)
{
    const bool recent = now - status.st_mtime < 180 * 86400;
    char when[32];
    std::strftime(when, sizeof when, recent ? "%Y-%m-%d %H:%M" : "%Y-%m-%d --:--",
                  std::gmtime(&status.st_mtime));
    const char type = S_ISLNK(status.st_mode) ? 'l' : S_ISDIR(status.st_mode) ? 'd' : 'f';
    return std::string(1, type) + "|" + std::to_string(status.st_size) + "|" + when + "|" + target;
}

// name bytes -> type|size|date|target of the folder's entries, as ls names them.
std::map<std::string, std::string> ServedEntries(const std::string& folder, time_t now)
{
    const ProgramResult listed =
        RunProgram({"ls", "-1", "--zero", "--quoting-style=literal", folder});
    std::map<std::string, std::string> entries;
    size_t start = 0;
    for (size_t end; (end = listed.output.find('\0', start)) != std::string::npos;
         start = end + 1) {
        const std::string name = listed.output.substr(start, end - start);
        const std::string path = folder + "/" + name;
        struct stat status = {};
        if (::lstat(path.c_str(), &status) != 0)
            continue;
        char target[512] = {};
        if (S_ISLNK(status.st_mode))
            ::readlink(path.c_str(), target, sizeof target - 1);
        entries[name] = EntryOf(status, target, now);
    }
    return entries;
}

std::map<std::string, std::string> ListedEntries(orv::ServerType type, const std::string& bytes)
{
    orv::ListingSink sink; // today from the clock: the dates without year are this year's
    sink.Start(netparse_test::OptionsFor(type));
    sink.Add(bytes.data(), bytes.size());
    sink.Finish();
    std::map<std::string, std::string> entries;
    for (const orv::FTPDirEntry& entry : sink.Entries()) {
        const std::string name =
            orv::EncodeRemoteName(orv::RemoteNameText(entry.name), entry.nameEncoding);
        char when[32];
        std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", entry.year, entry.month,
                      entry.day, entry.hour, entry.minute);
        const char kind = entry.link ? 'l' : entry.folder ? 'd' : 'f';
        entries[name] = std::string(1, kind) + "|" + std::to_string(entry.size) + "|" + when + "|" +
                        entry.linkTarget;
    }
    return entries;
}

TEST(VsftpdListingBytes, GiveTheEntriesLsGivesOfTheServedFolder)
{
    FtpSite site;
    const std::string folder = site.server.Root() + "/big";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const time_t now = ::time(nullptr);
    for (int i = 0; i < kEntries; ++i) {
        // vsftpd shows a time for the last six months and the year before that.
        const time_t when = i % 3 == 0 ? 1552000000 + i : now - (i % 150) * 86400 - 3600;
        ASSERT_NO_FATAL_FAILURE(Make(folder, i, when));
    }
    TempDir::WriteFile(folder + "/.hidden", "not listed");
    const std::map<std::string, std::string> served = ServedEntries(folder, now);
    ASSERT_EQ(served.size(), static_cast<size_t>(kEntries));

    const ProgramResult listing = RunCurl(site.Login(), {site.server.Url("big/")});
    ASSERT_EQ(listing.status, 0) << listing.output.substr(0, 500);
    for (const orv::ServerType type : {orv::ServerTypeAuto, orv::ServerTypeUNIX}) {
        const std::map<std::string, std::string> listed = ListedEntries(type, listing.output);
        EXPECT_EQ(listed.size(), served.size()) << type;
        size_t mismatches = 0;
        for (const auto& [name, entry] : served) {
            const auto found = listed.find(name);
            std::string got = found == listed.end() ? "(missing)" : found->second;
            if (entry.find("--:--") != std::string::npos && got.size() > 18)
                got.replace(got.find('|', 2) + 12, 5, "--:--");
            if (got != entry && ++mismatches <= 10)
                ADD_FAILURE() << type << " '" << name << "': " << got << " != " << entry;
        }
        EXPECT_EQ(mismatches, 0u) << type;
    }
}

} // namespace
