| The fight-start sound task: at most one sound command for the start of the fight, from
| fight_start_sound_table by the deciding fighter type, the progress or the stage; fixed codes
| on stage 15 (42 at once, or 48 after 229 calls). The task then removes itself.

        .section .at_00CBDE,"ax"
at_00CBDE:                                      | fight_start_sound_task
        cmpi.w  #15,-0x29da(%a5)                | stage_number
        beq.w   at_00CC54
        cmpi.w  #2,-0x29d4(%a5)                 | flow_selector
        bge.w   at_00CC4C
        move.w  -0x4a(%a5),%d0                  | the type that decided the stage ($107FB6)
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides: both sides
at_00CBFC:
        beq.w   at_00CC3C
        moveq   #14,%d0
        cmpi.w  #5,-0x29d6(%a5)                 | flow_progress
        beq.w   at_00CC3C
        move.w  #12,%d0
        cmpi.w  #13,-0x29d6(%a5)
        beq.w   at_00CC3C
        move.w  -0x29da(%a5),%d0                | by the stage
        cmpi.w  #14,-0x29d6(%a5)
        bne.w   at_00CC3C
        move.w  #13,%d0
        tst.w   -0x2950(%a5)                    | $1056B0: one call's delay, once
        bne.w   at_00CC3C
        move.w  #-1,-0x2950(%a5)
        rts
at_00CC3C:
        add.w   %d0,%d0
        move.w  0x4e(%pc,%d0.w),%d0             | fight_start_sound_table ($00CC8E)
        beq.w   at_00CC4C                       | 0: no sound
        jsr     0x75302.l                       | queue_sound_command
at_00CC4C:
        move.l  #0x00001326,(%a4)               | task handler: remove_task
        rts
at_00CC54:                                      | stage 15
        move.w  #42,%d0
        cmpi.w  #2,-0x29d4(%a5)
        bgt.w   at_00CC4C
        beq.w   at_00CC80
        move.w  #228,22(%a4)                    | countdown
        move.l  #0x0000cc72,(%a4)               | task handler: fight_start_sound_wait
at_00CC72:                                      | fight_start_sound_wait
        subq.w  #1,22(%a4)
        bcs.s   at_00CC7C
        rts
        nop
at_00CC7C:
        move.w  #48,%d0
at_00CC80:
        jsr     0x75302.l                       | queue_sound_command
at_00CC86:
        move.l  #0x00001326,(%a4)               | task handler: remove_task
        rts
|@ decode 00CBDE "CMPI.W #$000F,-$29DA(A5)" 16
|@ decode 00CBE4 "BEQ.W $00CC54"
|@ decode 00CBEE "BGE.W $00CC4C"
|@ decode 00CBF2 "MOVE.W -$4A(A5),D0" 12
|@ decode 00CBFC "BEQ.W $00CC3C"
|@ decode 00CC00 "MOVEQ #14,D0" 4
|@ decode 00CC0C "MOVE.W #$000C,D0" 8
|@ decode 00CC1A "MOVE.W -$29DA(A5),D0" 12
|@ decode 00CC24 "BNE.W $00CC3C"
|@ decode 00CC2C "TST.W -$2950(A5)" 12
|@ decode 00CC34 "MOVE.W #$FFFF,-$2950(A5)" 16
|@ decode 00CC3A "RTS" 16
|@ decode 00CC3C "ADD.W D0,D0" 4
|@ decode 00CC3E "MOVE.W $4E(PC,D0.W),D0" 14
|@ decode 00CC46 "JSR $75302.L" 20
|@ decode 00CC4C "MOVE.L #$00001326,(A4)" 20
|@ decode 00CC54 "MOVE.W #$002A,D0" 8
|@ decode 00CC5E "BGT.W $00CC4C"
|@ decode 00CC62 "BEQ.W $00CC80"
|@ decode 00CC66 "MOVE.W #$00E4,$16(A4)" 16
|@ decode 00CC6C "MOVE.L #$0000CC72,(A4)" 20
|@ decode 00CC72 "SUBQ.W #1,$16(A4)" 16
|@ decode 00CC7A "NOP" 4
|@ chosen 00CC7A 2 : filler between the return and the branch target
|@ decode 00CC7C "MOVE.W #$0030,D0" 8
|@ decode 00CC80 "JSR $75302.L" 20
|@ decode 00CC86 "MOVE.L #$00001326,(A4)" 20
|@ decode 00CC8C "RTS" 16
|@ path 00CBDE n n t n to exit = 144 11
|@ path 00CBDE n n n n n t n to exit = 252 20
|@ path 00CBDE n n n n n n n to exit = 268 21
|@ path 00CBDE t n t to exit = 92 7
|@ path 00CBDE t n n n to exit = 150 11
|@ path 00CBFC t n to exit = 60 5
|@ path 00CC4C to exit = 36 2
|@ path 00CC72 n to exit = 40 3
|@ path 00CC72 t to exit = 54 4
|@ path 00CC86 to exit = 36 2
