#include "textcompare/EncodingPrecheck.h"

#include "files/MapFileSupport.h"
#include "files/zdxMapFile.h"
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/LargeMode.h"
#include "textmodel/LineTableArena.h"

#include <algorithm>
#include <cstring>

namespace {

// The mapping rules of a text comparison: files it would read through windows are
// left to the comparison.
class TextModeOwner : public zdxCompareOwner
{
public:
    explicit TextModeOwner(int mode) : m_mode(mode) {}
    int GetCompareMode() const override { return m_mode; }
    bool IsFolderPairTextCompare() const override { return false; }
    bool IsFolderMatching() const override { return false; }
    int RunningFolderThreads() const override { return 0; }
    int ProgressStopToggle() const override { return 0; }
    bool ProgressSilent() const override { return true; }
    std::unique_ptr<zdxProgressReporter> CreateProgress() override { return nullptr; }

private:
    int m_mode;
};

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

std::optional<EncodingPrecheck::Identity> EncodingPrecheck::Identity::Of(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    Identity identity;
    identity.device = status.st_dev;
    identity.inode = status.st_ino;
    identity.size = status.st_size;
    identity.modified = status.st_mtim;
    identity.changed = status.st_ctim;
    return identity;
}

bool EncodingPrecheck::Identity::operator==(const Identity& other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

EncodingPrecheck& EncodingPrecheck::Shared()
{
    static EncodingPrecheck precheck;
    return precheck;
}

EncodingPrecheck::~EncodingPrecheck()
{
    for (std::thread& thread : m_threads)
        thread.join();
}

void EncodingPrecheck::Start(const std::vector<wxString>& paths, int compareMode)
{
    // The earlier checks end first: their threads write into the list.
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_checks.clear();
    for (const wxString& path : paths) {
        struct stat status;
        if (!zdxMapFileSupport::GetFileAttributes(path, status))
            continue;
        if (const auto identity = Identity::Of(status)) {
            Check check;
            check.path = path;
            check.identity = *identity;
            m_checks.push_back(check);
        }
    }
    // Fresh memory for the files' line tables is made ready too, unless taking it
    // could change which store the comparison chooses.
    std::uint64_t sizes[3] = {};
    for (std::size_t index = 0; index < m_checks.size() && index < 3; ++index)
        sizes[index] = static_cast<std::uint64_t>(m_checks[index].identity.size);
    const bool keepAhead = SizesFitInMemory(sizes, LineTableArena::KeptBytesBound());
    // The list stays as it is from here on: each thread owns its entry's result.
    for (std::size_t index = 0; index < m_checks.size(); ++index)
        m_threads.emplace_back(&EncodingPrecheck::Run, this, index, m_checks[index].path.Clone(),
                               m_checks[index].identity, compareMode, keepAhead);
}

void EncodingPrecheck::Run(std::size_t index, const wxString& path, const Identity& identity,
                           int compareMode, bool keepAhead)
{
    TextModeOwner owner(compareMode);
    zdxMapFile map(&owner, path.wc_str());
    std::uint64_t length = 0;
    const unsigned char* bytes = nullptr;
    std::optional<int> encoding;
    try {
        std::uint64_t size = 0;
        if (map.Map(false) == 1)
            bytes = map.GetBuffer(&size, nullptr, &length);
        // An empty file is left to the load, as is one that changes while it is judged.
        if (bytes)
            encoding = Detect(path, bytes, size, length);
        struct stat after;
        if (!zdxMapFileSupport::GetFileAttributes(path, after) || Identity::Of(after) != identity)
            encoding.reset();
    } catch (...) {
        encoding.reset();
    }
    Finish(index, encoding);
    if (keepAhead && encoding)
        KeepTablesAhead(bytes, length);
}

int EncodingPrecheck::Detect(const wxString& path, const unsigned char* bytes, std::uint64_t size,
                             std::uint64_t length)
{
    CTextFormatDetector detector;
    detector.m_pBuffer = bytes;
    detector.m_nSize = size;
    detector.m_nAvailable = length;
    return detector.DetectFile(CTextFormatDetector::kTextLimit, path);
}

void EncodingPrecheck::KeepTablesAhead(const unsigned char* bytes, std::uint64_t length)
{
    std::uint64_t lines = 1;
    const unsigned char* end = bytes + length;
    for (const unsigned char* at = bytes; at < end; ++lines) {
        at = static_cast<const unsigned char*>(std::memchr(at, '\n', std::size_t(end - at)));
        if (!at)
            break;
        ++at;
    }
    // A line takes its item and its text with a closing zero byte.
    LineTableArena::KeepBlocksAhead(length + lines * (sizeof(LineTableItem) + 1));
}

void EncodingPrecheck::Finish(std::size_t index, std::optional<int> encoding)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_checks[index].encoding = encoding;
        m_checks[index].done = true;
    }
    m_finished.notify_all();
}

std::optional<int> EncodingPrecheck::Take(const wxString& path)
{
    struct stat status;
    if (!zdxMapFileSupport::GetFileAttributes(path, status))
        return std::nullopt;
    const auto identity = Identity::Of(status);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!identity || m_checks.empty())
        return std::nullopt;
    const auto found = std::find_if(m_checks.begin(), m_checks.end(), [&](const Check& check) {
        return !check.taken && check.identity == *identity;
    });
    if (found == m_checks.end())
        return std::nullopt;
    // The check reads at most a file the comparison would map whole, so it ends soon.
    m_finished.wait(lock, [&] { return found->done; });
    found->taken = true;
    return found->encoding;
}
