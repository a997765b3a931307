// The remote tree against a manager whose workers run over the recording fake: what
// it shows for each listing, which commands it queues, and that work it does later
// never touches items that are gone, nor reaches a tree that is gone.
#include "RemoteWindowsFixture.h"

#include "support/ScriptedPrompts.h"

#include "Net/events/AccountEventData.h"
#include "Net/events/NetEventData.h"
#include "Net/events/NetEventIds.h"
#include "Net/events/NetEvents.h"
#include "Net/wx/NetTreeControl.h"
#include "Net/wx/NetTreeItemData.h"

#include <vector>

namespace {

// The fixture for the tree's tests. The frame owns each tree as its parent, and the tree member
// only points to the latest one, so a test that needs a second tree destroys the first before
// calling MakeTree again.
class RemoteTree : public RemoteWindowsFixture
{
protected:
    orv::NetTreeControl* MakeTree()
    {
        tree = new orv::NetTreeControl(manager.get(), frame);
        tree->SetSize(frame->GetClientSize());
        // The subscription goes by the tree's own handler name, the same name that answers carry
        // to find their way back to it.
        manager->RegisterForEvents(tree->GetHandlerName(), tree,
                                   {orv::orvID_NET_ACCOUNTS_ALL, orv::orvID_NET_PROTOCOL_ALL});
        return tree;
    }

    // Takes the direct children only, from top to bottom, so comparing the result checks the order
    // as well as the names.
    std::vector<wxString> Labels(const wxTreeItemId& parent) const
    {
        std::vector<wxString> labels;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(parent, cookie); child.IsOk();
             child = tree->GetNextChild(parent, cookie))
            labels.push_back(tree->GetItemText(child));
        return labels;
    }

    // The listing that expanding the account gets, then the expansion, until its
    // answer is shown.
    void ListAccount(const wxString& folder, const orv::FileItemList& entries)
    {
        // The fake is prepared before the expansion, since the worker may answer as soon as events
        // are handled. Both values stay until changed, so a test that opens another folder sets
        // both again.
        Fake("A").currentFolder = folder;
        Fake("A").listing = entries;
        const wxTreeItemId account = tree->GetAccountItem("A");
        tree->Expand(account);
        // A failed ASSERT leaves only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(ProcessEventsUntil([&] { return !ShowsWaiting(account); }));
    }

    // The waiting line is recognised by its exact text, so this label has to change together with
    // the one the tree shows.
    bool ShowsWaiting(const wxTreeItemId& parent) const
    {
        for (const wxString& label : Labels(parent))
            if (label == "Retrieving directory listing...")
                return true;
        return false;
    }

    // A label that is not there gives an item whose IsOk is false, which the tests use to check
    // that an entry is absent.
    wxTreeItemId Child(const wxTreeItemId& parent, const wxString& label) const
    {
        return tree->FindChildByLabel(parent, label);
    }

    // The command is handled before this returns, but work that the tree puts off still needs
    // events to be processed.
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        tree->GetEventHandler()->ProcessEvent(event);
    }

    // Ends a label edit as the toolkit reports it.
    bool EndEdit(const wxTreeItemId& item, const wxString& label)
    {
        // A veto from the tree's handler is what makes IsAllowed false. The event is made by hand
        // with no editor open, so the result tells only what the tree decided.
        wxTreeEvent event(wxEVT_TREE_END_LABEL_EDIT, tree, item);
        event.SetLabel(label);
        tree->GetEventHandler()->ProcessEvent(event);
        return event.IsAllowed();
    }

    // A successful answer for account A. It names no handler, because Deliver passes it straight
    // to the tree and not through the manager.
    orv::NetEventData Listing(const wxString& folder, const orv::FileItemList& entries)
    {
        orv::NetEventData answer;
        answer.accountId = "A";
        answer.success = true;
        answer.remoteInfo = folder;
        answer.items = entries;
        return answer;
    }

    // Bypasses the workers and the manager, so the answer has been handled when this returns. That
    // lets a test place it exactly between two other steps.
    void Deliver(int id, const orv::NetEventData& answer)
    {
        orvCommandEvent event(orvEVT_NET_PROTOCOL_EVENT, id);
        event.SetClientObject(new orv::NetEventData(answer));
        tree->GetEventHandler()->ProcessEvent(event);
    }

    // These stand neither by name nor with folders first, so a tree that showed entries as
    // received would fail the order checks.
    const orv::FileItemList entries{
        Listed("b.txt", orv::FileItemTypeFile), Listed("zeta", orv::FileItemTypeDirectory),
        Listed("A.txt", orv::FileItemTypeFile), Listed("Beta", orv::FileItemTypeDirectory)};
    orv::NetTreeControl* tree = nullptr;
};

TEST_F(RemoteTree, AccountsStandByNameInCharacterOrderAndNamelessOnesAreLeftOut)
{
    SetAccounts({Account("A", "alpha"), Account("B", "Zeta"), Account("C", "")});
    MakeTree();
    // In character order Z (90) comes before a (97), so Zeta stands first; an order that ignored
    // case would put alpha first.
    EXPECT_EQ(Labels(tree->GetRootItem()), (std::vector<wxString>{"Zeta", "alpha"}));
    // Nothing has been listed yet, so the account has to claim children or it could not be
    // expanded to ask for them.
    EXPECT_TRUE(tree->ItemHasChildren(tree->GetAccountItem("A")));
}

// The server starts in /home/user: the current folder alone under the account, or
// the folders of its path with the entries under the deepest.
TEST_F(RemoteTree, AFirstExpansionShowsTheListingInTheAccountsShape)
{
    const std::vector<wxString> sorted{"Beta", "zeta", "A.txt", "b.txt"};
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId account = tree->GetAccountItem("A");
    // With display type 0 the account's first child leads to the parent folder and shows the
    // current one, followed by folders and then files.
    std::vector<wxString> currentOnly{"/home/user -> .."};
    currentOnly.insert(currentOnly.end(), sorted.begin(), sorted.end());
    EXPECT_EQ(Labels(account), currentOnly);
    EXPECT_EQ(tree->GetNetItemData(account)->m_item.remoteFolder, "/home/user");
    // The first expansion names no folder, so the leading arguments are empty and the fake's
    // current folder decides what is listed.
    EXPECT_EQ(WaitCall("A", "ListStart"), "ListStart(,,,given)");
    // Destroy deletes a child window at once, so the old tree is gone before MakeTree overwrites
    // the pointer and the accounts change.
    tree->Destroy();

    SetAccounts({Account("A", "alpha", 1)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId folderAccount = tree->GetAccountItem("A");
    const wxTreeItemId home = Child(folderAccount, "home");
    ASSERT_TRUE(home.IsOk());
    const wxTreeItemId user = Child(home, "user");
    ASSERT_TRUE(user.IsOk());
    EXPECT_EQ(Labels(user), sorted);
    EXPECT_TRUE(tree->IsExpanded(home));
    // With display type 1 the account stands for the root. An entry's remoteFolder is the folder
    // that holds it, so zeta has /home/user and not /home/user/zeta.
    EXPECT_EQ(tree->GetNetItemData(folderAccount)->m_item.remoteFolder, "/");
    EXPECT_EQ(tree->GetNetItemData(Child(user, "zeta"))->m_item.remoteFolder, "/home/user");
}

// Both failures go to the same tree in turn, so the second also shows that a new status line
// replaces the earlier one and does not join it.
TEST_F(RemoteTree, AFailedListingShowsWhyInPlaceOfTheEntries)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId account = tree->GetAccountItem("A");
    const struct
    {
        bool aborted;
        const char* shown;
    } cases[] = {{false, "Error connecting"}, {true, "Canceled"}};
    for (const auto& c : cases) {
        orv::NetEventData failed = Listing("/home/user", {});
        failed.success = false;
        // The two cases carry the same message, so only the aborted flag can turn the label from
        // an error into a cancellation.
        failed.aborted = c.aborted;
        failed.message = "The server refused the login:\ncheck the user name and password.";
        Deliver(orv::orvID_NET_PROTOCOL_LIST, failed);
        EXPECT_EQ(Labels(account), std::vector<wxString>{c.shown});
        // The whole reason is the item's tooltip, on one line.
        wxTreeItemIdValue cookie;
        // The status line is the account's only child here, hence the first. The line break after
        // "login:" has to come out as a single space in the tooltip.
        wxTreeEvent tip(wxEVT_TREE_ITEM_GETTOOLTIP, tree, tree->GetFirstChild(account, cookie));
        tree->ProcessWindowEvent(tip);
        EXPECT_EQ(tip.GetToolTip(),
                  "The server refused the login: check the user name and password.");
    }
}

// Expanding a folder listed under the account replaces that very folder: the tree
// goes on using the item after its expanding handler, so the replacement comes later.
TEST_F(RemoteTree, ExpandingAFolderOfTheCurrentFolderListsItWithoutLosingTheItem)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId account = tree->GetAccountItem("A");
    // The fake is set to the state after the move into zeta before the expansion asks for it.
    Fake("A").currentFolder = "/home/user/zeta";
    Fake("A").listing = {Listed("inner.txt", orv::FileItemTypeFile)};
    tree->Expand(Child(account, "zeta"));
    // The prefix includes the folder because the first expansion already recorded a ListStart
    // call; waiting for the bare name would end at once with that older call.
    EXPECT_EQ(WaitCall("A", "ListStart(/home/user,zeta"), "ListStart(/home/user,zeta,,given)");
    ASSERT_TRUE(ProcessEventsUntil([&] { return Child(account, "inner.txt").IsOk(); }));
    // At display type 0 the account shows one folder at a time, so zeta's content takes the place
    // of the whole earlier listing, the zeta item included.
    EXPECT_EQ(Labels(account), (std::vector<wxString>{"/home/user/zeta -> ..", "inner.txt"}));
}

// A new folder's name editor opens on a later pass; a listing that came first has
// replaced the new folder by then, and the deferred delete likewise finds nothing.
TEST_F(RemoteTree, DeferredWorkOnAnItemThatIsGoneDoesNothing)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId account = tree->GetAccountItem("A");
    tree->SelectItem(account);
    Command(orv::NetTreeControl::ID_MAKE_DIRECTORY);
    const wxTreeItemId proposed = Child(account, "New Folder");
    ASSERT_TRUE(proposed.IsOk());
    // Two pieces of work are now pending, the name editor and this delete. The listing delivered
    // next is handled at once and replaces both items before either piece runs.
    tree->DeleteItemWithEvent(Child(account, "b.txt"));
    Deliver(orv::orvID_NET_PROTOCOL_LIST, Listing("/home/user", entries));
    ASSERT_FALSE(Child(account, "New Folder").IsOk());
    // Pending events and idle handling are both run, so work put off by either way gets its turn
    // before the checks.
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(tree->GetEditControl(), nullptr);
    // The delete has to be tied to the item and not to its label, otherwise it would remove the
    // entry that the new listing brought under the same name.
    EXPECT_TRUE(Child(account, "b.txt").IsOk()) << "the listed b.txt is another item";
}

TEST_F(RemoteTree, ANewFolderProposesAFreeNameAndCreatesWhatIsTyped)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    orv::FileItemList present = entries;
    // With New Folder taken, the first free proposal is New Folder 1.
    present.push_back(Listed("New Folder", orv::FileItemTypeDirectory));
    ListAccount("/home/user", present);
    const wxTreeItemId account = tree->GetAccountItem("A");
    tree->SelectItem(account);
    Command(orv::NetTreeControl::ID_MAKE_DIRECTORY);
    const wxTreeItemId proposed = Child(account, "New Folder 1");
    ASSERT_TRUE(proposed.IsOk());
    EXPECT_FALSE(EndEdit(proposed, "zeta")) << "a sibling's name";
    // The refused item is removed on a later pass, not inside the edit handler, so events are
    // handled until it is gone; the next line checks the outcome.
    ProcessEventsUntil([&] { return !Child(account, "New Folder 1").IsOk(); });
    EXPECT_FALSE(Child(account, "New Folder 1").IsOk());

    Command(orv::NetTreeControl::ID_MAKE_DIRECTORY);
    // The same number is proposed again because the refused item no longer occupies it. The
    // command carries the typed name, not the proposed one.
    EXPECT_TRUE(EndEdit(Child(account, "New Folder 1"), "src"));
    EXPECT_EQ(WaitCall("A", "FolderCreateStart"), "FolderCreateStart(src)");
}

// The selection holds entries of two folders, in tree order (the folder sub stands
// before the file a.txt): each is deleted in its own folder.
TEST_F(RemoteTree, ADeleteOfEntriesOfTwoFoldersDeletesEachInItsOwn)
{
    SetAccounts({Account("A", "alpha", 1)});
    MakeTree();
    ListAccount("/home/user", {Listed("a.txt", orv::FileItemTypeFile),
                               Listed("sub", orv::FileItemTypeDirectory)});
    const wxTreeItemId user = Child(Child(tree->GetAccountItem("A"), "home"), "user");
    Fake("A").currentFolder = "/home/user/sub";
    Fake("A").listing = {Listed("b.txt", orv::FileItemTypeFile)};
    // At display type 1 a folder opens in place, so entries of user and of sub are visible
    // together and can be selected together.
    tree->Expand(Child(user, "sub"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Child(Child(user, "sub"), "b.txt").IsOk(); }));

    ScriptedPrompts prompts;
    // The answer is set before the command, because the question is asked while the command is
    // being handled; the box is checked right after it without a wait.
    prompts.AnswerBox(zdxANSWER_YES);
    tree->UnselectAll();
    // a.txt is selected first, yet the question and the calls name b.txt first: the order comes
    // from the tree and not from the clicks.
    tree->SelectItem(Child(user, "a.txt"));
    tree->SelectItem(Child(Child(user, "sub"), "b.txt"));
    Command(orv::NetTreeControl::ID_REMOTE_DELETE);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              "Are you sure you want to delete these items:\n\n    b.txt\n    a.txt\n");
    EXPECT_EQ(prompts.boxes[0].title, "Confirm Deletion");
    // The commands reach the worker later, so the calls are awaited until there are two, one for
    // each folder.
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return CallsStartingWith("A", "BatchDelete").size() == 2; }));
    EXPECT_EQ(CallsStartingWith("A", "BatchDelete"),
              (std::vector<std::string>{"BatchDeleteStart(/home/user/sub,b.txt,flat)",
                                        "BatchDeleteStart(/home/user,a.txt,flat)"}));
}

TEST_F(RemoteTree, AnsweringNoToTheDeleteQuestionSendsNothing)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    ScriptedPrompts prompts;
    prompts.AnswerBox(zdxANSWER_NO);
    tree->SelectItem(Child(tree->GetAccountItem("A"), "A.txt"));
    Command(orv::NetTreeControl::ID_REMOTE_DELETE);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text, "Are you sure you want to delete this item:\n\n    A.txt\n");
    // That nothing was sent cannot be awaited directly. The refresh goes to the same single
    // connection after the question, so once its ListStart, the second after the expansion's, has
    // been recorded, a delete queued earlier would show as well.
    Command(orv::NetTreeControl::ID_REMOTE_REFRESH);
    WaitCall("A", "ListStart(,,,given)");
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return CallsStartingWith("A", "ListStart").size() == 2; }));
    EXPECT_TRUE(CallsStartingWith("A", "BatchDelete").empty());
}

// After the folder sub was listed the connection stands there; a.txt lies in
// /home/user and is renamed there.
TEST_F(RemoteTree, ARenameActsInTheEntrysOwnFolder)
{
    SetAccounts({Account("A", "alpha", 1)});
    MakeTree();
    ListAccount("/home/user", {Listed("a.txt", orv::FileItemTypeFile),
                               Listed("sub", orv::FileItemTypeDirectory)});
    const wxTreeItemId user = Child(Child(tree->GetAccountItem("A"), "home"), "user");
    Fake("A").currentFolder = "/home/user/sub";
    Fake("A").listing = {Listed("a.txt", orv::FileItemTypeFile)};
    tree->Expand(Child(user, "sub"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return Child(Child(user, "sub"), "a.txt").IsOk(); }));
    // Both folders list an a.txt, so the label alone does not tell which is meant. The call has to
    // take its folder from the edited item, since the connection stands in sub.
    EXPECT_TRUE(EndEdit(Child(user, "a.txt"), "c.txt"));
    EXPECT_EQ(WaitCall("A", "Rename"), "RenameInFolderStart(/home/user,a.txt,c.txt)");
}

// The ".." item, the account and the status line name no entry of their own.
TEST_F(RemoteTree, LabelsThatNameNoEntryCannotBeEdited)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    const wxTreeItemId account = tree->GetAccountItem("A");
    const wxTreeItemId up = Child(account, "/home/user -> ..");
    ASSERT_TRUE(up.IsOk());
    // Editing has to be refused at the start, so no editor opens; the calls below then check that
    // a finished edit is refused too.
    tree->EditLabel(up);
    EXPECT_EQ(tree->GetEditControl(), nullptr);
    EXPECT_FALSE(EndEdit(up, "parent"));
    EXPECT_FALSE(EndEdit(account, "other"));
    EXPECT_FALSE(EndEdit(Child(account, "A.txt"), "../A.txt")) << "a path is no name";
    tree->SelectItem(account);
    // A refresh again marks the point by which a wrongly queued rename would have been recorded.
    Command(orv::NetTreeControl::ID_REMOTE_REFRESH);
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return CallsStartingWith("A", "ListStart").size() == 2; }));
    EXPECT_TRUE(CallsStartingWith("A", "Rename").empty());
}

// A tree that is gone gives its worker back and takes no more answers.
TEST_F(RemoteTree, ATreeThatIsGoneLeavesItsWorkerAndItsSubscription)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    // The tree holds on to its worker after the listing is shown, so one connection counts as
    // active until the tree goes.
    EXPECT_EQ(manager->GetActiveConnectionsForAccount("A"), 1);
    // The name is copied while the tree exists, as the late answer below is addressed with it.
    const wxString handler = tree->GetHandlerName();
    delete tree;
    tree = nullptr;
    EXPECT_TRUE(
        ProcessEventsUntil([&] { return manager->GetActiveConnectionsForAccount("A") == 0; }));
    // This answer goes through the manager, unlike those of Deliver, because the manager's lookup
    // of the handler name is what is tested.
    auto* late = new orv::NetEventData;
    late->handlerName = handler;
    late->accountId = "A";
    late->success = true;
    orv::QueueCommandEvent(manager.get(), orvEVT_NET_PROTOCOL_EVENT, orv::orvID_NET_PROTOCOL_LIST,
                           late);
    // No value is compared: the test holds if handling the late answer does not reach the deleted
    // tree.
    wxTheApp->ProcessPendingEvents();
}

TEST_F(RemoteTree, HostMenuItemsReachTheParentAndOthersDoNot)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    std::vector<int> reached;
    frame->Bind(orvEVT_NET_TREE_MENU_EVENT,
                [&](orvCommandEvent& event) { reached.push_back(event.GetId()); });
    // The ids lie on and just beyond both ends of the range passed on: 29000 and 29100 belong to
    // it, 28999 and 29101 do not.
    for (int id : {28999, 29000, 29100, 29101})
        Command(id);
    EXPECT_EQ(reached, (std::vector<int>{29000, 29100}));
}

TEST_F(RemoteTree, AReplacedAccountListRebuildsTheTreeAndOneChangedSettingDoesNot)
{
    SetAccounts({Account("A", "alpha", 0)});
    MakeTree();
    ListAccount("/home/user", entries);
    orv::AccountList replaced;
    replaced.Insert(Account("A", "alpha", 0));
    replaced.Insert(Account("B", "beta", 0));
    // Both events carry the same list of two accounts, so the event's kind alone decides whether
    // it is taken over. The setting change has to come first, since it checks that the listing
    // survives, and the replacement then removes it.
    const struct
    {
        int kind;
        std::vector<wxString> accounts;
        bool listed;
    } cases[] = {{orv::orvID_NET_ACCOUNT_SETTING, {"alpha"}, true},
                 {orv::orvID_NET_ACCOUNTS_CHANGED, {"alpha", "beta"}, false}};
    for (const auto& c : cases) {
        auto* change = new orv::AccountEventData;
        change->eventId = c.kind;
        change->SetAccountList(replaced);
        orvCommandEvent event(orvEVT_NET_ACCOUNT_EVENT, c.kind);
        event.SetClientObject(change);
        tree->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(Labels(tree->GetRootItem()), c.accounts);
        EXPECT_EQ(Child(tree->GetAccountItem("A"), "A.txt").IsOk(), c.listed);
    }
}

} // namespace
