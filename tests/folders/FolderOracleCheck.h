// Holds the engine's rows against what diff -rq said of the pair of sides x and y:
// every line of the oracle has its row, and every row without a line is identical.
#pragma once

#include "folders/DiffRqOracle.h"
#include "folders/FolderEngineFixture.h"

#include <gtest/gtest.h>

// The path itself or the nearest folder above it that the oracle names.
inline const OracleVerdict* OracleFor(const std::map<std::string, OracleVerdict>& oracle,
                                      std::string path)
{
    if (!path.empty() && path.back() == '/')
        path.pop_back();
    for (;;) {
        const auto found = oracle.find(path);
        if (found != oracle.end())
            return &found->second;
        const size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return nullptr;
        path.erase(slash);
    }
}

inline void ExpectAgreesWithOracle(const std::map<std::string, RowView>& rows,
                                   const std::map<std::string, OracleVerdict>& oracle, int x = 0,
                                   int y = 1)
{
    for (const auto& [path, view] : rows) {
        if (!view.Present(x) && !view.Present(y))
            continue;
        const OracleVerdict* said = OracleFor(oracle, path);
        const bool both = view.Present(x) && view.Present(y);
        const bool error = view.Error(x) || view.Error(y);
        if (!said) {
            if (!view.folder) {
                EXPECT_TRUE(both && view.Identical(x, y)) << path << " is identical by the oracle";
            } else {
                EXPECT_TRUE(both && !error) << path;
            }
            continue;
        }
        switch (*said) {
        case OracleVerdict::Differ:
            EXPECT_TRUE(both && !view.Identical(x, y) && !view.folder) << path << " differs";
            break;
        case OracleVerdict::KindMismatch:
            EXPECT_FALSE(both && view.Identical(x, y)) << path << " is of two kinds";
            break;
        case OracleVerdict::SpecialPair:
            EXPECT_TRUE(both) << path;
            break;
        case OracleVerdict::OnlyFirst:
            EXPECT_TRUE(view.Present(x) && !view.Present(y)) << path << " is only in the first";
            break;
        case OracleVerdict::OnlySecond:
            EXPECT_TRUE(!view.Present(x) && view.Present(y)) << path << " is only in the second";
            break;
        case OracleVerdict::Error: {
            // Rows below an unreadable folder are listed from the other side only.
            std::string own = path;
            if (!own.empty() && own.back() == '/')
                own.pop_back();
            if (oracle.count(own)) {
                EXPECT_TRUE(error) << path << " could not be read";
            }
            break;
        }
        }
    }
    for (const auto& [path, verdict] : oracle) {
        const bool known = rows.count(path) || rows.count(path + "/");
        EXPECT_TRUE(known) << "no row for " << path;
    }
}
