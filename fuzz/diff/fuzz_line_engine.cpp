// The line difference engine against the longest common subsequence. Input: a byte
// of switches, a byte that sets the alphabet, then the lines of the first file, a
// zero byte and the lines of the second; each byte is one line, a letter of the
// alphabet (with a CR LF end when its top bit is set). The change list applied to
// the first file must give the second, and with the heuristics off it must change
// exactly the lines outside a longest common subsequence.
#include "diff/CDiffTestSupport.h"
#include "driver/FuzzInput.h"

namespace {

using Lines = std::vector<std::string>;

constexpr size_t kMaxLines = 300;

Lines LinesOf(const std::string& bytes, int alphabet, bool unterminated)
{
    Lines lines;
    for (unsigned char byte : bytes.substr(0, kMaxLines))
        lines.push_back(std::string(1, char('a' + (byte & 0x7F) % alphabet)) +
                        (byte & 0x80 ? "\r\n" : "\n"));
    if (unterminated && !lines.empty())
        lines.back().erase(lines.back().find_first_of("\r\n"));
    return lines;
}

// The records applied to a, each in file order after the one before.
Lines Apply(const Lines& a, const Lines& b, const std::vector<change_info>& records)
{
    Lines out;
    std::int64_t next = 1;
    for (const change_info& r : records) {
        FUZZ_CHECK(!r.IsIgnored());
        const std::int64_t before = r.m_kind == 'a' ? r.m_first0 : r.m_first0 - 1;
        FUZZ_CHECK(before >= next - 1 && before <= std::int64_t(a.size()));
        for (; next <= before; ++next)
            out.push_back(a[next - 1]);
        if (r.m_kind != 'a')
            next = r.m_last0 + 1;
        if (r.m_kind != 'd') {
            FUZZ_CHECK(r.m_first1 >= 1 && r.m_last1 <= std::int64_t(b.size()));
            for (std::int64_t line = r.m_first1; line <= r.m_last1; ++line)
                out.push_back(b[line - 1]);
        }
    }
    FUZZ_CHECK(next >= 1 && next <= std::int64_t(a.size()) + 1);
    for (; next <= std::int64_t(a.size()); ++next)
        out.push_back(a[next - 1]);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    const int alphabet = 1 + input.Byte() % 26;
    const Lines a = LinesOf(input.Field('\0'), alphabet, switches & 1);
    const Lines b = LinesOf(input.Rest(), alphabet, switches & 2);
    const bool minimal = switches & 4;
    CDiffSettings settings;
    settings.blockSize = 1 + (switches >> 3);

    const TestTable ta(a), tb(b);
    FakeDiffHost host;
    const DiffRun run = RunDiff(host, ta, tb, minimal, settings);
    FUZZ_CHECK(run.code == 0);
    FUZZ_CHECK(Apply(a, b, run.records) == b);
    const int optimum = int(a.size() + b.size()) - 2 * LcsLength(a, b);
    const int changed = ChangedLines(run.records);
    if (minimal || (!HasCrowdedClass(a) && !HasCrowdedClass(b)))
        FUZZ_CHECK(changed == optimum);
    else
        FUZZ_CHECK(changed >= optimum);
    return 0;
}
