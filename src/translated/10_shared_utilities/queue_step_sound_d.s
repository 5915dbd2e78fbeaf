| queue_step_sound_d: queues the word at type x 8 + (+182) x 4 + (+186) x 2 of the table at
| $0708B8 unless it is zero, and toggles +186 (an increment, then only bit 0 kept). Changes D0,
| the low word of D1, D2 and +186.

        .section .at_070880,"ax"
at_070880:                                      | queue_step_sound_d
        moveq   #0,%d0
        moveq   #0,%d2
        move.w  16(%a4),%d1                     | type; D1's high word stays the caller's
        lsl.w   #3,%d1                          | x 8: the type's row
        move.b  182(%a4),%d0                    | move_step
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.b  186(%a4),%d2                    | move_step_b
        addq.b  #1,186(%a4)
        andi.b  #1,186(%a4)                     | the byte alternates between 0 and 1
        add.w   %d2,%d2
        add.w   %d2,%d0
        add.w   %d0,%d1
        move.w  0x708b8-0x708a8(%pc,%d1.w),%d0  | the table at $0708B8
        .word   0x6604                          | bne.s at_0708B0
at_0708AC:                                      | the RTS taken for a zero word
        rts
|@ words 070880 7000 7400 322C 0010 E749 102C 00B6 D040 D040 142C 00BA 522C 00BA
|@ words 07089A 022C 0001 00BA D442 D042 D240 303B 1010 6604 4E75
|@ decode 0708A6 "MOVE.W $10(PC,D1.W),D0"
|@ decode 0708AA "BNE.S $0708B0"
|@ chosen 070888 2 : LSL.W rather than ASL.W, of equal length and time; the flags it sets are overwritten
|@ chosen 0708A0 2 : D2.w x 2 as an addition, like the doublings of D0 before it
|@ chosen 0708A6 4 : the table word read PC-relative with D1.w as index
|@ chosen 0708AA 2 : the zero test as a short branch over the RTS at $0708AC

| $0708AE-$0708AF: not known, unplaced.

        .section .at_0708B0,"ax"
at_0708B0:
        jsr     0x75302.l                       | queue_sound_command
at_0708B6:                                      | return point
        rts
|@ words 0708B0 4EB9 0007 5302 4E75
|@ chosen 0708B0 6 : the call as JSR absolute long, the form the calls at $070622 and $070A08 have
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 07089C 1 ignored : the unused high byte of the byte immediate word
