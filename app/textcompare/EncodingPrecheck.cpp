#include "textcompare/EncodingPrecheck.h"

#include "files/zdxMapFile.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextFormatDetector.h"
#include "textmodel/DecodedAhead.h"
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

} // namespace

EncodingPrecheck& EncodingPrecheck::Shared()
{
    static EncodingPrecheck precheck;
    return precheck;
}

EncodingPrecheck::~EncodingPrecheck()
{
    Wait();
}

void EncodingPrecheck::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ended.wait(lock, [this] { return m_running == 0; });
}

void EncodingPrecheck::Ended()
{
    // Notified under the lock: once Wait has the lock again, no thread touches this.
    std::lock_guard<std::mutex> lock(m_mutex);
    --m_running;
    m_ended.notify_all();
}

void EncodingPrecheck::Start(const std::vector<wxString>& paths, int compareMode)
{
    // The earlier checks end first: their threads write into the list.
    Wait();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_checks.clear();
    for (const wxString& path : paths) {
        if (const auto identity = Identity::Of(path)) {
            Check check;
            check.path = path;
            check.identity = *identity;
            m_checks.push_back(check);
        }
    }
    // The files are decoded too, once each, unless the memory their tables take could
    // change which store the comparison chooses.
    DecodedAhead::Shared().Clear();
    std::uint64_t sizes[3] = {};
    for (std::size_t index = 0; index < m_checks.size() && index < 3; ++index)
        sizes[index] = static_cast<std::uint64_t>(m_checks[index].identity.size);
    const std::uint64_t spare = LineTableArena::KeptBytesBound();
    m_aheadLeft = spare;
    const bool decodeAhead = SizesFitInMemory(sizes, spare);
    for (std::size_t index = 0; decodeAhead && index < m_checks.size(); ++index) {
        Check& check = m_checks[index];
        check.decodeAhead = std::none_of(
            m_checks.begin(), m_checks.begin() + index,
            [&check](const Check& earlier) { return earlier.identity == check.identity; });
        if (check.decodeAhead)
            DecodedAhead::Shared().Expect(check.path, check.identity);
    }
    // The list stays as it is from here on: each thread owns its entry's result.
    for (std::size_t index = 0; index < m_checks.size(); ++index) {
        ++m_running;
        std::thread([this, index, path = m_checks[index].path.Clone(),
                     identity = m_checks[index].identity, compareMode,
                     decodeAhead = m_checks[index].decodeAhead] {
            Run(index, path, identity, compareMode, decodeAhead);
            Ended();
        }).detach();
    }
}

void EncodingPrecheck::Run(std::size_t index, const wxString& path, const Identity& identity,
                           int compareMode, bool decodeAhead)
{
    TextModeOwner owner(compareMode);
    zdxMapFile map(&owner, path.wc_str());
    std::uint64_t size = 0;
    std::uint64_t length = 0;
    const unsigned char* bytes = nullptr;
    std::optional<int> encoding;
    try {
        const int mapped = map.Map(false);
        if (mapped == 1)
            bytes = map.GetBuffer(&size, nullptr, &length);
        // An empty file is left to the load, as is one that changes while it is judged.
        if (bytes)
            encoding = Detect(path, bytes, size, length);
        else if (mapped == kMapTooLarge)
            encoding = DetectThroughWindows(path);
        if (Identity::Of(path) != identity)
            encoding.reset();
    } catch (...) {
        encoding.reset();
    }
    Finish(index, encoding);
    if (!decodeAhead)
        return;
    // A file read through windows, not whole, is decoded by the load.
    if (encoding && bytes && size == length && ReserveAhead(TableBytes(bytes, length)))
        DecodedAhead::Shared().Decode(identity, static_cast<unsigned>(*encoding), bytes, length);
    else
        DecodedAhead::Shared().Abandon(identity);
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

// A file the comparison reads through windows is judged through them here too: an
// ASCII start sends the detector on to the first byte of 0x80 or above, which in a
// long ASCII file is a read of all of it, not to be done on the window's thread.
std::optional<int> EncodingPrecheck::DetectThroughWindows(const wxString& path)
{
    CTextFile file(nullptr, 0, path.wc_str(), 0);
    if (file.Open(nullptr) != 1)
        return std::nullopt;
    CTextFormatDetector detector;
    const int answer = detector.Detect(&file);
    file.Close(1);
    return answer;
}

std::uint64_t EncodingPrecheck::TableBytes(const unsigned char* bytes, std::uint64_t length)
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
    return length + lines * (sizeof(LineTableItem) + 1);
}

bool EncodingPrecheck::ReserveAhead(std::uint64_t bytes)
{
    std::uint64_t left = m_aheadLeft.load();
    while (left >= bytes) {
        if (m_aheadLeft.compare_exchange_weak(left, left - bytes))
            return true;
    }
    return false;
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
    const auto identity = Identity::Of(path);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!identity || m_checks.empty())
        return std::nullopt;
    const auto found = std::find_if(m_checks.begin(), m_checks.end(), [&](const Check& check) {
        return !check.taken && check.identity == *identity;
    });
    if (found == m_checks.end())
        return std::nullopt;
    // The check reads no more than the load's own detector would.
    m_finished.wait(lock, [&] { return found->done; });
    found->taken = true;
    return found->encoding;
}
