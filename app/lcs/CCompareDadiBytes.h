// What the byte-sequence comparers of the binary modes share: the front end
// over two file buffers (A the shorter; in smart binary mode the common prefix
// and suffix are trimmed), the LCS run with memory checks, progress and stop
// requests, the in-memory position-by-position comparison, and the equal count.
//
// A comparison that could not be completed (out of memory, a swap file that
// failed, a refused record, a stop of the session, a file that cannot be read)
// answers 0, so that the driver marks it failed rather than identical.
#pragma once

#include "lcs/CCompareDadiBase.h"

#include <wx/string.h>

class CCompareDadiBytes : public CCompareDadiBase
{
public:
    explicit CCompareDadiBytes(zdxLcsHost* frame) : CCompareDadiBase(frame) {}

    // The paths of the caller's first and second file.
    void SetPaths(const wxString& pathA, const wxString& pathB);
    // In smart binary mode the bytes of the subsequence plus the trimmed prefix
    // and suffix; otherwise the equal positions.
    std::int64_t GetEqualBytesCount() const;

protected:
    // 1 when the comparison completed, else 0. A buffer is needed for every
    // input whose length is above 0 (except where ComparePositions reads the
    // files itself).
    int CompareBuffers(const unsigned char* bufA, std::int64_t lenA, const unsigned char* bufB,
                       std::int64_t lenB, bool byteMode);
    // Position by position on the ordered buffers (1-based).
    virtual int ComparePositions(const unsigned char* a, std::int64_t lenA, const unsigned char* b,
                                 std::int64_t lenB);
    // Whether position mode needs the buffers (false: it reads the files).
    virtual bool PositionsNeedBuffers() const { return true; }
    // Runs the core on the ordered, 1-based inputs (1 <= lenA <= lenB).
    virtual DadiLcs::Outcome RunLcs(const unsigned char* a, std::int32_t lenA,
                                    const unsigned char* b, std::int32_t lenB) = 0;
    virtual DadiLcs& Lcs() = 0;
    DadiLcs::Options LcsOptions() const;

    wxString m_pathA;
    wxString m_pathB;

private:
    int lcs_HS(const unsigned char* a, std::int64_t lenA, const unsigned char* b,
               std::int64_t lenB);
};
