/*
 * Works out pixel widths for the columns of a folder tree in two stages. LayOutDirTreeColumns
 * derives estimates from the pane width and lets FitDirTreeColumns balance the name column against
 * the measured ones. It then picks the stored or estimated width of each column, hands spare
 * pixels to one of them and returns the list. No state is kept between calls, and the column
 * records are read but not changed.
 */
#include "newsessions/model/DirTreeColumnLayout.h"

#include <algorithm>

namespace {

constexpr int kMinName = 80;
constexpr int kMinExtra = 30;
constexpr int kMinCrc = 50;

// extra is counted once for each of Type and Status that takes part. The four measured widths are
// added whether or not their column is shown, so a column that stays out must come in as 0.
int FitSum(const DirTreeColumnFit& fit, bool nameCounts, int count)
{
    return (nameCounts ? fit.name : 0) + fit.extra * count + fit.size + fit.date + fit.action +
           fit.crc;
}

bool Takes(const DirTreeColumns& columns, int id, bool all)
{
    const stDirTreeColumnData* record = columns.Find(id);
    return record && record->IsAvailable() && (all || record->IsOn());
}

bool IsOn(const DirTreeColumns& columns, int id)
{
    const stDirTreeColumnData* record = columns.Find(id);
    return record && record->IsOn();
}

// The fraction is cut off: a width of 40 with a measured 50 gives 57, from 57.5.
int WidenedBy15(int width, int measured)
{
    return std::max(width, static_cast<int>(measured * 1.15));
}

} // namespace

DirTreeColumnFit FitDirTreeColumns(const DirTreeColumnFit& start, bool nameCounts,
                                   int typeStatusCount, int total)
{
    DirTreeColumnFit fit = start;
    const int count = std::clamp(typeStatusCount, 0, 2);
    if (!nameCounts)
        fit.name = 0;
    if (count == 0)
        fit.extra = 0;
    // Remembers the direction taken. Once growing or shrinking has begun the other is barred, so
    // the loop ends when left changes sign instead of swinging around total.
    enum class Step
    {
        None,
        Grew,
        Shrank
    } last = Step::None;
    // Example: total 400, name 200, extra 40 for two columns, size 60, date 80 gives left -20.
    // Each pass takes 3 off the sum, so after seven passes name is 193, extra 33 and left 1. The
    // correction makes name 194, and the final step returns 192 and 31.
    int left = total - FitSum(fit, nameCounts, count);
    bool changed = true;
    while (left != 0 && changed) {
        changed = false;
        if (left > 0 && last != Step::Shrank) {
            if (nameCounts)
                ++fit.name, changed = true;
            if (count > 0)
                ++fit.extra, changed = true;
            last = Step::Grew;
        } else if (left < 0 && last != Step::Grew) {
            if (fit.name > kMinName)
                --fit.name, changed = true;
            if (fit.extra > kMinExtra)
                --fit.extra, changed = true;
            if (fit.crc > kMinCrc)
                --fit.crc, changed = true;
            last = Step::Shrank;
        }
        if (changed)
            left = total - FitSum(fit, nameCounts, count);
    }
    // What a last step overshot goes back toward total: into the name when it takes
    // part, else shared by Type and Status; a shrink stops at the minimums.
    if (left != 0 && nameCounts)
        fit.name = std::max(fit.name + left, std::min(fit.name, kMinName));
    else if (left != 0 && count > 0)
        fit.extra = std::max(fit.extra + left / count, std::min(fit.extra, kMinExtra));
    // Applied to both without a check, so a name at its minimum of 80 returns as 78, and a part
    // that was set to 0 returns as -2. The caller skips widths that are not positive.
    fit.name -= 2;
    fit.extra -= 2;
    return fit;
}

std::vector<DirTreeColumnWidth> LayOutDirTreeColumns(const DirTreeColumns& columns,
                                                     const DirTreeLayoutInput& input)
{
    using C = DirTreeColumns;
    const int order[] = {C::kName, C::kSize, C::kDate, C::kAction, C::kCRC, C::kType, C::kStatus};
    int taking = 0;
    for (int id : order)
        taking += Takes(columns, id, input.all) ? 1 : 0;
    if (taking == 0)
        return {};
    const int width = input.available - 10;
    // For a pane of 310 pixels and three columns, width is 300 and average 100, which gives a name
    // estimate of 166 and 50 for Type and Status. A pane below 10 pixels makes width negative and
    // ends at the check below.
    const int average = width / taking;
    if (average < 10)
        return {};
    const int nameEstimate = static_cast<int>(average / 1.5 + average);
    const int extraEstimate = average - (average + 1) / 2;

    DirTreeColumnFit start;
    start.name = nameEstimate;
    start.extra = input.maxStatusWidth + input.maxTypeWidth;
    start.size = input.measured.size;
    start.date = input.measured.date;
    start.action = input.measured.action;
    start.crc = input.measured.crc;
    const bool nameCounts = input.all || IsOn(columns, C::kName);
    const int typeStatus = input.all ? 2 : IsOn(columns, C::kType) + IsOn(columns, C::kStatus);
    const DirTreeColumnFit fit = FitDirTreeColumns(start, nameCounts, typeStatus, width);

    struct Planned
    {
        int id, stored, position, applied;
    };
    std::vector<Planned> planned;
    int sum = 0;
    int first = 0;
    // The order of this walk fixes the order of the result and decides which column supplies
    // first. CRC has to be switched on even when all is set.
    for (int id : order) {
        const bool on = IsOn(columns, id);
        if (!(input.all || on) || (id == C::kCRC && !on))
            continue;
        const int estimate = id == C::kName     ? fit.name
                             : id == C::kSize   ? fit.size
                             : id == C::kDate   ? fit.date
                             : id == C::kAction ? fit.action
                             : id == C::kCRC    ? fit.crc
                                                : extraEstimate;
        int stored = 0;
        int position = 0;
        if (on) {
            // Find cannot return null here, because IsOn has just found the same record.
            const stDirTreeColumnData* record = columns.Find(id);
            stored = record->width > 0 ? record->width : std::max(estimate, 0);
            position = record->position;
        }
        // A column that is off has a stored width of 0, so with useStored it drops out at the next
        // check.
        const int chosen = input.useStored ? stored : estimate;
        if (chosen <= 0)
            continue;
        if (planned.empty())
            first = chosen;
        // Without autoResize the stored width is applied, though name, CRC, Type and Status still
        // enter the sum with the chosen one.
        const int applied = input.autoResize ? chosen : stored;
        if (id == C::kName || id == C::kCRC)
            sum += chosen;
        else if (id == C::kType)
            sum = static_cast<int>(sum + std::max<double>(chosen, input.maxTypeWidth * 1.15));
        else if (id == C::kStatus)
            sum = static_cast<int>(sum + std::max<double>(chosen, input.maxStatusWidth * 1.15));
        else
            sum += applied;
        planned.push_back({id, stored, position, applied});
    }
    const int rest = width - sum;
    // Spare room goes to a single column at position 0 whose width is about to change: with first
    // 150 and rest 20 it gets 170. Without autoResize the applied and stored widths are equal, so
    // no column qualifies.
    if (!input.useStored && !planned.empty() && first > 0 && rest >= 3) {
        for (Planned& column : planned)
            if (column.applied != column.stored && column.position == 0) {
                column.applied = first + rest;
                break;
            }
    }
    std::vector<DirTreeColumnWidth> widths;
    for (const Planned& column : planned) {
        int applied = column.applied;
        // Type and Status are widened after the spare room was shared out; the sum above has
        // already allowed for the 15 percent.
        if (input.autoResize && column.id == C::kType)
            applied = WidenedBy15(applied, input.maxTypeWidth);
        else if (input.autoResize && column.id == C::kStatus)
            applied = WidenedBy15(applied, input.maxStatusWidth);
        widths.push_back({column.position, applied, !input.useStored});
    }
    return widths;
}
