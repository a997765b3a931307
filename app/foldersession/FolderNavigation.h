// The next and previous difference commands of a folder session: they move a
// highlight from one differing row to the next across the side views, over the list
// of shown rows the views were filled with. A click in a side view makes the next
// command start from the clicked row. User-interface thread.
#pragma once

class FolderSessionHost;

class FolderNavigation
{
public:
    FolderNavigation(FolderSessionHost& host, bool threeWay) : m_host(host), m_threeWay(threeWay) {}

    // 0, or -1 when there was nothing to move to. selected: the item selected in side
    // 1's view.
    int GetNextTreeListItem(long selected);
    int GetPreTreeListItem(long selected);
    // A click in a side view.
    void Restart() { m_restart = true; }
    // The views were emptied: the remembered items are gone.
    void Forget();
    bool HasNext() const { return m_hasNext; }
    bool HasPrevious() const { return m_hasPrevious; }
    // The entry highlighted last (-1: none; the list's size: past its end).
    long Current() const { return m_current; }

private:
    long Find(long selected) const;
    void Highlight(long index);

    FolderSessionHost& m_host;
    bool m_threeWay;
    bool m_restart = false;
    long m_current = -1;
    long m_item[3] = {0, 0, 0};
    int m_colour[3] = {0, 0, 0};
    bool m_hasNext = false;
    bool m_hasPrevious = false;
};
