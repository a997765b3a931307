// Decodes the bytes of a text file into UTF-8 lines by the rules of its encoding:
// the line-end family decides where lines end (Windows: at LF only; Mac: also at a
// CR not followed by LF, every CR held as CR LF), the conversion kind how characters
// become UTF-8. Bytes arrive in chunks; a character or a CR LF pair split across
// two chunks is decoded as if the file were one piece.
//
// A line that lies whole in a chunk and reads the same in UTF-8 as in the file
// (any line of a UTF-8 file, an ASCII line of an encoding that keeps ASCII, without
// CR in the Mac family) is handed out straight from the chunk, found a vector at a
// time; the others are decoded a character at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class TextDecoder
{
public:
    // One finished line: its UTF-8 text (line end included; valid during the call),
    // line-end flags, tabs.
    using LineSink =
        std::function<void(std::string_view text, unsigned char flags, std::uint64_t tabs)>;
    // The next chunk from a file position: its bytes and length, null at the end
    // or on a read failure (told apart by the position reaching the size).
    using ChunkSource =
        std::function<const unsigned char*(std::uint64_t position, std::uint64_t& length)>;
    // False when work must stop.
    using MayContinue = std::function<bool(std::uint64_t position)>;

    enum Result
    {
        kDone = 0,
        kFailed = -1,
        kStopped = -2
    };

    TextDecoder(unsigned encoding, LineSink sink);

    // Walks size bytes. On kDone every line has been handed out, the last one
    // (possibly empty) without line-end flags.
    Result Decode(std::uint64_t size, const ChunkSource& source, const MayContinue& mayContinue);
    // Whether the file began with its encoding's byte-order mark (dropped from the text).
    bool HadBOM() const { return m_bom; }

private:
    bool Refill(const ChunkSource& source);
    bool StepUnit16();
    bool AppendAsciiRun(bool bigEndian);
    bool StepByte();
    // Hands out the line that starts at m_at when it can go straight from the chunk.
    bool TakeWholeLine();
    // TAB, LF or CR (the character, in either unit size).
    void TakeSpecial(unsigned char c);
    void EndLine(unsigned char flags);
    bool NextIsLF() const;

    unsigned m_encoding;
    unsigned char m_kind;
    bool m_mac;
    bool m_copiesLines; // every byte of a line but a CR reads the same in UTF-8
    bool m_copiesAscii; // so do ASCII bytes
    LineSink m_sink;

    // The bytes being decoded: a chunk of the source as it is, or, when a character
    // runs across the end of a chunk, its rest joined with the next chunk in m_join.
    const unsigned char* m_data = nullptr;
    std::size_t m_length = 0;
    std::string m_join;
    std::size_t m_at = 0;
    std::uint64_t m_consumed = 0; // file position of m_data[0]
    std::uint64_t m_lines = 0;
    std::uint64_t m_size = 0;
    bool m_sourceFailed = false;

    std::string m_line;
    std::uint64_t m_tabs = 0;
    bool m_afterCR = false;
    bool m_lastWasEnd = false;
    bool m_bom = false;
};
