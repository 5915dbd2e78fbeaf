| Menu parade controller: created by the settings menu (priority $9800), it creates the twelve
| walkers in its first pass (priorities $9811-$981C, itself as parent) and then draws a random byte
| every pass; a byte of $84 raises the pose signal (+128 := 36) for 151 passes, counted down in +22
| from 150. Each walker constructor initialises the object from its record, stores its kind in
| +128, starts its first action and leaves parade_walker_start ($01C85C) as the next handler.
| Calls: create_task $00126E, random_byte $072E80, init_object_from_record $0121C0,
| set_object_action $00E9DC.

        .section .at_01C4CA,"ax"
at_01C4CA:                                      | parade_controller
        lea     0x1c604-0x1c4cc(%pc),%a6        | walker constructor 1
        nop
        move.w  #0x9811,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C4DC:
        lea     0x1c62c-0x1c4de(%pc),%a6        | walker constructor 2
        nop
        move.w  #0x9812,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C4EE:
        lea     0x1c654-0x1c4f0(%pc),%a6        | walker constructor 3
        nop
        move.w  #0x9813,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C500:
        lea     0x1c67c-0x1c502(%pc),%a6        | walker constructor 4
        nop
        move.w  #0x9814,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C512:
        lea     0x1c6a4-0x1c514(%pc),%a6        | walker constructor 5
        nop
        move.w  #0x9815,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C524:
        lea     0x1c6cc-0x1c526(%pc),%a6        | walker constructor 6
        nop
        move.w  #0x9816,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C536:
        lea     0x1c6f4-0x1c538(%pc),%a6        | walker constructor 7
        nop
        move.w  #0x9817,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C548:
        lea     0x1c71c-0x1c54a(%pc),%a6        | walker constructor 8
        nop
        move.w  #0x9818,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C55A:
        lea     0x1c744-0x1c55c(%pc),%a6        | walker constructor 9
        nop
        move.w  #0x9819,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C56C:
        lea     0x1c76c-0x1c56e(%pc),%a6        | walker constructor 10
        nop
        move.w  #0x981a,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C57E:
        lea     0x1c794-0x1c580(%pc),%a6        | walker constructor 11
        nop
        move.w  #0x981b,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C590:
        lea     0x1c7bc-0x1c592(%pc),%a6        | walker constructor 12
        nop
        move.w  #0x981c,%d7
        move.l  %a4,%d6                         | parent: the controller
        jsr     0x126e.l                        | create_task
at_01C5A2:                                      | parade_pose_reset
        clr.w   128(%a4)                        | parade_pose_signal down
        move.l  #0x1c5ac,(%a4)                  | parade_pose_wait, run at once
at_01C5AC:                                      | parade_pose_wait
        jsr     0x72e80.l                       | random_byte
at_01C5B2:
        cmpi.b  #0x84,%d0
        beq.w   1f
        rts
1:      move.w  #36,128(%a4)                    | parade_pose_signal up
        move.w  #150,22(%a4)
        move.l  #0x1c5ce,(%a4)                  | parade_pose_hold, run at once
at_01C5CE:                                      | parade_pose_hold
        subq.w  #1,22(%a4)
        bcc.w   1f
        move.l  #0x1c5a2,(%a4)                  | parade_pose_reset from the next pass
1:      rts
|@ chosen 01C4CA 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C4DC 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C4EE 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C500 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C512 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C524 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C536 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C548 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C55A 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C56C 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C57E 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C590 6 : the handler into A6 by a PC-relative LEA with a NOP rather than LEA abs.L or MOVEA.L #imm (same length)
|@ chosen 01C5B2 2 : CMPI.B rather than CMP.B #imm (same length and time)
|@ chosen 01C5CE 16 : SUBQ.W with BCC.W over the store rather than SUBI.W #1 or a short branch: nothing states where the hold ends

        .section .at_01C604,"ax"
at_01C604:                                      | parade_walker_init, kind 14
        lea     0x1c9d8-0x1c606(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C60E:
        move.w  #14,128(%a4)                    | parade_walker_kind
at_01C614:
        move.w  #0x8e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C624:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C62C:                                      | parade_walker_init, kind 15
        lea     0x1c9e6-0x1c62e(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C636:
        move.w  #15,128(%a4)                    | parade_walker_kind
at_01C63C:
        move.w  #0x100,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C64C:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C654:                                      | parade_walker_init, kind 1
        lea     0x1c9f4-0x1c656(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C65E:
        move.w  #1,128(%a4)                    | parade_walker_kind
at_01C664:
        move.w  #0x47,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C674:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C67C:                                      | parade_walker_init, kind 2
        lea     0x1ca02-0x1c67e(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C686:
        move.w  #2,128(%a4)                    | parade_walker_kind
at_01C68C:
        move.w  #0x48,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C69C:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C6A4:                                      | parade_walker_init, kind 3
        lea     0x1ca10-0x1c6a6(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C6AE:
        move.w  #3,128(%a4)                    | parade_walker_kind
at_01C6B4:
        move.w  #0x49,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C6C4:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C6CC:                                      | parade_walker_init, kind 4
        lea     0x1ca1e-0x1c6ce(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C6D6:
        move.w  #4,128(%a4)                    | parade_walker_kind
at_01C6DC:
        move.w  #0x4a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C6EC:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C6F4:                                      | parade_walker_init, kind 5
        lea     0x1ca2c-0x1c6f6(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C6FE:
        move.w  #5,128(%a4)                    | parade_walker_kind
at_01C704:
        move.w  #0x4b,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C714:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C71C:                                      | parade_walker_init, kind 6
        lea     0x1ca3a-0x1c71e(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C726:
        move.w  #6,128(%a4)                    | parade_walker_kind
at_01C72C:
        move.w  #0x4c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C73C:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C744:                                      | parade_walker_init, kind 7
        lea     0x1ca48-0x1c746(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C74E:
        move.w  #7,128(%a4)                    | parade_walker_kind
at_01C754:
        move.w  #0x4d,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C764:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C76C:                                      | parade_walker_init, kind 8
        lea     0x1ca56-0x1c76e(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C776:
        move.w  #8,128(%a4)                    | parade_walker_kind
at_01C77C:
        move.w  #0x4e,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C78C:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C794:                                      | parade_walker_init, kind 9
        lea     0x1ca64-0x1c796(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C79E:
        move.w  #9,128(%a4)                    | parade_walker_kind
at_01C7A4:
        move.w  #0x4f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C7B4:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
at_01C7BC:                                      | parade_walker_init, kind 10
        lea     0x1ca72-0x1c7be(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01C7C6:
        move.w  #10,128(%a4)                    | parade_walker_kind
at_01C7CC:
        move.w  #0x50,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01C7DC:
        move.l  #0x1c85c,(%a4)                  | parade_walker_start from the next pass
        rts
|@ words 01C6FE 397C 0005 0080 303C 004B
|@ inside 01C700 01C6FE
|@ decode 01C700 "ORI.B #$80,D5"
|@ chosen 01C604 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C618 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C62C 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C640 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C654 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C668 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C67C 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C690 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C6A4 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C6B8 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C6CC 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C6E0 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C6F4 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C708 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C71C 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C730 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C744 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C758 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C76C 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C780 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C794 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C7A8 4 : BSET #6 rather than ORI.B #$40 (same length)
|@ chosen 01C7BC 10 : LEA (d16,PC) of the record with JSR abs.L rather than LEA abs.L or MOVEA.L #imm with JSR (d16,PC) or BSR.W (both 10 bytes to the return point)
|@ chosen 01C7D0 4 : BSET #6 rather than ORI.B #$40 (same length)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01C5B4 1 ignored : the unused high byte of the byte immediate word
