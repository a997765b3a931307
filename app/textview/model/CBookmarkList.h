// The bookmarks of one compare window: named marks on real lines of the files its
// panes show. The panes add and remove them, the painter asks which lines carry one,
// the bookmark list moves them with the lines when a merge or an in-place edit shifts
// the file, puts them back as those are undone, and renumbers their panes when panes
// are swapped.
//
// Each bookmark has an id of its own, so a list that shows two bookmarks of the same
// title acts on the one the user chose; the title lookups act on the oldest.
// User-interface thread only.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

struct stEditUndoItem;

class CBookmarkList
{
public:
    struct list_item
    {
        std::int64_t id = 0;
        wxString title;
        wxString file;
        std::int64_t line = 0; // real line from 1; -1 dropped by a merge an undo may revive
        wxString lineText;
        int pane = 0;         // the pane that shows the bookmark's file now
        int creationPane = 0; // the pane the bookmark was added in, kept with pane
        int viewMode = 1;     // the active pair when it was added
    };

    CBookmarkList() = default;
    virtual ~CBookmarkList() = default;

    // Appends a bookmark; an empty title becomes "Bookmark " and the next number.
    // The new bookmark's id.
    std::int64_t add(const wxString& title, const wxString& file, std::int64_t line,
                     const wxString& lineText, int pane, int creationPane, int viewMode);
    std::int64_t count() const { return static_cast<std::int64_t>(m_items.size()); }
    // Every bookmark in the order added.
    const std::vector<list_item>& items() const { return m_items; }

    // The first bookmark with exactly this title; null when none.
    const list_item* get(const wxString& title) const;
    const list_item* getById(std::int64_t id) const;
    // Removes the first bookmark with this title / this file and line / this id; 1.
    int remove(const wxString& title);
    int remove(const wxString& file, std::int64_t line);
    int removeById(std::int64_t id);
    void setTitle(const wxString& oldTitle, const wxString& newTitle);
    void setTitleById(std::int64_t id, const wxString& newTitle);
    // 1 when a bookmark of this file has this line, was added in pane (-1: any) and
    // has a pane.
    int is_there(const wxString& file, std::int64_t line, int pane) const;
    // Removes every bookmark; the name counter keeps counting.
    void remove_all();

    // After panes were swapped (flip 1: panes 1 and 2, 2: panes 2 and 3, 3: panes 1 and
    // 3) with the window's new numbers of panes 1 to 3: every bookmark follows its file.
    void update_location(int pane1, int pane2, int pane3, int flipType);
    // The new pane number for a creation pane after a flip; -1 for another flip type.
    static int SetPaneNum(int pane, int flipType, int pane1, int pane2, int pane3);
    // The flip type of exchanging panes first and second (either order): 1 for panes 1
    // and 2, 2 for 2 and 3, 3 for 1 and 3; 0 for any other two.
    static int FlipType(int first, int second);

    // The lines between before and after (both excluded) of file were replaced by
    // newCount lines: bookmarks inside are dropped, later ones move. A dropped bookmark
    // stays in the list (line -1) while an undo can still bring it back.
    void apply_merge(const wxString& file, std::int64_t before, std::int64_t after,
                     std::int64_t newCount);
    // One block of a merge that changed a file at several places.
    struct merged_lines
    {
        std::int64_t before = 0;
        std::int64_t after = 0;
        std::int64_t newCount = 0;
    };
    // apply_merge for every block of one merge at once, the blocks in ascending order
    // and numbered as the file stood before the merge; one undo takes them all back.
    void apply_merges(const wxString& file, const std::vector<merged_lines>& blocks);
    // Lines after line of file moved by delta.
    void apply_merge_LineMode(const wxString& file, std::int64_t line, std::int64_t delta);
    // The bookmarks the newest merge not yet undone moved or dropped go back; merges
    // are undone newest first, as far back as they were made.
    void undo_last_merge();

    // One in-place edit of file, its steps in the order they were made (the edit-undo
    // records of one action): bookmarks below an inserted or deleted line move with
    // their text; one on a deleted line moves to the line it was joined to.
    void apply_edit(const wxString& file, const std::vector<stEditUndoItem>& steps);
    // The edit whose steps carried this group id was undone: if it is the newest edit
    // not yet undone, its bookmarks go back.
    void undo_edit(unsigned group);

private:
    // The lines a merge or an edit moved bookmarks from, by bookmark id.
    struct saved_lines
    {
        unsigned group = 0; // the edit's group id; 0 for merges
        std::vector<std::pair<std::int64_t, std::int64_t>> lines;
        void save(const list_item& item);
    };

    list_item* find(const wxString& title);
    void Restore(const saved_lines& saved);
    // Removes dropped bookmarks no undo can bring back any more.
    void ForgetDropped();

    std::vector<list_item> m_items;
    std::vector<saved_lines> m_merges; // oldest first
    std::vector<saved_lines> m_edits;  // oldest first
    std::int64_t m_nameCounter = 1;
    std::int64_t m_nextId = 1;
};
