| Looping pair: a leader and its twin fly the same path: a sinking dash to the left, one loop
| of radius 32 around the point where the sinking stopped, then a rising exit to the left.
| The twin waits ten passes, sets itself up 8 higher from the same record and takes the
| leader's depth once, at its start.
| Calls: create_task $00126E, init_object_from_record $0121C0, random_byte $072E80,
| set_object_action $00E9DC, gravity_step $00EFCE, multiply_by_sine $072B90,
| update_object $00E9F8, add_object_to_display_list $0024EE, remove_task $001326.

        .section .at_015680,"ax"
at_015680:                                      | pair_leader_create
        lea     0x156b4.l,%a6                   | pair_twin_create
        move.w  #0x6311,%d7
        move.l  %a4,%d6                         | the leader is the twin's parent
        jsr     0x126e.l                        | create_task
at_015692:
        lea     0x15be6-0x15694(%pc),%a0        | pair_init_record
        .word   0x4eba, 0xcb28                  | jsr init_object_from_record(pc)
at_01569A:
        jsr     0x72e80.l                       | random_byte
at_0156A0:
        andi.w  #0x001f,%d0
        addi.w  #16,%d0
        move.w  %d0,36(%a4)                     | pos_y integer word: depth 16 to 47
        move.l  #0x15710,(%a4)                  | handler := pair_action_start
        rts
at_0156B4:                                      | pair_twin_create
        move.w  #10,22(%a4)                     | countdown: the start delay
        move.l  #0x156c0,(%a4)                  | handler := pair_twin_wait
at_0156C0:                                      | pair_twin_wait
        subq.w  #1,22(%a4)
        bcc.w   at_0156FE                       | still waiting
        lea     0x15be6-0x156ca(%pc),%a0        | pair_init_record
        jsr     0x121c0.l                       | init_object_from_record
at_0156D2:
        addq.w  #8,40(%a4)                      | height integer word: 8 above the record's
        move.l  #0x15700,(%a4)                  | handler := pair_twin_start
        rts
|@ decode 015692 "LEA $552(PC),A0"          | $15BE6
|@ decode 015696 "JSR -$34D8(PC)"
|@ decode 0156C8 "LEA $51C(PC),A0"          | $15BE6
|@ chosen 015680 2 : LEA abs.L rather than MOVEA.L #imm (same length and time; with the long JSR the only forms that fill the room to $015692)
|@ chosen 015696 2 : the call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 0156A0 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0156A4 2 : ADDI.W rather than ADD.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 0156C0 18 : the wait's decrement, test and call: SUBQ.W with BCC.W to the RTS at $0156FE and JSR abs.L (SUBQ.W with BCS.S over an RTS of its own, or SUBI.W with a short branch and a PC-relative call, fill the room to $0156D2 as well)
|@ chosen 0156D2 4 : ADDQ.W #8 rather than ADDI.W #8 (two bytes longer; no stated address follows the RTS before $0156FC)

| The word before the RTS: entered on its own it is SUBQ.B #3,-(A0). The instruction it ends
| is not run by any path here and is left out.
        .section .at_0156FC,"ax"
at_0156FC:
        .word   0x5720
at_0156FE:
        rts
at_015700:                                      | pair_twin_start
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the leader's block
        move.l  36(%a3),36(%a4)                 | pos_y := the leader's
at_015710:                                      | pair_action_start
        move.w  #0x0054,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015720:                                      | pair_launch
        move.l  -0x75e0(%a5),%d0                | scroll_x
        add.l   %d0,32(%a4)                     | pos_x: the record's X in the world
        move.l  #0xfffe0000,68(%a4)             | vspeed -2.0
        move.l  #0xfffffc00,72(%a4)             | gravity -1/64: the sinking slows
        move.l  #0xfffd8000,52(%a4)             | vel_x -2.5
        move.l  #0x15746,(%a4)                  | handler := pair_descent_step
at_015746:                                      | pair_descent_step
        jsr     0xefce.l                        | gravity_step
at_01574C:
        tst.l   68(%a4)                         | vspeed
        beq.w   at_015762                       | the sinking has stopped
        jsr     0xe9f8.l                        | update_object
at_01575A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015760:
        rts
at_015762:
        clr.l   60(%a4)                         | vel_height
        move.l  32(%a4),128(%a4)                | loop_anchor_x
        move.l  40(%a4),132(%a4)                | loop_anchor_height
        move.w  #0x00c0,22(%a4)                 | countdown: the loop angle starts at $C0
        move.l  #0x1577e,(%a4)                  | handler := pair_loop_step
at_01577E:                                      | pair_loop_step
        move.l  #0x00200000,%d0                 | radius 32.0
        move.w  22(%a4),%d1                     | angle
        jsr     0x72b90.l                       | multiply_by_sine
at_01578E:
|@ words 0156FC 5720 4E75
|@ decode 0156FC "SUBQ.B #3,-(A0)"
|@ words 015772 397C 00C0 0016 28BC 0001 577E
|@ inside 015776 015772
|@ decode 015776 "ORI.B #$BC,(A6)"
|@ decode 01577A "ORI.B #$7E,D1"
|@ chosen 015700 10 : the leader's block as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long)
|@ chosen 015714 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01574C 14 : the descent's zero test: TST.L with BEQ.W and JSR abs.L (CMPI.L #0 with BEQ.S and a PC-relative call fill the room to $01575A as well)

| The exit phase: entered on the decrement's second word, its bytes run as ORI.B #0,(A6)
| and BCHG D1,(A2) before the call.
        .section .at_0157EC,"ax"
at_0157EC:                                      | pair_exit_step
        subq.w  #1,22(%a4)
        .word   0x6500, 0x0352                  | bcs.w $015B44: the exit phase is over
        jsr     0xefce.l                        | gravity_step: the object rises
at_0157FA:
        jsr     0xe9f8.l                        | update_object
at_015800:                                      | pair_exit_display
        jsr     0x24ee.l                        | add_object_to_display_list
at_015806:
        rts
|@ words 0157EC 536C 0016 6500 0352
|@ inside 0157EE 0157EC
|@ decode 0157EE "ORI.B #$00,(A6)"
|@ decode 0157F2 "BCHG D1,(A2)"
|@ decode 0157F0 "BCS.W $015B44"
|@ inside 0157FC 0157FA
|@ decode 0157FC "ORI.B #$F8,D0"
