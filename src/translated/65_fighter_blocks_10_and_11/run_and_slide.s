| Block 10's run and slide: action $B2 (hit code $46, attack data $00200000), the run $B3 at 5.0
| (attack bits $40000000), $B4 when the opponent is more than 80.0 away as $B3 ends, and the
| slide $B5 on the extra speed 5.0 with the acceleration $2000 and a smoke spawner, which ends
| through end_fighter_move. The word at $054762, after the exit steps of $B2, is not known;
| the branch goes to the sound step after it. The word at $0548BC is not known either.
| Task block: handler +0, pos_x +32, vel_x +52, action_flags +110, anim_flags +126,
| object_flags +127, opponent_object +148, +168, +169, +175, hit_code +180, +183,
| attack_bits +190.
        .include "fighter_steps.inc"

        .section .at_054708,"ax"
at_054708:                                      | move start
        jsr     0x45628.l                       | reset_fighter_action
at_05470E:
        move.l  #0x200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_05471A:
        hit_code 0x46
        move.w  #0xb2,%d0
        bset    #6,127(%a4)
|@ inside 05472E 05472C
|@ decode 05472E "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_054738:
        move.l  #0x5473e,(%a4)
at_05473E:                                      | action $B2
        btst    #7,126(%a4)
        bne.w   .Lend_b2
        jsr     0xea14.l                        | update_fighter_object
at_05474E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054754:
        exit_steps

        .section .at_054764,"ax"
.Lend_b2:
        queue_sound 0x1ab3
at_05476E:
        move.l  #0x40000000,190(%a4)            | attack_bits
        move.l  #0x50000,%d0                    | 5.0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_054782:
        start_action 0xb3
at_054792:
        move.l  #0x54798,(%a4)
at_054798:                                      | action $B3
        bclr    #0,110(%a4)
        beq.w   at_0547AC
        queue_sound 0x1c86
at_0547AC:
        btst    #7,126(%a4)
        beq.w   .Lstep_b3
        movea.l 148(%a4),%a3                    | opponent_object
        move.l  32(%a3),%d0
        sub.l   32(%a4),%d0                     | the opponent's X minus the fighter's
        tst.l   %d0
        bgt.s   .Lpositive
        neg.l   %d0
.Lpositive:
        cmpi.l  #0x500000,%d0                   | 80.0
        ble.w   .Lslide_sound
        bra.w   .Lfar
.Lstep_b3:
        jsr     0xea14.l                        | update_fighter_object
at_0547DC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0547E2:
        exit_steps
.Lfar:
        start_action 0xb4
at_054800:
        move.l  #0x54806,(%a4)
at_054806:                                      | action $B4
        btst    #7,126(%a4)
        bne.w   .Lslide_sound
        jsr     0xea14.l                        | update_fighter_object
at_054816:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05481C:
        exit_steps
.Lslide_sound:
        queue_sound 0x1a21
at_054834:                                      | the slide begins
        clr.l   52(%a4)
        move.l  #0x50000,%d0                    | 5.0
        jsr     0x311c2.l                       | set_extra_x_velocity
at_054844:
        move.l  #0x2000,%d0
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_054850:
        start_action 0xb5
at_054860:
        create_effect 0x41580                   | SMK_MST
at_054872:
        move.l  #0x54878,(%a4)
at_054878:                                      | action $B5
        bclr    #0,110(%a4)
        beq.w   at_05488C
        queue_sound 0x1c87
at_05488C:
        btst    #7,126(%a4)
        beq.w   .Lslide
        jmp     0x456e6.l                       | end_fighter_move
.Lslide:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_0548A2:
        jsr     0xea14.l                        | update_fighter_object
at_0548A8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0548AE:
        exit_steps

| Bytes chosen: the rest is fixed by the room between the stated addresses.
|@ chosen 0547AC 42 : the layout of the end test and the distance test before the call at $0547D6: BTST #7 against TST.B, short or word branches to the step, over the NEG and to the near and far paths, and the TST.L after the subtraction
|@ chosen 054860 2 : LEA abs.l against MOVEA.L # for A6 (the opcode word)

|@ chosen 054786 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0547F4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 054854 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 054740 1 ignored : the unused high byte of the bit number word
|@ chosen 05479A 1 ignored : the unused high byte of the bit number word
|@ chosen 054808 1 ignored : the unused high byte of the bit number word
|@ chosen 05487A 1 ignored : the unused high byte of the bit number word
|@ chosen 05488E 1 ignored : the unused high byte of the bit number word
