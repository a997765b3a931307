/*
 * Turns a pane width into one width per shown column. LayOutFolderColumns makes starting values
 * from an equal share, lets FitFolderColumns step them until they fill the pane, then chooses
 * column by column between the computed and the stored width. Leftover pixels go to the column at
 * position 0. Columns are read from the list and never changed here; the result carries positions,
 * so the caller can apply it in order.
 */
#include "folderview/model/FolderColumnLayout.h"

#include <algorithm>

namespace {

constexpr int kLayoutOrder[] = {ZD_COL_NAME, ZD_COL_SIZE, ZD_COL_DATE,  ZD_COL_ACTION,
                                ZD_COL_CRC,  ZD_COL_TYPE, ZD_COL_STATUS};

// A title wider than the content wins: text 40 and title 60 give 76.
int Fitted(int text, int title)
{
    return std::max(text, title) + kFolderTextMargin;
}

// One step of the fitting loop; false when it changed nothing.
bool FitStep(bool grow, bool nameOn, int groups, FolderFitWidths& w)
{
    bool changed = false;
    if (grow) {
        if (nameOn) {
            ++w.name;
            changed = true;
        }
        if (groups > 0) {
            ++w.shared;
            changed = true;
        }
        return changed;
    }
    // Shrinking stops at 80 for the name and 30 for a shared column. Once both are there the step
    // reports no change, which is what ends the loop in FitFolderColumns.
    if (w.name >= 81) {
        --w.name;
        changed = true;
    }
    if (w.shared >= 31) {
        --w.shared;
        changed = true;
    }
    return changed;
}

} // namespace

bool FitFolderColumns(const FolderColumnList& columns, const FolderLayoutInput& input, int total,
                      FolderFitWidths& w)
{
    if (total <= 0)
        return false;
    // A column that is off keeps the width passed in, so the caller must start it at 0 or it still
    // takes room in the sum.
    if (columns.IsColOn(ZD_COL_SIZE))
        w.size = Fitted(input.sizeProbe, input.titles[ZD_COL_SIZE]);
    if (columns.IsColOn(ZD_COL_DATE))
        w.date = Fitted(input.dateProbe, input.titles[ZD_COL_DATE]);
    if (columns.IsColOn(ZD_COL_ACTION))
        w.action = Fitted(input.actionProbe, input.titles[ZD_COL_ACTION]);
    if (columns.IsColOn(ZD_COL_CRC))
        w.crc = Fitted(input.crcProbe, input.titles[ZD_COL_CRC]);
    const bool nameOn = columns.IsColOn(ZD_COL_NAME);
    if (!nameOn)
        w.name = 0;
    const int groups =
        (columns.IsColOn(ZD_COL_TYPE) ? 1 : 0) + (columns.IsColOn(ZD_COL_STATUS) ? 1 : 0);
    if (groups == 0)
        w.shared = 0;
    auto remainder = [&]() {
        return total - (w.name + w.shared * groups + w.size + w.date + w.action + w.crc);
    };
    int d = remainder();
    while (d != 0) {
        const bool grow = d > 0;
        if (!FitStep(grow, nameOn, groups, w))
            break;
        const int next = remainder();
        // One growing step can use up to 3 pixels (name plus two shared columns), so the remainder
        // may jump over 0 and would then swing back and forth for ever. With 2 pixels left the
        // step gives -1, the loop ends, and the name gives that pixel back below.
        const bool crossed = (d > 0) != (next > 0) && next != 0;
        d = next;
        if (crossed)
            break;
    }
    // The remainder goes to one of them, so the sum meets the total once; a pane too
    // narrow for the fixed columns leaves them at 0, never below.
    if (nameOn)
        w.name += d;
    else if (groups > 0)
        w.shared += d / groups;
    w.name = std::max(0, w.name - 2);
    w.shared = std::max(0, w.shared - 2);
    return true;
}

// With a title of 60 (76 with its margin), a widest name of 90 gives 90, one of 300 gives 120, and
// no names (0) give 120. The title's own width is never undercut.
int FolderNameFloor(const FolderLayoutInput& input)
{
    const int title = Fitted(0, input.titles[ZD_COL_NAME]);
    const int floor = std::max(kFolderNameFloor, title);
    return input.widestName > 0 ? std::max(title, std::min(floor, input.widestName)) : floor;
}

std::vector<FolderLayoutWidth> LayOutFolderColumns(const FolderColumnList& columns,
                                                   const FolderLayoutInput& input)
{
    std::vector<FolderLayoutWidth> out;
    const int n = columns.ShownCount(false);
    if (n == 0)
        return out;
    const int total = input.available - 10;
    const int s = total / n;
    // This also covers a pane narrower than its 10 pixel allowance, and guarantees a positive
    // total for the fitting step.
    if (s < 10)
        return out;
    FolderFitWidths fit;
    // Start values only: a share of 100 starts the name at 166, and fitting moves it from there.
    // The shared width influences what the name ends up with; the type and status columns
    // themselves take half a share.
    fit.name = static_cast<int>(s / 1.5 + s);
    fit.shared = input.widestStatus + input.widestType;
    FitFolderColumns(columns, input, total, fit);
    if (columns.IsColOn(ZD_COL_NAME))
        fit.name = std::max(fit.name, FolderNameFloor(input));
    const int half = s - s / 2;
    // The type and status columns share the rest, but each fits its widest text.
    auto shared = [&](int id) {
        return id == ZD_COL_TYPE ? Fitted(input.widestType, input.titles[ZD_COL_TYPE])
                                 : Fitted(input.widestStatus, input.titles[ZD_COL_STATUS]);
    };
    auto computed = [&](int id) {
        switch (id) {
        case ZD_COL_NAME:
            return fit.name;
        case ZD_COL_SIZE:
            return fit.size;
        case ZD_COL_DATE:
            return fit.date;
        case ZD_COL_CRC:
            return fit.crc;
        case ZD_COL_ACTION:
            return fit.action;
        default:
            return half;
        }
    };
    struct Part
    {
        // candidate is the width this layout proposes, stored the list's own width or the computed
        // one where none is set, and applied the one of the two that will be used.
        int id, position, candidate, applied, stored;
    };
    std::vector<Part> parts;
    // Stored widths may each be as large as an int.
    long long sum = 0;
    for (int id : kLayoutOrder) {
        const stDirTreeColumnData* column = columns.Find(id);
        if (!column || !columns.IsColOn(id) || column->position < 0)
            continue;
        const int stored = column->width > 0 ? column->width : computed(id);
        const int candidate = input.storedWidths ? stored : computed(id);
        if (candidate <= 0)
            continue;
        const int applied = input.autoResize || input.reset ? candidate : stored;
        parts.push_back({id, column->position, candidate, applied, stored});
        // Type and status count with at least their fitted width, because the last loop may widen
        // them to it; otherwise the leftover would be overstated.
        if (id == ZD_COL_NAME || id == ZD_COL_CRC)
            sum += candidate;
        else if (id == ZD_COL_TYPE || id == ZD_COL_STATUS)
            sum += std::max(candidate, shared(id));
        else
            sum += applied;
    }
    if (!input.storedWidths && !parts.empty() && total - sum >= 3) {
        for (Part& part : parts) {
            // With autoResize and reset both off, applied equals stored and no column is
            // stretched. Otherwise a candidate of 200 with total 500 and sum 490 becomes 210.
            if (part.position == 0 && part.applied != part.stored)
                part.applied = part.candidate + static_cast<int>(total - sum);
        }
    }
    for (const Part& part : parts) {
        int width = part.applied;
        if (input.autoResize && (part.id == ZD_COL_TYPE || part.id == ZD_COL_STATUS))
            width = std::max(width, shared(part.id));
        // Only a layout from stored widths leaves the locks in place.
        out.push_back({part.position, width, !input.storedWidths});
    }
    return out;
}
