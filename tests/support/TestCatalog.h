// A translation catalog for one test: the messages, compiled by msgfmt into language
// "xx" of a fresh folder, installed as the program's translations while the object
// lives.
#pragma once

#include "support/ProgramOutput.h"
#include "support/TempDir.h"

#include <wx/translation.h>

#include <string>

class TestCatalog
{
public:
    // messages: the catalog's entries after its header, as a .po file writes them.
    explicit TestCatalog(const std::string& messages)
    {
        const std::string folder = dir_.File("xx/LC_MESSAGES");
        TempDir::WriteFile(dir_.File("zandolin.po"),
                           "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" +
                               messages);
        installed_ =
            ProgramOutput({"mkdir", "-p", folder}).empty() &&
            ProgramOutput({"msgfmt", "-o", folder + "/zandolin.mo", dir_.File("zandolin.po")})
                .empty();
        auto* translations = new wxTranslations;
        wxTranslations::Set(translations); // owned by the toolkit until the destructor
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(dir_.Path()));
        translations->SetLanguage("xx");
        installed_ = installed_ && translations->AddCatalog("zandolin");
    }
    ~TestCatalog() { wxTranslations::Set(nullptr); }
    TestCatalog(const TestCatalog&) = delete;
    TestCatalog& operator=(const TestCatalog&) = delete;

    // True when msgfmt made the catalog and the toolkit took it.
    bool Installed() const { return installed_; }

private:
    TempDir dir_;
    bool installed_ = false;
};
