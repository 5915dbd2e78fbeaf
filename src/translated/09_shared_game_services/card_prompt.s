| The card prompt: one frame of the two-choice question asked before the card record is saved
| or restored. run_card_prompt reads the newly pressed inputs, checks the card-detect bits, lets
| up and down move card_choice ($FF confirm, 1 decline), redraws both choices, counts
| card_timeout down and, on button A (card present) or at the time-out, queues sound $0061 and
| hands card_choice back in D0.b with Z = 0. While it stays open it returns Z = 1.
|
| Several entries start inside immediate words: the load of $0061 in the no-card tail, the store
| of 1 at the end of card_prompt_down, the compare at the start of draw_card_prompt and two loads
| in its first branch; their words run as ORI, MOVEQ and CMP.

        .section .at_00E544,"ax"
at_00E544:                                      | run_card_prompt
        jsr     0xa458.l                        | read_active_players_input: D6.b = newly pressed
at_00E54A:
        move.b  0x380000.l,%d1                  | START_SELECT_STATUS
at_00E550:
        andi.w  #0x0030,%d1                     | the card-detect bits: both 0 with a card in
|@ chosen 00E550 2 : ANDI.W for the mask; AND.W #imm,D1 is as long and as fast
        bne.w   at_00E586                       | no card
at_00E558:
        bsr.w   0xe5b2                          | card_prompt_up
at_00E55C:
        bsr.w   0xe5d8                          | card_prompt_down
at_00E560:
        bsr.w   0xe5fe                          | draw_card_prompt
at_00E564:
        subq.w  #1,-0x3c(%a5)                   | card_timeout
        bcs.w   at_00E576                       | ran out: the prompt ends
        andi.w  #0x0010,%d6                     | button A newly pressed?
        bne.s   at_00E576
|@ chosen 00E564 14 : card_timeout A5-relative with a word branch on the borrow, ANDI.W for the button mask
        rts                                     | still open: Z = 1
        nop
at_00E576:
        move.w  #0x0061,%d0                     | the prompt's end sound
at_00E57A:
        jsr     0x75302.l                       | queue_sound_command
at_00E580:
        move.b  2(%a5),%d0                      | card_choice
        rts

at_00E586:                                      | no card: the lower choice, until the time-out
        move.b  #1,2(%a5)                       | card_choice
        bsr.w   0xe5fe                          | draw_card_prompt
at_00E590:
        subq.w  #1,-0x3c(%a5)                   | card_timeout
        bcs.w   at_00E5A2
        andi.w  #0x0010,%d0                     | D0 holds the attribute left by the drawing
        bne.s   at_00E5A2
|@ chosen 00E590 14 : the same forms as the tail of the card-present branch
        rts
        nop
at_00E5A2:
        move.w  #0x0061,%d0
|@ inside 00E5A4 00E5A2
|@ decode 00E5A4 "ORI.W #$4EB9,-(A1)"
        jsr     0x75302.l                       | queue_sound_command
|@ decode 00E5A8 "ORI.B #$2,D7"
at_00E5AC:
        move.b  2(%a5),%d0                      | card_choice
        rts

at_00E5B2:                                      | card_prompt_up: 1-127 to $FF on up
        tst.b   2(%a5)                          | card_choice
        bgt.s   at_00E5BC
        rts
at_00E5BA:
        nop
at_00E5BC:
        btst    #0,%d6                          | up newly pressed?
        bne.s   at_00E5C6
        rts
        nop
at_00E5C6:
        move.w  #0x0060,%d0                     | the move sound
        jsr     0x75302.l                       | queue_sound_command
at_00E5D0:
        move.b  #0xff,2(%a5)                    | card_choice: the upper choice
        rts

at_00E5D8:                                      | card_prompt_down: $80-$FF to 1 on down
        tst.b   2(%a5)                          | card_choice
        bmi.s   at_00E5E2
        rts
        nop
at_00E5E2:
        btst    #1,%d6                          | down newly pressed?
        bne.s   at_00E5EC
        rts
        nop
at_00E5EC:
        move.w  #0x0060,%d0
        jsr     0x75302.l                       | queue_sound_command
at_00E5F6:
        move.b  #1,2(%a5)                       | card_choice: the lower choice
|@ inside 00E5F8 00E5F6
|@ decode 00E5F8 "ORI.B #$2,D1"
        rts

at_00E5FE:                                      | draw_card_prompt
        cmpi.b  #1,2(%a5)                       | card_choice: 1 draws the lower choice selected
|@ inside 00E600 00E5FE
|@ decode 00E600 "ORI.B #$2,D1"
        beq.w   at_00E642
        move.w  #0xa000,%d0                     | the upper choice selected
        move.w  #5,%d1                          | 6 tiles wide
        move.w  #2,%d2                          | 3 tiles high
at_00E614:
        move.w  #0x7229,%d3
|@ inside 00E616 00E614
|@ decode 00E616 "MOVEQ #41,D1"
        lea     0xe6bb.l,%a0                    | the upper text
|@ chosen 00E618 2 : LEA abs.l for the text address; MOVEA.L #imm is as long and as fast
        jsr     0x17d2.l                        | queue_text_font_c
at_00E624:
        move.w  #0xb000,%d0
|@ inside 00E626 00E624
|@ decode 00E626 "CMP.B D0,D0"
        move.w  #3,%d1                          | 4 tiles wide
        move.w  #2,%d2
        move.w  #0x724d,%d3
        lea     0xe6be.l,%a0                    | the lower text
|@ chosen 00E634 2 : LEA abs.l for the text address; MOVEA.L #imm is as long and as fast
        jsr     0x17d2.l                        | queue_text_font_c
at_00E640:
        rts

at_00E642:                                      | the lower choice selected
        move.w  #0xb000,%d0
        move.w  #5,%d1
        move.w  #2,%d2
        move.w  #0x7229,%d3
        lea     0xe6bb.l,%a0
|@ chosen 00E652 2 : LEA abs.l for the text address; MOVEA.L #imm is as long and as fast
        jsr     0x17d2.l                        | queue_text_font_c
at_00E65E:
        move.w  #0xa000,%d0
        move.w  #3,%d1
        move.w  #2,%d2
        move.w  #0x724d,%d3
        lea     0xe6be.l,%a0
|@ chosen 00E66E 2 : LEA abs.l for the text address; MOVEA.L #imm is as long and as fast
        jsr     0x17d2.l                        | queue_text_font_c
at_00E67A:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E588 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E5BE 1 ignored : the unused high byte of the bit number word
|@ chosen 00E5D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 00E5E4 1 ignored : the unused high byte of the bit number word
