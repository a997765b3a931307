// A translation catalog for the default domain, built in memory, installed for one test.
#pragma once

#include "Generated/Commands.h"

#include <wx/arrstr.h>
#include <wx/translation.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A gettext catalog in memory: the header entry (the empty key) and the given pairs.
inline std::string MoFile(std::vector<std::pair<std::string, std::string>> pairs)
{
    // The empty key goes first, and its translation names the charset, so the strings that follow
    // are read as UTF-8.
    pairs.insert(pairs.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const std::uint32_t n = static_cast<std::uint32_t>(pairs.size());
    // Seven words of four bytes make the 28-byte header, and each table takes 8 bytes per entry.
    // Two given pairs make n 3 with the header entry: the tables start at 28 and 52, the strings
    // at 76. The hash table has size 0.
    std::vector<std::uint32_t> head = {0x950412de, 0, n, 28, 28 + 8 * n, 0, 28 + 16 * n};
    std::string strings;
    std::vector<std::uint32_t> originals, translations;
    const std::uint32_t base = 28 + 16 * n;
    for (int side = 0; side < 2; ++side)
        for (const auto& pair : pairs) {
            const std::string& text = side == 0 ? pair.first : pair.second;
            auto& table = side == 0 ? originals : translations;
            // The length leaves out the terminating zero appended below. The offset counts from
            // the start of the file and has to be taken before the text is appended.
            table.push_back(static_cast<std::uint32_t>(text.size()));
            table.push_back(base + static_cast<std::uint32_t>(strings.size()));
            strings += text;
            strings += '\0';
        }
    std::string out;
    for (auto* words : {&head, &originals, &translations})
        out.append(reinterpret_cast<const char*>(words->data()), words->size() * 4);
    return out + strings;
}

class MemoryLoader : public wxTranslationsLoader
{
public:
    explicit MemoryLoader(std::string mo) : m_mo(std::move(mo)) {}
    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
    {
        // The buffer only points into m_mo, so the loader has to keep the bytes alive and
        // unchanged while they are read.
        return wxMsgCatalog::CreateFromData(
            wxScopedCharBuffer::CreateNonOwned(m_mo.data(), m_mo.size()), domain);
    }
    wxArrayString GetAvailableTranslations(const wxString&) const override
    {
        return wxArrayString(1, &kLanguage);
    }
    static inline const wxString kLanguage = "de";

private:
    std::string m_mo;
};

// Installs a catalog for the default domain for one test, and the English texts again
// afterwards.
class ScopedCatalog
{
public:
    explicit ScopedCatalog(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        // The loader and the language have to be set before AddCatalog, which loads with both.
        // SetLoader and Set take ownership, so nothing is deleted here.
        auto* translations = new wxTranslations;
        translations->SetLoader(new MemoryLoader(MoFile(pairs)));
        translations->SetLanguage(MemoryLoader::kLanguage);
        translations->AddCatalog("zdx");
        wxTranslations::Set(translations);
    }
    ~ScopedCatalog()
    {
        // Set deletes the installed translations. It comes first so that InitCommandStrings no
        // longer finds the catalog.
        wxTranslations::Set(nullptr);
        InitCommandStrings();
    }
};
