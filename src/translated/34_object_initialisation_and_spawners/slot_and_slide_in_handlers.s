| Four small task types that move their own position longs without the object core, so +48
| and +56 serve as their horizontal and vertical steps:
|   slot_motion_handler   - the display-slot step, then position and a composed height word;
|   drift_left_*          - a quarter pixel to the left per frame, forever;
|   report_to_parent_*    - copies its x and height words into the parent's slot tables;
|   slide_in_*, slide_step - from x = 544 leftwards until x <= 160, then marks display_attr
|                            $01FF and keeps moving. Only +48 moves it; another task sets it.

        .section .at_011AA8,"ax"
at_011AA8:                                      | slot_motion_handler
        .word   0x6100, 0xe9be                  | bsr.w display_slot_motion_step
|@ decode 011AA8 "BSR.W $010468"
|@ words 011AA8 6100 E9BE
|@ chosen 011AA8 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
at_011AAC:
        move.l  48(%a4),%d0                     | horizontal step
        add.l   %d0,32(%a4)                     | pos_x
        move.l  56(%a4),%d0                     | vertical step
        add.l   %d0,44(%a4)                     | base height
        move.w  44(%a4),%d0
        add.w   70(%a4),%d0                     | the slot's offsets
        add.w   74(%a4),%d0
        move.w  %d0,40(%a4)                     | integer word of height
        rts
|@ words 011AAC 202C 0030 D1AC 0020 202C 0038 D1AC 002C 302C 002C D06C 0046 D06C 004A 3940 0028 4E75

at_011ACE:                                      | drift_left_start
        move.l  #0x011ad4,(%a4)                 | handler := drift_left_step
|@ words 011ACE 28BC 0001 1AD4
at_011AD4:                                      | drift_left_step
        subi.l  #0x4000,32(%a4)                 | a quarter pixel left
        rts
|@ words 011AD4 04AC 0000 4000 0020 4E75

at_011ADE:                                      | report_to_parent_start
        clr.l   32(%a4)                         | pos_x
        clr.l   36(%a4)                         | pos_y
        clr.l   40(%a4)                         | height
        clr.l   44(%a4)                         | base height
        move.l  #0x011af4,(%a4)                 | handler := report_to_parent_step
|@ words 011ADE 42AC 0020 42AC 0024 42AC 0028 42AC 002C 28BC 0001 1AF4
at_011AF4:                                      | report_to_parent_step
        movea.w 10(%a4),%a3                     | parent
        adda.l  #0x100000,%a3
        .word   0x6100, 0xecc4                  | bsr.w slot_position_test
|@ decode 011AFE "BSR.W $0107C4"
|@ words 011AF4 366C 000A D7FC 0010 0000 6100 ECC4
|@ chosen 011AF4 10 : the parent load as MOVEA.W and ADDA.L (LEA of $100000 and ADDA.W fill as much)
|@ chosen 011AFE 2 : BSR.W for the call (JSR (d16,PC) has the same length, displacement and time)
at_011B02:
        rts
|@ words 011B02 4E75
| The 10 bytes from $011B04 are never run and not known: left unplaced.

        .section .at_011B0E,"ax"
at_011B0E:                                      | slide_in_start
        move.l  #0x02200000,32(%a4)             | x = 544.0
|@ words 011B0E 297C 0220 0000 0020
|@ inside 011B10 011B0E
|@ decode 011B10 "ANDI.B #$00,-(A0)"
|@ inside 011B12 011B0E
|@ decode 011B12 "ORI.B #$20,D0"
|@ inside 011B14 011B0E
|@ decode 011B14 "ORI.B #$AC,-(A0)"
at_011B16:                                      | slide_in_start_resume
        clr.l   48(%a4)                         | no step until another task sets one
        move.l  #0x011b20,(%a4)                 | handler := slide_in_step
|@ words 011B16 42AC 0030 28BC 0001 1B20
|@ inside 011B18 011B16
|@ decode 011B18 "ORI.B #$BC,$1(A0,D0.W)"
|@ inside 011B1E 011B1A
|@ decode 011B1E "MOVE.B -(A0),-(A5)"
at_011B20:                                      | slide_in_step
        move.l  48(%a4),%d0
at_011B24:                                      | slide_in_step_resume
        add.l   %d0,32(%a4)
        cmpi.w  #160,32(%a4)                    | integer x still above 160: keep sliding
        ble.w   at_011B34
        rts
|@ words 011B20 202C 0030 D1AC 0020 0C6C 00A0 0020 6F00 0004 4E75
|@ chosen 011B28 10 : the compare of the word in memory and a word branch over the return (a compare in D0 and a short branch fill as much)
at_011B34:
        move.w  #0x01ff,90(%a4)                 | display_attr
        move.l  #0x011b40,(%a4)                 | handler := slide_step, and its step at once
|@ words 011B34 397C 01FF 005A 28BC 0001 1B40
at_011B40:                                      | slide_step
        move.l  48(%a4),%d0
        add.l   %d0,32(%a4)
        rts
|@ words 011B40 202C 0030 D1AC 0020 4E75
