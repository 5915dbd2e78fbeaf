| The attack at $0559E6 (reset, attack data $00080000, hit code $4E, action $BA and sound $1A90,
| ended with its animation) and the two companion moves: the first plays actions $BB, $BC, $BE
| and $BD with their event sounds and, at the end of $BC, has the companion switch to $055C78 at
| the end of the pass; the second puts the companion at once at the related object (+156), turns
| it like the fighter, gives it the handler $055CA6 and waits in $055C48 for action $BB to end.

        .section .at_0559E6,"ax"
at_0559E6:                                      | attack_0559e6
        jsr     0x45628.l                       | reset_fighter_action
at_0559EC:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0559F8:
        move.b  #0x4e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00ba,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_055A16:
        move.w  #0x1a90,%d0
        jsr     0x75302.l                       | queue_sound_command
at_055A20:
        move.l  #0x00055a26,(%a4)
|@ chosen 055A0A 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055A26:                                      | attack_0559e6_wait
        btst    #7,126(%a4)
        beq.s   at_055A3C
        clr.w   230(%a4)
        clr.b   175(%a4)
        jmp     0x456e6.l                       | end_fighter_move
at_055A3C:
        jsr     0xea14.l                        | update_fighter_object
at_055A42:
        jsr     0x31120.l                       | add_object_to_hit_list
at_055A48:
        tst.b   175(%a4)
        bne.s   at_055A54
        move.b  #1,183(%a4)
at_055A54:
        rts
|@ chosen 055A26 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)

at_055A56:                                      | companion_move_a
        move.w  #0x1a54,%d0
        jsr     0x75302.l
at_055A60:
        lea     0x412b4.l,%a6                   | effect_0412B4
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_055A72:
        move.w  #0x00bb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055A82:
        move.l  #0x00055a88,(%a4)
|@ chosen 055A60 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)
|@ chosen 055A76 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055A88:                                      | companion_move_a_action_bb
        bclr    #0,110(%a4)
        beq.w   at_055A9C
        move.w  #0x1e98,%d0
        jsr     0x75302.l
at_055A9C:
        btst    #7,126(%a4)
        bne.s   at_055ABE
        jsr     0xea14.l
at_055AAA:
        jsr     0x31120.l
at_055AB0:
        tst.b   175(%a4)
        bne.s   at_055ABC
        move.b  #1,183(%a4)
at_055ABC:
        rts
at_055ABE:
        lea     0x412de.l,%a6                   | effect_0412DE
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_055AD0:
        move.w  #0x00bc,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055AE0:
        move.l  #0x00055ae6,(%a4)
|@ chosen 055A9C 8 : the end test as BTST #7 with BNE.S (TST.B with BMI.W fills the same bytes)
|@ chosen 055ABE 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)
|@ chosen 055AD4 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055AE6:                                      | companion_move_a_action_bc
        bclr    #0,110(%a4)
        beq.w   at_055AFA
        move.w  #0x1e99,%d0
        jsr     0x75302.l
at_055AFA:
        btst    #7,126(%a4)
        beq.s   at_055B1A
        movea.l 152(%a4),%a3                    | the companion
        move.l  #0x00055c78,12(%a3)             | its state at the end of the pass
        bset    #7,12(%a3)
        move.l  #0x00055b34,(%a4)
at_055B1A:
        jsr     0xea14.l
at_055B20:
        jsr     0x31120.l
at_055B26:
        tst.b   175(%a4)
        bne.s   at_055B32
        move.b  #1,183(%a4)
at_055B32:
        rts
|@ chosen 055AFA 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)
|@ chosen 055B0E 4 : the switch bit set as BSET #7 (ORI.B #$80 is as long and as fast)

at_055B34:                                      | companion_move_a_action_be
        move.w  #0x1a55,%d0
        jsr     0x75302.l
at_055B3E:
        move.w  #0x00be,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055B4E:
        move.l  #0x00055b54,(%a4)
|@ chosen 055B42 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055B54:                                      | companion_move_a_action_be_wait
        bclr    #0,110(%a4)
        beq.w   at_055B68
        move.w  #0x1e99,%d0
        jsr     0x75302.l
at_055B68:
        btst    #7,126(%a4)
        bne.s   at_055B8A
        jsr     0xea14.l
at_055B76:
        jsr     0x31120.l
at_055B7C:
        tst.b   175(%a4)
        bne.s   at_055B88
        move.b  #1,183(%a4)
at_055B88:
        rts
at_055B8A:
        move.w  #0x00bd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055B9A:
        move.l  #0x00055ba0,(%a4)
|@ chosen 055B68 8 : the end test as BTST #7 with BNE.S (TST.B with BMI.W fills the same bytes)
|@ chosen 055B8E 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)

at_055BA0:                                      | companion_move_a_end
        btst    #7,126(%a4)
        beq.s   at_055BB6
        clr.w   230(%a4)
        clr.b   175(%a4)
        jmp     0x456e6.l
at_055BB6:
        jsr     0xea14.l
at_055BBC:
        jsr     0x31120.l
at_055BC2:
        tst.b   175(%a4)
        bne.s   at_055BCE
        move.b  #1,183(%a4)
at_055BCE:
        rts
|@ chosen 055BA0 8 : the end test as BTST #7 with BEQ.S (TST.B with BPL.W fills the same bytes)

at_055BD0:                                      | companion_move_b
        move.w  #0x1a54,%d0
        jsr     0x75302.l
at_055BDA:
        movea.l 156(%a4),%a0                    | the related object
        movea.l 152(%a4),%a3                    | the companion
        move.w  188(%a0),188(%a3)
        move.b  88(%a4),88(%a3)
        move.b  112(%a0),112(%a3)
        move.w  32(%a0),32(%a3)
        move.w  36(%a0),36(%a3)
        move.w  40(%a0),40(%a3)
        clr.l   76(%a3)
        clr.l   80(%a3)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        move.l  #0x00055ca6,(%a3)               | the companion's handler, at once
        move.w  #0x00bb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_055C30:
        lea     0x3ec1a.l,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_055C42:
        move.l  #0x00055c48,(%a4)
|@ chosen 055C24 4 : the bit set as BSET #6 (ORI.B #$40 is as long and as fast)
|@ chosen 055C30 2 : LEA abs.L into A6 (MOVEA.L # is as long and as fast)

|@ chosen 0559FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055A50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055A8A 1 ignored : the unused high byte of the bit number word
|@ chosen 055AB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055AE8 1 ignored : the unused high byte of the bit number word
|@ chosen 055B2E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055B56 1 ignored : the unused high byte of the bit number word
|@ chosen 055B84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 055BCA 1 ignored : the unused high byte of the byte immediate word
