// Sorts the found files into groups by the criteria: name, exact size, content and
// dates, in that order. Files of one key are grouped by sorting, never by pairwise
// search, so nothing depends on the order files arrive in. Remote files are read from
// private copies fetched only for the buckets that compare contents. A file is read only when
// another file of its size (and name, with Name on) exists: first a digest of its
// first block, then of the whole file, each made at most once and only when the
// earlier keys collide, and equal digests are confirmed byte for byte.
#pragma once

#include "duplicates/DuplicateGroup.h"
#include "duplicates/DuplicateWalk.h"
#include "duplicates/RemoteContentCopies.h"
#include "duplicates/ScanControl.h"
#include "duplicates/zdxDuplicateCriteria.h"

#include <functional>
#include <vector>

class DuplicateGrouping
{
public:
    using DateText = std::function<wxString(const wxDateTime&)>;
    using GroupFound = std::function<void(DuplicateGroup&&)>;
    using FileDone = std::function<void()>;

    // copies: where remote files' contents come from; null when no search folder is remote.
    DuplicateGrouping(const zdxDuplicateCriteria& criteria, ScanControl& control, DateText dateText,
                      RemoteContentCopies* copies = nullptr);

    // Every file of `files` counts once through fileDone; groups arrive through found
    // with their labels. Files that cannot be read go to unreadable and match nothing.
    // A remote record holds its copy only while its bucket is compared.
    // False when stopped before the end.
    bool Run(FileRecords& files, std::vector<UnreadablePath>& unreadable, const GroupFound& found,
             const FileDone& fileDone);

    // The size text of the label, "Size<0.97 KB>" for 1000 bytes.
    static wxString SizeLabel(std::uint64_t bytes);
    // The name compared: without its extension and lower-cased as the criteria say.
    wxString ComparedName(const wxString& path) const;

private:
    using Indices = std::vector<size_t>;
    std::vector<Indices> SplitByContent(const FileRecords& files, const Indices& bucket,
                                        std::vector<UnreadablePath>& unreadable);
    std::vector<Indices> BucketClasses(FileRecords& files, const Indices& bucket,
                                       std::vector<UnreadablePath>& unreadable);
    std::vector<Indices> ContentClasses(FileRecords& files, const Indices& bucket,
                                        std::vector<UnreadablePath>& unreadable);
    std::vector<Indices> SplitInMemory(const FileRecords& files, const Indices& bucket,
                                       std::vector<UnreadablePath>& unreadable);
    wxString Label(const stDupFileData& file);

    const zdxDuplicateCriteria& m_criteria;
    ScanControl& m_control;
    DateText m_dateText;
    RemoteContentCopies* m_copies;
    int m_contentGroups = 0;
    int m_groups = 0;
    std::vector<wxString> m_dateKeys;
};
