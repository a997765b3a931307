// Where a settings file is read and written, and what may be done to it: a settings
// file kept as a symbolic link is written through to its target, a read-only one is
// never replaced, a file that is no text is never read nor replaced, and a file about to
// be reset is first kept as a numbered backup.
#pragma once

#include <string>

namespace zdSettingsFile {

struct Target
{
    // The file to replace when saving: the path itself, or the end of its links.
    std::string path;
    // False when the file must be left as it is (a link out of the user's files or
    // to something that is not a regular file, or a read-only file); why in reason.
    bool writable = true;
    // False when the file must not even be read (a link that is left alone).
    bool readable = true;
    std::string reason;
};

// home and own are folders whose files are the user's own (the home folder and the
// settings folder); a link that ends outside both is left alone.
Target Resolve(const std::string& path, const std::string& home, const std::string& own);

// Copies bytes into a new backup beside path, "NAME.bak" or the first free of
// "NAME.bak1", "NAME.bak2", ..., with mode's permission bits; its path, or empty on
// failure.
std::string KeepBackup(const std::string& path, const std::string& bytes, unsigned mode);

// The permission bits of the file at path, or 0 when it does not exist.
unsigned ModeOf(const std::string& path);

// Why bytes read from a settings file are no settings at all (bytes that are no text,
// or text that cannot be decoded); empty when the reader can take them. Text of
// another shape is no damage: the version gate resets it, keeping a backup.
std::string DamageOf(const std::string& bytes);

} // namespace zdSettingsFile
