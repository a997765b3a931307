// Line tables decoded from the files named on the command line while the windows
// are built, so the comparison that opens those files finds them decoded. A table is
// handed over once, to a load of the same file (unchanged since) in the same
// encoding; a load of its path in another encoding, or of the file changed, drops it.
// Threads: any; m_mutex guards m_entries.
#pragma once

#include "textmodel/FileIdentity.h"
#include "textmodel/LineChainDecoding.h"

#include <wx/string.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

class DecodedAhead
{
public:
    // The program's one store.
    static DecodedAhead& Shared();

    DecodedAhead() = default;
    ~DecodedAhead();
    DecodedAhead(const DecodedAhead&) = delete;
    DecodedAhead& operator=(const DecodedAhead&) = delete;

    // A decoding of the file at path, now identity, is coming: Take waits for it.
    void Expect(const wxString& path, const FileIdentity& identity);
    // Decodes size bytes (the whole file, as identity was before they were read) in
    // encoding, and keeps the table when the file is still the same after.
    void Decode(const FileIdentity& identity, unsigned encoding, const unsigned char* bytes,
                std::uint64_t size);
    // The decoding of that file will not come.
    void Abandon(const FileIdentity& identity);

    // The table of the file now at path decoded in encoding, once; waits while its
    // decoding runs, giving up when stop answers true. Nothing when there is none.
    // The caller owns the table (FreeLineTableItems frees it).
    std::optional<LineChain> Take(const wxString& path, unsigned encoding,
                                  const std::function<bool()>& stop);
    // Drops every table kept (a load that chose another store needs none).
    void Clear();

private:
    struct Entry
    {
        wxString path;
        bool pending = true;
        FileIdentity identity;
        unsigned encoding = 0;
        LineChain table;
    };

    void Finish(const FileIdentity& identity, std::optional<LineChain> table, unsigned encoding);
    std::vector<Entry>::iterator Find(const FileIdentity& identity);
    wxString Path(const FileIdentity& identity);
    static void Free(LineChain& table);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Entry> m_entries;
};
