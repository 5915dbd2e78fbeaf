| The fight display's restart check, the end of its set-up handler and the palettes of the
| fighter choices (A4 = the display's task, A5 = $108000). After the display has closed, a set
| bit 7 of +32 (hud_side_bits) clears bits 6-7 and hands the task to the set-up handler again.
| The set-up's selector-1 path runs the players' end flows and installs the wait for the bout.
| queue_choice_palettes queues one palette per player: the word of $02CD40 by the player's
| choice, 16 further on when the player's fighter_flags_init byte is set, into palette 14 or 15.
| Services: run_side_end_flows $02DFEC, queue_palette_copy $009A72.

        .section .at_02CC82,"ax"
at_02CC82:                                      | display_restart_check
        move.b  32(%a4),%d0                     | hud_side_bits
        btst    #7,%d0                          | a restart request
        beq.s   at_02CC98
        andi.b  #0x3f,32(%a4)
        move.l  #0x2cc9a,(%a4)                  | hud_setup_handler (panel_controller_setup)
at_02CC98:
        rts

        .section .at_02CCF2,"ax"
at_02CCF2:                                      | the set-up's selector-1 path, after the palettes
        .word   0x6100, 0x2dfec-0x2ccf4         | bsr.w run_side_end_flows (run_player_end_steps)
at_02CCF6:
        move.l  #0x2cd5c,(%a4)                  | the wait for the bout (panel_controller_intro)
        rts
at_02CCFE:                                      | queue_choice_palettes
        move.w  -0x29e4(%a5),%d0                | player_1_choice
        add.w   %d0,%d0
        moveq   #14,%d7                         | palette 14
        moveq   #1,%d5                          | one palette
        move.w  0x2cd40-0x2cd0a(%pc,%d0.w),%d6  | the choice's palette
        tst.b   -0x29dc(%a5)                    | fighter_flags_init_1
        beq.w   at_02CD18
        addi.w  #16,%d6
at_02CD18:
        jsr     0x9a72.l                        | queue_palette_copy
at_02CD1E:
        move.w  -0x29e2(%a5),%d0                | player_2_choice
        add.w   %d0,%d0
        moveq   #15,%d7
        moveq   #1,%d5
        move.w  0x2cd40-0x2cd2a(%pc,%d0.w),%d6
        tst.b   -0x29db(%a5)                    | fighter_flags_init_2
        beq.w   at_02CD38
        addi.w  #16,%d6
at_02CD38:
        jsr     0x9a72.l
at_02CD3E:
        rts

|@ words 02CC82 102C 0020 0800 0007 670C 022C 003F 0020 28BC 0002 CC9A 4E75
|@ words 02CCF2 6100 12F8 28BC 0002 CD5C 4E75 302D D61C D040 7E0E 7A01 3C3B 0036 4A2D D624 6700
|@ words 02CD12 0006 0646 0010 4EB9 0000 9A72 302D D61E D040 7E0F 7A01 3C3B 0016 4A2D D625 6700
|@ words 02CD32 0006 0646 0010 4EB9 0000 9A72 4E75
|@ chosen 02CC82 24 : the restart test, the clear of bits 6-7 and the handler's store in this form
|@ cycles 02CCF2 18
|@ decode 02CCF2 "BSR.W $02DFEC"
|@ cycles 02CCF6 20
|@ path 02CCF6 to exit = 36 2
|@ inside 02CCF4 02CCF2
|@ decode 02CCF4 "MOVE.B $28BC.W,(A1)+"
|@ decode 02CCF8 "ORI.B #$5C,D2"
|@ chosen 02CCFE 66 : the two palette requests in forms of our choice that fit the return points
|@ chosen 02CCF2 2 : the call as BSR.W (against JSR with a PC-relative address)
