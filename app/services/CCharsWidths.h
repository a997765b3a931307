// The process-wide cache of measured character widths by code point, so that a
// character is measured with the current font only once. Any thread that measures
// text may use it: every access holds the cache's recursive lock.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// One UTF-8 character of up to 4 bytes.
struct utf8char
{
    unsigned char bytes[4] = {};
    int count = 0;
};

class CCharsWidths
{
public:
    static constexpr unsigned kLastCodePoint = 0x10FFFE;

    CCharsWidths();
    virtual ~CCharsWidths();
    CCharsWidths(const CCharsWidths&) = delete;
    CCharsWidths& operator=(const CCharsWidths&) = delete;

    // width 0 means not measured yet; codePoint receives the character's code point.
    void GetCharWidth(const utf8char& ch, double& width, unsigned& codePoint);
    // Clamps codePoint (written back) and stores the width for it.
    void SetCharWidth(const double& width, unsigned& codePoint);
    void ClearData();

    static unsigned utf8_to_unicode(const utf8char& ch);
    static void NormalizeUnicode(unsigned& codePoint);

private:
    std::recursive_mutex m_mutex;
    std::vector<double> m_dWidths; // guarded by m_mutex
};
