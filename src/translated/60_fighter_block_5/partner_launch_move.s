| The partner-launch move with the back jump, $04BA18-$04BB98: action $C6 with the motion
| stopped; at its end the partner is sent to $04BB9A; then $C7, and at its end a jump up and
| back with an attack ($C8); on landing the type's sound, the motion cleared and $C9 to its end.
| Task block: handler +0, pending handler +12 (the partner's), the motion longs, action_flags
| +110, anim_flags +126, object_flags +127, partner +152, move marks +168/+169, update marks
| +175/+183, hit code +180, attack bits +190.

        .section .at_04BA18,"ax"
at_04BA18:                                      | the partner-launch move
        jsr     0x45676.l                       | reset_action_flags
at_04BA1E:
        move.l  #0x00010000,%d7
|@ inside 04BA20 04BA1E
|@ decode 04BA20 "ORI.B #$00,D1"
        jsr     0x31196.l                       | set_attack_data
at_04BA2A:
        move.b  #0x5a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc6,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04BA48:
        clr.l   60(%a4)
        clr.l   52(%a4)
        clr.l   72(%a4)
        clr.l   68(%a4)
        move.l  #0x0004ba5e,(%a4)
at_04BA5E:                                      | action $C6
        btst    #7,126(%a4)
        beq.w   at_04BA80
        movea.l 152(%a4),%a3                    | the partner is launched
        move.l  #0x0004bb9a,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x0004ba9a,(%a4)
at_04BA80:
        jsr     0xea14.l                        | update_fighter_object
at_04BA86:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04BA8C:
        tst.b   175(%a4)
        bne.s   at_04BA98
        move.b  #1,183(%a4)
at_04BA98:
        rts
at_04BA9A:
        move.w  #0xc7,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BAAA:
        move.l  #0x0004bab0,(%a4)
at_04BAB0:                                      | action $C7
        bclr    #0,110(%a4)
        beq.w   at_04BAC4
        move.w  #0x1e6c,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04BAC4:
        btst    #7,126(%a4)
        bne.w   at_04BAE8
        jsr     0xea14.l
at_04BAD4:
        jsr     0x31120.l
at_04BADA:
        tst.b   175(%a4)
        bne.s   at_04BAE6
        move.b  #1,183(%a4)
at_04BAE6:
        rts
at_04BAE8:                                      | the jump
        move.l  #0x00200000,%d0
|@ inside 04BAEC 04BAE8
|@ decode 04BAEC "ORI.B #$B9,D0"
        jsr     0x31186.l                       | set_attack_pointer
|@ inside 04BAF0 04BAEE
|@ decode 04BAF0 "ORI.B #$86,D3"
at_04BAF4:
        move.l  #0x00042000,68(%a4)             | 4.125 up
        move.l  #0x00002c00,72(%a4)             | gravity 0.171875
        move.l  #0xfffdc000,%d0                 | 2.25 back
|@ inside 04BB08 04BB04
|@ decode 04BB08 "AND.B D0,D0"
at_04BB0A:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04BB10:
        move.w  #0xc8,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BB20:
        move.l  #0x0004bb26,(%a4)
at_04BB26:                                      | action $C8 in the air
        jsr     0xefce.l                        | gravity_step
at_04BB2C:
        tst.l   %d0
        ble.w   at_04BB4C
        jsr     0xea14.l
at_04BB38:
        jsr     0x31120.l
at_04BB3E:
        tst.b   175(%a4)
        bne.s   at_04BB4A
        move.b  #1,183(%a4)
at_04BB4A:
        rts
at_04BB4C:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_04BB52:
        move.l  #0x80000000,190(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xc9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04BB92:
        jmp     0x458fe.l                       | wait_animation_then_neutral

|@ chosen 04BA3C 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BA74 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04BA8C 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04BA9E 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BADA 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BB14 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04BB2C 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BB3E 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04BB86 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)

|@ chosen 04BA60 1 ignored : the unused high byte of the bit number word
|@ chosen 04BA94 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BAB2 1 ignored : the unused high byte of the bit number word
|@ chosen 04BAC6 1 ignored : the unused high byte of the bit number word
|@ chosen 04BAE2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04BB46 1 ignored : the unused high byte of the byte immediate word
