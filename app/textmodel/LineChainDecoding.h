// Decoding a file's bytes into a chain of line items: what the in-memory line store
// does for a slot, and what decoding ahead of the store does for a file on its own.
#pragma once

#include "textmodel/LineTableItem.h"
#include "textmodel/TextDecoder.h"

#include <cstdint>
#include <functional>
#include <string_view>

struct LineChain
{
    LineTableItem* head = nullptr; // the placeholder item; the lines follow it
    LineTableItem* tail = nullptr; // the last line decoded (null before any)
    std::uint32_t count = 0;
    bool bom = false;
    unsigned char lineEnds = 0; // the kinds of the decoded lines' ends (LineEndKinds.h)
};

// Gives an item that is reused the text of a new line.
using LineRefill = std::function<void(LineTableItem& item, std::string_view text)>;

// Decodes size bytes of encoding into chain, the head made when the first line comes:
// the items that follow chain.head are reused through refill, new ones cut from
// blocks. On return chain.tail is the last line decoded; the items after it (the
// rest of an older, longer table) are left to the caller. A line too long for an
// item fails the decoding.
TextDecoder::Result DecodeLineChain(unsigned encoding, std::uint64_t size,
                                    const TextDecoder::ChunkSource& source,
                                    const TextDecoder::MayContinue& mayContinue,
                                    const LineRefill& refill, LineChain& chain);

// Reads a whole mapping through once, a step at a time: the pages of the next step
// are mapped in one go, and those decoded need not stay resident.
class MappedSteps
{
public:
    MappedSteps(const unsigned char* first, std::uint64_t length);
    // Maps the first step ahead.
    void Start() { Prefetch(0); }
    // Decoding has reached position.
    void Reached(std::uint64_t position);

private:
    void Prefetch(std::uint64_t from);

    const unsigned char* m_first;
    std::uint64_t m_length;
    std::uint64_t m_dropped = 0;
};
