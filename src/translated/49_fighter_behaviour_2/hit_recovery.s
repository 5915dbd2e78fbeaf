| The state after a hit reaction: the motion and move bytes cleared, action $130 to its end, then
| action $131 with a recovery count in +146 (the type's start plus the bonus +246) counted down
| each frame and by the inputs, a sound on every second gated frame, and action $132 to its end
| when the count goes negative.

        .include "../48_fighter_behaviour_1/fighter_steps.inc"
        .include "../48_fighter_behaviour_1/far_branches.inc"

        .section .at_037A40,"ax"
at_037A40:                                      | reaction_130_start
        move.l  #0x80000000,0xbe(%a4)
|@ cycles 037A40 24
        move.l  #0x00040000,0xca(%a4)
|@ cycles 037A48 24
        clr.b   0xaf(%a4)
|@ cycles 037A50 16
        clr.b   0x8c(%a4)
|@ cycles 037A54 16
        move.b  #0xff,0xaf(%a4)
|@ cycles 037A58 16
        clr.b   0xab(%a4)
|@ cycles 037A5E 16
        clr.b   0xaa(%a4)
|@ cycles 037A62 16
        move.b  0xcd(%a4),%d1
|@ cycles 037A66 12
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
        move.b  %d1,0xcd(%a4)
|@ path 037A6A to 037A7A = 54 4
        clear_ten_motion_longs
|@ cycles 037A7A 24
|@ cycles 037A9E 24
        jsr     0x3116a.l                       | clear_attack_state
|@ cycles 037AA2 20
at_037AA8:
        move.l  #0x00010000,0xca(%a4)
|@ cycles 037AA8 24
        move.w  #0x130,%d0
|@ cycles 037AB0 8
        bset    #6,0x7f(%a4)
|@ cycles 037AB4 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 037ABA 20
at_037AC0:
        move.l  #0x37ac6,(%a4)
|@ cycles 037AC0 20
at_037AC6:                                      | reaction_130_handler
        btst    #7,0x7e(%a4)
|@ cycles 037AC6 16
        bne.w   recovery_start
|@ cycles 037ACC 10 t
|@ cycles 037ACC 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037AD0 20
at_037AD6:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037AD6 20
at_037ADC:
        rts
|@ cycles 037ADC 16
|@ path 037A40 to exit = 454 23
|@ path 037AC6 n to exit = 48 3
|@ chosen 037A6C 2 : the bit number of one of the three BCLR (the order of bits 7, 6 and 5)
|@ chosen 037A70 2 : the bit number of one of the three BCLR (the order of bits 7, 6 and 5)
|@ chosen 037A74 2 : the bit number of one of the three BCLR (the order of bits 7, 6 and 5)

        .section .at_037AFA,"ax"
recovery_start:
        clr.l   0x4c(%a4)
        clr.l   0x50(%a4)
        clr.l   0xd8(%a4)
at_037B06:
        clr.l   0xdc(%a4)
        clr.l   0x34(%a4)
        clr.l   0x38(%a4)
        clr.l   0x3c(%a4)
        clr.l   0x28(%a4)
        clr.l   0x44(%a4)
        clr.l   0x48(%a4)
|@ cycles 037AFA 24
|@ cycles 037B1E 24
        move.w  0x10(%a4),%d0                   | type
|@ cycles 037B22 12
        add.w   %d0,%d0
|@ cycles 037B26 4
        move.w  (0x37ade-0x37b2a)(%pc,%d0.w),%d0 | the type's start
|@ cycles 037B28 14
        add.w   0xf6(%a4),%d0                   | the bonus
|@ cycles 037B2C 12
        clr.w   0xf6(%a4)
|@ cycles 037B30 16
        move.w  %d0,0x92(%a4)                   | the count
|@ cycles 037B34 12
        clr.b   0x81(%a4)
|@ cycles 037B38 16
        clr.b   0x82(%a4)
|@ cycles 037B3C 16
        move.b  #0xff,0x80(%a4)
|@ cycles 037B40 16
        clr.b   0xad(%a4)
        clr.b   0xa9(%a4)
        clr.b   0xaf(%a4)
        clr.b   0xb6(%a4)
        clr.b   0xba(%a4)
|@ cycles 037B46 16
|@ cycles 037B56 16
        move.l  #0x00020000,0xca(%a4)
|@ cycles 037B5A 24
        jsr     0x3116a.l                       | clear_attack_state
|@ cycles 037B62 20
at_037B68:
        clr.b   0xaf(%a4)
|@ cycles 037B68 16
        move.w  #0x131,%d0
|@ cycles 037B6C 8
        bset    #6,0x7f(%a4)
|@ cycles 037B70 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 037B76 20
at_037B7C:
        move.l  #0x37b82,(%a4)
|@ cycles 037B7C 20
at_037B82:                                      | countdown_146_handler
        cmpi.b  #0x44,-0x2985(%a5)              | the phase byte
|@ cycles 037B82 16
        bne.s   1f
        jmp     0x43e58.l
1:      cmpi.b  #0x99,-0x2985(%a5)
|@ cycles 037B90 16
        bne.s   1f
        jmp     0x43ea8.l
1:      cmpi.b  #0x88,-0x2985(%a5)
|@ cycles 037B9E 16
        bne.s   1f
        jmp     0x43e58.l
1:      cmpi.b  #0x55,-0x2985(%a5)
|@ cycles 037BAC 16
        bne.s   1f
        jmp     0x43e58.l
1:      cmpi.b  #0x66,-0x2985(%a5)
|@ cycles 037BBA 16
        bne.s   1f
        jmp     0x43e58.l
1:      bsr.w   at_037C16                       | countdown_146_input_check
|@ cycles 037BC8 18
at_037BCC:
        subq.w  #1,0x92(%a4)
|@ cycles 037BCC 16
        bmi.w   count_run_out
|@ cycles 037BD0 10 t
|@ cycles 037BD0 12 n
        tst.b   0xb6(%a4)
|@ cycles 037BD4 12
        bne.w   at_037BF6
|@ cycles 037BD8 10 t
|@ cycles 037BD8 12 n
        bclr    #0,0x6e(%a4)                    | the sound gate
|@ cycles 037BDC 20
        beq.w   at_037BF6
|@ cycles 037BE2 10 t
|@ cycles 037BE2 12 n
        eori.b  #1,0xba(%a4)                    | every second pass
|@ cycles 037BE6 20
        beq.w   at_037BF6
|@ cycles 037BEC 10 t
|@ cycles 037BEC 12 n
        jsr     0x70610.l                       | queue_type_sound_e
|@ cycles 037BF0 20
at_037BF6:
        clr.b   0xb6(%a4)
|@ cycles 037BF6 16
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037BFA 20
at_037C00:                                      | countdown_146_tail_037c00
        jsr     0x31120.l                       | add_object_to_hit_list
at_037C06:
        tst.b   0xaf(%a4)
|@ cycles 037C06 12
at_037C0A:
        bne.s   1f
|@ cycles 037C0A 10 t
|@ cycles 037C0A 8 n
        move.b  #1,0xb7(%a4)
|@ cycles 037C0C 16
1:      rts
|@ cycles 037C12 16
|@ decode 037C02 "ORI.B #$20,D3"
|@ inside 037C02 037C00

        .section .at_037C16,"ax"
at_037C16:                                      | countdown_146_input_check
        moveq   #0,%d0
        moveq   #0,%d6
        moveq   #0,%d7
        move.b  0x13(%a4),%d0                   | input slot
at_037C20:
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     -0x3e56(%a5),%a0                | the slot records
        adda.l  %d0,%a0
        move.b  1(%a0),%d7                      | direction bits
        beq.w   buttons
        andi.b  #0x0f,%d7
        beq.w   buttons
        lea     (0x3212a-0x37c3c)(%pc),%a1
        tst.b   0x58(%a4)                       | facing
        bmi.w   1f
        lea     (0x3213a-0x37c48)(%pc),%a1
1:      adda.l  %d7,%a1
        moveq   #0,%d0
        move.b  (%a1),%d0                       | the direction code
        moveq   #0,%d1
        lea     (0x37cd0-0x37c54)(%pc),%a1
        move.b  0(%a1,%d0.w),%d0                | counts as an input?
        beq.w   buttons
        subq.w  #5,0x92(%a4)
        clr.b   0x6f(%a4)                       | animation frame timer
        tst.b   0xb6(%a4)
        bne.w   buttons
        bclr    #0,0x6e(%a4)
        beq.w   buttons
        eori.b  #1,0xba(%a4)
        beq.w   buttons
        jsr     0x70610.l                       | queue_type_sound_e
at_037C88:
        move.b  #1,0xb6(%a4)
buttons:
        move.b  2(%a0),%d6
        andi.b  #0xf0,%d6
        beq.w   input_done
        subi.w  #4,0x92(%a4)
        move.b  #0,0x6f(%a4)
        tst.b   0xb6(%a4)
        bne.w   input_done
        bclr    #0,0x6e(%a4)
        beq.w   input_done
        eori.b  #1,0xba(%a4)
        beq.w   input_done
        jsr     0x70610.l                       | queue_type_sound_e
at_037CC8:
        move.b  #1,0xb6(%a4)
input_done:
        rts
|@ chosen 037B88 8 : BNE.S over its own JMP abs.l, the form of each phase code's exit that puts the call of the input check at $037BC8
|@ chosen 037B96 8 : BNE.S over its own JMP abs.l, the form of each phase code's exit that puts the call of the input check at $037BC8
|@ chosen 037BA4 8 : BNE.S over its own JMP abs.l, the form of each phase code's exit that puts the call of the input check at $037BC8
|@ chosen 037BB2 8 : BNE.S over its own JMP abs.l, the form of each phase code's exit that puts the call of the input check at $037BC8
|@ chosen 037BC0 8 : BNE.S over its own JMP abs.l, the form of each phase code's exit that puts the call of the input check at $037BC8
|@ chosen 037C16 186 : MOVEQ, MOVE.B d16(A4), ADD.W, LEA d16(A5) with ADDA.L, MOVE.B d16(A0), ANDI.B, PC-relative LEAs, TST.B, index forms, word branches, SUBQ.W #5 and SUBI.W #4, CLR.B and MOVE.B #0, BCLR, EORI.B, JSR abs.l, MOVE.B #1: the forms that fit $037C20, $037C88, $037CC8 and the table at $037CD0

        .section .at_037CDA,"ax"
count_run_out:
        clr.b   0x90(%a4)
|@ cycles 037CDA 16
        clr.w   0x92(%a4)
|@ cycles 037CDE 16
        move.w  #0x132,%d0
|@ cycles 037CE2 8
        bset    #6,0x7f(%a4)
|@ cycles 037CE6 20
        jsr     0xe9dc.l                        | set_object_action
|@ cycles 037CEC 20
at_037CF2:
        move.l  #0x37cf8,(%a4)
|@ cycles 037CF2 20
at_037CF8:                                      | countdown_146_end_handler
        btst    #7,0x7e(%a4)
|@ cycles 037CF8 16
        bcc_far 0x6600, 0x32046, 0x37cfe        | stop_fighter_motion
|@ decode 037CFE "BNE.W $032046"
|@ cycles 037CFE 10 t
|@ cycles 037CFE 12 n
        jsr     0xea14.l                        | update_fighter_object
|@ cycles 037D02 20
at_037D08:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ cycles 037D08 20
at_037D0E:
        end_of_frame_test_short
|@ cycles 037D0E 12
|@ path 037CF2 t to 032046 = 46 3
|@ path 037D0E n to exit = 52 4
|@ path 037BCC t to exit = 106 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 037A5A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037AB6 1 ignored : the unused high byte of the bit number word
|@ chosen 037AC8 1 ignored : the unused high byte of the bit number word
|@ chosen 037B42 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037B72 1 ignored : the unused high byte of the bit number word
|@ chosen 037B84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037BDE 1 ignored : the unused high byte of the bit number word
|@ chosen 037BE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037C0E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 037CE8 1 ignored : the unused high byte of the bit number word
|@ chosen 037CFA 1 ignored : the unused high byte of the bit number word
