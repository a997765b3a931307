// The tree the duplicate benchmarks search, made once per program in a private folder:
// 100,000 files in 2,000 folders (1 byte to 64 KiB, drawn log-uniformly; 10 % copies
// in groups of 2 to 5; 5 % of another file's size with other content; 64 MiB files
// equal and differing in their last byte), synced and read once, so the page cache is
// warm before any timing.
#pragma once

#include "support/TempDir.h"

constexpr int kBenchFiles = 100000;
constexpr int kBenchFolders = 2000;

const TempDir& BenchTree();
