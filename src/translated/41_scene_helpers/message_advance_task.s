| message_advance_task (also scene_input_wait): lets the players hurry a scene's screen message
| and then leave the scene. The first press of a button A-D reveals the whole page (count :=
| the word at $10E050, delay 0); after a one-turn byte countdown a later press hands the long
| scene_switch_handler ($108030) to the task's parent as a pending handler with the switch bit,
| and the controller starts over. It never removes itself.
| Globals (from A5 = $108000): screen_message_count $1056A8, screen_message_delay $1056AA,
| scene_skip_request $1056A6, the reveal count $10E050, scene_switch_handler $108030.
| Services: read_active_players_input $00A458 (D6: merged inputs, bits 4-7 buttons A-D).

        .section .at_022EAE,"ax"
at_022EAE:                                      | message_advance_task: first state
        jsr     0xa458.l                        | read_active_players_input
at_022EB4:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed
        bne.s   at_022EBE
        rts
        nop                                     | skipped by the branch
at_022EBE:
        move.w  0x6050(%a5),-0x2958(%a5)        | the whole page on the next step
        clr.b   -0x2956(%a5)                    | screen_message_delay: at once
        clr.w   -0x295a(%a5)                    | scene_skip_request
        move.w  #6,22(%a4)                      | countdown: high byte 0
        move.l  #0x22eda,(%a4)
        rts
|@ words 022EAE 4EB9 0000 A458 0246 00F0 6604 4E75 4E71
|@ words 022EBE 3B6D 6050 D6A8 422D D6AA 426D D6A6 397C 0006 0016 28BC 0002 2EDA 4E75
|@ chosen 022EB4 38 : the stated steps in the game's usual forms (ANDI.W, a test returning early as a branch over an RTS and a skipped word, A5-relative globals, immediate stores); the skipped words are NOPs (only that they are two bytes is known)

at_022EDA:                                      | second state: the high byte of the countdown
        subq.b  #1,22(%a4)
        bcs.s   at_022EE4                       | borrow: on to the third state at once
        rts
        nop                                     | skipped by the branch
at_022EE4:
        move.w  #30,22(%a4)
        move.l  #0x22ef0,(%a4)
at_022EF0:                                      | third state
        jsr     0xa458.l                        | read_active_players_input
at_022EF6:
        andi.w  #0xf0,%d6
        bne.s   at_022F00
        rts
        nop                                     | skipped by the branch
at_022F00:
        move.l  #0x22f06,(%a4)                  | and its code at once
|@ words 022EDA 532C 0016 6504 4E75 4E71 397C 001E 0016 28BC 0002 2EF0
|@ words 022EF0 4EB9 0000 A458 0246 00F0 6604 4E75 4E71 28BC 0002 2F06
|@ chosen 022EDA 22 : the stated steps in the game's usual forms (SUBQ.B on the byte, a branch over an RTS and a skipped word, immediate stores) that reach $022EF0
|@ chosen 022EF6 16 : as in the first state, the forms that reach $022F06

| scene_switch_request_handler (also skip_hand_over): once scene_switch_handler holds an
| address, the parent is asked to switch to it at the end of the pass (its long +12 with bit 7
| of byte +12 set); the parent's handler +0 is left alone.
at_022F06:                                      | scene_switch_request_handler
        move.l  0x30(%a5),%d0                   | scene_switch_handler
        bne.s   at_022F10
        rts                                     | none yet: ask again next turn
        nop                                     | skipped by the branch
at_022F10:
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        move.l  %d0,12(%a3)                     | pending_handler
        bset    #7,12(%a3)                      | switch pending
        move.l  #0x22eae,(%a4)                  | back to the first state
        rts
|@ words 022F06 202D 0030 6604 4E75 4E71 366C 000A D7FC 0010 0000 2740 000C 08EB 0007 000C
|@ words 022F24 28BC 0002 2EAE 4E75
|@ path 022F06 n to exit = 40 3
|@ path 022F06 t to exit = 126 8
|@ chosen 022F06 38 : the stated steps in the forms whose times make 40 and 126 (an A5-relative long load, a branch over an RTS and a skipped word, the parent pointer of MOVEA.W and ADDA.L)
