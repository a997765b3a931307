/*
 * Gathers encoded pieces and passes them to the sink in blocks of at least 64 KB, with a smaller
 * one possible at an explicit Flush. Callers must end with Flush, since destroying the object
 * writes nothing. A non-empty m_error is the failed state, in which further pieces are dropped.
 */
#include "reports/ReportOut.h"

#include "reports/ReportLines.h"

#include <utility>

namespace {

constexpr size_t kFlushSize = 64 * 1024;

} // namespace

ReportOut::ReportOut(bool unicode, Sink sink) : m_unicode(unicode), m_sink(std::move(sink))
{
    m_buffer.reserve(kFlushSize + 1024);
}

void ReportOut::Text(const wxString& text)
{
    Text(text.wc_str(), text.length());
}

void ReportOut::Text(const wchar_t* text, size_t length)
{
    if (Failed() || length == 0)
        return;
    // On failure, earlier pieces still waiting in the buffer are discarded too.
    if (!EncodeReportText(text, length, m_unicode ? 1 : 0, m_buffer, &m_unmappable))
        Fail("a text could not be converted to the report's encoding");
    else if (m_buffer.size() >= kFlushSize)
        Flush();
}

void ReportOut::LineEnd()
{
    Bytes("\r\n", 2);
}

void ReportOut::Dashes(int count)
{
    if (count <= 0)
        return;
    Bytes(std::string(static_cast<size_t>(count), '-').data(), static_cast<size_t>(count));
    LineEnd();
}

void ReportOut::Bytes(const char* bytes, size_t length)
{
    if (Failed())
        return;
    m_buffer.append(bytes, length);
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

void ReportOut::Encoded(const char* bytes, size_t length, long long unmappable)
{
    if (Failed() || length == 0)
        return;
    m_unmappable += unmappable;
    Bytes(bytes, length);
}

bool ReportOut::Flush()
{
    if (!Failed() && !m_buffer.empty()) {
        std::string error;
        if (!m_sink || !m_sink(m_buffer.data(), m_buffer.size(), &error))
            Fail(error.empty() ? std::string("the report could not be written") : error);
    }
    // Emptied after success and failure alike, so no block is handed over twice.
    m_buffer.clear();
    return !Failed();
}

void ReportOut::Fail(const std::string& reason)
{
    // The reason must not be empty, or Failed would stay false; Flush supplies a text when the
    // sink gives none.
    if (m_error.empty())
        m_error = reason;
    m_buffer.clear();
}
