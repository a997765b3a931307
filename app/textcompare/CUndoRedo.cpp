/*
 * Keeps merge undo records in memory and moves the bytes of their removed lines to a temporary
 * file. AddElement appends the texts at m_fileLength, notes each segment's range and each line's
 * length, then frees the strings; ReadFromUndoFile fetches bytes back by offset. Reads and writes
 * name their offsets, so they share no file position. The calls that take records out end in
 * DropFileWhenEmpty, which deletes the file with the last record; until then the file is not
 * compacted.
 */
#include "textcompare/CUndoRedo.h"

#include "services/PromptService.h"
#include "textcompare/zdxUndoStoreOwner.h"

#include <wx/intl.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString ReadErrorText()
{
    return _("Folder Mode:\nRead file error.\nResult of the comparison may be incorrect");
}

} // namespace

CUndoRedo::CUndoRedo(zdxUndoStoreOwner* owner) : m_owner(owner) {}

int CUndoRedo::ErrorMsg(const wxString& text)
{
    return ZDxMessageBox(text.wc_str(), zdxBoxStyle::kOkCentre);
}

CUndoRedo::~CUndoRedo()
{
    // The records go first, since DropFileWhenEmpty does nothing while one is left.
    m_records.clear();
    DropFileWhenEmpty();
}

void CUndoRedo::CloseFile()
{
    if (m_fd < 0)
        return;
    if (::close(m_fd) != 0)
        ErrorMsg(wxS("IDS_ERR4"));
    // The descriptor is given up even after a failed close, so it is not closed a second time.
    m_fd = -1;
}

void CUndoRedo::DropFileWhenEmpty()
{
    if (!m_records.empty() || m_fd < 0)
        return;
    CloseFile();
    // The file is the window's temporary file that this store made; nothing else is
    // ever deleted here.
    if (::unlink(m_path.fn_str()) != 0 && errno != ENOENT)
        ErrorMsg(wxS("IDS_ERR5"));
    // The next file is filled from offset 0 again; m_path keeps the old name until then.
    m_fileLength = 0;
}

bool CUndoRedo::CreateTempFile()
{
    // One open file serves all records until the store is empty.
    if (m_fd >= 0)
        return true;
    const wxString path = m_owner->CreateEmptyTempFile();
    if (!path.empty()) {
        // Without O_CREAT the file must exist already, made by the owner. O_NOFOLLOW refuses a
        // symbolic link as the last part of the path, and O_CLOEXEC closes the descriptor in
        // programs started with exec.
        m_fd = ::open(path.fn_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        m_path = path;
        m_fileLength = 0;
    }
    if (m_fd < 0) {
        ErrorMsg(_("Cannot create temporary file"));
        return false;
    }
    return true;
}

bool CUndoRedo::WriteToTempFile(const char* bytes, std::uint64_t length)
{
    std::uint64_t done = 0;
    // pwrite may take fewer bytes than asked: if 4 of 10 are written, the next turn writes 6 at
    // m_fileLength + 4. m_fileLength grows only once all are written, so a failed text does not
    // count.
    while (done < length) {
        const ssize_t written =
            ::pwrite(m_fd, bytes + done, static_cast<std::size_t>(length - done),
                     static_cast<off_t>(m_fileLength + done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::uint64_t>(written);
    }
    m_fileLength += length;
    // Zero bytes count as a failure here, which is why WriteToUndoFile passes over empty lines.
    return length != 0;
}

bool CUndoRedo::WriteToUndoFile(stUndoRedoSegment& segment)
{
    // With 100 bytes in the file and removed lines of 5, 0 and 7 bytes, textStart is 100 and
    // textEnd 112. The third line is found at 105 by adding up the lengths before it.
    segment.textStart = m_fileLength;
    for (stRemovedLine& line : segment.removed) {
        line.length = line.text.size();
        // An empty line (the last line of a file that ends with a line end) has no bytes.
        if (!line.text.empty() && !WriteToTempFile(line.text.data(), line.text.size()))
            return false;
    }
    segment.textEnd = m_fileLength;
    return true;
}

// The caller's record is changed too: it gets the ranges and lengths and loses its texts before it
// is copied into the store.
int CUndoRedo::AddElement(stUndoRedoData& record)
{
    if (!m_owner || !m_owner->HasSession())
        return 0;
    const bool hasText = std::any_of(record.segments.begin(), record.segments.end(),
                                     [](const stUndoRedoSegment& s) { return !s.removed.empty(); });
    if (hasText) {
        const std::uint64_t before = m_fileLength;
        bool written = m_owner->AllIsHere(1) && CreateTempFile();
        for (auto it = record.segments.begin(); written && it != record.segments.end(); ++it) {
            if (!it->removed.empty())
                written = WriteToUndoFile(*it);
        }
        if (!written) {
            // A failure halfway takes back the segments already written. If the cut fails, the
            // length stays, and later texts go behind the leftover bytes. A file made for this
            // record alone is deleted again by DropFileWhenEmpty.
            if (m_fd >= 0 && ::ftruncate(m_fd, static_cast<off_t>(before)) == 0)
                m_fileLength = before;
            DropFileWhenEmpty();
            ErrorMsg(_("Error while writing to disk"));
            return 0;
        }
    }
    for (stUndoRedoSegment& segment : record.segments) {
        for (stRemovedLine& line : segment.removed)
            std::string().swap(line.text);
    }
    m_records.push_back(record);
    m_owner->SetUndoAvailable(record.Pair());
    m_owner->AddEditUndoMarker();
    return 1;
}

const stUndoRedoData* CUndoRedo::PeekLastElement() const
{
    return m_records.empty() ? nullptr : &m_records.back();
}

int CUndoRedo::ExtractLastElement(stUndoRedoData& record)
{
    if (m_records.empty())
        return 0;
    record = std::move(m_records.back());
    m_records.pop_back();
    // Taking the last record deletes the file, so its texts must have been read before.
    DropFileWhenEmpty();
    return 1;
}

int CUndoRedo::ReadFromUndoFile(std::uint64_t offset, std::uint64_t count, unsigned char* buffer)
{
    // An empty removed line has length 0 and needs neither file nor buffer.
    if (count == 0)
        return 1;
    // With 112 bytes stored, 7 bytes at 105 can be read, 8 cannot.
    if (m_fd < 0 || !buffer || offset + count > m_fileLength) {
        ErrorMsg(ReadErrorText());
        return 0;
    }
    std::uint64_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_fd, buffer + done, static_cast<std::size_t>(count - done),
                                    static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the file ends before m_fileLength says; going on would loop forever.
        if (got <= 0) {
            ErrorMsg(ReadErrorText());
            return 0;
        }
        done += static_cast<std::uint64_t>(got);
    }
    return 1;
}

int CUndoRedo::DeleteUndoRedo()
{
    if (m_records.empty())
        return 0;
    m_records.clear();
    DropFileWhenEmpty();
    return 1;
}

void CUndoRedo::DeleteUndoRedoPair(unsigned char pair)
{
    if (pair != 1 && pair != 2)
        return;
    // The kept records' offsets stay right because the file's bytes are not moved.
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [pair](const stUndoRedoData& r) { return r.Pair() == pair; }),
                    m_records.end());
    DropFileWhenEmpty();
}

void CUndoRedo::DeleteUndoRedoSlot(unsigned char slot)
{
    m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                   [slot](const stUndoRedoData& r) { return r.slot == slot; }),
                    m_records.end());
    DropFileWhenEmpty();
}

int CUndoRedo::IsMerged(unsigned char pair) const
{
    if (pair != 1 && pair != 2)
        return 0;
    return std::any_of(m_records.begin(), m_records.end(),
                       [pair](const stUndoRedoData& r) { return r.Pair() == pair; })
               ? 1
               : 0;
}

unsigned char CUndoRedo::GetFrame() const
{
    // 7 is no slot, as the slots run from 0 to 3.
    return m_records.empty() ? 7 : m_records.back().slot;
}
