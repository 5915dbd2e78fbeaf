| Presentation screen task (the matchup screen's controller), from the end of screen step 2 to
| its idle end. A4 = the task's block, A5 = $108000. Fields: countdown +22 (word), screen_step
| +128 (word, also called matchup_phase), the side-2 palette key list recorded at +142, parent
| +10. Each wait handler reads the newly pressed controls, cuts the screen short on a button A-D
| (bits 4-7 of D6) and otherwise counts +22 down; the step ends on the borrow (the word was 0).
| A branch over "RTS and one word" is how a count that has not run out returns early.
| The closing sequence at $020A74 (sound $0A60, text-layer state $FE) has no entry: every wait
| branches to it, and its JSR returns to $020A7E.
| Calls: read_active_players_input $00A458, queue_sound_command $075302,
| claim_palette_slot $072EFE, start_palette_sequences_from_list $020BA6.

        .section .at_0209E0,"ax"

| Tail of the step-2 wait: its borrow branch lands on $0209E2, past this NOP.
at_0209E0:
        nop
|@ words 0209E0 4E71
|@ decode 0209E0 "NOP"
|@ cycles 0209E0 4
at_0209E2:
        move.w  #60,22(%a4)                     | countdown of step 3
|@ words 0209E2 397C 003C 0016
at_0209E8:
        move.w  #3,128(%a4)                     | screen_step 3
|@ words 0209E8 397C 0003 0080
at_0209EE:
        move.l  #0x209f6,(%a4)                  | handler := wait_step_3_or_button
|@ words 0209EE 28BC 0002 09F6
at_0209F4:
        rts
|@ words 0209F4 4E75
|@ path 0209E0 to exit = 72 5
|@ path 0209E8 to exit = 52 3

| wait_step_3_or_button: 61 calls, then screen_step 4 and the side-2 palette step. The countdown
| is left at $FFFF by the borrow: the next handler stores its own.
at_0209F6:
        jsr     0xa458.l                        | read_active_players_input
|@ words 0209F6 4EB9 0000 A458
|@ path 0209F6 to exit = 20 1
at_0209FC:
        andi.w  #0xf0,%d6                       | buttons A-D, newly pressed
|@ words 0209FC 0246 00F0
at_020A00:
        bne.w   at_020A74                       | a button closes the screen
|@ words 020A00 6600 0072
at_020A04:
        subq.w  #1,22(%a4)
|@ words 020A04 536C 0016
at_020A08:
        bcs.s   at_020A0E                       | borrow: the count has run out
|@ words 020A08 6504
at_020A0A:
        rts
|@ words 020A0A 4E75
at_020A0C:
        nop                                     | skipped by the borrow branch
|@ words 020A0C 4E71
|@ decode 020A0C "NOP"
at_020A0E:
        move.w  #4,128(%a4)                     | screen_step 4
|@ words 020A0E 397C 0004 0080
at_020A14:
        move.l  #0x20a1c,(%a4)                  | handler := start_side_2_palette_step
|@ words 020A14 28BC 0002 0A1C
at_020A1A:
        rts
|@ words 020A1A 4E75
|@ path 0209FC t to exit = 46 4
|@ path 0209FC n n to exit = 60 5
|@ path 0209FC n t to exit = 98 7
|@ path 020A00 t to exit = 38 3
|@ path 020A00 n n to exit = 52 4
|@ path 020A00 n t to exit = 90 6
|@ path 020A08 t to exit = 62 4
|@ path 020A08 n to exit = 24 2
|@ path 020A0A to exit = 16 1
|@ path 020A0C to exit = 56 4
|@ path 020A0E to exit = 52 3
| Entries inside the instructions above, each decoding one stray instruction first.
|@ inside 020A02 020A00
|@ decode 020A02 "ORI.W #$536C,$16(A2,D0.W)"
|@ inside 020A06 020A04
|@ decode 020A06 "ORI.B #$04,(A6)"
|@ path 020A06 to exit = 32 2
|@ inside 020A18 020A14
|@ decode 020A18 "EORI.B #$75,(A4)+"
|@ path 020A18 to exit = 42 3

| start_side_2_palette_step: the side-2 palette sequences, countdown 90, and the first call of
| the step-4 wait in the same pass (91 calls counting this one).
at_020A1C:
        lea     142(%a4),%a3                    | side-2 recorded key list
|@ words 020A1C 47EC 008E
at_020A20:
        .word   0x6100, 0x0184                  | bsr.w start_palette_sequences_from_list
|@ words 020A20 6100 0184
|@ decode 020A20 "BSR.W $020BA6"
|@ chosen 020A20 2 : BSR.W to the palette-sequence subroutine, as the side-1 step calls it (JSR (d16,PC) is as long and as fast, with the same displacement word)
|@ path 020A1C to exit = 26 2
at_020A24:
        move.w  #90,22(%a4)                     | countdown of step 4
|@ words 020A24 397C 005A 0016
at_020A2A:
        move.l  #0x20a30,(%a4)                  | handler := wait_step_4_or_button
|@ words 020A2A 28BC 0002 0A30
|@ path 020A24 to exit = 56 3
|@ path 020A2A to exit = 40 2
|@ inside 020A26 020A24
|@ decode 020A26 "ORI.W #$0016,(A2)+"
|@ path 020A26 to exit = 56 3
|@ inside 020A2C 020A2A
|@ decode 020A2C "ORI.B #$30,D2"
|@ path 020A2C to exit = 28 2

| wait_step_4_or_button: on the borrow countdown 120, screen_step 5.
at_020A30:
        jsr     0xa458.l                        | read_active_players_input
|@ words 020A30 4EB9 0000 A458
|@ path 020A30 to exit = 20 1
at_020A36:
        andi.w  #0xf0,%d6                       | buttons A-D, newly pressed
|@ words 020A36 0246 00F0
at_020A3A:
        bne.w   at_020A74                       | a button closes the screen
|@ words 020A3A 6600 0038
at_020A3E:
        subq.w  #1,22(%a4)
|@ words 020A3E 536C 0016
at_020A42:
        .word   0x6504                          | bcs.s $020A48: borrow, the count has run out
|@ words 020A42 6504
|@ decode 020A42 "BCS.S $020A48"
at_020A44:
        rts
|@ words 020A44 4E75

| The word at $020A46 is skipped by the branch above and never run: left unplaced.

        .section .at_020A48,"ax"
at_020A48:
        move.w  #120,22(%a4)                    | countdown of step 5
|@ words 020A48 397C 0078 0016
at_020A4E:
        move.w  #5,128(%a4)                     | screen_step 5
|@ words 020A4E 397C 0005 0080
at_020A54:
        move.l  #0x20a5c,(%a4)                  | handler := wait_step_5_or_button
|@ words 020A54 28BC 0002 0A5C
at_020A5A:
        rts
|@ words 020A5A 4E75
|@ path 020A36 t to exit = 46 4
|@ path 020A36 n n to exit = 60 5
|@ path 020A36 n t to exit = 114 8
|@ path 020A4E to exit = 52 3
|@ inside 020A58 020A54
|@ decode 020A58 "EORI.W #$4E75,(A4)+"
|@ path 020A58 to exit = 36 2

| wait_step_5_or_button: on a button or on the borrow the closing sequence. $020A6A and
| $020A70 are also known as matchup_controller_entry_020A6A and matchup_controller_entry_020A70.
at_020A5C:
        jsr     0xa458.l                        | read_active_players_input
|@ words 020A5C 4EB9 0000 A458
|@ path 020A5C to exit = 20 1
at_020A62:
        andi.w  #0xf0,%d6                       | buttons A-D, newly pressed
|@ words 020A62 0246 00F0
at_020A66:
        bne.w   at_020A74                       | a button closes the screen
|@ words 020A66 6600 000C
at_020A6A:
        subq.w  #1,22(%a4)
|@ words 020A6A 536C 0016
at_020A6E:
        .word   0x6504                          | bcs.s $020A74: the count has run out
|@ words 020A6E 6504
|@ decode 020A6E "BCS.S $020A74"
at_020A70:
        rts
|@ words 020A70 4E75

| The word at $020A72 is skipped by the branch above and never run: left unplaced.

        .section .at_020A74,"ax"
| The closing sequence.
at_020A74:
        move.w  #0xa60,%d0
|@ words 020A74 303C 0A60
        jsr     0x75302.l                       | queue_sound_command
|@ words 020A78 4EB9 0007 5302
at_020A7E:
        move.b  #0xfe,-0x3e27(%a5)              | screen_state: clear the text layer
|@ words 020A7E 1B7C 00FE C1D9
at_020A84:
        move.l  #0x20a8a,(%a4)                  | handler := wait_screen_cleared
|@ words 020A84 28BC 0002 0A8A

| wait_screen_cleared: raises the request every pass until the text-layer state machine has
| brought screen_state back to 0, then reports MATCHUP_DONE_CODE ($FFF6) in the creating
| task's word +34 and claims the palette slot of key $E5 once more.
at_020A8A:
        move.b  #0xff,-0x3e28(%a5)              | screen_state_request
|@ words 020A8A 1B7C 00FF C1D8
at_020A90:
        tst.b   -0x3e27(%a5)                    | screen_state
|@ words 020A90 4A2D C1D9
at_020A94:
        beq.s   at_020A9A
|@ words 020A94 6704
at_020A96:
        rts
|@ words 020A96 4E75
at_020A98:
        nop                                     | skipped by the branch
|@ words 020A98 4E71
|@ decode 020A98 "NOP"
at_020A9A:
        movea.w 10(%a4),%a3                     | the creating task, as an offset from $100000
|@ words 020A9A 366C 000A
|@ cycles 020A9A 12
at_020A9E:
        adda.l  #0x100000,%a3
|@ words 020A9E D7FC 0010 0000
|@ cycles 020A9E 16
at_020AA4:
        move.w  #0xfff6,34(%a3)                 | MATCHUP_DONE_CODE
|@ words 020AA4 377C FFF6 0022
at_020AAA:
        move.w  #0xe5,%d1
|@ words 020AAA 323C 00E5
at_020AAE:
        move.w  #0xe5,%d2
|@ words 020AAE 343C 00E5
at_020AB2:
        jsr     0x72efe.l                       | claim_palette_slot, result not used
|@ words 020AB2 4EB9 0007 2EFE
at_020AB8:
        move.l  #0x20ac0,(%a4)                  | handler := closed_screen_idle_handler
|@ words 020AB8 28BC 0002 0AC0
at_020ABE:
        rts
|@ words 020ABE 4E75

| closed_screen_idle_handler: the finished screen waits to be removed by the game flow.
at_020AC0:
        rts
|@ words 020AC0 4E75
|@ path 020A7E n to exit = 88 6
|@ path 020A7E t to exit = 154 11
|@ path 020A8A n to exit = 52 4
|@ path 020A8A t to exit = 118 9
|@ path 020A94 t to exit = 90 7
|@ path 020A94 n to exit = 24 2
|@ path 020A96 to exit = 16 1
|@ path 020A98 to exit = 84 7
|@ path 020AA4 to exit = 52 4
|@ path 020AAA to exit = 36 3
|@ path 020AB8 to exit = 36 2
|@ path 020AC0 to exit = 16 1
|@ inside 020A86 020A84
|@ decode 020A86 "ORI.B #$8A,D2"
|@ path 020A86 n to exit = 60 5
|@ path 020A86 t to exit = 126 10
|@ inside 020AA0 020A9E
|@ decode 020AA0 "ORI.B #$00,(A0)"
|@ path 020AA0 to exit = 68 5
|@ inside 020A5E 020A5C
|@ decode 020A5E "ORI.B #$58,D0"
|@ path 020A5E t to exit = 54 5
|@ path 020A5E n t to exit = 82 7
|@ path 020A5E n n to exit = 68 6
|@ path 020A62 t to exit = 46 4
|@ path 020A62 n n to exit = 60 5
|@ path 020A62 n t to exit = 74 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 020A80 1 ignored : the unused high byte of the byte immediate word
|@ chosen 020A8C 1 ignored : the unused high byte of the byte immediate word
