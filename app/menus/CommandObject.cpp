/*
 * Turns a catalogue record into ten strings and those strings into "|" text and back. Writing and
 * reading both walk the array from Fields, so its order alone defines the text format.
 */
#include "menus/CommandObject.h"

#include "Generated/Commands.h"

#include <array>

namespace {

wxString Text(const wchar_t* text)
{
    return text ? wxString(text) : wxString();
}

// A change of order here changes what every text form means, for writer and reader alike. The
// pointers lead into the argument and are valid only while it lives.
std::array<wxString*, 10> Fields(CommandObject& command)
{
    return {&command.Label,       &command.Name,           &command.ID,
            &command.ShortcutKey, &command.CustomShortcut, &command.Style,
            &command.Description, &command.Group,          &command.bitmap,
            &command.CustomLabel};
}

} // namespace

CommandObject::CommandObject(const Commands& record)
    : Label(Text(record.Label)), Name(Text(record.Name)), ID(Text(record.ID)),
      ShortcutKey(Text(record.ShortcutKey)), CustomShortcut(Text(record.CustomShortcut)),
      Style(Text(record.Style)), Description(Text(record.Description)), Group(Text(record.Group)),
      bitmap(Text(record.bitmap)), CustomLabel(Text(record.CustomLabel))
{
}

int CommandObject::CommandId() const
{
    return static_cast<int>(CommandNumber(ID.wc_str()));
}

wxString CommandObjectToString(const CommandObject& command)
{
    // Fields hands out pointers to mutable strings, so the const argument is copied first.
    CommandObject copy = command;
    wxString text;
    bool first = true;
    for (const wxString* field : Fields(copy)) {
        if (!first)
            text += wxS('|');
        text += *field;
        first = false;
    }
    return text;
}

CommandObject StringToCommandObject(const wxString& text)
{
    CommandObject command;
    if (text.empty())
        return command;
    const std::array<wxString*, 10> fields = Fields(command);
    std::size_t field = 0;
    std::size_t start = 0;
    // Stops at the tenth field, so further bars stay inside it. For "A|B" the loop stores "A" in
    // Label and ends with field at 1; the rest, "B", goes to Name and the other eight stay empty.
    while (field + 1 < fields.size()) {
        const std::size_t bar = text.find(wxS('|'), start);
        if (bar == wxString::npos)
            break;
        *fields[field++] = text.substr(start, bar - start);
        start = bar + 1;
    }
    // The last piece; a separator at the very end adds no piece.
    *fields[field] = text.substr(start);
    return command;
}

int CommandIdOf(const wxString& idName)
{
    const Commands* record = FindCommandByName(idName);
    return record ? static_cast<int>(CommandNumber(record->ID)) : -1;
}
