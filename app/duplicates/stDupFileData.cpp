#include "duplicates/stDupFileData.h"

#include "Config/NativePath.h"

std::string stDupFileData::NativePath() const
{
    return NativeBytes(m_path.ToStdWstring());
}
