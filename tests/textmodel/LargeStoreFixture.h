// The two line stores side by side on the same files: the in-memory store and the
// large-mode store (its work files in a folder of their own, so that tests can see
// what it leaves behind), both reading through the window reader as large mode does.
#pragma once

#include "support/TempDir.h"
#include "textmodel/CText3ModeResultWrapper.h"
#include "textmodel/CTextFile.h"
#include "textmodel/CTextResultWrapperNew.h"
#include "textmodel/TextHostFake.h"

#include <ostream>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

// A line cut down to what the two stores can be compared on: its bytes, the line-end bits of its
// flags and its tab count. LargeLines and MemoryLines both return lists of these, so a test can
// compare the stores with a plain ==.
struct StoredLine
{
    std::string text;
    unsigned char flags;
    std::uint64_t tabs;
    bool operator==(const StoredLine& other) const
    {
        return text == other.text && flags == other.flags && tabs == other.tabs;
    }
};

inline std::ostream& operator<<(std::ostream& out, const StoredLine& line)
{
    // The flags are an unsigned char, which a stream would print as a character, so they are cast
    // to print as a number.
    return out << '"' << line.text << "\" flags " << int(line.flags) << " tabs " << line.tabs;
}

class LargeStoreFixture
{
public:
    // The members are built in the order they are declared, not in the order of this list: work
    // needs dir, and both stores take the address of host. Moving a declaration below can break
    // this.
    explicit LargeStoreFixture(int threeWay = 0)
        : work(Folder(dir, "work")), memory(&host, threeWay), large(&host, threeWay, work)
    {
        large.CreateWrapper(0, 0);
    }

    // Static and given the folder as an argument, so that the initialiser list can call it while
    // the fixture is still being built.
    static std::string Folder(const TempDir& dir, const char* name)
    {
        const std::string path = dir.File(name);
        ::mkdir(path.c_str(), 0700);
        return path;
    }

    // Replaces the slot's earlier CTextFile, so a reference kept from a previous call for that
    // slot dangles. The slot must be 0 to 3. The saving methods use whichever object was put here
    // last, also when both stores decoded the same slot.
    CTextFile& File(unsigned char slot, const std::string& bytes, unsigned encoding)
    {
        const std::string path = dir.File("in" + std::to_string(slot) + ".txt");
        TempDir::WriteFile(path, bytes);
        files[slot] =
            std::make_unique<CTextFile>(&host, slot, wxString::FromUTF8(path).wc_str(), 0);
        // The encoding goes into the file object and the host alike, so that the two agree
        // whichever one is asked.
        files[slot]->m_nEncoding = encoding;
        host.encodings[slot] = static_cast<int>(encoding);
        return *files[slot];
    }

    int DecodeLarge(unsigned char slot, const std::string& bytes, unsigned encoding)
    {
        return large.UTF8_Convertor(slot, &File(slot, bytes, encoding), nullptr);
    }

    int DecodeMemory(unsigned char slot, const std::string& bytes, unsigned encoding)
    {
        return memory.UTF8_Convertor(slot, &File(slot, bytes, encoding), nullptr);
    }

    std::vector<StoredLine> LargeLines(unsigned char slot)
    {
        std::vector<StoredLine> lines;
        // Lines are numbered from 1, so the count itself is the last valid index. A null item ends
        // the list early, which a test sees as missing lines.
        for (unsigned k = 1; k <= large.GetRealCount(slot); ++k) {
            const LineTableItem* item = large.GetLineDataUsingIndex(slot, k, 0);
            if (!item)
                break;
            // A null text is listed as "<null>" to keep it apart from an empty line. Flags other
            // than the line-end bits are masked off, so they cause no difference.
            lines.push_back(
                {item->text ? std::string(item->text, item->length) : std::string("<null>"),
                 static_cast<unsigned char>(item->flags & zdxLineFlags::kLineEnd),
                 CountTabs(item->text, item->length)});
        }
        return lines;
    }

    std::vector<StoredLine> MemoryLines(unsigned char slot) const
    {
        std::vector<StoredLine> lines;
        const LineTableItem* head = memory.GetLineTable(slot);
        // The head of the list carries no line, so the walk starts at the item after it. A slot
        // without a table gives an empty list.
        for (const LineTableItem* item = head ? head->next : nullptr; item; item = item->next)
            lines.push_back({std::string(item->text, item->length),
                             static_cast<unsigned char>(item->flags & zdxLineFlags::kLineEnd),
                             CountTabs(item->text, item->length)});
        return lines;
    }

    // Saves the large store's slot into a file of the folder; its bytes, or "<failed>".
    std::string SaveLarge(unsigned char slot, int encoding, int lineEnd = -1,
                          const std::string& name = "out.txt")
    {
        // The slot must have been filled through File before this, as the pointer is used
        // unchecked. The pane is set first, because the conversion gets the file object and no
        // slot number.
        files[slot]->m_nPane = slot;
        const std::string target = dir.File(name);
        if (large.FromUTF8_Convertor(files[slot].get(), wxString::FromUTF8(target).wc_str(),
                                     encoding, lineEnd) != 1)
            return "<failed>";
        return TempDir::ReadFile(target);
    }

    // The same for the in-memory store.
    std::string SaveMemory(unsigned char slot, int encoding, int lineEnd = -1,
                           const std::string& name = "out.txt")
    {
        files[slot]->m_nPane = slot;
        // By default this is the same target as SaveLarge uses. Each save reads its bytes back
        // before returning, so saving from one store and then the other still gives two results to
        // compare.
        const std::string target = dir.File(name);
        if (memory.FromUTF8_Convertor(files[slot].get(), wxString::FromUTF8(target).wc_str(),
                                      encoding, lineEnd) != 1)
            return "<failed>";
        return TempDir::ReadFile(target);
    }

    std::vector<std::string> WorkFiles() const
    {
        // Names come in the order readdir gives them, which is not sorted. A folder that cannot be
        // opened gives an empty list, just as an empty folder does.
        std::vector<std::string> names;
        if (DIR* folder = ::opendir(work.c_str())) {
            while (const dirent* entry = ::readdir(folder)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            ::closedir(folder);
        }
        return names;
    }

    // Rows that show every line of the slot once, with padding rows of kind 2 after
    // the lines listed.
    std::vector<unsigned char> PlainRows(unsigned lines, const std::vector<unsigned>& padAfter = {})
    {
        std::vector<unsigned char> types{2};
        for (unsigned line = 1; line <= lines; ++line) {
            types.push_back(0);
            for (unsigned after : padAfter)
                if (after == line)
                    types.push_back(2);
        }
        return types;
    }

    TempDir dir;
    std::string work;
    FakeTextHost host;
    CText3ModeResultWrapper memory;
    CTextResultWrapperNew large;
    std::unique_ptr<CTextFile> files[4];
};
