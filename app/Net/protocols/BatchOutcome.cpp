/*
 * Collects what went wrong during a batch and words its closing message. Start clears the previous
 * batch, Fail, LeaveOut and Stop add items, Enter tells a walk whether a folder is new, and Text
 * builds the message from the two lists. Paths are shortened when an item is added, not when the
 * text is built, so the bases must be set first.
 */
#include "Net/protocols/BatchOutcome.h"

#include "Net/forms/RemotePathEnds.h"

#include <wx/intl.h>

#include <utility>

namespace orv {
namespace {

// A long batch names its first failures only; the count tells the rest.
constexpr std::size_t namedAtMost = 20;

wxString Listed(const std::vector<wxString>& entries)
{
    wxString text;
    // Each entry opens with a newline, so the list follows straight after a heading. Of 25 entries
    // 20 are listed, then "... and 5 more."
    for (std::size_t i = 0; i < entries.size() && i < namedAtMost; ++i)
        text += "\n" + entries[i];
    if (entries.size() > namedAtMost)
        text += "\n" + wxString::Format(_("... and %zu more."), entries.size() - namedAtMost);
    return text;
}

} // namespace

void BatchOutcome::Start(std::vector<wxString> bases)
{
    bases_ = std::move(bases);
    failed_.clear();
    leftOut_.clear();
    entered_.clear();
    stopped_ = false;
}

wxString BatchOutcome::Named(const wxString& path) const
{
    for (const wxString& base : bases_) {
        const wxString folder = FixTrailingCharacter("/", base);
        // The first base that matches wins. The length test leaves a path equal to the folder
        // itself whole, as nothing of it would remain.
        if (!base.empty() && path.length() > folder.length() && path.StartsWith(folder))
            return path.Mid(folder.length());
    }
    return path;
}

void BatchOutcome::Fail(const wxString& path, const wxString& reason)
{
    failed_.push_back(Named(path) + ": " + reason);
}

void BatchOutcome::LeaveOut(const wxString& path, const wxString& reason)
{
    leftOut_.push_back(Named(path) + ": " + reason);
}

void BatchOutcome::Stop(const wxString& path, const wxString& reason)
{
    // The stop goes in as a failure, so Text cannot return the success message for a batch cut
    // short.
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
    // One left-out item alone does not take this short form; it gets its heading below.
    if (failed_.size() == 1 && leftOut_.empty())
        return failed_.front();
    if (failed_.empty() && leftOut_.empty())
        return success;
    // A batch that did not do every item never opens with its success.
    wxString text;
    if (!failed_.empty())
        text = wxString::Format(wxPLURAL("%zu item failed:", "%zu items failed:", failed_.size()),
                                failed_.size()) +
               Listed(failed_);
    if (!leftOut_.empty())
        text +=
            (text.empty() ? "" : "\n") +
            wxString::Format(wxPLURAL("%zu item left out:", "%zu items left out:", leftOut_.size()),
                             leftOut_.size()) +
            Listed(leftOut_);
    return text;
}

} // namespace orv
