// The Key Mapping page of the preferences dialog: the key set and the shortcut
// keys of every command. The dialog loads it at each opening and, on OK and
// Apply, asks it to write what changed.
#pragma once

#include <wx/panel.h>

class KeyMappingPage : public wxPanel
{
public:
    static constexpr int kPageId = 11136;

    explicit KeyMappingPage(wxWindow* parent);

    // Reads the key set and the key assignments; called at every opening.
    void LoadKeyMapping();
    // True after an Assign, a Remove or Defaults not yet written.
    bool KeysChanged() const { return m_keysChanged; }
    // Stores the key set and, when keys changed, the key assignments file.
    // False, with the reason told, when the file could not be written.
    bool WriteKeyMapping();
    // True once the key assignments file has been written by this page.
    bool KeysWritten() const { return m_keysWritten; }

private:
    bool m_keysChanged = false;
    bool m_keysWritten = false;
};
