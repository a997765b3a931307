/*
 * Changes a binary session on behalf of the window: it assigns and swaps the sides' paths, decides
 * whether the difference commands are available, and runs the search. The session is fetched from
 * the host on each call and not kept, while the find record lives here and carries the last hit
 * from one search to the next. Block positions count bytes from 1, whereas rows count from 0 and
 * hold 16 bytes each.
 */
#include "binary/CBinModes.h"

#include "binary/FindString.h"
#include "binary/zdxBinaryHost.h"
#include "binary/zdxBinaryViewLink.h"
#include "files/RemotePathForms.h"
#include "services/PromptService.h"

#include <wx/filename.h>

#include <algorithm>
#include <utility>
#include <wx/intl.h>

namespace {

constexpr std::uint64_t kModesRowBytes = 16;

// The row of a 1-based byte position: each side's rows hold its own bytes.
std::int64_t RowOfPosition(std::int64_t position)
{
    // Positions 1 to 16 fall in row 0 and 17 starts row 1; without the subtraction, byte 16 would
    // land in row 1.
    return (position - 1) / static_cast<std::int64_t>(kModesRowBytes);
}

} // namespace

bool CBinModes::LoadFileName(const wxString& path, int side, bool force)
{
    zdxBinarySession* session = m_host ? m_host->GetBinarySession() : nullptr;
    if (!session || (side != 1 && side != 2))
        return false;
    wxString cleaned = path;
    cleaned.Replace("\"", "");
    if (cleaned == "%EMPTY_FILE%")
        return false;
    // A remote address cannot be found on the local disk, so it skips the existence test, as does
    // a forced load. When the test fails, the session keeps its earlier path.
    if (!force && !IsRemoteAddress(cleaned) && !wxFileName::FileExists(cleaned)) {
        m_host->ClearHistory(side, cleaned);
        return false;
    }
    session->paths[side - 1] = cleaned;
    return true;
}

bool CBinModes::FlipFrames(bool busy)
{
    zdxBinarySession* session = m_host ? m_host->GetBinarySession() : nullptr;
    if (!session || busy)
        return false;
    std::swap(session->paths[0], session->paths[1]);
    std::swap(session->named[0], session->named[1]);
    // The local copies move together with the paths, so that each copy stays with the address it
    // belongs to.
    std::swap(session->localCopies[0], session->localCopies[1]);
    for (std::unique_ptr<zdxBinaryFile>& file : session->files)
        file.reset();
    // Blocks hold separate positions for each side, so a result made before the swap would
    // describe the wrong sides.
    if (session->result)
        session->result->Clear(0);
    return true;
}

// Gets the start positions of the first and last blocks on one side. False means that first and
// last must not be used.
bool CBinModes::FirstAndLastBlock(int side, std::int64_t& first, std::int64_t& last) const
{
    zdxBinarySession* session = m_host->GetBinarySession();
    if (!session || !session->result || !session->rows || (side != 1 && side != 2))
        return false;
    std::int64_t lastEnd = 0;
    // The row wrapper numbers the sides 0 and 1, hence side - 1.
    if (!session->rows->GetLastBlockRange(side - 1, last, lastEnd))
        return false;
    first = 0;
    for (const change_info* block = session->result->GetList(0); block && block->m_kind;
         block = block->m_next) {
        // Positions start at 1, so a 0 here marks no place on this side, and the walk goes on to
        // the next block.
        first = side == 1 ? block->m_first0 : block->m_first1;
        if (first)
            break;
    }
    return first != 0;
}

void CBinModes::TestNavigation(std::int64_t row)
{
    if (!m_host)
        return;
    bool nextDisabled = false;
    bool prevDisabled = false;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (FirstAndLastBlock(m_host->GetActiveSide(), first, last)) {
        // If the last block starts at byte 33, it is in row 2, and Next is off from row 2
        // downwards. The comparison for Previous mirrors this with the first block.
        nextDisabled = RowOfPosition(last) <= row;
        prevDisabled = RowOfPosition(first) >= row;
    }
    m_host->EnableGotoNext(!nextDisabled);
    m_host->EnableGotoPrev(!prevDisabled);
}

void CBinModes::InitAll()
{
    if (!m_host)
        return;
    // Nothing has been visited yet: a block in row 0 is still the next difference.
    zdxBinarySession* session = m_host->GetBinarySession();
    const bool any = session && session->result && session->result->GetList(0) &&
                     session->result->GetList(0)->m_kind;
    m_host->EnableGotoNext(any);
    m_host->EnableGotoPrev(false);
}

bool CBinModes::FindNext(const stBinFindParams* source)
{
    if (!m_host)
        return false;
    // Without a source the record keeps its last hit, which is how a repeated search moves on
    // instead of starting again.
    if (source)
        ResetFindData(m_find, source, m_host->GetActiveSide());
    if (m_find.side != 1 && m_find.side != 2)
        return false;
    zdxBinarySession* session = m_host->GetBinarySession();
    zdxBinaryViewLink* view = m_host->GetBinaryView(m_find.side);
    zdxBinaryFile* file = session ? session->File(m_find.side) : nullptr;
    m_find.foundRow =
        static_cast<std::uint64_t>(std::max<std::int64_t>(0, m_host->GetActiveLine()));
    const wxString notFound = _("Search string ") + "'" + m_find.pattern + "'" + _(" not found!");
    if (!view || !file) {
        if (!m_find.pattern.empty())
            ZDxMessageBox(notFound.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
        return false;
    }
    std::uint64_t start = 0;
    // Direction 0 searches backwards from just before the last hit. The offset is unsigned, so
    // subtracting from 0 would wrap to a huge value; the test keeps it at 0.
    if (m_find.direction == 0)
        start = m_find.foundFirst ? m_find.foundFirst - 1 : 0;
    else if (m_find.direction == 1)
        start = m_find.foundLast + 1;
    else
        return false;
    if (file->FindSubString(start, &m_find)) {
        view->SelectLine(static_cast<int>(m_find.foundRow));
        m_find.found = 1;
        view->EnsureVisibleCenter(static_cast<int>(m_find.foundRow) + 1);
        view->RefreshView();
        return true;
    }
    if (!m_find.pattern.empty())
        ZDxMessageBox(notFound.wc_str(), zdxBoxStyle::kOk | zdxBoxStyle::kIconWarning);
    return false;
}

void CBinModes::SetFoundResultVisible(std::uint64_t row, int found, bool keep)
{
    if (!m_host)
        return;
    // With keep set, the found flag and the view are left alone, but the search start below can
    // still move.
    if (!keep) {
        zdxBinaryViewLink* view =
            m_find.side == 1 || m_find.side == 2 ? m_host->GetBinaryView(m_find.side) : nullptr;
        if (found != m_find.found && view)
            view->RefreshView();
        m_find.found = found;
    }
    // A click on row 3 stores 48, the offset of that row's first byte, in the field that the
    // current direction reads.
    if (found == 0) {
        if (m_find.direction == 0)
            m_find.foundFirst = row * kModesRowBytes;
        else if (m_find.direction == 1)
            m_find.foundLast = row * kModesRowBytes;
    }
}
