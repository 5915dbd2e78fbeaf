| The four children of the linked object. Each start ($04CA18, $04CA22, $04CA2C, $04CA36)
| stores its index in +182 and joins the common set-up: the record at $043222, the motion
| cleared, the parent's position, +152, +148 and +112 copied, +164 := 0, the parent's action
| started, the first step of its row (set_motion_from_step_table), then the first bounce.
| A child bounces three times on its row's steps, rests 60 frames and removes itself. On each
| bounce frame a parent byte +186 of $FF sends it to the release (behind $04CDBC): +117 := $84,
| vel_x reversed while above the ground, a fall, then the ground stop with an extra velocity of
| -1.125 ($04CE08 on). On each flight and rest frame a parent action of $0119 makes it follow
| with $0119 and remove itself when that animation has ended.
| Task block: handler +0, parent +10, the ten motion longs, +112, +117, +126, +127, +148,
| +152, +164, +182; the parent's +96 and +186.
| Services: init_object_from_record $0121C0, copy_parent_position $046C82, set_object_action
| $00E9DC, set_motion_from_step_table $04CC40, gravity_step $00EFCE, update_object $00E9F8,
| add_object_to_display_list $0024EE, set_extra_x_velocity $0311C2, remove_task $001326.

        .include "block_6_steps.inc"

        .section .at_04CA18,"ax"
at_04CA18:                                      | child 0
        move.b  #0,182(%a4)
        bra.w   at_04CA46
at_04CA22:                                      | child 1
        move.b  #1,182(%a4)
        bra.w   at_04CA46
at_04CA2C:                                      | child 2
        move.b  #2,182(%a4)
        bra.w   at_04CA46
at_04CA36:                                      | child 3
        move.b  #3,182(%a4)
        bra.w   at_04CA46

        .section .at_04CA46,"ax"
at_04CA46:
        lea     0x43222.l,%a0                   | the object record
        jsr     0x121c0.l                       | init_object_from_record
at_04CA52:                                      | the common set-up
        clear_ten_motion_longs
        jsr     0x46c82.l                       | copy_parent_position
at_04CA80:
        move.l  152(%a3),152(%a4)
        move.l  148(%a3),148(%a4)
        clr.w   164(%a4)                        | the first step
        move.b  112(%a3),112(%a4)
        move.w  96(%a3),%d0                     | the parent's action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04CAA6:
        .word   0x6100, 0x04cc40-0x04caa8       | bsr.w set_motion_from_step_table
|@ decode 04CAA6 "BSR.W $04CC40"
at_04CAAA:
        move.l  #0x0004cab0,(%a4)
at_04CAB0:                                      | first bounce
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3                 | the parent
        cmpi.b  #0xff,186(%a3)
        beq.w   at_04CDBE                       | released
        jsr     0xefce.l                        | gravity_step
at_04CACA:
        tst.l   %d0
        ble.s   at_04CB30                       | landed
at_04CACE:                                      | flight frame
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        cmpi.w  #0x0119,96(%a3)
        beq.s   at_04CAEE                       | the parent plays $0119
        jsr     0xe9f8.l                        | update_object
at_04CAE6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CAEC:
        rts
at_04CAEE:                                      | follow the parent's $0119
        clr.l   60(%a4)
        clr.l   52(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        action_change 0x0119
at_04CB0E:
        move.l  #0x0004cb14,(%a4)
at_04CB14:
        btst    #7,126(%a4)
        beq.s   at_04CB22
        jmp     0x1326.l                        | remove_task
at_04CB22:
        jsr     0xe9f8.l                        | update_object
at_04CB28:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CB2E:
        rts
at_04CB30:                                      | first landing
        clear_ten_motion_longs
        addi.w  #12,164(%a4)                    | the next step
        .word   0x6100, 0x04cc40-0x04cb60       | bsr.w set_motion_from_step_table
|@ decode 04CB5E "BSR.W $04CC40"
at_04CB62:
        move.l  #0x0004cb68,(%a4)
at_04CB68:                                      | second bounce
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        cmpi.b  #0xff,186(%a3)
        beq.w   at_04CDBE
        jsr     0xefce.l                        | gravity_step
at_04CB82:
        tst.l   %d0
        ble.s   at_04CB8A
        bra.w   at_04CACE
at_04CB8A:                                      | second landing
        clear_ten_motion_longs
        addi.w  #12,164(%a4)
        .word   0x6100, 0x04cc40-0x04cbba       | bsr.w set_motion_from_step_table
|@ decode 04CBB8 "BSR.W $04CC40"
at_04CBBC:
        move.l  #0x0004cbc2,(%a4)
at_04CBC2:                                      | third bounce
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        cmpi.b  #0xff,186(%a3)
        beq.w   at_04CDBE
        jsr     0xefce.l                        | gravity_step
at_04CBDC:
        tst.l   %d0
        ble.s   at_04CBE4
        bra.w   at_04CACE
at_04CBE4:                                      | third landing: the rest
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        clr.l   52(%a4)
        move.w  #0x003c,164(%a4)                | 60 frames
        move.b  #0x84,117(%a4)
        move.l  #0x0004cc0a,(%a4)
at_04CC0A:                                      | rest countdown
        subq.w  #1,164(%a4)
        ble.s   at_04CC2C
        movea.w 10(%a4),%a3
        adda.l  #0x00100000,%a3
        cmpi.w  #0x0119,96(%a3)
        beq.w   at_04CAEE
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CC2A:
        rts
at_04CC2C:
        move.l  #0x00001326,(%a4)               | remove_task on the next turn
        jsr     0xe9f8.l                        | update_object
at_04CC38:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CC3E:
        rts

        .section .at_04CDBE,"ax"
at_04CDBE:                                      | release
        move.b  #0x84,117(%a4)
        tst.w   40(%a4)
        beq.w   at_04CDEE                       | on the ground
        neg.l   52(%a4)                         | back the other way
        move.l  #0x0004cdd6,(%a4)
at_04CDD6:                                      | release fall
        jsr     0xefce.l                        | gravity_step
at_04CDDC:
        tst.l   %d0
        ble.s   at_04CDEE
        jsr     0xe9f8.l                        | update_object
at_04CDE6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CDEC:
        rts
at_04CDEE:                                      | ground stop
        clr.l   52(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0xfffee000,%d0                 | -1.125
at_04CE08:
        jsr     0x311c2.l                       | set_extra_x_velocity

|@ words 04CA18 197C 0000 00B6
|@ words 04CA36 197C 0003 00B6 6000 0008
|@ words 04CA80 296B 0098 0098 296B 0094 0094 426C 00A4 196B 0070 0070 302B 0060 08EC 0006 007F
|@ cycles 04CAA6 18
|@ path 04CA18 to exit = 58 4                   | [1/16] [3/42]
|@ path 04CA36 to exit = 58 4
|@ path 04CA52 to exit = 260 11
|@ path 04CA80 to exit = 144 7
|@ path 04CAA6 to exit = 18 1
|@ path 04CAAA n to exit = 96 6                 | MOVE.L, [1/12], [2/32], BEQ.W and JSR [2/32]
|@ path 04CAB0 t n to exit = 158 10             | to the release: [1/12] [2/32] [1/10], then [1/16] [1/12] [2/36] [1/20] [1/20]
|@ path 04CAB0 t t to exit = 244 14             | [1/12] [2/32] [1/10], [1/16] [1/12] [2/34], four CLR.L, [2/32]
|@ path 04CACA n n to exit = 84 7               | [3/24], [2/32], [2/28]
|@ path 04CACA t to exit = 292 14               | [3/38], nine CLR.L, ADDI.W [1/20], BSR.W [1/18]
|@ path 04CACE n to exit = 72 5
|@ path 04CACE t to exit = 198 11               | [2/34], three CLR.L, [2/28], [1/20]
|@ path 04CAE6 to exit = 20 1
|@ path 04CAEC to exit = 16 1
|@ path 04CAEE to exit = 144 7
|@ path 04CB0E n to 001326 = 56 4
|@ path 04CB14 n to 001326 = 36 3
|@ path 04CB14 t to exit = 46 3
|@ path 04CB28 to exit = 20 1
|@ path 04CB62 n to exit = 96 6
|@ path 04CB68 n to exit = 76 5
|@ path 04CB82 n n to exit = 94 8               | [3/22], then the flight frame [1/12] [2/32] [2/28]
|@ path 04CB82 t to exit = 292 14
|@ path 04CBBC n to exit = 96 6
|@ path 04CBC2 n to exit = 76 5
|@ path 04CBDC t t to exit = 252 14             | [3/38], four CLR.L, +164 and +117, MOVE.L, SUBQ.W, BLE.S taken and MOVE.L [2/30], JSR
|@ path 04CC0A t to exit = 66 4
|@ path 04CC0A n n to exit = 100 7              | [1/16] [2/20] [2/32] [2/32]
|@ path 04CC0A n t to exit = 222 13             | [1/16] [2/20] [2/32] [1/10], four CLR.L, [2/28], [1/20]
|@ path 04CC2A to exit = 16 1
|@ path 04CC38 to exit = 20 1
|@ path 04CC3E to exit = 16 1
|@ path 04CDBE n to exit = 104 6                 | [1/16] [1/12] [2/36] [1/20] [1/20]
|@ path 04CDBE t to exit = 190 10               | [1/16] [1/12] [2/34], four CLR.L, [2/32]
|@ path 04CDD6 to exit = 20 1
|@ path 04CDDC n to exit = 32 3
|@ path 04CDDC t to exit = 166 9                | [3/38], four CLR.L, [2/32]
|@ path 04CDE6 to exit = 20 1
|@ path 04CDEC to exit = 16 1
|@ chosen 04CA46 2 : LEA against MOVEA.L # for A0 := $00043222 (equal length, time and flags)

|@ chosen 04CA24 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CA2E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CA38 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CA9C 1 ignored : the unused high byte of the bit number word
|@ chosen 04CABC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CB16 1 ignored : the unused high byte of the bit number word
|@ chosen 04CB74 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CBCE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CC00 1 ignored : the unused high byte of the byte immediate word
