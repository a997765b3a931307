// OpenSSH's sftp-server as a child on two non-blocking pipes: the real server,
// only without the SSH transport around it.
#pragma once

#include "Net/protocols/SftpByteChannel.h"

#include <functional>
#include <string>
#include <sys/types.h>

class SftpServerPipe : public orv::SftpByteChannel
{
public:
    struct Options
    {
        // Runs in the child before the server starts (to drop to another user).
        std::function<void()> beforeExec;
        // The server's greeting reaches the client without its extensions, as from a
        // server that offers none.
        bool hideExtensions = false;
        // Each read's answer carries only the first half of its bytes, as a server
        // may answer short.
        bool shortReads = false;
        // Two answers that come together reach the client the other way round, as a
        // server working on several requests at once may send them.
        bool swapAnswers = false;
    };

    // Serves with folder as its starting folder; throws std::runtime_error when the
    // server cannot be started.
    SftpServerPipe(const std::string& folder, Options options);
    explicit SftpServerPipe(const std::string& folder) : SftpServerPipe(folder, Options()) {}
    ~SftpServerPipe() override;
    SftpServerPipe(const SftpServerPipe&) = delete;
    SftpServerPipe& operator=(const SftpServerPipe&) = delete;

    long Send(const char* data, std::size_t size) override;
    long Receive(char* data, std::size_t size) override;
    bool Wait(bool sending, int timeoutMs) override;
    std::string Failure() const override { return failure_; }

    // Kills the server, as a connection lost midway.
    void Kill();

private:
    long ReceiveRewritten(char* data, std::size_t size);
    std::string Rewritten(std::string packet);
    void End();

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    Options options_;
    std::string raw_;   // the server's bytes not yet a whole packet
    std::string ready_; // rewritten packets for the client
    std::string held_;  // an answer waiting to be overtaken
    bool greeted_ = false;
    std::string failure_;
};
