#pragma once

// The merge commands' ids, as the menus and keys send them.
constexpr int kMergeFirstToSecond = 30111;
constexpr int kMergeFirstToThird = 30168, kMergeThirdToFirst = 30169;
