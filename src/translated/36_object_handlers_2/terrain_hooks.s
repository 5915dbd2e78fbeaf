| Per-stage routines behind the stage table of stage_selector_value, entered with A4 = an actor
| that has just taken its gravity step; they return to that routine's caller. The terrain line
| hook looks the ground up once the actor's depth reaches the stage's line; the height hook starts
| the height-limit event when the actor climbs to 320.

        .section .at_017A56,"ax"
at_017A56:                                      | terrain_line_hook
        move.w  -0x29da(%a5),%d0                | stage_number
        add.w   %d0,%d0
        move.w  0x17a6c-0x17a5e(%pc,%d0.w),%d1    | the stage's terrain line
        cmp.w   36(%a4),%d1
        ble.w   at_017A8A                       | Y at or past the line
        moveq   #0,%d7                          | nothing to report, Z set
        rts
|@ words 017A56 302D D626 D040 323B 000E B26C 0024 6F00 0024 7E00 4E75
|@ decode 017A5C "MOVE.W $E(PC,D0.W),D1"
|@ chosen 017A64 4 : a word branch over the terrain line table, the size that puts the table at $017A6C

        .section .at_017A8A,"ax"
at_017A8A:
        jsr     0x17bd6.l                       | terrain_code_lookup
at_017A90:
        tst.w   %d2
        beq.w   at_017A9E
        cmpi.w  #5,%d2
        bne.w   at_017AAE
at_017A9E:                                      | codes 0 and 5: the stage's display bits
        move.w  -0x29da(%a5),%d0
        add.w   %d0,%d0
        move.w  0x17ab0-0x17aa6(%pc,%d0.w),%d1    | display-bit table
        or.w    %d1,90(%a4)                     | display_attr
        rts
at_017AAE:
        rts
|@ words 017A8A 4EB9 0001 7BD6 4A42 6700 000A 0C42 0005 6600 0012
|@ words 017A9E 302D D626 D040 323B 000A 836C 005A 4E75 4E75
|@ decode 017AA4 "MOVE.W $A(PC,D0.W),D1"
|@ chosen 017A8A 36 : the lookup called by absolute address and word branches, with the other codes leaving through an RTS of their own, the form of the stated steps that fills the bytes from the terrain line table to the display-bit table at $017AB0

        .section .at_017AD8,"ax"
at_017AD8:                                      | height_limit_hook
        cmpi.w  #0x140,40(%a4)                  | height 320 reached?
        bge.w   at_017AE6
        moveq   #0,%d7                          | no, Z set
        rts
at_017AE6:
        lea     0x17afc-0x17ae8(%pc),%a6        | height_event_handler
        nop
        move.w  #0x7000,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
at_017AF8:
        moveq   #1,%d7                          | reported, Z clear
        rts
|@ words 017AD8 0C6C 0140 0028 6C00 0006 7E00 4E75
|@ words 017AE6 4DFA 0014 4E71 3E3C 7000 7C00 4EB9 0000 126E 7E01 4E75
|@ chosen 017AD8 14 : a word branch to the event start, with the early report falling through
|@ chosen 017AE6 6 : the six bytes that load A6 as a PC-relative LEA and a NOP, as in the other spawners of these objects

        .section .at_017BD6,"ax"
at_017BD6:                                      | terrain_code_lookup
        lea     0x17cba-0x17bd8(%pc),%a0        | the stages' column maps
        move.w  %d0,%d1
        add.w   %d1,%d1
        move.l  (0,%a0,%d1.w),%d1
        bne.w   at_017C18
        move.w  0x17bf0-0x17be8(%pc,%d0.w),%d2    | no map: the stage's default code
        move.b  0x17c10-0x17bec(%pc,%d2.w),%d7    | its result byte
        rts
|@ words 017BD6 41FA 00E2 3200 D241 2230 1000 6600 0034 343B 0008 1E3B 2024 4E75
|@ decode 017BE6 "MOVE.W $8(PC,D0.W),D2"
|@ decode 017BEA "MOVE.B $24(PC,D2.W),D7"

        .section .at_017C18,"ax"
at_017C18:                                      | the code of the 16-pixel column under the actor
        movea.l %d1,%a0
        move.w  32(%a4),%d1
        lsr.w   #4,%d1
        andi.w  #0x3f,%d1
        moveq   #0,%d2
        move.b  (0,%a0,%d1.w),%d2
        move.b  0x17c10-0x17c2c(%pc,%d2.w),%d7    | its result byte
        cmpi.w  #3,%d2
        beq.w   at_017C4E
        cmpi.w  #4,%d2
        beq.w   at_017C82
        cmpi.w  #5,%d2
        beq.w   at_017C4C
        tst.w   %d2
        bne.w   at_017C9E
at_017C4C:
        rts
at_017C4E:                                      | code 3: the event, and a splash when moving right
        move.w  #0x1589,0x12(%a5)               | stage_event_word
        clr.b   0x16(%a5)                       | stage_event_facing
        move.l  52(%a4),%d0                     | vel_x
        bpl.s   at_017C60
        rts                                     | moving left: no splash
at_017C60:
        move.b  #0x80,0x16(%a5)
        movem.l %d2/%d7,-(%a7)
        lea     0x17fe8-0x17c6c(%pc),%a6        | terrain_splash_constructor_017fe8
        nop
        move.w  #0x6800,%d7
        move.l  %a4,%d6                         | parent: the actor
        jsr     0x126e.l                        | create_task
at_017C7C:
        movem.l (%a7)+,%d2/%d7
        rts
at_017C82:                                      | code 4: the second splash kind
        movem.l %d2/%d7,-(%a7)
        lea     0x17f8c-0x17c88(%pc),%a6        | terrain_splash_constructor_017f8c
        nop
        move.w  #0x6800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_017C98:
        movem.l (%a7)+,%d2/%d7
        rts
at_017C9E:                                      | any other code: the first splash kind
        movem.l %d2/%d7,-(%a7)
        lea     0x17fe8-0x17ca4(%pc),%a6        | terrain_splash_constructor_017fe8
        nop
        move.w  #0x6800,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_017CB4:
        movem.l (%a7)+,%d2/%d7
        rts
|@ decode 017C2A "MOVE.B -$1C(PC,D2.W),D7"
|@ decode 017C3A "BEQ.W $017C82"
|@ decode 017C48 "BNE.W $017C9E"
|@ decode 017C5C "BPL.S $017C60"
|@ chosen 017BD6 12 : the map table through a PC-relative LEA and an indexed long load, the form whose default-code path puts its RTS just before the table at $017BF0
|@ chosen 017C18 162 : the column look-up, then one compare chain that branches to the three spawning blocks laid out in the order of their return points $017C7C, $017C98 and $017CB4, each loading A6 as a PC-relative LEA and a NOP; CLR.B for the facing byte and a short branch over an RTS for leftward motion: the form that ends at the map table at $017CBA
