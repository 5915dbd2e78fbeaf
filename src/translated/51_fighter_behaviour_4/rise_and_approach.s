| Rise-and-approach state: linked to the object at +148, the fighter rises at 7.0 (action
| $01E9) until its height word reaches 300, is steered at 1.0 a pass toward a point 28 beside the
| object that +148's player_2_object names and, once there, is placed there each pass; while the
| holder's attach flag is set a 300-pass counter runs. Then it drops (gravity $8000, action
| $01F0) until the landing value is 0 or below, when the actor check and the release code at
| $03E838 take over.
| Task block: handler +0, pos_x +32, pos_y +36, height +40, vel_x +52, vel_height +60,
| vspeed +68, gravity +72, facing_flags +88, object_flags +127, input_counter +164,
| move_step +182, extra_vel_x +216; the holder's player_2_object +152 and attach_flag +160.
| Services: actor_set_byte_141_from_tables $062B8A, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, gravity_step $00EFCE,
| actor_check_bytes_137_141 $062E4C.

        .section .at_03D004,"ax"
at_03D004:                                      | rise_and_approach_1e9
        movea.l 148(%a4),%a3                    | the holder
        .word   0x6100, (0x3c43e-0x3d00a)&0xffff | bsr.w link_with_related_object
at_03D00C:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D012:
        move.l  #0x70000,60(%a4)                | rise at 7.0
        move.w  #0x1e9,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D02A:
        clr.b   182(%a4)                        | not there yet
        move.w  #300,164(%a4)                   | passes of the hold
        move.l  #0x3d03a,(%a4)
at_03D03A:                                      | rise_and_approach_handler
        cmpi.w  #300,40(%a4)                    | high enough?
at_03D040:
        blt.w   at_03D04E
        clr.l   60(%a4)                         | stop rising
        move.l  #0x3d04e,(%a4)
at_03D04E:                                      | rise_and_approach_hold_handler
        movea.l 148(%a4),%a3
        bsr.w   at_03D0F4                       | steer_beside_related
at_03D056:
        move.l  216(%a4),52(%a4)                | the steering speed
        tst.b   182(%a4)                        | there?
        beq.w   at_03D086
        movea.l 152(%a3),%a0                    | the other object
        move.w  32(%a0),32(%a4)
        move.w  36(%a0),36(%a4)
        move.w  #0x1c,%d0                       | 28 beside it
        tst.b   88(%a4)
        beq.w   at_03D082
        neg.w   %d0
at_03D082:
        add.w   %d0,32(%a4)
at_03D086:
        tst.b   160(%a3)                        | still attached?
        beq.w   at_03D0A4
        subq.w  #1,164(%a4)
        bcs.w   at_03D0A4                       | the counter was 0
        jsr     0xea14.l                        | update_fighter_object
at_03D09C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D0A2:
        rts
at_03D0A4:
        clr.l   60(%a4)                         | released: drop
        clr.l   52(%a4)
        move.l  #0x8000,72(%a4)
        clr.l   68(%a4)
        move.w  #0x1f0,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D0C8:
        move.l  #0x3d0ce,(%a4)
at_03D0CE:                                      | rise_and_approach_fall_handler
        jsr     0xefce.l                        | gravity_step
at_03D0D4:
        tst.l   %d0
        bgt.w   at_03D0E4
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D0E0:
        .word   0x6000, (0x3e838-0x3d0e2)&0xffff | bra.w the release code
at_03D0E4:
        jsr     0xea14.l                        | update_fighter_object
at_03D0EA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D0F0:
        rts
|@ words 03D004 266C 0094 6100 F434 4EB9 0006 2B8A 297C 0007 0000 003C 303C 01E9 08EC 0006 007F
|@ words 03D024 4EB9 0000 E9DC 422C 00B6 397C 012C 00A4 28BC 0003 D03A 0C6C 012C 0028 6D00 000C
|@ words 03D044 42AC 003C 28BC 0003 D04E 266C 0094 6100 00A0 296C 00D8 0034 4A2C 00B6 6700 0024
|@ words 03D064 206B 0098 3968 0020 0020 3968 0024 0024 303C 001C 4A2C 0058 6700 0004 4440 D16C 0020
|@ words 03D086 4A2B 00A0 6700 0018 536C 00A4 6500 0010 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03D0A4 42AC 003C 42AC 0034 297C 0000 8000 0048 42AC 0044 303C 01F0 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03D0C8 28BC 0003 D0CE 4EB9 0000 EFCE 4A80 6E00 000C 4EB9 0006 2E4C 6000 1756
|@ words 03D0E4 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D008 "BSR.W $03C43E" 18
|@ decode 03D0E0 "BRA.W $03E838" 10
|@ cycles 03D004 16
|@ cycles 03D012 24
|@ cycles 03D01A 8
|@ cycles 03D01E 20
|@ cycles 03D02A 16
|@ cycles 03D02E 16
|@ cycles 03D034 20
|@ cycles 03D03A 16
|@ cycles 03D040 10 t
|@ cycles 03D040 12 n
|@ cycles 03D044 24
|@ cycles 03D048 20
|@ cycles 03D04E 16
|@ cycles 03D052 18
|@ cycles 03D056 28
|@ cycles 03D05C 12
|@ cycles 03D060 10 t
|@ cycles 03D060 12 n
|@ cycles 03D064 16
|@ cycles 03D068 20
|@ cycles 03D06E 20
|@ cycles 03D074 8
|@ cycles 03D078 12
|@ cycles 03D07C 10 t
|@ cycles 03D07C 12 n
|@ cycles 03D080 4
|@ cycles 03D082 16
|@ cycles 03D086 12
|@ cycles 03D08A 10 t
|@ cycles 03D08A 12 n
|@ cycles 03D08E 16
|@ cycles 03D092 10 t
|@ cycles 03D092 12 n
|@ cycles 03D0A4 24
|@ cycles 03D0A8 24
|@ cycles 03D0AC 24
|@ cycles 03D0B4 24
|@ cycles 03D0B8 8
|@ cycles 03D0BC 20
|@ cycles 03D0C8 20
|@ cycles 03D0D4 4
|@ cycles 03D0D6 10 t
|@ cycles 03D0D6 12 n
|@ path 03D004 to exit = 34 2
|@ path 03D012 to exit = 72 4
|@ path 03D02A t to exit = 112 7
|@ path 03D02A n to exit = 158 9
|@ path 03D03A t to exit = 60 4
|@ path 03D03A n to exit = 106 6
|@ path 03D040 t to exit = 44 3
|@ path 03D04E to exit = 34 2
|@ path 03D056 t t to exit = 216 12
|@ path 03D056 t n t to exit = 244 14
|@ path 03D056 t n n to exit = 122 8
|@ path 03D056 n t n n to exit = 226 15
|@ path 03D056 n n n n to exit = 232 16
|@ path 03D0C8 to exit = 40 2
|@ path 03D0D4 t to exit = 34 3
|@ path 03D0D4 n to exit = 36 3
|@ path 03D0E0 t to exit = 84 6
|@ path 03D0E0 n to exit = 106 7
|@ path 03D0F0 to exit = 16 1
        | $03D0F2: a word that no path runs, left unplaced

        .section .at_03D0F4,"ax"
at_03D0F4:                                      | steer_beside_related
        tst.b   182(%a4)                        | there already?
        beq.s   at_03D0FC
        rts
at_03D0FC:
        movea.l 152(%a3),%a0                    | the other object
        move.w  32(%a0),%d1
        move.w  #0,%d0
        subi.w  #28,%d0                         | -28
        tst.b   88(%a0)
        beq.w   at_03D116
        neg.w   %d0                             | +28 when it faces the other way
at_03D116:
        add.w   %d0,%d1                         | the target word
        cmp.w   32(%a4),%d1
        bgt.w   at_03D130
        blt.w   at_03D13A
        clr.l   216(%a4)                        | there
        move.b  #1,182(%a4)
        rts
at_03D130:
        move.l  #0x10000,216(%a4)               | toward it at 1.0
        rts
at_03D13A:
        move.l  #0x10000,%d0
        neg.l   %d0                             | -1.0
        move.l  %d0,216(%a4)
        rts
|@ words 03D0F4 4A2C 00B6 6702 4E75 206B 0098 3228 0020 303C 0000 0440 001C 4A28 0058 6700 0004 4440
|@ words 03D116 D240 B26C 0020 6E00 0012 6D00 0018 42AC 00D8 197C 0001 00B6 4E75
|@ words 03D130 297C 0001 0000 00D8 4E75 203C 0001 0000 4480 2940 00D8 4E75
|@ cycles 03D0F4 12
|@ cycles 03D0F8 10 t
|@ cycles 03D0F8 8 n
|@ cycles 03D0FC 16
|@ cycles 03D100 12
|@ cycles 03D104 8
|@ cycles 03D108 8
|@ cycles 03D10C 12
|@ cycles 03D110 10 t
|@ cycles 03D110 12 n
|@ cycles 03D114 4
|@ cycles 03D116 4
|@ cycles 03D118 12
|@ cycles 03D11C 10 t
|@ cycles 03D11C 12 n
|@ cycles 03D120 10 t
|@ cycles 03D120 12 n
|@ cycles 03D124 24
|@ cycles 03D128 16
|@ cycles 03D130 24
|@ cycles 03D13A 12
|@ cycles 03D140 6
|@ cycles 03D142 16
|@ chosen 03D0F9 1 : the BEQ.S's reach: the steering code right after the RTS of the arrived object
|@ chosen 03D0FC 76 : the steering code laid out with the unrun word at its end, and the outcomes of the compare as equal, greater, smaller, each with its own RTS
|@ path 03D0F4 n to exit = 36 3
|@ path 03D0F4 t t t to exit = 154 13
|@ path 03D0F4 t t n t to exit = 176 16
|@ path 03D0F4 t t n n to exit = 184 15
|@ path 03D0F4 t n t to exit = 160 14
        | $03D148: a word that no path runs, left unplaced
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D020 1 ignored : the unused high byte of the bit number word
|@ chosen 03D0BE 1 ignored : the unused high byte of the bit number word
