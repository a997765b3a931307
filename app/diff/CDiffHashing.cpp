// Hashing of the compared lines under the ignore options into equivalence classes
// shared by both sides, with the ignore flag of each line.
#include "diff/CDiff.h"

#include "diff/CDiffHost.h"
#include "diff/FirstSideCursor.h"
#include "diff/detail/ComparedText.h"
#include "diff/stTMSIgnoreOptions.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

bool StartsWith(const char* text, std::size_t length, const std::string& pattern)
{
    return !pattern.empty() && length >= pattern.size() &&
           std::memcmp(text, pattern.data(), pattern.size()) == 0;
}

std::string Utf8(const wxString& text)
{
    if (text.empty()) // most rules are unset: no conversion to run
        return std::string();
    const wxScopedCharBuffer bytes = text.utf8_str();
    return std::string(bytes.data(), bytes.length());
}

} // namespace

void CDiff::LoadLineRules()
{
    const stTMSIgnoreOptions& options = m_pFrame->GetIgnoreOptions();
    const std::string patterns[5] = {Utf8(options.m_linesStartingWith),
                                     Utf8(options.m_linesContaining),
                                     Utf8(options.m_linesEndingWith),
                                     Utf8(options.m_ignoreFromText), Utf8(options.m_ignoreToText)};
    std::copy(std::begin(patterns), std::end(patterns), m_patterns);
    m_bLineRules = !patterns[0].empty() || !patterns[1].empty() || !patterns[2].empty();
    m_bIgnoreBlank = options.m_ignoreBlankLines != 0;
}

int CDiff::HashAllLines(stFileData& side1, stFileData& side2)
{
    LoadLineRules();
    int code = 0;
    try {
        const long long capacity =
            static_cast<long long>(side1.allocatedLines) + side2.allocatedLines + 1;
        // Room for a class a line; files of repeated lines fill little of it.
        m_classes.Start(static_cast<size_t>(capacity), true);
        m_classes.Resize(1); // class 0 is never used
        m_apartClasses[0] = m_apartClasses[1] = 0;
        // Two versions of a file share most lines: room for the longer side's lines
        // and a quarter more keeps the table small; a pair sharing little grows it.
        const long long distinct =
            std::max(side1.allocatedLines, side2.allocatedLines) * 5LL / 4 + 1;
        m_classSlots.Start(static_cast<size_t>(distinct));
        if (HashLines(0, side1) != 0 || HashLines(1, side2) != 0)
            code = kDiffOutOfMemory;
        side1.classCount = side2.classCount = static_cast<int>(m_classes.Size());
    } catch (const std::bad_alloc&) {
        code = kDiffOutOfMemory;
    }
    m_classes.Release();
    m_classSlots.Release();
    return code;
}

int CDiff::HashLines(int side, stFileData& data)
{
    Phase phase(*this, 0,
                side == 0 ? wxTRANSLATE("Build hash table for left file.")
                          : wxTRANSLATE("Build hash table for right file."));
    const int count = std::max(0, data.lineCount - data.prefix - data.endCount);
    if (!StartLineArrays(side, data))
        return kDiffOutOfMemory;
    // Lines are hashed a batch at a time, ahead of their lookups, so that the
    // table's cache misses of a batch overlap.
    constexpr int kBatch = 16;
    HashedLine batch[kBatch];
    int batched = 0;
    // The class of the batch's last line goes back; 0 for none.
    const auto lookUp = [&] {
        HashBatch(batch, batched);
        int klass = 0;
        for (int i = 0; i < batched; ++i)
            data.classes.PushBack(klass = ClassOf(batch[i]));
        batched = 0;
        return klass;
    };
    std::unique_ptr<FirstSideCursor> cursor;
    if (side == 1)
        cursor = std::make_unique<FirstSideCursor>(m_filter, m_file[0].firstCompared,
                                                   m_file[0].hashedLines, m_file[0].classes);
    // The cursor follows each class the table gives while it matches, and each
    // batch's last one while it pauses.
    const auto follow = [&](int klass) {
        if (!cursor || klass <= 0)
            return;
        cursor->Follow(klass, m_classes[static_cast<size_t>(klass)].Item());
    };
    bool blockOpen = false;
    const bool anyRule = AnyLineRule();
    int visited = 0;
    for (LineTableItem* item = data.firstCompared; item && visited < count;
         item = item->next, ++visited) {
        if (!phase.StepLine(visited))
            return kDiffOutOfMemory;
        int length = 0;
        const char* text = zdDiffDetail::ComparedText(item, length);
        if (!text)
            break;
        HashedLine& line = batch[batched];
        line.text = text;
        line.length = static_cast<std::size_t>(length);
        line.crOnly = IsCROnly(item->flags);
        line.item = item;
        if (anyRule)
            m_ignore[side].Set(static_cast<size_t>(visited),
                               LineIgnoreFlag(text, line.length, line.crOnly, blockOpen));
        // An unterminated last line matches only another one.
        line.apart = data.prefix + visited + 1 == data.lineCount &&
                     (length == 0 || text[length - 1] != '\n') &&
                     !m_filter.IgnoresLineTerminators() && !m_filter.ColumnRule();
        if (batched == 0 && cursor && cursor->Trying() && !line.apart) {
            if (const int klass = cursor->Match(text, line.length, line.crOnly)) {
                data.classes.PushBack(klass);
                continue;
            }
            batched = 1;
            follow(lookUp());
            continue;
        }
        if (++batched == kBatch) {
            follow(lookUp());
            if (cursor)
                cursor->Resume();
        }
    }
    lookUp();
    data.hashedLines = visited;
    phase.Complete();
    return 0;
}

bool CDiff::StartLineArrays(int side, stFileData& data)
{
    const auto expected = static_cast<size_t>(std::max(0, data.allocatedLines));
    return data.classes.Start(m_arrayPlace, expected) &&
           m_ignore[side].Start(m_arrayPlace, AnyLineRule() ? expected : 0);
}

unsigned char CDiff::LineIgnoreFlag(const char* text, std::size_t length, bool crOnly,
                                    bool& blockOpen) const
{
    const bool blank = m_bIgnoreBlank && m_filter.IsBlank(text, length, crOnly);
    bool inBlock = false;
    if (blockOpen) {
        inBlock = true;
        if (StartsWith(text, length, m_patterns[4]))
            blockOpen = false;
    } else if (StartsWith(text, length, m_patterns[3])) {
        // Without an end pattern the block runs to the end of the compared region.
        blockOpen = inBlock = true;
    }
    if (blank)
        return kBlank;
    if (inBlock)
        return kIgnored;
    if (!m_bLineRules)
        return kCompared;
    for (unsigned char type = 1; type <= 3; ++type) {
        const std::string& pattern = m_patterns[type - 1];
        if (IgnoreWholeLine(type, pattern.data(), pattern.size(), text, length))
            return kIgnored;
    }
    return kCompared;
}

void CDiff::HashBatch(HashedLine* lines, int count)
{
    for (int at = 0; at < count;) {
        const bool four = at + 4 <= count && m_filter.Plain() &&
                          std::none_of(lines + at, lines + at + 4,
                                       [](const HashedLine& line) { return line.crOnly; });
        if (four) {
            const char* texts[4];
            std::size_t lengths[4];
            std::uint32_t hashes[4];
            for (int i = 0; i < 4; ++i) {
                texts[i] = lines[at + i].text;
                lengths[i] = lines[at + i].length;
            }
            CDiffLineFilter::HashFour(texts, lengths, hashes);
            for (int i = 0; i < 4; ++i) {
                lines[at + i].hash = hashes[i];
                lines[at + i].hashed = lengths[i];
            }
        } else {
            HashedLine& line = lines[at];
            line.hash = m_filter.Hash(line.text, line.length, line.crOnly, line.hashed);
        }
        for (int end = at + (four ? 4 : 1); at < end; ++at)
            m_classSlots.Prefetch(lines[at].hash);
    }
}

int CDiff::ClassOf(const HashedLine& line)
{
    static_assert(sizeof(stEqvClass) == 6, "a class record packs its pointer");
    const int fresh = static_cast<int>(m_classes.Size());
    const auto same = [&](int index) {
        const bool apart = index == m_apartClasses[0] || index == m_apartClasses[1];
        if (apart != line.apart)
            return false;
        const LineTableItem* founder = m_classes[static_cast<size_t>(index)].Item();
        int length = 0;
        const char* text = zdDiffDetail::ComparedText(founder, length);
        const bool crOnly = IsCROnly(founder->flags);
        // Most lines: their bytes are what is compared, without a call for it.
        if (m_filter.Plain() && !crOnly && !line.crOnly)
            return static_cast<std::size_t>(length) == line.length &&
                   std::memcmp(text, line.text, line.length) == 0;
        // The founder's count of compared bytes is not kept: the line's stands in.
        return m_filter.GetTextCompareIgnore(text, line.text, line.hashed, line.hashed,
                                             static_cast<std::size_t>(length), line.length, crOnly,
                                             line.crOnly);
    };
    const int found = m_classSlots.FindOrAdd(line.hash, fresh, same,
                                             [this](int index) { return HashOfClass(index); });
    if (found == fresh) {
        m_classes.PushBack(stEqvClass{line.item});
        KeepClassKey(line.hash, line.hashed, line.apart);
        if (line.apart)
            m_apartClasses[m_apartClasses[0] != 0 ? 1 : 0] = fresh;
    }
    return found;
}

std::uint32_t CDiff::HashOfClass(int index)
{
    const LineTableItem* founder = m_classes[static_cast<size_t>(index)].Item();
    int length = 0;
    const char* text = zdDiffDetail::ComparedText(founder, length);
    std::uint64_t hashed = 0;
    return m_filter.Hash(text, static_cast<std::size_t>(length), IsCROnly(founder->flags), hashed);
}
