// A protocol object for the worker's tests: it records each operation it is asked to
// run with its arguments, answers with the result the test chose, leaves listing,
// features and checksum replies the test set, and can hold one operation until the
// test lets it go or the worker aborts it, or ask the person from inside it.
//
// The control is shared between the test and the worker's thread: its lock guards
// every member; the protocol object may end after the test has stopped looking.
#pragma once

#include "Net/accounts/AccountKeys.h"
#include "Net/accounts/Base.h"
#include "Net/protocols/NetProtocolFileBased.h"
#include "Net/protocols/ProtocolPrompts.h"

#include <wx/event.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// The test sets the fields that steer an operation, and FakeNetProtocol::Run reads them and
// records what happened. Operations are named by their method, such as "ListStart", without the
// arguments.
struct FakeProtocolControl
{
    std::mutex lock;
    std::condition_variable changed;
    // One string per operation, with the arguments joined by commas, such as "RenameStart(a,b)".
    // The entry at the same index in servers belongs to the same call.
    std::vector<std::string> calls;
    std::vector<std::string> servers; // the account's server address at each call
    bool result = true;
    std::string hold; // the operation (name before "(") that waits
    // Stays set until a hold uses it up, so a Release that comes before the operation lets the
    // next hold pass at once.
    bool released = false;
    bool holding = false;
    std::string ask;        // the operation that asks for a password
    std::string askHostKey; // the operation that asks to trust a host key
    std::string fail;       // the operation that throws
    // While this is null, ask and askHostKey have no effect.
    orv::ProtocolPrompts* prompts = nullptr;
    // The replies to both kinds of question in the order they came: the password as given, or
    // "trusted" or "refused" for a host key.
    std::vector<std::string> answers;
    orv::FileItemList listing;
    wxString currentFolder; // where a listing leaves the connection, when set
    wxArrayString features;
    wxString reply; // a checksum request's reply
    int checksumAlgorithm = 0;
    bool destroyed = false;

    std::vector<std::string> Calls()
    {
        // Returns a copy made under the lock, so the test can look through it while the worker
        // records more.
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }

    // Waits (at most the limit) until the held operation runs.
    bool WaitHolding(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> guard(lock);
        // The condition is checked before the first wait, so an operation already held answers at
        // once. False means the limit passed. A hold that has already ended is not seen, since
        // holding is reset then.
        return changed.wait_for(guard, limit, [this] { return holding; });
    }

    void Release()
    {
        std::lock_guard<std::mutex> guard(lock);
        released = true;
        changed.notify_all();
    }

    bool WaitDestroyed(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> guard(lock);
        // destroyed is never reset, so this also answers true when the protocol object ended
        // before the call.
        return changed.wait_for(guard, limit, [this] { return destroyed; });
    }
};

// Stands in for a real connection: the operations hand their name and arguments to Run, which
// records them and decides the outcome. Methods that leave data behind add it after Run returns.
class FakeNetProtocol : public orv::NetProtocolFileBased
{
public:
    FakeNetProtocol(const orv::AccountSettings& settings, wxEvtHandler* handler,
                    std::shared_ptr<FakeProtocolControl> control)
        : orv::NetProtocolFileBased(settings, handler), m_control(std::move(control))
    {
    }

    ~FakeNetProtocol() override
    {
        // The guard is a local, so it unlocks before m_control gives up its share of the control.
        // The mutex therefore still exists at the unlock, even if this object holds the last
        // share.
        std::lock_guard<std::mutex> guard(m_control->lock);
        m_control->destroyed = true;
        m_control->changed.notify_all();
    }

    static std::unique_ptr<orv::NetProtocolFileBased>
    Make(const std::shared_ptr<FakeProtocolControl>& control, const wxString& accountId = "ACC")
    {
        // Only the account id and a server address are set, and there is no event handler. The
        // address is what Run records in servers until the settings change.
        orv::AccountSettings settings;
        settings[orv::keyAccountId] = accountId;
        settings[orv::keyServerAddress] = "h.example";
        return std::make_unique<FakeNetProtocol>(settings, nullptr, control);
    }

    bool ConnectStart(const wxString& startPath) override
    {
        return Run("ConnectStart", {startPath});
    }
    bool CloseStart() override { return Run("CloseStart", {}); }
    bool StatusStart() override { return Run("StatusStart", {}); }
    wxString BuildURL(const wxString& host, int port, const wxString& path, bool folder) override
    {
        // The port and the folder flag are left out, and the call is not recorded.
        return "ftp://" + host + path;
    }
    bool DoConnectionSetup(bool) override { return true; }
    wxString GetErrorBuffer() override { return wxString(); }

    bool CheckFeaturesStart() override { return Run("CheckFeaturesStart", {}); }
    bool FolderDownloadStart(const wxString& remote, wxString local) override
    {
        return Run("FolderDownloadStart", {remote, local});
    }
    bool FolderUploadStart(const wxString& remote, wxString local) override
    {
        return Run("FolderUploadStart", {remote, local});
    }
    bool FileDownloadStart(const wxString& folder, const wxString& name, wxString local,
                           wxDateTime* date) override
    {
        // Records only whether the caller passed a place for the date; nothing is written to it.
        return Run("FileDownloadStart", {folder, name, local, date ? "date" : "no date"});
    }
    int FileRemoteCRCStart(const wxString& folder, const wxString& name, int mode,
                           int algorithm) override
    {
        // Zero reports failure; success echoes the algorithm that was asked for.
        if (!Run("FileRemoteCRCStart", {folder, name, Number(mode), Number(algorithm)}))
            return 0;
        // Run has released the lock by the time it returns, so it is taken anew for the reply.
        // Taking it before Run would deadlock, because the mutex is not recursive.
        std::lock_guard<std::mutex> guard(m_control->lock);
        replyText_ = m_control->reply;
        return algorithm;
    }
    bool FileUploadStart(const wxString& remote, const wxString& local) override
    {
        return Run("FileUploadStart", {remote, local});
    }
    bool FileDeleteStart(const wxString& remote) override
    {
        return Run("FileDeleteStart", {remote});
    }
    bool FileCreateStart(const wxString& name) override { return Run("FileCreateStart", {name}); }
    bool FolderDeleteStart(const wxString& name) override
    {
        return Run("FolderDeleteStart", {name});
    }
    bool FolderCreateStart(const wxString& name) override
    {
        return Run("FolderCreateStart", {name});
    }
    bool RenameStart(const wxString& from, const wxString& to) override
    {
        return Run("RenameStart", {from, to});
    }
    bool RenameInFolderStart(const wxString& folder, const wxString& from,
                             const wxString& to) override
    {
        return Run("RenameInFolderStart", {folder, from, to});
    }
    bool ChangePermissionsStart(const wxString& remote, const orv::NET_PERMISSIONS&) override
    {
        // The permissions themselves are not recorded, only the path.
        return Run("ChangePermissionsStart", {remote});
    }
    bool ListStart(const wxString& folder, const wxString& subfolder, const wxString& filter,
                   bool initial) override
    {
        const bool ok =
            Run("ListStart", {folder, subfolder, filter, initial ? "initial" : "given"});
        // The listing and the features are handed over even when ok is false, so a test can pair a
        // failure with a listing. An empty currentFolder leaves remoteFolder_ as it was.
        std::lock_guard<std::mutex> guard(m_control->lock);
        listing_ = m_control->listing;
        features_ = m_control->features;
        if (!m_control->currentFolder.empty())
            remoteFolder_ = m_control->currentFolder;
        return ok;
    }
    bool ListCRCStart(const wxString& folder, int mode, int& algorithm) override
    {
        // The recorded algorithm is the one the caller passed in, since the test's value replaces
        // it only afterwards. The answer is true whatever Run returned.
        Run("ListCRCStart", {folder, Number(mode), Number(algorithm)});
        std::lock_guard<std::mutex> guard(m_control->lock);
        algorithm = m_control->checksumAlgorithm;
        return true;
    }
    bool LinkOpenStart(const wxString& folder, const wxString& name, wxString local,
                       bool onlyCheck) override
    {
        return Run("LinkOpenStart", {folder, name, local, onlyCheck ? "check" : "open"});
    }
    bool BatchUploadStart(const wxString& remote, const wxString& local,
                          orv::FileItemList& items) override
    {
        return Run("BatchUploadStart", {remote, local, Names(items)});
    }
    bool BatchDownloadStart(const wxString& remote, const wxString& local, orv::FileItemList& items,
                            std::uint64_t flags, bool recursive, const wxArrayString& include,
                            const wxArrayString& exclude, int checksumKind) override
    {
        return Run("BatchDownloadStart",
                   {remote, local, Names(items), Number(static_cast<int>(flags)),
                    recursive ? "recursive" : "flat", wxJoin(include, ';'), wxJoin(exclude, ';'),
                    Number(checksumKind)});
    }
    bool BatchDeleteStart(const wxString& remote, orv::FileItemList& items, bool recursive) override
    {
        return Run("BatchDeleteStart", {remote, Names(items), recursive ? "recursive" : "flat"});
    }

private:
    static wxString Number(int value) { return wxString::Format("%d", value); }

    // Joins the names with semicolons, because commas already separate the arguments: items a and
    // b give "a;b".
    static wxString Names(const orv::FileItemList& items)
    {
        wxString names;
        for (const orv::FileItem& item : items)
            names += (names.empty() ? "" : ";") + item.name;
        return names;
    }

    // The common path of the recorded operations. In order: record the call, ask for a password,
    // throw, ask about a host key, hold, and finally answer with result. An operation named in
    // several fields goes through the steps in that order.
    bool Run(const std::string& name, const std::vector<wxString>& arguments)
    {
        std::string call = name + "(";
        for (size_t i = 0; i < arguments.size(); ++i)
            call += (i ? "," : "") + arguments[i].ToStdString(wxConvUTF8);
        call += ")";
        // Recording comes before the steps that can block or throw, so the test sees the call even
        // if the operation never finishes normally.
        std::unique_lock<std::mutex> guard(m_control->lock);
        m_control->calls.push_back(call);
        // The server the command runs with, as the worker's settings left it.
        m_control->servers.push_back(
            GetAccount()->GetConfigValue(orv::keyServerAddress).ToStdString(wxConvUTF8));
        if (name == m_control->ask && m_control->prompts) {
            // The pointer is copied under the lock, which is then released for the question. The
            // answer may take a while, and the test's thread may need the lock meanwhile, for
            // example in Calls.
            orv::ProtocolPrompts* prompts = m_control->prompts;
            guard.unlock();
            const wxString answer = prompts->AskSecret(false);
            guard.lock();
            m_control->answers.push_back(answer.ToStdString(wxConvUTF8));
            m_control->changed.notify_all();
        }
        // An operation named in both ask and fail asks first and then throws. The guard unlocks as
        // the exception leaves.
        if (name == m_control->fail)
            throw std::runtime_error("the connection broke");
        if (name == m_control->askHostKey && m_control->prompts) {
            orv::ProtocolPrompts* prompts = m_control->prompts;
            guard.unlock();
            orv::HostKeyQuestion question;
            question.host = "127.0.0.1";
            question.fingerprint = "SHA256:abc";
            // The host and the fingerprint are fixed, so a test can compare the question it
            // receives with these values.
            const bool trusted = prompts->ConfirmNewHostKey(question);
            guard.lock();
            m_control->answers.push_back(trusted ? "trusted" : "refused");
        }
        // The guard is passed on still locked, because Hold reads and changes the control at once.
        if (name == m_control->hold)
            return Hold(guard);
        SetResultText(m_control->result ? "done" : "failed");
        return m_control->result;
    }

    // Until released or aborted; the abort request is an atomic without a wake-up, so
    // the wait looks at it every millisecond.
    bool Hold(std::unique_lock<std::mutex>& guard)
    {
        // Wakes a test in WaitHolding, which can go on as soon as the wait below gives up the
        // lock.
        m_control->holding = true;
        m_control->changed.notify_all();
        // Each wait releases the lock, which is what lets Release get in to set released.
        while (!m_control->released && !IsAbortRequested())
            m_control->changed.wait_for(guard, std::chrono::milliseconds(1));
        // A hold works once: with hold cleared, the next operation of that name runs through
        // unless the test sets it again. Clearing released keeps this release from ending a later
        // hold.
        m_control->holding = false;
        m_control->released = false;
        m_control->hold.clear();
        // An abort wins over a release when both have come.
        if (IsAbortRequested()) {
            MarkAborted();
            SetResultText("aborted");
            return false;
        }
        SetResultText("done");
        return m_control->result;
    }

    // Shared with the test, so the control outlives whichever side ends first.
    std::shared_ptr<FakeProtocolControl> m_control;
};
