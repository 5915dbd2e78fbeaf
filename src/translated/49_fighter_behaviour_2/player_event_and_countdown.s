| The per-player event byte moved from its pending slot to its taken slot, and the frame
| countdown on +174 that only shows the object and then resumes the state that armed it.

        .section .at_037D84,"ax"
at_037D84:                                      | move_player_event_byte
        movea.l 0x94(%a4),%a3                   | the other object
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  0x88(%a3),%d1                   | its player side
        lea     0xa94(%a5),%a0                  | pending
        move.b  0(%a0,%d1.w),%d0
        beq.s   1f
        lea     0xa96(%a5),%a1                  | taken
        move.b  %d0,0(%a1,%d1.w)
        clr.b   0(%a0,%d1.w)
1:      rts
|@ chosen 037D84 36 : MOVEA.L, MOVEQ, MOVE.B d16(A3), LEA d16(A5), index forms, BEQ.S to the RTS, CLR.B

        .section .at_037DAC,"ax"
at_037DAC:                                      | fighter_countdown_174_handler
        ori.b   #0x80,0xce(%a4)
        move.l  #0x37db8,(%a4)
at_037DB8:                                      | fighter_countdown_174_step
        subq.b  #1,0xae(%a4)
        bcc.w   1f
        bclr    #7,0xce(%a4)
        clr.b   0xae(%a4)
        move.l  0xc(%a4),(%a4)                  | the state to resume
1:      jsr     0x24ee.l                        | add_object_to_display_list
at_037DD4:
        rts
|@ chosen 037DB8 28 : SUBQ.B with BCC.W, BCLR, CLR.B, MOVE.L d16(A4) into (A4), JSR abs.l: the forms that fit $037DD4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 037DAE 1 ignored : the unused high byte of the byte immediate word
