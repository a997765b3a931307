#include "files/FileTypeDetection.h"

#include "Config/NativePath.h"
#include "encoding/Utf16Evidence.h"
#include "files/FileExtensionTable.h"
#include "files/PathEnds.h"
#include "files/TypedPath.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Percentages are single precision, as the thresholds were tuned with them.
float Percent(size_t count, size_t size)
{
    return static_cast<float>(count) / static_cast<float>(size) * 100.0f;
}

// Up to kFileTypeSampleSize bytes from the start of a regular file; false when it
// is missing, no regular file (a FIFO would block), unreadable or empty.
bool ReadSample(const wxString& path, std::vector<unsigned char>& sample)
{
    const int fd = ::open(Native(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    sample.assign(kFileTypeSampleSize, 0);
    size_t done = 0;
    while (ok && done < sample.size()) {
        const ssize_t n = ::read(fd, sample.data() + done, sample.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    sample.resize(done);
    return ok && done > 0;
}

} // namespace

unsigned char DetectTypeByContent(const unsigned char* data, size_t size)
{
    // UTF-16 text is counted in its units: a byte count would see a zero byte in
    // every other place.
    const size_t even = size - size % 2;
    Utf16Order order = Utf16OrderOfMark(data, even);
    if (order == Utf16Order::kNone)
        order = Utf16OrderWithoutMark(data, even);
    const size_t step = order == Utf16Order::kNone ? 1 : 2;
    const size_t low = order == Utf16Order::kBigEndian ? 1 : 0;
    if (step == 2)
        size = even / 2;
    size_t zeros = 0;
    size_t lineFeeds = 0;
    size_t returns = 0;
    size_t spaces = 0;
    for (size_t i = 0; i < size; ++i) {
        const unsigned value =
            step == 1 ? data[i] : data[2 * i + low] | (data[2 * i + 1 - low] << 8);
        zeros += value == 0;
        lineFeeds += value == 10;
        returns += value == 13;
        spaces += value == 32;
    }
    const float zeroPct = Percent(zeros, size);
    const float lfPct = Percent(lineFeeds, size);
    const float crPct = Percent(returns, size);
    const float spacePct = Percent(spaces, size);
    // Lines that all end alike, in CR LF or, as text files here do, in LF alone, make
    // text however long the lines are; so do lines ending in LF, CR LF or CR side by
    // side, as a terminal's log holds them with CRs inside, but only without a zero
    // byte, as a binary file may hold LF and CR bytes.
    const bool lines = (lineFeeds > 0 || returns > 0) && zeros == 0;
    const bool text = (static_cast<double>(lfPct) > 1.6 && spacePct > 2.0f) ||
                      (lfPct == crPct && (zeroPct == 0.0f || lfPct > 0.0f)) || lines ||
                      lfPct > 2.5f || crPct > 2.5f;
    return text ? 1 : 2;
}

bool DetectFileType(FileExtensionTable& table, wxString path, unsigned char& type,
                    unsigned char hint, int redetect, bool rememberModes)
{
    RemoveExtraSlases(path);
    if (wxFileName::DirExists(path)) {
        type = 4;
        return true;
    }
    path = AddRemoveSlashes(path, 0, 0);
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension, wxPATH_UNIX);
    const wxString pattern = "*." + extension;

    unsigned short entryType = 0;
    const bool known = table.LookUp(pattern, type == 4, entryType);
    if (known)
        type = static_cast<unsigned char>(entryType);
    if (!redetect && (!rememberModes || known))
        return known;
    if (redetect && known && entryType == 5)
        return true;

    if (hint & ZD_HINT_FIXED) {
        type = (hint & ZD_HINT_BINARY) ? 2 : 1;
        return true;
    }
    std::vector<unsigned char> sample;
    if (extension == "zip" || !ReadSample(path, sample))
        return false;
    const unsigned char detected = DetectTypeByContent(sample.data(), sample.size());

    stFilesExtensions record;
    record.type = detected;
    record.extension = pattern;
    record.description = wxGetTranslation("Extension was added by ZandolinX");
    // The look-up above found no entry unless redetect is set, so the check only
    // matters when another thread learnt the same extension meanwhile: the entry is
    // then re-typed instead of doubled.
    table.AddExtension(record, 1);
    table.WriteExtensions();
    type = detected;
    return true;
}

bool IsCompressed(const wxString& first, const wxString& second)
{
    return !second.empty() && !first.IsSameAs(second, false);
}
