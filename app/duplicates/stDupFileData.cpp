/*
 * Answers a found file's path as bytes, stored ones first.
 */
#include "duplicates/stDupFileData.h"

#include "Config/NativePath.h"

std::string stDupFileData::NativePath() const
{
    if (!m_nativePath.empty())
        return m_nativePath;
    return NativeBytes(m_path.ToStdWstring());
}
