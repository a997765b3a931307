#include "Net/protocols/BatchOutcome.h"

#include <wx/intl.h>

namespace orv {
namespace {

// A long batch names its first failures only; the count tells the rest.
constexpr std::size_t namedAtMost = 20;

wxString Named(const std::vector<wxString>& entries)
{
    wxString text;
    for (std::size_t i = 0; i < entries.size() && i < namedAtMost; ++i)
        text += "\n" + entries[i];
    if (entries.size() > namedAtMost)
        text += "\n" + wxString::Format(_("... and %zu more."), entries.size() - namedAtMost);
    return text;
}

} // namespace

void BatchOutcome::Start()
{
    failed_.clear();
    leftOut_.clear();
    entered_.clear();
    stopped_ = false;
}

void BatchOutcome::Fail(const wxString& path, const wxString& reason)
{
    failed_.push_back(path + ": " + reason);
}

void BatchOutcome::LeaveOut(const wxString& path, const wxString& reason)
{
    leftOut_.push_back(path + ": " + reason);
}

void BatchOutcome::Stop(const wxString& path, const wxString& reason)
{
    if (!stopped_)
        Fail(path, reason);
    stopped_ = true;
}

bool BatchOutcome::Enter(const wxString& folderIdentity)
{
    return entered_.insert(folderIdentity).second;
}

wxString BatchOutcome::Text(const wxString& success) const
{
    wxString text =
        failed_.empty()
            ? success
            : wxString::Format(wxPLURAL("%zu item failed:", "%zu items failed:", failed_.size()),
                               failed_.size()) +
                  Named(failed_);
    if (!leftOut_.empty())
        text +=
            "\n" +
            wxString::Format(wxPLURAL("%zu item left out:", "%zu items left out:", leftOut_.size()),
                             leftOut_.size()) +
            Named(leftOut_);
    return text;
}

} // namespace orv
