/*
 * Describes the game's ROM set as constant data: the two program pieces, 0x100000 and 0x200000
 * bytes, lie end to end and fill the 0x300000 space exactly.
 */
#include "host/game_layout.h"

const GameLayout duskhold_layout = {
    "duskhold",
    "Duskhold Showdown - The Last Ember",
    0x300000,
    {
        {"prog1.rom", 0, 0, 0x100000, 1},
        {"prog2.rom", 0, 0x100000, 0x200000, 1},
    },
    0x1400000,
    {
        {"sprite1.rom", "sprite2.rom"},
        {"sprite3.rom", "sprite4.rom"},
        {"sprite5.rom", "sprite6.rom"},
    },
    "text.rom",
    "sound.rom",
    {"pcm1.rom", "pcm2.rom", "pcm3.rom"},
    0,
    0,
};
