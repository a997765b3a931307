// The folder hide filter: a bit set saying which kinds of rows a folder view leaves
// out, its three show presets, the toggle rule of the hide commands and check boxes,
// and the application-wide copy that a new session starts with. User-interface
// thread only; the application-wide copy lives as long as the program, never saved.
#pragma once

namespace zdShowFilter {

enum Bit : int
{
    kEqualFiles = 0x001,
    kDifferentFiles = 0x002,
    kMatchingPreset = 0x004, // set only by the matching preset
    kCommonFiles = 0x008,
    kUniqueFiles = 0x010,
    kEqualFolders = 0x020,
    kDifferentFolders = 0x040,
    kCommonFolders = 0x080,
    kUniqueFolders = 0x100
};

constexpr int kPresetAll = 0;
constexpr int kPresetDifferences = kEqualFiles | kEqualFolders; // 33
constexpr int kPresetMatching =
    kDifferentFiles | kMatchingPreset | kUniqueFiles | kDifferentFolders | kUniqueFolders; // 342

// Clears the bits when every one is set in filter, otherwise sets them all.
int Toggled(int filter, int bits);
// The preset of a show command (30032 all, 30033 differences, 30034 matching); -1 for
// any other id.
int PresetOfViewCommand(int commandId);

// The filter a new compare window's session takes, and the one shown without a
// folder session.
int ApplicationFilter();
void SetApplicationFilter(int filter);

} // namespace zdShowFilter
