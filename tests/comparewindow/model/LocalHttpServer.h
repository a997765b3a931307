// The test web server of http_fixture.py on 127.0.0.1, started for a test and
// stopped with it; the fixture's folder comes from the build (ZD_TESTS_DIR).
#pragma once

#include "platform/Process.h"
#include "support/TempDir.h"

#include <wx/string.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

inline std::string FixtureScript()
{
    return std::string(ZD_TESTS_DIR) + "/comparewindow/model/http_fixture.py";
}

// The test server of http_fixture.py, stopped with the test.
class LocalHttpServer
{
public:
    // With tls, a certificate of its own that nobody signed.
    explicit LocalHttpServer(const TempDir& dir, bool tls = false)
        : m_portFile(dir.File("port")), m_scheme(tls ? "https" : "http")
    {
        // argv holds pointers into these strings, so they must stay alive and unchanged until the
        // process is spawned.
        const std::string script = FixtureScript();
        const std::string cert = dir.File("cert.pem");
        const std::string key = dir.File("key.pem");
        // Without a certificate no server is started: m_pid stays -1 and Running() answers false,
        // which a test should check before it asks for a Url.
        if (tls && !MakeCertificate(cert, key))
            return;
        std::vector<char*> argv = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                                   const_cast<char*>(m_portFile.c_str())};
        if (tls) {
            argv.push_back(const_cast<char*>(cert.c_str()));
            argv.push_back(const_cast<char*>(key.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, "python3", nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        // The port file is the sign that the server is up. The wait is at most 200 times 25 ms,
        // five seconds; after that Running() is false if the file is still not there.
        for (int i = 0; i < 200 && m_pid > 0 && !TempDir::Exists(m_portFile); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    ~LocalHttpServer()
    {
        // The check matters: kill with -1 would signal every process the user may signal. Waiting
        // after the signal reaps the child, so no zombie is left.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    bool Running() const { return m_pid > 0 && TempDir::Exists(m_portFile); }
    wxString Url(const char* path) const
    {
        return m_scheme + "://127.0.0.1:" + wxString::FromUTF8(TempDir::ReadFile(m_portFile)) +
               path;
    }

private:
    // The key is left without a passphrase (-nodes), so the server can load it unattended. The
    // address is also given as a subject alternative name, where TLS clients look for it.
    static bool MakeCertificate(const std::string& cert, const std::string& key)
    {
        const zdPlatform::ProcessOutput made =
            zdPlatform::RunProcess({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048",
                                    "-nodes", "-keyout", key, "-out", cert, "-days", "1", "-subj",
                                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        return made.exitStatus == 0;
    }

    std::string m_portFile;
    wxString m_scheme;
    // Above zero only while there is a child to stop.
    pid_t m_pid = -1;
};
