/*
 * Turns the list of found files into numbered, labelled groups of equal files. Run drops the files
 * that cannot take part, sorts the rest by their cheap keys and cuts them into buckets of equal
 * key; BucketClasses then splits a bucket into classes, by content if that is asked for. Content
 * buckets are worked on by several reader threads, the others by the calling thread. Results pass
 * through BucketQueue and are taken in bucket order by the calling thread, which alone numbers,
 * labels and reports groups, so the outcome does not depend on which reader finishes first.
 */
#include "duplicates/DuplicateGrouping.h"

#include "duplicates/DuplicateContent.h"
#include "duplicates/zdxFDUtils.h"

#include <wx/intl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// Both the length of the first digest and the largest file size that is compared in memory.
constexpr std::uint64_t kFirstBlock = 65536;
// Small files of one size are compared in memory while they fit in this.
constexpr std::uint64_t kInMemory = 64u << 20;
constexpr unsigned kReaders = 4;

// The buckets' results, made by the readers in any order and taken in bucket order.
// The mutex guards the done flags; results[k] belongs to its reader until done[k].
struct BucketQueue
{
    struct Result
    {
        std::vector<std::vector<size_t>> classes;
        std::vector<UnreadablePath> unreadable;
    };
    explicit BucketQueue(size_t count) : results(count), done(count, false) {}
    void MarkDone(size_t k)
    {
        {
            // vector<bool> packs its flags into shared words, so even flags of different buckets
            // must not be written without the lock. Taking it also makes the finished result
            // visible to the thread that waits.
            std::lock_guard<std::mutex> lock(mutex);
            done[k] = true;
        }
        changed.notify_all();
    }
    // False when the search was stopped first.
    bool WaitDone(size_t k, ScanControl& control)
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done[k]) {
            if (control.Stopped())
                return false;
            // The timeout matters: a reader that sees the stop leaves without marking its bucket,
            // so no notification may come, and the stop is noticed here within about 50 ms.
            changed.wait_for(lock, std::chrono::milliseconds(50));
        }
        return true;
    }
    // The readers take no further bucket.
    void Abandon() { next = results.size(); }

    std::vector<Result> results;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> done;
};

// The indices of equal keys, two or more each, in the order of their first index.
template <typename Key>
std::vector<std::vector<size_t>> EqualRuns(std::vector<std::pair<Key, size_t>>& keyed)
{
    // Pairs sort by key, then by index, so indices ascend within a run. Keys b, a, b, a, c at 0 to
    // 4 give the runs {1,3} and {0,2}; the single c is dropped and the last sort puts {0,2} first.
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::vector<size_t>> runs;
    for (size_t k = 0; k < keyed.size();) {
        size_t end = k;
        std::vector<size_t> same;
        for (; end < keyed.size() && keyed[end].first == keyed[k].first; ++end)
            same.push_back(keyed[end].second);
        if (same.size() > 1)
            runs.push_back(std::move(same));
        k = end;
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

// A remote file's address escapes its name; its listed name is the one compared.
wxString NamedPath(const stDupFileData& file)
{
    return file.m_isRemote ? file.m_entryName : file.m_path;
}

wxString Append(const wxString& label, const wxString& component)
{
    return label.empty() ? component : label + "/" + component;
}

} // namespace

// The criteria, the control and the copies are held by reference or pointer, not owned, and must
// outlive this object.
DuplicateGrouping::DuplicateGrouping(const zdxDuplicateCriteria& criteria, ScanControl& control,
                                     DateText dateText, RemoteContentCopies* copies)
    : m_criteria(criteria), m_control(control), m_dateText(std::move(dateText)), m_copies(copies)
{
}

wxString DuplicateGrouping::SizeLabel(std::uint64_t bytes)
{
    const float kb = static_cast<float>(bytes) * (1.0f / 1024.0f);
    // Exactly 1 MB stays in the smaller unit and reads 1024.00 KB; only more than that changes to
    // MB.
    const bool mb = kb > 1024.0f;
    const float value = mb ? kb / 1024.0f : kb;
    // Cuts to hundredths instead of rounding: 1000 bytes are 0.9765 KB, which gives 97 and so
    // 0.97, where the format alone would print 0.98.
    const long long hundredths = static_cast<long long>(value * 100.0f);
    return wxString::Format(mb ? _("Size<%.2f MB>") : _("Size<%.2f KB>"), hundredths / 100.0);
}

wxString DuplicateGrouping::ComparedName(const wxString& path) const
{
    wxString name = m_criteria.m_fileNameIgnoreExtensionChecked == 1
                        ? zdxFDUtils::GetFileNameWithoutExtension(path)
                        : zdxFDUtils::GetFileName(path);
    if (m_criteria.m_fileNameIgnoreCaseChecked == 1)
        name.MakeLower();
    return name;
}

// Joins the ticked criteria with "/" in the order name, size, content, dates. It advances the
// content counter, so it must be called once for each group and only from the thread that reports
// groups.
wxString DuplicateGrouping::Label(const stDupFileData& file)
{
    wxString label;
    if (m_criteria.m_fileNameChecked == 1)
        label = ComparedName(NamedPath(file));
    if (m_criteria.m_fileSizeChecked == 1)
        label = Append(label, SizeLabel(file.m_size));
    if (m_criteria.m_fileContentChecked == 1)
        label = Append(label, wxString::Format(_("<Content> Group%d"), ++m_contentGroups));
    if (m_criteria.m_fileDateChecked == 1) {
        auto text = [this](const wxDateTime& date) {
            // An invalid date, a date in 1970 or a missing formatter gives empty text, so the
            // dates part may be blank.
            return date.IsValid() && date.GetYear() != 1970 && m_dateText ? m_dateText(date)
                                                                          : wxString();
        };
        wxString dates;
        if (m_criteria.m_fileDateCreated == 1)
            dates += text(file.m_created);
        if (m_criteria.m_fileDateModified == 1)
            dates += text(file.m_modified);
        if (label.empty()) {
            label = dates;
        } else {
            label += "/" + dates;
            // With content and dates but neither name nor size, the dates do not show: the label
            // becomes a content number, the place of the full text in m_dateKeys counted from 1.
            if (m_criteria.m_fileNameChecked != 1 && m_criteria.m_fileSizeChecked != 1) {
                auto at = std::find(m_dateKeys.begin(), m_dateKeys.end(), label);
                if (at == m_dateKeys.end())
                    at = m_dateKeys.insert(m_dateKeys.end(), label);
                label = wxString::Format(_("<Content> Group%d"),
                                         static_cast<int>(at - m_dateKeys.begin()) + 1);
            }
        }
    }
    return label;
}

// Narrows a bucket in steps of rising cost: digest of the first block, digest of the whole file,
// then a byte comparison. A file alone in its set after a step is not read again. The bucket must
// not be empty.
std::vector<DuplicateGrouping::Indices>
DuplicateGrouping::SplitByContent(const FileRecords& files, const Indices& bucket,
                                  std::vector<UnreadablePath>& unreadable)
{
    const auto stopped = [this] { return m_control.Stopped(); };
    // Splits sets by a digest, keeping sets of two or more in the order of their first file.
    auto split = [&](const std::vector<Indices>& sets, std::uint64_t limit) {
        std::vector<Indices> out;
        for (const Indices& set : sets) {
            std::vector<std::pair<ContentDigest, size_t>> digests;
            for (size_t i : set) {
                if (!m_control.Checkpoint())
                    return std::vector<Indices>();
                ContentDigest digest;
                wxString reason;
                // A digest also fails when the search is stopped, and that must not list the file
                // as unreadable.
                if (DigestContent(files[i], limit, digest, reason, stopped))
                    digests.emplace_back(digest, i);
                else if (!m_control.Stopped())
                    unreadable.push_back({files[i].m_path, reason});
            }
            std::vector<Indices> found = EqualRuns(digests);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    };
    // Content comparison always makes size a key, so the first file's size holds for the whole
    // bucket.
    const std::uint64_t size = files[bucket.front()].m_size;
    // For example, up to 1024 files of 65536 bytes make exactly 64 MB and are still compared in
    // memory. Each reader may hold that much at once.
    if (size <= kFirstBlock && size * bucket.size() <= kInMemory)
        return SplitInMemory(files, bucket, unreadable);
    std::vector<Indices> sets = split({bucket}, kFirstBlock);
    // Up to the block size, the first digest has already covered the whole file, so a second one
    // would tell nothing new.
    if (!sets.empty() && files[bucket.front()].m_size > kFirstBlock)
        sets = split(sets, 0);
    std::vector<Indices> classes;
    for (const Indices& set : sets) {
        std::vector<Indices> confirmed;
        for (size_t i : set) {
            if (!m_control.Checkpoint())
                return {};
            bool placed = false;
            // Equality carries over, so comparing with the first file of each class is enough.
            for (Indices& cls : confirmed) {
                bool readable = false;
                wxString reason;
                if (SameContent(files[cls.front()], files[i], readable, reason, stopped)) {
                    cls.push_back(i);
                    placed = true;
                    break;
                }
                if (!readable) {
                    unreadable.push_back({files[i].m_path, reason});
                    // Counts as placed so that the file does not start a class of its own.
                    placed = true;
                    break;
                }
            }
            if (!placed)
                confirmed.push_back({i});
        }
        for (Indices& cls : confirmed)
            if (cls.size() > 1)
                classes.push_back(std::move(cls));
    }
    // One set can yield several classes, so the order by first file is restored here.
    std::sort(classes.begin(), classes.end());
    return classes;
}

std::vector<DuplicateGrouping::Indices>
DuplicateGrouping::SplitInMemory(const FileRecords& files, const Indices& bucket,
                                 std::vector<UnreadablePath>& unreadable)
{
    std::vector<std::pair<std::string, size_t>> contents;
    for (size_t i : bucket) {
        if (!m_control.Checkpoint())
            return {};
        std::string bytes;
        wxString reason;
        // The limit is the size the walk recorded, so a file that has grown since is reported as
        // unreadable.
        if (ReadWholeContent(files[i], static_cast<size_t>(files[i].m_size), bytes, reason))
            contents.emplace_back(std::move(bytes), i);
        else
            unreadable.push_back({files[i].m_path, reason});
    }
    // The keys are the contents themselves, so equal keys are equal bytes and need no further
    // check.
    return EqualRuns(contents);
}

// Fetches the remote files of one bucket, compares, then releases the copies. Up to four readers
// run this at once, so Fetch and Release must allow concurrent calls. The records themselves do
// not clash, since a file is in one bucket only.
std::vector<DuplicateGrouping::Indices>
DuplicateGrouping::ContentClasses(FileRecords& files, const Indices& bucket,
                                  std::vector<UnreadablePath>& unreadable)
{
    Indices present;
    Indices fetched;
    for (size_t i : bucket) {
        if (!files[i].m_isRemote || files[i].m_size == 0) {
            present.push_back(i);
            continue;
        }
        // This text stands when there is no source of copies; otherwise Fetch is given it to
        // replace.
        wxString reason = _("Remote files cannot be reached: remote files could not be started.");
        if (m_copies && m_copies->Fetch(files[i], reason)) {
            present.push_back(i);
            fetched.push_back(i);
        } else if (!m_control.Stopped()) {
            unreadable.push_back({files[i].m_path, reason});
        }
    }
    std::vector<Indices> classes;
    if (present.size() > 1 && !m_control.Stopped())
        classes = SplitByContent(files, present, unreadable);
    // Reached after a stop too, and when too few files were left to compare, so that no fetched
    // copy is kept. The list is empty when m_copies is null.
    for (size_t i : fetched)
        m_copies->Release(files[i]);
    return classes;
}

// Without the content criterion the bucket's keys already prove its files equal, so the readable
// ones form a single class and fewer than two form none.
std::vector<DuplicateGrouping::Indices>
DuplicateGrouping::BucketClasses(FileRecords& files, const Indices& bucket,
                                 std::vector<UnreadablePath>& unreadable)
{
    if (m_criteria.m_fileContentChecked == 1)
        return ContentClasses(files, bucket, unreadable);
    Indices readable;
    for (size_t i : bucket) {
        // A listed remote file is taken as the listing gave it.
        if (files[i].m_isRemote) {
            readable.push_back(i);
            continue;
        }
        const std::string path =
            files[i].m_isArchiveMember ? files[i].m_archivePath : files[i].NativePath();
        // Tests with the effective user's rights and does not follow a link. For an archive member
        // it is the archive that must be readable.
        if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0)
            readable.push_back(i);
        else
            unreadable.push_back({files[i].m_path, wxString::FromUTF8(strerror(errno))});
    }
    if (readable.size() < 2)
        return {};
    return {readable};
}

bool DuplicateGrouping::Run(FileRecords& files, std::vector<UnreadablePath>& unreadable,
                            const GroupFound& found, const FileDone& fileDone)
{
    const bool byName = m_criteria.m_fileNameChecked == 1;
    const bool bySize = m_criteria.m_fileSizeChecked == 1 || m_criteria.m_fileContentChecked == 1;
    const bool byDate = m_criteria.m_fileDateChecked == 1;
    const bool byCreated = byDate && m_criteria.m_fileDateCreated == 1;
    const bool byModified = byDate && m_criteria.m_fileDateModified == 1;
    const bool noCriterion = !byName && !bySize && !byDate;
    // Dates with neither date ticked, or no criterion at all, match nothing.
    if (noCriterion || (byDate && !byCreated && !byModified)) {
        for (size_t i = 0; i < files.size(); ++i)
            fileDone();
        return !m_control.Stopped();
    }
    Indices candidates;
    for (size_t i = 0; i < files.size(); ++i) {
        // Files without a valid creation date drop out when that date is a key, so less compares
        // valid ones only.
        const bool dated = !byCreated || files[i].m_created.IsValid();
        if (dated && m_criteria.WithinSizeLimits(files[i].m_size))
            candidates.push_back(i);
        else
            fileDone();
    }
    std::vector<wxString> names;
    if (byName) {
        // Worked out once for each candidate, as the sort asks for the names many times. The list
        // is indexed like files, and the entries of dropped files stay empty.
        names.resize(files.size());
        for (size_t i : candidates)
            names[i] = ComparedName(NamedPath(files[i]));
    }
    // Two files belong together when neither is less than the other. Sizes are compared to the
    // byte, so 1000 and 1003 bytes fall apart although their labels read alike.
    auto less = [&](size_t a, size_t b) {
        if (byName) {
            const int c = names[a].compare(names[b]);
            if (c != 0)
                return c < 0;
        }
        if (bySize && files[a].m_size != files[b].m_size)
            return files[a].m_size < files[b].m_size;
        if (byCreated && files[a].m_created != files[b].m_created)
            return files[a].m_created < files[b].m_created;
        if (byModified && files[a].m_modifiedSeconds != files[b].m_modifiedSeconds)
            return files[a].m_modifiedSeconds < files[b].m_modifiedSeconds;
        return false;
    };
    // Stability keeps equal files in the order found, so each bucket's front is its lowest index;
    // the bucket order and each class's first file rest on this.
    std::stable_sort(candidates.begin(), candidates.end(), less);
    std::vector<Indices> buckets;
    for (size_t k = 0; k < candidates.size();) {
        size_t end = k + 1;
        // In sorted order the later file is never less, so this one test means equal keys.
        while (end < candidates.size() && !less(candidates[k], candidates[end]))
            ++end;
        buckets.emplace_back(candidates.begin() + k, candidates.begin() + end);
        k = end;
    }
    // Back from key order to the order in which each bucket's first file was found, which also
    // sets the group numbers.
    std::sort(buckets.begin(), buckets.end(),
              [](const Indices& a, const Indices& b) { return a.front() < b.front(); });
    BucketQueue queue(buckets.size());
    auto work = [&](size_t k) {
        BucketQueue::Result& result = queue.results[k];
        if (buckets[k].size() > 1)
            result.classes = BucketClasses(files, buckets[k], result.unreadable);
    };
    // Reading contents waits on the disk: a few readers keep it busy. Sizes and names
    // need no reading and are grouped on this thread.
    const unsigned readers = m_criteria.m_fileContentChecked == 1 ? kReaders : 0;
    std::vector<std::thread> threads;
    for (unsigned r = 0; r < readers; ++r)
        threads.emplace_back([&] {
            // The atomic increment gives each bucket to one reader. A stop after taking a bucket
            // leaves it unmarked, which WaitDone allows for.
            for (size_t k; (k = queue.next++) < buckets.size() && !m_control.Stopped();) {
                work(k);
                queue.MarkDone(k);
            }
        });
    bool complete = true;
    for (size_t k = 0; k < buckets.size(); ++k) {
        if (!m_control.Checkpoint()) {
            complete = false;
            break;
        }
        if (readers == 0)
            work(k);
        else if (!queue.WaitDone(k, m_control)) {
            complete = false;
            break;
        }
        // From here the result belongs to this thread: it was made here, or WaitDone has seen its
        // flag.
        BucketQueue::Result& result = queue.results[k];
        unreadable.insert(unreadable.end(), result.unreadable.begin(), result.unreadable.end());
        for (const Indices& cls : result.classes) {
            DuplicateGroup group;
            group.number = ++m_groups;
            group.label = Label(files[cls.front()]);
            for (size_t i : cls)
                group.files.push_back(files[i]);
            found(std::move(group));
        }
        // Frees the lists once delivered, so results do not pile up over a long search.
        result = BucketQueue::Result();
        // Counts the whole bucket, including single and unreadable files; the dropped ones were
        // counted earlier.
        for (size_t n = 0; n < buckets[k].size(); ++n)
            fileDone();
    }
    // After an early exit this ends the readers' loops once their current bucket is finished. They
    // use this function's locals by reference, so they must be joined before it returns.
    queue.Abandon();
    for (std::thread& thread : threads)
        thread.join();
    // Asks again because a stop during the last bucket cuts its work short without ending the loop
    // above.
    return complete && !m_control.Stopped();
}
