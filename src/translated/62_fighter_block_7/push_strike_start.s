| The opening of the push strike move of the block-7 fighter: attack data $4000, hit code 98,
| action $CE with two sounds, the fighter's byte of per_player_move_marks set to $FF, an
| effect child at the animation event and, at the end of the animation, hit code 98 again and a
| push of 3.25 along the facing; the move goes on at $051422 (push_strike.s).
| Task block: handler +0, frame flags +106, anim_flags +126, object_flags +127, player_index
| +136, hit_code +180, bytes +168/+169, +175/+183, attack_data +198.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, create_task $00126E, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, set_velocity_x_by_facing $00EFA6;
| child: init_tagged_effect_43222 $0407C6.

        .section .at_051366,"ax"
at_051366:                                      | push_strike_start
        jsr     0x45628.l                       | reset_fighter_action
at_05136C:
        move.l  #0x00004000,%d7
        jsr     0x31196.l                       | set_attack_data
at_051378:
        move.b  #98,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0x00ce,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_051396:
        move.w  #0x1a26,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0513A0:
        move.w  #0x1cae,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0513AA:
        lea     0xa88(%a5),%a0                  | per_player_move_marks
        moveq   #0,%d0
        move.b  136(%a4),%d0                    | player_index
        move.b  #0xff,(0,%a0,%d0.w)
        move.l  #0x000513C0,(%a4)
at_0513C0:                                      | S1: action $CE, until its event
        bclr    #3,106(%a4)
        beq.w   at_0513E2
        movea.l #0x000407C6,%a6                 | init_tagged_effect_43222
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0513DC:
        move.l  #0x000513E2,(%a4)
at_0513E2:                                      | S2: to the end of $CE
        btst    #7,126(%a4)
        bne.w   at_051408
        jsr     0xea14.l                        | update_fighter_object
at_0513F2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0513F8:
        tst.b   175(%a4)
at_0513FC:
        bne.s   at_051404
        move.b  #1,183(%a4)
|@ inside 051400 0513FE
|@ decode 051400 "ORI.B #$B7,D1"
at_051404:
        rts

        .section .at_051408,"ax"
at_051408:                                      | the end of $CE: the push
        move.b  #98,180(%a4)
|@ inside 05140C 051408
|@ decode 05140C "ORI.L #$422C00A9,44(A4,D4.W)"
|@ decode 051414 "ORI.L #$203C0003,$4000(A0)"
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x00034000,%d0                 | 3.25 along the facing
at_05141C:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 051420 05141C
|@ decode 051420 "ASL.L D7,D6"

|@ chosen 05137A 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0513AA 12 : the move mark's forms: LEA from A5, D0 cleared by MOVEQ (or CLR.L) and MOVE.B #$FF indexed by D0.W, against MOVEA.L A5,A0 with ADDA.W #$0A88,A0 and ST indexed by D0.W, which fill the same room up to the handler store
|@ chosen 0513B6 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0513B7 3 : the move mark's forms, as above
|@ chosen 0513CA 2 : MOVEA.L # against LEA abs.l for the child's first handler
|@ chosen 05140A 1 ignored : the unused high byte of the hit code's immediate word

|@ chosen 05138C 1 ignored : the unused high byte of the bit number word
|@ chosen 0513C2 1 ignored : the unused high byte of the bit number word
|@ chosen 0513E4 1 ignored : the unused high byte of the bit number word
