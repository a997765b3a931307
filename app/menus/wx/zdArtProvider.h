// The program's own pictures for the toolkit's stock art: folders, drives and files
// from the file-view strips, and the message pictures; every other request goes on to
// the platform's art. User-interface thread.
#pragma once

#include <wx/artprov.h>
#include <wx/imaglist.h>

#include <memory>

class zdArtProvider : public wxArtProvider
{
public:
    zdArtProvider();
    ~zdArtProvider() override;

protected:
    // The file-view pictures always at 16 x 16, whatever size is asked for.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client,
                          const wxSize& size) override;
    wxIconBundle CreateIconBundle(const wxArtID& id, const wxArtClient& client) override;

private:
    std::unique_ptr<wxImageList> m_fileView;
};

// Puts a zdArtProvider on top of the toolkit's art providers for the rest of the run.
void zdInitNativeProvider();
