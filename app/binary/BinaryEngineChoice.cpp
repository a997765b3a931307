/*
 * Sorts the larger of two file sizes into one of three bands and picks the comparer from it; the
 * confirmation question reuses that choice, so the two cannot disagree.
 */
#include "binary/BinaryEngineChoice.h"

int BinarySizeClass(std::uint64_t size1, std::uint64_t size2)
{
    // The higher limit is tested first, because 90,000 bytes exceeds both limits and would
    // otherwise come back as 3.
    if (size1 > kSmartWideMax || size2 > kSmartWideMax)
        return 1;
    if (size1 > kSmartInMemoryMax || size2 > kSmartInMemoryMax)
        return 3;
    return 0;
}

BinaryEngine ChooseBinaryEngine(int compareMode, std::uint64_t size1, std::uint64_t size2)
{
    if (compareMode != kSmartBinaryMode)
        return BinaryEngine::kWide;
    switch (BinarySizeClass(size1, size2)) {
    case 0:
        return BinaryEngine::kInMemory;
    case 3:
        return BinaryEngine::kWide;
    default:
        return BinaryEngine::kSpilledLinks;
    }
}

bool AsksSmartConfirmation(int compareMode, std::uint64_t size1, std::uint64_t size2, bool loadOnly)
{
    return !loadOnly &&
           ChooseBinaryEngine(compareMode, size1, size2) == BinaryEngine::kSpilledLinks;
}
