/*
 * Wraps the engine's decoder with a session's mode, side paths and all-identical flag. SetSession
 * has to come before decoding; a pass over the rows then starts with ResetAllIdentical, decodes
 * with reset set, and reads AllIdentical at the end.
 */
#include "comparewindow/model/FolderStatusDecoding.h"

#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

void FolderStatusDecoding::SetSession(int compareMode, const bool sidePaths[3])
{
    m_session = true;
    m_compareMode = compareMode;
    for (int s = 0; s < 3; ++s)
        m_sidePaths[s] = sidePaths[s];
}

void FolderStatusDecoding::SetSidePath(int side, bool hasPath)
{
    if (side >= 0 && side < 3)
        m_sidePaths[side] = hasPath;
}

int FolderStatusDecoding::GetDirStatus(uint64_t status, uint8_t* code0, uint8_t* code1,
                                       uint8_t* code2, int reset, int noOverride)
{
    if (!code0 || !code1 || !code2 || !m_session)
        return 0;
    uint8_t codes[3];
    bool nonIdentical = false;
    const bool folder =
        ::GetDirStatus(status, codes, m_compareMode, noOverride == 0, &nonIdentical);
    for (int s = 0; s < 3; ++s) {
        const bool absent = (status & ZdSideBit(ZD_ST_PRESENT, s)) == 0;
        // An absent entry counts only where the side has a path, so the unused third side of a
        // two-sided session does not clear the flag.
        nonIdentical = nonIdentical || (absent && m_sidePaths[s]);
    }
    if (reset && nonIdentical)
        m_allIdentical = false;
    *code0 = codes[0];
    *code1 = codes[1];
    *code2 = codes[2];
    return folder ? 1 : 0;
}
