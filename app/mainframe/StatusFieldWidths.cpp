#include "mainframe/StatusFieldWidths.h"

#include <algorithm>

namespace {

// The room the fixed fields give up down to floors, from the left, so that the
// proportional fields get deficit more pixels; what they gave.
int TakeRoom(StatusWidths& out, const StatusWidths& floors, const bool shared[], int deficit)
{
    int given = 0;
    for (int i = 0; i < kStatusFields && given < deficit; ++i) {
        if (shared[i])
            continue;
        const int take = std::min(deficit - given, out[i] - std::max(floors[i], 0));
        if (take > 0) {
            out[i] -= take;
            given += take;
        }
    }
    return given;
}

// Every proportional field but the first whose share of rest falls short of its need is
// fixed at its need, and the others share again what is left; when the first one's
// share falls short, every other one keeps no more than its need.
void FixShortShares(StatusWidths& out, const StatusWidths& needs, bool shared[], int first,
                    int rest)
{
    for (bool changed = true; changed;) {
        changed = false;
        int parts = 0;
        for (int i = 0; i < kStatusFields; ++i)
            if (shared[i])
                parts -= out[i];
        StatusWidths share = {};
        for (int i = 0; i < kStatusFields; ++i)
            share[i] = shared[i] && parts > 0 ? rest * -out[i] / parts : 0;
        const bool firstShort = share[first] < needs[first];
        for (int i = 0; i < kStatusFields; ++i) {
            if (!shared[i] || i == first || (!firstShort && share[i] >= needs[i]))
                continue;
            out[i] = std::max(needs[i], 0);
            shared[i] = false;
            rest -= out[i];
            changed = true;
        }
    }
}

} // namespace

StatusWidths FitStatusWidths(const StatusWidths& widths, const StatusWidths& needs, int bar)
{
    StatusWidths out = widths;
    bool shared[kStatusFields] = {};
    int first = -1;
    int fixedSum = 0;
    int sharedNeeds = 0;
    for (int i = 0; i < kStatusFields; ++i) {
        shared[i] = widths[i] < 0;
        if (shared[i]) {
            if (first < 0)
                first = i;
            sharedNeeds += std::max(needs[i], 0);
        } else {
            out[i] = std::max(widths[i], needs[i]);
            fixedSum += out[i];
        }
    }
    if (first < 0)
        return out;
    int rest = bar - fixedSum;
    // First the room past the fixed fields' texts; then a text widened past its mode's
    // width is cut rather than a shorter one beside it lost.
    if (rest < sharedNeeds)
        rest += TakeRoom(out, needs, shared, sharedNeeds - rest);
    if (rest < sharedNeeds)
        rest += TakeRoom(out, widths, shared, sharedNeeds - rest);
    FixShortShares(out, needs, shared, first, rest);
    return out;
}
