#include "Net/wx/model/FileDialogButtons.h"

#include <wx/intl.h>

namespace orv {

namespace {

constexpr int kMainShown = 0x01;
constexpr int kMainEnabled = 0x02;
constexpr int kExtraBits = 0xFC;
constexpr int kShownBit[3] = {0x04, 0x10, 0x40};
constexpr int kEnabledBit[3] = {0x08, 0x20, 0x80};

constexpr int kPickFile = 0x02;
constexpr int kButtonsPickFolder = 0x04;
constexpr int kModal = 0x08;
constexpr int kSingleSelection = 0x10;
constexpr int kNoGauge = 0x20;

bool IsArchiveExtension(const wxString& name)
{
    static const wxString kArchives[] = {"zip", "rar", "jar", "tar", "gz",
                                         "bz2", "tgz", "tbz", "tb2"};
    const wxString extension = name.AfterLast('.');
    for (const wxString& archive : kArchives)
        if (extension.IsSameAs(archive, false))
            return true;
    return false;
}

} // namespace

FileDialogButtons OpenModeButtons(const NET_SHOW_FILEDLG_PARAMS& params)
{
    FileDialogButtons result;
    const int buttons = params.buttons;
    const int options = params.options;
    result.singleSelection = (options & kSingleSelection) != 0;
    result.closeLocked = (options & kModal) != 0;
    result.gaugeShown = (options & kNoGauge) == 0 || buttons == 0;
    result.pickMode = (options & (kPickFile | kButtonsPickFolder)) != 0;
    if (buttons == 0) {
        result.main = {true, true, _("Open")};
        return result;
    }
    if (buttons & kMainShown)
        result.main = {true, (buttons & kMainEnabled) != 0, params.mainButtonLabel};
    if (buttons & kExtraBits) {
        const wxString labels[3] = {params.firstButtonLabel, params.secondButtonLabel,
                                    params.thirdButtonLabel};
        const bool filesOnly = (options & (kPickFile | kButtonsPickFolder)) == kPickFile;
        for (int i = 0; i < 3; ++i) {
            if (!(buttons & kShownBit[i]))
                continue;
            result.extra[i] = {true, (buttons & kEnabledBit[i]) != 0 && !filesOnly, labels[i]};
        }
        result.main = {false, false, wxString()};
    }
    return result;
}

FileDialogButtons SaveAsModeButtons(const NET_SHOW_FILEDLG_PARAMS& params)
{
    FileDialogButtons result;
    const int buttons = params.buttons;
    result.singleSelection = (params.options & kSingleSelection) != 0;
    if (!(buttons & kExtraBits)) {
        result.main = {true, true, _("Save")};
        return result;
    }
    const wxString labels[3] = {_("Save First"), _("Save Second"), _("Save Third")};
    for (int i = 0; i < 3; ++i) {
        const bool enabled = (buttons & kShownBit[i]) && (buttons & kEnabledBit[i]);
        result.extra[i] = {true, enabled, labels[i]};
    }
    result.main = {false, false, wxString()};
    return result;
}

bool TypedNameEnables(const wxString& text, int options)
{
    if (text.empty())
        return false;
    const bool dotName = text == "." || text == ".." || text == "/";
    return !(dotName && (options & kPickFile) && !(options & kButtonsPickFolder));
}

bool SelectionEnables(const FileItem& item, int options)
{
    const bool file = item.type == FileItemTypeFile;
    if (options & kButtonsPickFolder) {
        if (item.type == FileItemTypeDirectory || (file && IsArchiveExtension(item.name)))
            return true;
    }
    return (options & kPickFile) && file;
}

void ApplyEnableBits(FileDialogButtons& buttons, int buttonFlags, bool enable)
{
    for (int i = 0; i < 3; ++i)
        if (buttonFlags & kEnabledBit[i])
            buttons.extra[i].enabled = enable;
    if (buttonFlags & kMainEnabled)
        buttons.main.enabled = enable;
}

} // namespace orv
