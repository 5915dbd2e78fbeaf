| Block 10's move of actions $AE, $AF, $B0 and $B1 (hit codes $42 and $43, attack data
| $00400000); the sound $1C85 on frame event bit 0 of $AF, and attack pointer 7 when $B0 ends.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, +168, +169,
| +175, hit_code +180, +183.
        .include "fighter_steps.inc"

        .section .at_0545E6,"ax"
at_0545E6:                                      | move start
        jsr     0x45628.l                       | reset_fighter_action
at_0545EC:
        move.l  #0x400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0545F8:
        move.b  #0x42,180(%a4)
        clr.b   169(%a4)
|@ inside 054600 0545FE
|@ decode 054600 "ORI.L #$422C00A8,$303C(A1)"
        clr.b   168(%a4)
        move.w  #0xae,%d0
|@ decode 054608 "ORI.L #$08EC0006,$7F(A6)"
at_05460A:
        bset    #6,127(%a4)
at_054610:
        jsr     0xe9dc.l                        | set_object_action
at_054616:
        move.l  #0x5461c,(%a4)
at_05461C:                                      | action $AE
        btst    #7,126(%a4)
        bne.w   .Lend_ae
        jsr     0xea14.l                        | update_fighter_object
at_05462C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_054632:
        exit_steps
.Lend_ae:
        queue_sound 0x1a20
at_05464A:
        start_action 0xaf
at_05465A:
        move.l  #0x54660,(%a4)
at_054660:                                      | action $AF
        bclr    #0,110(%a4)
        beq.w   at_054674
        queue_sound 0x1c85
at_054674:
        btst    #7,126(%a4)
        bne.w   .Lend_af
        jsr     0xea14.l                        | update_fighter_object
at_054684:
        jsr     0x31120.l                       | add_object_to_hit_list
at_05468A:
        exit_steps
.Lend_af:
        queue_sound 0x1a20
at_0546A2:
        hit_code 0x43
        start_action 0xb0
at_0546C0:
        move.l  #0x546c6,(%a4)
at_0546C6:                                      | action $B0
        btst    #7,126(%a4)
        bne.w   .Lend_b0
        jsr     0xea14.l                        | update_fighter_object
at_0546D6:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0546DC:
        exit_steps
.Lend_b0:
        moveq   #7,%d0                          | attack pointer 7
        jsr     0x31186.l                       | set_attack_pointer
at_0546F2:
        start_action 0xb1
at_054702:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

| No byte here is chosen: the room between the stated addresses and the decodes at $054600 and
| $054608 fix every form.

|@ chosen 05460A 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 05464E 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0546B4 4 : bit 6 set by BSET rather than ORI.B #$40
|@ chosen 0546F6 4 : bit 6 set by BSET rather than ORI.B #$40

|@ chosen 0545FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05461E 1 ignored : the unused high byte of the bit number word
|@ chosen 054662 1 ignored : the unused high byte of the bit number word
|@ chosen 054676 1 ignored : the unused high byte of the bit number word
|@ chosen 0546C8 1 ignored : the unused high byte of the bit number word
