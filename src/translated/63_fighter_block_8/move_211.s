| Move 211: the reset, move_effect_5 ($040AA0) with the fighter as parent, hit code 51, the
| attack flags long $01000000, byte +225 := 2, action 211, byte +168 := 1 and sound $1E4B, in
| the order of play_action_then_neutral; then the handler behind the block at $0528D8 until the
| animation ends.
| Task block: handler +0, object_flags +127, byte +168, byte +169, hit_code +180,
| attack_flags +202, byte +225.
| Services: reset_fighter_action $045628, create_task $00126E, set_object_action $00E9DC,
| queue_sound_command $075302.

        .section .at_05287E,"ax"
at_05287E:                                      | fighter8_move_211
        jsr     0x45628.l                       | reset_fighter_action
at_052884:
        movea.l #0x00040AA0,%a6                 | move_effect_5
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_052896:
        move.b  #51,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.l  #0x01000000,202(%a4)
        move.b  #2,225(%a4)
        move.w  #211,%d0
        bset    #6,127(%a4)
at_0528BC:
        jsr     0xe9dc.l                        | set_object_action
at_0528C2:
        move.b  #1,168(%a4)
        move.w  #0x1e4b,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0528D2:
        move.l  #0x000528D8,(%a4)               | the handler behind the block, run at once

|@ chosen 052884 2 : MOVEA.L # against LEA abs.l for the effect's first handler
|@ chosen 052898 1 ignored : the unused high byte of the hit code's immediate word
|@ chosen 0528AE 1 ignored : the unused high byte of the byte move's immediate word
|@ chosen 0528C4 1 ignored : the unused high byte of the byte move's immediate word

|@ chosen 0528B8 1 ignored : the unused high byte of the bit number word
