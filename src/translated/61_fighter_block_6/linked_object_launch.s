| The linked object's launch ($04C804), which the two-phase move hands to the object at the
| fighter's +152: attached to its owner with offset row $17, sound $1A4F, action $31, thrown up
| (gravity 0.28125, vertical speed 2.25, 3.0 along the facing), +167 cleared, four child tasks
| ($04CA18, $04CA22, $04CA2C, $04CA36) and the first bounce ($04C898) with its first gravity
| step. $04C800 enters through the address words of the JMP in front of it (ORI.B #$FE,D4).
| Task block: handler +0, vspeed +68, gravity +72, vel_x +52, object_flags +127, +167, +188.
| Services: reset_motion_and_attach_to_owner $04693C, queue_sound_command $075302,
| set_object_action $00E9DC, set_velocity_x_by_facing $00EFA6, create_task $00126E,
| gravity_step $00EFCE.

        .include "block_6_steps.inc"

        .section .at_04C804,"ax"
at_04C804:                                      | the launch
        move.w  #0x0017,188(%a4)                | offset row of the attachment
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04C810:
        move.w  #0x1a4f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C81A:
        action_change 0x31
at_04C82A:
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00024000,68(%a4)             | vspeed 2.25
        move.l  #0x00030000,%d0                 | 3.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04C846:
        clr.b   167(%a4)
at_04C84A:                                      | four children, this object their parent
        .word   0x4dfa, 0x01cc                  | lea $04CA18(pc),a6
|@ decode 04C84A "LEA $1CC(PC),A6"
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_04C85C:
        .word   0x4dfa, 0x01c4                  | lea $04CA22(pc),a6
|@ decode 04C85C "LEA $1C4(PC),A6"
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04C86E:
        .word   0x4dfa, 0x01bc                  | lea $04CA2C(pc),a6
|@ decode 04C86E "LEA $1BC(PC),A6"
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04C880:
        .word   0x4dfa, 0x01b4                  | lea $04CA36(pc),a6
|@ decode 04C880 "LEA $1B4(PC),A6"
        clr.w   %d7
        ori.w   #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_04C892:
        move.l  #0x0004c898,(%a4)
|@ words 04C804 397C 0017 00BC
|@ cycles 04C804 16
|@ path 04C800 to exit = 44 3                   | ORI.B #$FE,D4 and the MOVE.W [2/24], the JSR
|@ path 04C804 to exit = 36 2
|@ path 04C810 to exit = 28 2
|@ path 04C81A to exit = 48 3
|@ path 04C82A to exit = 80 4
|@ path 04C846 to exit = 60 6                   | CLR.B [1/16], the first child [5/44]
|@ path 04C85C to exit = 44 5
|@ path 04C86E to exit = 44 5
|@ path 04C880 to exit = 44 5
|@ path 04C892 to exit = 40 2
|@ chosen 04C84A 12 : A6, D7.w and D6 in four instructions of 24 cycles: LEA (d16,PC), CLR.W with ORI.W for the priority and MOVE.L A4,D6 last, the order of the first three and ORI against ADDI or EORI open
|@ chosen 04C85C 12 : the same four instructions
|@ chosen 04C86E 12 : the same four instructions
|@ chosen 04C880 12 : the same four instructions
