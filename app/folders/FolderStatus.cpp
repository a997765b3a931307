/*
 * Condenses the states of a folder's children into counters and turns those counters back into
 * status bits for the folder. CreateNumFiles adds one child, CopyNumFiles brings in what a child
 * folder has gathered below it, and CreateFolderStatus reads the totals. Since a child folder's
 * status feeds its parent's counters, folders must be worked out from the deepest upwards. Side 1
 * is the middle: sides 0 and 2 are each paired with it, not with each other.
 */
#include "folders/FolderStatus.h"

#include "folders/DirStatusDecoder.h"
#include "folders/directory_result_file_data.h"

namespace {

bool Has(uint64_t mask, int bit)
{
    return (mask >> bit) & 1;
}

// Step 5 to 7 of the count: whether the child differs as seen from each side.
void CountDifferences(uint64_t status, int32_t* c, bool lack0, bool lack2, bool lacksMiddle)
{
    const bool has0 = Has(status, 0);
    const bool has1 = Has(status, 1);
    const bool has2 = Has(status, 2);
    // A difference between sides 0 and 1 is seen from both, so counter 13 rises too. If bit 13 is
    // set, the next step counts it instead: a child on all three sides with bits 12, 13 and 14 set
    // adds one to each counter.
    if (has0 && has1 && Has(status, 12)) {
        ++c[12];
        if (!Has(status, 13))
            ++c[13];
    } else if (has1 && lack0) {
        ++c[12];
    }
    // Seen from the middle, the difference is also credited to the outer counters whose own bits
    // are not set.
    if (has1 && Has(status, 13) && (has0 || has2)) {
        ++c[13];
        if (!Has(status, 12))
            ++c[12];
        if (!Has(status, 14))
            ++c[14];
    } else if ((has0 || has2) && lacksMiddle) {
        ++c[13];
    }
    if (has1 && has2 && Has(status, 14)) {
        ++c[14];
        if (!Has(status, 13))
            ++c[13];
    } else if (has1 && lack2) {
        ++c[14];
    }
}

void CountBits(uint64_t status, int32_t* c, int first, int last)
{
    // Both ends are included, and a status bit's number is also its counter's offset.
    for (int bit = first; bit <= last; ++bit)
        c[bit] += Has(status, bit) ? 1 : 0;
}

// A child folder held on side s and on a side paired with it, whose row shows a
// difference on s. 12-14 count folders that a side lacks as well, which are counted
// as one-sided already: the summary's different folders are these.
void CountDifferingPairs(uint64_t status, int32_t* c)
{
    uint8_t codes[3];
    GetDirStatus(status, codes, 1);
    const bool has0 = Has(status, 0);
    const bool has1 = Has(status, 1);
    const bool has2 = Has(status, 2);
    // The middle is paired when either outer side holds the folder; an outer side needs the
    // middle.
    const bool paired[3] = {has0 && has1, has1 && (has0 || has2), has1 && has2};
    for (int s = 0; s < 3; ++s)
        c[24 + s] += paired[s] && IsDifferingCode(codes[s]) ? 1 : 0;
}

bool AnyAbove0(const int32_t* c, int a, int b)
{
    return c[a] > 0 || c[b] > 0;
}

} // namespace

void CreateNumFiles(int isFile, uint64_t status, int32_t* counters, uint64_t sidesInPlay,
                    int recursive)
{
    if (!counters)
        return;
    // Shifts to the child-folder half: bit 9 of a child folder lands in counters[39], that of a
    // file in counters[9].
    int32_t* c = counters + (Has(status, ZD_ST_FOLDER) ? 30 : 0);
    const bool has0 = Has(status, 0);
    const bool has1 = Has(status, 1);
    const bool has2 = Has(status, 2);
    const bool play0 = Has(sidesInPlay, 0);
    const bool play1 = Has(sidesInPlay, 1);
    const bool play2 = Has(sidesInPlay, 2);
    // A side that could not be read is not known to lack the child.
    const bool lack1 = !has1 && !Has(status, ZD_ST_ERROR + 1);

    // Remembers that the middle lacks the child for either pair. With three sides in play and a
    // child on sides 0 and 2, c[0], c[2] and c[13] each rise by one.
    bool lacksMiddle = false;
    if (play0 && play1 && lack1) {
        ++c[0];
        lacksMiddle = true;
    }
    const bool lack0 = play0 && !has0 && !Has(status, ZD_ST_ERROR);
    const bool lack2 = play2 && !has2 && !Has(status, ZD_ST_ERROR + 2);
    // Counted once even when both outer sides lack the child.
    if (play1 && (lack0 || lack2))
        ++c[1];
    if (play2 && play1 && lack1) {
        ++c[2];
        lacksMiddle = true;
    }
    CountBits(status, c, 3, 11);
    CountDifferences(status, c, lack0, lack2, lacksMiddle);
    CountBits(status, c, 15, 17);
    // Applies to child folders in a run that does not descend, whose contents were left
    // uncompared.
    if (!isFile && !recursive) {
        c[18] += has0 && has1 && Has(status, 18) ? 1 : 0;
        c[19] += has1 && Has(status, 19) && (has0 || has2) ? 1 : 0;
        c[20] += has1 && has2 && Has(status, 20) ? 1 : 0;
    }
    CountBits(status, c, 21, 23);
    if (!isFile)
        CountDifferingPairs(status, c);
    CountBits(status, c, 27, 29);
}

int CopyNumFiles(const int32_t* from, int32_t* to)
{
    if (!from || !to)
        return 0;
    // Adds instead of replacing, so several child folders can accumulate; the file and folder
    // halves stay apart.
    for (int i = 0; i < kZdNumFilesCount; ++i)
        to[i] += from[i];
    return kZdNumFilesCount;
}

uint64_t CreateFolderStatus(const int32_t* counters, uint64_t status, int emptyFolder, int syncMode)
{
    // Holds no side bits, because callers OR it into a status that already has them.
    uint64_t result = ZdStatusBit(ZD_ST_FOLDER);
    if (!counters)
        return result;
    const int32_t* c = counters;
    bool identical = false;
    bool other15 = false;
    bool other21 = false;
    // A first pass over the present sides, because these three findings affect the whole row: an
    // error counted on side 0 marks side 1 as well.
    for (int s = 0; s < 3; ++s) {
        if (!Has(status, s))
            continue;
        identical = identical || AnyAbove0(c, 9 + s, 39 + s);
        other15 = other15 || AnyAbove0(c, 15 + s, 45 + s);
        other21 = other21 || AnyAbove0(c, 21 + s, 51 + s);
    }
    for (int s = 0; s < 3; ++s) {
        if (!Has(status, s))
            continue;
        // Each pair of counters covers child files and child folders. A file found only on side 1
        // of two raises c[1] and c[12], so side 1 changes through the first and side 0 through the
        // second.
        const bool changed = AnyAbove0(c, s, 30 + s) || AnyAbove0(c, 3 + s, 33 + s) ||
                             AnyAbove0(c, 6 + s, 36 + s) || AnyAbove0(c, 12 + s, 42 + s);
        const bool late = AnyAbove0(c, 27 + s, 57 + s);
        // Stays when no counter says more. Otherwise the first match wins: error, same time,
        // different, identical. One differing file therefore outweighs any number of identical
        // ones, and an empty folder counts as identical on sides 0 and 1 in a synchronisation
        // session.
        int bit = ZD_ST_NOT_COMPARED;
        if (other21)
            bit = ZD_ST_ERROR;
        else if (late)
            bit = ZD_ST_SAME_TIME;
        else if (changed || other15)
            bit = ZD_ST_DIFFERENT;
        else if (identical || (s < 2 && emptyFolder && syncMode))
            bit = ZD_ST_IDENTICAL;
        // Each state occupies three consecutive bits, one per side, so adding s selects the side.
        result |= ZdStatusBit(bit + s);
    }
    return result;
}
