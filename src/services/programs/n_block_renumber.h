#pragma once
// Block numbers: the start number and step the program's N words are
// written with, and the renumbering of a whole program.
#include <cstdint>
#include <string>
#include <vector>

namespace trunovo::services {

struct NBlockNumbers {
    // Start and step of renumbering, also set by the set-up directives and
    // read by the lesson and design program writers.
    std::int64_t NBlockStartNumber = 10;
    std::int64_t NBlockIncrement = 5;
    // The last number written by renumbering (the lesson window reads it).
    std::int64_t LastNBlockNumber = 0;
};

// Numbers every line that is not empty and holds neither "START" nor "%",
// counting from 0 over the numbered lines only: start + step * count. A line
// with an N word has that word replaced where it stands; any other line gets
// "N<number> " in front. LastNBlockNumber becomes the last number written.
std::vector<std::string> RenumberNBlocks(const std::vector<std::string>& lines, NBlockNumbers& numbers);

// The start or step edit's text as a number: its digits, 0 when it has none.
std::int64_t NBlockEditNumber(const std::string& text);

// The start and step edits take only the digits and Backspace.
bool NblockEditAcceptsKey(char key);

}  // namespace trunovo::services
