| apply_placement_record (also place_scene_figure) places a scene figure from the 8-byte row
| +128 of the table at A1: x and dx (pos_x := x + dx, fraction 0; speed_x := dx / 32 pixels per
| frame as 16.16, the low 11 bits 0), display attribute and action, which it starts. It returns
| with A1 past the row, D0 = the action and D1 = the speed; D7 is kept.
| start_pair_caption (also start_demo_message) starts the demonstration's caption: the message
| number is the byte of the table at $022A7E at (scene_fighter_index - 1) x 16 +
| (scene_second_index - 1), message set 0; then the message shows from its first character at
| once (count and delay 0).
| Services: set_object_action $00E9DC, start_screen_message $022BCC.

        .section .at_022A22,"ax"
at_022A22:                                      | apply_placement_record
        moveq   #0,%d1
        move.w  128(%a4),%d1                    | the row
        lsl.w   #3,%d1                          | 8 bytes a row
at_022A2A:
        adda.l  %d1,%a1
        move.w  (%a1)+,32(%a4)                  | x
        clr.w   34(%a4)                         | its fraction
        moveq   #0,%d1
        move.w  (%a1)+,%d1                      | dx
        add.w   %d1,32(%a4)
        swap    %d1                             | dx x 65536 ...
        asr.l   #5,%d1                          | ... / 32, sign kept
        move.l  %d1,64(%a4)                     | speed_x
        move.w  (%a1)+,90(%a4)                  | display attribute
        move.w  (%a1)+,%d0                      | the action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_022A56:
        rts
|@ path 022A22 to exit = 196 16
|@ path 022A2A to exit = 168 13
|@ path 022A56 to exit = 16 1
|@ chosen 022A4A 4 : bit 6 of +127 set by BSET, the form of the game's other constructors; ORI.B #$40 would take the same bytes and time

at_022A58:                                      | start_pair_caption
        move.w  -0x2966(%a5),%d1                | scene_fighter_index ($10569A)
        subq.w  #1,%d1
        move.w  -0x2964(%a5),%d0                | scene_second_index ($10569C)
        subq.w  #1,%d0
        lsl.w   #4,%d1                          | 16 a row
        add.w   %d1,%d0
        moveq   #0,%d7
        move.b  0x22a7e-0x22a6c(%pc,%d0.w),%d7  | the message number
        moveq   #0,%d6                          | message set 0
        jsr     0x22bcc-0x22a72(%pc)            | start_screen_message
|@ decode 022A6A "MOVE.B $12(PC,D0.W),D7"         | $022A7E
|@ decode 022A70 "JSR $15A(PC)"                    | $022BCC
at_022A74:
        clr.w   -0x2958(%a5)                    | screen_message_shown ($1056A8)
        clr.b   -0x2956(%a5)                    | screen_message_delay ($1056AA)
        rts
|@ chosen 022A58 38 : the stated steps in the forms that put the return point at $022A74 and the table at $022A7E (A5-relative globals, SUBQ, LSL.W #4, a PC-relative indexed byte read, MOVEQ clears, a PC-relative JSR, CLR of the two message fields)
        | $022A7E-$022B1D: the caption table, ROM data
