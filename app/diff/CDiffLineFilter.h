// The view of a line that the line difference engine compares under the session's
// ignore options: bytes of columns the column rule leaves out dropped, each UTF-8
// character lower-cased when case is ignored, single-byte spaces and tabs dropped
// when white space (or tabs) are ignored, the line end (LF, CR LF or a lone CR at the
// line's end) dropped when line terminators are ignored, and in a line that ends in a
// lone CR the LF after a CR dropped. A CR inside a line, as in a terminal's progress
// line, is one of its characters and always compared.
// Hashing and the full comparison of two lines walk the same view, so lines that
// compare equal always hash equal. Also the line rules of the ignore options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CDiffHost;
struct stTMSIgnoreOptions;

class CDiffLineFilter
{
public:
    // host may be null: then no column rule.
    CDiffLineFilter(const stTMSIgnoreOptions& options, const CDiffHost* host);

    bool ColumnRule() const { return m_columnRule; }
    bool IgnoresLineTerminators() const { return m_terminators; }
    // True when a line's compared bytes are all of its bytes (crOnly aside).
    bool Plain() const { return m_plain; }
    // Whether anything but equal hashes makes two lines candidates for equality.
    bool Loose() const { return m_columnRule || m_lower || m_terminators || m_whiteSpace; }

    // The compared bytes of a line, appended to out (cleared first).
    void Filter(const char* text, std::size_t length, bool crOnly, std::string& out) const;
    // Hash of the compared bytes, taken eight at a time, and their count.
    std::uint32_t Hash(const char* text, std::size_t length, bool crOnly,
                       std::uint64_t& hashed) const;
    // Hash of each of four lines whose compared bytes are all of their bytes (Plain(),
    // no lone CR): the same as Hash, the four worked on side by side.
    static void HashFour(const char* const texts[4], const std::size_t lengths[4],
                         std::uint32_t hashes[4]);
    // Whether the compared bytes are empty or only CR and LF bytes.
    bool IsBlank(const char* text, std::size_t length, bool crOnly) const;

    // Two lines equal under the options; hashedA and hashedB are the counts Hash
    // gave them, which reject cheaply and, with line ends ignored, accept most lines.
    // Where A's count is not known, B's may be given for both: only the cheap
    // rejection is lost.
    bool GetTextCompareIgnore(const char* textA, const char* textB, std::uint64_t hashedA,
                              std::uint64_t hashedB, std::size_t lengthA, std::size_t lengthB,
                              bool crOnlyA, bool crOnlyB);
    // The same without the counts, for lines that were not hashed.
    bool Same(const char* textA, std::size_t lengthA, bool crOnlyA, const char* textB,
              std::size_t lengthB, bool crOnlyB);

private:
    template <typename Sink>
    void ForEachByte(const char* text, std::size_t length, bool crOnly, Sink&& sink) const;

    const CDiffHost* m_host;
    bool m_columnRule;
    bool m_lower;
    bool m_whiteSpace;
    bool m_tabs;
    bool m_terminators;
    bool m_plain;
    // Only line terminators are ignored: a line's compared bytes are its text
    // before its line end.
    bool m_terminatorsOnly;
    std::string m_bufferA;
    std::string m_bufferB;
};

// Line rules: type 1 the text begins with the pattern, 2 contains it, 3 ends with
// it once its trailing CR and LF bytes are set aside. False for a null or empty
// pattern or text, and for a text shorter than the pattern.
bool IgnoreWholeLine(unsigned char type, const char* pattern, std::size_t patternLength,
                     const char* text, std::size_t textLength);
