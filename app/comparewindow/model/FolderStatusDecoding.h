// The compare window's status decoding: the folder engine's pure decoder with the
// session's part around it. The session says which sides were given a path and keeps
// an all-identical flag, which decoding a row clears, when asked to, as soon as the row
// carries a state other than identical: a side without the entry that has a path, or a
// newer, older, different, error or same-time state. User-interface thread.
#pragma once

#include <cstdint>

class FolderStatusDecoding
{
public:
    // Until a session is set every decoding answers 0 and writes nothing.
    void SetSession(int compareMode, const bool sidePaths[3]);
    void SetSidePath(int side, bool hasPath); // side 0-2
    // The flag starts set again.
    void ResetAllIdentical() { m_allIdentical = true; }
    bool AllIdentical() const { return m_allIdentical; }

    // Writes the codes of sides 0, 1 and 2; 1 for a folder row, 0 for a file row, 0 when
    // a code pointer is missing. reset: clear the all-identical flag for a non-identical
    // state. noOverride: a synchronisation session's two present folders keep their codes
    // (the root row).
    int GetDirStatus(uint64_t status, uint8_t* code0, uint8_t* code1, uint8_t* code2, int reset,
                     int noOverride);

private:
    bool m_session = false;
    int m_compareMode = 0;
    bool m_sidePaths[3] = {false, false, false};
    bool m_allIdentical = true;
};
