| Stage-2 pieces of the mode-1 sequence (also made by two timed sequences as their own
| children). Each plays one sprite animation and is drawn from its first pass on:
| - hovering piece: hovers (height 2, 1 or 0 from the main-loop pass counter) and makes a
|   height follower as its child;
| - standing piece: stands with byte +117 = $84;
| - sliding piece: moves left by 1/8 pixel per pass;
| - hovering actor: a hovering piece that, at the sequence task's phase $0204, plays $149 once
|   and then $14A for good;
| - standing actor: a standing piece that, at phase $0204, plays $14D once and then ends;
| - height follower: copies its parent's height each pass (its handler is follow_parent_height).
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E, pick_height_by_pass_counter $01E3C0;
| remove_task $001326 as a handler.

        .section .at_01E19C,"ax"
at_01E19C:                                      | hovering_piece_start
        lea     0x1e3ea-0x1e19e(%pc),%a0        | the hovering record
        jsr     0x121c0.l                       | init_object_from_record
at_01E1A6:
        move.w  #0x148,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E1B6:
        lea     0x1e382-0x1e1b8(%pc),%a6        | height follower
        nop
        move.w  #0x9013,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01E1C8:
        move.l  #0x1e1ce,(%a4)                  | hovering_piece_idle, run now
at_01E1CE:                                      | hovering_piece_idle
        .word   0x4eba, (0x1e3c0-0x1e1d0)&0xffff         | jsr pick_height_by_pass_counter(pc)
at_01E1D2:
        jsr     0xe9f8.l                        | update_object
at_01E1D8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E1DE:
        rts
|@ decode 01E19C "LEA $24C(PC),A0"
|@ decode 01E1B6 "LEA $1CA(PC),A6"
|@ decode 01E1CE "JSR $1F0(PC)"

at_01E1E0:                                      | standing_piece_start
        lea     0x1e3f8-0x1e1e2(%pc),%a0        | the standing record
        jsr     0x121c0.l                       | init_object_from_record
at_01E1EA:
        move.b  #0x84,117(%a4)
        move.w  #0x14c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E200:
        move.l  #0x1e206,(%a4)                  | standing_piece_idle, run now
at_01E206:                                      | standing_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E20C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E212:
        rts

at_01E214:                                      | sliding_piece_start
        lea     0x1e414-0x1e216(%pc),%a0        | the sliding record
        jsr     0x121c0.l                       | init_object_from_record
at_01E21E:
        move.w  #0x14e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E22E:
        move.l  #0xffffe000,52(%a4)             | vel_x -0.125: one pixel every eight passes
        move.l  #0x1e23c,(%a4)                  | sliding_piece_idle, run now
at_01E23C:                                      | sliding_piece_idle
        jsr     0xe9f8.l                        | update_object
at_01E242:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E248:
        rts

at_01E24A:                                      | hovering_actor_start
        lea     0x1e3ea-0x1e24c(%pc),%a0        | the hovering record
        jsr     0x121c0.l                       | init_object_from_record
at_01E254:
        move.w  #0x148,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E264:
        lea     0x1e382-0x1e266(%pc),%a6        | height follower
        nop
        move.w  #0x9013,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_01E276:
        move.l  #0x1e27c,(%a4)                  | hovering_actor_wait, tested now
at_01E27C:                                      | hovering_actor_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        cmpi.w  #0x0204,132(%a3)                | seq_phase
        beq.w   at_01E2A2
        .word   0x4eba, (0x1e3c0-0x1e292)&0xffff         | jsr pick_height_by_pass_counter(pc)
at_01E294:
        jsr     0xe9f8.l                        | update_object
at_01E29A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E2A0:
        rts
at_01E2A2:
        move.w  #0x149,%d0                      | the one-off action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E2B2:
        move.l  #0x1e2b8,(%a4)                  | hovering_actor_play, run now
at_01E2B8:                                      | hovering_actor_play
        .word   0x4eba, (0x1e3c0-0x1e2ba)&0xffff         | jsr pick_height_by_pass_counter(pc)
at_01E2BC:
        jsr     0xe9f8.l                        | update_object
at_01E2C2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E2C8:
        btst    #7,126(%a4)                     | has the animation ended?
        bne.w   at_01E2D4
        rts
at_01E2D4:
        move.l  #0x1e2dc,(%a4)                  | hovering_actor_final, next pass
        rts
at_01E2DC:                                      | hovering_actor_final
        move.w  #0x14a,%d0                      | the lasting action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E2EC:
        move.l  #0x1e2f2,(%a4)                  | hovering_actor_idle, run now
at_01E2F2:                                      | hovering_actor_idle
        .word   0x4eba, (0x1e3c0-0x1e2f4)&0xffff         | jsr pick_height_by_pass_counter(pc)
at_01E2F6:
        jsr     0xe9f8.l                        | update_object
at_01E2FC:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E302:
        rts
|@ decode 01E24A "LEA $19E(PC),A0"
|@ decode 01E264 "LEA $11C(PC),A6"
|@ decode 01E28C "BEQ.W $01E2A2"
|@ decode 01E290 "JSR $12E(PC)"
|@ decode 01E2B8 "JSR $106(PC)"
|@ decode 01E2CE "BNE.W $01E2D4"
|@ decode 01E2F2 "JSR $CC(PC)"
|@ words 01E2FC 4EB9 0000 24EE
|@ words 01E302 4E75
|@ inside 01E300 01E2FC
|@ decode 01E300 "MOVE.L $4E75(A6),(A2)+"

at_01E304:                                      | standing_actor_start
        lea     0x1e3f8-0x1e306(%pc),%a0        | the standing record
        jsr     0x121c0.l                       | init_object_from_record
at_01E30E:
        move.b  #0x84,117(%a4)
        move.w  #0x14c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E324:
        move.l  #0x1e32a,(%a4)                  | standing_actor_wait, tested now
at_01E32A:                                      | standing_actor_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the sequence task
        cmpi.w  #0x0204,132(%a3)                | seq_phase
        beq.w   at_01E34C
        jsr     0xe9f8.l                        | update_object
at_01E344:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E34A:
        rts
at_01E34C:
        move.w  #0x14d,%d0                      | the one-off action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E35C:
        move.l  #0x1e362,(%a4)                  | standing_actor_play, run now
at_01E362:                                      | standing_actor_play
        jsr     0xe9f8.l                        | update_object
at_01E368:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E36E:
        btst    #7,126(%a4)                     | has the animation ended?
        bne.w   at_01E37A
        rts
at_01E37A:
        move.l  #0x1326,(%a4)                   | remove_task: the piece ends next pass
        rts

at_01E382:                                      | height_follower_start
        lea     0x1e406-0x1e384(%pc),%a0        | the follower record
        jsr     0x121c0.l                       | init_object_from_record
at_01E38C:
        move.w  #0x14b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01E39C:
        move.l  #0x1e3a2,(%a4)                  | follow_parent_height, run now
| runs on into follow_parent_height ($01E3A2, parent_height_and_height_pick.s); its update call returns to the draw tail below
        .section .at_01E3B8,"ax"
at_01E3B8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01E3BE:
        rts
|@ decode 01E304 "LEA $F2(PC),A0"
|@ decode 01E33A "BEQ.W $01E34C"
|@ decode 01E374 "BNE.W $01E37A"
|@ decode 01E382 "LEA $82(PC),A0"
|@ chosen 01E1B6 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
|@ chosen 01E264 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01E1AC 1 ignored : the unused high byte of the bit number word
|@ chosen 01E1EC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01E1F6 1 ignored : the unused high byte of the bit number word
|@ chosen 01E224 1 ignored : the unused high byte of the bit number word
|@ chosen 01E25A 1 ignored : the unused high byte of the bit number word
|@ chosen 01E2A8 1 ignored : the unused high byte of the bit number word
|@ chosen 01E2CA 1 ignored : the unused high byte of the bit number word
|@ chosen 01E2E2 1 ignored : the unused high byte of the bit number word
|@ chosen 01E310 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01E31A 1 ignored : the unused high byte of the bit number word
|@ chosen 01E352 1 ignored : the unused high byte of the bit number word
|@ chosen 01E370 1 ignored : the unused high byte of the bit number word
|@ chosen 01E392 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01E27C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 01E32A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
