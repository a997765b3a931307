// Which byte comparer a binary comparison uses, by compare mode and file sizes,
// and when a smart comparison asks the user first.
#pragma once

#include <cstdint>

enum class BinaryEngine
{
    kNone = -1,
    kInMemory = 0,     // CCompareDadi: smart, both files at most 76,800 bytes
    kSpilledLinks = 1, // CCompareDadiNew: smart, a file above 87,040 bytes
    kWide = 3          // CCompareDadi3: smart in between, and every fast comparison
};

constexpr std::uint64_t kSmartInMemoryMax = 76800;
constexpr std::uint64_t kSmartWideMax = 87040;
// The smart comparers count positions in 32 bits: a larger file is refused.
constexpr std::uint64_t kSmartMaxBytes = 2147483647 - 2;
constexpr int kFastBinaryMode = 5;
constexpr int kSmartBinaryMode = 6;

// 1 when either size exceeds 87,040 bytes, 3 when either exceeds 76,800, else 0.
int BinarySizeClass(std::uint64_t size1, std::uint64_t size2);
BinaryEngine ChooseBinaryEngine(int compareMode, std::uint64_t size1, std::uint64_t size2);
// A smart comparison that would keep its links in temporary files asks first.
bool AsksSmartConfirmation(int compareMode, std::uint64_t size1, std::uint64_t size2,
                           bool loadOnly);
