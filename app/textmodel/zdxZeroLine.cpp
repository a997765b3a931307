#include "textmodel/zdxZeroLine.h"

#include "services/LineEndRule.h"

#include <wx/crt.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// A zero-filled buffer for a line of this capacity (capacity + 1 bytes).
char* NewBuffer(std::int64_t capacity)
{
    if (capacity <= 0 || capacity >= INT_MAX)
        return nullptr;
    return static_cast<char*>(std::calloc(static_cast<std::size_t>(capacity) + 1, 1));
}

} // namespace

zdxZeroLine::zdxZeroLine(int size)
{
    InitZeroLine(size);
}

zdxZeroLine::~zdxZeroLine()
{
    ClearZeroLine();
}

void zdxZeroLine::Forget()
{
    m_start = nullptr;
    m_capacity = 0;
    m_length = 0;
}

void zdxZeroLine::Replace(char* buffer, int capacity, int length)
{
    std::free(m_start);
    m_start = buffer;
    m_capacity = capacity;
    m_length = length;
}

void zdxZeroLine::InitZeroLine(int size)
{
    ClearZeroLine();
    if (size <= 0)
        return;
    char* buffer = NewBuffer(static_cast<std::int64_t>(size) + 1);
    if (buffer)
        Replace(buffer, size + 1, 0);
}

void zdxZeroLine::ClearZeroLine()
{
    std::free(m_start);
    Forget();
}

bool zdxZeroLine::Compare(const char* data, int n) const
{
    return data && n > 0 && m_start && m_capacity == n + 1 && std::memcmp(m_start, data, n) == 0;
}

int zdxZeroLine::operator=(const zdxZeroLine& other)
{
    // Freeing first would throw away the very text to be copied.
    if (&other == this)
        return 0;
    ClearZeroLine();
    if (other.m_length <= 0 || !other.m_start)
        return -1;
    InitZeroLine(other.m_length);
    if (!m_start)
        return -1;
    return CopyOver(other.m_start, other.m_length);
}

int zdxZeroLine::operator+=(const zdxZeroLine& other)
{
    if (other.m_length < 0 || !other.m_start)
        return -1;
    return ZD_strncat_s(other.m_start, other.m_length);
}

// The copy replaces the start of the text; bytes after it stay and still count.
int zdxZeroLine::CopyOver(const char* text, int n)
{
    const int copied = zdxLineEndRule::Copy(m_start, text, n, false);
    m_length = std::max(m_length, copied);
    return 0;
}

int zdxZeroLine::ZD_strncpy_s(const char* text, int n)
{
    if (!text || n < 0)
        return -1;
    if (!m_start)
        InitZeroLine(n);
    if (!m_start || m_capacity <= 0 || n >= m_capacity)
        return -1;
    return CopyOver(text, n);
}

int zdxZeroLine::ZD_strncat_s(const char* text, int n)
{
    if (!text || n < 0)
        return -1;
    if (!m_start)
        return ZD_strncpy_s(text, n);
    if (m_capacity <= 0 || m_length < 0)
        return -1;
    // Appending the line's own bytes: growing would free them before they are read.
    std::vector<char> own;
    const auto at = reinterpret_cast<std::uintptr_t>(text);
    const auto begin = reinterpret_cast<std::uintptr_t>(m_start);
    if (at >= begin && at <= begin + static_cast<std::uintptr_t>(m_capacity)) {
        own.assign(text, text + n);
        text = own.data();
    }
    const std::int64_t needed = static_cast<std::int64_t>(m_length) + n;
    if (m_length >= m_capacity || needed >= m_capacity) {
        const std::int64_t capacity = std::max<std::int64_t>(needed, m_capacity) + 1;
        char* grown = NewBuffer(capacity);
        if (!grown)
            return -1;
        std::memcpy(grown, m_start, m_length);
        Replace(grown, static_cast<int>(capacity), m_length);
    }
    const bool seen = zdxLineEndRule::HasLineEnd(m_start, m_length);
    m_length += zdxLineEndRule::Copy(m_start + m_length, text, n, seen);
    return 0;
}

namespace {

// The first n characters (at most) of text in the locale's multibyte encoding,
// in a zero-filled buffer of n bytes; n becomes the count used.
std::vector<char> Multibyte(const wxString& text, int& n)
{
    n = std::min<int>(n, static_cast<int>(text.length()));
    std::vector<char> bytes(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    if (n > 0)
        wxWC2MB(bytes.data(), text.wc_str(), static_cast<std::size_t>(n));
    return bytes;
}

} // namespace

int zdxZeroLine::ZD_strncpy_s(wxString& text, int n)
{
    if (n < 0)
        return -1;
    const std::vector<char> bytes = Multibyte(text, n);
    text.clear();
    return ZD_strncpy_s(bytes.data(), n);
}

int zdxZeroLine::ZD_strncat_s(wxString& text, int n)
{
    if (text.empty() || n < 0)
        return -1;
    const std::vector<char> bytes = Multibyte(text, n);
    text.clear();
    return ZD_strncat_s(bytes.data(), n);
}

bool zdxZeroLine::RangeRefused(int position, int count) const
{
    return !m_start || position < 0 || count <= 0 || m_capacity <= 0 ||
           static_cast<std::int64_t>(position) + count >= m_capacity;
}

int zdxZeroLine::Delete(int position, int count)
{
    if (RangeRefused(position, count))
        return 0;
    char* shorter = NewBuffer(static_cast<std::int64_t>(m_capacity) - count + 1);
    if (!shorter)
        return 0;
    std::memcpy(shorter, m_start, position);
    std::memcpy(shorter + position, m_start + position + count, m_capacity - position - count);
    Replace(shorter, m_capacity - count + 1, m_length - count);
    return count;
}

void zdxZeroLine::Mid(int position, int count)
{
    if (RangeRefused(position, count))
        return;
    char* part = NewBuffer(static_cast<std::int64_t>(count) + 1);
    if (!part)
        return;
    std::memcpy(part, m_start + position, count);
    Replace(part, count + 1, count);
}

char* zdxZeroLine::GetBuffer(int detach)
{
    char* buffer = m_start;
    if (detach)
        Forget();
    return buffer;
}

void zdxZeroLine::ReleaseBuffer()
{
    Forget();
}
