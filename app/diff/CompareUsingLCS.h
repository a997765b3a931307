// Length of the longest common subsequence of two byte sequences, by dynamic
// programming over two rows of counters. The line difference engine sums it over
// pieces of two lines to score how alike they are. A helper of the text-mode
// controller that uses none of its state.
#pragma once

// Bytes compare as unsigned values. Both pointers null, or a length of 0 or less
// on either side, gives 0; a single null pointer counts as an empty sequence.
// 0 as well when the counters cannot be allocated.
int CompareUsingLCS(const char* first, const char* second, int firstLength, int secondLength);
