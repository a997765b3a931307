#include "folderview/model/FolderColumnLayout.h"

#include <algorithm>

namespace {

constexpr int kLayoutOrder[] = {ZD_COL_NAME, ZD_COL_SIZE, ZD_COL_DATE,  ZD_COL_ACTION,
                                ZD_COL_CRC,  ZD_COL_TYPE, ZD_COL_STATUS};

int Scaled(int width, double factor)
{
    return static_cast<int>(width * factor);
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
    if (w.name >= 81) {
        --w.name;
        changed = true;
    }
    if (w.shared >= 31) {
        --w.shared;
        changed = true;
    }
    if (w.crc >= 51) {
        --w.crc;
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
    if (columns.IsColOn(ZD_COL_SIZE))
        w.size = Scaled(input.sizeProbe, 1.6);
    if (columns.IsColOn(ZD_COL_DATE))
        w.date = Scaled(input.dateProbe, 1.4);
    if (columns.IsColOn(ZD_COL_ACTION))
        w.action = Scaled(input.actionProbe, 1.2);
    if (columns.IsColOn(ZD_COL_CRC))
        w.crc = input.crcProbe;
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

int FolderNameFloor(const FolderLayoutInput& input, int total)
{
    return std::clamp(input.widestName, kFolderNameFloor, std::max(kFolderNameFloor, total / 2));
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
    if (s < 10)
        return out;
    FolderFitWidths fit;
    fit.name = static_cast<int>(s / 1.5 + s);
    fit.shared = input.widestStatus + input.widestType;
    FitFolderColumns(columns, input, total, fit);
    if (columns.IsColOn(ZD_COL_NAME))
        fit.name = std::max(fit.name, FolderNameFloor(input, total));
    const int half = s - s / 2;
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
        int id, position, candidate, applied, stored;
    };
    std::vector<Part> parts;
    int sum = 0;
    for (int id : kLayoutOrder) {
        const stDirTreeColumnData* column = columns.Find(id);
        if (!column || !columns.IsColOn(id) || column->position < 0)
            continue;
        const int stored = column->width > 0 ? column->width : computed(id);
        const int candidate = input.storedWidths ? stored : computed(id);
        if (candidate <= 0)
            continue;
        const int applied = input.autoResize ? candidate : stored;
        parts.push_back({id, column->position, candidate, applied, stored});
        if (id == ZD_COL_NAME || id == ZD_COL_CRC)
            sum += candidate;
        else if (id == ZD_COL_TYPE)
            sum += Scaled(std::max(candidate, input.widestType), 1.15);
        else if (id == ZD_COL_STATUS)
            sum += Scaled(std::max(candidate, input.widestStatus), 1.15);
        else
            sum += applied;
    }
    if (!input.storedWidths && !parts.empty() && total - sum >= 3) {
        for (Part& part : parts) {
            if (part.position == 0 && part.applied != part.stored)
                part.applied = part.candidate + (total - sum);
        }
    }
    for (const Part& part : parts) {
        int width = part.applied;
        if (input.autoResize && part.id == ZD_COL_TYPE)
            width = std::max(width, Scaled(input.widestType, 1.15));
        if (input.autoResize && part.id == ZD_COL_STATUS)
            width = std::max(width, Scaled(input.widestStatus, 1.15));
        out.push_back({part.position, width, !input.storedWidths});
    }
    return out;
}
