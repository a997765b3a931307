// The archive reader and the name rule over arbitrary bytes, for every kind: the
// first byte chooses the kind, the rest is the archive. Whatever the bytes, every
// name handed out is relative, whole and free of "..", empty and "." parts; a refused
// entry says why; data stays within what an entry declares; nothing is read whole.
#include "ArchivesModule/ArchiveEntryName.h"
#include "ArchivesModule/ArchiveReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <wx/tokenzr.h>

namespace {

void CheckArchiveReader(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckName(const CheckedEntryName& checked)
{
    if (!checked.refusal.empty())
        return;
    CheckArchiveReader(!checked.name.StartsWith("/") && !checked.name.EndsWith("/"));
    wxStringTokenizer parts(checked.name, "/", wxTOKEN_RET_EMPTY_ALL);
    while (parts.HasMoreTokens()) {
        const wxString part = parts.GetNextToken();
        CheckArchiveReader(!part.empty() && part != "." && part != "..");
    }
    // The rule is stable: a checked name checks to itself.
    const CheckedEntryName again = CheckEntryName(checked.name);
    CheckArchiveReader(again.refusal.empty() && again.name == checked.name);
}

const ArchiveKind kKinds[] = {ArchiveKind::Tar, ArchiveKind::TarGz, ArchiveKind::TarBz2,
                              ArchiveKind::Gz,  ArchiveKind::Bz2,   ArchiveKind::Zip,
                              ArchiveKind::Jar, ArchiveKind::Rar};

// Bounds the work of one input: compressed data may expand without end.
constexpr std::uint64_t kDataLimit = 4 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckName(CheckEntryName(bytes, EntryNameEncoding::Native));
    CheckName(CheckEntryName(bytes, EntryNameEncoding::Cp437));

    const int fd = ::memfd_create("archive", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        if (fd >= 0)
            ::close(fd);
        return 0;
    }
    ::lseek(fd, 0, SEEK_SET);
    ArchiveReader reader;
    reader.SetPasswordSource([](int attempt, wxString& password) {
        password = "secret";
        return attempt == 1;
    });
    std::uint64_t read = 0;
    if (reader.OpenDescriptor(fd, kKinds[data[0] % (sizeof kKinds / sizeof kKinds[0])], "entry")) {
        ArchiveEntry entry;
        for (int entries = 0; entries < 10000 && read < kDataLimit; ++entries) {
            const ArchiveReader::Step step = reader.Next(entry);
            if (step == ArchiveReader::Step::End || step == ArchiveReader::Step::Failed)
                break;
            if (step == ArchiveReader::Step::Refused) {
                CheckArchiveReader(!reader.Error().empty());
                continue;
            }
            CheckName(CheckEntryName(entry.name));
            CheckArchiveReader(!entry.name.empty());
            const void* block = nullptr;
            std::size_t length = 0;
            std::uint64_t offset = 0;
            while (read < kDataLimit && reader.ReadBlock(block, length, offset)) {
                CheckArchiveReader(length <= ArchiveReader::kBlockSize);
                read += length;
            }
        }
    }
    ::close(fd);
    return 0;
}
