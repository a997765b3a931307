/*
 * Describes the accepted command line as one constant table that the toolkit's parser walks entry
 * by entry until the end marker. Two local macros build the plain rows, a switch that takes no
 * value and an option that takes a string; the help switch and the file parameter carry flags and
 * are written out in full. Nothing is interpreted here: GetCmdLineDesc only hands out the table,
 * and acting on a switch is left to whoever queries the parser.
 */
#include "mainframe/CmdLineDesc.h"

namespace {

// A switch is either present or absent. The flags of 0 leave it optional, and the expansion has no
// trailing comma, so the place of use supplies it.
#define ZD_SWITCH(shortName, longName, text)                                                       \
    {                                                                                              \
        wxCMD_LINE_SWITCH, shortName, longName, text, wxCMD_LINE_VAL_NONE, 0                       \
    }
// An option needs a string after its name, so the name alone is a parse error; with flags of 0 the
// whole option may be left out.
#define ZD_OPTION(shortName, longName, text)                                                       \
    {                                                                                              \
        wxCMD_LINE_OPTION, shortName, longName, text, wxCMD_LINE_VAL_STRING, 0                     \
    }

// The parser tries the longest short name first: -dms selects the Smart folder compare and is not
// read as d, m and s, while -tb, which is no name here, is read as t and b. A new multi-letter
// name can thus change how combined switches are read. Case counts, so B and b differ. More rows
// than kCmdLineEntryCount allows fail to compile, but a count left too high does not, so change
// both together. No second parameter may follow the repeatable one.
const wxCmdLineEntryDesc kCmdLineDesc[kCmdLineEntryCount + 1] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this help message", wxCMD_LINE_VAL_NONE,
     wxCMD_LINE_OPTION_HELP},
    ZD_SWITCH("v", "version", "show version"),
    ZD_SWITCH("t", "text-mode", "invokes text compare mode"),
    ZD_SWITCH("B", "ignore-blanklines",
              "enables \"Ignore blank lines\" option for text mode compare"),
    ZD_SWITCH("b", "ignore-spaces", "enables \"Ignore spaces\" option for text mode compare"),
    ZD_SWITCH("i", "ignore-case", "enables \"Ignore case\" option for text mode compare"),
    ZD_SWITCH("lt", "ignore-lineterminator",
              "enables \"Ignore line terminators\" option for text mode compare"),
    ZD_SWITCH("rio", "reset-ignore", "resets (clears) ignore options"),
    ZD_SWITCH("3", "text-3-mode", "invokes text compare of 3 files"),
    ZD_SWITCH("p", "fast-binary", "invokes fast binary compare of files"),
    ZD_SWITCH("x", "smart-binary", "invokes smart binary compare of files"),
    ZD_SWITCH("qc", "quick-diff", "invokes quick diff check "),
    ZD_SWITCH("a", "show-all",
              "enables \"Show all\" (both differences and similarities are displayed) for text "
              "mode compare"),
    ZD_SWITCH("m", "show-matching",
              "enables \"Show matching\" (only similar lines are displayed) for text mode compare"),
    ZD_SWITCH("ne", "show-difference",
              "enables \"Show differences\" (only different lines are displayed) for text mode "
              "compare"),
    ZD_SWITCH("rom", "readonly-merge", "enables \"read-only\" merge mode"),
    ZD_SWITCH("d", "folder-mode", "invokes folder mode compare"),
    ZD_SWITCH("w", "folder-3-mode", "invokes 3-way folder mode compare"),
    ZD_SWITCH("s", "sync-mode", "invokes folder sync mode compare"),
    ZD_SWITCH("dmb", "folder-basic", "sets folder compare type to Basic"),
    ZD_SWITCH("dmf", "folder-full", "sets folder compare type to Full"),
    ZD_SWITCH("dms", "folder-smart", "sets folder compare type to Smart"),
    ZD_SWITCH("r", "recursive-folder", "enables recursive folder compare"),
    ZD_SWITCH("fb", "force-binary",
              "forces a binary comparison of all files in a folder compare (only to be used when "
              "invoking a smart folder compare)"),
    ZD_SWITCH("ft", "force-text",
              "forces a text comparison of all files in a folder compare (only to be used when "
              "invoking a smart folder compare)"),
    ZD_OPTION("o", "output-file", "creates output file"),
    ZD_OPTION("op", "append-output",
              "appends output of compare to specified (existing) output file"),
    ZD_OPTION("title1", "title-first", "sets alias or title name for the first file or folder"),
    ZD_OPTION("title2", "title-second", "sets alias or title name for the second file or folder"),
    ZD_OPTION("title3", "title-third", "sets alias or title name for the third file or folder"),
    ZD_OPTION("cfd", "CodePageFontData", "get codepage,font and data from XEX"),
    ZD_OPTION("prf", "RunProfile", "Run profile with specified name"),
    ZD_SWITCH("vert", "vertical-layout", "sets view of compare frames to vertical layout"),
    ZD_SWITCH("horz", "horizontal-layout", "sets view of compare frames to horizontal layout"),
    {wxCMD_LINE_PARAM, nullptr, nullptr, "files to open", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    ZD_SWITCH("esc", "quick-exit", "Closes ZD using escape key"),
    wxCMD_LINE_DESC_END};

#undef ZD_SWITCH
#undef ZD_OPTION

} // namespace

const wxCmdLineEntryDesc* GetCmdLineDesc()
{
    // The table has static storage, so the pointer stays valid until the program ends.
    return kCmdLineDesc;
}
