| The driven sprite's hover and act sequence: one hover body for both hovers (its countdown and
| the continuation in pending_handler decide how long it lasts and what follows), then actions
| $4A, $4B eight times and $4C, each waited out, then the second hover with action $47.

        .section .at_01162A,"ax"
at_01162A:                                      | driven_sprite_rehover_start
        move.w  #0x0047,%d0
|@ words 01162A 303C 0047
|@ inside 01162C 01162A
|@ decode 01162C "ORI.W #$08EC,D7"
at_01162E:
        bset    #6,127(%a4)                     | object_flags
|@ words 01162E 08EC 0006 007F
|@ decode 011630 "ORI.B #$7F,D6"
at_011634:
        jsr     0xe9dc.l                        | set_object_action
at_01163A:
        move.w  #300,22(%a4)                    | the second hover's length
        move.b  #0xc0,148(%a4)
        move.l  #0x0001165c,%d0                 | driven_sprite_hover_handler
        move.l  #0x0001172e,%d1                 | then driven_sprite_depart_start
        jsr     0x12e8.l                        | set_task_handler
at_011658:
        bra.w   at_01165C
|@ chosen 011658 4 : a word branch (a short one and a filler word take as long)
at_01165C:                                      | driven_sprite_hover_handler
        subq.w  #1,22(%a4)
        bcc.w   at_011668
        move.l  12(%a4),(%a4)                   | the continuation, from the next turn
|@ chosen 01165C 12 : the countdown as SUBQ on the field, a word branch on the borrow, the continuation copied whole
at_011668:
        .word   0x6100, 0x023c                  | bsr.w $0118A6: driven_sprite_bob
|@ decode 011668 "BSR.W $0118A6"
at_01166C:
        .word   0x6100, 0x0270                  | bsr.w $0118DE: driven_sprite_position
|@ decode 01166C "BSR.W $0118DE"
at_011670:
        jsr     0xe9f8.l                        | update_object
at_011676:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01167C:
        rts

at_01167E:                                      | driven_sprite_act_start
        move.w  #0x004a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01168E:
        move.l  #0x00011694,(%a4)               | handler := driven_sprite_act_wait_handler
at_011694:                                      | driven_sprite_act_wait_handler
        btst    #7,126(%a4)                     | anim_flags: ended?
        bne.w   at_0116B4
at_01169E:
        .word   0x6100, 0x0206                  | bsr.w $0118A6
|@ decode 01169E "BSR.W $0118A6"
at_0116A2:
        .word   0x6100, 0x023a                  | bsr.w $0118DE
|@ decode 0116A2 "BSR.W $0118DE"
at_0116A6:
        jsr     0xe9f8.l
at_0116AC:
        jsr     0x24ee.l
at_0116B2:
        rts
at_0116B4:
        move.w  #8,22(%a4)                      | action $4B plays 8 times
at_0116BA:                                      | driven_sprite_repeat_step
        subq.w  #1,22(%a4)
        bcs.w   at_0116F8
|@ chosen 0116BA 8 : the repeat count as SUBQ on the field and a word branch on the borrow
        move.w  #0x004b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0116D2:
        move.l  #0x000116d8,(%a4)               | handler := driven_sprite_repeat_handler
at_0116D8:                                      | driven_sprite_repeat_handler
        btst    #7,126(%a4)
        bne.w   at_0116BA
at_0116E2:
        .word   0x6100, 0x01c2                  | bsr.w $0118A6
|@ decode 0116E2 "BSR.W $0118A6"
at_0116E6:
        .word   0x6100, 0x01f6                  | bsr.w $0118DE
|@ decode 0116E6 "BSR.W $0118DE"
at_0116EA:
        jsr     0xe9f8.l
at_0116F0:
        jsr     0x24ee.l
at_0116F6:
        rts
at_0116F8:
        move.w  #0x004c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_011708:
        move.l  #0x0001170e,(%a4)               | handler := driven_sprite_act_end_handler
|@ words 011708 28BC 0001 170E
|@ inside 01170A 011708
|@ decode 01170A "ORI.B #$0E,D1"
at_01170E:                                      | driven_sprite_act_end_handler
        btst    #7,126(%a4)
|@ words 01170E 082C 0007 007E
|@ inside 011710 01170E
|@ decode 011710 "ORI.B #$7E,D7"
at_011714:
        bne.w   at_01162A                       | ended: the second hover
at_011718:
        .word   0x6100, 0x018c                  | bsr.w $0118A6
|@ decode 011718 "BSR.W $0118A6"
at_01171C:
        .word   0x6100, 0x01c0                  | bsr.w $0118DE
|@ decode 01171C "BSR.W $0118DE"
at_011720:
        jsr     0xe9f8.l
at_011726:
        jsr     0x24ee.l
at_01172C:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 011642 1 ignored : the unused high byte of the byte immediate word
|@ chosen 011684 1 ignored : the unused high byte of the bit number word
|@ chosen 011696 1 ignored : the unused high byte of the bit number word
|@ chosen 0116C8 1 ignored : the unused high byte of the bit number word
|@ chosen 0116DA 1 ignored : the unused high byte of the bit number word
|@ chosen 0116FE 1 ignored : the unused high byte of the bit number word
