/*
 * Starts a server as the leader of its own process group, watches it, and ends it together with
 * that group. The state shared by the methods is pid_: positive while the process has yet to be
 * reaped, and -1 once Running or Stop has done so, after which they signal nothing. StartListening
 * builds on this by launching servers until one both answers on its port and stays alive.
 */
#include "support/ServerProcess.h"

#include "support/LoopbackPorts.h"

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers lead into the strings' own buffers, so texts must stay alive and unchanged while
// they are in use.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(&text[0]);
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& added)
{
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // The name keeps its "=", so an added "PATH=/x" replaces "PATH=/bin" but leaves "PATHS=/y"
        // in place.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& add : added)
            replaced = replaced || add.compare(0, name.size(), name) == 0;
        if (!replaced)
            all.push_back(text);
    }
    all.insert(all.end(), added.begin(), added.end());
    return all;
}

// Only async-signal-safe calls between fork and exec: the test process has threads.
[[noreturn]] void BecomeServer(pid_t parent, int input, int log, char** argv, char** envp)
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The death signal only covers a parent that ends after prctl. One that ended earlier shows
    // here as a changed parent id, and the child leaves instead of running on unattended.
    if (::getppid() != parent)
        ::_exit(127);
    ::dup2(input, 0);
    ::dup2(log, 1);
    ::dup2(log, 2);
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

} // namespace

ServerProcess::ServerProcess(const Launch& launch) : log_(launch.log)
{
    // Everything that allocates memory is built before the fork: in the child, another thread's
    // lock on the heap would stay locked for good.
    std::vector<std::string> argv = launch.argv;
    std::vector<std::string> env = EnvironmentWith(launch.environment);
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    int in[2];
    if (log < 0 || ::pipe2(in, O_CLOEXEC) != 0) {
        if (log >= 0)
            ::close(log);
        throw std::runtime_error("cannot prepare " + argv[0] + ": " + std::strerror(errno));
    }
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0)
        BecomeServer(parent, in[0], log, args.data(), envp.data());
    ::close(in[0]);
    ::close(log);
    if (pid_ > 0) {
        ::setpgid(pid_, pid_); // also here, so Stop never signals a group not yet made
        // A server that exits without reading its input would otherwise end the test process with
        // SIGPIPE.
        struct sigaction ignore = {}, old = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &old);
        if (!launch.input.empty())
            (void)!::write(in[1], launch.input.data(), launch.input.size());
        ::sigaction(SIGPIPE, &old, nullptr);
    }
    ::close(in[1]);
    if (pid_ < 0)
        throw std::runtime_error("cannot start " + argv[0]);
}

bool ServerProcess::Running()
{
    if (pid_ <= 0)
        return false;
    int status = 0;
    // Zero means the process has not ended. Any other result leads to the cleanup below, and this
    // call has then already collected an ended process.
    if (::waitpid(pid_, &status, WNOHANG) == 0)
        return true;
    // Sessions it forked may outlive it in its group.
    ::kill(-pid_, SIGKILL);
    pid_ = -1;
    return false;
}

// Asks the whole group to end with SIGTERM, polls the leader for up to five seconds, then kills
// it. The last SIGKILL reaches group members that outlived their leader.
void ServerProcess::Stop()
{
    if (pid_ <= 0)
        return;
    ::kill(-pid_, SIGTERM);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) {
            ::kill(-pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(-pid_, SIGKILL);
    pid_ = -1;
}

namespace {

// The processes below pid, by the parents /proc names.
std::vector<pid_t> Descendants(pid_t pid)
{
    std::multimap<pid_t, pid_t> children;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            const pid_t child = std::atoi(entry->d_name);
            std::ifstream stat("/proc/" + std::string(entry->d_name) + "/stat");
            std::string line;
            // Names in /proc that are not numbers become 0 and are skipped, as is a process that
            // ended before its stat file was read.
            if (child <= 0 || !std::getline(stat, line) || line.rfind(')') == std::string::npos)
                continue;
            // "pid (name) state ppid ...": the name may hold blanks and brackets.
            std::istringstream fields(line.substr(line.rfind(')') + 1));
            char state = 0;
            pid_t parent = 0;
            // From "12 (a) b) S 7 1" the text after the last bracket is " S 7 1", which gives
            // state S and parent 7.
            fields >> state >> parent;
            children.emplace(parent, child);
        }
        ::closedir(proc);
    }
    std::vector<pid_t> found{pid};
    // The list grows while it is walked, so it is indexed rather than iterated. With 6 below 5 and
    // 9 below 6, it goes from {5} to {5, 6} to {5, 6, 9}; the starting process is then taken off.
    for (size_t at = 0; at < found.size(); ++at) {
        const auto range = children.equal_range(found[at]);
        for (auto child = range.first; child != range.second; ++child)
            found.push_back(child->second);
    }
    found.erase(found.begin());
    return found;
}

} // namespace

void ServerProcess::StopWithSessions()
{
    if (pid_ <= 0)
        return;
    // The descendants are listed before anything is killed, because orphans get a new parent and
    // could no longer be traced to the server. This also finds those that moved to a group of
    // their own.
    const std::vector<pid_t> sessions = Descendants(pid_);
    ::kill(-pid_, SIGKILL);
    for (const pid_t session : sessions)
        ::kill(session, SIGKILL);
    // The leader is already killed; Stop collects its exit and resets pid_.
    Stop();
}

// Asks ready only while the process runs, so a server that dies early ends the wait at once
// instead of using up the limit. A running server is asked at least once, even with a limit of
// zero.
bool ServerProcess::WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (ready())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string ServerProcess::Log() const
{
    std::ifstream in(log_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ListeningServer StartListening(const std::function<ServerProcess::Launch(int port)>& launchAt,
                               int port)
{
    std::string log;
    for (int attempt = 0; attempt < 5; ++attempt) {
        ListeningServer server;
        // With port 0 each attempt looks for a free port again; a given port is tried anew every
        // time.
        server.port = port ? port : FreeLoopbackPort();
        server.process = std::make_unique<ServerProcess>(launchAt(server.port));
        const int listening = server.port;
        // Another process may hold the port while ours fails to take it: ours must
        // still run once the port answers.
        if (server.process->WaitUntil([listening] { return LoopbackAccepts(listening); })) {
            // The pause gives a server that could not take the port time to exit, so that another
            // process's answer is not mistaken for its own.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (server.process->Running())
                return server;
        }
        // Only the last attempt's log reaches the exception.
        log = server.process->Log();
        server.process->Stop();
    }
    throw std::runtime_error("the server never listened:\n" + log);
}
