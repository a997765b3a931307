// Which picture of the command strips shows which command: the strips hold one
// picture per entry of the table, side by side in table order.
#pragma once

constexpr unsigned kCommandImageCount = 174;

// The table: kCommandImageCount command ids (the ids commands name as their bitmap).
const int* CommandImageIds();

// The strip position of a command's picture; 0 for an id the table lacks. An id
// listed twice gives its first position.
unsigned wxCmd2ImgList(int commandId);
