| Opening of the choice screen: the controller's third handler sets the text-layer screen state 7,
| puts the cursor on position 0, clears choice_phase and counts 31 passes in the countdown word;
| then it sets choice_phase to -36, which starts the object that scales in and the choice panels,
| and waits until a panel stores -24 there, clears it and installs the input handler at $020058.
| Task block: handler +0, countdown +22, choice_cursor +128, choice_phase +130.
| Globals are A5-relative ($108000): screen_state $1041D9.

        .section .at_02000C,"ax"
at_02000C:                                      | choice_screen_open_handler
        move.b  #7,-0x3e27(%a5)                 | screen_state := 7
|@ words 02000C 1B7C 0007 C1D9
|@ cycles 02000C 16
|@ inside 02000E 02000C
|@ decode 02000E "ORI.B #$D9,D7"
|@ inside 020010 02000C
|@ decode 020010 "MULS (A1)+,D0"
at_020012:
        clr.w   128(%a4)                        | choice_cursor
|@ words 020012 426C 0080
|@ cycles 020012 16
|@ inside 020014 020012
|@ decode 020014 "ORI.L #$426C0082,D0"
at_020016:
        clr.w   130(%a4)                        | choice_phase
|@ words 020016 426C 0082
|@ cycles 020016 16
|@ inside 020018 020016
|@ decode 020018 "ORI.L #$397C001E,D2"
at_02001A:
        move.w  #30,22(%a4)                     | countdown
|@ words 02001A 397C 001E 0016
|@ cycles 02001A 16
|@ inside 02001C 02001A
|@ decode 02001C "ORI.B #$16,(A6)+"
|@ inside 02001E 02001A
|@ decode 02001E "ORI.B #$BC,(A6)"
at_020020:
        move.l  #0x20026,(%a4)                  | choice_screen_delay_handler
|@ words 020020 28BC 0002 0026
|@ cycles 020020 20
|@ inside 020022 020020
|@ decode 020022 "ORI.B #$26,D2"
|@ inside 020024 020020
|@ decode 020024 "ORI.B #$6C,-(A6)"
at_020026:                                      | choice_screen_delay_handler
        subq.w  #1,22(%a4)
|@ words 020026 536C 0016
|@ cycles 020026 16
|@ inside 020028 020026
|@ decode 020028 "ORI.B #$04,(A6)"
at_02002A:
        bcs.s   at_020030                       | the count passed below zero
|@ words 02002A 6504
|@ cycles 02002A 10 t
|@ cycles 02002A 8 n
at_02002C:
        rts
|@ words 02002C 4E75
|@ cycles 02002C 16
at_02002E:
        nop                                     | skipped by the branch
|@ words 02002E 4E71
|@ cycles 02002E 4
|@ chosen 02002E 2 : the word the countdown branch skips; a NOP takes 4 cycles and changes nothing
at_020030:
        move.w  #-36,130(%a4)                   | choice_phase := -36: the children start
|@ words 020030 397C FFDC 0082
|@ cycles 020030 16
at_020036:
        move.l  #0x2003c,(%a4)                  | choice_screen_phase_wait_handler
|@ words 020036 28BC 0002 003C
|@ cycles 020036 20
|@ inside 020038 020036
|@ decode 020038 "ORI.B #$3C,D2"
at_02003C:                                      | choice_screen_phase_wait_handler
        cmpi.w  #-24,130(%a4)                   | a panel has slid in
|@ words 02003C 0C6C FFE8 0082
|@ cycles 02003C 16
|@ inside 020040 02003C
|@ decode 020040 "ORI.L #$67044E75,D2"
at_020042:
        beq.s   at_020048
|@ words 020042 6704
|@ cycles 020042 10 t
|@ cycles 020042 8 n
at_020044:
        rts
|@ words 020044 4E75
|@ cycles 020044 16
at_020046:
        nop                                     | skipped by the branch
|@ words 020046 4E71
|@ cycles 020046 4
|@ chosen 020046 2 : the word the phase test skips; a NOP takes 4 cycles and changes nothing
at_020048:
        clr.w   130(%a4)                        | choice_phase
|@ words 020048 426C 0082
|@ cycles 020048 16
at_02004C:
        move.l  #0x20058,(%a4)                  | choice_screen_input_handler
|@ words 02004C 28BC 0002 0058
|@ cycles 02004C 20
at_020052:
        rts
|@ words 020052 4E75
|@ cycles 020052 16

|@ path 02000C n to exit = 124 8
|@ path 02000C t n to exit = 186 12
|@ path 02000C t t to exit = 224 14
|@ path 020012 n to exit = 108 7
|@ path 020012 t n to exit = 170 11
|@ path 020012 t t to exit = 208 13
|@ path 020016 n to exit = 92 6
|@ path 020016 t n to exit = 154 10
|@ path 020016 t t to exit = 192 12
|@ path 020020 n to exit = 60 4
|@ path 020020 t n to exit = 122 8
|@ path 020020 t t to exit = 160 10
|@ path 020026 n to exit = 40 3
|@ path 020026 t n to exit = 102 7
|@ path 020026 t t to exit = 140 9
|@ path 02002C to exit = 16 1
|@ path 02002E n to exit = 80 6
|@ path 02002E t to exit = 118 8
|@ path 020030 n to exit = 76 5
|@ path 020030 t to exit = 114 7
|@ path 02003C n to exit = 40 3
|@ path 02003C t to exit = 78 5
|@ path 020042 n to exit = 24 2
|@ path 020042 t to exit = 62 4
|@ path 020044 to exit = 16 1
|@ path 020046 to exit = 56 4
|@ path 020048 to exit = 52 3
|@ path 020052 to exit = 16 1
|@ path 02001A n to exit = 76 5                 | countdown and handler stores, then the delay step
|@ path 02002A n to exit = 24 2
|@ path 02002A t n to exit = 86 6
|@ path 02004C to exit = 36 2
|@ path 020010 n to exit = 150 8                | MULS.W (A1)+,D0 at the flat 38 plus 4, then the opening
|@ path 020024 to exit = 50 3
