| Leader with two hoppers: the leader moves left with one action for a set time, then plays a
| second action to its end and removes itself; two hoppers keep a fixed distance behind it and
| bounce. The leader's group_state byte (+129) tells them when its last phase starts and ends.
| The leader's constructors (two sets of depth, speed and countdown) lie before $0159BE.
| Calls: create_task $00126E, add_stage_scroll_x $0188A8, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE, init_object_from_record $0121C0,
| multiply_by_sine $072B90, remove_task $001326.

        .section .at_0159BE,"ax"
at_0159BE:                                      | hopper_leader_start
        clr.b   129(%a4)                        | group_state: running
        lea     0x15a4e.l,%a6                   | hopper_create_a
        move.w  #0x6213,%d7
        move.l  %a4,%d6                         | the leader is the hoppers' parent
        jsr     0x126e.l                        | create_task
at_0159D4:
        lea     0x15a90.l,%a6                   | hopper_create_b
        move.w  #0x6214,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0159E6:
        moveq   #0,%d0                          | the first layer-scroll long
        jsr     0x188a8.l                       | add_stage_scroll_x
at_0159EE:
        move.w  #0x0071,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0159FE:
        move.l  #0x15a04,(%a4)                  | handler := hopper_leader_step
at_015A04:                                      | hopper_leader_step
        subq.w  #1,22(%a4)
        bcs.w   at_015A1A                       | the first phase is over
        jsr     0xe9f8.l                        | update_object
at_015A12:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015A18:
        rts
at_015A1A:
        move.b  #1,129(%a4)                     | group_state: the last phase
        move.w  #0x0072,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015A30:
        move.l  #0x15a36,(%a4)                  | handler := hopper_leader_end_step
at_015A36:                                      | hopper_leader_end_step
        btst    #7,126(%a4)                     | the second action has ended
        .word   0x6600, 0x00f8                  | bne.w $015B36: group_state := $FF and remove
        jsr     0xe9f8.l                        | update_object
at_015A46:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015A4C:
        rts
|@ decode 015A3C "BNE.W $015B36"
|@ chosen 0159BE 22 : the room up to $0159D4: CLR.B and the first creation's handler by LEA abs.L with a JSR abs.L, as the second creation has them (SF.B against CLR.B; MOVE.B #0 with a PC-relative LEA or a JSR abs.W is as long)
|@ chosen 0159D4 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen 0159E6 2 : MOVEQ #0 rather than CLR.L D0 (same length and time)
|@ chosen 0159F2 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015A04 8 : the countdown's decrement and test: SUBQ.W with BCS.W (SUBI.W with BCS.S is as long up to $015A0C)
|@ chosen 015A24 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015A3C 2 : the displacement to the leader's end, placed at $015B36 (no room for it before $015A4E)

| The two hoppers: one code with two sets of constants. A3 holds the leader's block across
| both calls.
at_015A4E:                                      | hopper_create_a
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the leader's block
        lea     0x15bf4-0x15a5a(%pc),%a0        | hopper_init_record
        .word   0x4eba, 0xc762                  | jsr init_object_from_record(pc)
at_015A60:
        move.w  #0x0070,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015A70:
        move.l  36(%a3),36(%a4)                 | pos_y := the leader's
        addq.w  #4,36(%a4)                      | 4 deeper
        move.l  #0x00580000,64(%a4)             | speed_x: 88 behind the leader
        move.b  #0x40,22(%a4)                   | hop_angle: the top of the hop
        move.l  #0x15acc,(%a4)                  | handler := hopper_follow
        rts
at_015A90:                                      | hopper_create_b
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        lea     0x15bf4-0x15a9c(%pc),%a0        | hopper_init_record
        .word   0x4eba, 0xc720                  | jsr init_object_from_record(pc)
at_015AA2:
        move.w  #0x0054,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015AB2:
        move.l  36(%a3),36(%a4)                 | pos_y := the leader's
        move.l  #0x00600000,64(%a4)             | speed_x: 96 behind the leader
        clr.b   22(%a4)                         | hop_angle: on the ground
        move.l  #0x15acc,(%a4)                  | handler := hopper_follow
        rts
at_015ACC:                                      | hopper_follow
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the leader's block
        tst.b   129(%a3)                        | its group_state
        beq.w   at_015AFC
        move.b  #0x84,117(%a4)                  | flags_117
        move.l  #0x15aea,(%a4)                  | handler := hopper_step_late
at_015AEA:                                      | hopper_step_late
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        tst.b   129(%a3)
        .word   0x6b00, 0x004a                  | bmi.w $015B44: the leader has ended
at_015AFC:
        move.w  32(%a3),32(%a4)                 | pos_x integer word := the leader's
        move.w  64(%a4),%d0                     | speed_x integer word: the distance
        sub.w   %d0,32(%a4)
        move.l  #0x000c0000,%d0                 | hop height 12.0
        move.b  22(%a4),%d1                     | hop_angle
        jsr     0x72b90.l                       | multiply_by_sine
at_015B1A:
        move.l  %d0,40(%a4)                     | height
        addq.b  #2,22(%a4)
        andi.b  #0x7f,22(%a4)                   | hop_angle stays below $80: the sine is never negative
        jsr     0xe9f8.l                        | update_object
at_015B2E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015B34:
        rts
|@ decode 015A58 "LEA $19A(PC),A0"          | $15BF4
|@ decode 015A5C "JSR -$389E(PC)"
|@ decode 015A9A "LEA $158(PC),A0"          | $15BF4
|@ decode 015A9E "JSR -$38E0(PC)"
|@ decode 015AF8 "BMI.W $015B44"
|@ chosen 015A4E 10 : the leader's block as MOVEA.W 10(A4),A3 then ADDA.L #$100000 (MOVEA.L #$100000 then ADDA.W 10(A4) is as long)
|@ chosen 015A5C 2 : the call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 015A64 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015A90 10 : the leader's block, as at $015A4E
|@ chosen 015A9E 2 : the call's opcode, as at $015A5C
|@ chosen 015AA6 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 015AC0 2 : CLR.B rather than SF.B for the angle (the room up to $015ACC leaves no MOVE.B #0)
|@ chosen 015ACC 10 : the leader's block, as at $015A4E
|@ chosen 015AD6 8 : the zero test of group_state: TST.B with BEQ.W (CMPI.B #0 with BEQ.S is as long up to $015ADE)
|@ chosen 015AEA 10 : the leader's block, as at $015A4E
|@ chosen 015AFA 2 : the displacement to a follower's end at $015B44 (the leader's end at $015B36 ends in the same two instructions from $015B3C)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 015A1C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 015A38 1 ignored : the unused high byte of the bit number word
|@ chosen 015A84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 015AE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 015B24 1 ignored : the unused high byte of the byte immediate word
