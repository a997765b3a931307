// The check-box tree of one server side's download folder, offered for upload: every
// file and folder there, the ones waiting to be uploaded ticked and marked changed.
// Ticking or clearing a folder does the same to all below it; every folder then shows
// checked, partly checked or unchecked by the files below it. Folders come before
// files, each by exact character order of the names. One thread.
#pragma once

#include "FolderSynchronization/RemoteSyncSide.h"

#include <functional>
#include <list>
#include <set>
#include <vector>
#include <wx/string.h>

class UploadCandidateTree
{
public:
    enum State
    {
        kUnchecked = 0,
        kPartly = 1,
        kChecked = 2
    };
    struct Node
    {
        wxString name;
        wxString path; // below the download folder, "/" separated; empty for the root
        bool folder = false;
        bool changed = false; // waiting to be uploaded
        int state = kUnchecked;
        std::vector<size_t> children;
    };
    static constexpr size_t kRoot = 0;

    UploadCandidateTree() { Clear(); }

    // Lists folder below the root. A symbolic link is listed as the file it is, never
    // entered. False when folder cannot be read.
    bool Load(const wxString& folder, const std::set<wxString>& waiting);
    size_t Count() const { return m_nodes.size(); }
    const Node& At(size_t node) const { return m_nodes[node]; }
    // The index of the node's image among the ten check-box images.
    int ImageIndex(size_t node) const;

    void SetChecked(size_t node, bool check);
    // Unchecked becomes checked; checked and partly checked become unchecked.
    void Toggle(size_t node) { SetChecked(node, m_nodes[node].state == kUnchecked); }
    // The ticked items below the root in the tree's order, a folder before what is in
    // it; a folder with ticked items below it is itself one.
    std::list<RemoteItem> Ticked() const;
    // The items sent: unticked and no longer marked changed.
    void Sent(const std::set<wxString>& paths);

private:
    // The root alone.
    void Clear();
    void LoadFolder(const std::string& local, size_t parent, const std::set<wxString>& waiting);
    void Sort(size_t node);
    void Give(size_t node, int state);
    // Recomputes the folders below node; the checked (4), partly (2) and unchecked (1)
    // flags of the leaves below it.
    int Leaves(size_t node);
    void Recompute();
    void Walk(size_t node, std::list<RemoteItem>& items) const;

    std::vector<Node> m_nodes;
};
