| Palette-event watcher and its four effect objects. The watcher reacts to the mark that the
| stage palette routines leave in palette_event_flag ($107F5C, off A5): it clears it, queues
| sound $18BD and creates the four effects (no parent). Each effect takes its record and
| action, is placed at a random X in its second pass and is removed once its action has ended.

        .section .at_013784,"ax"
at_013784:                                      | palette_event_watcher
        tst.w   -0xa4(%a5)                      | palette_event_flag
        bne.w   at_01378E
        rts
at_01378E:
        move.w  #0x18bd,%d0
        jsr     0x75302.l                       | queue_sound_command
at_013798:
        clr.w   -0xa4(%a5)                      | palette_event_flag
        lea     0x137e6-0x1379e(%pc),%a6
        nop
        move.w  #0x6511,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0137AE:
        lea     0x13806-0x137b0(%pc),%a6
        nop
        move.w  #0x6512,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0137C0:
        lea     0x13826-0x137c2(%pc),%a6
        nop
        move.w  #0x6513,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0137D2:
        lea     0x13846-0x137d4(%pc),%a6
        nop
        move.w  #0x6514,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_0137E4:
        rts
|@ chosen 013784 10 : the flag test: TST.W off A5 with BNE.W over the RTS (an absolute TST.W with BNE.S is as long up to $01378E)
|@ chosen 013798 76 : the flag clear off A5 and the four create steps in the spawner programs' form (LEA (d16,PC), NOP, MOVE.W, MOVEQ #0, JSR abs.L), 18 bytes each as the return points require; an absolute clear with a first step without the NOP, or LEA abs.L in place of LEA (d16,PC) and NOP, fill the same room

at_0137E6:                                      | palette_effect_a_create
        lea     0x138e2-0x137e8(%pc),%a0
        .word   0x4eba, 0xe9d4                  | jsr init_object_from_record(pc)
|@ decode 0137EA "JSR -$162C(PC)"
at_0137EE:
        move.w  #0x39,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0137FE:
        move.l  #0x13866,(%a4)                 | handler := placement step
        rts
|@ inside 013800 0137FE
|@ decode 013800 "ORI.B #$66,D1"
at_013806:                                      | palette_effect_b_create
        lea     0x138e2-0x13808(%pc),%a0
        .word   0x4eba, 0xe9b4                  | jsr init_object_from_record(pc)
|@ decode 01380A "JSR -$164C(PC)"
at_01380E:
        move.w  #0x39,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01381E:
        move.l  #0x13866,(%a4)                 | handler := placement step
        rts
at_013826:                                      | palette_effect_c_create
        lea     0x138f0-0x13828(%pc),%a0
        .word   0x4eba, 0xe994                  | jsr init_object_from_record(pc)
|@ decode 01382A "JSR -$166C(PC)"
at_01382E:
        move.w  #0x3a,%d0
at_013832:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01383E:
        move.l  #0x13884,(%a4)                 | handler := placement step
        rts
at_013846:                                      | palette_effect_d_create
        lea     0x138f0-0x13848(%pc),%a0
        .word   0x4eba, 0xe974                  | jsr init_object_from_record(pc)
|@ decode 01384A "JSR -$168C(PC)"
at_01384E:
        move.w  #0x3a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01385E:
        move.l  #0x13884,(%a4)                 | handler := placement step
        rts
|@ chosen 0137EA 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 0137F2 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01380A 2 : the init call's opcode, as at $0137EA
|@ chosen 013812 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01382A 2 : the init call's opcode, as at $0137EA
|@ chosen 013832 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01384A 2 : the init call's opcode, as at $0137EA
|@ chosen 013852 4 : BSET #6 rather than ORI.B #$40 (same length and time)

| Play step of an effect. The branch over the update lands on the removal store; entered on its
| displacement, the words run as two ORs and rejoin at the display call.
        .section .at_0138A2,"ax"
at_0138A2:                                      | palette_effect_play
        btst    #7,126(%a4)                     | the action has ended
        bne.w   at_0138BA
at_0138AC:
        jsr     0xe9f8.l                        | update_object
at_0138B2:                                      | palette_effect_play_tail
        jsr     0x24ee.l                        | add_object_to_display_list
at_0138B8:
        rts
at_0138BA:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ words 0138A2 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 4E75
|@ inside 0138AA 0138A8
|@ decode 0138AA "ORI.B #$B9,(A0)"
|@ inside 0138AE 0138AC
|@ decode 0138AE "ORI.B #$F8,D0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0138A4 1 ignored : the unused high byte of the bit number word
