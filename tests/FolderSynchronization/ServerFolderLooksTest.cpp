#include "FolderSynchronization/ServerFolderLooks.h"

#include <gtest/gtest.h>

namespace {

using zdPlatform::EntryKind;
using zdPlatform::ItemFacts;

// A server side whose folders are a table; each listing asked is recorded.
class TabledSide : public RemoteSyncSide
{
public:
    std::map<wxString, std::map<wxString, ItemFacts>> folders;
    std::vector<wxString> asked;

    bool Look(const wxString& path, std::map<wxString, ItemFacts>& entries, wxString& error,
              const Stop&) override
    {
        asked.push_back(path);
        const auto found = folders.find(path);
        if (found == folders.end()) {
            error = "no such folder";
            return false;
        }
        entries = found->second;
        return true;
    }
    wxString DownloadFolder() const override { return wxString(); }
    wxString Address() const override { return wxString(); }
    bool Fetch(const RemoteItem&, wxString&, const Stop&) override { return false; }
    bool Apply(const std::list<RemoteItem>&, bool, std::vector<RemoteItemResult>&, wxString&,
               const Stop&) override
    {
        return false;
    }
    void Hold(const std::list<RemoteItem>&) override {}
    std::set<wxString> Waiting() const override { return {}; }
    bool Deleted(const wxString&) const override { return false; }
    void KeepBack(const wxString&, const ComparedTarget&) override {}
    void Release(const wxString&) override {}
};

ItemFacts Kind(EntryKind kind)
{
    ItemFacts facts;
    facts.kind = kind;
    return facts;
}

TEST(ServerFolderLooks, EachFolderIsAskedOnceAndAFolderItsParentLacksHoldsNothing)
{
    const struct
    {
        const char* name;
        std::vector<const char*> looks; // in this order
        const char* listed;             // per look: "entries" count, or "-" not listed
        const char* asked;              // the server's listings, in order
        bool served = true;             // false: the server folder itself is gone
    } cases[] = {
        // A new tree: failed listings up to a folder that lists, then nothing more.
        {"new tree", {"new/a", "new/b", "new/b/c", "new"}, "0 0 0 0", "new/a new /"},
        {"there", {"old", "old"}, "2 2", "old"},
        {"deep new", {"old/x/y/z"}, "0", "old/x/y/z old/x/y old/x old"},
        // Listed by its parent yet not listable: the failure stands.
        {"unreadable", {"old/locked"}, "-", "old/locked old"},
        // A file where a folder should be: not absent, the failure stands.
        {"file in the way", {"old/file/x"}, "-", "old/file/x old/file old"},
        {"root gone", {"", "a"}, "- -", "/ a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TabledSide side;
        side.folders[""] = {{"old", Kind(EntryKind::Folder)}};
        side.folders["old"] = {{"locked", Kind(EntryKind::Folder)},
                               {"file", Kind(EntryKind::File)}};
        if (!c.served)
            side.folders.clear();
        ServerFolderLooks looks(side, {});
        wxString listed;
        for (const char* folder : c.looks) {
            wxString why;
            const ServerFolderLooks::Entries* entries = looks.Look(folder, why);
            listed += (listed.empty() ? "" : " ") +
                      (entries ? wxString::Format("%zu", entries->size()) : wxString("-"));
            EXPECT_EQ(why.empty(), entries != nullptr) << folder;
        }
        wxString asked;
        for (const wxString& folder : side.asked)
            asked += (asked.empty() ? "" : " ") + (folder.empty() ? wxString("/") : folder);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(asked, c.asked);
    }
}

} // namespace
