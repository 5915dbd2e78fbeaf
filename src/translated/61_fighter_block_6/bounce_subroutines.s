| The bouncing effects' three subroutines: copy_links_from_parent ($04E29A: +152 and +148 from
| the creator, +164 and +186 cleared, bit 0 of the linked object's +112), place_at_linked_object
| ($04E2CC: the linked object's facing and position, 64 ahead by the facing and 64 up, action $30)
| and load_bounce_row ($04E31A: row +164 of the bounce table that the long at $04E35C + 4 x +182
| names; a zero gravity long ends the list with Z set, else the vertical speed, 3.0 by the facing
| and D0 = 1).
| Task block: parent +10, pos_x/pos_y/height words +32/+36/+40, +68, +72, facing +88/+89, +112,
| +127, +148, +152, +164, +182, +186.
| Services: set_object_action $00E9DC, set_velocity_x_by_facing $00EFA6.

        .section .at_04E29A,"ax"
at_04E29A:                                      | copy_links_from_parent
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the creator
        move.l  152(%a3),152(%a4)
        move.l  148(%a3),148(%a4)
        movea.l 152(%a4),%a3                    | the linked object
        clr.w   164(%a4)
        clr.b   186(%a4)
        move.b  112(%a3),112(%a4)
        andi.b  #0x01,112(%a4)
        rts
|@ cycles 04E29A 12
|@ path 04E29E to 04E2AA = 44 2
|@ decode 04E2A4 "MOVE.L $98(A3),$98(A4)"
|@ decode 04E2AA "MOVE.L $94(A3),$94(A4)"
|@ cycles 04E2AA 28
|@ decode 04E2B0 "MOVEA.L $98(A4),A3"
|@ cycles 04E2B0 16
|@ decode 04E2B4 "CLR.W $A4(A4)"
|@ cycles 04E2B4 16
|@ decode 04E2B8 "CLR.B $BA(A4)"
|@ cycles 04E2B8 16
|@ decode 04E2BC "MOVE.B $70(A3),$70(A4)"
|@ cycles 04E2BC 20
|@ decode 04E2C2 "ANDI.B #$01,$70(A4)"
|@ cycles 04E2C2 20
|@ cycles 04E2C8 16

        .section .at_04E2CC,"ax"
at_04E2CC:                                      | place_at_linked_object
        movea.l 152(%a4),%a3
        move.b  88(%a3),88(%a4)
        move.b  89(%a3),89(%a4)
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.w  #0x0040,%d0                     | 64 ahead
        tst.b   88(%a4)
        beq.w   at_04E2FC
        neg.w   %d0
at_04E2FC:
        add.w   %d0,32(%a4)
        addi.w  #0x0040,40(%a4)                 | and 64 up
        move.w  #0x0030,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04E316:
        rts
|@ cycles 04E2CC 16
|@ decode 04E2D0 "MOVE.B $58(A3),$58(A4)"
|@ cycles 04E2D0 20
|@ decode 04E2D6 "MOVE.B $59(A3),$59(A4)"
|@ cycles 04E2D6 20
|@ decode 04E2DC "MOVE.W $20(A3),$20(A4)"
|@ cycles 04E2DC 20
|@ decode 04E2E2 "MOVE.W $24(A3),$24(A4)"
|@ cycles 04E2E2 20
|@ decode 04E2E8 "MOVE.W $28(A3),$28(A4)"
|@ cycles 04E2E8 20
|@ decode 04E2EE "MOVE.W #$0040,D0"
|@ path 04E2EE to 04E2F6 = 20 2
|@ cycles 04E2F6 10 t
|@ path 04E2F6 n to 04E2FC = 16 2
|@ decode 04E2FC "ADD.W D0,$20(A4)"
|@ cycles 04E2FC 16
|@ decode 04E300 "ADDI.W #$0040,$28(A4)"
|@ cycles 04E300 20
|@ decode 04E306 "MOVE.W #$0030,D0"
|@ path 04E306 to 04E310 = 28 2
|@ path 04E310 to exit = 20 1
|@ path 04E316 to exit = 16 1

        .section .at_04E31A,"ax"
at_04E31A:                                      | load_bounce_row
        lea     (0x4e35c-0x4e31c,%pc),%a0       | the bounce tables by effect number
        moveq   #0,%d1
        move.b  182(%a4),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        move.w  164(%a4),%d1                    | the bounce number
        lsl.w   #3,%d1
        adda.l  %d1,%a0
        move.l  (%a0)+,72(%a4)                  | gravity; zero ends the list
        .word   0x6604                          | bne.s $04E33E
        rts
        .section .at_04E33E,"ax"
at_04E33E:
        move.l  (%a0),68(%a4)
        move.l  #0x00030000,%d0
        movea.l 152(%a4),%a3
        move.l  #0x00030000,%d0                 | 3.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04E358:
        moveq   #1,%d0
        rts
|@ decode 04E31A "LEA $40(PC),A0"
|@ path 04E31A to 04E324 = 24 3
|@ path 04E324 to 04E32C = 26 4
|@ decode 04E32C "MOVE.W $A4(A4),D1"
|@ cycles 04E32C 12
|@ decode 04E330 "LSL.W #3,D1"
|@ path 04E330 to 04E338 = 42 3
|@ decode 04E334 "MOVE.L (A0)+,$48(A4)"
|@ decode 04E338 "BNE.S $04E33E"
|@ path 04E338 n to exit = 24 2
|@ decode 04E33E "MOVE.L (A0),$44(A4)"
|@ path 04E338 t to 04E342 = 34 2
|@ decode 04E342 "MOVE.L #$00030000,D0"
|@ path 04E342 to 04E34C = 28 2
|@ decode 04E34C "MOVE.L #$00030000,D0"
|@ path 04E34C to exit = 32 2
|@ path 04E358 to exit = 20 2

|@ chosen 04E2C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E30C 1 ignored : the unused high byte of the bit number word
