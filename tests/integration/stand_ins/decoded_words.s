| Words that the reconstruction knows only by what they decode to, and which hand-written
| routines stand for (each routine declares them beside it): words of that kind stand in, so
| that the ROM check finds the integration set holding what those routines were written for.

| The run-in in front of clear_palette_copy_queue: eight ORI.B #imm,D2 whose immediates, from any
| of them on, OR to $E7; the last two hold all of it.
        .section .at_009A0E,"ax"
        .rept   6
        ori.b   #0,%d2
        .endr
        ori.b   #0xE0,%d2
        ori.b   #0x07,%d2

| The low word of a fighter record pointer, on which the flow tables' branch at $030FC4 lands:
| an unassigned word.
        .section .at_030FE6,"a"
        .word   0x00C0
