| Helpers of the scene sets' masters and figures: append_fighter_palette_pair (the fighter's
| palette key k from the table $025852 plus scene_fighter_flags, the pair (k, k - $80) at A6 and
| its slot claimed with 14), scene_figure_handler (update and display), and the button tests on
| read_active_players_input's newly pressed bits 4-7: poll_scene_buttons (Z clear on a press),
| hurry_screen_message (a press reveals the current page and clears scene_exit_code) and
| cut_wait_on_button (a press clears the caller's countdown; its clearing and RTS at $025904 are
| the countdown clear that the next code block also enters).
| Globals (from A5 = $108000): scene_fighter_index $10569A, scene_fighter_flags $10569E,
| screen_message_shown $1056A8, screen_message_delay $1056AA, scene_exit_code $1056A6,
| message_reveal_count $10E050.
| Services: claim_palette_slot $072EFE, update_object $00E9F8, add_object_to_display_list
| $0024EE, read_active_players_input $00A458.

        .section .at_025832,"ax"
at_025832:                                      | append_fighter_palette_pair
        move.w  -0x2966(%a5),%d1                | scene_fighter_index
        move.b  0x25852-0x25838(%pc,%d1.w),%d1  | the fighter's palette, low byte only
        add.b   -0x2962(%a5),%d1                | + scene_fighter_flags
        move.w  #14,%d2
        move.w  %d1,(%a6)+                      | the key
        move.w  %d1,(%a6)
        subi.w  #0x80,(%a6)+                    | its source palette, k - $80
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_025850:
        rts
| $025852-$0258B9: the fighters' palette tables, ROM data.

        .section .at_0258BA,"ax"
at_0258BA:                                      | scene_figure_handler
        jsr     0xe9f8.l                        | update_object
at_0258C0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0258C6:
        rts
at_0258C8:                                      | poll_scene_buttons
        jsr     0xa458.l                        | read_active_players_input
at_0258CE:
        andi.w  #0xf0,%d6                       | buttons A-D newly pressed; Z without
        rts
at_0258D4:                                      | hurry_screen_message
        jsr     0xa458.l
at_0258DA:
        andi.w  #0xf0,%d6
        beq.w   hurry_done
        move.w  0x6050(%a5),-0x2958(%a5)        | screen_message_shown := message_reveal_count
        move.b  #0,-0x2956(%a5)                 | screen_message_delay
        clr.w   -0x295a(%a5)                    | scene_exit_code
hurry_done:
        rts
at_0258F4:                                      | cut_wait_on_button
        jsr     0xa458.l
at_0258FA:
        andi.w  #0xf0,%d6
        beq.w   cut_done
        nop
at_025904:                                      | the countdown clear of the next code block
        clr.w   22(%a4)
cut_done:
        rts
|@ words 025832 322D D69A 123B 101A D22D D69E 343C 000E 3CC1 3C81 045E 0080 4EB9 0007 2EFE 4E75
|@ words 0258BA 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 4EB9 0000 A458 0246 00F0 4E75
|@ words 0258D4 4EB9 0000 A458 0246 00F0 6700 0012 3B6D 6050 D6A8 1B7C 0000 D6AA 426D D6A6 4E75
|@ words 0258F4 4EB9 0000 A458 0246 00F0 6700 0008 4E71 426C 0016 4E75
|@ chosen 025832 24 : a word load of the index, a PC-relative indexed byte read, ADD.B from the A5-relative flags, MOVE.W # for D2, the pair's stores with SUBI.W on the second word
|@ chosen 0258CE 4 : ANDI.W for the mask
|@ chosen 0258DA 24 : ANDI.W for the mask, BEQ.W to the RTS, a memory-to-memory word move, MOVE.B #0 and CLR.W, RTS
|@ chosen 0258FA 10 : ANDI.W for the mask, BEQ.W to the RTS, a NOP as the two-byte instruction without lasting effect before the countdown clear
