| select_stage_palette: loads the palette list of the stage (row) and flow_selector (column) and
| posts the stage's raster long as a raster request, marked $FF. Row 16 replaces the stage in
| step 5 of the progress when the match is not one of both player sides.
| select_stage_palette_b loads the list of stage_number and flow_selector only.
| load_stage_palette_list walks the list of row D3/4 and column D4/4, queueing one palette copy
| per entry until an entry's end mark is non-zero.

        .section .at_00F59C,"ax"
at_00F59C:                                      | select_stage_palette
        moveq   #0,%d3
at_00F59E:
        move.w  -0x29da(%a5),%d3                | stage_number
at_00F5A2:
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: both sides
at_00F5A8:
        beq.w   at_00F5BA
at_00F5AC:
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
at_00F5B2:
        bne.w   at_00F5BA
at_00F5B6:
        move.w  #16,%d3                         | the row of progress step 5
at_00F5BA:
        add.w   %d3,%d3
at_00F5BC:
        add.w   %d3,%d3                         | row x 4
at_00F5BE:
        moveq   #0,%d4
        move.w  -0x29d4(%a5),%d4                | flow_selector
        subq.w  #1,%d4
        add.w   %d4,%d4
        add.w   %d4,%d4                         | (column - 1) x 4
at_00F5CA:
        bsr.w   at_00F602                       | load_stage_palette_list
at_00F5CE:
        lea     0x2e6f8.l,%a0                   | stage raster table
|@ chosen 00F5CE 2 : LEA rather than MOVEA.L #imm, as long and as fast
at_00F5D4:
        movea.l 0(%a0,%d3.w),%a0
at_00F5D8:
        move.l  0(%a0,%d4.w),-0x2e22(%a5)       | raster_slot_word
at_00F5DE:
        move.b  #0xff,-0x2e22(%a5)              | marked as posted here
at_00F5E4:
        rts
|@ words 00F59C 7600 362D D626 0C6D 0003 C1D6 6700 0010 0C6D 0005 D62A 6600 0006 363C 0010
|@ words 00F5BA D643 D643 7800 382D D62C 5344 D844 D844 6100 0036
|@ words 00F5CE 41F9 0002 E6F8 2070 3000 2B70 4000 D1DE 1B7C 00FF D1DE 4E75
|@ cycles 00F59C 4
|@ cycles 00F59E 12
|@ cycles 00F5A2 16
|@ cycles 00F5A8 10 t
|@ cycles 00F5A8 12 n
|@ cycles 00F5AC 16
|@ cycles 00F5B2 10 t
|@ cycles 00F5B2 12 n
|@ cycles 00F5B6 8
|@ cycles 00F5BA 4
|@ cycles 00F5BC 4
|@ cycles 00F5BE 4
|@ cycles 00F5C0 12
|@ cycles 00F5C4 4
|@ cycles 00F5C6 4
|@ cycles 00F5C8 4
|@ cycles 00F5CA 18
|@ cycles 00F5CE 12
|@ cycles 00F5D4 18
|@ cycles 00F5D8 30
|@ cycles 00F5DE 16
|@ cycles 00F5E4 16
|@ path 00F59C t to exit = 96 12                | both sides
|@ path 00F59C n t to exit = 124 14             | another step of the progress
|@ path 00F59C n n to exit = 134 15             | row 16
|@ path 00F5CE to exit = 92 5
| Starts inside instructions: address and immediate words run as other instructions.
|@ inside 00F5A0 00F59E
|@ decode 00F5A0 "ADD.B -(A6),D3"
|@ cycles 00F5A0 10
|@ inside 00F5A6 00F5A2
|@ decode 00F5A6 "MULS (A6),D0"
|@ cycles 00F5A6 42
|@ inside 00F5B4 00F5B2
|@ decode 00F5B4 "ORI.B #$3C,D6"
|@ cycles 00F5B4 8
|@ inside 00F5B8 00F5B6
|@ decode 00F5B8 "ORI.B #$43,(A0)"
|@ cycles 00F5B8 16
|@ inside 00F5D0 00F5CE
|@ decode 00F5D0 "ORI.B #$F8,D2"
|@ cycles 00F5D0 8
|@ inside 00F5DA 00F5D8
|@ decode 00F5DA "NEGX.B D0"
|@ cycles 00F5DA 4
|@ decode 00F5DC "ADDA.L (A6)+,A0"
|@ cycles 00F5DC 14
|@ inside 00F5E2 00F5DE
|@ decode 00F5E2 "ADDA.L (A6)+,A0"

at_00F5E6:                                      | select_stage_palette_b
        moveq   #0,%d3
at_00F5E8:
        move.w  -0x29da(%a5),%d3                | stage_number
        add.w   %d3,%d3
        add.w   %d3,%d3
        moveq   #0,%d4
        move.w  -0x29d4(%a5),%d4                | flow_selector
        subq.w  #1,%d4
        add.w   %d4,%d4
at_00F5FA:
        add.w   %d4,%d4
at_00F5FC:
        bsr.w   at_00F602                       | load_stage_palette_list
at_00F600:
        rts
|@ words 00F5E6 7600 362D D626 D643 D643 7800 382D D62C 5344 D844 D844 6100 0004 4E75
|@ path 00F5E6 to exit = 70 10
|@ path 00F600 to exit = 16 1
|@ inside 00F5FE 00F5FC
|@ decode 00F5FE "ORI.B #$75,D4"
|@ cycles 00F5FE 8

at_00F602:                                      | load_stage_palette_list
        movea.l 0x1a(%pc,%d3.w),%a0             | stage palette table ($00F61E)
at_00F606:
        movea.l 0(%a0,%d4.w),%a1                | the list
at_00F60A:                                      | loop head: one entry
        move.w  (%a1)+,%d7                      | destination palette
        move.w  (%a1)+,%d6                      | source palette
        move.w  (%a1)+,%d5                      | number of palettes
        jsr     0x9a72.l                        | queue_palette_copy
at_00F616:
        move.w  (%a1)+,%d0                      | end mark
        beq.w   at_00F60A                       | 0: another entry follows
        rts
|@ words 00F602 207B 301A 2270 4000 3E19 3C19 3A19 4EB9 0000 9A72 3019 6700 FFF0 4E75
|@ cycles 00F602 18
|@ cycles 00F606 18
|@ cycles 00F60A 8
|@ cycles 00F60C 8
|@ cycles 00F60E 8
|@ cycles 00F610 20
|@ cycles 00F616 8
|@ cycles 00F618 10 t
|@ cycles 00F618 12 n
|@ cycles 00F61C 16
|@ path 00F602 to exit = 80 6
|@ path 00F616 t to 00F60A = 18 2
|@ path 00F616 n to exit = 36 3
|@ inside 00F604 00F602
|@ decode 00F604 "MOVE.W (A2)+,D0"
|@ cycles 00F604 8
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00F5E0 1 ignored : the unused high byte of the byte immediate word
