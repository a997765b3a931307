// Writing the preferences' values into the store, in the apply's order: the default
// backup folder first (a rejected folder writes nothing), the change test against the
// values stored before, the pages, the copies the program keeps, folder sync, remote
// files, file handling, then what follows the writes through the target.
#pragma once

#include "preferences/model/PreferenceValues.h"

// What an apply sets going outside the store. The preferences dialog implements it
// over the main window; tests use a fake. User-interface thread.
class zdxPreferencesApplyTarget
{
public:
    virtual ~zdxPreferencesApplyTarget() = default;
    // The active compare window carries out its pending repaints now.
    virtual void RepaintActiveWindow() = 0;
    // The application object's copies and the output format flags, from the store.
    virtual void RefreshApplicationCopies(const zdConfig& settings) = 0;
    virtual void ChangeAccountStore() = 0;
    virtual void SetSessionTabsAtTop(bool top) = 0;
    // The update-sessions prompt, after default session settings changed.
    virtual void OfferSessionDefaults() = 0;
    virtual void ApplyToolbarChanges() = 0;
    virtual void RefreshSidePanes() = 0;
};

// False, with the warning shown, when the backup folder names no existing folder;
// the store is then untouched.
bool WriteSettings(const PreferenceValues& values, zdConfig& settings,
                   zdxPreferencesApplyTarget& target);

// The output format flags (side by side, differences in context, one frame only) of a
// "Specify Output Formats" index: 3 and any other index clear all three.
void OutputFormatFlags(int format, int flags[3]);
