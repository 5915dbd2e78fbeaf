| scene_button_test: Z clear when one of the buttons A-D of a player in play was pressed in this
| frame (D6.w = those bits). scene_message_skip: the same read; with a button pressed, the current
| screen message writes its page at once at its next step (message_progress := the page length,
| message_delay := 0, message_skip_request cleared).
| Globals (from A5 = $108000): message_skip_request $1056A6, message_progress $1056A8,
| message_delay $1056AA, message_page_length $10E050. Services: read_active_players_input $00A458.

        .section .at_0271FC,"ax"
at_0271FC:                                      | scene_button_test
        jsr     0xa458.l                        | read_active_players_input
at_027202:
        andi.w  #0xf0,%d6                       | buttons A-D
        rts
at_027208:                                      | scene_message_skip
        jsr     0xa458.l
at_02720E:
        andi.w  #0xf0,%d6
at_027212:
        bne.s   hurry
        rts
hurry:
        move.w  0x6050(%a5),-0x2958(%a5)        | message_progress := message_page_length
        move.b  #0,-0x2956(%a5)                 | message_delay
        clr.w   -0x295a(%a5)                    | message_skip_request
        rts
|@ inside 027220 02721C
|@ decode 027220 "ADD.L $426D(A2),D3"
|@ decode 027224 "ADD.L -(A6),D3"
|@ chosen 027216 6 : A5-relative addressing
|@ chosen 02721C 4 : MOVE.B #0 against a filler and CLR.B or SF.B (its displacement is fixed by the decode inside it)
|@ words 0271FC 4EB9 0000 A458 0246 00F0 4E75 4EB9 0000 A458 0246 00F0 6602 4E75 3B6D 6050 D6A8 1B7C 0000
|@ words 027220 D6AA 426D D6A6 4E75
