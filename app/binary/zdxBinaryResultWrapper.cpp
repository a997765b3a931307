/*
 * Turns a comparison's blocks into one difference bit per byte and formats rows of 16 bytes
 * straight from the attached files. Init attaches the files, builds the bitmaps from the block
 * list and publishes them in one step. Each text method then takes the files lock, lets Locate
 * find the row's bytes or set the status that explains a null answer, and fills its own buffer
 * before the lock is released. A file can leave through CloseFile at any time, after which its
 * side's rows give null.
 */
#include "binary/zdxBinaryResultWrapper.h"

#include "binary/BinaryEngineChoice.h"
#include "binary/zdxBinaryFile.h"
#include "services/zdxCompareOwner.h"
#include "services/zdxResult.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cwchar>

namespace {

constexpr std::uint64_t kWrapperRowBytes = 16;

int Index(int side)
{
    return side ? 1 : 0;
}

} // namespace

zdxBinaryResultWrapper::zdxBinaryResultWrapper(zdxCompareOwner* owner, bool loadOnly)
    : m_owner(owner), m_loadOnly(loadOnly)
{
}

zdxBinaryResultWrapper::~zdxBinaryResultWrapper()
{
    // Files still attached must drop their pointer to these rows before the rows are gone.
    for (int index = 0; index < 2; ++index)
        AttachFile(index, nullptr);
}

bool zdxBinaryResultWrapper::IsSmart() const
{
    // Without an owner the rows count as not smart, so no markers are built or asked for.
    return m_owner && m_owner->GetCompareMode() == kSmartBinaryMode;
}

void zdxBinaryResultWrapper::AttachFile(int index, zdxBinaryFile* file)
{
    // The lock is held across SetRows and is not recursive, so SetRows must not call back into a
    // method here that takes it.
    std::lock_guard<std::mutex> lock(m_filesLock);
    if (m_files[index] && m_files[index] != file)
        m_files[index]->SetRows(nullptr);
    m_files[index] = file;
    if (file)
        file->SetRows(this);
}

void zdxBinaryResultWrapper::CloseFile(int side)
{
    // Sides count from 1 here, while the text methods take 0 for side 1; other values would index
    // outside the array.
    if (side != 1 && side != 2)
        return;
    std::lock_guard<std::mutex> lock(m_filesLock);
    // Only the pointer is dropped and SetRows is not called, because the file itself reports that
    // it is going.
    m_files[side - 1] = nullptr;
}

bool zdxBinaryResultWrapper::HasFile(int side) const
{
    std::lock_guard<std::mutex> lock(m_filesLock);
    return m_files[Index(side)] != nullptr;
}

bool zdxBinaryResultWrapper::Init(zdxResult* result, zdxBinaryFile* file1, zdxBinaryFile* file2,
                                  bool loadOnly, int singleSide)
{
    m_loadOnly = loadOnly;
    AttachFile(0, singleSide == -1 || singleSide == 1 ? file1 : nullptr);
    AttachFile(1, singleSide == -1 || singleSide == 2 ? file2 : nullptr);
    auto marks = std::make_shared<zdxBinaryMarks>();
    const bool smart = IsSmart();
    zdxBinaryFile* files[2] = {m_files[0], m_files[1]};
    for (int index = 0; index < 2 && smart; ++index) {
        // A side without a file gets an empty bitmap that still counts as present; in smart mode
        // only a failed allocation leaves present false, and GetFieldString then answers
        // kNoMarkers.
        const std::uint64_t size = files[index] ? files[index]->Size() : 0;
        try {
            marks->bits[index].assign((size + 7) / 8, 0);
            marks->present[index] = true;
        } catch (const std::bad_alloc&) {
            marks->bits[index].clear();
        }
    }
    std::int64_t last[2][2] = {{0, 0}, {0, 0}};
    bool any = false;
    if (result && result->Reset()) {
        for (const change_info* block = result->GetList(0); block && block->m_kind;
             block = block->m_next) {
            any = true;
            const std::int64_t ranges[2][2] = {{block->m_first0, block->m_last0},
                                               {block->m_first1, block->m_last1}};
            for (int index = 0; index < 2; ++index) {
                // A zero bound means the block has no bytes on this side, so the side keeps the
                // range of its previous block. Bounds are 1-based and inclusive: 17 to 20 becomes
                // SetRun from byte 16 with count 4.
                if (!ranges[index][0] || !ranges[index][1])
                    continue;
                last[index][0] = ranges[index][0];
                last[index][1] = ranges[index][1];
                if (smart && marks->present[index])
                    marks->SetRun(
                        index, static_cast<std::uint64_t>(ranges[index][0] - 1),
                        static_cast<std::uint64_t>(ranges[index][1] - ranges[index][0] + 1));
            }
        }
    }
    // Nothing may change the set after this store, since readers use its bits without a lock; one
    // still holding the previous set keeps that alive through its shared_ptr.
    std::atomic_store(&m_marks, std::shared_ptr<const zdxBinaryMarks>(std::move(marks)));
    {
        // Both sides' ranges change under the lock GetLastBlockRange takes, so it cannot see a
        // first from one run with a last from another.
        std::lock_guard<std::mutex> lock(m_filesLock);
        std::copy(&last[0][0], &last[0][0] + 4, &m_lastBlock[0][0]);
    }
    m_status = any ? kDone : kNoBlocks;
    return any;
}

std::shared_ptr<const zdxBinaryMarks> zdxBinaryResultWrapper::HoldMarks() const
{
    return std::atomic_load(&m_marks);
}

// The caller must hold m_filesLock and go on holding it while it uses out.bytes, which points into
// the file's own buffer.
bool zdxBinaryResultWrapper::Locate(std::uint64_t row, int side, Row& out)
{
    zdxBinaryFile* file = m_files[Index(side)];
    if (!file) {
        m_status = kNoFile;
        return false;
    }
    std::uint64_t size = 0;
    std::uint64_t offset = 0;
    std::uint64_t available = 0;
    const unsigned char* bytes = file->GetBuffer(row, &size, &offset, &available);
    if (size == 0) {
        m_status = kEmptySide;
        return false;
    }
    // A last partial row counts: 20 bytes make rows 0 and 1, and row 2 is past the end.
    if (row >= (size + kWrapperRowBytes - 1) / kWrapperRowBytes) {
        m_status = kPastEnd;
        return false;
    }
    if (!bytes || offset >= available) {
        m_status = kNoFile;
        return false;
    }
    // Row 1 of a 20-byte file has 4 bytes left; a buffer that holds fewer from offset on shortens
    // the row further.
    const std::uint64_t left = std::min(size - row * kWrapperRowBytes, available - offset);
    out.bytes = bytes + offset;
    out.count = static_cast<int>(std::min(kWrapperRowBytes, left));
    m_status = kDone;
    return true;
}

const wchar_t* zdxBinaryResultWrapper::GetAddr(std::uint64_t row, int side, int base)
{
    std::lock_guard<std::mutex> lock(m_filesLock);
    Row located;
    if (!Locate(row, side, located))
        return nullptr;
    const std::uint64_t offset = row * kWrapperRowBytes;
    // Eight digits are a minimum and larger offsets grow: row 1 reads 00000010 in base 16 and
    // 00000016 in base 10. Another base gives an empty text, not null.
    if (base == 16)
        std::swprintf(m_addr.data(), m_addr.size(), L"%08" PRIx64, offset);
    else if (base == 10)
        std::swprintf(m_addr.data(), m_addr.size(), L"%08" PRIu64, offset);
    else
        m_addr[0] = 0;
    return m_addr.data();
}

const wchar_t* zdxBinaryResultWrapper::GetHexString(std::uint64_t row, int side)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::lock_guard<std::mutex> lock(m_filesLock);
    Row located;
    if (!Locate(row, side, located))
        return nullptr;
    // Each byte takes three characters, the last one's trailing space included, so a full row
    // needs 48 and the terminator.
    wchar_t* out = m_hex.data();
    for (int i = 0; i < located.count; ++i) {
        *out++ = kDigits[located.bytes[i] >> 4];
        *out++ = kDigits[located.bytes[i] & 0xF];
        *out++ = L' ';
    }
    *out = 0;
    return m_hex.data();
}

const wchar_t* zdxBinaryResultWrapper::GetAsciiString(std::uint64_t row, int side)
{
    std::lock_guard<std::mutex> lock(m_filesLock);
    Row located;
    if (!Locate(row, side, located))
        return nullptr;
    // A zero byte becomes a space because it would otherwise end the text early and hide the bytes
    // after it.
    for (int i = 0; i < located.count; ++i)
        m_ascii[i] = located.bytes[i] ? static_cast<wchar_t>(located.bytes[i]) : L' ';
    m_ascii[located.count] = 0;
    return m_ascii.data();
}

const wchar_t* zdxBinaryResultWrapper::GetFieldString(std::uint64_t row, int side)
{
    std::lock_guard<std::mutex> lock(m_filesLock);
    Row located;
    if (!Locate(row, side, located))
        return nullptr;
    // One set is held for the whole row, so an Init that publishes meanwhile cannot mix two
    // comparisons in it.
    const std::shared_ptr<const zdxBinaryMarks> marks = HoldMarks();
    const int index = Index(side);
    const bool smart = IsSmart();
    if (smart && (!marks || !marks->present[index])) {
        m_status = kNoMarkers;
        return nullptr;
    }
    // Outside smart mode each byte gets the matching sign, whatever the files hold.
    for (int i = 0; i < located.count; ++i)
        m_field[i] = smart && marks->IsSet(index, row * kWrapperRowBytes + i) ? L'!' : L'=';
    m_field[located.count] = 0;
    return m_field.data();
}

bool zdxBinaryResultWrapper::GetLastBlockRange(int side, std::int64_t& first,
                                               std::int64_t& last) const
{
    std::lock_guard<std::mutex> lock(m_filesLock);
    first = m_lastBlock[Index(side)][0];
    last = m_lastBlock[Index(side)][1];
    return first && last;
}
