// An open file descriptor that closes itself: what the mapped-file readers hold
// while a file is mapped or read in windows.
#pragma once

class OpenFileHandle
{
public:
    OpenFileHandle() = default;
    ~OpenFileHandle() { Close(); }
    OpenFileHandle(const OpenFileHandle&) = delete;
    OpenFileHandle& operator=(const OpenFileHandle&) = delete;

    // Takes over fd, closing the one held before.
    void Attach(int fd);
    void Close();
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};
