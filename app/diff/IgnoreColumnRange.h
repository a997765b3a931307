// One column range of the column-ignore option text. Its readers keep the digits
// and the first three ":" of the option, turn every other character into a space,
// split at ":" and hand each piece here: "5 12" names the 1-based columns 5 to 12,
// "7" the single column 7. Application-wide helper.
#pragma once

// first and second are read from the first two space-separated pieces (leading
// digits; a piece without them, or a missing piece, reads 0); a lone first number
// also becomes second. False only for a null text, with both 0. The text is not
// changed.
bool SetVolueDataFromTextCompIgnor(const wchar_t* text, int& first, int& second);
