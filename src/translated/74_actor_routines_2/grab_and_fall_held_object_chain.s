| The object held in a grab-and-fall move: it drops its motion and attack, faces away from the
| grabbing actor, plays the reaction action for the actor's hit code and is held until the actor
| comes down; then it is dropped (the drop state) or follows the actor's height to 0 (the wait
| state), gets its byte +141 recomputed, 15 passes in +139 and the release chain.

        .include "far_calls_reactions.inc"

        .section .at_067FA4,"ax"
at_067FA4:                                      | start_grab_fall_reaction_b
        movea.l 148(%a4),%a3                    | the grabbing actor
        move.b  88(%a4),89(%a4)                 | facing_saved
        move.b  #0x80,133(%a4)
        move.b  #0xff,234(%a4)
        move.b  #0xff,168(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_067FC6:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.b  88(%a3),%d0
        eori.b  #0x80,%d0                       | facing away from the actor
        move.b  %d0,88(%a4)
        move.b  180(%a3),233(%a4)               | reaction_code
        move.b  #3,140(%a4)
        move.l  #0x00000400,202(%a4)
        moveq   #0,%d2
at_068000:
        bsr_far 0x676d0, 0x68000                | store_reaction_code_get_action
at_068004:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_068010:
        move.l  #0x00068016,(%a4)
at_068016:                                      | grab_fall_reaction_wait_state
        movea.l 148(%a4),%a3
        tst.l   40(%a3)                         | the actor's height
        beq.s   at_06802E                       | down: let go
at_068020:                                      | grab_fall_reaction_update_tail
        jsr     0xea14.l                        | update_fighter_object
at_068026:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06802C:
        rts
at_06802E:
        bset    #6,127(%a4)
        bclr    #7,127(%a4)
        bset    #5,127(%a4)
        move.l  32(%a3),44(%a4)                 | pos_x_copy
        move.l  40(%a3),48(%a4)                 | height_copy
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_068052:
        move.l  #0x00068082,(%a4)
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_068066:
        move.l  190(%a3),%d0
        andi.l  #0x001c0000,%d0                 | attack bits 18-20
        beq.s   at_068076
        subq.b  #8,141(%a4)
at_068076:
        move.b  #15,139(%a4)
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_068082:                                      | grab_fall_reaction_release
        movea.l 148(%a4),%a3
        bra.w   at_06813A
at_06808A:                                      | start_grab_fall_reaction
        movea.l 148(%a4),%a3
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,234(%a4)
        move.b  #0xff,168(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_0680AC:
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        move.b  88(%a3),%d0
        eori.b  #0x80,%d0
        move.b  %d0,88(%a4)
        move.b  180(%a3),233(%a4)
        move.b  #3,140(%a4)
        move.l  #0x00000400,202(%a4)
        moveq   #0,%d2
        bsr_far 0x676d0, 0x680e6                | store_reaction_code_get_action
at_0680EA:
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0680F6:
        move.l  #0x000680FC,(%a4)
at_0680FC:                                      | grab_fall_reaction_hold_state
        movea.l 148(%a4),%a3
        bra.w   at_068140
at_068104:                                      | grab_fall_reaction_drop_state
        movea.l 148(%a4),%a3
        clr.l   40(%a4)                         | on the ground at once
        clr.b   251(%a4)
        clr.w   254(%a4)
        bsr_far 0x673ca, 0x68114                | set_gravity_for_type
at_068118:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_06811E:
        move.l  190(%a3),%d0
        andi.l  #0x001c0000,%d0
        bne.s   at_06812E
        addq.b  #8,141(%a4)
at_06812E:
        move.b  #15,139(%a4)
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_06813A:
        move.l  #0x00067486,(%a4)               | release_reaction
at_068140:
        jsr     0xea14.l                        | update_fighter_object
at_068146:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06814C:
        rts
|@ decode 068000 "BSR.W $0676D0"
|@ decode 0680E6 "BSR.W $0676D0"
|@ decode 068114 "BSR.W $0673CA"
|@ chosen 067FE2 4 : EORI.B #$80 against BCHG #7 or ADDI.B #$80 for the inverted bit 7
|@ chosen 068004 4 : BSET #7 against ORI.B #$80
|@ chosen 06802E 4 : BSET #6 against ORI.B #$40
|@ chosen 068034 4 : BCLR #7 against ANDI.B #$7F
|@ chosen 06803A 4 : BSET #5 against ORI.B #$20
|@ chosen 068058 2 : CLR.B against SF
|@ chosen 068066 10 : MOVE.L d16(A3) with ANDI.L #imm against MOVE.L #imm with AND.L d16(A3)
|@ chosen 0680C8 4 : as at $067FE2
|@ chosen 0680EA 4 : BSET #7 against ORI.B #$80
|@ chosen 068100 2 : BRA.W against JMP (d16,PC) to the shared update call
|@ chosen 06810C 2 : CLR.B against SF
|@ chosen 06811E 10 : as at $068066

|@ chosen 067FB0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067FB6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067FBC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067FF2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 068078 1 ignored : the unused high byte of the byte immediate word
|@ chosen 068096 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06809C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0680A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0680D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 068130 1 ignored : the unused high byte of the byte immediate word
