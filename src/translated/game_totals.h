// The game's full set of translated code: 13,958 routines and 27,924 entries, of which 26,201 lie
// in program ROM 1 ($000000-$0FFFFF), 105 in the banked window ($200000-$2FFFFF) and 1,618 in the
// system ROM. The progress figures count the built entries against it and give the routine count
// beside the routine lists' own (which divide the code otherwise), and the full-size benchmark
// builds a table of its size.
#pragma once

inline constexpr int GAME_ROUTINES = 13958;
inline constexpr int GAME_ENTRIES = 27924;
inline constexpr int GAME_ENTRIES_ROM1 = 26201;
inline constexpr int GAME_ENTRIES_BANKED = 105;
inline constexpr int GAME_ENTRIES_SYSTEM = 1618;
