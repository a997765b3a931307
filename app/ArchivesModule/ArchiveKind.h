// What an archive is, as its path names it, and what may be done with each kind.
#pragma once

#include <wx/string.h>

#include <cstdint>

enum class ArchiveKind
{
    Other, // not an archive kind: nothing is read or written
    Tar,
    TarGz,  // .tar.gz, .tgz
    TarBz2, // .tar.bz2, .tbz, .tb2: read like .tar.gz, never written
    Gz,     // one gzip-compressed file
    Bz2,    // one bzip2-compressed file
    Zip,
    Jar,
    Rar // read only
};

// The kind text of the path: the text after the first "." of its file name, or the
// archive suffix GetArchiveExtension finds in it, compared ignoring case. So x.tbz
// and X.TAR.GZ are recognised, x.1.tbz is not.
ArchiveKind ArchiveKindOfPath(const wxString& path);
// The kind of a folder session's archive side from its type code (files/ArchiveKinds.h)
// and its path: zip, jar and rar by the code, the tar family by the path's suffix.
ArchiveKind ArchiveKindOfSide(std::uint64_t typeCode, const wxString& path);

bool IsTarFamily(ArchiveKind kind);      // Tar, TarGz, TarBz2
bool IsSingleFileKind(ArchiveKind kind); // Gz, Bz2
bool IsZipFamily(ArchiveKind kind);      // Zip, Jar
bool IsRewritableKind(ArchiveKind kind); // all but TarBz2, Rar and Other

// The one entry of a single-file archive: its file name less the last "." and what follows.
wxString SingleFileEntryName(const wxString& archivePath);
