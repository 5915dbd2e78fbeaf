| The plain attacks, $04B3E0-$04B44C: A ($04B3E0, action $B2) and B ($04B416, action $B6), each
| with its attack data and hit code, handed to wait_animation_then_neutral.

        .section .at_04B3E0,"ax"
at_04B3E0:                                      | attack A
        jsr     0x45628.l                       | reset_fighter_action
at_04B3E6:
        move.l  #0x00200000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04B3F2:
        move.b  #0x46,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04B410:
        jmp     0x458fe.l                       | wait_animation_then_neutral
at_04B416:                                      | attack B
        jsr     0x45628.l
at_04B41C:
        move.l  #0x00100000,%d7
        jsr     0x31196.l
|@ inside 04B424 04B422
|@ decode 04B424 "ORI.B #$96,D3"
at_04B428:
        move.b  #0x4a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xb6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B446:
        jmp     0x458fe.l

|@ chosen 04B404 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B43A 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)

|@ chosen 04B3F4 1 ignored : the unused high byte of the byte immediate word
