| roaming_object: constructor, optional intro, idle and the random choice of a behaviour, and the
| waits and the turn toward the screen centre that all its behaviours share.
| A5 = $108000: flow_selector at -$29D4, game_mode at -$3E30, layer_scroll_x at -$75B4.

        .section .at_012726,"ax"
at_012726:                                      | roaming_object_create
        .word   0x41fa, 0x0c9c                  | LEA $0133C4(PC),A0: the initialisation record
        .word   0x4eba, 0xfa94                  | JSR init_object_from_record(PC)
|@ decode 012726 "LEA $C9C(PC),A0"     | $0133C4
|@ decode 01272A "JSR -$56C(PC)"       | $0121C0
at_01272E:
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector: the intro only on selector 1
|@ words 01272E 0C6D 0001 D62C
|@ inside 012730 01272E
|@ decode 012730 "ORI.B #$2C,D1"
at_012734:
        bne.w   at_0127D4                       | straight to the idle
|@ decode 012734 "BNE.W $0127D4"
at_012738:
        move.w  #0x18be,%d0
        jsr     0x075302.l                      | queue_sound_command
at_012742:
        move.w  #0x0080,%d0                     | idle action
        bset    #6,127(%a4)
        jsr     0x00e9dc.l                      | set_object_action
|@ chosen 012746 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_012752:
        move.w  #120,22(%a4)                    | countdown
        move.l  #0x012cd0,%d0                   | roaming_countdown_wait
        move.l  #0x012778,%d1                   | then roaming_object_intro
        jsr     0x0012e8.l                      | set_task_handler
|@ chosen 012758 12 : the two handler loads, D0 first
at_01276A:
        jsr     0x00e9f8.l                      | update_object
at_012770:
        jsr     0x0024ee.l                      | add_object_to_display_list
at_012776:
        rts

at_012778:                                      | roaming_object_intro
        move.w  #0x0085,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 01277C 4 : BSET for bit 6, as at $012746
at_012788:
        move.l  #0x01278e,(%a4)
at_01278E:                                      | roaming_object_intro_sound
        btst    #3,106(%a4)                     | frame data flag: time for the sound
        beq.w   at_0127BC
        move.w  #0x18cb,%d0
        jsr     0x075302.l
at_0127A2:
        move.l  #0x0127bc,(%a4)                 | the sound only once
        cmpi.w  #13,-0x3e30(%a5)                | game_mode
        bne.w   at_0127BC
        move.w  #0x002f,%d0
        jsr     0x075302.l
|@ chosen 01278E 10 : BTST #3 on the frame data byte and a word branch
|@ chosen 0127A8 14 : game_mode compare through A5 with a word branch and the sound word load
at_0127BC:                                      | roaming_object_intro_wait
        btst    #7,126(%a4)                     | animation ended
        bne.w   at_0127D4
        jsr     0x00e9f8.l
at_0127CC:
        jsr     0x0024ee.l
at_0127D2:
        rts
|@ chosen 0127BC 10 : BTST #7 and a word branch for the end test

at_0127D4:                                      | roaming_object_idle
        move.w  #0x0080,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 0127D8 4 : BSET for bit 6, as at $012746
at_0127E4:
        jsr     0x072e80.l                      | random_byte
at_0127EA:
        andi.w  #6,%d0                          | three quarters wait first
        beq.w   at_012820
        move.w  #120,22(%a4)
        move.l  #0x012cd0,%d0
        move.l  #0x012820,%d1                   | then roaming_object_choose
        jsr     0x0012e8.l
at_01280A:
        jsr     0x00e9f8.l
at_012810:
        jsr     0x0024ee.l
at_012816:
        rts
|@ chosen 0127EA 4 : ANDI.W for the mask
        .section .at_012820,"ax"
at_012820:                                      | roaming_object_choose
        move.w  32(%a4),%d0                     | screen X = pos_x - left edge of the view
        sub.w   -0x75b4(%a5),%d0
        cmpi.w  #-16,%d0
        .word   0x6d00, 0x031e                  | BLT.W: off screen, fast walk to the centre
        cmpi.w  #336,%d0
        .word   0x6e00, 0x0316                  | BGT.W
        jsr     0x072e76.l                      | random_nibble
|@ chosen 012828 2 : CMPI.W for the left limit (CMP.W #imm is as long and takes as long)
|@ chosen 012830 2 : CMPI.W for the right limit, as at $012828
|@ decode 01282C "BLT.W $012B4C"
|@ decode 012834 "BGT.W $012B4C"
at_01283E:
        moveq   #0,%d1
        .word   0x123b, 0x0008                  | MOVE.B table(PC,D0.W),D1: offset into the routine table
at_012844:
        .word   0x207b, 0x1014                  | MOVEA.L table(PC,D1.W),A0: the behaviour
        jmp     (%a0)
|@ decode 012840 "MOVE.B $8(PC,D0.W),D1"       | $01284A
|@ decode 012844 "MOVEA.L $14(PC,D1.W),A0"     | $01285A
|@ chosen 01283E 2 : MOVEQ to clear D1

        .section .at_012CD0,"ax"
at_012CD0:                                      | roaming_countdown_wait
        subq.w  #1,22(%a4)
        bcc.w   at_012CDC                       | a borrow takes the continuation
        move.l  12(%a4),(%a4)                   | pending_handler
at_012CDC:
        jsr     0x00e9f8.l
at_012CE2:
        jsr     0x0024ee.l
at_012CE8:
        rts
|@ chosen 012CD0 8 : SUBQ on the count and a word branch (SUBI with a short one is as long)

at_012CEA:                                      | roaming_anim_end_wait
        btst    #7,126(%a4)
        beq.w   at_012CF8
        move.l  12(%a4),(%a4)
at_012CF8:
        jsr     0x00e9f8.l
at_012CFE:
        jsr     0x0024ee.l
at_012D04:
        rts
|@ chosen 012CEA 10 : BTST #7 and a word branch over the copy

at_012D06:                                      | roaming_face_screen_centre (D3.w = divisor)
        moveq   #0,%d0
        move.w  0x100a4c.l,%d0                  | left edge of the view
        addi.w  #160,%d0                        | the screen centre in world X
        moveq   #0,%d1
        sub.w   32(%a4),%d0
        beq.w   at_012D2A                       | already there: nothing to turn
        bpl.w   at_012D24
        moveq   #-128,%d1                       | right of the centre: face left
        neg.w   %d0
at_012D24:
        move.b  %d1,88(%a4)                     | facing_flags
        divu.w  %d3,%d0                         | cycles in the quotient
at_012D2A:
        rts
|@ chosen 012D06 14 : MOVEQ for the two clears, the absolute read of layer_scroll_x and ADDI.W for the centre
|@ chosen 012D18 8 : two word branches for the zero and sign tests (short ones with another read fill as much)
