| System-ROM data the reconstruction leaves unplaced and the run reads.

| The return table at $C1137A (seven longs, states 0-6): which return handler each value of
| sys_state leads to. State 0 counts an initialisation pass, state 1 (the logo or the game's
| own logo has ended) starts the game, state 2 (the game gave control back) ends the demo.
        .section .at_C1137A,"a"
        .long   0x00C11396                      | 0: one initialisation pass done
        .long   0x00C114FC                      | 1: sys_state := 2
        .long   0x00C11452                      | 2: the demo end
        .long   0x00C11432                      | 3: restore the current slot
        .long   0x00C1149A                      | 4: next slot, back to 1 when it is the chosen one
        .long   0x00C114C8                      | 5: next slot
        .long   0x00C114E2                      | 6: previous slot
