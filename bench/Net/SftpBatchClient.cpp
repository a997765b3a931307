#include "Net/SftpBatchClient.h"

#include "Net/RemoteBenchSite.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

// The askpass program that gives the password, and the server's key as the only one
// known, in a private folder made once.
const TempDir& SftpClientFolder()
{
    static const TempDir own;
    static const bool made = [] {
        const RemoteBenchSite& site = RemoteBenchSite::Shared();
        const std::string askpass = own.File("askpass");
        TempDir::WriteFile(askpass,
                           "#!/bin/bash\nprintf '%s\\n' '" + site.Login().password + "'\n");
        ::chmod(askpass.c_str(), 0700);
        TempDir::WriteFile(own.File("known_hosts"), site.KnownHostsLine() + "\n");
        return true;
    }();
    (void)made;
    return own;
}

} // namespace

bool RunSftpBatch(const std::string& commands)
{
    const RemoteBenchSite& site = RemoteBenchSite::Shared();
    const TempDir& own = SftpClientFolder();
    const std::string url = site.Url(RemoteProtocol::Sftp, "");
    const std::string port = url.substr(url.rfind(':') + 1, url.find('/', 7) - url.rfind(':') - 1);
    ::setenv("SSH_ASKPASS", own.File("askpass").c_str(), 1);
    ::setenv("SSH_ASKPASS_REQUIRE", "force", 1);
    // Batch mode forbids asking for a password unless told otherwise first.
    return RunProgram({"sftp", "-q", "-o", "BatchMode=no", "-b", "-", "-P", port, "-o",
                       "StrictHostKeyChecking=yes", "-o",
                       "UserKnownHostsFile=" + own.File("known_hosts"), "-o",
                       "PubkeyAuthentication=no", site.Login().user + "@127.0.0.1"},
                      commands + "\n")
               .status == 0;
}
