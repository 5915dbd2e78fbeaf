| The airborne partner-launch move, $04B7A2-$04B954: the fighter keeps its motion under a gravity
| of 0.21875 in action $C2; if that ends in the air the partner is sent to $04B956 and the fighter
| springs up and back ($C3), then falls attacking ($C4). A landing in any of the three states
| plays the type's sound, stops the motion and plays $C5 to its end.
| Task block: handler +0, pending handler +12 (the partner's), the motion longs, action_flags
| +110, anim_flags +126, object_flags +127, partner +152, move marks +168/+169, update marks
| +175/+183, hit code +180, attack bits +190.

        .section .at_04B7A2,"ax"
at_04B7A2:                                      | the airborne partner launch
        jsr     0x45676.l                       | reset_action_flags
at_04B7A8:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04B7B4:
        move.b  #0x56,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04B7D2:
        move.l  #0x00003800,72(%a4)             | gravity 0.21875
        move.l  #0x0004b7e0,(%a4)
at_04B7E0:                                      | action $C2 in the air
        jsr     0xefce.l                        | gravity_step
at_04B7E6:
        tst.l   %d0
        ble.w   at_04B8DE
        btst    #7,126(%a4)
        beq.w   at_04B80E
        movea.l 152(%a4),%a3                    | the partner dives
        move.l  #0x0004b956,12(%a3)
        bset    #7,12(%a3)
at_04B808:
        move.l  #0x0004b828,(%a4)
at_04B80E:
        jsr     0xea14.l                        | update_fighter_object
at_04B814:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04B81A:
        tst.b   175(%a4)
        bne.s   at_04B826
        move.b  #1,183(%a4)
at_04B826:
        rts
at_04B828:                                      | the spring
        move.l  #0x0005b000,68(%a4)             | 5.6875 up
        move.l  #0xfffe8000,%d0                 | 1.5 back
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04B83C:
        move.w  #0xc3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B84C:
        move.l  #0x0004b852,(%a4)
at_04B852:                                      | action $C3 in the air
        bclr    #0,110(%a4)
        beq.w   at_04B866
        move.w  #0x1e6c,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 04B862 04B860
|@ decode 04B862 "ORI.B #$02,D7"
at_04B866:
        jsr     0xefce.l
at_04B86C:
        tst.l   %d0
        ble.w   at_04B8DE
        btst    #7,126(%a4)
        bne.w   at_04B896
        jsr     0xea14.l
at_04B882:
        jsr     0x31120.l
at_04B888:
        tst.b   175(%a4)
        bne.s   at_04B894
        move.b  #1,183(%a4)
at_04B894:
        rts
at_04B896:                                      | the fall with the attack
        move.l  #0x00200000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04B8A2:
        move.w  #0xc4,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B8B2:
        move.l  #0x0004b8b8,(%a4)
at_04B8B8:                                      | action $C4 in the air
        jsr     0xefce.l
at_04B8BE:
        tst.l   %d0
        ble.w   at_04B8DE
        jsr     0xea14.l
at_04B8CA:
        jsr     0x31120.l
at_04B8D0:
        tst.b   175(%a4)
        bne.s   at_04B8DC
        move.b  #1,183(%a4)
at_04B8DC:
        rts
at_04B8DE:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_04B8E4:
        move.l  #0x80000000,190(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
|@ inside 04B90A 04B908
|@ decode 04B90A "ORI.B #$AC,$44(A0)"
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xc5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_04B924:
        move.l  #0x0004b92a,(%a4)
at_04B92A:                                      | the landing action
        btst    #7,126(%a4)
        beq.w   at_04B93A
        jmp     0x456e6.l                       | end_move_to_neutral
at_04B93A:
        jsr     0xea14.l
at_04B940:
        jsr     0x31120.l
at_04B946:
        tst.b   175(%a4)
        bne.s   at_04B952
        move.b  #1,183(%a4)
at_04B952:
        rts

|@ chosen 04B7C6 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B7E6 16 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B802 4 : BSET #7 against ORI.B #$80 for setting bit 7 (the displacement is the stated offset)
|@ chosen 04B81A 2 : the test of +175, TST.B against a load of the byte into a data register
|@ chosen 04B840 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B86C 16 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B888 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B8A6 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B8BE 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B8D0 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use
|@ chosen 04B918 4 : BSET #6 against ORI.B #$40 for setting bit 6 (the displacement is the stated offset)
|@ chosen 04B946 6 : the forms of the steps that fit the stated addresses: BSET against ORI.B, the tests, the branch forms, the arithmetic and the register use

|@ chosen 04B7B6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B822 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B854 1 ignored : the unused high byte of the bit number word
|@ chosen 04B890 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B8D8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04B92C 1 ignored : the unused high byte of the bit number word
|@ chosen 04B94E 1 ignored : the unused high byte of the byte immediate word
