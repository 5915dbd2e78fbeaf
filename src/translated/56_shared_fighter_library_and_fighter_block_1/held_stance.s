| The held-direction stance: action $01AB kept while the fighter holds the direction it started
| with (+128 against the code of $031EE8), +188 = 1 and the attack flags $00080000 meanwhile,
| step sounds on the cue at most three times, and the hand-over to dispatch_action_request when
| bit 6 of the input comes with the type-4 special condition and request 10.

        .section .at_044438,"ax"
at_044438:                                      | start_held_stance
        cmpi.b  #3,0x12(%a4)
        beq.w   at_044614                       | type 3: the per-type routine of the fighter code
|@ words 04443E 6700 01D4
|@ inside 044440 04443E
|@ decode 044440 "BSET D0,(A4)"
at_044442:
        move.b  #1,0xbc(%a4)                    | the stance flag
        move.b  0x58(%a4),0x59(%a4)             | facing_saved := facing_flags
        move.b  #0x80,0x85(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_04445A:
        clr.l   0x4c(%a4)                       | aux_vel_x
        clr.l   0x50(%a4)                       | aux_accel_x
        clr.l   0xd8(%a4)                       | extra_vel_x
        clr.l   0xdc(%a4)                       | extra_accel_x
        clr.l   0x34(%a4)                       | vel_x
        clr.l   0x38(%a4)                       | vel_y
        clr.l   0x3c(%a4)                       | vel_height
        clr.l   0x28(%a4)                       | height
        clr.l   0x44(%a4)                       | vspeed
        clr.l   0x48(%a4)                       | gravity
at_044482:
        clr.b   0xb6(%a4)                       | the step-sound counter
at_044486:
        clr.b   0x80(%a4)
        clr.b   0x82(%a4)
|@ words 044486 422C 0080 422C 0082
|@ inside 044488 044486
|@ decode 044488 "ORI.L #$422C0082,D0"
        move.l  #0x80000,0xca(%a4)              | attack flags $0008 and word +204 := 0
        move.b  #1,0xbc(%a4)
        move.w  #0x1ab,%d0
        bset    #6,0x7f(%a4)                    | object_flags: an action is started
        jsr     0xe9dc.l                        | set_object_action
|@ chosen 0444A0 4 : BSET #6 against ORI.B #$40
at_0444AC:
        move.l  #0x444de,(%a4)                  | the stance handler
        bclr    #0,0x6e(%a4)                    | the sound cue
        beq.w   at_0444C2
        jsr     0x71da4.l                       | queue_step_sound_h
at_0444C2:
        jsr     0xea14.l                        | update_fighter_object
|@ words 0444C2 4EB9 0000 EA14
|@ inside 0444C4 0444C2
|@ decode 0444C4 "ORI.B #$14,D0"
at_0444C8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0444CE:
        tst.b   0xaf(%a4)
        bne.w   1f
        move.b  #1,0xb7(%a4)                    | the closing mark
1:      rts
|@ chosen 0444CE 8 : TST.B with BNE.W against CMPI.B #0 with BNE.S

at_0444DE:                                      | the stance handler, while step sounds are left
        bclr    #0,0x6e(%a4)
        beq.w   at_0444EE
        jsr     0x71da4.l                       | queue_step_sound_h
at_0444EE:
        cmpi.b  #3,0xb6(%a4)
        blt.s   at_0444FC
        move.l  #0x444fc,(%a4)                  | three sounds: the handler without the cue
|@ chosen 0444EE 8 : CMPI.B #3 with BLT.S against CMPI.B #2 with BLE.S
at_0444FC:                                      | the stance handler
        btst    #7,0x7e(%a4)                    | anim_flags: the action has ended
at_044502:
        bne.w   at_044606
        jsr     0x31e9a.l                       | read_object_slot_entry
at_04450C:
        move.b  %d7,%d6
        andi.b  #0x40,%d6
        beq.s   1f
        bsr.w   at_044566                       | type-4 condition
at_044518:
        tst.l   %d0
        beq.s   1f
        bra.w   at_0445C0
1:      bsr.w   at_0445AC                       | condition clear
|@ chosen 04450C 8 : the bit-6 mask and its test, the test of D0 and the branches
|@ chosen 044518 8 : the bit-6 mask and its test, the test of D0 and the branches
at_044524:
        andi.b  #0xf,%d7                        | the held direction
        move.b  0x80(%a4),%d0
        lea     0x31ee8.l,%a0                   | the direction codes
        cmp.b   0(%a0,%d7.w),%d0
        beq.w   1f
        clr.b   0xbc(%a4)
        jmp     0x32046.l                       | stop_fighter_motion
1:      tst.b   0xbc(%a4)
        beq.w   at_044606
        jsr     0xea14.l                        | update_fighter_object
at_044552:
        jsr     0x31120.l                       | add_object_to_hit_list
at_044558:
        tst.b   0xaf(%a4)
        bne.s   1f
        move.b  #1,0xb7(%a4)
1:      rts
|@ chosen 044524 40 : the direction compare through A0, the two stance exits, the closing step

at_044566:                                      | type-4 condition: D0 := -1 when it holds
        cmpi.w  #4,0x10(%a4)                    | type
        bne.w   at_0445AC
        cmpi.b  #31,0x89(%a4)
        bgt.w   at_0445AC
        moveq   #0,%d0
        move.b  0x88(%a4),%d0                   | player_index
        lea     0x108a84.l,%a0                  | special_request_flag
        tst.b   0(%a0,%d0.w)
        beq.w   at_0445AC
        lea     0x108a88.l,%a0                  | special_block_flag
        tst.b   0(%a0,%d0.w)
        bne.w   at_0445AC
        lea     0x108a86.l,%a0                  | special_condition_flag
        move.b  #0xff,0(%a0,%d0.w)
        moveq   #-1,%d0
        rts
|@ chosen 044566 70 : the compares and flag tests through A0 with word branches, the flag store
at_0445AC:                                      | condition clear
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0x108a86.l,%a0                  | special_condition_flag
        clr.b   0(%a0,%d0.w)
        moveq   #0,%d0
        rts
|@ chosen 0445AC 20 : MOVEQ, the index load, LEA.L, CLR.B indexed, MOVEQ, RTS

at_0445C0:                                      | bit 6 with the condition holding
        moveq   #0,%d1
        move.b  0xa1(%a4),%d1                   | action_request
        beq.w   at_0445EA
|@ words 0445C2 122C 00A1 6700 0022
|@ inside 0445C4 0445C2
|@ decode 0445C4 "ORI.L #$67000022,-(A1)"
|@ chosen 0445C0 2 : MOVEQ #0,D1
        cmpi.b  #10,%d1
        bne.s   at_0445EA
        clr.b   0xbc(%a4)
        moveq   #0,%d0
        move.b  0x88(%a4),%d0
        lea     0xa88(%a5),%a0                  | special_block_flag
        move.b  #0xff,0(%a0,%d0.w)
        jmp     0x448c2.l                       | dispatch_action_request
|@ chosen 0445CA 32 : CMPI.B #10, BNE.S, the clear of +188, the flag store through A5, JMP.L
at_0445EA:
        jsr     0xea14.l                        | update_fighter_object
|@ words 0445EA 4EB9 0000 EA14
|@ inside 0445EC 0445EA
|@ decode 0445EC "ORI.B #$14,D0"
at_0445F0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0445F6:
        tst.b   0xaf(%a4)
        bne.w   1f
        move.b  #1,0xb7(%a4)
1:      rts
|@ chosen 0445F6 16 : the closing mark with BNE.W
at_044606:                                      | the action has ended, or the stance flag is gone
        clr.l   0xca(%a4)
        clr.b   0xbc(%a4)
        jmp     0x32046.l                       | stop_fighter_motion
|@ chosen 044606 14 : CLR.L, CLR.B and JMP.L
at_044614:                                      | type 3: jump through the fighter code's tables
        moveq   #0,%d0
        moveq   #0,%d1
        move.w  0x10(%a4),%d0
        lea     0x32034.l,%a0
        move.b  0(%a0,%d0.w),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x32042.l,%a0
        movea.l 0(%a0,%d0.w),%a0
        jmp     (%a0)
|@ chosen 044614 34 : the loads of the per-type byte and routine through A0, JMP (A0)

|@ chosen 04443A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 044450 1 ignored : the unused high byte of the byte immediate word
|@ chosen 044498 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0444B4 1 ignored : the unused high byte of the bit number word
|@ chosen 0444D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0444E0 1 ignored : the unused high byte of the bit number word
|@ chosen 0444FE 1 ignored : the unused high byte of the bit number word
|@ chosen 044560 1 ignored : the unused high byte of the byte immediate word
