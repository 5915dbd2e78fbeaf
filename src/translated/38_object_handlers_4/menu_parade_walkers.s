| Menu parade walkers: one pixel a pass leftwards on the top row (depth 8.0, facing $80) until x
| reaches -32, then rightwards on the bottom row (depth 176.0, facing 0) until x reaches 352, and
| round again; a row change turns, moves and draws the walker in the same pass. While the
| controller (the parent) holds its pose signal (+128 = 36) the walker stands and plays the pose
| action of its kind; when the signal drops it plays its walking action again and returns to the
| row handler it left (kept in +12 through set_task_handler).
| Calls: set_velocity_x_from_speed $00EFA2, update_object $00E9F8, add_object_to_display_list
| $0024EE, set_object_action $00E9DC, set_task_handler $0012E8.

        .section .at_01C85C,"ax"
at_01C85C:                                      | parade_walker_start
        move.l  #0x10000,64(%a4)                | speed 1.0
        tst.b   88(%a4)
        bmi.w   at_01C872                       | facing left: the top row
        beq.w   at_01C8BC                       | facing right: the bottom row
        rts                                     | any other facing byte: never starts
at_01C872:                                      | turn to the top row
        move.b  #0x80,88(%a4)
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01C87E:                                      | top-row set-up
        move.l  #0x80000,36(%a4)                | depth 8.0
        move.l  #0x1c88c,(%a4)                  | parade_walker_top_row, run at once
at_01C88C:                                      | parade_walker_top_row
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        cmpi.w  #36,128(%a3)
        beq.w   at_01C8FC                       | pose
        cmpi.w  #-32,32(%a4)
        ble.w   at_01C8B8                       | off the left edge: turn
        jsr     0xe9f8.l                        | update_object
at_01C8B0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01C8B6:
        rts
at_01C8B8:                                      | turn to the bottom row
        clr.b   88(%a4)
at_01C8BC:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01C8C2:                                      | bottom-row set-up
        move.l  #0xb00000,36(%a4)               | depth 176.0
        move.l  #0x1c8d0,(%a4)                  | parade_walker_bottom_row, run at once
at_01C8D0:                                      | parade_walker_bottom_row
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        cmpi.w  #36,128(%a3)
        beq.w   at_01C8FC                       | pose
        cmpi.w  #352,32(%a4)
        bge.w   at_01C872                       | off the right edge: turn
        jsr     0xe9f8.l                        | update_object
at_01C8F4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01C8FA:
        rts
at_01C8FC:                                      | pose start
        clr.l   52(%a4)                         | stand still
at_01C900:
        lea     0x1c98e-0x1c902(%pc),%a0        | parade_pose_actions
at_01C904:
        move.w  128(%a4),%d0                    | parade_walker_kind
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C91A:
        move.l  #0x1c928,%d0                    | parade_walker_pose
        move.l  (%a4),%d1                       | back to this row afterwards
        jsr     0x12e8.l                        | set_task_handler, returning into the pose body
at_01C928:                                      | parade_walker_pose
        jsr     0xe9f8.l                        | update_object
at_01C92E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01C934:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the controller
        cmpi.w  #36,128(%a3)
        beq.w   1f                              | still posing
        lea     0x1c96e-0x1c94a(%pc),%a0        | parade_walk_actions
        move.w  128(%a4),%d0
        add.w   %d0,%d0
        move.w  0(%a0,%d0.w),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C962:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_01C968:
        move.l  12(%a4),(%a4)                   | the row handler again from the next pass
1:      rts
|@ words 01C8FC 42AC 0034 41FA 008C
|@ inside 01C8FE 01C8FC
|@ decode 01C8FE "ORI.B #$FA,-116(A4,D0.W)"
|@ chosen 01C864 12 : TST.B with BMI.W and BEQ.W over an RTS against CMPI.B #0 with one of the branches short (same length to $01C872)
|@ chosen 01C88C 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01C8A2 2 : CMPI.W #-32 with BLE.W against #-31 with BLT.W
|@ chosen 01C8A6 1 : BLE.W against BLT.W with #-31
|@ chosen 01C8B8 2 : CLR.B rather than SF.B (same length)
|@ chosen 01C8D0 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01C8E6 2 : CMPI.W #352 with BGE.W against #351 with BGT.W
|@ chosen 01C8EA 1 : BGE.W against BGT.W with #351
|@ chosen 01C908 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01C90E 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C934 10 : MOVEA.W/ADDA.L #imm rather than LEA abs.L/ADDA.W of +10 (same length and effect)
|@ chosen 01C944 8 : BEQ.W with LEA (d16,PC) of the walk table against BEQ.S with LEA abs.L (same length)
|@ chosen 01C950 2 : ADD.W rather than LSL.W #1 or ASL.W #1
|@ chosen 01C956 4 : BSET #6 rather than ORI.B #$40 (same length)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01C874 1 ignored : the unused high byte of the byte immediate word
