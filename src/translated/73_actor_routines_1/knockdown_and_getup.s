| The knock-down chain: the throw away from the object at +148, the fall and its landing, the
| pause, one bounce and its landing, and the frames lying down before the rise; then the rise,
| the stand and upright_handler, where every pass ends: the fighter update, the hit list, RTS.
| Beside them the down, rise and stand actions by kind and reset_fighter_motion.

        .include "far_calls.inc"

        .section .at_063492,"ax"
at_063492:                                      | start_knockdown_fall
        movea.l 148(%a4),%a3                    | thrown away from this object
        move.l  #0x00200000,190(%a4)            | attack_bits
        moveq   #0,%d1                          | the first column of the type's row
at_0634A0:
        bsr_far 0x64190, 0x634a0                | set_jump_from_type_tables
at_0634A4:
        bsr_far 0x641e8, 0x634a4                | set_unit_speed_by_side
at_0634A8:
        jsr     0x6a08c.l                       | dispatch_by_type_b
at_0634AE:
        move.l  #0x000634B4,(%a4)
|@ decode 0634A0 "BSR.W $064190"
|@ decode 0634A4 "BSR.W $0641E8"
|@ chosen 06349E 2 : D1 cleared by MOVEQ; CLR.L is as long

at_0634B4:                                      | knockdown_fall_handler
        movea.l 148(%a4),%a3
at_0634B8:
        bsr_far 0x6420a, 0x634b8                | put_object_on_ground
at_0634BC:
        jsr     0xefce.l                        | gravity_step
at_0634C2:
        bgt.w   at_0635B6                       | still above the ground
at_0634C6:
        jsr     0x71b48.l                       | queue_stage_dependent_sound
at_0634CC:
        move.w  #0x1a1,%d0                      | the landing action
        bset    #6,127(%a4)
at_0634D6:
        jsr     0xe9dc.l                        | set_object_action
at_0634DC:
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        clr.l   68(%a4)                         | vspeed
at_0634EE:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_0634F4:
        jsr     0x6a0e8.l                       | dispatch_by_type_a
at_0634FA:
        move.b  #3,139(%a4)                     | the pause before the bounce
        move.l  #0x0006350A,(%a4)
at_063506:
        bra.w   at_0635B6
|@ decode 0634B8 "BSR.W $06420A"
|@ chosen 0634D0 4 : bit 6 set by BSET rather than ORI.B #$40

at_06350A:                                      | knockdown_bounce_wait_handler
        subq.b  #1,139(%a4)
at_06350E:
        bgt.w   at_0635B6
at_063512:
        moveq   #4,%d1                          | the second vspeed of the type's row
at_063514:
        bsr_far 0x64190, 0x63514                | set_jump_from_type_tables
at_063518:
        move.l  #0x00063522,(%a4)
        bra.w   at_0635B6
|@ decode 063514 "BSR.W $064190"

at_063522:                                      | knockdown_bounce_fall_handler
        jsr     0xefce.l                        | gravity_step
at_063528:
        bgt.w   at_0635B6
at_06352C:
        jsr     0x71b48.l                       | queue_stage_dependent_sound
at_063532:
        move.w  #9,-0x75bc(%a5)                 | scroll_block_counter
at_063538:
        clr.l   52(%a4)
at_06353C:
        clr.l   56(%a4)
at_063540:
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
at_063554:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_06355A:
        move.l  #0x00063564,(%a4)
        bra.w   at_0635B6
|@ inside 06353A 063538
|@ decode 06353A "ORI.B #$AC,$38(A4,D0.W)"
|@ chosen 063561 3 : the branch to the tail in its word form up to the next handler; a short one reaches

at_063564:                                      | knockdown_down_start_handler
        clr.l   40(%a4)                         | height
        clr.l   202(%a4)                        | attack_flags and the hit-class bytes
        move.b  #18,139(%a4)                    | the frames lying down
at_063572:
        bsr.w   at_0635C4                | set_down_action
at_063576:
        move.l  #0x0006357C,(%a4)

at_06357C:                                      | knockdown_down_handler
        subq.b  #1,139(%a4)
at_063580:
        bpl.w   at_0635B6
at_063584:
        clr.b   -0x3e6d(%a5)                    | $104193, the frame pacing back to normal
at_063588:
        bsr.w   at_063612                | set_rise_action
at_06358C:
        move.l  #0x00063594,(%a4)               | rise_wait_handler
        bra.s   at_0635B6
|@ chosen 06357C 8 : SUBQ.B with a word branch to the tail; SUBI.B with a short one is as long

at_063594:                                      | rise_wait_handler
        jsr     at_063822(%pc)                  | queue_type5_rise_sound
at_063598:
        btst    #7,126(%a4)                     | the rise animation has ended
        beq.s   at_0635B6
at_0635A0:
        jsr     at_0636A0(%pc)                  | set_stand_action
at_0635A4:
        .word   0x4eba, 0x6417c-0x635a6         | jsr toggle_phase_byte_10567b(pc)
at_0635A8:
        jsr     at_0637D8(%pc)                  | reset_fighter_motion
at_0635AC:
        clr.b   236(%a4)
        move.l  #0x000635B6,(%a4)
|@ decode 0635A4 "JSR $BD6(PC)"
|@ chosen 063598 8 : BTST of bit 7 with a short branch; TST.B with a word BPL is as long

at_0635B6:                                      | upright_handler
        jsr     0xea14.l                        | update_fighter_object
at_0635BC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0635C2:
        rts

at_0635C4:                                      | set_down_action
        btst    #1,236(%a4)                     | the alternative down variant
        bne.s   at_0635DE
        move.w  #0x23b,%d0
        bset    #6,127(%a4)
at_0635D6:
        jsr     0xe9dc.l                        | set_object_action
at_0635DC:
        rts
at_0635DE:
        move.w  16(%a4),%d0                     | type
        add.w   %d0,%d0
        move.w  0x10(%pc,%d0.w),%d0             | the kind's down action of $0635F6
        bset    #6,127(%a4)
at_0635EE:
        jsr     0xe9dc.l                        | set_object_action
at_0635F4:
        rts
|@ decode 0635E4 "MOVE.W $10(PC,D0.W),D0"
|@ chosen 0635E2 2 : the kind doubled with ADD.W; LSL.W #1 is as long

        .section .at_063612,"ax"
at_063612:                                      | set_rise_action
        jsr     at_06372E(%pc)                  | rise_table_index
at_063616:
        move.w  0x18(%pc,%d0.w),%d0             | the rise action of $063630
        move.w  #0x1b6,%d1                      | the kind-5 alternative
        jsr     at_063768(%pc)                  | type5_action_override
at_063622:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06362E:
        rts
|@ decode 063616 "MOVE.W $18(PC,D0.W),D0"

        .section .at_06366C,"ax"
| The rise table's words from kind 7's third column on, which also read as bit clears.
at_06366C:
        .rept 13
        bclr    %d0,-76(%a2,%d0.w)
        .endr
|@ decode 06366C "BCLR D0,-76(A2,D0.W)"
|@ decode 063698 "BCLR D0,-76(A2,D0.W)"
|@ decode 06369C "BCLR D0,-76(A2,D0.W)"

at_0636A0:                                      | set_stand_action
        jsr     at_06372E(%pc)                  | rise_table_index
at_0636A4:
        move.w  0x18(%pc,%d0.w),%d0             | the stand action of $0636BE
        move.w  #0x1b7,%d1                      | the kind-5 alternative
        jsr     at_063768(%pc)                  | type5_action_override
at_0636B0:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0636BC:
        rts
|@ decode 0636A4 "MOVE.W $18(PC,D0.W),D0"

        .section .at_06372E,"ax"
at_06372E:                                      | rise_table_index
        cmpi.b  #3,244(%a4)
at_063734:
        beq.s   at_063752                       | column 0
at_063736:
        tst.w   -0x2982(%a5)                    | $10567E
        bne.s   at_06374E
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        lea     -0x2998(%a5),%a0                | $105668
        cmpi.b  #2,(0,%a0,%d0.w)
        bne.s   at_063752
at_06374E:
        moveq   #2,%d0                          | column 1
        bra.s   at_063754
at_063752:
        moveq   #0,%d0
at_063754:
        btst    #1,236(%a4)
        beq.s   at_06375E
        addq.w  #4,%d0
at_06375E:
        move.w  16(%a4),%d1                     | type
        lsl.w   #3,%d1
        add.w   %d1,%d0
at_063766:
        rts
|@ inside 063730 06372E
|@ decode 063730 "ORI.B #$F4,D3"
|@ chosen 063734 52 : the globals A5-relative, MOVEQ for the columns, short branches, ADDQ.W, LSL.W #3

at_063768:                                      | type5_action_override
        move.w  16(%a4),%d2
        cmpi.w  #5,%d2
        bne.w   at_0637D6
        movea.l 148(%a4),%a3
        move.w  16(%a3),%d2
        cmpi.w  #3,%d2
        bgt.w   at_0637D6
        cmpi.b  #3,18(%a4)
        bne.w   at_0637D6
        cmpi.b  #3,244(%a4)
        beq.w   at_0637D6
        cmpi.w  #0,0x10567e.l
        bne.w   at_0637BA
        moveq   #0,%d2
        move.b  136(%a4),%d2                    | player_index
        lea     0x105668.l,%a0
        cmpi.b  #2,(0,%a0,%d2.w)
        bne.w   at_0637D6
at_0637BA:
        move.w  %d1,%d0                         | the alternative action
        cmpi.w  #0x1b7,%d0
        bne.w   at_0637D6
        move.l  %d0,-(%a7)
        move.l  #0x1e76,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0637D2:
        move.l  (%a7)+,%d0
        rts
at_0637D6:
        rts
|@ chosen 063768 100 : the kinds through D2, CMPI.B to memory, the globals by absolute long address, word branches to a shared RTS, MOVE.L #imm for the sound
|@ chosen 0637D6 2 : an RTS of its own for the failed tests; with their branches to the RTS at $0637D4 these bytes are free

at_0637D8:                                      | reset_fighter_motion
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   170(%a4)
        clr.b   171(%a4)
        andi.l  #0xffff00e7,202(%a4)            | +204 and bits 3-4 of +205
        andi.b  #0x3f,206(%a4)
        clr.b   168(%a4)
        clr.b   175(%a4)
        clr.b   234(%a4)
        clr.l   52(%a4)
at_063806:
        clr.l   56(%a4)
at_06380A:
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
at_06381A:
        jsr     0x3116a.l                       | clear_attack_state
at_063820:
        rts
|@ inside 063808 063806
|@ decode 063808 "ORI.B #$AC,$3C.W"

at_063822:                                      | queue_type5_rise_sound
        cmpi.w  #5,16(%a4)
at_063828:
        bne.w   at_06385A
        cmpi.w  #0x1b6,96(%a4)                  | action
        bne.w   at_06385A
at_063836:
        nop
        nop
at_06383A:
        cmpi.b  #3,102(%a4)                     | the frame counter
at_063840:
        bne.w   at_06385A
        cmpi.b  #0,111(%a4)                     | frame_timer
        bne.w   at_06385A
        move.l  #0x1e75,%d0
        jsr     0x75302.l                       | queue_sound_command
at_06385A:
        rts
|@ inside 06383C 06383A
|@ decode 06383C "ORI.B #$66,D3"
|@ chosen 063828 14 : the action test as CMPI.W to memory, word branches to the RTS
|@ chosen 063836 4 : two NOPs fill the bytes no stated test fills

|@ chosen 0634FC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06356E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0635C6 1 ignored : the unused high byte of the bit number word
|@ chosen 0635D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0635EA 1 ignored : the unused high byte of the bit number word
|@ chosen 063624 1 ignored : the unused high byte of the bit number word
|@ chosen 0636B2 1 ignored : the unused high byte of the bit number word
|@ chosen 0637F2 1 ignored : the unused high byte of the byte immediate word
