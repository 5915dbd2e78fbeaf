| An actor caught by a fighter's move: the set-up that turns it against the fighter's facing,
| resets it, parks it in the shared wait and creates its child; the begin state at depth 24.0 with
| the action for the hit code; the hold state; and the three states the fighter's side installs:
| the next action, the same action again, and the action for the fighter's type.

        .include "far_calls_holds.inc"

        .section .at_066FDC,"ax"
at_066FDC:                                      | start_grab_reaction
        movea.l 148(%a4),%a3
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)
        move.b  #0xff,234(%a4)
        move.b  #0xff,168(%a4)
        jsr     0x3116a.l                       | clear_attack_state
at_066FFE:
        clr.b   235(%a4)
        move.b  88(%a3),%d0
        eori.b  #0x80,%d0
at_06700A:                                      | grab_reaction_setup_tail
        move.b  %d0,88(%a4)
        move.l  #0x00000200,202(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   68(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_067034:
        move.l  #0x000604CA,%d0                 | the shared wait
        move.l  #0x0006704E,%d1                 | then the begin state
        jsr     0x12e8.l                        | set_task_handler
at_067046:
        jsr     0x690ea.l                       | actor_spawn_child_task
at_06704C:
        rts
|@ decode 067008 "ORI.L #$19400058,D0"
|@ decode 067028 "ORI.W #$42AC,(A0)"
|@ decode 06702C "ORI.W #$4EB9,D4"
|@ decode 067030 "ORI.B #$EE,D0"
|@ chosen 066FFE 2 : CLR.B rather than SF for the reaction flags

at_06704E:                                      | grab_begin_state
        movea.l 148(%a4),%a3
        clr.b   135(%a4)
        move.l  #0x00180000,36(%a4)             | depth 24.0
        moveq   #0,%d2
        bsr_far 0x0676D0, 0x067060              | store_reaction_code_get_action
at_067064:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_067070:
        move.l  #0x00067112,(%a4)
        bra.w   at_067112
at_06707A:                                      | grab_next_action
        movea.l 148(%a4),%a3
        move.b  #8,237(%a4)
        move.w  96(%a4),%d0
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_067096:
        move.l  #0x00067112,(%a4)
        bra.w   at_067112
at_0670A0:                                      | grab_restart_action
        movea.l 148(%a4),%a3
        move.w  96(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0670B4:
        move.l  #0x00067112,(%a4)
        bra.w   at_067112
|@ chosen 067052 2 : CLR.B rather than SF for byte +135
|@ chosen 06705E 2 : MOVEQ for D2 := 0
|@ chosen 067060 2 : BSR rather than JSR (d16,PC) for the reaction code
|@ chosen 067064 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 06708A 4 : BSET #6 for the flag bit
|@ chosen 067096 2 : MOVE.L #imm,(A4) for the handler; the d16 form with a short branch fills the same room
|@ chosen 06709C 4 : the word form of the branch to the hold state, which fills the room to $0670A0
|@ chosen 0670A8 4 : BSET #6 for the flag bit
|@ chosen 0670B4 2 : MOVE.L #imm,(A4) for the handler; the d16 form with a short branch fills the same room
|@ chosen 0670BA 4 : the word form of the branch to the hold state, which fills the room to $0670BE

        .section .at_0670D8,"ax"
at_0670D8:                                      | start_related_type_grab_action
        movea.l 148(%a4),%a3
        bsr_far 0x067124, 0x0670DC              | lookup_action_by_related_type
at_0670E0:
        beq.s   at_06710C                       | no action: the release at once
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0670EE:
        move.l  #0x000670F4,(%a4)
at_0670F4:                                      | related_type_grab_action_state
        movea.l 148(%a4),%a3
        jsr     0xea14.l                        | update_fighter_object
at_0670FE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_067104:
        btst    #7,126(%a4)
        beq.s   at_067112
at_06710C:
        move.l  #0x00067486,(%a4)               | release_reaction
at_067112:                                      | grab_hold_state
        movea.l 148(%a4),%a3
        jsr     0xea14.l
at_06711C:
        jsr     0x31120.l
at_067122:
        rts
|@ decode 067120 "MOVE.B -(A0),-(A0)"
|@ chosen 0670DC 2 : BSR rather than JSR (d16,PC) for the lookup
|@ chosen 067104 8 : the end test by BTST #7 with a short branch
|@ chosen 0670E2 4 : BSET #6 for the flag bit; ORI.B #$40 is as long
|@ chosen 06710C 2 : MOVE.L #imm,(A4) for the handler; after TST.B and a short BPL the d16 form fills the same room

|@ chosen 066FE8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066FEE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 066FF4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 067080 1 ignored : the unused high byte of the byte immediate word
