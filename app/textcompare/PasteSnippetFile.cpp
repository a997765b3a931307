/*
 * Picks a free name, creates the file exclusively and writes the bytes, trying another name only
 * when the chosen one was taken in between.
 */
#include "textcompare/PasteSnippetFile.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "files/GeneratedFileName.h"
#include "platform/FdWrites.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Bounds the retries, so constant collisions end in the empty text rather than an endless loop.
constexpr int k_nameAttempts = 64;

} // namespace

wxString WritePasteSnippet(const std::string& utf8, const wxString& folder)
{
    wxString base = folder.empty() ? zdConfig::TempPath(true) : folder;
    if (base.empty())
        return wxString();
    if (!base.EndsWith(wxS("/")))
        base += wxS("/");
    for (int attempt = 0; attempt < k_nameAttempts; ++attempt) {
        // A name free a moment ago may be taken by the time it is created: the
        // exclusive create decides.
        const wxString path = CreateFileName(base + wxS("Edit.txt"), 0, nullptr, nullptr, false);
        const int fd = ::open(Native(path).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Other errors, such as a missing folder, would not be cured by a new name.
            if (errno == EEXIST)
                continue;
            return wxString();
        }
        const bool written = zdPlatform::WriteAll(fd, utf8.data(), utf8.size());
        // close comes first in the test so the descriptor is released even after a failed write;
        // its own failure also discards the file.
        if (::close(fd) == 0 && written)
            return path;
        ::unlink(Native(path).c_str());
        return wxString();
    }
    return wxString();
}
