| The driven sprite's follower: a second sprite that copies the driven sprite's integer position
| words each pass (it runs just after it) and removes itself once the driven sprite sets its
| release word negative.

        .section .at_011914,"ax"
at_011914:                                      | driven_sprite_follower_start
        lea     0x1196e-0x11916(%pc),%a0        | driven_sprite_record
|@ decode 011914 "LEA $58(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
|@ chosen 011914 10 : the record's address as a PC-relative LEA and the call as JSR absolute long (an absolute LEA and a PC-relative JSR fill the same ten bytes)
at_01191E:
        move.w  #0x004d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01192E:
        move.l  #0x00011934,(%a4)               | handler := driven_sprite_follower_handler
at_011934:                                      | driven_sprite_follower_handler
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the driven sprite
at_01193E:
        tst.w   146(%a3)                        | released?
|@ words 01193E 4A6B 0092
|@ inside 011940 01193E
|@ decode 011940 "ORI.L #$6B000022,(A2)"
at_011942:
        bmi.w   at_011966
|@ words 011942 6B00 0022
at_011946:
        move.w  32(%a3),32(%a4)
        move.w  36(%a3),36(%a4)
|@ words 01194C 396B 0024 0024
|@ inside 011950 01194C
|@ decode 011950 "ORI.B #$6B,-(A4)"
at_011952:
        move.w  40(%a3),40(%a4)
|@ words 011952 396B 0028 0028
|@ decode 011954 "ORI.B #$28,$4EB9(A0)"
at_011958:
        jsr     0xe9f8.l                        | update_object
|@ words 011958 4EB9 0000 E9F8
|@ decode 01195A "ORI.B #$F8,D0"
at_01195E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_011964:
        rts
at_011966:
        move.l  #0x00001326,(%a4)               | handler := remove_task, next turn
        rts
|@ chosen 011934 10 : the parent look-up as MOVEA and ADDA
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 011924 1 ignored : the unused high byte of the bit number word
