// The remote operations of one account on one connection. The worker thread that
// owns the object calls its operations one at a time; each answers a success flag
// and leaves its message in the result text, and progress goes out as events of
// the object's own.
//
// Threads: everything runs on the owning worker's thread except the abort request
// (atomic, set from any thread) and the command identity, which the worker writes
// and other threads read under the worker's critical section.
#pragma once

#include "Net/accounts/Base.h"

#include <wx/string.h>

#include <atomic>
#include <memory>

class wxEvtHandler;

namespace orv {

class NetProtocol
{
public:
    // Throws std::runtime_error("Account could not be created") when the settings
    // make no account.
    NetProtocol(const AccountSettings& settings, wxEvtHandler* handler);
    NetProtocol(const NetProtocol&) = delete;
    NetProtocol& operator=(const NetProtocol&) = delete;
    virtual ~NetProtocol() = 0;

    virtual bool ConnectStart(const wxString& startPath) = 0;
    virtual bool CloseStart() = 0;
    virtual bool StatusStart() = 0;
    virtual wxString BuildURL(const wxString& host, int port, const wxString& path,
                              bool folder) = 0;
    virtual Base* GetAccount() { return account_.get(); }
    virtual bool DoConnectionSetup(bool force) = 0;

    // Both close the connection first, so the next operation connects with the
    // new settings. SetAccountData merges: keys missing from the map keep their
    // values.
    void SetAccountData(const AccountSettings& settings);
    void SetAccountSetting(const wxString& key, const wxString& value);

    // Set by the worker before each command; kept until the next one.
    void SetCommandIdentity(const wxString& handlerName, const wxString& operationId,
                            const wxString& workerId);
    const wxString& GetHandlerName() const { return handlerName_; }
    const wxString& GetOperationId() const { return operationId_; }
    const wxString& GetWorkerId() const { return workerId_; }

    // Any thread. The running request stops at its next progress call.
    void RequestAbort() { abortRequest_ = true; }
    // The worker, before each command: clears the request and the aborted flag,
    // so one stopped command does not mark the next as stopped too.
    void ClearAbort();
    bool IsAbortRequested() const { return abortRequest_; }
    bool WasAborted() const { return aborted_; }

    const wxString& GetResultText() const { return resultText_; }
    wxEvtHandler* GetEventHandler() const { return handler_; }

protected:
    // The settings' "Account Id", which every event names.
    wxString AccountId() const;
    const Base& AccountRecord() const { return *account_; }
    void SetResultText(const wxString& text) { resultText_ = text; }
    void MarkAborted() { aborted_ = true; }

private:
    bool aborted_ = false;
    std::unique_ptr<Base> account_;
    wxEvtHandler* handler_; // not owned
    wxString handlerName_;
    wxString operationId_;
    wxString workerId_;
    std::atomic<bool> abortRequest_{false};
    wxString resultText_;
};

} // namespace orv
