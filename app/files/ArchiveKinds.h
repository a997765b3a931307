// Archive type codes and the recognition of an archive's suffix from its path: the
// shared vocabulary of the folder comparison's archive handling. Free functions
// with no state.
#pragma once

#include <wx/string.h>

#include <cstdint>

enum : uint64_t
{
    ZD_ARCHIVE_ZIP = 4,
    ZD_ARCHIVE_RAR = 8,
    ZD_ARCHIVE_JAR = 16,
    ZD_ARCHIVE_TAR = 32,
    ZD_ARCHIVE_TAR_GZ = 64,
    ZD_ARCHIVE_TAR_BZ2 = 128
};

// Each is true for exactly its one code; IsArchive for exactly one of the six, so
// combinations of bits are no archive.
bool IsArchive(uint64_t code);
bool IsZipArchive(uint64_t code);
bool IsRarArchive(uint64_t code);
bool IsJarArchive(uint64_t code);
bool IsTarArchive(uint64_t code);
bool IsTarGZArchive(uint64_t code);
bool IsTarBZArchive(uint64_t code);

// Writes the archive suffix found in the file name of path ("tar.gz", "gz",
// "tar.bz2", "bz2", "tar", "tgz", "zip", "rar" or "jar", without a dot). The first
// of these substrings that the name contains decides; when its suffix does not
// match, suffix keeps what it held, so callers may pass an extension found before.
void GetArchiveExtension(const wxString& path, wxString& suffix);

// The kind of the archive at path (one trailing "/" allowed) when that kind is never
// written again: "rar" (no free program writes one), "tar.bz2", "tbz", "tb2" (the tar
// writer does not compress with bzip2); whatever the case of the suffix. Empty for the
// kinds that are written (zip, jar, tar, tar.gz, tgz, and the single compressed files
// "gz" and "bz2") and for no archive.
wxString UnwrittenArchiveKind(const wxString& path);
// Why an archive of that kind is not written, naming the kind.
wxString UnwrittenArchiveReason(const wxString& kind);

// Whether a merge into the archive at path (one trailing "/" allowed) is refused: its
// suffix, found as GetArchiveExtension finds it (letter case counts), is one of gz,
// bz2, tar.bz2, tbz and tb2, or rar (no free program writes one).
bool RefusesMerging(const wxString& path);

// The archive's file name without its folder, for the archive progress window.
wxString CreateProgresDlgArchiveCaption(const wxString& path);
