// The bytes that the sources mark as chosen by us ("|@ chosen"), as the reconstruction check
// writes them for the translator and the progress figures: one line
// "AAAAAA <count> <folder> [bits MM] [ignored]" per assertion.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tools {

struct ChosenRange {
    uint32_t address;
    uint32_t count;
    std::string folder;  // the folder of the source that marks them, e.g. "05_game_startup"
    bool ignored = false;  // the processor never uses their value
    uint8_t bits = 0xFF;   // the bits of each byte that were chosen (the others are known)
};

std::string chosen_listing(const std::vector<ChosenRange>& ranges);
// False (with a message printed) when the file cannot be read or a line is malformed.
bool read_chosen_listing(const std::string& path, std::vector<ChosenRange>& out);

// Every chosen address whose value the processor never uses: the only bytes a comparison with
// a user's ROM may skip, since any other chosen byte is a guess that decides what runs. A byte
// only some of whose bits were chosen is compared whole: its other bits are known.
std::set<uint32_t> ignored_addresses(const std::vector<ChosenRange>& ranges);
// Every chosen address: what a ROM set is judged without, since only the stated bytes say whether
// it is the game's code.
std::set<uint32_t> chosen_addresses(const std::vector<ChosenRange>& ranges);

}  // namespace tools
