/*
 * Keeps at most one descriptor open, with -1 standing for none, so a repeated Close does nothing.
 */
#include "files/OpenFileHandle.h"

#include <unistd.h>

void OpenFileHandle::Attach(int fd)
{
    Close();
    m_fd = fd;
}

void OpenFileHandle::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
