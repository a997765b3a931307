// A setting the person changed is written at once, so a crash or a kill does not lose
// it; the files are written whole and keep other runs' changes (zdConfig::Flush).
#pragma once

// False, after a box that says the change lasts for this run only, when the settings
// files cannot be written.
bool SaveChangedSettings();
