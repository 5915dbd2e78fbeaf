| The repeated-strike move at $055D22: action $B2 up to six times, every second animation event
| queuing the next of three sounds, and at any pass of a running animation a control input of
| button class 3 with direction class 3 or 4 branches into the follow-up ($B3 with hit code 71,
| or $B7 with hit code 72) with sound $1A53 and its event sound $1E97. Six plays without a
| follow-up close with action $B4.

        .include "far_branches.inc"

        .section .at_055D22,"ax"
at_055D22:                                      | repeated_strikes
        jsr     0x45628.l                       | reset_fighter_action
at_055D28:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_055D34:
        move.b  #70,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00b2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_055D52:
        move.w  #6,164(%a4)                     | plays left
        move.l  #0x00055d98,(%a4)
        clr.b   182(%a4)                        | sound step
        clr.b   186(%a4)                        | event parity
        jsr     0xea14.l                        | update_fighter_object
at_055D6C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055D72:
        tst.b   175(%a4)
        bne.s   at_055D7E
        move.b  #1,183(%a4)
at_055D7E:
        rts
|@ chosen 055D46 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 055D76 10 : the exit's BNE.S, MOVE.B #1 and RTS (with BNE.W they would fill the word before the loop head, which is not known)

        .section .at_055D82,"ax"
at_055D82:                                      | repeated_strikes_play
        move.w  #0x00b2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055D92:
        move.l  #0x00055d98,(%a4)
at_055D98:
        cmpi.b  #3,182(%a4)                     | signed: events taken while below 3
        bge.w   at_055DB0
        bclr    #0,110(%a4)
        beq.s   at_055DB0
        jsr     0x55dee.l                       | the event sound
at_055DB0:
        btst    #7,126(%a4)
        beq.w   at_055DC6
        subq.w  #1,164(%a4)
        bgt.w   at_055D82                       | plays left: again
        bcc_far 0x6000, 0x55e76, 0x55dc2
at_055DC6:
        jsr     0x31eb6.l                       | get_object_slot_entry
at_055DCC:
        bcc_far 0x6100, 0x55e8c, 0x55dcc              | the input test
at_055DD0:
        bcc_far 0x6700, 0x55ece, 0x55dd0              | the follow-up
        jsr     0xea14.l
at_055DDA:
        jsr     0x31120.l
at_055DE0:
        tst.b   175(%a4)
        bne.s   at_055DEC
        move.b  #1,183(%a4)
at_055DEC:
        rts
|@ decode 055DC2 "BRA.W $055E76"
|@ decode 055DCC "BSR.W $055E8C"
|@ decode 055DD0 "BEQ.W $055ECE"
|@ chosen 055D86 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 055D9E 18 : BGE.W, BEQ.S and the call of the event sound by JSR abs.L (BGE.W, BEQ.W and BSR.W, or BGE.S, BEQ.W and JSR abs.L, fill the same bytes)
|@ chosen 055DB0 22 : BTST with BEQ.W, SUBQ.W with BGT.W and a BRA.W to the closing action
|@ chosen 055DCC 2 : the call of the input test as BSR.W (JSR d16(PC) is as long and as fast)
|@ chosen 055DD2 2 : the BEQ.W's displacement: the follow-up's choice is placed after the input test

at_055DEE:                                      | event_sound
        move.b  186(%a4),%d0
        addq.b  #1,%d0
        andi.b  #1,%d0
        move.b  %d0,186(%a4)                    | the parity
        beq.s   at_055E14
        moveq   #0,%d0
at_055E00:                                      | event_sound_tail
        move.b  182(%a4),%d0
        addq.b  #1,182(%a4)
        add.w   %d0,%d0
        move.w  0x55e16-0x55e0c(%pc,%d0.w),%d0  | the sound of this step
        jsr     0x75302.l                       | queue_sound_command
at_055E14:
        rts
|@ decode 055E0A "MOVE.W $A(PC,D0.W),D0"
|@ chosen 055DEE 18 : the parity by MOVE.B, ADDQ.B, ANDI.B and MOVE.B back with BEQ.S, then MOVEQ #0 (the load of +182 into the low byte is stated at $055E00)
|@ chosen 055E08 2 : the index doubled by ADD.W D0,D0 (LSL.W #1,D0 is as long)

        .section .at_055E1C,"ax"
at_055E1C:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055E28:
        move.w  #0x1a53,%d0
        jsr     0x75302.l
at_055E32:
        move.l  #0x00055e38,(%a4)
at_055E38:                                      | repeated_strikes_follow_up
        bclr    #0,110(%a4)
        beq.w   at_055E4C
        move.w  #0x1e97,%d0
        jsr     0x75302.l
at_055E4C:
        btst    #7,126(%a4)
        beq.w   at_055E5C
        jmp     0x456e6.l                       | end_fighter_move
at_055E5C:
        jsr     0xea14.l
at_055E62:
        jsr     0x31120.l
at_055E68:
        tst.b   175(%a4)
        bne.s   at_055E74
        move.b  #1,183(%a4)
at_055E74:
        rts
at_055E76:
        move.w  #0x00b4,%d0                     | the plays ran out
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055E86:
        jmp     0x458fe.l                       | end_fighter_move_after_animation
|@ chosen 055E1C 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 055E7A 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055E8C:                                      | slot_input_follow_up_test
        andi.w  #0x00f0,%d6
        lsr.w   #4,%d6                          | the button nibble
        lea     0x31ee8.l,%a0                   | button classes
        adda.l  %d6,%a0
        cmpi.b  #3,(%a0)
        beq.w   at_055EA4
        rts                                     | Z clear: no follow-up
at_055EA4:
        lea     0x3212a.l,%a0                   | direction classes, facing bit 7 set
        btst    #7,88(%a4)
        bne.s   at_055EB8
        lea     0x3213a.l,%a0
at_055EB8:
        andi.w  #0x000f,%d7
        adda.l  %d7,%a0
        moveq   #0,%d5
        move.b  (%a0),%d5
        cmpi.b  #3,%d5
        beq.s   at_055ECC
        cmpi.b  #4,%d5
at_055ECC:
        rts
|@ inside 055EA6 055EA4
|@ decode 055EA6 "ORI.B #$2A,D3"
|@ chosen 055E90 2 : the shift as LSR.W (ASR.W gives the same nibble in the same time)
|@ chosen 055E92 2 : LEA abs.L into A0 (MOVEA.L # is as long and as fast)
|@ chosen 055EA4 2 : LEA abs.L into A0 (MOVEA.L # has the same extension words, which the decode at $055EA6 fixes)
|@ chosen 055EAA 36 : BTST with BNE.S over the second LEA, ANDI.W with ADDA.L, MOVEQ #0 with MOVE.B, CMPI.B with BEQ.S, CMPI.B and the RTS

at_055ECE:                                      | repeated_strikes_follow_up_choice
        move.w  #0x00b3,%d0
        move.b  #71,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        cmpi.b  #3,%d5
        beq.s   at_055EF8
        move.b  #72,180(%a4)
        move.w  #0x00b7,%d0
        clr.b   169(%a4)
        clr.b   168(%a4)
at_055EF8:
        jmp     0x55e1c.l
|@ chosen 055ECE 48 : the follow-up's choice placed after the input test, in MOVE.W #, MOVE.B #, CLR.B and CMPI.B with BEQ.S forms, and its JMP abs.L back; the words after it, up to $055F02, are not known

|@ chosen 055D36 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055D9A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055DE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055E3A 1 ignored : the unused high byte of the bit number word
|@ chosen 055E4E 1 ignored : the unused high byte of the bit number word
|@ chosen 055E70 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055E9C 1 ignored : the unused high byte of the byte immediate word
