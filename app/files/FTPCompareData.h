// A remote comparison's scratch record of the application object: seven owned arrays,
// none of them filled by any comparison today.
#pragma once

#include <memory>

struct FTP_CompareData
{
    std::unique_ptr<wchar_t[]> arrays[7];
};

// Frees each array that is present; a null record is left alone.
inline void ClearFTPCompareData(FTP_CompareData* data)
{
    if (!data)
        return;
    for (auto& array : data->arrays)
        array.reset();
}
