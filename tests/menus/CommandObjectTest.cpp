/*
 * Tests the one-line text form of a command record, ten fields joined by "|", in both directions.
 * Records are written out, read back and compared field by field, first a sample, then short and
 * odd texts, and finally the whole built-in catalogue.
 */
#include "menus/CommandObject.h"

#include "Generated/Commands.h"

#include <gtest/gtest.h>

namespace {

// Fills all fields but CustomLabel, so its text ends with a separator.
CommandObject Sample()
{
    CommandObject command;
    command.Label = wxS("V&ertical Layout");
    command.Name = wxS("ID_WINDOW_VERTICAL_LAYOUT");
    command.ID = wxS("30135");
    command.ShortcutKey = wxS("F5:F5:F5:F5:Cmd+5");
    command.CustomShortcut = wxS("::::");
    command.Style = wxS("Check");
    command.Description = wxS("Panes side by side");
    command.Group = wxS("Window");
    command.bitmap = wxS("30135");
    return command;
}

// Compares each field by itself, so a failure names the field that differs.
void ExpectSame(const CommandObject& a, const CommandObject& b)
{
    EXPECT_EQ(a.Label, b.Label);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.ShortcutKey, b.ShortcutKey);
    EXPECT_EQ(a.CustomShortcut, b.CustomShortcut);
    EXPECT_EQ(a.Style, b.Style);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.Group, b.Group);
    EXPECT_EQ(a.bitmap, b.bitmap);
    EXPECT_EQ(a.CustomLabel, b.CustomLabel);
}

TEST(CommandRecordText, JoinsTheTenFieldsWithNineSeparators)
{
    EXPECT_EQ(CommandObjectToString(CommandObject()), wxS("|||||||||"));
    const wxString text = CommandObjectToString(Sample());
    EXPECT_EQ(text, wxS("V&ertical Layout|ID_WINDOW_VERTICAL_LAYOUT|30135|F5:F5:F5:F5:Cmd+5|::::|"
                        "Check|Panes side by side|Window|30135|"));
    ExpectSame(StringToCommandObject(text), Sample());
}

TEST(CommandRecordText, ReadsShortAndEmptyTexts)
{
    ExpectSame(StringToCommandObject(wxString()), CommandObject());
    ExpectSame(StringToCommandObject(wxS("|||||||||")), CommandObject());
    // Fields that the text does not reach stay empty.
    const CommandObject two = StringToCommandObject(wxS("Open|ID_OPEN"));
    EXPECT_EQ(two.Label, wxS("Open"));
    EXPECT_EQ(two.Name, wxS("ID_OPEN"));
    EXPECT_TRUE(two.ID.empty());
    EXPECT_TRUE(two.CustomLabel.empty());
    // The text now starts with a separator; the empty first field must count, or the name would be
    // read as the label.
    CommandObject noLabel = Sample();
    noLabel.Label.clear();
    ExpectSame(StringToCommandObject(CommandObjectToString(noLabel)), noLabel);
}

TEST(CommandRecordText, ASurplusSeparatorStaysInTheLastField)
{
    // Eleven parts for ten fields: "a" to "i" fill the first nine and the last takes the rest
    // unsplit.
    const CommandObject command = StringToCommandObject(wxS("a|b|c|d|e|f|g|h|i|j|k"));
    EXPECT_EQ(command.bitmap, wxS("i"));
    EXPECT_EQ(command.CustomLabel, wxS("j|k"));
}

TEST(CommandRecordText, EveryCatalogueRecordRoundTrips)
{
    InitCommandStrings();
    std::size_t count = 0;
    // The table ends with a record whose Name is null; the count shows that the walk reaches every
    // command.
    for (const Commands* record = GetCommandIdLookupTable(); record->Name; ++record, ++count) {
        const CommandObject command(*record);
        ExpectSame(StringToCommandObject(CommandObjectToString(command)), command);
        EXPECT_EQ(command.CommandId(), record->CommandID);
    }
    EXPECT_EQ(count, GetCommandCount());
}

} // namespace
