/*
 * Sets up and runs an sshd with keys and configuration of its own. The constructor makes the host
 * keys, client keys, authorised keys and SFTP log, in that order, and then calls Start. Start
 * writes the configuration from the host keys shown_ points to, so moving that pointer before a
 * Start is all it takes to change the server's identity. Logins and FileLog read two different
 * logs, sshd's and the SFTP server's.
 */
#include "support/LoopbackSshServer.h"

#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Throws on a non-zero status, so a failed key step stops the set-up at once instead of showing
// later as a refused login.
std::string Run(const std::vector<std::string>& argv)
{
    const ProgramResult result = RunProgram(argv);
    if (result.status != 0)
        throw std::runtime_error(argv[0] + " failed: " + result.output);
    return result.output;
}

// Returns the line without its line break, or an empty string when the file is missing or empty.
std::string ReadLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// ssh-keygen itself puts the public half at path with ".pub" added. It asks before overwriting a
// file, so path must be new.
LoopbackSshServer::KeyPair NewKey(const std::string& path, const std::string& type)
{
    Run({"ssh-keygen", "-q", "-t", type, "-N", "", "-C", "zandolin-test", "-f", path});
    return {path, path + ".pub"};
}

// The mode is set explicitly because OpenSSH refuses a private key that others can read.
void CopyKeyFile(const std::string& from, const std::string& to, mode_t mode)
{
    TempDir::WriteFile(to, TempDir::ReadFile(from));
    if (::chmod(to.c_str(), mode) != 0)
        throw std::runtime_error("cannot set the mode of " + to);
}

// The RSA keys and the key locked by a passphrase, made once by the build (see
// tests/CMakeLists.txt), as copies of the server's own.
LoopbackSshServer::KeyPair CopiedKey(const std::string& path, const std::string& name)
{
    const std::string key = std::string(ZD_TEST_KEYS_DIR) + "/" + name;
    CopyKeyFile(key, path, 0600);
    CopyKeyFile(key + ".pub", path + ".pub", 0644);
    return {path, path + ".pub"};
}

// "256 SHA256:abc zandolin-test (ED25519)" gives "abc".
std::string Fingerprint(const std::string& publicKey, const std::string& hash)
{
    std::istringstream words(Run({"ssh-keygen", "-l", "-E", hash, "-f", publicKey}));
    std::string bits, print;
    words >> bits >> print;
    // Cuts after the first colon only: "SHA256:abc" gives "abc", while "MD5:aa:bb" gives "aa:bb"
    // and needs the inner colons removed below. Without a colon, npos + 1 wraps to 0 and the whole
    // word stays.
    print = print.substr(print.find(':') + 1);
    if (hash == "md5")
        print.erase(std::remove(print.begin(), print.end(), ':'), print.end());
    return print;
}

// A public key line reads "TYPE BASE64 COMMENT"; the two extractions stop before the comment.
LoopbackSshServer::HostKey HostKeyOf(const LoopbackSshServer::KeyPair& files)
{
    LoopbackSshServer::HostKey key;
    key.files = files;
    std::istringstream line(ReadLine(key.files.publicKey));
    line >> key.type >> key.base64;
    key.sha256 = Fingerprint(key.files.publicKey, "sha256");
    key.md5 = Fingerprint(key.files.publicKey, "md5");
    return key;
}

// The Ed25519 key is generated at each call, but the RSA key is a ready one chosen by rsaSlot:
// slot 1 copies "rsa-1". Two sets need different slots, or their RSA keys would be the same.
LoopbackSshServer::HostKeys NewHostKeys(const std::string& base, int rsaSlot)
{
    return {HostKeyOf(NewKey(base + "-ed25519", "ed25519")),
            HostKeyOf(CopiedKey(base + "-rsa", "rsa-" + std::to_string(rsaSlot)))};
}

void WriteConfiguration(const std::string& path, int port, const std::string& user,
                        const LoopbackSshServer::HostKeys& keys, const std::string& authorised,
                        LoopbackSshServer::Commands commands, const std::string& fileLog)
{
    // OpenSSH's SFTP server run by the account's shell, its log of each file it opens and
    // each mode it sets appended to a file of the account's.
    const std::string sftp = "/usr/lib/openssh/sftp-server -e -l VERBOSE 2>>'" + fileLog + "'";
    // The same SFTP command serves the subsystem and, for SftpOnly, ForceCommand, which overrides
    // whatever the client asks to run; so the file log is written in both modes. The shell sees
    // the log path in single quotes, so the path must not hold one.
    std::ofstream config(path);
    config << "ListenAddress 127.0.0.1:" << port << "\n"
           << "HostKey " << keys.ed25519.files.privateKey << "\n"
           << "HostKey " << keys.rsa.files.privateKey << "\n"
           << "PidFile none\nUsePAM no\nUseDNS no\n"
           << "PasswordAuthentication yes\nPermitEmptyPasswords no\n"
           << "KbdInteractiveAuthentication no\nPubkeyAuthentication yes\n"
           << "AuthorizedKeysFile " << authorised
           << "\n"
           // The keys live in the test's folder, which sshd would judge by the account.
           << "StrictModes no\n"
           << "AllowUsers " << user << "\nPermitRootLogin no\n"
           << "Subsystem sftp " << sftp << "\n"
           << (commands == LoopbackSshServer::Commands::SftpOnly ? "ForceCommand " + sftp + "\n"
                                                                 : std::string())
           << "AllowTcpForwarding no\nAllowStreamLocalForwarding no\nAllowAgentForwarding no\n"
           << "X11Forwarding no\nPermitTunnel no\nGatewayPorts no\n";
    if (!config)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

LoopbackSshServer::LoopbackSshServer(const std::string& folder, const TestAccount& account)
    : LoopbackSshServer(folder, account, Commands::SftpOnly)
{
}

// The folder's mode is set again after mkdir because mkdir leaves an existing folder as it is and
// lets the umask remove bits.
LoopbackSshServer::LoopbackSshServer(const std::string& folder, const TestAccount& account,
                                     Commands commands)
    : folder_(folder), commands_(commands), user_(account.Name()), root_(account.Home())
{
    // sshd reads the authorised keys as the account: it may pass, not list; the host
    // keys stay root's own (0600).
    ::mkdir(folder_.c_str(), 0711);
    ::chmod(folder_.c_str(), 0711);
    // sshd's privilege separation needs it; a fresh machine has it only once sshd ran.
    ::mkdir("/run/sshd", 0755);
    first_ = NewHostKeys(folder_ + "/host", 0);
    changed_ = NewHostKeys(folder_ + "/changed-host", 1);
    clientKey_ = NewKey(folder_ + "/client", "ed25519");
    clientKeyWithPassphrase_ = CopiedKey(folder_ + "/client-locked", "client-locked");
    const std::string authorised = folder_ + "/authorized_keys";
    // The unnamed stream closes at the end of this statement, so the file is complete before sshd
    // is started.
    std::ofstream(authorised) << ReadLine(clientKey_.publicKey) << "\n"
                              << ReadLine(clientKeyWithPassphrase_.publicKey) << "\n";
    ::chmod(authorised.c_str(), 0644);
    // The SFTP server writes its log as the account.
    std::ofstream(FileLogPath()).flush();
    if (::chown(FileLogPath().c_str(), account.Uid(), account.Gid()) != 0)
        throw std::runtime_error("cannot hand " + FileLogPath() + " to " + user_);
    // Comes after all the files are made, since the configuration names the host keys, the
    // authorised keys and the log.
    Start(0);
}

void LoopbackSshServer::Start(int port)
{
    const std::string config = folder_ + "/sshd_config";
    server_ = StartListening(
        [&](int at) {
            // shown_ is followed at each launch, not once, so a restart picks up the changed keys.
            WriteConfiguration(config, at, user_, *shown_, folder_ + "/authorized_keys", commands_,
                               FileLogPath());
            return ServerProcess::Launch{
                {"/usr/sbin/sshd", "-D", "-e", "-f", config}, {}, {}, folder_ + "/sshd.log"};
        },
        port);
}

// The old server is stopped first because the new one needs the same port. The pointer stays on
// changed_, so a later ComeBack shows the changed keys too, and a second call changes nothing
// more.
void LoopbackSshServer::RestartWithChangedHostKeys()
{
    const int port = Port();
    server_.process->Stop();
    shown_ = &changed_;
    Start(port);
}

// The brackets are the known_hosts form for a port other than 22. The key need not be the one
// shown now: passing one from Changed() gives the line that will fit after the restart.
std::string LoopbackSshServer::KnownHostsLine(const HostKey& key) const
{
    return "[127.0.0.1]:" + std::to_string(Port()) + " " + key.type + " " + key.base64;
}

// Filters sshd's log, which reaches Log() because "-e" sends it to standard error. Refused
// attempts are left out.
std::string LoopbackSshServer::Logins() const
{
    std::istringstream log(Log());
    std::string lines, line;
    while (std::getline(log, line))
        if (line.find("Accepted ") != std::string::npos)
            lines += line + "\n";
    return lines;
}

std::string LoopbackSshServer::FileLogPath() const
{
    return folder_ + "/sftp-files.log";
}

// Start does not empty this log and the SFTP command appends to it, so it covers all sessions
// since construction, across restarts.
std::string LoopbackSshServer::FileLog() const
{
    return TempDir::ReadFile(FileLogPath());
}

std::string LoopbackSshServer::Url(const std::string& path) const
{
    return "sftp://127.0.0.1:" + std::to_string(Port()) + root_ + "/" + path;
}
