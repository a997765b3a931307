// A real pair of files written into the test's folder, with the hunks GNU diff lists
// for them.
#pragma once

#include "EndToEndFixture.h"
#include "GnuDiff.h"
#include "RealPairs.h"

#include <string>
#include <vector>

class RealPairTest : public EndToEnd, public ::testing::WithParamInterface<RealPair>
{
protected:
    void SetUp() override
    {
        EndToEnd::SetUp();
        firstText = Fixture(GetParam().first);
        secondText = Fixture(GetParam().second);
        first = Put(GetParam().first, firstText);
        second = Put(GetParam().second, secondText);
        hunks = GnuDiffHunks(first, second);
    }

    std::string firstText, secondText, first, second;
    std::vector<DiffHunk> hunks;
};
