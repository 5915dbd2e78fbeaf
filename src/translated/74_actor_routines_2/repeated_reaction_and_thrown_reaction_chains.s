| The repeated reaction (a first action for the fighter's hit code, a counted loop of the next
| action at the fighter's position, a last action) and the thrown reaction (flight, landing,
| ground phase, rise, recovery). Both end every pass in the update tail at the end of the
| thrown chain: update_fighter_object, add_object_to_hit_list, RTS; the thrown chain's later
| states first raise the hit flag +183 while +175 is clear.

        .include "far_calls_reactions.inc"

        .section .at_06714C,"ax"
at_06714C:                                      | start_repeated_reaction
        movea.l 148(%a4),%a3                    | related_object
        move.l  #0x00000100,202(%a4)            | attack flags
at_067158:                                      | repeated_reaction_first_action
        moveq   #2,%d2
        bsr_far 0x676d0, 0x6715a                | store_reaction_code_get_action
at_06715E:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06716A:
        move.l  #0x00067170,(%a4)
at_067170:                                      | repeated_reaction_wait_state
        movea.l 148(%a4),%a3
        bsr_far 0x676fa, 0x67174                | check_reaction_input_match
at_067178:
        btst    #7,126(%a4)                     | animation ended?
        beq.w   at_0673BC
        move.l  32(%a3),32(%a4)                 | the fighter's position, all three longs
        move.l  36(%a3),36(%a4)
        move.l  40(%a3),40(%a4)
        move.b  #4,237(%a4)                     | repeat_count
        move.w  96(%a4),%d0
        addq.w  #1,%d0                          | the looping action
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0671AC:
        move.l  #0x000671C2,(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_0671B8:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_0671BE:
        bra.w   at_0673BC
at_0671C2:                                      | repeated_reaction_loop_state
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        beq.w   at_0673BC
        btst    #6,235(%a4)                     | cut the loop short
        bne.s   at_0671FE
        subq.b  #1,237(%a4)
        beq.s   at_0671FE
        move.w  96(%a4),%d0                     | the same action again
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0671EE:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_0671F4:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_0671FA:
        bra.w   at_0673BC
at_0671FE:
        move.w  96(%a4),%d0
        addq.w  #1,%d0                          | the last action
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067210:
        move.l  #0x00067226,(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_06721C:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_067222:
        bra.w   at_0673BC
at_067226:                                      | reaction_idle_state
        bra.w   at_0673BC
|@ decode 06715A "BSR.W $0676D0"
|@ decode 067174 "BSR.W $0676FA"
|@ inside 067220 06721C
|@ decode 067220 "MOVEA.L A4,A7"
|@ chosen 06715E 4 : BSET #7 for the flag bit; ORI.B #$80 is as long
|@ chosen 067178 10 : the end test by BTST #7 with a word branch; TST.B with BPL.W is shorter, ADDI.W makes up the room
|@ chosen 06719E 2 : ADDQ.W #1 for the looping action
|@ chosen 0671A0 4 : BSET #7 for the flag bit
|@ chosen 0671AC 2 : MOVE.L #imm,(A4) for the handler; the d16 form with a 4-byte JSR fills the same room
|@ chosen 0671B2 6 : JSR abs.l rather than JSR (d16,PC)
|@ chosen 0671C6 10 : the end test by BTST #7 with a word branch; TST.B with BPL.W is shorter
|@ chosen 0671D6 2 : the short branch past the count
|@ chosen 0671D8 4 : SUBQ.B rather than SUBI.B for the count
|@ chosen 0671DC 2 : the short branch on the count's end
|@ chosen 0671E2 4 : BSET #7 for the flag bit
|@ chosen 067204 4 : BSET #7 for the flag bit
|@ chosen 067210 2 : MOVE.L #imm,(A4) for the handler; the d16 form with a 4-byte JSR fills the same room
|@ chosen 067216 6 : JSR abs.l rather than JSR (d16,PC)

at_06722A:                                      | start_thrown_reaction
        moveq   #0,%d2                          | the first speed set
        bsr_far 0x6761c, 0x6722c                | set_reaction_motion_from_tables
at_067230:
        move.w  #0x01da,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067240:
        move.l  #0x00067262,(%a4)
        btst    #6,235(%a4)
        bne.w   at_0673BC
        bset    #2,203(%a4)
        clr.w   246(%a4)
        clr.b   144(%a4)
        bra.w   at_0673BC
at_067262:                                      | thrown_airborne_state
        jsr     0xefce.l                        | gravity_step
at_067268:
        bgt.w   at_0673BC                       | still in the air
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_067272:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_067278:
        move.w  #7,-0x75bc(%a5)                 | scroll_block_counter
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        clr.l   40(%a4)
        movea.l 148(%a4),%a3
        clr.b   234(%a4)
        move.l  #4,190(%a4)                     | attack_bits
        jsr     0x62876.l                       | start_actor_animation
at_0672B0:
        move.l  #0x000672BC,(%a4)
        move.b  #12,139(%a4)                    | passes on the ground
at_0672BC:                                      | thrown_down_state
        subq.b  #1,139(%a4)
        bne.w   at_0673BC
        movea.l 148(%a4),%a3
        btst    #6,235(%a4)
        beq.s   at_0672DA
        move.l  #0x0006260E,(%a4)               | actor_hit_reaction
        bra.w   at_0673BC
at_0672DA:
        bset    #0,203(%a4)
        move.b  #4,139(%a4)
        move.l  #0x000672EC,(%a4)
at_0672EC:                                      | thrown_rise_state
        subq.b  #1,139(%a4)
        bpl.w   at_0673BC
        movea.l 148(%a4),%a3
        bsr_far 0x67768, 0x672f8                | lookup_action_by_code_parity
at_0672FC:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067308:                                      | thrown_rise_handler_store
        move.l  #0x00067312,(%a4)
        bra.w   at_0673BC
at_067312:                                      | thrown_rise_end_state
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        beq.w   at_0673BC
at_067320:                                      | thrown_rise_end_tail
        clr.b   175(%a4)
        clr.b   140(%a4)
        clr.b   170(%a4)
        clr.b   171(%a4)
        bset    #1,203(%a4)
        bclr    #2,203(%a4)
        move.b  #42,139(%a4)                    | recovery wait
        cmpi.b  #0x53,233(%a4)
        beq.s   at_067352
        cmpi.b  #0x42,233(%a4)
        bne.s   at_067358
at_067352:
        move.b  #18,139(%a4)                    | the short recovery wait
at_067358:
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06736A:
        move.l  #0x00067372,(%a4)
        bra.s   at_0673B0
at_067372:                                      | thrown_recover_state
        movea.l 148(%a4),%a3
        subq.b  #1,139(%a4)
        bne.s   at_0673B0
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_06738E:
        move.l  #0x00067396,(%a4)
        bra.s   at_0673B0
at_067396:                                      | thrown_recovered_state
        movea.l 148(%a4),%a3
        btst    #7,126(%a4)
        beq.s   at_0673B0
        andi.l  #0xfff9ffff,202(%a4)            | bits 1 and 2 of +203 cleared
        move.l  #0x00032046,(%a4)               | stop_fighter_motion
at_0673B0:                                      | the hit-flag step
        tst.b   175(%a4)
        bne.s   at_0673BC
        move.b  #1,183(%a4)
at_0673BC:                                      | the update tail
        jsr     0xea14.l                        | update_fighter_object
at_0673C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0673C8:
        rts
|@ decode 06722C "BSR.W $06761C"
|@ decode 0672F8 "BSR.W $067768"
|@ inside 067280 06727E
|@ decode 067280 "ORI.B #$AC,$38(A4,D0.W)"
|@ decode 067286 "CLR.L $3C(A4)"
|@ chosen 06722A 4 : D2 by MOVEQ (CLR.L D2 is as long), the call a BSR.W (JSR (d16,PC) is as long)
|@ chosen 067234 4 : BSET #6 for the flag bit
|@ chosen 067250 4 : BSET #2 for the flag bit; ORI.B #$04 is as long
|@ chosen 06725A 2 : CLR.B rather than SF for byte +144
|@ chosen 06729E 4 : CLR.B for byte +234; MOVE.B #0 with a 4-byte JSR fills the same room
|@ chosen 0672AA 6 : JSR abs.l rather than JSR (d16,PC)
|@ chosen 0672DA 4 : BSET #0 for the flag bit
|@ chosen 0672F8 2 : BSR rather than JSR (d16,PC) for the action lookup
|@ chosen 0672FC 4 : BSET #6 for the flag bit
|@ chosen 067330 4 : BSET #1 for the flag bit
|@ chosen 067336 4 : BCLR #2 for the flag bit; ANDI.B #$FB is as long
|@ chosen 06735E 4 : BSET #6 for the flag bit
|@ chosen 067382 4 : BSET #6 for the flag bit
|@ chosen 06739A 8 : the end test by BTST #7 with a short branch; TST.B with BPL is as long or shorter
|@ chosen 0673AA 2 : MOVE.L #imm,(A4) for the handler; the d16 form fits after a shorter end test
|@ chosen 0673B0 4 : TST.B for the hit flag test; CMPI.B #0 fits after a shorter end test
|@ chosen 0673B4 2 : the short branch past the hit flag

|@ chosen 067196 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0671D2 1 ignored : the unused high byte of the bit number word
|@ chosen 067248 1 ignored : the unused high byte of the bit number word
|@ chosen 0672B8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0672CA 1 ignored : the unused high byte of the bit number word
|@ chosen 0672E2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067318 1 ignored : the unused high byte of the bit number word
|@ chosen 06733E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067344 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06734C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067354 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0673B8 1 ignored : the unused high byte of the byte immediate word
