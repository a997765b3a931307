/*
 * Moves preference values between zdConfig and a map keyed by window id, with each row's
 * conversion choosing how a stored member becomes a check state, a selection or text, and back.
 * Load fills the map, CheckNumbers and SessionDefaultsChanged only inspect it, and WriteStep
 * stores the rows of one step. SessionDefaultsChanged compares with the store, so it has to be
 * asked before WriteStep overwrites the old values.
 */
#include "preferences/model/PreferenceValues.h"

#include <climits>

namespace {

// std::get throws std::bad_variant_access when the row's member is not a T, so a row's conversion
// has to agree with its member's type.
template <typename T> T& Member(zdConfig& settings, const PreferenceRow& row)
{
    return settings.*std::get<T zdConfig::*>(row.member);
}

template <typename T> const T& Member(const zdConfig& settings, const PreferenceRow& row)
{
    return settings.*std::get<T zdConfig::*>(row.member);
}

bool IsBool(const PreferenceRow& row)
{
    return std::holds_alternative<bool zdConfig::*>(row.member);
}

PreferenceValue Loaded(const zdConfig& settings, const PreferenceRow& row)
{
    using C = PreferenceConversion;
    PreferenceValue value;
    switch (row.conversion) {
    case C::kFlag:
    case C::kMapChoice:
        value.state = IsBool(row) ? Member<bool>(settings, row) : Member<int>(settings, row) != 0;
        break;
    case C::kPrompt18:
    case C::kPrompt10:
    case C::kBit0:
    case C::kFtp18:
        // Only bit 0 counts: a stored 1 or 3 reads as checked, 8 or 0 as unchecked.
        value.state = Member<int>(settings, row) & 1;
        break;
    case C::kBit1:
        value.state = (Member<int>(settings, row) >> 1) & 1;
        break;
    case C::kFtp10:
        value.state = Member<int>(settings, row) > 0;
        break;
    case C::kIndex: {
        const int stored = Member<int>(settings, row);
        const int items = static_cast<int>(PreferenceItems(row).size());
        // A stored 5 with three items becomes -1, no selection, which Write leaves unstored, so
        // the 5 survives.
        value.state = stored >= 0 && stored < items ? stored : -1;
        break;
    }
    case C::kTabStop:
    case C::kCount:
        value.text = wxString::Format("%d", Member<int>(settings, row));
        break;
    case C::kText:
    case C::kBackupFolder:
        value.text = Member<wxString>(settings, row);
        break;
    }
    return value;
}

// Counts past the range read as the largest count.
std::optional<int> NumberToStore(const PreferenceValue& value)
{
    wxString text = value.text;
    text.Trim(true);
    if (text.empty())
        return std::nullopt;
    const std::optional<long long> number = LeadingNumber(text);
    if (!number)
        return std::nullopt;
    return static_cast<int>(std::min<long long>(*number, INT_MAX));
}

void Write(const PreferenceRow& row, const PreferenceValue& value, zdConfig& settings)
{
    using C = PreferenceConversion;
    const bool on = value.state != 0;
    switch (row.conversion) {
    case C::kFlag:
    case C::kMapChoice:
        if (IsBool(row))
            Member<bool>(settings, row) = on;
        else
            Member<int>(settings, row) = on;
        break;
    case C::kPrompt18:
    case C::kFtp18:
        Member<int>(settings, row) = on ? 1 : 8;
        break;
    case C::kPrompt10:
    case C::kBit0:
    case C::kFtp10:
        Member<int>(settings, row) = on ? 1 : 0;
        break;
    case C::kBit1:
        // Bit 1 is added here but not cleared, so the kBit0 row of the same member must be written
        // first to reset the value to 0 or 1. From a stored 3 with the box checked, the first item
        // leaves 1 and the second gives 3.
        if (on)
            Member<int>(settings, row) |= 2;
        break;
    case C::kIndex:
        if (value.state >= 0)
            Member<int>(settings, row) = value.state;
        break;
    case C::kTabStop:
    case C::kCount:
        if (const std::optional<int> number = NumberToStore(value))
            Member<int>(settings, row) = *number;
        break;
    case C::kText:
    case C::kBackupFolder:
        Member<wxString>(settings, row) = value.text;
        break;
    }
}

bool Differs(const PreferenceRow& row, const PreferenceValue& value, const zdConfig& settings)
{
    using C = PreferenceConversion;
    switch (row.conversion) {
    case C::kText:
        return Member<wxString>(settings, row) != value.text;
    case C::kTabStop:
    case C::kCount:
        // Compared as text, not as a number: "08" counts as different from a stored 8 although it
        // would store 8.
        return wxString::Format("%d", Member<int>(settings, row)) != value.text;
    case C::kIndex:
        return Member<int>(settings, row) != std::max(value.state, 0);
    default:
        // The remaining conversions are read as bool, so a row with a session number that uses one
        // of them needs a bool member.
        return Member<bool>(settings, row) != (value.state != 0);
    }
}

} // namespace

std::optional<long long> LeadingNumber(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // "-12 px" reads as -12 and "+7" as 7; a second sign, as in "--3", gives no number.
    if (i < text.length() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.length() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    long long number = 0;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
        number = number > LLONG_MAX / 10 ? LLONG_MAX : number * 10 + (text[i] - '0');
    return negative ? -number : number;
}

void PreferenceValues::Load(const zdConfig& settings)
{
    for (const PreferenceRow& row : PreferenceRows())
        m_values[row.id] = Loaded(settings, row);
}

const PreferenceValue& PreferenceValues::At(int id) const
{
    // An id without a value reads as state 0 and empty text; unlike operator[], this adds nothing
    // to the map.
    static const PreferenceValue none;
    const auto found = m_values.find(id);
    return found == m_values.end() ? none : found->second;
}

std::optional<wxString> PreferenceValues::CheckNumbers() const
{
    for (const PreferenceRow& row : PreferenceRows()) {
        const wxString& text = At(row.id).text;
        // Empty text is accepted because Write keeps the stored number for it.
        if (text.empty())
            continue;
        const std::optional<long long> number = LeadingNumber(text);
        // "0", "abc" and "2147483648" are refused as a tab stop, while a count fails only when
        // negative, so "abc" passes there and keeps the stored value.
        if (row.conversion == PreferenceConversion::kTabStop &&
            (!number || *number < 1 || *number > INT_MAX))
            return wxString("Tab stop value should be greater than 0.");
        if (row.conversion == PreferenceConversion::kCount && number && *number < 0)
            return wxString::Format(_("\"%s\" cannot be a negative number."),
                                    wxGetTranslation(PreferenceLabel(row)));
    }
    return std::nullopt;
}

bool PreferenceValues::SessionDefaultsChanged(const zdConfig& settings) const
{
    for (int n = 1; n <= 26; ++n)
        for (const PreferenceRow& row : PreferenceRows())
            if (row.sessionRow == n && Differs(row, At(row.id), settings))
                return true;
    return false;
}

void PreferenceValues::WriteStep(int step, zdConfig& settings) const
{
    // Table order matters: a kBit0 row has to precede the kBit1 row of its member.
    for (const PreferenceRow& row : PreferenceRows())
        if (row.step == step)
            Write(row, At(row.id), settings);
}
