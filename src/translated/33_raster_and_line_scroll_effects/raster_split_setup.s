| raster_split_setup: routine 2 of slot_routine_table_b, run once in the raster task's block.
| It clears the effect's motion fields, fills the first raster entry, installs the first stage,
| sets the split reference word and starts the driven sprite that follows the block.
| raster_split_stage_one: the first stage, 61 passes of the common camera step and the frame's
| raster entry; the last pass sets the second stage's motion and installs split_forward_start.

        .section .at_0108D0,"ax"
at_0108D0:                                      | raster_split_setup
        clr.l   128(%a4)                        | sway amplitude
|@ words 0108D0 42AC 0080
at_0108D4:
        clr.l   132(%a4)
|@ words 0108D4 42AC 0084
at_0108D8:
        clr.l   136(%a4)                        | sway phase
|@ words 0108D8 42AC 0088
at_0108DC:
        clr.l   140(%a4)                        | sway value
|@ words 0108DC 42AC 008C
at_0108E0:
        move.l  #0x00020000,144(%a4)            | position 2.0
|@ words 0108E0 297C 0002 0000 0090
at_0108E8:
        clr.l   148(%a4)
|@ words 0108E8 42AC 0094
at_0108EC:
        clr.l   152(%a4)
|@ words 0108EC 42AC 0098
at_0108F0:
        clr.l   156(%a4)
|@ words 0108F0 42AC 009C
at_0108F4:
        clr.w   162(%a4)
|@ words 0108F4 426C 00A2
at_0108F8:
        clr.w   164(%a4)
|@ words 0108F8 426C 00A4
at_0108FC:
        .word   0x297a, 0x039c, 0x00a6          | move.l split_value_table(pc),166(a4)
|@ words 0108FC 297A 039C 00A6
|@ inside 010900 0108FC
|@ decode 010900 "ORI.L #$397C0000,-(A6)"
at_010902:
        move.w  #0,160(%a4)                     | sway state 0
|@ words 010902 397C 0000 00A0
|@ inside 010904 010902
|@ decode 010904 "ORI.B #$A0,D0"
|@ inside 010906 010902
|@ decode 010906 "ORI.L #$610004BC,-(A0)"
at_010908:
        .word   0x6100, 0x04bc                  | bsr.w fill_raster_entry
|@ decode 010908 "BSR.W $010DC6"
|@ words 010908 6100 04BC
at_01090C:
        move.w  #60,172(%a4)                    | 61 passes of the first stage
|@ words 01090C 397C 003C 00AC
at_010912:
        move.l  #0x00010946,(%a4)               | raster_split_stage_one
|@ words 010912 28BC 0001 0946
at_010918:
        move.w  #64,176(%a4)                    | split reference word
|@ words 010918 397C 0040 00B0
|@ inside 01091A 010918
|@ decode 01091A "ORI.W #$B0,D0"
at_01091E:
        move.w  0x3c0006.l,%d0                  | VIDEO_CONTROL
|@ words 01091E 3039 003C 0006
at_010924:
        btst    #3,%d0
|@ words 010924 0800 0003
at_010928:
        beq.s   at_010930
|@ words 010928 6706
at_01092A:
        addi.w  #16,176(%a4)
|@ words 01092A 066C 0010 00B0
at_010930:
        lea     0x114f4.l,%a6                   | driven_sprite_start
|@ words 010930 4DF9 0001 14F4
|@ chosen 010928 8 : a short branch over the add and an absolute LEA (a word branch and a PC-relative LEA fill the same bytes up to the entry after the A6 load)
at_010936:
        move.w  #0x5001,%d7                     | priority: D7's upper word stays
        nop
|@ words 010936 3E3C 5001 4E71
|@ chosen 010936 6 : the priority by MOVE.W with a NOP as the filler before $01093C (either order; MOVE.L #imm takes as long but changes D7's upper word)
at_01093C:
        move.l  %a4,%d6                         | parent: this block
|@ words 01093C 2C0C
at_01093E:
        jsr     0x126e.l                        | create_task
|@ words 01093E 4EB9 0000 126E
at_010944:
        rts
|@ words 010944 4E75

at_010946:                                      | raster_split_stage_one
        .word   0x6100, 0xf92e                  | bsr.w display_slot_step
|@ decode 010946 "BSR.W $010276"
|@ words 010946 6100 F92E
|@ chosen 010946 2 : the call as BSR.W (JSR d16(PC) has the same length, time and displacement)
at_01094A:
        .word   0x6100, 0x047a                  | bsr.w fill_raster_entry
|@ decode 01094A "BSR.W $010DC6"
|@ words 01094A 6100 047A
|@ chosen 01094A 2 : as at $010946
at_01094E:
        subq.w  #1,172(%a4)
|@ words 01094E 536C 00AC
at_010952:
        bcs.w   at_010958                       | the count borrowed: second stage
|@ words 010952 6500 0004
|@ chosen 01094E 8 : the count as SUBQ on the field and a word branch over the RTS (SUBI and a short branch fill the same bytes)
at_010956:
        rts
|@ words 010956 4E75
at_010958:
        move.l  #0x3000,152(%a4)
|@ words 010958 297C 0000 3000 0098
at_010960:
        move.l  #0x80,156(%a4)
|@ words 010960 297C 0000 0080 009C
at_010968:
        move.l  #0x00200000,128(%a4)            | sway amplitude 32.0
|@ words 010968 297C 0020 0000 0080
at_010970:
        move.w  #1,160(%a4)                     | sway state 1
|@ words 010970 397C 0001 00A0
at_010976:
        move.l  #0x0001097e,(%a4)               | split_forward_start
|@ words 010976 28BC 0001 097E
|@ inside 010978 010976
|@ decode 010978 "ORI.B #$7E,D1"
at_01097C:
        rts
|@ words 01097C 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 010926 1 ignored : the unused high byte of the bit number word
