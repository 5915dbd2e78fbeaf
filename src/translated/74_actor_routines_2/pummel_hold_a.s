| The first pummel hold: the set-up that hands the actor to the shared prelude, the grab, the
| strikes with the held object's input counted against the limit, the decision after each strike,
| the release or finishing blow, the end state and the frame tail that closes every per-frame state.

        .include "far_calls_holds.inc"

        .section .at_066096,"ax"
at_066096:                                      | pummel_a_setup
        move.b  88(%a4),89(%a4)                 | facing saved
        move.b  #0x80,133(%a4)
        move.b  #0xff,175(%a4)
        clr.b   235(%a4)
        clr.b   182(%a4)
        clr.b   186(%a4)
        clr.b   245(%a4)
        move.l  #0x02000000,202(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_0660C6:
        jsr     0x7105e.l                       | queue_type_sound_list_b
at_0660CC:
        move.l  #0x00060332,%d0                 | actor_react_state_handler_b
        move.l  #0x000660F4,%d1                 | then the grab
        jsr     0x12e8.l                        | set_task_handler
at_0660DE:
        bsr_far 0x066700, 0x0660DE
at_0660E2:
        move.b  %d0,238(%a4)                    | strike total
        move.b  %d0,239(%a4)                    | strike limit
        clr.b   237(%a4)
        clr.b   139(%a4)
        rts
|@ words 066096 196C 0058 0059 197C 0080 0085 197C 00FF 00AF 422C 00EB 422C 00B6 422C 00BA 422C 00F5
|@ words 0660B8 297C 0200 0000 00CA 4EB9 0000 24EE 4EB9 0007 105E
|@ words 0660DE 6100 0620
|@ chosen 0660A2 6 : MOVE.B #$FF for the byte; ST with a CLR.B made longer elsewhere is as long
|@ chosen 0660EA 8 : CLR.B for the cleared counts

at_0660F4:                                      | pummel_a_grab_start
        moveq   #1,%d0
        bsr_far 0x068254, 0x0660F6              | spawn_move_child
at_0660FA:
        move.w  #0xe8,%d0                       | the grab
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06610A:
        move.l  #0x00066110,(%a4)
at_066110:                                      | pummel_a_grab_state
        bclr    #0,110(%a4)
        beq.s   at_06611E
        jsr     0x70c20.l                       | queue_type_sound_from_table_b
at_06611E:
        bclr    #1,110(%a4)
        beq.s   at_06612C
        jsr     0x70bfa.l                       | queue_type_sound_from_table
at_06612C:
        btst    #7,126(%a4)                     | animation ended?
        beq.w   at_0662E0
        movea.l 148(%a4),%a3
        move.l  #0x00066152,(%a4)
        move.l  #0x00066ED8,12(%a3)             | the held object's strike reaction
        bset    #7,12(%a3)
        bra.w   at_0662E0
|@ decode 066100 "ORI.B #$7F,D6"
|@ decode 066120 "ORI.B #$6E,D1"
|@ words 0660F6 6100 215C
|@ chosen 06612C 6 : the end test by BTST #7

at_066152:                                      | pummel_a_strike_start
        moveq   #2,%d0
        bsr_far 0x068254, 0x066154              | spawn_move_child
at_066158:
        move.l  #0x00066172,(%a4)
        move.w  #0xe9,%d0                       | a strike
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06616E:
        clr.b   245(%a4)
at_066172:                                      | pummel_a_strike_state
        movea.l 148(%a4),%a3
        bclr    #0,110(%a4)
        beq.s   at_066184
        jsr     0x70c5c.l                       | queue_type_sound_c
at_066184:
        bsr_far 0x066718, 0x066184              | count_held_object_input
at_066188:
        btst    #7,126(%a4)
        beq.w   at_0662E0
        exg     %a3,%a4                         | the held object is checked
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_06619A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_0661A0:
        exg     %a3,%a4
        bne.s   at_066210                       | the damage check ended the hold
        addq.b  #1,237(%a4)                     | a strike done
        move.b  237(%a4),%d0
        cmp.b   239(%a4),%d0
        bge.s   at_0661CA
        move.l  #0x00066152,(%a4)               | the next strike
        move.l  #0x00066ED8,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0662E0
at_0661CA:
        move.b  237(%a4),%d0
        cmp.b   238(%a4),%d0
        beq.s   at_0661F2
at_0661D4:                                      | pummel_a_cut_short
        bset    #6,235(%a4)
        move.l  #0x0006622E,(%a4)
        move.l  #0x00066EF8,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0662E0
at_0661F2:                                      | the full count
        bset    #7,235(%a4)
        move.l  #0x00066246,(%a4)
        move.l  #0x00066F12,12(%a3)
at_066206:
        bset    #7,12(%a3)
        bra.w   at_0662E0
at_066210:                                      | ended by the damage check
        bset    #7,235(%a4)
        move.l  #0x0006622E,(%a4)
        move.l  #0x00066F40,12(%a3)
        bset    #7,12(%a3)
        bra.w   at_0662E0
|@ decode 06616A "ORI.B #$DC,D0"
|@ decode 066208 "ORI.B #$0C,D7"
|@ words 066154 6100 20FE
|@ words 066184 6100 0592
|@ chosen 066162 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 066188 6 : the end test by BTST #7
|@ chosen 0661D4 4 : the bit set of +235 by BSET rather than ORI.B
|@ chosen 0661F2 4 : the bit set of +235 by BSET rather than ORI.B
|@ chosen 066210 4 : the bit set of +235 by BSET rather than ORI.B

at_06622E:                                      | pummel_a_release_start
        move.w  #0x1e5,%d0                      | the release
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06623E:
        move.l  #0x00066262,(%a4)
        bra.s   at_066262
at_066246:                                      | pummel_a_finish_start
        moveq   #3,%d0
        bsr_far 0x068254, 0x066248              | spawn_move_child
at_06624C:
        move.w  #0xea,%d0                       | the finishing blow
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06625C:
        move.l  #0x00066262,(%a4)
at_066262:                                      | pummel_a_finish_state
        cmpi.w  #0xea,96(%a4)
        bne.s   at_0662A4
        bclr    #0,110(%a4)
        beq.s   at_066278
        jsr     0x70cf4.l                       | queue_step_sound_f
at_066278:
        bclr    #1,110(%a4)
        beq.s   at_066286
        jsr     0x70cc0.l                       | queue_step_sound_e
at_066286:
        btst    #4,106(%a4)                     | a hit frame
        beq.s   at_0662B2
        movea.l 148(%a4),%a3
        exg     %a3,%a4
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_06629A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_0662A0:
        exg     %a3,%a4
        bra.s   at_0662B2
at_0662A4:
        bclr    #0,110(%a4)
        beq.s   at_0662B2
        jsr     0x70c5c.l                       | queue_type_sound_c
at_0662B2:
        btst    #7,126(%a4)
        beq.s   at_0662C0
        move.l  #0x000662C2,(%a4)
at_0662C0:
        bra.s   at_0662E0
at_0662C2:                                      | pummel_a_end_state
        bsr_far 0x0677C4, 0x0662C2              | start_animation_by_move
at_0662C6:
        jsr     0x3116a.l                       | clear_attack_state
at_0662CC:
        clr.b   175(%a4)
        move.l  #0x80000000,190(%a4)            | attack_bits
        jsr     0x32046.l                       | stop_fighter_motion
at_0662DE:
        rts
at_0662E0:                                      | the frame tail
        jsr     0x68f12.l                       | spawn_effect_by_flag
at_0662E6:
        jsr     0xea14.l                        | update_fighter_object
at_0662EC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0662F2:
        rts
|@ words 066248 6100 200A
|@ words 0662C2 6100 1500
|@ chosen 066232 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 066250 4 : the bit set of +127 by BSET rather than ORI.B
|@ chosen 066262 8 : the action compared in memory by CMPI.W with a short branch
|@ chosen 066286 8 : the hit-frame test by BTST #4 with a short branch
|@ chosen 0662B2 8 : the end test by BTST #7 with a short branch

|@ chosen 06609E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066112 1 ignored : the unused high byte of the bit number word
|@ chosen 06614A 1 ignored : the unused high byte of the bit number word
|@ chosen 066178 1 ignored : the unused high byte of the bit number word
|@ chosen 0661C2 1 ignored : the unused high byte of the bit number word
|@ chosen 0661EA 1 ignored : the unused high byte of the bit number word
|@ chosen 066226 1 ignored : the unused high byte of the bit number word
|@ chosen 06626C 1 ignored : the unused high byte of the bit number word
|@ chosen 06627A 1 ignored : the unused high byte of the bit number word
|@ chosen 0662A6 1 ignored : the unused high byte of the bit number word
