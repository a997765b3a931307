#include "services/CCharsWidths.h"

#include <algorithm>

CCharsWidths::CCharsWidths() : m_dWidths(kLastCodePoint + 1, 0.0) {}

CCharsWidths::~CCharsWidths() = default;

void CCharsWidths::GetCharWidth(const utf8char& ch, double& width, unsigned& codePoint)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    codePoint = utf8_to_unicode(ch);
    width = m_dWidths[codePoint];
}

void CCharsWidths::SetCharWidth(const double& width, unsigned& codePoint)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    NormalizeUnicode(codePoint);
    m_dWidths[codePoint] = width;
}

void CCharsWidths::ClearData()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::fill(m_dWidths.begin(), m_dWidths.end(), 0.0);
}

void CCharsWidths::NormalizeUnicode(unsigned& codePoint)
{
    codePoint = std::min(codePoint, kLastCodePoint);
}

unsigned CCharsWidths::utf8_to_unicode(const utf8char& ch)
{
    if (ch.count <= 0)
        return 0;
    const unsigned char lead = ch.bytes[0];
    if (lead < 0x80)
        return lead;
    if (lead < 0xC0)
        return lead & 0x3F;
    int length = 0;
    while (length < 8 && (lead & (0x80 >> length)))
        ++length;
    const int payloadBits = std::max(0, 7 - length);
    unsigned codePoint = lead & ((1u << payloadBits) - 1);
    const int available = std::min({length, ch.count, 4});
    for (int i = 1; i < available; ++i)
        codePoint = (codePoint << 6) | (ch.bytes[i] & 0x3F);
    NormalizeUnicode(codePoint);
    return codePoint;
}
