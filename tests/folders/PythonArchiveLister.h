// An archive lister for the tests, standing in for the archive reader: Python's
// zipfile and tarfile list the archive (entries in their stored order, names as bytes)
// and say whether it opened and was read to its end.
#pragma once

#include "files/ArchiveKinds.h"
#include "folders/ArchiveLister.h"
#include "platform/Process.h"

#include <atomic>
#include <sstream>
#include <string>

// Prints one tab-separated line per entry: kind letter, size, time in milliseconds, then name and
// link target in hex, so that a blank, tab or newline inside a name cannot split a line or a
// field. The STATE line comes last. A tar that fails after giving some entries is Damaged and
// keeps them; one that fails before the first is CannotOpen.
inline const char* kListArchiveScript = R"PY(
import sys, tarfile, time, zipfile
path, kind = sys.argv[1], sys.argv[2]
out = []
state = "Complete"
def entry(k, size, mtime, name, link=b""):
    out.append("%s\t%d\t%d\t%s\t%s" % (k, size, int(mtime * 1000), name.hex(), link.hex()))
try:
    if kind == "zip":
        with zipfile.ZipFile(path) as z:
            for i in z.infolist():
                t = time.mktime(i.date_time + (0, 0, -1))
                entry("D" if i.is_dir() else "F", i.file_size, t, i.filename.encode("utf-8"))
    else:
        try:
            with tarfile.open(path, "r:*") as t:
                for m in t:
                    k = "D" if m.isdir() else "L" if m.issym() else "P" if m.isfifo() else "F"
                    name = m.name.encode("utf-8", "surrogateescape")
                    link = m.linkname.encode("utf-8", "surrogateescape")
                    entry(k, m.size, m.mtime, name, link)
        except (tarfile.ReadError, EOFError, OSError) as e:
            state = "Damaged" if out else "CannotOpen"
except (zipfile.BadZipFile, OSError):
    state = "CannotOpen"
print("\n".join(out + ["STATE\t" + state]))
)PY";

class PythonArchiveLister : public ArchiveLister
{
public:
    ArchiveListing List(const wxString& path, uint64_t typeCode) override
    {
        ++lists;
        // Only zip and jar go to zipfile; other codes go to tarfile, whose "r:*" mode finds the
        // compression itself.
        const std::string kind = IsZipArchive(typeCode) || IsJarArchive(typeCode) ? "zip" : "tar";
        const zdPlatform::ProcessOutput run = zdPlatform::RunProcess(
            {"/usr/bin/python3", "-c", kListArchiveScript, std::string(path.fn_str()), kind});
        ArchiveListing listing;
        // Stays in force when the output holds no STATE line, as when Python cannot start or the
        // script dies early.
        listing.state = ArchiveListState::CannotOpen;
        for (const std::string& line : run.out) {
            std::istringstream in(line);
            std::string kindText, state;
            in >> kindText;
            if (kindText == "STATE") {
                in >> state;
                listing.state = state == "Complete"  ? ArchiveListState::Complete
                                : state == "Damaged" ? ArchiveListState::Damaged
                                                     : ArchiveListState::CannotOpen;
                continue;
            }
            // For an entry without a link target the last field is empty, so reading it fails and
            // link stays empty, which FromHex turns into an empty target.
            ArchiveListEntry entry;
            std::string name, link;
            in >> entry.size >> entry.mtimeMs >> name >> link;
            entry.kind = kindText == "D"   ? ArchiveEntryKind::Folder
                         : kindText == "L" ? ArchiveEntryKind::Link
                         : kindText == "P" ? ArchiveEntryKind::Fifo
                                           : ArchiveEntryKind::File;
            entry.name = FromHex(name);
            entry.linkTarget = FromHex(link);
            listing.entries.push_back(entry);
        }
        return listing;
    }

    // Takes two digits at a time: "6162" gives "ab". Writing the bound as i + 1 keeps empty input
    // from wrapping below zero and drops an odd last digit; std::stoi throws on a pair that does
    // not start with a hex digit.
    static std::string FromHex(const std::string& hex)
    {
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        return bytes;
    }

    // Counts the calls of List; atomic, so calls from several threads are counted without a race.
    std::atomic<int> lists{0};
};
