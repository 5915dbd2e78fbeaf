| The standing state's input step: the hold timer, a pending action request, the special states
| by bytes +214, +212 and +188, then the decoded input: a button code starts a command, a changed
| direction or facing runs the direction handler of the code, and otherwise the reactions by the
| direction code (0, 2, 5, 6 and 8) or the plain update end the frame.

        .include "fighter_steps.inc"
        .include "far_branches.inc"

        .section .at_031D88,"ax"
at_031D88:
        bsr.w   at_031E4A                       | update_timer_163
at_031D8C:
        jsr     0x448a8.l                       | get_action_request
at_031D92:
        beq.s   at_031DA2
        jsr     0x311dc.l                       | lookup_move_for_request
at_031D9A:
        bne.s   at_031DA2
        jmp     0x448c2.l                       | dispatch_request_by_type
at_031DA2:
        lea     0xa9d(%a5),%a0
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        clr.b   0(%a0,%d0.w)
        lea     0xa8a(%a5),%a0
        clr.b   0(%a0,%d0.w)
        tst.b   0xa3(%a4)                       | hold timer
        beq.w   1f
        cmpi.b  #0x20,0xd6(%a4)
        bne.s   1f
        jmp     0x398ee.l                       | state_for_code_20
1:      cmpi.b  #0x22,0xd6(%a4)
        beq.w   at_031E6C
        cmpi.b  #1,0xd4(%a4)
        bcc_far 0x6700, 0x37088, 0x31dde        | special action $10
|@ decode 031DDE "BEQ.W $037088"
        cmpi.b  #2,0xd4(%a4)
        bcc_far 0x6700, 0x37472, 0x31de8        | special action $13
|@ decode 031DE8 "BEQ.W $037472"
        tst.b   0xbc(%a4)
        bcc_far 0x6600, 0x322a4, 0x31df0        | the jump to start_move_index_state
|@ decode 031DF0 "BNE.W $0322A4"
        bsr_far 0x31e9a, 0x31df4                | get_object_slot_bytes_0_1
|@ decode 031DF4 "BSR.W $031E9A"
at_031DF8:
        bsr_far 0x31ed4, 0x31df8                | update_button_code
|@ decode 031DF8 "BSR.W $031ED4"
at_031DFC:
        bcc_far 0x6600, 0x31efa, 0x31dfc        | the command of dispatch_button_command
|@ decode 031DFC "BNE.W $031EFA"
        bsr_far 0x320d2, 0x31e00                | set_direction_bytes_by_facing
|@ decode 031E00 "BSR.W $0320D2"
at_031E04:
        bcc_far 0x6600, 0x320a8, 0x31e04        | the direction handler
|@ decode 031E04 "BNE.W $0320A8"
        cmpi.b  #0,%d0                          | the reactions by direction code
        bcc_far 0x6700, 0x3231a, 0x31e0c
|@ decode 031E0C "BEQ.W $03231A"
        cmpi.b  #2,%d0
        bcc_far 0x6700, 0x32600, 0x31e14
|@ decode 031E14 "BEQ.W $032600"
        cmpi.b  #6,%d0
        bcc_far 0x6700, 0x32880, 0x31e1c
|@ decode 031E1C "BEQ.W $032880"
        cmpi.b  #8,%d0
        bcc_far 0x6700, 0x32880, 0x31e24
|@ decode 031E24 "BEQ.W $032880"
        cmpi.b  #5,%d0
        bcc_far 0x6700, 0x3277e, 0x31e2c
at_031E30:
        jsr     0xea14.l                        | update_fighter_object
at_031E36:
        jsr     0x31120.l                       | add_object_to_hit_list
at_031E3C:
        end_of_frame_test_short
at_031E4A:                                      | update_timer_163
        btst    #1,0x10e003.l
        beq.w   1f
at_031E56:
        move.b  #1,0xa3(%a4)
        rts
1:      subq.b  #1,0xa3(%a4)
        bgt.s   2f
        clr.b   0xa3(%a4)
2:      rts
        .section .at_031E6C,"ax"
at_031E6C:                                      | byte +214 = $22
        moveq   #0,%d0
        move.w  0x10(%a4),%d1                   | type
        move.b  0x31e86-0x31e74(%pc,%d1.w),%d0  | stand_type_jump_table
        bne.w   at_031E80
at_031E7A:
        jmp     0x394e6.l                       | state_for_code_22_a
at_031E80:
        jmp     0x39558.l                       | state_for_code_22_b
|@ words 031E2C 6700 0950
|@ inside 031E2E 031E2C
|@ decode 031E2E "BCHG D4,(A0)"
|@ inside 031E3A 031E36
|@ decode 031E3A "MOVE.B -(A0),-(A0)"
|@ inside 031E7C 031E7A
|@ decode 031E7C "ORI.B #$E6,D3"
|@ chosen 031D9A 8 : BNE.S over the JMP abs.l
|@ chosen 031DA6 2 : MOVEQ #0 against CLR.L
|@ chosen 031DA8 8 : MOVE.B d16(A4) and CLR.B indexed
|@ chosen 031DB0 8 : LEA d16(A5) and CLR.B indexed
|@ chosen 031DB8 60 : TST.B with BEQ.W, CMPI.B d16(A4) with BNE.S over the JMP for $20, CMPI.B with BEQ.W for the others, TST.B with BNE.W to a JMP beside the special actions: the forms that fit the call returning to $031DF8
|@ chosen 031E04 40 : BNE.W, CMPI.B #code,D0 with BEQ.W for each code
|@ chosen 031E62 8 : BGT.S over CLR.B and RTS
|@ chosen 031E6C 2 : MOVEQ #0 against CLR.L

        .section .at_0320A8,"ax"
at_0320A8:                                      | the direction handler of the code
        cmpi.b  #3,0x12(%a4)
        beq.w   at_0320C2
        lea     0x3214a-0x320b4(%pc),%a0        | direction_handler_table
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_0320C0:
        rts
at_0320C2:
        lea     0x3216e-0x320c4(%pc),%a0        | direction_handler_table_3
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a0
        jsr     (%a0)
at_0320D0:
        rts
|@ chosen 0320AE 8 : BEQ.W with a PC-relative LEA against BEQ.S with LEA abs.l

        .section .at_03231A,"ax"
at_03231A:                                      | direction code 0
        move.l  0xbe(%a4),%d1                   | attack_bits
        move.l  %d1,%d2
        move.l  %d1,%d0
        andi.l  #0x80000000,%d0
        bne.w   at_03234A
        andi.l  #0x08000000,%d1
        bne.w   at_0323EE
        moveq   #0,%d0
        move.b  0xab(%a4),%d0                   | reaction_class
        bne.w   at_03242A
        andi.l  #0x00000080,%d2
        bne.w   at_032482
at_03234A:
        .word   0x4eba, (0x3237c-0x3234c)&0xffff        | jsr select_action_from_related_object(pc)
|@ decode 03234A "JSR $30(PC)" 18               | $03237C
at_03234E:
        cmp.w   0x60(%a4),%d0                   | action
        beq.w   at_032362
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_032362:
        jsr     0xea14.l                        | update_fighter_object
at_032368:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03236E:
        end_of_frame_test_short
|@ words 032340 0282 0000 0080
|@ inside 032342 032340
|@ decode 032342 "ORI.B #$80,D0"
|@ chosen 032320 8 : MOVE.L D1,D0 then ANDI.L against MOVE.L # then AND.L D1,D0
|@ chosen 032328 2 : BNE.W against BMI.W for bit 31
|@ chosen 03232C 2 : ANDI.L against AND.L #imm,D1
|@ chosen 032336 2 : MOVEQ #0 against CLR.L
|@ chosen 032340 2 : ANDI.L against AND.L #imm,D2 (the immediate is fixed by the entry at $032342)

        .section .at_0323EE,"ax"
at_0323EE:                                      | attack bit 27
        btst    #7,0x7e(%a4)                    | anim_flags: ended
        beq.w   at_032410
        move.l  #0x80000000,0xbe(%a4)
at_032400:
        bsr_far 0x3237c, 0x32400
|@ decode 032400 "BSR.W $03237C"
at_032404:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032410:
        jsr     0xea14.l
at_032416:
        jsr     0x31120.l
at_03241C:
        end_of_frame_test_short
at_03242A:                                      | a reaction class
        btst    #7,0x7e(%a4)
        beq.w   at_032468
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)
        .word   0x4eba, (0x3237c-0x3245a)&0xffff        | jsr select_action_from_related_object(pc)
|@ decode 032458 "JSR -$DE(PC)" 18              | $03237C
at_03245C:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_032468:
        jsr     0xea14.l
at_03246E:
        jsr     0x31120.l
at_032474:
        end_of_frame_test_short
at_032482:                                      | attack bit 7
        btst    #7,0x7e(%a4)
        beq.w   at_0324C0
        clear_reaction_bytes
        move.l  #0x80000000,0xbe(%a4)
        bsr_far 0x3237c, 0x324b0
|@ decode 0324B0 "BSR.W $03237C"
at_0324B4:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_0324C0:
        jsr     0xea14.l
at_0324C6:
        jsr     0x31120.l
at_0324CC:
        end_of_frame_test_short
|@ inside 03241A 032416
|@ decode 03241A "MOVE.B -(A0),-(A0)"
|@ chosen 03241C 14 : the frame test with a short branch
|@ chosen 03242A 46 : BTST with BEQ.W, the attack-state reset, MOVE.L #: the forms that fit the PC-relative JSR returning to $03245C
|@ chosen 032474 14 : the frame test with a short branch
|@ chosen 032482 46 : BTST with BEQ.W, the attack-state reset, MOVE.L #: the forms that fit the BSR returning to $0324B4
|@ chosen 0324CC 14 : the frame test with a short branch

        .section .at_032600,"ax"
at_032600:                                      | direction code 2, into restart_after_animation_end
        move.l  0xbe(%a4),%d0
        andi.l  #0x10000044,%d0
        .word   0x670a                          | BEQ.S to the reset at $032616
|@ decode 03260A "BEQ.S $032616"
|@ chosen 032600 10 : MOVE.L then ANDI.L against MOVE.L # then AND.L d16(A4)

        .macro  special_action_facing
        clr.b   0xd4(%a4)
        move.b  0x84(%a4),0x58(%a4)             | facing_flags := facing_to_related
        move.b  0x84(%a4),0x59(%a4)
        move.b  0x58(%a4),0x59(%a4)
        move.b  #0x80,0x85(%a4)                 | facing_lock
        .endm

        .section .at_0322A4,"ax"
at_0322A4:                                      | byte +188 set
        jmp     0x44442.l                       | start_move_index_state
|@ chosen 0322A4 6 : JMP abs.l out of line, in the words after the reaction branch that no code reaches

        .section .at_037088,"ax"
at_037088:                                      | byte +212 = 1: special action $10
        special_action_facing
        clr.l   0x34(%a4)                       | vel_x
        move.l  #0x01000000,0xbe(%a4)
        move.w  #0x10,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action, returning to $0370C0


        .section .at_037472,"ax"
at_037472:                                      | byte +212 = 2: special action $13
        special_action_facing
        clear_ten_motion_longs
        move.l  #0x02000000,0xbe(%a4)
        move.b  #0xff,0xaf(%a4)
        move.w  #0x13,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | returning to $0374D4
|@ chosen 037472 4 : CLR.B of +212 before the lunge's set-up
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 031E44 1 ignored : the unused high byte of the byte immediate word
|@ chosen 031E4C 1 ignored : the unused high byte of the bit number word
|@ chosen 031E58 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0320AA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 032358 1 ignored : the unused high byte of the bit number word
|@ chosen 0323F0 1 ignored : the unused high byte of the bit number word
|@ chosen 032406 1 ignored : the unused high byte of the bit number word
|@ chosen 03245E 1 ignored : the unused high byte of the bit number word
|@ chosen 0324B6 1 ignored : the unused high byte of the bit number word
|@ chosen 0370B6 1 ignored : the unused high byte of the bit number word
|@ chosen 0374C0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0374CA 1 ignored : the unused high byte of the bit number word
