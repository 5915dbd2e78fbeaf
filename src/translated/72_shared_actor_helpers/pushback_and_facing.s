| The push-back hit reaction with its continuation and per-frame handler, the hand-over to the
| fighter state, the push-back motion and the three facing and countdown subroutines.

        .section .at_0621C4,"ax"
at_0621C4:                                      | actor_pushback_hit_start
        movea.l 148(%a4),%a3
        clr.b   170(%a4)
        clr.b   172(%a4)
        clr.b   171(%a4)
        andi.l  #0xffffff1f,202(%a4)
at_0621DC:
        .word   0x6100, (0x6061e-0x0621DC-2)&0xffff     | bsr.w reset_actor_links
at_0621E0:
        .word   0x6100, (0x6299a-0x0621E0-2)&0xffff     | bsr.w actor_lookup_2c0480
at_0621E4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0621F0:
        .word   0x6100, (0x64244-0x0621F0-2)&0xffff     | bsr.w call_linked_object_routine
at_0621F4:
        move.w  #0x1ad8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0621FE:
        jsr     0x37d84.l                       | move_player_event_byte
at_062204:
        bsr.w   at_062316                       | actor_face_related_object
at_062208:
        move.b  226(%a4),%d0                    | depth mode := 3 - bits 1-2 of +226
        lsr.b   #1,%d0
        andi.b  #3,%d0
        eori.b  #3,%d0
at_062216:
        move.b  %d0,135(%a4)
        bsr.w   at_0622F2                       | actor_set_pushback_motion
at_06221E:
        jsr     0xea14.l                        | update_fighter_object
at_062224:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06222A:
        move.l  #0x00060522,%d0                 | actor_react_state_handler
        move.l  #0x0006226c,%d1                 | then actor_pushback_continue
        jsr     0x12e8.l                        | set_task_handler
at_06223C:
        jsr     0x68f4a.l                       | get_target_player_entry
at_062242:
        jsr     0x68e4c.l                       | spawn_hit_spark
at_062248:
        .word   0x6100, (0x62b8a-0x062248-2)&0xffff     | bsr.w actor_set_byte_141_from_tables
at_06224C:
        .word   0x6100, (0x62e4c-0x06224C-2)&0xffff     | bsr.w actor_check_bytes_137_141
at_062250:
        bne.s   at_062262                       | D0 = -1
        clr.b   167(%a4)
        clr.b   182(%a4)
        move.l  #0x00001000,190(%a4)
at_062262:
        move.l  #0x00000010,202(%a4)
        rts
|@ chosen 0621DC 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 0621E0 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 0621E4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0621F0 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 062204 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 062208 14 : the depth mode computed in D0 by a shift, a mask and an exclusive or
|@ chosen 062248 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 06224C 2 : a call by BSR.W rather than JSR (d16,PC)
|@ chosen 062252 8 : the two clears in the order +167, +182
|@ decode 0621DC "BSR.W $06061E"
|@ decode 0621E0 "BSR.W $06299A"
|@ decode 0621F0 "BSR.W $064244"
|@ inside 062200 0621FE
|@ decode 062200 "ORI.B #$84,D3"
|@ inside 062218 062216
|@ decode 062218 "ORI.L #$610000D6,D7"
|@ decode 062248 "BSR.W $062B8A"
|@ decode 06224C "BSR.W $062E4C"

at_06226C:                                      | actor_pushback_continue
        jsr     0x68ec4.l                       | actor_spawn_child_task_b
at_062272:
        jsr     0x69d96.l                       | spawn_effect_at_object
at_062278:
        move.l  #0x0006227e,(%a4)
at_06227E:                                      | actor_pushback_handler
        cmpi.b  #1,135(%a4)
        bne.s   at_06229E
        cmpi.l  #0x00080000,36(%a4)
        bge.s   at_0622B4                       | at or beyond the near bound
        move.l  #0x00080000,36(%a4)
        clr.l   56(%a4)
        bra.s   at_0622B4
at_06229E:
        cmpi.l  #0x00220000,36(%a4)
        ble.s   at_0622B4                       | at or within the far bound
        move.l  #0x00220000,36(%a4)
        clr.l   56(%a4)
at_0622B4:
        jsr     0xea14.l                        | update_fighter_object
at_0622BA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0622C0:
        tst.b   175(%a4)
        bne.s   at_0622CC
        move.b  #1,183(%a4)
at_0622CC:
        .word   0x6100, (0x6292c-0x0622CC-2)&0xffff     | bsr.w actor_push_related_object
at_0622D0:
        tst.l   76(%a4)
        bne.s   at_0622DC                       | still pushed back
        move.l  #0x000622e2,(%a4)
at_0622DC:
        rts
|@ chosen 06227E 54 : the bound tests in compare-immediate forms with short branches
|@ chosen 0622D0 14 : the zero test of +76 by TST.L and BNE.S to the RTS
|@ decode 0622CC "BSR.W $06292C"

        .section .at_0622E2,"ax"
at_0622E2:                                      | actor_reset_and_enter_fighter_state
        .word   0x6100, (0x637d8-0x0622E2-2)&0xffff     | bsr.w reset_fighter_motion
at_0622E6:
        move.l  #0x00039f1c,(%a4)
        jmp     0x39f1c.l
|@ decode 0622E2 "BSR.W $0637D8"

at_0622F2:                                      | actor_set_pushback_motion
        .word   0x4eba, (0x60b26-0x0622F4)&0xffff       | jsr actor_set_aux_motion_from_table(pc)
at_0622F6:
        move.b  135(%a4),%d0
        andi.w  #3,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  6(%pc,%d0.w),56(%a4)            | vel_y from the four longs at $06230A
at_062308:
        rts
|@ decode 0622F2 "JSR -$17CE(PC)"
|@ decode 062302 "MOVE.L $6(PC,D0.W),$38(A4)"
|@ chosen 0622F6 12 : the index computed by MOVE.B, ANDI.W and two word additions

        .section .at_062316,"ax"
at_062316:                                      | actor_face_related_object
        movem.l %a3,-(%a7)                      | saves the one register it uses
        movea.l 156(%a4),%a3
        cmpi.b  #2,136(%a3)
        bge.s   at_06233E                       | not a player-side object
        movea.l 148(%a4),%a3
        tst.l   40(%a3)
        beq.s   at_06233E                       | on the ground
        move.b  88(%a3),88(%a4)
        eori.b  #0x80,88(%a4)
        bra.s   at_062356
at_06233E:
        movea.l 148(%a4),%a3
        clr.b   88(%a4)
        movea.w 32(%a3),%a3                     | the x words compared in A3 alone: D0 is kept
        cmpa.w  32(%a4),%a3                     | both sign-extended, so as a signed word compare
        bgt.s   at_062356
        move.b  #0x80,88(%a4)
at_062356:
        movem.l (%a7)+,%a3
        rts
|@ chosen 062316 4 : the save of A3 by MOVEM.L, against PEA (A3) with a longer form elsewhere in the room
|@ chosen 06231A 60 : the tests and stores of the facing in forms reconstructed from the steps
|@ chosen 062356 4 : the restore of A3 by MOVEM.L, against MOVEA.L (A7)+,A3 with a longer form elsewhere in the room

at_06235C:                                      | actor_face_first_related_object
        movem.l %a3,-(%a7)
        movea.l 148(%a4),%a3
        move.l  32(%a4),%d0
        cmp.l   32(%a3),%d0
at_06236C:
        sgt     %d0
        andi.b  #0x80,%d0
        move.b  %d0,88(%a4)
        movem.l (%a7)+,%a3
        rts
|@ cycles 06236C 6 t                           | the runtime's charge when the condition holds
|@ cycles 06236C 4 n
|@ path 06236C t to 062376 = 26 3
|@ path 06236C n to 062376 = 24 3

        .section .at_06237E,"ax"
at_06237E:                                      | actor_count_down_232
        nop
        tst.b   232(%a4)
        bne.s   at_062388
        rts
at_062388:
        subq.b  #1,232(%a4)
        beq.s   at_062390
        rts
at_062390:
        move.b  #0xff,175(%a4)
        rts
|@ cycles 06237E 4

|@ chosen 0622C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062370 1 ignored : the unused high byte of the byte immediate word
|@ chosen 062392 1 ignored : the unused high byte of the byte immediate word
