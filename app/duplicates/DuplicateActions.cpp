/*
 * Plans, confirms and carries out the deletion of duplicate files, and renames single ones.
 * PlanDeletion sorts the chosen records by the way they go, ConfirmationText and MustAsk turn that
 * plan into a question, DeleteDuplicates executes it and OutcomeText words the result. The records
 * in files are shared state: they are addressed by index, and a successful action updates them so
 * that later actions find the file again. StillAsSeen guards the local actions, and archive
 * members go through RewriteMembers, after which RefreshMembers brings the remaining records of
 * that archive up to date.
 */
#include "duplicates/DuplicateActions.h"

#include "Config/NativePath.h"
#include "duplicates/MemberRewrite.h"
#include "duplicates/RemoteDuplicateActions.h"
#include "platform/FileStatus.h"
#include "platform/Trash.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

wxString ActionFailureReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

wxString Files(int n)
{
    return wxString::Format(wxPLURAL("%d file", "%d files", n), n);
}

// How many files a question names before it counts the rest.
constexpr size_t kNamedFiles = 5;

wxString NamedFiles(const std::vector<stDupFileData>& files, const std::vector<size_t>& targets)
{
    // Each name is preceded by a line break, so the text can be appended to a question directly.
    // With 7 targets it names 5 files and ends with "and 2 more files".
    wxString text;
    for (size_t at = 0; at < targets.size() && at < kNamedFiles; ++at)
        text += "\n" + files[targets[at]].m_path;
    if (targets.size() > kNamedFiles) {
        const int more = static_cast<int>(targets.size() - kNamedFiles);
        text +=
            "\n" + wxString::Format(wxPLURAL("and %d more file", "and %d more files", more), more);
    }
    return text;
}

wxString QuestionLine(const DeletePlan& plan)
{
    // When all targets go to the Trash, or all to a server, one sentence says everything.
    // Otherwise a general question is followed by a line for each way that has a count: 2 local
    // files for the Trash and 1 member give "delete these 3 files?", a Trash line for 2 and an
    // archive line for 1. An empty plan would match the first test with 0 == 0, so
    // ConfirmationText returns before calling this.
    const int n = static_cast<int>(plan.targets.size());
    if (plan.toTrash == n)
        return n == 1 ? _("Do you wish to move this file to the Trash?")
                      : wxString::Format(_("Do you wish to move these %d files to the Trash?"), n);
    if (plan.onServer == n)
        return n == 1 ? _("Do you wish to delete this file from the server?")
                      : wxString::Format(_("Do you wish to delete these %d files from the server?"),
                                         n);
    wxString text = n == 1 ? _("Do you wish to delete this file?")
                           : wxString::Format(_("Do you wish to delete these %d files?"), n);
    // Plain deletion is what the general question already says, so no breakdown is added.
    if (plan.forGood == n)
        return text;
    if (plan.toTrash)
        text += "\n" + wxString::Format(_("%s will be moved to the Trash."), Files(plan.toTrash));
    if (plan.forGood)
        text += "\n" + wxString::Format(_("%s will be removed for good."), Files(plan.forGood));
    if (plan.fromArchive)
        text += "\n" + wxString::Format(_("%s will be removed from their archive."),
                                        Files(plan.fromArchive));
    if (plan.onServer)
        text +=
            "\n" + wxString::Format(_("%s will be deleted on their server."), Files(plan.onServer));
    return text;
}

// After a rewrite: the members still listed lie at their new places in the archive,
// which is now another file.
void RefreshMembers(std::vector<stDupFileData>& files, const std::string& archive,
                    const std::set<std::uint64_t>& dropped)
{
    zdPlatform::FileStatus st;
    // If the status cannot be read, the indices below are still moved, but the records keep the
    // old device, inode and time, and StillAsSeen goes on comparing against those.
    const bool known = zdPlatform::StatusAt(AT_FDCWD, archive, st, false);
    for (stDupFileData& other : files) {
        if (!other.m_isArchiveMember || other.m_isDeleted || other.m_archivePath != archive)
            continue;
        // A member moves forward by the number of dropped members that stood before it. With 2 and
        // 5 dropped, member 3 becomes 2 and member 7 becomes 5. The result cannot fall below zero,
        // since dropped is a set and holds at most m_memberIndex distinct indices below it.
        std::uint64_t before = 0;
        for (std::uint64_t d : dropped)
            before += d < other.m_memberIndex;
        other.m_memberIndex -= before;
        if (known) {
            other.m_device = st.device;
            other.m_inode = st.inode;
            other.m_modifiedSeconds = st.modified;
            other.m_modifiedNanoseconds = st.modifiedNanoseconds;
        }
    }
}

} // namespace

bool StillAsSeen(const stDupFileData& file, wxString& reason)
{
    // Its URL names no local file: nothing local may be touched in its name.
    if (file.m_isRemote) {
        reason = _("The file is on a server.");
        return false;
    }
    // A member has no file of its own, so its archive is what gets checked; the device, inode and
    // times in its record are those of the archive.
    const std::string path = file.m_isArchiveMember ? file.m_archivePath : file.NativePath();
    zdPlatform::FileStatus st;
    if (!zdPlatform::StatusAt(AT_FDCWD, path, st, false)) {
        reason = ActionFailureReason(errno);
        return false;
    }
    if (S_ISLNK(st.mode)) {
        reason = _("A link has taken the file's place since the search.");
        return false;
    }
    // The size is left out for a member because m_size is the length of the member's data, not of
    // the archive. Inode and device alone would miss a file rewritten in place, which the
    // modification time to the nanosecond is there to show.
    const bool same = S_ISREG(st.mode) && st.device == file.m_device && st.inode == file.m_inode &&
                      st.modified == file.m_modifiedSeconds &&
                      st.modifiedNanoseconds == file.m_modifiedNanoseconds &&
                      (file.m_isArchiveMember || st.size == file.m_size);
    if (!same)
        reason = _("The file has changed since the search.");
    return same;
}

DeletePlan PlanDeletion(const std::vector<stDupFileData>& files, const std::vector<size_t>& targets,
                        bool useTrash)
{
    DeletePlan plan;
    for (size_t i : targets) {
        // Indices out of range and records already deleted are dropped here, so the later steps
        // can index files with the plan's targets unchecked. That holds as long as the same vector
        // is passed and has not shrunk.
        if (i >= files.size() || files[i].m_isDeleted)
            continue;
        plan.targets.push_back(i);
        if (files[i].m_isRemote)
            ++plan.onServer;
        else if (files[i].m_isArchiveMember)
            ++plan.fromArchive;
        else if (useTrash)
            ++plan.toTrash;
        else
            ++plan.forGood;
    }
    return plan;
}

wxString ConfirmationText(const std::vector<stDupFileData>& files, const DeletePlan& plan)
{
    // An empty text means there is nothing to ask about.
    if (plan.targets.empty())
        return wxString();
    return QuestionLine(plan) + "\n" + NamedFiles(files, plan.targets);
}

bool MustAsk(const DeletePlan& plan, bool showMessageSetting)
{
    // Without the setting, a plan that goes wholly to the Trash proceeds unasked, as does an empty
    // one.
    return showMessageSetting || plan.forGood > 0 || plan.fromArchive > 0 || plan.onServer > 0;
}

DeleteOutcome DeleteDuplicates(std::vector<stDupFileData>& files, const DeletePlan& plan,
                               bool useTrash, orv::RemoteFiles* remote)
{
    DeleteOutcome outcome;
    // Members are gathered by archive first and removed after the loop. Each archive is then
    // rewritten once for all its members, while the indices in the records still match its present
    // order.
    std::map<std::string, std::vector<size_t>> members; // archive -> records
    for (size_t i : plan.targets) {
        stDupFileData& file = files[i];
        wxString reason;
        if (file.m_isRemote) {
            if (DeleteRemoteDuplicate(remote, file, reason))
                ++outcome.deleted;
            else
                outcome.failures.push_back({file.m_path, reason});
            continue;
        }
        // Checked for each file right before its removal, not when the plan is made, because time
        // may pass while the question is open.
        if (!StillAsSeen(file, reason)) {
            outcome.failures.push_back({file.m_path, reason});
            continue;
        }
        if (file.m_isArchiveMember) {
            members[file.m_archivePath].push_back(i);
            continue;
        }
        const std::string path = file.NativePath();
        std::string why;
        bool gone = false;
        if (useTrash) {
            gone = zdPlatform::MoveToTrash(path, &why);
        } else {
            // unlink removes the name itself and does not follow a link. Its errno is read at
            // once, before another call can change it.
            gone = unlink(path.c_str()) == 0;
            if (!gone)
                why = std::strerror(errno);
        }
        if (gone) {
            file.m_isDeleted = 1;
            ++outcome.deleted;
            outcome.trashed += useTrash ? 1 : 0;
        } else {
            outcome.failures.push_back({file.m_path, wxString::FromUTF8(why)});
        }
    }
    for (const auto& archive : members) {
        MemberChanges changes;
        for (size_t i : archive.second)
            changes.dropped.insert(files[i].m_memberIndex);
        wxString reason;
        // The rewrite succeeds or fails for the whole set: on success all gathered members are
        // marked deleted, on failure each is listed with the same reason and stays unmarked.
        if (RewriteMembers(FromNativeBytes(archive.first), changes, reason)) {
            for (size_t i : archive.second) {
                files[i].m_isDeleted = 1;
                ++outcome.deleted;
            }
            // Runs after the marking above, so the dropped records are skipped and just the
            // survivors get new indices.
            RefreshMembers(files, archive.first, changes.dropped);
        } else {
            for (size_t i : archive.second)
                outcome.failures.push_back({files[i].m_path, reason});
        }
    }
    return outcome;
}

wxString OutcomeText(const DeleteOutcome& outcome)
{
    // deleted includes the trashed files: 5 deleted with 3 trashed leaves 2 removed in another
    // way.
    const int removed = outcome.deleted - outcome.trashed;
    if (outcome.failures.empty()) {
        const wxString trashed =
            wxString::Format(wxPLURAL("%d file was moved to the Trash.",
                                      "%d files were moved to the Trash.", outcome.trashed),
                             outcome.trashed);
        const wxString deleted = wxString::Format(
            wxPLURAL("%d file was deleted.", "%d files were deleted.", removed), removed);
        if (outcome.trashed == 0)
            return deleted;
        return removed == 0 ? trashed : trashed + "\n" + deleted;
    }
    const int failed = static_cast<int>(outcome.failures.size());
    wxString text =
        outcome.trashed == 0
            ? wxString::Format(_("%d deleted, %d not deleted:"), outcome.deleted, failed)
            : wxString::Format(_("%d moved to the Trash, %d deleted, %d not deleted:"),
                               outcome.trashed, removed, failed);
    for (const UnreadablePath& failure : outcome.failures)
        text += "\n" + failure.path + ": " + failure.reason;
    return text;
}

wxString NameUsedReason(const wxString& name)
{
    return _("The name ") + name +
           _(" is already used in this folder. Please use a different name.");
}

bool RenameDuplicate(std::vector<stDupFileData>& files, size_t which, const wxString& newName,
                     wxString& reason, orv::RemoteFiles* remote)
{
    stDupFileData& file = files[which];
    // A slash would move the file to another folder, and the two dot names stand for folders, so
    // these are refused before anything is touched, for all three kinds of file.
    if (newName.empty() || newName == "." || newName == ".." || newName.Contains("/")) {
        reason = _("This name cannot be given to a file.");
        return false;
    }
    if (file.m_isRemote)
        return !file.m_isDeleted && RenameRemoteDuplicate(remote, file, newName, reason);
    if (file.m_isDeleted || !StillAsSeen(file, reason))
        return false;
    if (file.m_isArchiveMember) {
        // The new name replaces the last part of the entry name and keeps its folder: "docs/a.txt"
        // renamed to "b.txt" becomes "docs/b.txt". An entry without a slash gets no folder.
        const wxString folder =
            file.m_entryName.Contains("/") ? file.m_entryName.BeforeLast('/') + "/" : wxString();
        const wxString entryName = folder + newName;
        MemberChanges changes;
        changes.renamed[file.m_memberIndex] = entryName;
        if (!RewriteMembers(FromNativeBytes(file.m_archivePath), changes, reason))
            return false;
        // Relies on m_path ending with the entry name: that many characters are cut off the end
        // and the new entry name is put there. It must run before m_entryName is overwritten, as
        // the old length is needed.
        file.m_path =
            file.m_path.Left(file.m_path.length() - file.m_entryName.length()) + entryName;
        file.m_entryName = entryName;
        file.m_isRenamed = 1;
        // Nothing was dropped, so the indices stay and the records just take over the identity of
        // the rewritten archive. This includes the renamed record itself, which would otherwise
        // fail StillAsSeen next time.
        RefreshMembers(files, file.m_archivePath, {});
        return true;
    }
    const std::string from = file.NativePath();
    // Keeps the slash: "/tmp/a.txt" gives "/tmp/". With no slash, rfind returns npos, adding 1
    // wraps to 0 and the folder is empty, which leaves a relative name.
    const std::string folder = from.substr(0, from.rfind('/') + 1);
    const std::string to = folder + NativeBytes(newName.ToStdWstring());
    // Never over another file, also one that appears after any check.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        // With RENAME_NOREPLACE the kernel reports a taken name as EEXIST, which gets its own
        // message; other errors are given in the system's words.
        reason = errno == EEXIST ? NameUsedReason(newName) : ActionFailureReason(errno);
        return false;
    }
    file.m_path = FromNativeBytes(to);
    file.m_nativePath = to;
    file.m_isRenamed = 1;
    return true;
}
