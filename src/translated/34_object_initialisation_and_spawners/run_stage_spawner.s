| run_stage_spawner: runs the spawner program of stage_number ($105626) from the table of 16
| program addresses that follows the routine, then clears stage_shared_word ($108012), so the
| new tasks (whose constructors run only on later passes) all see it 0. A4 = the calling task,
| passed on to the steps that make it the parent.

        .section .at_011B4A,"ax"
at_011B4A:                                      | run_stage_spawner
        move.w  -0x29da(%a5),%d0                | stage_number
        add.w   %d0,%d0
        add.w   %d0,%d0                         | 4 x stage number: a long per entry
        movea.l 0xa(%pc,%d0.w),%a0              | stage_spawner_table ($011B5E)
        jsr     (%a0)
|@ words 011B4A 302D D626 D040 D040 207B 000A 4E90
|@ decode 011B52 "MOVEA.L $A(PC,D0.W),A0"
at_011B58:                                      | the program returns here
        clr.w   0x12(%a5)                       | stage_shared_word
        rts
|@ words 011B58 426D 0012 4E75

| stage_spawner_table ($011B5E) is ROM data: 16 program addresses. Entered at $011B70, the low
| word of entry 4 and the whole of entry 5 decode as one MOVE.B, which fixes those words (entry
| 4 is $011D68, entry 5 $011E4C); the ten entries after them run as ORI.B #imm,D1 (see
| spawn_block_011b70) and are left to the ROM.
        .section .at_011B70,"ax"
at_011B70:
        .word   0x1d68, 0x0001, 0x1e4c
|@ decode 011B70 "MOVE.B $1(A0),$1E4C(A6)"
