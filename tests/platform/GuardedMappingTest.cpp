// A file mapping whose file is cut short while it is read: reads of the guarded range
// past the new end give zeros instead of SIGBUS and the guard says so, on any thread;
// a fault anywhere else still ends the program as it would without the guard.
#include "platform/GuardedMapping.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::size_t kPage = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));

// A file of pages bytes of fill, mapped read-only.
class MappedFile
{
public:
    MappedFile(const std::string& path, std::size_t pages, char fill) : m_size(pages * kPage)
    {
        TempDir::WriteFile(path, std::string(m_size, fill));
        m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        void* bytes =
            m_fd < 0 ? MAP_FAILED : ::mmap(nullptr, m_size, PROT_READ, MAP_SHARED, m_fd, 0);
        m_bytes = bytes == MAP_FAILED ? nullptr : static_cast<const volatile char*>(bytes);
    }
    ~MappedFile()
    {
        if (m_bytes)
            ::munmap(const_cast<char*>(m_bytes), m_size);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Guard(zdPlatform::GuardedMapping& guard)
    {
        return guard.Guard(const_cast<char*>(m_bytes), m_size, PROT_READ);
    }
    void CutTo(std::size_t size) { ASSERT_EQ(::ftruncate(m_fd, static_cast<off_t>(size)), 0); }
    // Every byte read once, as a reader going through the file does.
    std::size_t CountOf(char wanted) const
    {
        std::size_t count = 0;
        for (std::size_t at = 0; at < m_size; ++at)
            count += m_bytes[at] == wanted ? 1 : 0;
        return count;
    }
    char At(std::size_t at) const { return m_bytes[at]; }
    bool Mapped() const { return m_bytes != nullptr; }

private:
    std::size_t m_size;
    int m_fd = -1;
    const volatile char* m_bytes = nullptr;
};

} // namespace

// The pages past the new end read as zeros; the bytes the file still has are its own.
TEST(GuardedMapping, ReadsPastACutEndGiveZerosAndAreTold)
{
    TempDir dir;
    MappedFile file(dir.File("data"), 6, 'x');
    ASSERT_TRUE(file.Mapped());
    zdPlatform::GuardedMapping guard;
    ASSERT_TRUE(file.Guard(guard));
    EXPECT_EQ(file.CountOf('x'), 6 * kPage);
    EXPECT_FALSE(guard.Shrunk()) << "a whole file read through is no fault";

    file.CutTo(2 * kPage + 10);
    EXPECT_EQ(file.At(5 * kPage), 0);
    EXPECT_TRUE(guard.Shrunk());
    EXPECT_EQ(file.At(2 * kPage + 9), 'x');
    EXPECT_EQ(file.At(0), 'x');
    EXPECT_EQ(file.CountOf('x'), 2 * kPage + 10);
    EXPECT_TRUE(guard.Release());
    EXPECT_FALSE(guard.Release()) << "released twice";
}

// Readers on several threads at once, each on its own mapping, and a few cut at once:
// each guard tells of its own file only.
TEST(GuardedMapping, EachThreadIsToldOfItsOwnFile)
{
    TempDir dir;
    constexpr int kFiles = 8;
    std::vector<std::unique_ptr<MappedFile>> files;
    std::vector<zdPlatform::GuardedMapping> guards(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        files.push_back(std::make_unique<MappedFile>(dir.File(std::to_string(i)), 16, 'y'));
        ASSERT_TRUE(files.back()->Mapped());
        ASSERT_TRUE(files.back()->Guard(guards[i]));
    }
    std::vector<std::size_t> counts(kFiles);
    std::vector<std::thread> readers;
    for (int i = 0; i < kFiles; ++i)
        readers.emplace_back([&, i] {
            // The odd ones lose all but i pages first.
            if (i % 2 == 1)
                files[i]->CutTo(static_cast<std::size_t>(i) * kPage);
            counts[i] = files[i]->CountOf('y');
        });
    for (std::thread& reader : readers)
        reader.join();
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_EQ(guards[i].Shrunk(), i % 2 == 1) << i;
        EXPECT_EQ(counts[i], (i % 2 == 1 ? static_cast<std::size_t>(i) : 16) * kPage) << i;
    }
}

// A fault on a mapping nobody guards, or whose guard was released, still ends the
// program (in the instrumented builds through the sanitizer's own handler, which ends
// it in a way of its own): it never reaches its exit.
TEST(GuardedMappingDeathTest, AFaultOutsideEveryGuardStillEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int kSurvived = 42;
    const auto endedByTheFault = [](int status) {
        return !WIFEXITED(status) || WEXITSTATUS(status) != kSurvived;
    };
    TempDir dir;
    for (const bool released : {false, true}) {
        EXPECT_EXIT(
            {
                MappedFile guarded(dir.File("guarded"), 2, 'g');
                zdPlatform::GuardedMapping guard;
                guarded.Guard(guard);
                MappedFile loose(dir.File("loose"), 2, 'l');
                zdPlatform::GuardedMapping looseGuard;
                if (released) {
                    loose.Guard(looseGuard);
                    looseGuard.Release();
                }
                loose.CutTo(0);
                (void)loose.At(kPage); // a volatile read: it is made
                std::_Exit(kSurvived);
            },
            endedByTheFault, "")
            << (released ? "released" : "never guarded");
    }
}

namespace {

volatile std::sig_atomic_t g_stage = 0;

void OtherBusHandler(int)
{
    std::_Exit(10 + g_stage);
}

void InstallOtherBusHandler()
{
    struct sigaction other = {};
    other.sa_handler = OtherBusHandler;
    sigemptyset(&other.sa_mask);
    ::sigaction(SIGBUS, &other, nullptr);
}

} // namespace

// A SIGBUS handler installed after the first guard, or before any (the toolkit's crash
// report, set up while the command line's files may be being read): with the guard's
// put in front, a guarded read still gives zeros, and only the fault on a loose mapping
// reaches the other handler.
TEST(GuardedMappingDeathTest, AnotherBusHandlerGetsOnlyTheFaultsOfLooseMappings)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    for (const bool otherFirst : {false, true}) {
        SCOPED_TRACE(otherFirst ? "the other handler first" : "the guard first");
        EXPECT_EXIT(
            {
                MappedFile guarded(dir.File("guarded"), 2, 'g');
                zdPlatform::GuardedMapping guard;
                if (otherFirst) {
                    InstallOtherBusHandler();
                    zdPlatform::GuardedMapping::KeepHandlerFirst();
                    guarded.Guard(guard);
                } else {
                    guarded.Guard(guard);
                    InstallOtherBusHandler();
                    zdPlatform::GuardedMapping::KeepHandlerFirst();
                }
                MappedFile loose(dir.File("loose"), 2, 'l');
                g_stage = 1;
                guarded.CutTo(0);
                if (guarded.At(kPage) != 0 || !guard.Shrunk())
                    std::_Exit(3);
                g_stage = 2;
                loose.CutTo(0);
                (void)loose.At(kPage);
                std::_Exit(4);
            },
            ::testing::ExitedWithCode(12), "");
    }
}
