// The remote files a run by content is going to read, in the order its matching comes
// to them: for each pair of entries it will judge by their bytes (two regular files of
// one size above zero, at least one of them remote, no checksums to judge by), the
// remote side's file, once a row (marked when its pair is a local file compared byte by
// byte, which the server's checksum may judge). Made from the sides' listings before the matching
// uses them up; it walks them as the matching does (files of a folder in name order,
// then its folders), leaving out the names the run's filter leaves out. Pairs judged
// otherwise (text-aware pairs of two sizes, rows of an earlier run) are not planned:
// their files are downloaded when judged.
#pragma once

#include "Net/manager/RemoteFiles.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <wx/string.h>

struct FolderRunSettings;
struct directory_file_data;

struct PlannedFetch
{
    int side = 0;       // 0-2
    wxString shownPath; // the row's path on its side, as the judge names it
    orv::RemoteAddress address;
    uint64_t size = 0;
    // Compared byte by byte with a local file: the server's checksum may judge it.
    bool byChecksum = false;
};

class RemoteContentPlan
{
public:
    using IgnoreTest = std::function<bool(const wchar_t* name, bool folder)>;
    // The address of a row's path on a remote side; false when it has none.
    using AddressOf = std::function<bool(int side, const wxString& path, orv::RemoteAddress&)>;

    RemoteContentPlan(const FolderRunSettings& settings, IgnoreTest ignored, AddressOf addressOf)
        : m_settings(settings), m_ignored(std::move(ignored)), m_addressOf(std::move(addressOf))
    {
    }

    // The files below the folder whose listings are lists (sides in use), its paths
    // on the sides folderPaths (ending in "/", empty where it has none).
    std::vector<PlannedFetch> Make(directory_file_data* const lists[3], const int use[3],
                                   const wxString folderPaths[3]);

private:
    void Folder(directory_file_data* const lists[3], const int use[3], const wxString paths[3]);
    void Row(directory_file_data* const entries[3], const wxString paths[3], const wchar_t* name);
    bool NeedsBytes(const directory_file_data* a, const directory_file_data* b, int sideA,
                    int sideB) const;

    const FolderRunSettings& m_settings;
    IgnoreTest m_ignored;
    AddressOf m_addressOf;
    std::vector<PlannedFetch> m_plan;
};
