/*
 * Copies a file block by block into a SaveFile, which takes the target's place only at the last
 * step. Every early return comes before Replace.
 */
#include "textcompare/FileCopy.h"

#include "files/SaveFile.h"
#include "files/TempFiles.h"

#include <wx/ffile.h>

#include <cstdio>
#include <sys/stat.h>

#include <vector>

namespace {

constexpr std::size_t k_copyBlock = 1 << 20;

} // namespace

bool CopyFileOver(const wxString& source, const wxString& target)
{
    wxFFile in;
    if (source.empty() || !in.Open(source, "rb"))
        return false;
    SaveFile out(target);
    struct stat status;
    if (!IsRunTempFile(source) && ::fstat(fileno(in.fp()), &status) == 0)
        out.NewFileMode(status.st_mode);
    if (!out.Create())
        return false;
    std::vector<unsigned char> block(k_copyBlock);
    for (;;) {
        const std::size_t got = in.Read(block.data(), block.size());
        if (got == 0)
            break;
        if (!out.Write(block.data(), got))
            return false;
    }
    // The order matters: a read of 0 bytes ends the loop on an error as well as at the end, so
    // in.Error() must rule out a truncated copy before Replace runs.
    return !in.Error() && out.Finish() && out.Replace();
}
