#include "files/FileOperations.h"

#include "Config/NativePath.h"
#include "files/ArchiveKinds.h"
#include "files/PathClassification.h"
#include "files/PathEnds.h"
#include "platform/DetachedProcess.h"
#include "platform/TreeRemoval.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstring>
#include <memory>
#include <new>

namespace {

const size_t kCompareBlock = 65536;

bool IsFolderLikeArchive(int code)
{
    return IsArchive(static_cast<uint64_t>(code)) && code != ZD_ARCHIVE_TAR_BZ2;
}

bool ReadBlock(wxFile& file, char* buffer, size_t count)
{
    return file.Read(buffer, count) == static_cast<ssize_t>(count);
}

} // namespace

bool ZDDeleteFile(const wxString& path, int, bool, wxArrayString*, int)
{
    wxLogNull quiet;
    return wxFileName::FileExists(path) && wxRemoveFile(path);
}

bool ZDDeleteFileW(const wchar_t* path, int, int, bool)
{
    return path && ZDDeleteFile(wxString(path));
}

bool ZDDeleteFolder(const wxString& path, int, int, bool, wxArrayString*, int)
{
    return zdPlatform::RemoveTree(Native(path));
}

bool CreateEmptyFile(const wchar_t* path)
{
    if (!path || !*path)
        return false;
    wxLogNull quiet;
    wxFile file;
    return file.Create(path, true, wxS_DEFAULT);
}

bool IsFileFolderExists(const wchar_t* path)
{
    return path && *path && (wxFileName::FileExists(path) || wxFileName::DirExists(path));
}

bool IsFileExistW(const wchar_t* path, int isFile)
{
    if (!path || !*path)
        return false;
    const wxString text = AddRemoveSlashes(path, 0, 0);
    if (isFile)
        return wxFileName::FileExists(text);
    if (wxFileName::DirExists(AddRemoveSlashes(path, 1, 0)))
        return true;
    return IsFolderLikeArchive(IsArchiveOrFolderOrFile(text, 0)) && wxFileName::FileExists(text);
}

int ZDxFindFile(const wchar_t* pattern)
{
    if (!pattern)
        return -1;
    const wxString text(pattern);
    const size_t slash = text.rfind('/');
    const wxString folder = slash == wxString::npos ? wxString(".") : text.Left(slash + 1);
    const wxString searchPath = slash == wxString::npos ? text : text.Mid(slash + 1);
    wxLogNull quiet;
    wxDir dir(folder);
    wxString found;
    return dir.IsOpened() && dir.GetFirst(&found, searchPath, wxDIR_FILES | wxDIR_HIDDEN) ? 0 : -4;
}

bool IsFilesContentIdentical(wxFile& a, wxFile& b, uint64_t sizeA, uint64_t sizeB)
{
    if (!a.IsOpened() || !b.IsOpened() || sizeA != sizeB)
        return false;
    if (sizeA == 0)
        return true;
    std::unique_ptr<char[]> first(new (std::nothrow) char[kCompareBlock]);
    std::unique_ptr<char[]> second(new (std::nothrow) char[kCompareBlock]);
    if (!first || !second)
        return false;
    for (uint64_t remaining = sizeA; remaining > 0;) {
        const size_t count =
            remaining < kCompareBlock ? static_cast<size_t>(remaining) : kCompareBlock;
        if (!ReadBlock(a, first.get(), count) || !ReadBlock(b, second.get(), count) ||
            std::memcmp(first.get(), second.get(), count) != 0)
            return false;
        remaining -= count;
    }
    return true;
}

bool OpenFile(const wxString& path, bool open, const zdPlatform::ProgramStarter& start)
{
    return open && wxFileName::FileExists(path) && zdPlatform::OpenDocument(Native(path), start);
}

bool OpenFile(const wxString& path, bool open)
{
    return OpenFile(path, open, zdPlatform::StartDetached);
}
