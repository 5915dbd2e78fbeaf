| Partner move 3 after the partner command: the fighter waits for the partner's signal bits,
| then holds a sustained phase of 120 or 150 frames whose interval check (every fourth frame)
| runs the actor checks on the opposing fighter and raises the fighter's own gauge; the phase
| ends when the partner detaches, when the timer runs out or when the opposing fighter's gauge
| turns negative, and the move closes with action $CC or $C4.
| Task block: handler +0, pending_handler +12, type +16, anim_flags +126, object_flags +127,
| gauge +137, opponent_object +148, partner_object +152, attach_state +160, move_timer +164,
| routine_list_timer +167, gauge_divider +174, attack_flags +202.
| Globals: game_flags $10E000, match_player_sides $1041D6.
| Services: update_fighter_object $00EA14, add_object_to_hit_list $031120, set_object_action
| $00E9DC, actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| wait_animation_then_neutral $0458FE.
        .include "block13_steps.inc"

        .section .at_056FC0,"ax"
at_056FC0:                                      | b13_partner_move_3_signal_wait
        tst.b   160(%a4)                        | attach_state
        bcc_far 0x6700, 0x5719c, 0x56fc4        | beq.w the closing action
        movea.l 152(%a4),%a3                    | partner_object
        btst    #4,126(%a3)                     | the partner asks to end the move
        bcc_far 0x6600, 0x5719c, 0x56fd2        | bne.w the closing action
        btst    #5,126(%a3)                     | the partner asks for the sustained phase
        beq.w   at_056FF4
        move.l  #0x57266,12(%a3)                | b13_partner_hold_1_start
        bset    #7,12(%a3)
        move.l  #0x5700e,(%a4)                  | the hold start, next pass
at_056FF4:
        jsr     0xea14.l                        | update_fighter_object
at_056FFA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057000:                                      | b13_partner_move_3_signal_wait_tail
        step_mark_and_return
at_05700E:                                      | b13_partner_move_3_hold_start
        clr.b   174(%a4)                        | gauge_divider
        move.w  #120,164(%a4)                   | move_timer
        move.b  #4,167(%a4)                     | routine_list_timer
        cmpi.w  #12,16(%a4)
        beq.s   at_057032
        move.w  #150,164(%a4)
        move.b  #4,167(%a4)
at_057032:
        move.l  #0x57038,(%a4)
at_057038:                                      | b13_partner_move_3_hold_step
        tst.b   160(%a4)
        bcc_far 0x6700, 0x5719c, 0x5703c        | beq.w the closing action
        subq.w  #1,164(%a4)                     | move_timer, 1 or less before: out
        bcc_far 0x6f00, 0x5712c, 0x57044        | ble.w the timeout
        subq.b  #1,167(%a4)                     | routine_list_timer
        bcc_far 0x6f00, 0x57060, 0x5704c        | ble.w the interval check
        update_and_list
at_05705C:
        rts
|@ decode 056FC4 "BEQ.W $05719C"
|@ decode 056FD2 "BNE.W $05719C"
|@ decode 05703C "BEQ.W $05719C"
|@ decode 057044 "BLE.W $05712C"
|@ decode 05704C "BLE.W $057060"

        .section .at_057060,"ax"
at_057060:                                      | b13_hold_interval_check
        jsr     0xea14.l                        | update_fighter_object
at_057066:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05706C:
        btst    #1,0x10e000.l                   | game_flags: no actor checks
        bne.w   at_0570CA
        move.b  #4,167(%a4)                     | routine_list_timer, both types
        cmpi.w  #12,16(%a4)
        beq.w   at_05708E
        move.b  #4,167(%a4)
at_05708E:
        move.l  %a4,-(%a7)
        movea.l 148(%a4),%a4                    | opponent_object
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_05709A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_0570A0:
        movea.l (%a7)+,%a4
        move.b  #0x60,%d0                       | the gauge cap
        cmpi.w  #3,0x1041d6.l                   | match_player_sides
        bne.s   at_0570B4
        move.b  #0x78,%d0
at_0570B4:
        cmp.b   137(%a4),%d0                    | gauge
        beq.s   at_0570CA
        subq.b  #1,174(%a4)                     | gauge_divider, 0 or less before: raise
        bge.s   at_0570CA
        addq.b  #1,137(%a4)
        move.b  #1,174(%a4)
at_0570CA:
        movea.l 148(%a4),%a3
        tst.b   137(%a3)                        | the opposing fighter's gauge
        bmi.w   at_0570D8
        rts
at_0570D8:                                      | the release
        partner_command 0x572c6                 | b13_partner_release_wait
        movea.l 148(%a4),%a3
        move.l  #8,202(%a3)                     | attack_flags and attack_state
        move.l  #0x61466,12(%a3)                | actor_takeover_handler
        bset    #7,12(%a3)
        move.l  #0x5710a,(%a4)
at_05710A:                                      | b13_partner_move_3_release_wait
        tst.b   160(%a4)
        beq.w   at_057178
        jsr     0xea14.l                        | update_fighter_object
at_057118:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05711E:
        step_mark_and_return
at_05712C:                                      | the timeout
        partner_command 0x572c6                 | b13_partner_release_wait
        move.l  #0x57144,(%a4)
at_057144:                                      | b13_partner_move_3_timeout_wait
        tst.b   160(%a4)
        beq.w   at_057166
        jsr     0xea14.l                        | update_fighter_object
at_057152:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057158:
        step_mark_and_return
at_057166:
        movea.l 148(%a4),%a3                    | opponent_object
        move.l  #0x3e774,12(%a3)                | type_decision_handler
at_057172:                                      | b13_partner_move_3_timeout_end
        bset    #7,12(%a3)
at_057178:
        word_by_type 0xcc, 0xc4                 | the closing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_057196:
        jmp     0x458fe.l                       | wait_animation_then_neutral
at_05719C:
        word_by_type 0xcc, 0xc4                 | the closing action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0571BA:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ inside 056FF0 056FEE
|@ decode 056FEE "MOVE.L #$5700E,(A4)"
|@ decode 056FF0 "ORI.B #$E,D5"
|@ inside 057120 05711E
|@ decode 05711E "TST.B $AF(A4)"
|@ decode 057120 "ORI.L #$6606197C,$1(A7)"
|@ decode 057128 "ORI.L #$4E75266C,-$68(A7,D0.W)"
|@ decode 05712C "MOVEA.L $98(A4),A3"
|@ decode 057130 "MOVE.L #$572C6,$C(A3)"

        .section .at_057420,"ax"
at_057420:                                      | partner move 4's interval test
        .word   0x6f00, (0x57060-0x57422)&0xffff | ble.w b13_hold_interval_check
        jsr     0xea14.l                        | update_fighter_object
at_05742A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_057430:
        rts
|@ decode 057420 "BLE.W $057060"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 056FE8 4 : BSET #7 against ORI.B #$80
|@ chosen 05706C 12 : the game_flags test: BTST on the absolute long and a word BNE against BTST on $6000(A5)
|@ chosen 057078 22 : the interval reset: the type compare around two stores of 4
|@ chosen 0570A2 18 : the cap in D0: the shape of the choice between $60 and $78
|@ chosen 0570D2 4 : a word BMI to the release against a short one
|@ chosen 0570E4 4 : BSET #7 against ORI.B #$80
|@ chosen 0570FE 4 : BSET #7 against ORI.B #$80
|@ chosen 057138 4 : BSET #7 against ORI.B #$80
|@ chosen 057172 4 : BSET #7 against ORI.B #$80
|@ chosen 057178 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 05718A 4 : BSET #6 against ORI.B #$40
|@ chosen 05719C 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 0571AE 4 : BSET #6 against ORI.B #$40

|@ chosen 056FCE 1 ignored : the unused high byte of the bit number word
|@ chosen 056FD8 1 ignored : the unused high byte of the bit number word
|@ chosen 05701A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05702E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0570C6 1 ignored : the unused high byte of the byte immediate word
