| The closing leap of the ninth fighter's afterimage grab, entered from block 9's state at $0542B2:
| take-off with an effect and the afterimage task, the rising state that launches the opponent at
| the top of the leap, the fall and the landing, which ends the move after action $87.
| Task block: handler +0, height +40, vel_x +52, vel_height +60, vspeed +68, gravity +72,
| object_flags +127, player_index +136, opponent_object +148.
| Afterimage globals from A5: state $A4C, record table $A50, aux $A60, routine $A64, work $A74.
        .include "fighter_steps.inc"

        .section .at_0542FE,"ax"
at_0542FE:                                      | leap take-off
        queue_sound 0x1a36
at_054308:
        create_effect 0x40fd6                   | effect_040FD6
at_05431A:
        move.l  #0x4800,72(%a4)                 | gravity 0.28125
        move.l  #0x48000,68(%a4)                | upward 4.5
        move.l  #0x58000,%d0                    | forward 5.5
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054336:
        start_action 0xe9
at_054346:
        queue_sound 0x1e15
at_054350:
        lea     0xa4c(%a5),%a0                  | afterimage_state
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        move.b  #1,(0,%a0,%d0.w)
at_054360:
        beq.w   at_05439E                       | never taken: the store leaves Z clear
|@ inside 054362 054360
|@ decode 054362 "ORI #$ED,CCR"
        lea     0xa60(%a5),%a0                  | afterimage_aux
        clr.b   (0,%a0,%d0.w)
        lea     0xa50(%a5),%a0                  | afterimage_record_table
        add.w   %d0,%d0
        add.w   %d0,%d0
at_054374:
        move.l  #0x54168,(0,%a0,%d0.w)
|@ decode 054366 "EORI.W #$4230,-(A0)"
|@ decode 05436A "ORI.B #$ED,D0"
|@ decode 05436E "EORI.W #$D040,(A0)"
|@ decode 054372 "ADD.W D0,D0"
|@ decode 054374 "MOVE.L #$54168,$0(A0,D0.W)"
        lea     0xa64(%a5),%a0                  | afterimage_routine
        move.l  #0x43160,(0,%a0,%d0.w)          | afterimage_owner_test
        lea     0xa74(%a5),%a0                  | afterimage_work
        create_effect 0x42c0a                   | afterimage_task_start
at_05439E:
        move.l  #0x543a4,(%a4)
at_0543A4:                                      | rising state
        jsr     0xefce.l                        | gravity_step
at_0543AA:
        tst.l   68(%a4)                         | upward speed after the step
        bgt.w   .Lrising
        jsr     0xea14.l                        | update_fighter_object
at_0543B8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0543BE:
        movea.l 148(%a4),%a3                    | opponent_object
        move.l  #0x3e042,12(%a3)                | reaction_03E042
        bset    #7,12(%a3)
        move.l  #0x543e6,(%a4)
        rts
.Lrising:
        jsr     0xea14.l                        | update_fighter_object
at_0543DE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0543E4:
        rts
at_0543E6:                                      | top of the leap
        queue_sound 0x1a35
at_0543F0:
        start_action 0xea
at_054400:
        move.l  #0x54406,(%a4)
at_054406:                                      | falling state
        jsr     0xefce.l                        | gravity_step
at_05440C:
        tst.l   %d0                             | 0 and below: on the ground
        ble.w   .Llanded
        jsr     0xea14.l                        | update_fighter_object
at_054418:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05441E:
        rts
.Llanded:
        jsr     0x71aec.l                       | queue_object_type_sound
at_054426:
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        lea     0xa60(%a5),%a0                  | afterimage_aux
at_054430:
        move.b  #2,(0,%a0,%d0.w)
        move.l  #0x80000000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_054442:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        start_action 0x87
at_054466:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

| Bytes chosen: the rest is fixed by the room between the stated addresses and by the
| decodes from inside the branch at $054360.
|@ chosen 054308 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 054354 2 : MOVEQ #0 against CLR.L for D0 := 0
|@ chosen 05438C 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)
|@ chosen 054426 2 : MOVEQ #0 against CLR.L for D0 := 0

|@ chosen 05433A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0543CA 4 : BSET #7 against ORI.B #$80
|@ chosen 0543F4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05445A 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 05435C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 054432 1 ignored : the unused high byte of the byte immediate word
