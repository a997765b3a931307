// Text files through the file-level path, as a comparison reads them. Input: a
// byte of switches (bits 0-2 the encoding 0 to 7, bit 3 the window reader for the
// detector), then the file. The detector reads the real file; the file decodes in
// the chosen encoding through the whole-file mapping, the window reader and the
// large-mode store alike; an unedited save decodes back to the same lines, and a
// second save gives the same bytes again.
#include "driver/FuzzInput.h"
#include "driver/MemoryTempFolder.h"
#include "textmodel/DetectFileBytes.h"
#include "textmodel/LargeStoreFixture.h"

namespace {

std::vector<StoredLine> DecodedMemory(LargeStoreFixture& store, const std::string& bytes,
                                      unsigned encoding, int whole)
{
    const std::string path = store.dir.File("in0.txt");
    TempDir::WriteFile(path, bytes);
    store.files[0] =
        std::make_unique<CTextFile>(&store.host, 0, wxString::FromUTF8(path).wc_str(), whole);
    store.files[0]->m_nEncoding = encoding;
    store.host.encodings[0] = static_cast<int>(encoding);
    if (store.memory.UTF8_Convertor(0, store.files[0].get(), nullptr) != 0)
        return {{"<failed>", 0, 0}};
    return store.MemoryLines(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    UseMemoryTempFolder();
    FuzzInput input(data, size);
    const std::uint8_t switches = input.Byte();
    const unsigned encoding = switches & 7;
    const std::string bytes = input.Rest();

    LargeStoreFixture store;
    const int detected = DetectFileBytes(bytes, (switches >> 3) & 1 ? 0 : 1);
    FUZZ_CHECK(detected >= 0 && detected <= 6);

    const std::vector<StoredLine> whole = DecodedMemory(store, bytes, encoding, 1);
    FUZZ_CHECK(DecodedMemory(store, bytes, encoding, 0) == whole);
    if (whole.size() == 1 && whole[0].text == "<failed>")
        return 0;
    FUZZ_CHECK(store.DecodeLarge(0, bytes, encoding) == 0);
    FUZZ_CHECK(store.LargeLines(0) == whole);

    const std::string saved = store.SaveMemory(0, static_cast<int>(encoding));
    FUZZ_CHECK(store.SaveLarge(0, static_cast<int>(encoding), -1, "large.txt") == saved);
    if (saved == "<failed>")
        return 0;
    FUZZ_CHECK(DecodedMemory(store, saved, encoding, 1) == whole);
    FUZZ_CHECK(store.SaveMemory(0, static_cast<int>(encoding), -1, "again.txt") == saved);
    return 0;
}
