| A take-over move of fighter block 1 with the voices $1C2E and $1C2F: when action $CA ends the
| mover switches its second object (+152) to a held state through that object's pending handler,
| then plays $CB and $CC and ends through finish_action_then_end_move. The held object attaches
| to its owner, plays $1A14 and action $17 and finishes as a child.

        .macro  closing_mark
        tst.b   0xaf(%a4)
        bne.s   9f
        move.b  #1,0xb7(%a4)
9:      rts
        .endm

        .section .at_046482,"ax"
at_046482:                                      | the move
        .word   0x6100, (0x45628-0x46484)&0xffff | reset_fighter_action
|@ decode 046482 "BSR.W $045628"
at_046486:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_046492:
        move.b  #0x5e,0xb4(%a4)                 | hit_code
        clr.b   0xa9(%a4)
        clr.b   0xa8(%a4)
        move.w  #0xca,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0464B0:
        move.l  #0x464b6,(%a4)
at_0464B6:                                      | take-over state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2e,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0464CA:
1:      btst    #7,0x7e(%a4)
        beq.w   at_0464EC
at_0464D4:
        movea.l 0x98(%a4),%a3                   | second_object
        move.l  #0x46568,0xc(%a3)               | its pending handler, then the switch bit
        bset    #7,0xc(%a3)
        move.l  #0x46506,(%a4)
|@ words 0464E6 28BC 0004 6506
|@ inside 0464EA 0464E6
|@ decode 0464EA "BCS.S $0464F2"
at_0464EC:
        jsr     0xea14.l                        | update_fighter_object
at_0464F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0464F8:
        closing_mark
|@ words 0464FE 197C 0001 00B7
|@ inside 046500 0464FE
|@ decode 046500 "ORI.B #$B7,D1"
at_046506:                                      | second state
        move.w  #0xcb,%d0
at_04650A:
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
|@ words 046510 4EB9 0000 E9DC
|@ inside 046512 046510
|@ decode 046512 "ORI.B #$DC,D0"
at_046516:
        move.l  #0x4651c,(%a4)
at_04651C:                                      | third state
        bclr    #0,0x6e(%a4)
        beq.w   1f
        move.w  #0x1c2f,%d0
        jsr     0x75302.l
at_046530:
1:      btst    #7,0x7e(%a4)
        bne.w   1f
        jsr     0xea14.l
at_046540:
        jsr     0x31120.l
at_046546:
        closing_mark
1:      move.w  #0xcc,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_046564:
        .word   0x6000, (0x458fe-0x46566)&0xffff | finish_action_then_end_move
|@ decode 046564 "BRA.W $0458FE"
at_046568:                                      | held state, in the second object
        move.w  #3,0xbc(%a4)                    | move index
        .word   0x6100, (0x4693c-0x46570)&0xffff | reset_motion_and_attach_to_owner: A3 := the owner
|@ decode 04656E "BSR.W $04693C"
at_046572:
        move.w  #0x1a14,%d0
        jsr     0x75302.l
at_04657C:
        move.b  0x70(%a3),0x70(%a4)
        andi.b  #1,0x70(%a4)
        move.b  #0x84,0x75(%a4)
        move.w  #0x17,%d0
        bset    #6,0x7f(%a4)
        jsr     0xe9dc.l
at_04659E:
        .word   0x6000, (0x45928-0x465a0)&0xffff | finish_child_action
|@ decode 04659E "BRA.W $045928"
|@ chosen 046482 2 : BSR.W against JSR (d16,PC) for the call of reset_fighter_action
|@ chosen 0464A4 4 : BSET #6 against ORI.B #$40
|@ chosen 0464E0 4 : BSET #7 against ORI.B #$80 for the switch bit of the held object's +12
|@ chosen 04650A 4 : BSET #6 against ORI.B #$40
|@ chosen 046558 4 : BSET #6 against ORI.B #$40
|@ chosen 04656E 2 : BSR.W against JSR (d16,PC) for the call
|@ chosen 046592 4 : BSET #6 against ORI.B #$40

|@ chosen 046494 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0464B8 1 ignored : the unused high byte of the bit number word
|@ chosen 046584 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04658A 1 ignored : the unused high byte of the byte immediate word
