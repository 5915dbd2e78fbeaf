| The raster-split effect's motion subroutines, called with JSR by its stage handlers with A4 =
| the effect's block: a decaying bounce, steps through split_value_table, accelerated and plain
| moves of the split position and a bob of twelve pixels above a base.

        .section .at_010C34,"ax"
|@ chosen 010C34 102 : the instruction forms are rebuilt from the steps of these subroutines
at_010C34:                                      | split_bounce_step
        move.b  174(%a4),%d1                    | the bounce phase is the angle
|@ words 010C34 122C 00AE
at_010C38:
        moveq   #0,%d0
|@ words 010C38 7000
at_010C3A:
        move.b  170(%a4),%d0                    | integer part of the 8.8 amplitude
|@ words 010C3A 102C 00AA
at_010C3E:
        swap    %d0                             | as a 16.16 value
|@ words 010C3E 4840
at_010C40:
        jsr     0x72b90.l                       | multiply_by_sine
|@ words 010C40 4EB9 0007 2B90
at_010C46:
        swap    %d0
|@ words 010C46 4840
at_010C48:
        move.w  %d0,72(%a4)                     | the bounce offset
|@ words 010C48 3940 0048
at_010C4C:
        addi.b  #16,174(%a4)
|@ words 010C4C 062C 0010 00AE
|@ inside 010C4E 010C4C
|@ decode 010C4E "ORI.B #$AE,(A0)"
at_010C52:
        andi.b  #0x7f,174(%a4)                  | keep to the first half-turn: never negative
|@ words 010C52 022C 007F 00AE
at_010C58:
        subq.w  #4,170(%a4)                     | the bounce decays
|@ words 010C58 596C 00AA
at_010C5C:
        rts
|@ words 010C5C 4E75

at_010C5E:                                      | split_table_next
        move.w  162(%a4),%d0                    | a step requested?
|@ words 010C5E 302C 00A2
at_010C62:
        bne.w   at_010C68
|@ words 010C62 6600 0004
at_010C66:
        rts
|@ words 010C66 4E75
at_010C68:
        clr.w   162(%a4)
|@ words 010C68 426C 00A2
at_010C6C:
        addq.w  #4,164(%a4)                     | the next long
|@ words 010C6C 586C 00A4
at_010C70:
        move.w  164(%a4),%d0
|@ words 010C70 302C 00A4
|@ inside 010C6E 010C6C
|@ decode 010C6E "ORI.L #$302C00A4,-(A4)"
at_010C74:
        .word   0x297b, 0x0024, 0x00a6          | move.l split_value_table(pc,d0.w),166(a4)
|@ words 010C74 297B 0024 00A6
at_010C7A:
        rts
|@ words 010C7A 4E75

at_010C7C:                                      | split_table_previous
        move.w  162(%a4),%d0
|@ words 010C7C 302C 00A2
at_010C80:
        bne.w   at_010C86
|@ words 010C80 6600 0004
at_010C84:
        rts
|@ words 010C84 4E75
at_010C86:
        clr.w   162(%a4)
|@ words 010C86 426C 00A2
at_010C8A:
        subq.w  #4,164(%a4)                     | the previous long
|@ words 010C8A 596C 00A4
at_010C8E:
        move.w  164(%a4),%d0
|@ words 010C8E 302C 00A4
at_010C92:
        .word   0x297b, 0x0006, 0x00a6          | move.l split_value_table(pc,d0.w),166(a4)
|@ words 010C92 297B 0006 00A6
at_010C98:
        rts
|@ words 010C98 4E75

| split_value_table ($010C9A, 26 bytes) is ROM data read at run time: left unplaced.

        .section .at_010CB4,"ax"
|@ chosen 010CB4 64 : the instruction forms are rebuilt from the steps of these subroutines
at_010CB4:                                      | split_accelerate
        move.l  152(%a4),%d0
|@ words 010CB4 202C 0098
at_010CB8:
        add.l   %d0,144(%a4)                    | position += velocity
|@ words 010CB8 D1AC 0090
at_010CBC:
        move.l  156(%a4),%d0
|@ words 010CBC 202C 009C
at_010CC0:
        add.l   %d0,152(%a4)                    | then velocity += acceleration
|@ words 010CC0 D1AC 0098
at_010CC4:
        rts
|@ words 010CC4 4E75

at_010CC6:                                      | split_move
        move.l  152(%a4),%d0
|@ words 010CC6 202C 0098
at_010CCA:
        add.l   %d0,144(%a4)
|@ words 010CCA D1AC 0090
at_010CCE:
        rts
|@ words 010CCE 4E75

at_010CD0:                                      | split_bob
        move.l  136(%a4),%d1
|@ words 010CD0 222C 0088
at_010CD4:
        andi.l  #0x007f8000,%d1                 | bits 15-22 of the phase
|@ words 010CD4 0281 007F 8000
at_010CDA:
        add.l   %d1,%d1
|@ words 010CDA D281
at_010CDC:
        swap    %d1                             | the angle in the low byte
|@ words 010CDC 4841
at_010CDE:
        move.l  #0x000c0000,%d0                 | twelve pixels
|@ words 010CDE 203C 000C 0000
at_010CE4:
        jsr     0x72bc0.l                       | multiply_by_sine_table
|@ words 010CE4 4EB9 0007 2BC0
at_010CEA:
        add.l   148(%a4),%d0                    | above the base position
|@ words 010CEA D0AC 0094
at_010CEE:
        move.l  %d0,144(%a4)
|@ words 010CEE 2940 0090
at_010CF2:
        rts
|@ words 010CF2 4E75
