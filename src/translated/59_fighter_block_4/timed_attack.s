| The timed-attack move ($04A43C): action $BA with a sound at each cue; when it ends the two
| follow effects are created and a timed phase of 95 passes starts (action $BD, $BB at count 78,
| $BD again at 16, a sound at the first cue, the trail spawner every pass), closed by action $BC.
| Two countdown states of the block ($04A532 on the byte +164, $04A58A on +187) share that close.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, state_timer
| +164, +167, +168/+169, +175/+183, hit code +180, +187.

        .section .at_04A43C,"ax"
at_04A43C:                                      | fb4_timed_attack_move
        jsr     0x45628.l                       | reset_fighter_action
at_04A442:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04A44E:
        move.b  #0x4e,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xba,%d0
at_04A460:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04A46C:
        move.l  #0x0004a472,(%a4)
at_04A472:                                      | action $BA
        bclr    #0,110(%a4)                     | the sound cue
        beq.w   at_04A486
        move.w  #0x1e20,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04A486:
        btst    #7,126(%a4)
        beq.w   at_04A4B8
        lea     0x4a5fe.l,%a6                   | fb4_follow_effect_start_a
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04A4A2:
        lea     0x4a614.l,%a6                   | fb4_follow_effect_start_b
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04A4B4:
        bra.w   at_04A4D4
at_04A4B8:
        jsr     0xea14.l                        | update_fighter_object
at_04A4BE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04A4C4:
        tst.b   175(%a4)
        bne.w   at_04A4D2
        move.b  #1,183(%a4)
at_04A4D2:
        rts
at_04A4D4:                                      | the timed phase
        move.w  #0xbd,%d0
at_04A4D8:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A4E4:
        move.w  #94,164(%a4)                    | state_timer
        move.l  #0x0004a4f0,(%a4)
at_04A4F0:                                      | timed phase, the cue not yet met
        bclr    #0,110(%a4)
        beq.s   at_04A508
        move.w  #0x1e2d,%d0
        jsr     0x75302.l
at_04A502:
        move.l  #0x0004a508,(%a4)
at_04A508:                                      | timed phase after the cue
        bsr.w   at_04A5CC                       | fb4_set_timed_phase_action
at_04A50C:
        .word   0x6100, (0x4a85c-0x4a50e)&0xffff  | BSR.W fb4_spawn_trail_effect
|@ decode 04A50C "BSR.W $04A85C"
at_04A510:
        subq.w  #1,164(%a4)
        bcs.w   at_04A5AE                       | counted out
        jsr     0xea14.l
at_04A51E:
        jsr     0x31120.l
at_04A524:
        tst.b   175(%a4)
        bne.s   at_04A530
        move.b  #1,183(%a4)
at_04A530:
        rts
|@ chosen 04A460 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A486 10 : BTST #7 with BEQ.W to the tail (CMPI.B #$80 with BCS.W is as long)
|@ chosen 04A490 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04A4A2 2 : the handler load as LEA abs.L (MOVEA.L # is as long)
|@ chosen 04A4B4 2 : BRA.W over the tail (JMP (d16,PC) is as long)
|@ chosen 04A4C4 8 : the closing test as TST.B with BNE.W (CMPI.B #0 with BNE.S is as long)
|@ chosen 04A4D8 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_04A532:                                      | fb4_timed_state_a
        .word   0x6100, (0x4a85c-0x4a534)&0xffff  | BSR.W fb4_spawn_trail_effect
|@ decode 04A532 "BSR.W $04A85C"
at_04A536:
        subq.b  #1,164(%a4)
        .word   0x6572                          | BCS.S to the end of the timed phase
|@ decode 04A53A "BCS.S $04A5AE"
        subq.b  #1,167(%a4)                     | routine_list_timer
        bgt.w   at_04A55A
        move.w  #0xbb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A554:
        move.l  #0x0004a532,(%a4)
at_04A55A:
        jsr     0xea14.l
at_04A560:
        jsr     0x31120.l
at_04A566:
        tst.b   175(%a4)
        bne.s   at_04A572
        move.b  #1,183(%a4)
at_04A572:
        rts
|@ chosen 04A536 24 : SUBQ.B with BCS.S, SUBQ.B with BGT.W, and the bit set as BSET #6

        .section .at_04A58A,"ax"
at_04A58A:                                      | fb4_timed_state_b
        subq.b  #1,187(%a4)                     | phase_countdown
        bcs.s   at_04A5AE
        .word   0x6100, (0x4a85c-0x4a592)&0xffff  | BSR.W fb4_spawn_trail_effect
|@ decode 04A590 "BSR.W $04A85C"
at_04A594:
        jsr     0xea14.l
at_04A59A:
        jsr     0x31120.l
at_04A5A0:
        tst.b   175(%a4)
        bne.s   at_04A5AC
        move.b  #1,183(%a4)
at_04A5AC:
        rts
at_04A5AE:                                      | the end of the timed phase
        subq.b  #1,167(%a4)
        .word   0x6100, (0x4a85c-0x4a5b4)&0xffff  | BSR.W fb4_spawn_trail_effect
|@ decode 04A5B2 "BSR.W $04A85C"
at_04A5B6:
        move.w  #0xbc,%d0
at_04A5BA:
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A5C6:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ chosen 04A5BA 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

at_04A5CC:                                      | fb4_set_timed_phase_action
        cmpi.w  #78,164(%a4)
        bne.s   at_04A5E4
        move.w  #0xbb,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A5E4:
        cmpi.w  #16,164(%a4)
        bne.s   at_04A5FC
        move.w  #0xbd,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04A5FC:
        rts
|@ chosen 04A5D8 4 : the bit set as BSET #6 (ORI.B #$40 is as long)
|@ chosen 04A5F0 4 : the bit set as BSET #6 (ORI.B #$40 is as long)

|@ chosen 04A450 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A474 1 ignored : the unused high byte of the bit number word
|@ chosen 04A4CE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A4F2 1 ignored : the unused high byte of the bit number word
|@ chosen 04A52C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A56E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04A5A8 1 ignored : the unused high byte of the byte immediate word
