#include "folders/FilePairJudge.h"

#include "Config/NativePath.h"
#include "folders/CDirResultNew.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderErrors.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/FolderChain.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <iterator>

namespace {

bool IsSpecial(uint8_t kind)
{
    return kind == ZD_KIND_FIFO || kind == ZD_KIND_SOCKET || kind == ZD_KIND_CHAR_DEVICE ||
           kind == ZD_KIND_BLOCK_DEVICE;
}

bool SameText(const wchar_t* a, const wchar_t* b)
{
    return (!a && !b) || (a && b && std::wcscmp(a, b) == 0);
}

// Digests compare without case: servers answer in lower case, the local ones are upper.
bool SameDigest(const wchar_t* a, const wchar_t* b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::towupper(static_cast<wint_t>(*a)) != std::towupper(static_cast<wint_t>(*b)))
            return false;
    }
    return *a == *b;
}

// The bits of a differing pair (sides a < b) by their modification times.
uint64_t DifferBits(const directory_result_file_data* row, int a, int b, bool ignoreTimes)
{
    const int64_t ta = row->mod_time[a];
    const int64_t tb = row->mod_time[b];
    if (ta == tb || ignoreTimes)
        return ZdSideBit(ZD_ST_SAME_TIME, a) | ZdSideBit(ZD_ST_SAME_TIME, b);
    if (ta < tb)
        return ZdSideBit(ZD_ST_NEWER, b) | ZdSideBit(ZD_ST_OLDER, a);
    return ZdSideBit(ZD_ST_NEWER, a) | ZdSideBit(ZD_ST_OLDER, b);
}

} // namespace

wxString FilePairJudge::SidePath(const directory_result_file_data* parent,
                                 const directory_result_file_data* row, int side)
{
    if (!parent || !parent->path[side] || !row->name)
        return wxString();
    wxString path(parent->path[side]);
    if (!path.empty() && !path.EndsWith("/"))
        path += "/";
    return path + row->name;
}

bool FilePairJudge::IsTextFile(const directory_result_file_data* parent,
                               directory_result_file_data* row)
{
    if (row->file_kind == 0) {
        // An archive side's entry is no file on disk: a folder side's file tells.
        const FolderRunSettings& settings = m_engine.Settings();
        int order[3] = {1, 0, 2};
        std::stable_partition(std::begin(order), std::end(order),
                              [&settings](int s) { return !settings.IsArchiveSide(s); });
        for (int s : order) {
            if (parent->path[s]) {
                m_engine.Host().KindDetector().Detect(
                    SidePath(parent, row, s), row->file_kind,
                    static_cast<unsigned char>(m_engine.Settings().detectHint));
                break;
            }
        }
    }
    return row->file_kind == 1;
}

void JudgeFolders::Forget()
{
    for (Folder& folder : m_folders) {
        zdPlatform::CloseFile(folder.fd);
        folder = Folder{};
    }
}

int JudgeFolders::OpenFile(int side, const wchar_t* folderPath, const wchar_t* name, int& fd)
{
    fd = -1;
    if (!folderPath || !name || side < 0 || side > 2)
        return ENOENT;
    Folder& folder = m_folders[side];
    if (folder.path != folderPath) {
        zdPlatform::CloseFile(folder.fd);
        folder.fd = -1;
        folder.path = folderPath;
        folder.error = zdPlatform::OpenFolder(NativeBytes(folder.path), folder.fd);
    }
    if (folder.error)
        return folder.error;
    return zdPlatform::OpenRegularFileAt(folder.fd, NativeBytes(name, std::wcslen(name)), fd);
}

bool FilePairJudge::ParallelSafe() const
{
    const FolderRunSettings& settings = m_engine.Settings();
    return settings.compareMethod == 1 && !settings.listingOnly && !settings.AnyArchiveSide();
}

PairVerdict FilePairJudge::CompareContents(const directory_result_file_data* parent,
                                           const directory_result_file_data* row, int a, int b,
                                           int32_t& errorCode, JudgeFolders& folders)
{
    int fdA = -1;
    int fdB = -1;
    m_contentReads.fetch_add(2);
    if (const int error = folders.OpenFile(a, parent->path[a], row->name, fdA)) {
        errorCode = error;
        return PairVerdict::ErrorFirst;
    }
    if (const int error = folders.OpenFile(b, parent->path[b], row->name, fdB)) {
        zdPlatform::CloseFile(fdA);
        errorCode = error;
        return PairVerdict::ErrorSecond;
    }
    int error = 0;
    const zdPlatform::ContentsAnswer answer = zdPlatform::CompareOpenFiles(
        fdA, fdB, row->size[a], [this]() { return m_engine.StopRequested(); }, error);
    zdPlatform::CloseFile(fdA);
    zdPlatform::CloseFile(fdB);
    errorCode = error ? error : ZD_ERR_SHORT_READ;
    switch (answer) {
    case zdPlatform::ContentsAnswer::Same:
        return PairVerdict::Same;
    case zdPlatform::ContentsAnswer::Differ:
        return PairVerdict::Differ;
    case zdPlatform::ContentsAnswer::FailedA:
        return PairVerdict::ErrorFirst;
    case zdPlatform::ContentsAnswer::FailedB:
        return PairVerdict::ErrorSecond;
    case zdPlatform::ContentsAnswer::Stopped:
        break;
    }
    return PairVerdict::Stopped;
}

PairVerdict FilePairJudge::Identical(const directory_result_file_data* parent,
                                     directory_result_file_data* row, int first, int second,
                                     int useChecksums, int32_t& errorCode, JudgeFolders* folders)
{
    errorCode = 0;
    const int a = first - 1;
    const int b = second - 1;
    if (row->error[a]) {
        errorCode = row->error[a];
        return PairVerdict::ErrorFirst;
    }
    if (row->error[b]) {
        errorCode = row->error[b];
        return PairVerdict::ErrorSecond;
    }
    const uint8_t kind = row->entry_kind[a];
    if (kind != row->entry_kind[b])
        return PairVerdict::Differ;
    // Special files are never opened: two of one kind are alike when their times are.
    if (IsSpecial(kind))
        return m_engine.Settings().ignoreTimestamps || row->mod_time[a] == row->mod_time[b]
                   ? PairVerdict::Same
                   : PairVerdict::Differ;
    if (kind == ZD_KIND_LINK)
        return SameText(row->link_text[a], row->link_text[b]) ? PairVerdict::Same
                                                              : PairVerdict::Differ;
    const FolderRunSettings& settings = m_engine.Settings();
    if (useChecksums && row->crc_text[a] && row->crc_text[b])
        return row->size[a] == row->size[b] && SameDigest(row->crc_text[a], row->crc_text[b])
                   ? PairVerdict::Same
                   : PairVerdict::Differ;
    if (settings.compareMethod == 2 && IsTextFile(parent, row)) {
        switch (
            m_engine.Host().CompareTextFiles(SidePath(parent, row, a), SidePath(parent, row, b))) {
        case TextPairAnswer::Same:
            return PairVerdict::Same;
        case TextPairAnswer::Differ:
            return PairVerdict::Differ;
        case TextPairAnswer::UnreadableFirst:
            errorCode = ZD_ERR_UNPACK_FAILED;
            return PairVerdict::ErrorFirst;
        case TextPairAnswer::UnreadableSecond:
            errorCode = ZD_ERR_UNPACK_FAILED;
            return PairVerdict::ErrorSecond;
        case TextPairAnswer::Failed:
            break;
        }
    }
    if (row->size[a] == 0 && row->size[b] == 0)
        return PairVerdict::Same;
    if (settings.AnyArchiveSide() || settings.compareMethod == 0) {
        const bool same = row->size[a] == row->size[b] &&
                          (settings.ignoreTimestamps || row->mod_time[a] == row->mod_time[b]);
        return same ? PairVerdict::Same : PairVerdict::Differ;
    }
    if (row->size[a] != row->size[b])
        return PairVerdict::Differ;
    return CompareContents(parent, row, a, b, errorCode, folders ? *folders : m_folders);
}

void FilePairJudge::MarkError(const directory_result_file_data* parent,
                              directory_result_file_data* row, int side, int32_t code)
{
    if (row->error[side] == code)
        return;
    row->error[side] = code;
    m_engine.RecordError(side + 1, SidePath(parent, row, side), code);
}

uint64_t FilePairJudge::CompareFiles(const directory_result_file_data* parent,
                                     directory_result_file_data* row, const int available[3],
                                     int useChecksums, int& identical, bool listingOnly,
                                     JudgeFolders* folders)
{
    identical = 0;
    if (!row || !parent)
        return 0;
    uint64_t bits = ZdStatusBit(ZD_ST_FILE);
    for (int s = 0; s < 3; ++s) {
        bits |= available[s] ? ZdSideBit(ZD_ST_PRESENT, s) : 0;
        bits |= available[s] && row->error[s] ? ZdSideBit(ZD_ST_ERROR, s) : 0;
    }
    if (listingOnly)
        return bits;
    const FolderRunSettings& settings = m_engine.Settings();
    const bool ignoreTimes = settings.compareMethod == 0 && settings.ignoreTimestamps;
    for (int a : {0, 1}) {
        const int b = a + 1;
        if (!available[a] || !available[b] || (b == 2 && !settings.ThreeWay()))
            continue;
        int32_t code = 0;
        switch (Identical(parent, row, a + 1, b + 1, useChecksums, code, folders)) {
        case PairVerdict::Same:
            bits |= ZdSideBit(ZD_ST_IDENTICAL, a) | ZdSideBit(ZD_ST_IDENTICAL, b);
            identical = 1;
            break;
        case PairVerdict::Differ:
            bits |= DifferBits(row, a, b, ignoreTimes);
            break;
        case PairVerdict::ErrorFirst:
            MarkError(parent, row, a, code);
            bits |= ZdSideBit(ZD_ST_ERROR, a) | ZdSideBit(ZD_ST_NOT_COMPARED, b);
            break;
        case PairVerdict::ErrorSecond:
            MarkError(parent, row, b, code);
            bits |= ZdSideBit(ZD_ST_ERROR, b) | ZdSideBit(ZD_ST_NOT_COMPARED, a);
            break;
        case PairVerdict::Stopped:
            bits |= ZdSideBit(ZD_ST_NOT_COMPARED, a) | ZdSideBit(ZD_ST_NOT_COMPARED, b);
            break;
        }
    }
    return bits;
}
