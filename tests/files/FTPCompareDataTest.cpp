/*
 * Fills two of the record's arrays, clears it and expects every slot null; a null record must not
 * crash.
 */
#include "files/FTPCompareData.h"

#include <gtest/gtest.h>

TEST(FTPCompareData, ClearingFreesWhatIsThereAndTakesANullRecord)
{
    FTP_CompareData data;
    data.arrays[0].reset(new wchar_t[4]);
    data.arrays[6].reset(new wchar_t[2]);
    ClearFTPCompareData(&data);
    for (const auto& array : data.arrays)
        EXPECT_EQ(array, nullptr);
    ClearFTPCompareData(nullptr);
}
