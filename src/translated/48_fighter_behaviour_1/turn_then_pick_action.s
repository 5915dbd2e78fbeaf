| Turn then pick action: a changed facing starts the turn action $59 and marks the attack bits
| with $40; while that mark is present the next action waits for the animation's end; otherwise
| the facing is adopted, motion stopped and action 5 (or the hit action) or, with byte +170 set,
| the reaction action of reaction_action_table starts. Each phase updates, lists and ends with
| the frame test.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_0324F0,"ax"
at_0324F0:                                      | turn_then_pick_action
        move.b  0x58(%a4),%d0                   | facing_flags
        cmp.b   0x59(%a4),%d0                   | facing_saved
        bne.w   at_032650
        btst    #6,0xc1(%a4)                    | attack bits: a turn in progress
        bne.w   at_032688
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)                 | facing_lock
at_032512:
        clr.l   0x34(%a4)                       | vel_x
        tst.b   0xaa(%a4)
        bne.w   at_03259C
        move.w  #5,%d0
at_032522:
        bsr_far 0x32578, 0x32522                | clear_hit_attack_bits
at_032526:
        bset    #6,0x7f(%a4)
at_03252C:
        jsr     0xe9dc.l                        | set_object_action
at_032532:
        move.l  #4,0xbe(%a4)
        clear_reaction_bytes
        move.b  #0,0x85(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_032562:
        jsr     0x31120.l                       | add_object_to_hit_list
at_032568:
        tst.b   0xaf(%a4)
        bne.s   1f
at_03256E:
        move.b  #1,0xb7(%a4)
1:      rts
|@ words 03251E 303C 0005 6100 0054 08EC 0006 007F
|@ decode 032522 "BSR.W $032578"
|@ inside 032520 03251E
|@ decode 032520 "ORI.B #$0,D5"
|@ decode 032524 "ORI.W #$8EC,(A4)"
|@ decode 032528 "ORI.B #$7F,D6"
|@ chosen 03253A 34 : CLR.B and MOVE.B #0 for the three zero stores (one of them six bytes long) around the BCLRs: the forms that fit $032562

        .section .at_03259C,"ax"
at_03259C:                                      | reaction phase
        moveq   #0,%d0
        move.b  0xab(%a4),%d0                   | reaction_class
        lsl.w   #3,%d0
        addq.w  #6,%d0
        lea     0x3313c-0x325a8(%pc),%a0        | reaction_action_table
        move.w  0(%a0,%d0.w),%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0325BA:
        jsr     0xea14.l
at_0325C0:
        jsr     0x31120.l
at_0325C6:
        end_of_frame_test_short
|@ chosen 03259C 2 : MOVEQ #0 against CLR.L
|@ chosen 0325C6 14 : the frame test with a short branch

        .section .at_032650,"ax"
at_032650:                                      | turn phase
        move.b  #0,0x85(%a4)
        move.l  #0x00000040,0xbe(%a4)
        move.w  #0x59,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_03266E:
        jsr     0xea14.l
at_032674:
        jsr     0x31120.l
at_03267A:
        end_of_frame_test_short
at_032688:                                      | wait phase
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        beq.w   at_0326AA
        move.l  #0x10000000,0xbe(%a4)
        bsr_far 0x3237c, 0x3269a                | select_action_from_related_object
|@ decode 03269A "BSR.W $03237C"
at_03269E:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0326AA:
        jsr     0xea14.l
at_0326B0:
        jsr     0x31120.l
at_0326B6:
        end_of_frame_test_short
|@ chosen 032650 30 : MOVE.B #0, MOVE.L #, MOVE.W #$59,D0, JSR abs.l: the forms that fit $03266E
|@ chosen 03267A 32 : the frame test with a short branch, BTST with BEQ.W and MOVE.L #: the forms that fit the BSR at $03269A
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0324FE 1 ignored : the unused high byte of the bit number word
|@ chosen 03250E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 032570 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0325B0 1 ignored : the unused high byte of the bit number word
|@ chosen 0326A0 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0325A3 1 : LSL.W rather than ASL.W (same length and time; V is written again before anything reads it)
