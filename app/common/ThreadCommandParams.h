// One queued command of a command thread, and the payload of its command events.
// A command holds its kind, two texts, the operation id it belongs to and two data
// holders whose pointers it does not own; copies share those pointers.
#pragma once

#include <wx/clntdata.h>
#include <wx/string.h>

namespace orv {

class ThreadCommand;

struct ThreadCommandInput
{
    virtual ~ThreadCommandInput() = default;
    void* m_pData = nullptr; // not owned
};

struct ThreadCommandOutput
{
    virtual ~ThreadCommandOutput() = default;
    void* m_pData = nullptr; // not owned
};

class ThreadCommandParams
{
public:
    ThreadCommandParams() = default;
    explicit ThreadCommandParams(const ThreadCommand* command) : m_pCommand(command) {}
    ThreadCommandParams(const ThreadCommandParams& other);
    ThreadCommandParams& operator=(const ThreadCommandParams& other);
    virtual ~ThreadCommandParams() = default;
    void Swap(ThreadCommandParams& other);

    wxString m_sText1;
    wxString m_sText2;
    wxString m_sOperationId;
    const ThreadCommand* m_pCommand = nullptr; // the kind; not owned
    ThreadCommandInput m_input;
    ThreadCommandOutput m_output;
    bool m_bFlag = false;
};

// Payload of the command events (started, finished, removed); the handler deletes it.
class ThreadCommandEventData : public wxClientData
{
public:
    ThreadCommandEventData() = default;
    explicit ThreadCommandEventData(const ThreadCommandParams& params) : m_params(params) {}
    ThreadCommandEventData(const ThreadCommandEventData& other)
        : wxClientData(), m_params(other.m_params)
    {
    }

    void SetThreadCommandParams(const ThreadCommandParams& params) { m_params = params; }
    ThreadCommandParams GetThreadCommandParams() const { return m_params; }

private:
    ThreadCommandParams m_params;
};

} // namespace orv
