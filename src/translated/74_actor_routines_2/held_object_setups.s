| The set-ups that put the current object into its partner's hands (long +148): it turns to face
| the partner, stops, takes the attack fields of a held object, waits in the shared wait handler
| and gets a hit-mark child; then one of three holds: one that ends in a release or a knockback
| by the partner's type, one that checks the held side's input every frame, and one that steps
| its action once. The release stubs and the next-action reaction of the holder lie between them.

        .include "far_calls_holds.inc"

        .macro  held_setup_head                 | partner, facing saved, marks, attack reset
        movea.l 148(%a4),%a3
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,234(%a4)
        move.b  #0xff,168(%a4)
        jsr     0x3116a.l                       | clear_attack_state
        .endm
        .macro  face_partner                    | the partner's facing with bit 7 flipped
        move.b  88(%a3),%d0
        eori.b  #0x80,%d0
        move.b  %d0,88(%a4)
        .endm
        .macro  stop_motion
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        .endm
        .macro  wait_then continuation          | the shared wait, then the continuation
        move.l  #0x000604CA,%d0
        move.l  #\continuation,%d1
        jsr     0x12e8.l                        | set_task_handler
        .endm

        .section .at_066B7E,"ax"
at_066B7E:                                      | start_grab_reaction_release
        held_setup_head
at_066BA0:
        face_partner
        move.l  #0x00000400,202(%a4)
        move.l  #0x80000000,190(%a4)
        stop_motion
        jsr     0x24ee.l                        | add_object_to_display_list
at_066BDA:
        wait_then 0x00066BF4
at_066BEC:
        jsr     0x690ea.l                       | actor_spawn_child_task
at_066BF2:
        rts
at_066BF4:                                      | grab_release_begin_state
        movea.l 148(%a4),%a3
        clr.b   135(%a4)
        move.l  #0x00180000,36(%a4)             | depth 24.0
        moveq   #0,%d2
        bsr_far 0x0676D0, 0x066C06              | store_reaction_code_get_action
at_066C0A:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_066C16:
        move.l  #0x00066C1C,(%a4)
at_066C1C:                                      | grab_release_wait_state
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        beq.s   at_066C60
        movea.l 148(%a4),%a3
        move.b  #15,139(%a3)
        move.b  #15,139(%a4)
        move.l  #0x00066C4A,(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_066C44:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_066C4A:                                      | grab_release_choose_state
        move.l  #0x00067486,(%a4)               | release_reaction
        cmpi.w  #12,16(%a3)                     | unsigned: $8000 and up count as 12 or more
        .word   0x6500, 0x067486-0x066C58       | bcs.w release_reaction
        move.l  #0x000673DE,(%a4)               | start_knockback_reaction
at_066C60:                                      | the update tail
        jsr     0xea14.l                        | update_fighter_object
at_066C66:
        jsr     0x31120.l                       | add_object_to_hit_list
at_066C6C:
        rts
|@ decode 066C56 "BCS.W $067486"
|@ chosen 066BA4 4 : EORI.B #$80 for the flip of bit 7, against BCHG #7 of the same length
|@ chosen 066C04 2 : MOVEQ for D2 := 0
|@ chosen 066C20 36 : BTST #7 with BEQ.S, MOVE.B #15 into both counts and JSR by absolute long address, against TST.B with BPL.W, or BTST with BEQ.W and a JSR (d16,PC) or MOVEQ #15 through a register, which fill the same room to $066C44

        .section .at_066C8A,"ax"
at_066C8A:                                      | start_grab_reaction_held
        held_setup_head
at_066CAC:
        clr.b   235(%a4)
        bset    #7,235(%a4)
        face_partner
        move.l  #0x00000400,202(%a4)
        move.l  #0x80000000,190(%a4)
        stop_motion
        jsr     0x24ee.l
at_066CF0:
        wait_then 0x00066D7C
at_066D02:
        jsr     0x690ea.l                       | actor_spawn_child_task
at_066D08:
        rts
at_066D0A:                                      | start_grab_reaction_held_now
        held_setup_head
at_066D2C:
        clr.b   226(%a4)
        clr.b   235(%a4)
        clr.b   142(%a4)
        bset    #7,235(%a4)
        face_partner
        move.l  #0x00000400,202(%a4)
        move.l  #0x80000000,190(%a4)
        move.l  %a3,156(%a4)                    | linked to the partner
        move.b  #3,140(%a4)
        stop_motion
at_066D7C:                                      | grab_held_begin_state
        movea.l 148(%a4),%a3
        clr.b   135(%a4)
        move.l  #0x00180000,36(%a4)
        moveq   #0,%d2
        bsr_far 0x0676D0, 0x066D8E              | store_reaction_code_get_action
at_066D92:
        move.l  #0x00066DCA,(%a4)
        cmpi.w  #9,16(%a3)
        bne.s   at_066DBE
        cmpi.b  #58,180(%a3)
        bne.s   at_066DBE
        move.w  %d0,248(%a4)                    | the table's action kept
        move.w  #0x230,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_066DBC:
        bra.s   at_066DCA
at_066DBE:
        bset    #7,127(%a4)
        jsr     0xe9dc.l
at_066DCA:                                      | grab_held_follow_state
        movea.l 148(%a4),%a3
        bsr_far 0x0676FA, 0x066DCE              | check_reaction_input_match
at_066DD2:
        bra.s   at_066E1E
|@ decode 066D00 "MOVE.B $4EB9(A0),(A1)+"
|@ decode 066D04 "ORI.B #$EA,D6"
|@ decode 066D06 "SUBA.W $4E75(A2),A0"
|@ chosen 066CAC 68 : CLR.B and BSET #7 for +235, EORI.B for the flip and JSR add_object_to_display_list by absolute long address, against MOVE.B #0 with JSR (xxx).W (ORI.B #$80, BCHG #7), which fill the same room to $066CF0
|@ chosen 066D38 4 : the selection bit set by BSET rather than ORI.B #$80
|@ chosen 066D42 4 : EORI.B #$80 for the flip of bit 7, against BCHG #7 of the same length
|@ chosen 066D5E 6 : MOVE.B #3 for the byte
|@ chosen 066D8C 2 : MOVEQ for D2 := 0
|@ chosen 066D98 16 : the partner's type and hit code compared in memory with short branches
|@ chosen 066DB4 4 : bit 6 set by BSET rather than ORI.B #$40

at_066DD4:                                      | next_action_reaction
        movea.l 148(%a4),%a3
        move.w  96(%a4),%d0
        addq.w  #1,%d0                          | the next action
        bset    #7,127(%a4)
        jsr     0xe9dc.l
at_066DEA:
        move.l  #0x00066DF0,(%a4)
at_066DF0:                                      | release_wait_state
        btst    #7,126(%a4)
        beq.s   at_066E1E
        movea.l 148(%a4),%a3
        move.b  #15,139(%a3)
        move.b  #15,139(%a4)
        move.l  #0x00067486,(%a4)               | release_reaction
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_066E14:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_066E1A:
        .word   0x6000, 0x067486-0x066E1C       | bra.w release_reaction
at_066E1E:                                      | reaction_update_call
        jsr     0xea14.l
at_066E24:
        jsr     0x31120.l
at_066E2A:
        rts
|@ decode 066E0A "ORI.B #$86,D6"
|@ decode 066E1A "BRA.W $067486"
|@ chosen 066DF0 24 : BTST #7 with BEQ.S and MOVE.B #15 into both counts, against TST.B with BPL.W, or BTST with BEQ.W and MOVEQ #15 through a register, which fill the same room to the store that the decode at $066E0A fixes
|@ chosen 066E1A 2 : BRA.W rather than JMP (d16,PC), which is as long

at_066E2C:                                      | start_grab_reaction_stepped
        held_setup_head
at_066E4E:
        clr.b   235(%a4)
        face_partner
        move.l  #0x00000200,202(%a4)
        stop_motion
        jsr     0x24ee.l
at_066E84:
        wait_then 0x00066E9E
at_066E96:
        jsr     0x690ea.l
at_066E9C:
        rts
at_066E9E:                                      | grab_stepped_begin_state
        movea.l 148(%a4),%a3
        clr.b   135(%a4)
        move.l  #0x00180000,36(%a4)
        moveq   #0,%d2
        bsr_far 0x0676D0, 0x066EB0
at_066EB4:
        bset    #7,127(%a4)
        jsr     0xe9dc.l
at_066EC0:
        move.l  #0x00066ECA,(%a4)
        .word   0x6000, 0x066FCA-0x066EC8
at_066ECA:                                      | grab_stepped_advance_state
        addq.w  #1,96(%a4)                      | the action number steps without a new start
        move.l  #0x00066FCA,(%a4)
        .word   0x6000, 0x066FCA-0x066ED6
|@ decode 066EC6 "BRA.W $066FCA"
|@ decode 066ED4 "BRA.W $066FCA"
|@ chosen 066E4E 54 : CLR.B for +235, EORI.B for the flip and JSR add_object_to_display_list by absolute long address, against MOVE.B #0 with JSR (xxx).W (BCHG #7), which fill the same room to $066E84
|@ chosen 066EAE 2 : MOVEQ for D2 := 0
|@ chosen 066EC6 2 : BRA.W rather than JMP (d16,PC), which is as long
|@ chosen 066ED4 2 : BRA.W rather than JMP (d16,PC), which is as long

|@ chosen 066C0A 4 : BSET #7 against ORI.B #$80
|@ chosen 066DB0 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 066DBE 4 : BSET #7 against ORI.B #$80
|@ chosen 066DDE 4 : BSET #7 against ORI.B #$80
|@ chosen 066EB4 4 : BSET #7 against ORI.B #$80
