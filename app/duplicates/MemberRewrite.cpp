/*
 * Rewrites a tar archive in one pass. RewriteMembers reads the entries in order, numbers them from
 * 0 and hands each to RewriteEntry, which leaves it out, copies it, copies it under a new name or
 * gives it new data. Commit puts the result in place only after the whole pass; a failed step
 * aborts the writer instead. The changes are keyed by those numbers, so they fit only an archive
 * whose entries were counted the same way.
 */
#include "duplicates/MemberRewrite.h"

#include "ArchivesModule/ArchiveWriter.h"

#include <wx/intl.h>

namespace {

// One entry of the old archive into the new one, as the changes say.
bool RewriteEntry(ArchiveReader& reader, ArchiveWriter& writer, ArchiveReader::Step step,
                  const ArchiveEntry& entry, std::uint64_t index, const MemberChanges& changes,
                  const std::set<wxString>& newNames, wxString& reason)
{
    const auto rename = changes.renamed.find(index);
    const auto replace = changes.replaced.find(index);
    if (step == ArchiveReader::Step::Failed) {
        reason = reader.Error();
        return false;
    }
    // An entry that is itself renamed gives up its old name, so "a" to "b" together with "b" to
    // "c" passes. The test comes before the drop, so the name of an entry about to be dropped
    // still counts as used.
    if (rename == changes.renamed.end() && newNames.count(entry.name)) {
        reason = wxString::Format(_("%s is in the archive already."), entry.name);
        return false;
    }
    // True without writing anything: the entry is left out and the pass goes on.
    if (changes.dropped.count(index))
        return true;
    bool copied = false;
    if (replace != changes.replaced.end()) {
        // The number alone does not prove it is the same member, so the name must match as well.
        if (step != ArchiveReader::Step::Entry || entry.name != replace->second.entryName) {
            reason =
                wxString::Format(_("%s is no longer in the archive."), replace->second.entryName);
            return false;
        }
        std::uint64_t bytes = 0;
        copied =
            writer.ReplaceEntryData(reader, entry, replace->second.dataPath, StopCheck(), bytes);
    } else if (rename != changes.renamed.end()) {
        copied = writer.CopyEntryAs(reader, entry, rename->second, StopCheck());
    } else {
        // A refused entry is still part of the archive, so it is carried over, with the flag set,
        // instead of being lost.
        copied = writer.CopyEntry(reader, entry, step == ArchiveReader::Step::Refused, StopCheck());
    }
    if (!copied)
        reason = writer.Error();
    return copied;
}

} // namespace

bool RewriteMembers(const wxString& archive, const MemberChanges& changes, wxString& reason)
{
    ArchiveReader reader;
    // The archive's own root ("./") is an entry too: the rewrite keeps it.
    reader.KeepRootEntry();
    if (!reader.Open(archive, ArchiveKind::Tar)) {
        reason = reader.Error();
        return false;
    }
    ArchiveWriter writer(archive, ArchiveKind::Tar);
    if (!writer.Begin(ArchiveWriter::Options())) {
        reason = writer.Error();
        return false;
    }
    // Gathered before the pass, because a clashing entry may stand ahead of the renamed one.
    std::set<wxString> newNames;
    for (const auto& entry : changes.renamed)
        newNames.insert(entry.second);
    ArchiveEntry entry;
    std::uint64_t index = 0;
    for (ArchiveReader::Step step; (step = reader.Next(entry)) != ArchiveReader::Step::End;) {
        // The root stays as it was and takes no place among the named entries.
        const bool root = step == ArchiveReader::Step::Entry && entry.name.empty();
        // Only the second branch advances index: "./", "a", "b" gives "a" number 0 and "b" number
        // 1.
        const bool kept =
            root ? writer.CopyEntry(reader, entry, false, StopCheck())
                 : RewriteEntry(reader, writer, step, entry, index++, changes, newNames, reason);
        if (!kept) {
            if (root)
                reason = writer.Error();
            writer.Abort();
            return false;
        }
    }
    // A member to be given new data that was never met: the archive is not the one
    // the member was taken from.
    if (!changes.replaced.empty() && changes.replaced.rbegin()->first >= index) {
        reason = wxString::Format(_("%s is no longer in the archive."),
                                  changes.replaced.rbegin()->second.entryName);
        writer.Abort();
        return false;
    }
    // Reading ends before Commit puts the new archive in the old one's place.
    reader.Close();
    wxString backup;
    bool backupMade = false;
    if (!writer.Commit(backup, backupMade)) {
        reason = writer.Error();
        return false;
    }
    return true;
}
