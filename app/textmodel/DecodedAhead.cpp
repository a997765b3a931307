#include "textmodel/DecodedAhead.h"

#include "encoding/TextEncodings.h"

#include <algorithm>
#include <chrono>

namespace {

// How often a waiting load looks at its stop request.
constexpr std::chrono::milliseconds kStopCheck(20);

} // namespace

DecodedAhead& DecodedAhead::Shared()
{
    static DecodedAhead* store = new DecodedAhead(); // outlives the decoding threads at exit
    return *store;
}

DecodedAhead::~DecodedAhead()
{
    Clear();
}

std::vector<DecodedAhead::Entry>::iterator DecodedAhead::Find(const FileIdentity& identity)
{
    return std::find_if(m_entries.begin(), m_entries.end(),
                        [&identity](const Entry& entry) { return entry.identity == identity; });
}

void DecodedAhead::Expect(const wxString& path, const FileIdentity& identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto at = Find(identity);
    if (at == m_entries.end()) {
        m_entries.emplace_back();
        at = m_entries.end() - 1;
        at->identity = identity;
    }
    Free(at->table);
    at->path = path.Clone();
    at->pending = true;
}

void DecodedAhead::Decode(const FileIdentity& identity, unsigned encoding,
                          const unsigned char* bytes, std::uint64_t size)
{
    LineChain table;
    try {
        if (bytes && !(UnitSize(encoding) == 2 && size % 2 != 0)) {
            MappedSteps steps(bytes, size);
            steps.Start();
            const TextDecoder::ChunkSource source = [&](std::uint64_t position,
                                                        std::uint64_t& length) {
                length = position == 0 ? size : 0;
                return position == 0 ? bytes : nullptr;
            };
            const TextDecoder::MayContinue mayContinue = [&](std::uint64_t position) {
                steps.Reached(position);
                return true;
            };
            // The bytes read must be the file's as it is now.
            if (DecodeLineChain(encoding, size, source, mayContinue, LineRefill(), table) ==
                    TextDecoder::kDone &&
                FileIdentity::Of(Path(identity)) == identity) {
                Finish(identity, table, encoding);
                return;
            }
        }
    } catch (...) {
    }
    Free(table);
    Abandon(identity);
}

wxString DecodedAhead::Path(const FileIdentity& identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto at = Find(identity);
    return at == m_entries.end() ? wxString() : at->path.Clone();
}

void DecodedAhead::Abandon(const FileIdentity& identity)
{
    Finish(identity, std::nullopt, 0);
}

void DecodedAhead::Finish(const FileIdentity& identity, std::optional<LineChain> table,
                          unsigned encoding)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto at = Find(identity);
        // Cleared meanwhile: nobody waits for this table.
        if (at == m_entries.end() || !at->pending) {
            if (table)
                Free(*table);
            return;
        }
        if (table) {
            at->table = *table;
            at->encoding = encoding;
            at->pending = false;
        } else {
            m_entries.erase(at);
        }
    }
    m_changed.notify_all();
}

std::optional<LineChain> DecodedAhead::Take(const wxString& path, unsigned encoding,
                                            const std::function<bool()>& stop)
{
    const std::optional<FileIdentity> identity = FileIdentity::Of(path);
    std::unique_lock<std::mutex> lock(m_mutex);
    // A file changed since its decoding began leaves a table nobody can take.
    for (auto at = m_entries.begin(); at != m_entries.end();) {
        if (!at->pending && at->path == path && (!identity || at->identity != *identity)) {
            Free(at->table);
            at = m_entries.erase(at);
        } else {
            ++at;
        }
    }
    if (!identity)
        return std::nullopt;
    auto at = Find(*identity);
    while (at != m_entries.end() && at->pending) {
        if (stop && stop())
            return std::nullopt;
        m_changed.wait_for(lock, kStopCheck);
        at = Find(*identity);
    }
    if (at == m_entries.end())
        return std::nullopt;
    std::optional<LineChain> table;
    if (at->encoding == encoding)
        table = at->table;
    else
        Free(at->table);
    m_entries.erase(at);
    return table;
}

void DecodedAhead::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Entry& entry : m_entries)
            Free(entry.table);
        m_entries.clear();
    }
    m_changed.notify_all();
}

void DecodedAhead::Free(LineChain& table)
{
    FreeLineTableItems(table.head, 0);
    table = LineChain();
}
