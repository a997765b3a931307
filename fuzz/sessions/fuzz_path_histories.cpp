// The path histories come from the settings file. Input: the main settings file, a
// zero byte, a byte of switches, then a session's paths, one per line. Every list
// must read within its stored count, survive its own write, and take a session's
// paths as its newest entries.
#include "driver/FuzzInput.h"
#include "driver/SettingsInput.h"
#include "sessions/PathHistories.h"

#include <wx/log.h>

#include <vector>

namespace {

// Copies the entries from head to tail. The checks below count on that order, since a history
// keeps its newest entry at the head.
std::vector<wxString> Entries(zdxList<wxString>& list)
{
    std::vector<wxString> entries;
    for (__zdxNode at = list.HeadPosition(); at; at = list.NextPosition(at))
        entries.push_back(list.ElementAt(at));
    return entries;
}

// The side must be 1 to 3 and the folder 0 or 1, as both index the table unchecked. Side 2 with
// folder 1 gives lists[1][1], the second folder list.
const wxArrayString& StoredList(zdConfig& settings, unsigned char side, int folder)
{
    wxArrayString* lists[2][3] = {
        {&settings.m_historyFile1Paths, &settings.m_historyFile2Paths,
         &settings.m_historyFile3Paths},
        {&settings.m_historyDir1Paths, &settings.m_historyDir2Paths, &settings.m_historyDir3Paths}};
    return *lists[folder][side - 1];
}

void CheckBlockRoundTrip(PathHistories& histories, unsigned char side, int folder)
{
    zdxList<wxString>& history = *histories.History(side, folder);
    const std::vector<wxString> before = Entries(history);
    const wxString block = wxString::Format("m_slHistory%u", static_cast<unsigned>(side));
    histories.WriteHistoryBlock(folder, &history, block, false);
    zdxList<wxString> again;
    histories.ReadHistoryBlock(folder, &again, block);
    const std::vector<wxString> after = Entries(again);
    // This has to come before the comparison below, which is given no end for the older entries: a
    // longer list read back would run past them. A list over the limit keeps only its first
    // entries, so what was read is compared with the front of what was there.
    FUZZ_CHECK(after.size() == std::min<size_t>(before.size(), kHistoryMaxEntries));
    FUZZ_CHECK(std::equal(after.begin(), after.end(), before.begin()));
}

void CheckSession(PathHistories& histories, unsigned char side, int folder,
                  const std::vector<wxString>& paths, int filterFlag, const wxString& filter)
{
    zdxList<wxString> session;
    for (const wxString& path : paths)
        session.AddTail(path);
    histories.SetHistoryDataFromSession(side, folder, &session, filterFlag, filter);
    const std::vector<wxString> history = Entries(*histories.History(side, folder));
    // With the filter on, a path may be left out, so nothing is asked of it. The text "<clear
    // history>" is exempt too, as it need not turn up as an entry.
    for (const wxString& path : paths)
        if (!filterFlag && path != "<clear history>")
            FUZZ_CHECK(std::find(history.begin(), history.end(), path) != history.end());

    // A session gets the history oldest first, so it is compared backwards. Giving both ends makes
    // a difference in length fail as well.
    zdxList<wxString> back;
    histories.GetHistoryDataToSession(side, folder, &back, 0, nullptr, nullptr);
    const std::vector<wxString> oldestFirst = Entries(back);
    FUZZ_CHECK(
        std::equal(oldestFirst.rbegin(), oldestFirst.rend(), history.begin(), history.end()));

    if (paths.empty())
        return;
    // Worked out from the copy taken before the removal. If three entries hold the path, two must
    // remain and 2 + 1 is 3; an empty or unknown path must leave all three.
    const bool held = !paths.front().empty() &&
                      std::find(history.begin(), history.end(), paths.front()) != history.end();
    histories.RemoveFromHistory(side, folder, paths.front(), false);
    FUZZ_CHECK(Entries(*histories.History(side, folder)).size() + (held ? 1 : 0) == history.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Keeps wxWidgets log messages from malformed settings quiet until the function returns.
    wxLogNull quiet;
    FuzzInput input(data, size);
    zdConfig& settings = settings_input::Load(input.Field('\0'), std::string());
    const std::uint8_t switches = input.Byte();
    std::vector<wxString> paths;
    while (!input.Empty())
        paths.push_back(TextOf(input.Field()));

    PathHistories histories(settings);
    histories.ReadHistory();
    for (int folder = 0; folder <= 1; ++folder)
        for (unsigned char side = 1; side <= 3; ++side) {
            const int stored = static_cast<int>(StoredList(settings, side, folder).GetCount());
            FUZZ_CHECK(static_cast<int>(Entries(*histories.History(side, folder)).size()) <=
                       stored);
            CheckBlockRoundTrip(histories, side, folder);
        }
    // Sides run from 1 to 3, so the numbers just outside must give no list.
    FUZZ_CHECK(histories.History(0, 0) == nullptr && histories.History(4, 1) == nullptr);

    // The side uses the whole byte, the other choices single bits. For 0x0D, 13 % 3 is 1, so side
    // 2; bit 2 picks the folder lists and bit 3 turns the filter on.
    const unsigned char side = 1 + switches % 3;
    const int folder = (switches >> 2) & 1;
    CheckSession(histories, side, folder, paths, (switches >> 3) & 1,
                 paths.empty() ? wxString() : paths.back());
    // An empty path on the list of the other kind, which CheckSession did not touch, with either
    // value of the last flag.
    histories.RemoveFromHistory(side, 1 - folder, wxString(), (switches >> 4) & 1);
    if (switches & 0x20)
        histories.WriteHistory(false);
    settings_input::Clear();
    return 0;
}
