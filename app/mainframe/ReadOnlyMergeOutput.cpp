#include "mainframe/ReadOnlyMergeOutput.h"

#include "services/PromptService.h"
#include "textcompare/FileCopy.h"

#include <wx/filename.h>
#include <wx/intl.h>

zdxReadOnlyMergeStart CopyReadOnlyMergeOutput(const wxString& first, const wxString& second,
                                              const wxString& output)
{
    if (!wxFileName::FileExists(first) || !wxFileName::FileExists(second)) {
        ZDxMessageBox(_("Cannot Open File(s)").wc_str(), zdxBoxStyle::kOk);
        return zdxReadOnlyMergeStart::kMissingInput;
    }
    if (wxFileName::Exists(output)) {
        const wxString question = output + _(" file already exists, do you wish to replace it?");
        if (ZDxMessageBox(question.wc_str(), zdxBoxStyle::kYesNo | zdxBoxStyle::kIconWarning |
                                                 wxNO_DEFAULT) != zdxANSWER_YES)
            return zdxReadOnlyMergeStart::kDeclined;
    }
    // A copy that failed must not pass for the first file: the merges would go into
    // whatever the output file held.
    if (!CopyFileOver(first, output)) {
        ErrorMsg(wxString::Format(_("The file %s could not be written; it was left as it was."),
                                  output));
        return zdxReadOnlyMergeStart::kNotWritten;
    }
    return zdxReadOnlyMergeStart::kCopied;
}
