#include "files/TempFiles.h"

#include "Config/NativePath.h"
#include "Config/zdConfig.h"
#include "common/UuidText.h"
#include "platform/AtomicFile.h"
#include "platform/UserFolders.h"
#include "services/zdxTempFileSource.h"

#include <wx/ffile.h>
#include <wx/file.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char kTempPrefix[] = "/ZDX-";
const int kNameAttempts = 16;

// The toolkit's reads and writes are single system calls, which may move fewer
// bytes than asked for; a block counts only when it went whole.
bool ReadAll(wxFile& file, unsigned char* buffer, uint64_t length)
{
    while (length > 0) {
        const ssize_t n = file.Read(buffer, length);
        if (n <= 0)
            return false;
        buffer += n;
        length -= static_cast<uint64_t>(n);
    }
    return true;
}

bool WriteAll(wxFile& file, const unsigned char* data, uint64_t length)
{
    while (length > 0) {
        const size_t n = file.Write(data, length);
        if (n == 0)
            return false;
        data += n;
        length -= n;
    }
    return true;
}

} // namespace

bool ReadFromTempFile(wxFile* file, unsigned char* buffer, uint64_t length, int fromStart)
{
    if (!file || (!buffer && length > 0))
        return false;
    if (fromStart && file->Seek(0) == wxInvalidOffset)
        return false;
    const bool read = ReadAll(*file, buffer, length);
    if (fromStart && file->Seek(0) == wxInvalidOffset)
        return false;
    return read;
}

bool WriteToTempFile(wxFile* file, const unsigned char* data, uint64_t length)
{
    if (!file)
        return false;
    if (!data)
        return length == 0;
    return length > 0 && WriteAll(*file, data, length);
}

bool ReadFromTempFileBinary(wxFFile* file, unsigned char* buffer, uint64_t length, int fromStart)
{
    if (!file || (!buffer && length > 0))
        return false;
    // A file that cannot seek back to its start would be read from elsewhere.
    if (fromStart && !file->Seek(0))
        return false;
    const bool read = file->Read(buffer, length) == length;
    if (fromStart && !file->Seek(0))
        return false;
    return read;
}

bool WriteToTempFileBinary(wxFFile* file, const unsigned char* data, uint64_t length)
{
    if (!file || (!data && length > 0))
        return false;
    return length > 0 && file->Write(data, length) == length;
}

wxString CreateEmptyTempFile(const wxString& folder, const wxString& ending)
{
    const wxString base = folder.empty() ? zdConfig::TempPath(false) : folder;
    if (base.empty())
        return wxString();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const wxString path = base + kTempPrefix + orv::GenerateUUID() + ending;
        const int fd = ::open(Native(path).c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST)
            break;
    }
    return wxString();
}

wxString CreateTempFolder()
{
    const wxString base = zdConfig::TempPath(false);
    if (base.empty())
        return wxString();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const wxString path = base + kTempPrefix + orv::GenerateUUID();
        if (zdPlatform::CreateNewPrivateFolder(Native(path)))
            return path;
    }
    return wxString();
}

bool IsRunTempFile(const wxString& path)
{
    const wxString folder = zdConfig::TempPath(false);
    return !folder.empty() && path.StartsWith(folder + "/");
}

mode_t DownloadedFileMode(const std::string& path, int sourceMode)
{
    const wxString folder = zdConfig::TempPath(false);
    const std::string root = folder.empty() ? std::string() : Native(folder) + "/";
    if (!root.empty() && path.compare(0, root.size(), root) == 0)
        return 0600;
    if (sourceMode >= 0)
        return static_cast<mode_t>(sourceMode & 0777);
    return zdPlatform::ReplacementMode(path);
}

bool CreateSwapFileNameDadi(zdxTempFileSource* window, wxString& name)
{
    if (!window)
        return true;
    name.clear();
    name = window->CreateEmptyTempFile();
    return !name.empty();
}
