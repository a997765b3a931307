/*
 * Judges whether the files of a result row are alike and turns the verdicts into status bits.
 * CompareFiles takes neighbouring sides pair by pair and asks Identical, which tries what the row
 * already knows first (errors, kinds, checksums, sizes) and reads content last. Reading goes one
 * of three ways, for local, archived or remote files, and these meet in CompareOpenPair. Verdicts
 * name the first or second file of a pair, not a side, and CompareFiles maps them back.
 * JudgeFolders keeps the last folder of each side open between files.
 */
#include "folders/FilePairJudge.h"

#include "Config/NativePath.h"
#include "files/FileDigest.h"
#include "folders/CDirResultNew.h"
#include "folders/FileKindDetector.h"
#include "folders/FolderCompareHost.h"
#include "folders/FolderErrors.h"
#include "folders/ListedTimes.h"
#include "folders/RemoteContentFetch.h"
#include "folders/RemoteFileCopy.h"
#include "folders/directory_file_data.h"
#include "folders/directory_result_file_data.h"
#include "platform/FolderChain.h"

#include <algorithm>
#include <cerrno>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <wx/intl.h>

namespace {

// Opening a FIFO can wait for a writer and reading a device can consume its data, so Identical
// settles these kinds without content.
bool IsSpecial(uint8_t kind)
{
    return kind == ZD_KIND_FIFO || kind == ZD_KIND_SOCKET || kind == ZD_KIND_CHAR_DEVICE ||
           kind == ZD_KIND_BLOCK_DEVICE;
}

// Two missing texts are equal; a missing one and an empty one are not.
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
    // Both must end together, or a digest would equal any longer one that begins with it.
    return *a == *b;
}

// Negative means side a is the earlier one, 0 that the times count as equal. The grains go along
// because the sides may list their times with different precision.
int TimeOrder(const directory_result_file_data* row, int a, int b)
{
    return CompareListedTimes(row->mod_time[a], static_cast<TimeGrain>(row->time_grain[a]),
                              row->mod_time[b], static_cast<TimeGrain>(row->time_grain[b]));
}

// The bits of a differing pair (sides a < b) by their modification times.
uint64_t DifferBits(const directory_result_file_data* row, int a, int b, bool ignoreTimes)
{
    const int order = TimeOrder(row, a, b);
    // With ignoreTimes set, differing files get the same-time bits whatever their times, so
    // neither is shown as newer.
    if (order == 0 || ignoreTimes)
        return ZdSideBit(ZD_ST_SAME_TIME, a) | ZdSideBit(ZD_ST_SAME_TIME, b);
    // With a = 0 and b = 1, a negative order marks side 0 older and side 1 newer.
    if (order < 0)
        return ZdSideBit(ZD_ST_NEWER, b) | ZdSideBit(ZD_ST_OLDER, a);
    return ZdSideBit(ZD_ST_NEWER, a) | ZdSideBit(ZD_ST_OLDER, b);
}

// A remote listing gives no link's target; the length it lists is the target's.
bool SameLinks(const directory_result_file_data* row, int a, int b)
{
    if (row->link_text[a] && row->link_text[b])
        return SameText(row->link_text[a], row->link_text[b]);
    // With no target known on either side, the listed lengths are all there is to compare.
    if (!row->link_text[a] && !row->link_text[b])
        return row->size[a] == row->size[b];
    const int known = row->link_text[a] ? a : b;
    const int listed = known == a ? b : a;
    return std::wcslen(row->link_text[known]) == row->size[listed];
}

} // namespace

// Empty when the parent has no path on that side or the row has no name. "/a" and "b" give "/a/b",
// while "/" and "b" give "/b" without a double slash.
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

// The kind found is kept in row->file_kind, so detection is not repeated for a row once it has
// given a kind. If no side can be asked, the kind stays 0 and the file is not treated as text.
bool FilePairJudge::IsTextFile(const directory_result_file_data* parent,
                               directory_result_file_data* row)
{
    if (row->file_kind == 0) {
        // An archive side's entry is no file on disk: a folder side's file tells.
        const FolderRunSettings& settings = m_engine.Settings();
        // The partition keeps the order within each group: with side 1 an archive, 1, 0, 2 becomes
        // 0, 2, 1. The archive is then asked only when neither 0 nor 2 has a parent path and is
        // local.
        int order[3] = {1, 0, 2};
        std::stable_partition(std::begin(order), std::end(order), [&settings](int s) {
            return !settings.IsArchiveSide(s) && !settings.remote[s];
        });
        for (int s : order) {
            if (parent->path[s] && !settings.remote[s]) {
                m_engine.Host().KindDetector().Detect(
                    SidePath(parent, row, s), row->file_kind,
                    static_cast<unsigned char>(m_engine.Settings().detectHint));
                break;
            }
        }
    }
    return row->file_kind == 1;
}

// Resetting the whole slot also drops the remembered path and error, so the next OpenFile opens
// the folder afresh.
void JudgeFolders::Forget()
{
    for (Folder& folder : m_folders) {
        zdPlatform::CloseFile(folder.fd);
        folder = Folder{};
    }
}

// Answers 0 with fd open, or an error code. The caller owns fd and closes it; the folder
// descriptor stays with this object until the path changes or Forget is called.
int JudgeFolders::OpenFile(int side, const wchar_t* folderPath, const wchar_t* name, int& fd)
{
    fd = -1;
    if (!folderPath || !name || side < 0 || side > 2)
        return ENOENT;
    Folder& folder = m_folders[side];
    // Files of one folder come through the same descriptor. A failed opening is remembered too:
    // later files of that folder get the same error without a new attempt.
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

// True when judging a pair can reach neither the host's text comparison nor kind detection,
// archive copies or downloads. Callers working at the same time still need a JudgeFolders each,
// passed through CompareFiles.
bool FilePairJudge::ParallelSafe() const
{
    const FolderRunSettings& settings = m_engine.Settings();
    return settings.compareMethod == 1 && !settings.listingOnly && !settings.AnyArchiveSide() &&
           !settings.AnyRemoteSide();
}

// Same means here that copy now holds the fetched file, not that anything was compared. A failure
// is always given as ErrorFirst, whichever file of the pair it concerns.
PairVerdict FilePairJudge::FetchRemote(const directory_result_file_data* parent,
                                       directory_result_file_data* row, int side,
                                       std::shared_ptr<const RemoteFileCopy>& copy,
                                       int32_t& errorCode)
{
    const FolderRunSettings& settings = m_engine.Settings();
    const wxString shown = SidePath(parent, row, side);
    m_contentReads.fetch_add(1);
    RemoteContentFetch::Answer ahead;
    if (RemoteContentFetch* fetch = m_engine.RemoteFetch())
        ahead = fetch->Take(side, shown);
    if (ahead.state == RemoteContentFetch::State::Landed) {
        copy = std::move(ahead.copy);
        return PairVerdict::Same; // fetched: the caller compares
    }
    if (ahead.state == RemoteContentFetch::State::Stopped)
        return PairVerdict::Stopped;
    // A checksum that judged nothing (its local file could not be read): the file then.
    orv::RemoteAddress file;
    wxString reason = ahead.error;
    // A fetch that already failed is not tried again. In the other states left here, as when there
    // is no RemoteFetch, the file is fetched on the spot if its address can be found.
    if (ahead.state == RemoteContentFetch::State::Failed) {
        // its batch said why
    } else if (!settings.remoteFiles || !m_engine.RemoteAddressOf(side, shown, file)) {
        reason = _("remote files cannot be reached");
    } else {
        auto own = std::make_shared<RemoteFileCopy>();
        if (own->Fetch(
                *settings.remoteFiles, file, [this]() { return m_engine.StopRequested(); },
                reason)) {
            copy = std::move(own);
            return PairVerdict::Same;
        }
    }
    // A fetch broken off by a stop also comes back without a file, so this is asked before
    // recording; otherwise the stop would be written down as an error of the file.
    if (m_engine.StopRequested())
        return PairVerdict::Stopped;
    errorCode = ZD_ERR_REMOTE_FETCH;
    // Recorded here, with the server's words; the judge's own record is then skipped.
    m_engine.RecordError(side + 1, shown, errorCode, reason);
    row->error[side] = errorCode;
    return PairVerdict::ErrorFirst; // the caller says which of its pair
}

// Serves pairs with exactly one remote side. No value means undecided, and the caller goes on to
// fetch the file; a digest match or mismatch settles the pair without a download.
std::optional<PairVerdict> FilePairJudge::ByServerChecksum(const directory_result_file_data* parent,
                                                           const directory_result_file_data* row,
                                                           int a, int b)
{
    const FolderRunSettings& settings = m_engine.Settings();
    RemoteContentFetch* fetch = m_engine.RemoteFetch();
    if (!fetch || settings.remote[a] == settings.remote[b])
        return std::nullopt;
    const int remote = settings.remote[a] ? a : b;
    const RemoteContentFetch::Answer answer = fetch->Take(remote, SidePath(parent, row, remote));
    if (answer.state != RemoteContentFetch::State::Checksummed)
        return std::nullopt;
    // a + b - remote is the local side: for the pair 1 and 2 with side 2 remote it gives 1.
    const wxString digest = GetLocalCRC(SidePath(parent, row, a + b - remote), answer.checksumKind);
    // Unread, the local file is compared with the download, which says why it failed.
    if (digest.empty())
        return std::nullopt;
    m_engine.NoteServerChecksums();
    return SameDigest(digest.wc_str(), answer.checksum.wc_str()) ? PairVerdict::Same
                                                                 : PairVerdict::Differ;
}

PairVerdict FilePairJudge::CompareWithRemote(const directory_result_file_data* parent,
                                             directory_result_file_data* row, int a, int b,
                                             bool asText, int32_t& errorCode)
{
    const FolderRunSettings& settings = m_engine.Settings();
    // A checksum can tell only whether the bytes agree, and texts may count as the same although
    // their bytes differ.
    if (!asText)
        if (const std::optional<PairVerdict> verdict = ByServerChecksum(parent, row, a, b))
            return *verdict;
    // The copies are held until the function returns, because paths names their files and these
    // are opened further down.
    std::shared_ptr<const RemoteFileCopy> copies[2];
    wxString paths[2] = {SidePath(parent, row, a), SidePath(parent, row, b)};
    const int sides[2] = {a, b};
    for (int i = 0; i < 2; ++i) {
        if (!settings.remote[sides[i]])
            continue;
        const PairVerdict fetched = FetchRemote(parent, row, sides[i], copies[i], errorCode);
        if (fetched == PairVerdict::Stopped)
            return fetched;
        // FetchRemote does not know which file of the pair it was given, so the position is put in
        // here: a failure at i = 1 becomes ErrorSecond.
        if (fetched != PairVerdict::Same)
            return i == 0 ? PairVerdict::ErrorFirst : PairVerdict::ErrorSecond;
        paths[i] = copies[i]->Path();
    }
    if (asText) {
        switch (m_engine.Host().CompareTextFiles(paths[0], paths[1])) {
        case TextPairAnswer::Same:
            return PairVerdict::Same;
        case TextPairAnswer::Differ:
            return PairVerdict::Differ;
        default:
            break; // compared byte by byte below
        }
    }
    // Identical lets a text pair through with unequal sizes. When the text comparison gives no
    // answer, the sizes have to be checked here, as CompareOpenPair takes one size for both files.
    if (row->size[a] != row->size[b])
        return PairVerdict::Differ;
    int fds[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
        if (const int error =
                zdPlatform::OpenRegularFile(NativeBytes(paths[i].ToStdWstring()), fds[i])) {
            zdPlatform::CloseFile(fds[0]);
            errorCode = error;
            return i == 0 ? PairVerdict::ErrorFirst : PairVerdict::ErrorSecond;
        }
    }
    return CompareOpenPair(fds[0], fds[1], row->size[a], errorCode);
}

// Expects equal sizes, since size[a] stands for both. If the second file cannot be opened, the
// first is closed here; once both are open, CompareOpenPair closes them.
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
    return CompareOpenPair(fdA, fdB, row->size[a], errorCode);
}

// Both files are closed before the verdict is given.
PairVerdict FilePairJudge::CompareOpenPair(int fdA, int fdB, uint64_t size, int32_t& errorCode)
{
    int error = 0;
    const zdPlatform::ContentsAnswer answer = zdPlatform::CompareOpenFiles(
        fdA, fdB, size, [this]() { return m_engine.StopRequested(); }, error);
    zdPlatform::CloseFile(fdA);
    zdPlatform::CloseFile(fdB);
    // A failure without a system error is given as ZD_ERR_SHORT_READ. The code is set for Same and
    // Differ too, so it means something only together with an error verdict.
    errorCode = error ? error : ZD_ERR_SHORT_READ;
    switch (answer) {
    case zdPlatform::ContentsAnswer::Same:
        return PairVerdict::Same;
    case zdPlatform::ContentsAnswer::Differ:
        return PairVerdict::Differ;
    case zdPlatform::ContentsAnswer::FailedA:
        m_engine.Host().ReportReadError();
        return PairVerdict::ErrorFirst;
    case zdPlatform::ContentsAnswer::FailedB:
        m_engine.Host().ReportReadError();
        return PairVerdict::ErrorSecond;
    case zdPlatform::ContentsAnswer::Stopped:
        break;
    }
    return PairVerdict::Stopped;
}

// first and second count sides from 1, while the row's arrays count from 0. The order of the tests
// matters: each may assume that the ones above did not settle the pair, and the byte comparison at
// the end relies on equal sizes.
PairVerdict FilePairJudge::Identical(const directory_result_file_data* parent,
                                     directory_result_file_data* row, int first, int second,
                                     int useChecksums, int32_t& errorCode, JudgeFolders* folders)
{
    errorCode = 0;
    const int a = first - 1;
    const int b = second - 1;
    // An error already on the row, from the listing or an earlier pair, ends the judgement without
    // touching the file again.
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
    const FolderRunSettings& settings = m_engine.Settings();
    if (IsSpecial(kind))
        return settings.ignoreTimestamps || TimeOrder(row, a, b) == 0 ? PairVerdict::Same
                                                                      : PairVerdict::Differ;
    if (kind == ZD_KIND_LINK)
        return SameLinks(row, a, b) ? PairVerdict::Same : PairVerdict::Differ;
    const bool remotePair = settings.remote[a] || settings.remote[b];
    // Both digests must be there; with one missing the pair goes on to the tests below.
    if (useChecksums && row->crc_text[a] && row->crc_text[b])
        return row->size[a] == row->size[b] && SameDigest(row->crc_text[a], row->crc_text[b])
                   ? PairVerdict::Same
                   : PairVerdict::Differ;
    // Method 0 needs no content, so its remote pairs pass on to the size and time test further
    // down.
    if (remotePair && settings.compareMethod != 0 && !settings.AnyArchiveSide()) {
        // Only a text comparison may find files of two sizes alike.
        const bool asText = settings.compareMethod == 2 &&
                            !(settings.remote[a] && settings.remote[b]) && IsTextFile(parent, row);
        if (!asText && row->size[a] != row->size[b])
            return PairVerdict::Differ;
        // Two empty files need no download.
        if (row->size[a] == 0 && row->size[b] == 0)
            return PairVerdict::Same;
        return CompareWithRemote(parent, row, a, b, asText, errorCode);
    }
    // Stands before the size test because texts of unequal length may be the same. The Failed
    // answer leaves the switch, and the pair is then judged by size and bytes.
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
    // Placed ahead of method 0, so two empty files are the same even when their times differ.
    if (row->size[a] == 0 && row->size[b] == 0)
        return PairVerdict::Same;
    if (settings.compareMethod == 0) {
        // Two files of 10 bytes with different times differ here, unless ignoreTimestamps is set;
        // then the size alone decides.
        const bool same = row->size[a] == row->size[b] &&
                          (settings.ignoreTimestamps || TimeOrder(row, a, b) == 0);
        return same ? PairVerdict::Same : PairVerdict::Differ;
    }
    if (row->size[a] != row->size[b])
        return PairVerdict::Differ;
    if (settings.IsArchiveSide(a) || settings.IsArchiveSide(b))
        return CompareArchivedContents(parent, row, a, b, errorCode);
    // Without folders the judge's own m_folders is used. OpenFile changes its slots, so callers
    // running at the same time must not share one.
    return CompareContents(parent, row, a, b, errorCode, folders ? *folders : m_folders);
}

// An archive's entries are read from their unpacked copies: a pair whose entry cannot be
// had (its password not given) is not compared.
PairVerdict FilePairJudge::CompareArchivedContents(const directory_result_file_data* parent,
                                                   directory_result_file_data* row, int a, int b,
                                                   int32_t& errorCode)
{
    int fds[2] = {-1, -1};
    const int sides[2] = {a, b};
    m_contentReads.fetch_add(2);
    for (int i = 0; i < 2; ++i) {
        // For an archive side this path goes to ArchivedFileCopy and is then opened, so the error
        // record builds the entry's path anew and does not rely on it.
        wxString path = SidePath(parent, row, sides[i]);
        wxString why;
        if (m_engine.Settings().IsArchiveSide(sides[i]) &&
            !m_engine.Host().ArchivedFileCopy(path, why)) {
            errorCode = ZD_ERR_UNPACK_FAILED;
            // Recorded here with why; the judge's own record is then skipped.
            m_engine.RecordError(sides[i] + 1, SidePath(parent, row, sides[i]), errorCode, why);
            row->error[sides[i]] = errorCode;
        } else
            errorCode = zdPlatform::OpenRegularFile(NativeBytes(path.ToStdWstring()), fds[i]);
        if (errorCode) {
            // fds[0] may be open already when the second file fails; nobody else would close it.
            zdPlatform::CloseFile(fds[0]);
            return i == 0 ? PairVerdict::ErrorFirst : PairVerdict::ErrorSecond;
        }
    }
    return CompareOpenPair(fds[0], fds[1], row->size[a], errorCode);
}

// An equal code means that the error was recorded before. So a listing error that Identical merely
// hands back, or one set while fetching or unpacking, does not enter the report twice.
void FilePairJudge::MarkError(const directory_result_file_data* parent,
                              directory_result_file_data* row, int side, int32_t code)
{
    if (row->error[side] == code)
        return;
    row->error[side] = code;
    m_engine.RecordError(side + 1, SidePath(parent, row, side), code);
}

// Returns the status bits of the row, or 0 without a row or parent. identical becomes 1 as soon as
// one pair matches, so in a three-way run it does not say that all sides agree.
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
        // Errors from the listing show even when nothing is compared, since the listing-only
        // return follows.
        bits |= available[s] && row->error[s] ? ZdSideBit(ZD_ST_ERROR, s) : 0;
    }
    if (listingOnly)
        return bits;
    const FolderRunSettings& settings = m_engine.Settings();
    // Times are left out of the result only under method 0; the methods that read content still
    // mark a differing pair as newer and older.
    const bool ignoreTimes = settings.compareMethod == 0 && settings.ignoreTimestamps;
    // Sides 0 and 2 are never compared directly. A file missing on side 1 yields no pair at all
    // and ends with just its file, present and error bits.
    for (int a : {0, 1}) {
        const int b = a + 1;
        if (!available[a] || !available[b] || (b == 2 && !settings.ThreeWay()))
            continue;
        int32_t code = 0;
        switch (Identical(parent, row, a + 1, b + 1, useChecksums, code, folders)) {
        case PairVerdict::Same:
            // Side 1 can gather bits from both pairs: equal to side 0 and newer than side 2, it
            // carries identical and newer, and GetDirStatus decides which one shows.
            bits |= ZdSideBit(ZD_ST_IDENTICAL, a) | ZdSideBit(ZD_ST_IDENTICAL, b);
            identical = 1;
            break;
        case PairVerdict::Differ:
            bits |= DifferBits(row, a, b, ignoreTimes);
            break;
        case PairVerdict::ErrorFirst:
            MarkError(parent, row, a, code);
            // Only the side that failed gets the error; the other was never judged and is marked
            // as not compared.
            bits |= ZdSideBit(ZD_ST_ERROR, a) | ZdSideBit(ZD_ST_NOT_COMPARED, b);
            break;
        case PairVerdict::ErrorSecond:
            MarkError(parent, row, b, code);
            bits |= ZdSideBit(ZD_ST_ERROR, b) | ZdSideBit(ZD_ST_NOT_COMPARED, a);
            break;
        case PairVerdict::Stopped:
            // A stop is no error: both sides count as not compared and nothing is recorded.
            bits |= ZdSideBit(ZD_ST_NOT_COMPARED, a) | ZdSideBit(ZD_ST_NOT_COMPARED, b);
            break;
        }
    }
    return bits;
}
