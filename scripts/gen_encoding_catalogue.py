#!/usr/bin/env python3
"""Generates app/Config/EncodingCatalogueTable.cpp from ICU's converter list.

Run once when the catalogue changes:  scripts/gen_encoding_catalogue.py
The converter names come from `uconv -l` (ICU's own list), so every entry names a
converter that this ICU can open; a name that ICU does not know stops the script.
"""
import subprocess
import sys
from pathlib import Path

W, E, A, M, S, U = ("Western", "East/Central European", "East Asian", "Middle Eastern",
                    "South Asian", "Unicode")

# (catalogue number is the position + 4) common name, description, group
ROWS = [
    ("UTF-8", "", U), ("UTF-16LE", "", U), ("UTF-16BE", "", U), ("UTF-32LE", "", U),
    ("UTF-32BE", "", U),
    ("ASCII", "US ASCII", W),
    ("ISO-8859-1", "Western European", W), ("ISO-8859-2", "Central European", E),
    ("ISO-8859-3", "South European", W), ("ISO-8859-4", "Baltic", W),
    ("ISO-8859-5", "Cyrillic", E), ("ISO-8859-6", "Arabic", M), ("ISO-8859-7", "Greek", E),
    ("ISO-8859-8", "Hebrew", M), ("ISO-8859-9", "Turkish", M), ("ISO-8859-10", "Nordic", W),
    ("ISO-8859-11", "Thai", S), ("ISO-8859-13", "Baltic Rim", W), ("ISO-8859-14", "Celtic", W),
    ("ISO-8859-15", "Western European (Latin 9)", W),
    ("GB18030", "Simplified Chinese", A), ("CP932", "Japanese Shift_JIS", A),
    ("CP51932", "EUC Japanese", A), ("CP950", "Traditional Chinese Big5", A),
    ("CP936", "Simplified Chinese GBK", A), ("GB2312", "Simplified Chinese GB2312", A),
    ("CP51949", "EUC Korean", A), ("CP949", "Korean", A), ("CP874", "Windows Thai", S),
    ("CP37", "EBCDIC U.S./Canada", W), ("CP37-SW", "EBCDIC U.S./Canada - Swapped LF/NL", W),
    ("CP273", "EBCDIC Germany/Austria", W), ("CP277", "EBCDIC Denmark/Norway", W),
    ("CP278", "EBCDIC Finland/Sweden", W), ("CP280", "EBCDIC Italy", W),
    ("CP284", "EBCDIC Spain/Latin America", W), ("CP285", "EBCDIC United Kingdom", W),
    ("CP290", "EBCDIC Japanese Katakana", A), ("CP297", "EBCDIC France", W),
    ("CP420", "EBCDIC Arabic", M), ("CP424", "EBCDIC Hebrew", M),
    ("CP437", "MSDOS United States", W), ("CP500", "EBCDIC International", W),
    ("CP720", "MSDOS Arabic", M), ("CP737", "MSDOS Greek", E), ("CP775", "MSDOS Baltic", W),
    ("CP850", "MSDOS Western European", W), ("CP851", "MSDOS Greek 1", E),
    ("CP852", "MSDOS Central European", E), ("CP855", "MSDOS Cyrillic", E),
    ("CP857", "MSDOS Turkish", M), ("CP858", "MSDOS Western European with Euro", W),
    ("CP860", "MSDOS Portuguese", W), ("CP861", "MSDOS Icelandic", W),
    ("CP862", "MSDOS Hebrew", M), ("CP863", "MSDOS Canadian French", W),
    ("CP864", "MSDOS Arabic 864", M), ("CP865", "MSDOS Nordic", W),
    ("CP866", "MSDOS Russian", E), ("CP868", "MSDOS Urdu", S), ("CP869", "MSDOS Greek 2", E),
    ("CP870", "EBCDIC Latin 2", E), ("CP871", "EBCDIC Iceland", W), ("CP875", "EBCDIC Greek", E),
    ("CP878", "KOI8-R Russian", E), ("CP918", "EBCDIC Urdu", S),
    ("CP930", "EBCDIC Japanese Katakana-Kanji", A), ("CP933", "EBCDIC Korean", A),
    ("CP935", "EBCDIC Simplified Chinese", A), ("CP937", "EBCDIC Traditional Chinese", A),
    ("CP939", "EBCDIC Japanese Latin-Kanji", A), ("CP964", "EUC Traditional Chinese", A),
    ("CP1025", "EBCDIC Cyrillic", E), ("CP1026", "EBCDIC Turkish", W),
    ("CP1047", "EBCDIC Latin 1/Open Systems", W),
    ("CP1047-SW", "EBCDIC Latin 1/Open Systems - Swapped LF/NL", W),
    ("CP1097", "EBCDIC Farsi", M), ("CP1098", "MSDOS Farsi", M), ("CP1112", "EBCDIC Baltic", W),
    ("CP1122", "EBCDIC Estonian", W), ("CP1123", "EBCDIC Ukrainian", E),
    ("CP1125", "MSDOS Ukrainian", E), ("CP1129", "Vietnamese", S),
    ("CP1130", "EBCDIC Vietnamese", S), ("CP1131", "MSDOS Belarusian", E),
    ("CP1137", "EBCDIC Devanagari", S),
] + [
    row for number, region in [("1140", "U.S./Canada"), ("1141", "Germany/Austria"),
                               ("1142", "Denmark/Norway"), ("1143", "Finland/Sweden"),
                               ("1144", "Italy"), ("1145", "Spain/Latin America"),
                               ("1146", "United Kingdom"), ("1147", "France"),
                               ("1148", "International"), ("1149", "Iceland")]
    for row in ([("CP" + number, "EBCDIC %s with Euro" % region, W)] +
                ([] if number == "1141" else
                 [("CP%s-SW" % number, "EBCDIC %s with Euro - Swapped LF/NL" % region, W)]))
] + [
    ("CP1153", "EBCDIC Latin 2 with Euro", E),
    ("CP1153-SW", "EBCDIC Latin 2 with Euro - Swapped LF/NL", E),
    ("CP1154", "EBCDIC Cyrillic with Euro", E), ("CP1155", "EBCDIC Turkish with Euro", W),
    ("CP1156", "EBCDIC Baltic with Euro", W), ("CP1157", "EBCDIC Estonian with Euro", W),
    ("CP1158", "EBCDIC Ukrainian with Euro", E), ("CP1164", "EBCDIC Vietnamese with Euro", S),
    ("WIN-1250", "Windows Central European", E), ("WIN-1251", "Windows Cyrillic", E),
    ("WIN-1252", "Windows Latin 1", W), ("WIN-1253", "Windows Greek", E),
    ("WIN-1254", "Windows Turkish", M), ("WIN-1255", "Windows Hebrew", M),
    ("WIN-1256", "Windows Arabic", M), ("WIN-1257", "Windows Baltic", W),
    ("WIN-1258", "Windows Vietnamese", S),
    ("CP1363", "Windows Korean", A), ("CP1364", "EBCDIC Korean Extended", A),
    ("CP1383", "EUC Simplified Chinese", A), ("CP1386", "Simplified Chinese GBK (IBM)", A),
    ("CP4517", "Arabic (Africa)", M), ("CP4899", "EBCDIC Hebrew with Euro", M),
    ("CP4909", "Greek with Euro", E), ("CP4971", "EBCDIC Greek with Euro", E),
    ("CP5123", "EBCDIC Japanese Latin with Euro", A),
    ("CP5346", "Windows Central European with Euro", E),
    ("CP5347", "Windows Cyrillic with Euro", E), ("CP5348", "Windows Latin 1 with Euro", W),
    ("CP5349", "Windows Greek with Euro", E), ("CP5350", "Windows Turkish with Euro", M),
    ("CP5351", "Windows Hebrew with Euro", M), ("CP5352", "Windows Arabic with Euro", M),
    ("CP5353", "Windows Baltic with Euro", W), ("CP5354", "Windows Vietnamese with Euro", S),
    ("CP10000", "MAC Western European", W), ("CP10029", "MAC Central European", E),
    ("CP10081", "MAC Turkish", M), ("CP10006", "MAC Greek", E), ("CP10007", "MAC Cyrillic", E),
    ("ISO-2022-JP", "Japanese", A), ("ISO-2022-JP1", "Japanese JIS X 0212", A),
    ("ISO-2022-JP2", "Japanese Multilingual", A), ("ISO-2022-JP3", "Japanese JIS7", A),
    ("ISO-2022-2004", "Japanese JIS8", A), ("ISO-2022-KR", "Korean", A),
    ("ISO-2022-KR1", "Korean (IBM)", A), ("ISO-2022-CN", "Simplified Chinese", A),
    ("ISO-2022-CN-EXT", "Simplified Chinese Extended", A),
] + [
    ("CP%d" % page, "ISCII " + script, S)
    for page, script in [(57002, "Devanagari"), (57003, "Bengali"), (57011, "Punjabi (Gurmukhi)"),
                         (57010, "Gujarati"), (57007, "Oriya"), (57004, "Tamil"),
                         (57005, "Telugu"), (57008, "Kannada"), (57009, "Malayalam")]
]

ISO_2022 = {"ISO-2022-JP": "ja,version=0", "ISO-2022-JP1": "ja,version=1",
            "ISO-2022-JP2": "ja,version=2", "ISO-2022-JP3": "ja,version=3",
            "ISO-2022-2004": "ja,version=4", "ISO-2022-KR": "ko,version=0",
            "ISO-2022-KR1": "ko,version=1", "ISO-2022-CN": "zh,version=0",
            "ISO-2022-CN-EXT": "zh,version=1"}
# Names whose ICU table is found through another alias than "ibm-<number>".
ALIASES = {"ASCII": ["US-ASCII"], "CP932": ["Shift_JIS"], "CP936": ["GBK"],
           "CP950": ["Big5"], "CP51932": ["EUC-JP"],
           "CP51949": ["windows-51949"], "CP878": ["ibm-878", "KOI8-R"]}


def icu_converters():
    listing = subprocess.run(["uconv", "-l"], check=True, capture_output=True, text=True).stdout
    canonical = {}
    for line in listing.splitlines():
        names = line.split()
        for name in names:
            canonical.setdefault(name.lower(), names[0])
    return canonical, {line.split()[0] for line in listing.splitlines() if line.split()}


def converter_for(name, canonical, known):
    def lookup(*aliases):
        for alias in aliases:
            if alias.lower() in canonical:
                return canonical[alias.lower()]
        sys.exit("ICU has no converter for %s (tried %s)" % (name, ", ".join(aliases)))

    if name.endswith("-SW"):
        return converter_for(name[:-3], canonical, known) + ",swaplfnl"
    if name.startswith("UTF-"):
        return name
    if name in ALIASES:
        return lookup(*ALIASES[name])
    if name in ISO_2022:
        converter = "ISO_2022,locale=" + ISO_2022[name]
        return converter if converter in known else lookup(converter)
    if name.startswith("CP570"):
        iscii = [row[0] for row in ROWS if row[0].startswith("CP570")]
        return "ISCII,version=%d" % iscii.index(name)
    if name.startswith("CP100"):
        return lookup("windows-" + name[2:])
    if name.startswith("WIN-"):
        return lookup("ibm-" + name[4:])
    if name.startswith("CP"):
        return lookup("ibm-" + name[2:], "cp" + name[2:], "windows-" + name[2:])
    return lookup(name)


def quote(text):
    return 'L"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    canonical, known = icu_converters()
    lines = [
        "// Generated by scripts/gen_encoding_catalogue.py from ICU's converter list; do",
        "// not edit by hand.",
        "// clang-format off",
        '#include "EncodingCatalogue.h"',
        "",
        "const EncodingRecord kEncodingCatalogue[] = {",
        '    {2, L"", L"", L"", L""},',
        '    {3, L"", L"", L"", L""},',
    ]
    for index, (name, description, group) in enumerate(ROWS):
        converter = converter_for(name, canonical, known)
        lines.append("    {%d, %s, %s, %s, %s}," % (index + 4, quote(converter), quote(name),
                                                    quote(description), quote(group)))
    lines += ["    {0, nullptr, nullptr, nullptr, nullptr},", "};", "// clang-format on", ""]
    target = Path(__file__).resolve().parent.parent / "app/Config/EncodingCatalogueTable.cpp"
    target.write_text("\n".join(lines))
    counts = {}
    for _, _, group in ROWS:
        counts[group] = counts.get(group, 0) + 1
    print(len(ROWS) + 2, "records", counts)


if __name__ == "__main__":
    main()
