| The routine-list runner: play_routine_list ($04398C) saves the fighter's handler in the slot of
| its player side, takes the first 10-byte record (action, routine, counter, selector, repeats)
| and plays its first frame; stages 1-3 are the per-frame handlers of the three timed records
| (the head serves the sound cues of the first play, the repeat entry the restarts), and
| routine_list_end ($043BFA) puts the saved handler back. Record 1's selector jumps through
| routine_list_selector_table ($043C28).
| Slots: routine_list_saved_handler $108A8C/$108A90, routine_list_cursor $108AA2/$108AA6.
| Task block: handler +0, action +96, action_flags +110, anim_flags +126, object_flags +127,
| player_index +136, move_counter +164, routine_list_timer +167, sound steps +186 and +187.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_step_sound_b $071C7C, queue_step_sound $070928.

        .section .at_04398C,"ax"
at_04398C:                                      | play_routine_list
        move.l  (%a4),%d7
        tst.b   136(%a4)
        bne.w   at_04399C
        move.l  %d7,0xa8c(%a5)                  | routine_list_saved_handler, side 0
        bra.s   at_0439A0
at_04399C:
        move.l  %d7,0xa90(%a5)                  | side 1
at_0439A0:
        move.l  #0x4398c,(%a4)
        clr.b   186(%a4)                        | sound_step_a
        clr.b   187(%a4)                        | sound_step_b
        tst.b   136(%a4)
        bne.w   at_0439C4
        move.l  %a0,0xaa2(%a5)                  | routine_list_cursor, side 0
        addi.l  #10,0xaa2(%a5)
        bra.s   at_0439D0
at_0439C4:
        move.l  %a0,0xaa6(%a5)                  | side 1
        addi.l  #10,0xaa6(%a5)
at_0439D0:
        moveq   #0,%d0
        move.w  (%a0)+,%d0                      | action
        bne.w   at_0439E6
        move.l  (%a0),%d0                       | terminator: the final routine
        beq.w   at_043BFA
        movea.l %d0,%a0
        jsr     (%a0)
at_0439E2:
        bra.w   at_043BFA
at_0439E6:
        move.l  (%a0)+,%d1                      | routine
        beq.w   at_0439F0
        movea.l %d1,%a1
        jsr     (%a1)
at_0439F0:
        move.w  (%a0)+,164(%a4)                 | counter
        moveq   #0,%d1
        move.b  (%a0)+,%d1                      | selector
        bne.w   at_043C18
        move.b  (%a0)+,167(%a4)                 | repeats
        bset    #6,127(%a4)
at_043A06:
        jsr     0xe9dc.l                        | set_object_action
at_043A0C:
        move.l  #0x43a12,(%a4)
|@ chosen 04398C 122 : save, clears, cursor and record-1 reading written from the steps
|@ chosen 043A0C 6 : the stage 1 handler store

| Stage 1
at_043A12:                                      | routine_list_stage1
        bclr    #0,110(%a4)                     | sound cue B
        beq.w   at_043A22
        jsr     0x71c7c.l                       | queue_step_sound_b
at_043A22:
        bclr    #1,110(%a4)                     | sound cue A
at_043A28:
        beq.w   at_043A32
        jsr     0x70928.l                       | queue_step_sound
at_043A32:                                      | routine_list_stage1_repeat
        btst    #7,126(%a4)                     | animation ended
        beq.w   at_043A5A
at_043A3C:
        subq.b  #1,167(%a4)
        blt.w   at_043A68
        move.w  96(%a4),%d0                     | the action again
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043A54:
        move.l  #0x43a32,(%a4)
at_043A5A:
        jsr     0xea14.l                        | update_fighter_object
at_043A60:
        jsr     0x31120.l                       | add_object_to_hit_list
at_043A66:
        rts
at_043A68:
        tst.b   136(%a4)                        | record 2
        bne.w   at_043A80
        movea.l 0xaa2(%a5),%a0
        addi.l  #10,0xaa2(%a5)
        bra.w   at_043A8C
at_043A80:
        movea.l 0xaa6(%a5),%a0
        addi.l  #10,0xaa6(%a5)
at_043A8C:
        moveq   #0,%d0
        move.w  (%a0)+,%d0
        bne.w   at_043AA4
        move.l  (%a0),%d0
        tst.l   %d0
        beq.w   at_043BFA
        movea.l %d0,%a0
        jsr     (%a0)
at_043AA0:
        bra.w   at_043BFA
at_043AA4:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043AB0:
        move.l  (%a0)+,%d0                      | routine
        beq.w   at_043ABA
        movea.l %d0,%a1
        jsr     (%a1)
at_043ABA:
        move.w  (%a0)+,164(%a4)                 | counter
        addq.l  #1,%a0                          | selector skipped
        move.b  (%a0)+,167(%a4)                 | repeats
        move.l  #0x43aca,(%a4)
|@ chosen 043A12 184 : stage 1 written from the steps

| Stage 2
at_043ACA:                                      | routine_list_stage2
        bclr    #0,110(%a4)
        beq.w   at_043ADA
        jsr     0x71c7c.l
at_043ADA:
        bclr    #1,110(%a4)
        beq.w   at_043AEA
        jsr     0x70928.l
at_043AEA:                                      | routine_list_stage2_repeat
        btst    #7,126(%a4)
        beq.w   at_043B12
        subq.b  #1,167(%a4)
        blt.w   at_043B20
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
at_043B06:
        jsr     0xe9dc.l
at_043B0C:
        move.l  #0x43aea,(%a4)
at_043B12:
        jsr     0xea14.l
at_043B18:
        jsr     0x31120.l
at_043B1E:
        rts
at_043B20:
        tst.b   136(%a4)                        | record 3
        bne.w   at_043B38
        movea.l 0xaa2(%a5),%a0
        addi.l  #10,0xaa2(%a5)
        bra.w   at_043B44
at_043B38:
        movea.l 0xaa6(%a5),%a0
        addi.l  #10,0xaa6(%a5)
at_043B44:
        moveq   #0,%d0
        move.w  (%a0)+,%d0
        bne.w   at_043B5A
        move.l  (%a0),%d0
        beq.w   at_043BFA
        movea.l %d0,%a0
        jsr     (%a0)
at_043B56:
        bra.w   at_043BFA
at_043B5A:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043B66:
        move.l  (%a0)+,%d0
        beq.w   at_043B70
        movea.l %d0,%a1
        jsr     (%a1)
at_043B70:
        move.w  (%a0)+,164(%a4)
        addq.l  #1,%a0
        move.b  (%a0)+,167(%a4)
        move.l  #0x43b80,(%a4)
|@ chosen 043ACA 60 : stage 2 written from the steps
|@ chosen 043B0C 110 : stage 2 written from the steps
|@ inside 043B08 043B06
|@ decode 043B08 "ORI.B #$DC,D0"
|@ inside 043B7C 043B7A
|@ decode 043B7C "ORI.B #$80,D4"

| Stage 3: the record after the third timed one is the terminator, whatever its action.
at_043B80:                                      | routine_list_stage3
        bclr    #0,110(%a4)
        beq.w   at_043B90
        jsr     0x71c7c.l
at_043B90:
        bclr    #1,110(%a4)
        beq.w   at_043BA0
        jsr     0x70928.l
at_043BA0:                                      | routine_list_stage3_repeat
        btst    #7,126(%a4)
        beq.w   at_043BC8
        subq.b  #1,167(%a4)
        blt.w   at_043BD6
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_043BC2:
        move.l  #0x43ba0,(%a4)
at_043BC8:
        jsr     0xea14.l
at_043BCE:
        jsr     0x31120.l
at_043BD4:
        rts
at_043BD6:
        tst.b   136(%a4)
        bne.w   at_043BE6
        movea.l 0xaa2(%a5),%a0                  | the cursor, not advanced
        bra.w   at_043BEA
at_043BE6:
        movea.l 0xaa6(%a5),%a0
at_043BEA:
        addq.l  #2,%a0
        move.l  (%a0),%d0                       | its routine only
        beq.w   at_043BFA
        movea.l %d0,%a0
        jsr     (%a0)
at_043BF6:
        bra.w   at_043BFA
at_043BFA:                                      | routine_list_end
        move.l  0xa8c(%a5),%d7
        tst.b   136(%a4)
        beq.s   at_043C08
        move.l  0xa90(%a5),%d7
at_043C08:
        move.l  %d7,(%a4)                       | the saved handler back
        jsr     0xea14.l
at_043C10:
        jsr     0x31120.l
at_043C16:
        rts
at_043C18:                                      | record 1's selector 1 or 2
        subq.w  #1,%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x43c28-0x43c20(%pc),%a0
        movea.l 0(%a0,%d1.w),%a0
        jmp     (%a0)
|@ chosen 043B80 168 : stage 3 and routine_list_end written from the steps
|@ chosen 043C2A 2 : the order of the two selector targets
|@ chosen 043C2E 2 : the order of the two selector targets

at_043C28:                                      | routine_list_selector_table
        .long   0x43d20                         | selector 1: triple_action_sequence
        .long   0x43db8                         | selector 2: effect_action_sequence
|@ decode 043C28 "ORI.B #$20,D4"
|@ decode 043C2C "ORI.B #$B8,D4"
