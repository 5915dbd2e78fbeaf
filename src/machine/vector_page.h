// Which vectors page $00 shows: the system ROM's, from reset, or program ROM 1's once the game
// has selected its own (select_vectors in machine/bus.h switches them).
#pragma once

// True while $000000-$00007F show the system ROM's vectors rather than program ROM 1's.
bool system_vectors_selected();
