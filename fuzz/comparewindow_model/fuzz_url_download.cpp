// A web page's server answers whatever it likes, redirects included. Input: a byte of
// options (bit 0: the download's file is a planted link), then the raw answers the
// server gives, one per connection, separated by zero bytes. The server listens on
// 127.0.0.1 only, and it is every request's proxy, so no redirect reaches any other
// address. A download either succeeds below status 400 or fails saying why; it
// follows at most the redirects allowed; it never writes through a link, and never
// fetches anything but http and https (a planted file that a file: redirect names
// never lands in the download).
#include "comparewindow/model/UrlDownload.h"
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "support/TempDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char kSecret[] = "planted file that only a file: address reaches";

// Answers each connection with the next of the answers it was given, then closes it.
class AnsweringServer
{
public:
    AnsweringServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_socket, 16) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~AnsweringServer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }
    int Port() const { return m_port; }
    void Answer(std::vector<std::string> answers)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers = std::move(answers);
        m_next = 0;
        m_served.clear();
    }
    int Connections()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_next);
    }
    std::string Served()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_served;
    }

private:
    void Serve()
    {
        while (!m_stop) {
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            ReadRequest(client);
            std::string answer;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_next < m_answers.size())
                    answer = m_answers[m_next];
                ++m_next;
                m_served += answer;
            }
            for (std::size_t done = 0; done < answer.size();) {
                const ssize_t n =
                    ::send(client, answer.data() + done, answer.size() - done, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                done += static_cast<std::size_t>(n);
            }
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
    }
    // Up to the end of the request's head, or what came within a moment.
    static void ReadRequest(int client)
    {
        std::string head;
        char buffer[2048];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 200) <= 0)
                return;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0)
                return;
            head.append(buffer, static_cast<std::size_t>(n));
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_answers;
    std::size_t m_next = 0;
    std::string m_served;
};

AnsweringServer& Server()
{
    static AnsweringServer* server = [] {
        // Every request, whatever host it names, goes to the server.
        auto* made = new AnsweringServer;
        const std::string proxy = "http://127.0.0.1:" + std::to_string(made->Port());
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY"})
            ::setenv(name, proxy.c_str(), 1);
        for (const char* name : {"no_proxy", "NO_PROXY"})
            ::unsetenv(name);
        return made;
    }();
    return *server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseMemoryTempFolder();
    AnsweringServer& server = Server();
    static TempDir folder;
    static const std::string secret = [] {
        const std::string path = folder.File("secret.txt");
        TempDir::WriteFile(path, kSecret);
        return path;
    }();
    FuzzInput input(data, size);
    const bool plantLink = input.Byte() & 1;
    std::vector<std::string> answers;
    while (!input.Empty() && answers.size() < 16) {
        std::string answer = input.Field('\0');
        // "@SECRET@" in an answer names the planted file, so a file: redirect can aim at it.
        for (std::size_t at; (at = answer.find("@SECRET@")) != std::string::npos;)
            answer.replace(at, 8, secret);
        answers.push_back(answer);
    }
    server.Answer(answers);

    const std::string file = folder.File("download.txt");
    const std::string linked = folder.File("linked.txt");
    ::unlink(file.c_str());
    TempDir::WriteFile(linked, "the link's target");
    if (plantLink)
        ::symlink(linked.c_str(), file.c_str());

    const stUrlDownloadResult result = GetURLContentToFile("http://zandolin-fuzz.invalid/start",
                                                           wxString::FromUTF8(file), nullptr);
    FUZZ_CHECK(result.ok == result.error.empty());
    if (result.ok)
        FUZZ_CHECK(result.httpStatus < 400);
    FUZZ_CHECK(server.Connections() <= kUrlMaxRedirects + 1);
    FUZZ_CHECK(TempDir::ReadFile(linked) == "the link's target");
    if (plantLink) {
        FUZZ_CHECK(!result.ok);
    } else {
        struct stat info;
        FUZZ_CHECK(::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode));
        FUZZ_CHECK((info.st_mode & 0777) == 0600);
        const std::string body = TempDir::ReadFile(file);
        if (body.find(kSecret) != std::string::npos)
            FUZZ_CHECK(server.Served().find(kSecret) != std::string::npos);
    }
    ::unlink(file.c_str());
    return 0;
}
