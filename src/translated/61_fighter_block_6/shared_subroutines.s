| The move's shared pieces: one of two sounds at random ($04DC20, table at $04DC38), the turn
| toward the object at +148 ($04E0F0: its position word compared unsigned with the own one), the
| reach test ($04E1A8: Z set when the object at +148 is on the ground and its position word less
| 8 and plus 8 enclose the own one, +132 deciding which end is compared first) and the common end
| ($04E264: four motion longs cleared, action $30, sound $1A2F, +186 := 1, out through
| finish_action_then_idle).
| Task block: pos_x +32, height +40, +52, +60, +68, +72, facing +88/+89, +127, +132, +148, +186.
| Services: random_byte $072E80, queue_sound_command $075302, set_object_action $00E9DC,
| finish_action_then_idle $045928.

        .include "block_6_steps.inc"

        .section .at_04DC20,"ax"
at_04DC20:                                      | one of two sounds
        jsr     0x72e80.l                       | random_byte
at_04DC26:
        andi.w  #0x0001,%d0
        add.w   %d0,%d0
        move.w  (0x4dc38-0x4dc2e,%pc,%d0.w),%d0 | the two sound codes
        jsr     0x75302.l                       | queue_sound_command
at_04DC36:
        rts
|@ path 04DC20 to exit = 20 1
|@ decode 04DC2C "MOVE.W $A(PC,D0.W),D0"
|@ path 04DC26 to 04DC30 = 26 3
|@ path 04DC30 to exit = 20 1
|@ path 04DC36 to exit = 16 1

        .section .at_04E0F0,"ax"
at_04E0F0:                                      | the turn toward the object at +148
        movea.l 148(%a4),%a3
        move.w  32(%a3),%d1
        cmp.w   32(%a4),%d1
        bhi.w   at_04E106
        bcs.w   at_04E11A
        rts
at_04E106:                                      | it is higher: the mirrored bit clear
        move.b  #0x00,132(%a4)
        move.b  88(%a4),89(%a4)
        move.b  #0x00,88(%a4)
        rts
at_04E11A:                                      | it is lower: the mirrored bit set
        move.b  #0x80,132(%a4)
        move.b  88(%a4),89(%a4)
        move.b  #0x80,88(%a4)
        rts
|@ decode 04E106 "MOVE.B #$00,$84(A4)"
|@ decode 04E116 "ORI.W #$4E75,(A0)+"
|@ cycles 04E0F0 16
|@ cycles 04E0F4 12
|@ cycles 04E0F8 12
|@ cycles 04E0FC 10 t
|@ path 04E0FC n t to 04E11A = 22 2
|@ path 04E0FC n n to exit = 40 3
|@ path 04E106 to exit = 68 4
|@ path 04E11A to exit = 68 4
|@ path 04E116 to exit = 84 5
|@ cycles 04E116 16

        .section .at_04E1A8,"ax"
at_04E1A8:                                      | the reach test: Z set when in reach
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        beq.s   at_04E1B4
        rts
at_04E1B4:                                      | on the ground
        move.w  32(%a3),%d1
        move.w  32(%a4),%d2
        cmpi.b  #0x00,132(%a4)
        bne.w   at_04E1EA
        subi.w  #0x0008,%d1
        cmp.w   %d2,%d1
        ble.s   at_04E1D0
        rts
at_04E1D0:
        bne.s   at_04E1D4
        rts
at_04E1D4:
        addi.w  #0x0010,%d1
        cmp.w   %d2,%d1
        bge.s   at_04E1DE
        rts
at_04E1DE:
        moveq   #0,%d0
        rts
|@ cycles 04E1A8 16
|@ cycles 04E1AC 16
|@ path 04E1B0 n to exit = 24 2
|@ path 04E1B0 t to 04E1B8 = 22 2
|@ cycles 04E1B8 12
|@ cycles 04E1BC 16
|@ cycles 04E1C2 10 t
|@ path 04E1C2 n to 04E1CA = 20 2
|@ cycles 04E1CA 4
|@ path 04E1CC t n to exit = 34 3
|@ path 04E1CC n to exit = 24 2
|@ path 04E1CC t t to 04E1D8 = 28 3
|@ cycles 04E1D8 4
|@ path 04E1DA t to exit = 30 3
|@ path 04E1DA n to exit = 24 2
|@ chosen 04E1B1 1 : where the steps after the in-the-air return lie in the room before $04E1EA (eight bytes no code gives)
|@ chosen 04E1B4 46 : the same

        .section .at_04E1EA,"ax"
at_04E1EA:                                      | from the other side
        addi.w  #0x0008,%d1
        cmp.w   %d2,%d1
        bge.s   at_04E1F8
        rts
        .section .at_04E1F8,"ax"
at_04E1F8:
        bne.s   at_04E1FC
        rts
at_04E1FC:
        subi.w  #0x0010,%d1
at_04E200:                                      | the last compare
        cmp.w   %d2,%d1
        ble.s   at_04E206
        rts
at_04E206:
        moveq   #0,%d0
        rts
|@ path 04E1EA n to exit = 36 4
|@ path 04E1EA t n to exit = 46 5
|@ path 04E1EA t t to 04E200 = 40 5
|@ path 04E200 t to exit = 34 4
|@ path 04E200 n to exit = 28 3
|@ chosen 04E1F1 1 : where the equal test lies in the room before $04E1FC (four bytes no code gives)
|@ chosen 04E1F8 4 : the same
|@ chosen 04E203 1 : where the MOVEQ and RTS lie in the room before $04E20E (four bytes no code gives)
|@ chosen 04E206 4 : the same

        .section .at_04E264,"ax"
at_04E264:                                      | the common end of the move
        clr.l   52(%a4)
        clr.l   60(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        action_change 0x0030
at_04E284:
        move.w  #0x1a2f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04E28E:
        move.b  #0x01,186(%a4)
        jmp     0x45928.l                       | finish_action_then_idle
|@ path 04E264 to 04E274 = 96 4
|@ path 04E274 to 04E27E = 28 2
|@ path 04E27E to exit = 20 1
|@ path 04E284 to exit = 28 2
|@ cycles 04E28E 16
|@ cycles 04E294 12

|@ chosen 04E108 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E114 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E128 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04E290 1 ignored : the unused high byte of the byte immediate word
