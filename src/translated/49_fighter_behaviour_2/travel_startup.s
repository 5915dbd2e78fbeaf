| The start-up stage of the travel move: the facing from +132, the velocity cleared, the
| attack long, action $10, then the handler that checks the request and waits for the end of
| the animation, when the travel stage is set up.

        .section .at_037086,"ax"
at_037086:                                      | travel_startup_037086
        nop
|@ cycles 037086 4
        clr.b   0xd4(%a4)
|@ cycles 037088 16
at_03708C:
        move.b  0x84(%a4),0x58(%a4)             | facing from +132
|@ cycles 03708C 20
at_037092:
        move.b  0x84(%a4),0x59(%a4)
|@ cycles 037092 20
at_037098:
        move.b  0x58(%a4),0x59(%a4)
|@ cycles 037098 20
        move.b  #0x80,0x85(%a4)
|@ cycles 03709E 16
        clr.l   0x34(%a4)                       | vel_x
|@ cycles 0370A4 24
at_0370A8:
        move.l  #0x01000000,0xbe(%a4)
|@ cycles 0370A8 24
        move.w  #0x10,%d0
|@ cycles 0370B0 8
at_0370B4:
        bset    #6,0x7f(%a4)
|@ cycles 0370B4 20
at_0370BA:
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 0370BA 20
at_0370C0:
        move.l  #0x370c6,(%a4)
|@ cycles 0370C0 20
at_0370C6:                                      | travel_startup_handler
        jsr     0x448a8.l                       | get_action_request
|@ cycles 0370C6 20
at_0370CC:
        beq.s   at_0370DC
|@ cycles 0370CC 10 t
|@ cycles 0370CC 8 n
at_0370CE:
        jsr     0x311dc.l                       | lookup_move_for_request
|@ cycles 0370CE 20
at_0370D4:
        bne.s   at_0370DC
|@ cycles 0370D4 10 t
|@ cycles 0370D4 8 n
        jmp     0x448c2.l                       | run_request_routine
|@ cycles 0370D6 12
at_0370DC:
        btst    #7,0x7e(%a4)
|@ cycles 0370DC 16
        bne.w   0x37112-0x370e2+.
|@ decode 0370E2 "BNE.W $037112"
|@ cycles 0370E2 10 t
|@ cycles 0370E2 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 0370E6 20
at_0370EC:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 0370EC 20
at_0370F2:
        tst.b   0xaf(%a4)
|@ cycles 0370F2 12
at_0370F6:                                      | travel_hit_flag_tail_0370f6
        bne.s   1f
|@ cycles 0370F6 10 t
|@ cycles 0370F6 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 0370F8 16
1:      rts
|@ cycles 0370FE 16
|@ decode 03708E "ORI.L #$0058196C,D4"
|@ inside 03708E 03708C
|@ decode 037094 "ORI.L #$0059196C,D4"
|@ inside 037094 037092
|@ decode 037096 "ORI.W #$196C,(A1)+"
|@ decode 03709A "ORI.W #$0059,(A0)+"
|@ inside 03709A 037098
|@ decode 03709C "ORI.W #$197C,(A1)+"
|@ inside 03709C 037098
|@ decode 0370A0 "ORI.L #$008542AC,D0"
|@ decode 0370A6 "ORI.B #$7C,$0(A4,D0.W)"
|@ decode 0370AC "ORI.B #$BE,D0"
|@ decode 0370B2 "ORI.B #$EC,(A0)"
|@ inside 0370B2 0370B0
|@ decode 0370B6 "ORI.B #$7F,D6"
|@ inside 0370B6 0370B4
|@ decode 0370EA "ROXR.B #5,D4"
|@ inside 0370EA 0370E6
|@ cycles 03708E 16
|@ cycles 037094 16
|@ cycles 037096 16
|@ cycles 03709A 16
|@ cycles 03709C 16
|@ cycles 0370A0 16
|@ cycles 0370A6 22
|@ cycles 0370AC 8
|@ cycles 0370B2 16
|@ cycles 0370B6 8
|@ cycles 0370EA 16
|@ path 037086 to exit = 192 11
|@ path 0370CC t n to exit = 58 4
|@ path 0370CC n to exit = 28 2
|@ path 0370D4 t n to exit = 58 4
|@ path 0370F2 n to exit = 52 4
|@ path 0370F2 t to exit = 38 3
|@ path 0370F6 t to exit = 26 2
|@ path 0370F6 n to exit = 40 3
|@ chosen 037086 2 : NOP, the first of the two instructions that clear +212, beside the CLR.B the standing state's branch reaches
|@ decode 0370CA "MOVEM.W D1-D3/A0-A2/A5-A6,$4EB9(A0)"
|@ inside 0370CA 0370C6
|@ decode 0370D0 "ORI.B #$DC,D3"
|@ inside 0370D0 0370CE
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0370DE 1 ignored : the unused high byte of the bit number word
|@ chosen 0370FA 1 ignored : the unused high byte of the byte immediate word
