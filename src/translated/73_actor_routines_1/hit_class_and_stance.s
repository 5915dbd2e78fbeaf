| Small routines of an actor's reaction to a hit: the alternative down variant, the delayed hit
| sounds, the hit class by +204 and +205, the stance tests of +226, the two-level look-up by
| +233 and +254 and the depth and vertical motion from the stage's record.

        .include "far_calls.inc"

        .section .at_06323E,"ax"
at_06323E:                                      | set_down_variant_flag
        bset    #1,236(%a4)
at_063244:
        move.b  #5,244(%a4)
at_06324A:
        rts
|@ chosen 06323E 4 : bit 1 set by BSET rather than ORI.B #2

at_06324C:                                      | delayed_hit_sound_handler
        tst.b   167(%a4)
        beq.s   at_06325E
        subq.b  #1,167(%a4)
        bne.s   at_06325E
at_063258:
        jsr     0x70ae0.l                       | queue_type_sound_by_player_state
at_06325E:
        rts

at_063260:                                      | delayed_hit_sound_handler_b
        tst.b   167(%a4)
        beq.s   at_063272
        subq.b  #1,167(%a4)
        bne.s   at_063272
at_06326C:
        jsr     0x70ae0.l                       | queue_type_sound_by_player_state
at_063272:
        rts

at_063274:                                      | delayed_hit_sound_fall_check
        tst.b   167(%a4)
        beq.s   at_063286
        subq.b  #1,167(%a4)
        bne.s   at_063286
at_063280:
        jsr     0x70ae0.l                       | queue_type_sound_by_player_state
at_063286:
        btst    #0,203(%a4)
at_06328C:
        beq.s   at_06329C
at_06328E:
        move.b  #4,244(%a4)
at_063294:
        move.l  #0x00063564,(0.w,%a4)           | knockdown_down_start_handler
at_06329C:
        rts
|@ chosen 063286 24 : BTST from memory, a short branch to the RTS, MOVE.B #imm and MOVE.L #imm to 0(A4)

        .section .at_0632A0,"ax"
at_0632A0:                                      | actor_dispatch_on_byte_204
        move.b  204(%a4),%d0
at_0632A4:
        btst    #7,%d0
        bne.s   at_0632EC
        btst    #6,%d0
        bne.s   at_0632EC
        btst    #5,%d0
        bne.s   at_0632EC
at_0632B6:
        btst    #5,204(%a4)                     | the same bit again, clear on this path
at_0632BC:
        bne.s   at_0632EC
at_0632BE:
        btst    #4,%d0
at_0632C2:
        bne.s   at_0632EC
at_0632C4:
        btst    #3,%d0
        bne.s   at_0632F8
        btst    #2,%d0
        bne.s   at_0632F8
        btst    #1,%d0
        bne.s   at_0632F4
        btst    #0,%d0
        bne.s   at_0632F0
at_0632DC:
        move.b  205(%a4),%d0
        btst    #4,%d0
        bne.s   at_0632EC
        btst    #3,%d0
        bne.s   at_0632F8
at_0632EC:
        moveq   #0,%d0
        rts
at_0632F0:
        moveq   #1,%d0
        rts
at_0632F4:
        moveq   #2,%d0
        rts
at_0632F8:
        moveq   #3,%d0
        rts
|@ inside 0632C0 0632BE
|@ decode 0632C0 "ORI.B #$28,D4"
|@ chosen 0632B6 6 : the step between the tests of bits 5 and 4: BTST #5 of +204 again
|@ chosen 0632C9 1 : which class's result lies where after class 0
|@ chosen 0632CF 1 : the same
|@ chosen 0632D5 1 : the same
|@ chosen 0632DB 1 : the same
|@ chosen 0632EB 1 : the same
|@ chosen 0632F0 12 : the results of classes 1, 2 and 3 in that order

at_0632FC:                                      | test_grounded_stance_2
        tst.l   40(%a4)                         | height
at_063300:
        beq.s   at_063306
at_063302:
        rts

        .section .at_063306,"ax"
at_063306:
        move.b  226(%a4),%d0
        andi.b  #6,%d0
        cmpi.b  #2,%d0
at_063312:
        rts
|@ chosen 06330A 2 : ANDI.B; AND.B #imm is as long
|@ chosen 06330E 2 : CMPI.B; CMP.B #imm is as long

at_063314:                                      | test_stance_bits_20
        move.b  226(%a4),%d0
        andi.b  #0x38,%d0
        cmpi.b  #0x20,%d0
at_063320:
        rts
|@ chosen 063318 2 : the same
|@ chosen 06331C 2 : the same

at_063322:                                      | test_grounded_stance_4
        tst.l   40(%a4)
at_063326:
        beq.s   at_06332C
at_063328:
        rts
at_06332A:
        nop                                     | skipped by the branch
at_06332C:
        move.b  226(%a4),%d0
        andi.b  #6,%d0
        cmpi.b  #4,%d0
at_063338:
        rts
|@ inside 063324 063322
|@ decode 063324 "ORI.B #$04,$4E75(A0)"
|@ chosen 06332A 2 : a two-byte instruction without visible effect that the branch skips
|@ chosen 063330 2 : the same
|@ chosen 063334 2 : the same

at_06333A:                                      | actor_lookup_233_254_entry
        bsr.s   at_06334E
at_06333C:
        move.b  136(%a4),%d1
        andi.w  #1,%d1
        lea     -0x2960(%a5),%a0                | $1056A0, per player
        move.b  %d0,(0,%a0,%d1.w)
at_06334C:
        rts
|@ chosen 063340 2 : ANDI.W; AND.W #imm is as long

at_06334E:                                      | actor_lookup_233_254
        moveq   #0,%d0
        lea     0x2c0b14.l,%a0
        move.b  233(%a4),%d0
        move.b  (0,%a0,%d0.w),%d0
        cmpi.b  #4,%d0
        bne.s   at_063372
        move.w  254(%a4),%d0
        lea     0x2c0b7a.l,%a0
        move.b  (0,%a0,%d0.w),%d0
at_063372:
        rts
|@ chosen 06334E 2 : D0 cleared by MOVEQ; CLR.L is as long
|@ chosen 063350 2 : LEA abs.l; MOVEA.L #imm is as long
|@ chosen 06335E 2 : CMPI.B; CMP.B #imm is as long
|@ chosen 063368 2 : LEA abs.l; MOVEA.L #imm is as long

at_063374:                                      | set_motion_by_stage
        move.w  -0x29da(%a5),%d0                | stage_number
        lsl.w   #4,%d0
        lea     0x16(%pc,%d0.w),%a0             | the stage's record of $063392
        move.l  (%a0)+,56(%a4)                  | vel_y
        move.l  (%a0)+,68(%a4)                  | vspeed
        move.l  (%a0)+,72(%a4)                  | gravity
        move.l  (%a0),%d0
at_06338C:
        bsr_far 0x641c8, 0x6338c                | set_velocity_x_toward_a3
at_063390:
        rts
|@ decode 06337A "LEA $16(PC,D0.W),A0"
|@ decode 06338C "BSR.W $0641C8"
|@ chosen 063378 2 : LSL.W #4; ASL.W #4 is as long

|@ chosen 0632A6 1 ignored : the unused high byte of the bit number word
|@ chosen 0632AC 1 ignored : the unused high byte of the bit number word
|@ chosen 0632B2 1 ignored : the unused high byte of the bit number word
|@ chosen 0632D2 1 ignored : the unused high byte of the bit number word
|@ chosen 0632D8 1 ignored : the unused high byte of the bit number word
|@ chosen 0632E2 1 ignored : the unused high byte of the bit number word
|@ chosen 0632E8 1 ignored : the unused high byte of the bit number word
|@ chosen 06330C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063310 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06331A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06331E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063332 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063336 1 ignored : the unused high byte of the byte immediate word
|@ chosen 063360 1 ignored : the unused high byte of the byte immediate word
