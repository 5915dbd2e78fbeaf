| Orbit trio: an undrawn centre that drifts left for three timed phases and creates three
| orbiters that circle it. The orbiters read the centre through TaskBlock.parent each pass;
| the centre's group_state byte (+129) tells them when to switch to their late handler and
| when to remove themselves.
| Calls: random_byte $072E80, create_task $00126E, init_object_from_record $0121C0,
| set_object_action $00E9DC, multiply_by_sine $072B90, multiply_by_cosine $072B8C,
| update_object $00E9F8, add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_015476,"ax"
at_015476:                                      | orbit_trio_create
        clr.b   0x80(%a5)                       | $108080
        move.l  -0x75e0(%a5),%d0                | scroll_x
        addi.l  #0x01e00000,%d0                 | 480.0 to the right of the view's left edge
        move.l  %d0,32(%a4)                     | pos_x
        jsr     0x72e80.l                       | random_byte
at_01548E:
        andi.w  #0x001f,%d0
        addi.w  #16,%d0
        move.w  %d0,36(%a4)                     | pos_y integer word: depth 16 to 47
        clr.l   40(%a4)                         | height
        clr.l   52(%a4)                         | vel_x
        move.l  #0xfffe8000,52(%a4)             | vel_x -1.5
        move.l  #0x00080000,64(%a4)             | speed_x: orbit radius 8.0
        clr.b   129(%a4)                        | group_state: running
        lea     0x15546.l,%a6                   | orbiter_create_1
        move.w  #0x6311,%d7
        move.l  %a4,%d6                         | the centre is the orbiters' parent
        jsr     0x126e.l                        | create_task
at_0154C8:
        lea     0x1556a.l,%a6                   | orbiter_create_2
        move.w  #0x6312,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0154DA:
        lea     0x155b6.l,%a6                   | orbiter_create_3
        move.w  #0x6314,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0154EC:
        move.w  #240,22(%a4)                    | countdown: phase 1
        move.l  #0x154f8,(%a4)                  | handler := orbit_centre_step
at_0154F8:                                      | orbit_centre_step
        subq.w  #1,22(%a4)
        bcc.w   at_015536                       | phase 1 goes on: turn and move
        move.w  #64,22(%a4)                     | phase 2
at_015506:
        move.l  #0x1550c,(%a4)                  | handler := orbit_centre_step_2
at_01550C:                                      | orbit_centre_step_2
        subq.w  #1,22(%a4)
        bcc.w   at_01552E                       | phase 2 goes on: widen, turn and move
        move.b  #1,129(%a4)                     | group_state: the last phase
        move.w  #32,22(%a4)                     | phase 3
        move.l  #0x15526,(%a4)                  | handler := orbit_centre_step_3
at_015526:                                      | orbit_centre_step_3
        subq.w  #1,22(%a4)
        .word   0x6500, 0x060a                  | bcs.w $015B36: phase 3 is over
at_01552E:
        addi.l  #0x00004000,64(%a4)             | speed_x: the radius grows by 0.25
at_015536:
        addi.b  #8,128(%a4)                     | orbit_angle
        move.l  52(%a4),%d0                     | vel_x
at_015540:                                      | orbit_centre_move_tail
        add.l   %d0,32(%a4)                     | pos_x
        rts
|@ words 0154F8 536C 0016 6400 0038
|@ words 01550C 536C 0016 6400 001C
|@ words 015526 536C 0016 6500 060A
|@ decode 01552A "BCS.W $015B36"
|@ words 015536 062C 0008 0080
|@ chosen 015476 2 : CLR.B rather than SF.B for the byte $108080 (same length; the MOVE.L after it sets the flags)
|@ chosen 01547E 2 : ADDI.L rather than ADD.L # (same length and time)
|@ chosen 01548E 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 015492 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 01549A 8 : with $0154B2 and $0154B6, the room up to $0154C8: the clears as CLR.L and CLR.B and the first creation's handler by LEA abs.L with a JSR abs.L, as the next two creations have them (a MOVE.L #0 or MOVE.B #0 clear with a PC-relative LEA or a JSR abs.W is as long)
|@ chosen 0154B2 2 : see $01549A (CLR.B rather than SF.B or MOVE.B #0)
|@ chosen 0154B6 18 : see $01549A (LEA abs.L rather than MOVEA.L # or LEA (d16,PC); the call's width)
|@ chosen 0154C8 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 0154DA 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 0154F8 8 : the first phase's decrement and test: SUBQ.W with BCC.W (SUBI.W with BCC.S is as long up to $015500)
|@ chosen 01552C 2 : the displacement to the centre's end, placed at $015B36

| The three orbiter constructors: one code with three sets of constants.
        .section .at_015546,"ax"
at_015546:                                      | orbiter_create_1
        move.l  #0x00040000,72(%a4)             | gravity: vertical amplitude 4.0
        move.l  #0,64(%a4)                      | speed_x: extra radius 0
        move.l  #0x00080000,130(%a4)            | orbit_base_height 8.0
        clr.b   128(%a4)                        | orbit_angle: phase 0
        move.l  #0x155dc,(%a4)                  | handler := orbiter_init
        rts
at_01556A:                                      | orbiter_create_2
        move.l  #0x00040000,72(%a4)
        move.l  #0x00060000,64(%a4)             | extra radius 6.0
        move.l  #0x00180000,130(%a4)            | base height 24.0
        move.b  #0x60,128(%a4)                  | phase $60
        move.l  #0x155dc,(%a4)
        rts
|@ chosen 01555E 2 : CLR.B rather than SF.B for the phase (the room up to $01556A leaves the 8-byte MOVE.L #0 for the extra radius)

        .section .at_0155B6,"ax"
at_0155B6:                                      | orbiter_create_3
        move.l  #0x00040000,72(%a4)
        move.l  #0x00080000,64(%a4)             | extra radius 8.0
        move.l  #0x00200000,130(%a4)            | base height 32.0
        move.b  #0xa0,128(%a4)                  | phase $A0
        move.l  #0x155dc,(%a4)
        rts
at_0155DC:                                      | orbiter_init
        lea     0x15bca-0x155de(%pc),%a0        | orbiter_init_record
        .word   0x4eba, 0xcbde                  | jsr init_object_from_record(pc)
at_0155E4:
        move.w  #0x0054,%d0
at_0155E8:                                      | orbiter_action_call
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0155F4:                                      | orbiter_follow
        move.l  #0x155fa,(%a4)                  | handler := orbiter_step
at_0155FA:                                      | orbiter_step
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the centre's block
        tst.b   129(%a3)                        | its group_state
        beq.w   at_01562A
        move.b  #0x84,117(%a4)                  | flags_117
        move.l  #0x15618,(%a4)                  | handler := orbiter_step_late
at_015618:                                      | orbiter_step_late
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        tst.b   129(%a3)
        .word   0x6b00, 0x051c                  | bmi.w $015B44: the centre has ended
at_01562A:
        move.l  32(%a3),32(%a4)                 | pos_x := the centre's
        move.l  36(%a3),36(%a4)                 | pos_y := the centre's
        move.l  72(%a4),%d0                     | vertical amplitude
        move.b  128(%a3),%d1
        add.b   128(%a4),%d1                    | the centre's angle plus the phase
        jsr     0x72b90.l                       | multiply_by_sine
at_015648:
        add.l   130(%a4),%d0                    | orbit_base_height
        move.l  %d0,40(%a4)                     | height
        move.l  64(%a4),%d0
        add.l   64(%a3),%d0                     | own extra radius plus the centre's radius
        move.b  128(%a3),%d1
        add.b   128(%a4),%d1                    | the same angle again
        jsr     0x72b8c.l                       | multiply_by_cosine
at_015666:
        add.l   %d0,32(%a4)                     | pos_x
        jsr     0xe9f8.l                        | update_object
at_015670:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015676:
        rts
|@ decode 0155DC "LEA $5EC(PC),A0"          | $15BCA
|@ decode 0155E0 "JSR -$3422(PC)"
|@ words 0155E8 08EC 0006 007F
|@ inside 0155EA 0155E8
|@ decode 0155EA "ORI.B #$7F,D6"
|@ decode 015626 "BMI.W $015B44"
|@ chosen 0155FA 10 : the centre's block as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long)
|@ chosen 015604 8 : the zero test of group_state: TST.B with BEQ.W (CMPI.B #0 with BEQ.S is as long up to $01560C)
|@ chosen 015618 10 : the centre's block, as at $0155FA
|@ chosen 015628 2 : the displacement to the orbiter's end, placed at $015B44

| The ends that the group objects share, after the hoppers' code: a leader that ends tells its
| followers so through group_state; a follower only removes itself.
        .section .at_015B36,"ax"
at_015B36:                                      | a group leader ends
        move.b  #0xff,129(%a4)                  | group_state: ended
at_015B3C:
        move.l  #0x1326,(%a4)                   | handler := remove_task
        rts
at_015B44:                                      | a follower ends
        move.l  #0x1326,(%a4)                   | handler := remove_task
        rts
|@ chosen 015B36 14 : the group leader's end in the room between the hoppers' RTS at $015B36 and the follower's end at $015B44 (which the looping pair's decode at $0157F2 places); the word branches of the orbit centre and the hopper leader land on it
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 015516 1 ignored : the unused high byte of the byte immediate word
|@ chosen 015538 1 ignored : the unused high byte of the byte immediate word
|@ chosen 015584 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0155D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01560E 1 ignored : the unused high byte of the byte immediate word
