| Wave launcher: launches five flyers 31 passes apart, each taking its height, action and speed
| from the flyer table at $017208 by the launcher's wave counter, then flies itself and, once
| past the left edge, sets its creator's word +146 and ends. The flyers share its flight code.

        .section .at_017118,"ax"
at_017118:                                      | wave_launcher_start
        move.w  #6,128(%a4)                     | wave counter
at_01711E:
        move.l  #0x17124,(%a4)                  | the step, run at once
|@ words 017118 397C 0006 0080 28BC 0001 7124
|@ inside 017120 01711E
|@ decode 017120 "ORI.B #$24,D1"
at_017124:                                      | wave_launcher_step_handler
        subq.w  #1,128(%a4)
        beq.w   at_01715A                       | sixth step: the launcher flies itself
        lea     0x171ae.l,%a6                   | wave_flyer_start
        move.w  #0x5210,%d7
        move.l  %a4,%d6                         | parent: the launcher
        jsr     0x126e.l                        | create_task
at_01713E:
        move.w  #30,22(%a4)                     | passes to the next launch
at_017144:
        move.l  #0x1714a,(%a4)                  | the wait, run at once
|@ words 017124 536C 0080 6700 0030 4DF9 0001 71AE 3E3C 5210 2C0C 4EB9 0000 126E
|@ words 01713E 397C 001E 0016 28BC 0001 714A
|@ chosen 01712C 2 : A6 loaded by LEA of the absolute long address rather than MOVEA.L #imm, equal in length and time
|@ inside 017146 017144
|@ decode 017146 "ORI.B #$4A,D1"
at_01714A:                                      | wave_launcher_wait_handler
        subq.w  #1,22(%a4)
        bcs.s   at_017152
        rts
at_017152:
        move.l  #0x17124,(%a4)                  | step on the next pass
        rts
at_01715A:
        lea     0x1727e-0x1715c(%pc),%a0        | the flyers' init record
        jsr     0x121c0.l                       | init_object_from_record
at_017164:
        move.w  #0xbe,%d0                       | the launcher's flight action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017174:
        move.l  #0x66000,64(%a4)                | speed_x 6.375
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_017182:
        move.l  #0x17238,%d0                    | wave_flyer_handler
        move.l  #0x17196,%d1                    | then wave_launcher_finish
        jsr     0x12e8.l                        | set_task_handler
at_017194:
        rts
|@ words 01714A 536C 0016 6502 4E75 28BC 0001 7124 4E75 41FA 0122 4EB9 0001 21C0
|@ chosen 01714E 22 : the wait's borrow branch, its stores and returns, and the PC-relative record load with JSR abs.L, which fit $017164 (a word branch with both PC-relative forms, or a short branch to an RTS with two absolute forms, would fit as well)
|@ words 017164 303C 00BE 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017174 297C 0006 6000 0040 4EB9 0000 EFA2
|@ words 017182 203C 0001 7238 223C 0001 7196 4EB9 0000 12E8 4E75
at_017196:                                      | wave_launcher_finish
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the creator's block
        move.w  #0xffff,146(%a3)                | end reported to the creator
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 017196 366C 000A D7FC 0010 0000 377C FFFF 0092 28BC 0000 1326 4E75

at_0171AE:                                      | wave_flyer_start
        lea     0x1727e-0x171b0(%pc),%a0        | init record
        jsr     0x121c0-0x171b4(%pc)            | init_object_from_record
|@ decode 0171B2 "JSR -$4FF4(PC)"
at_0171B6:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the launcher
        move.w  128(%a3),%d7                    | its wave counter
        lsl.w   #3,%d7                          | 8-byte table entries
        lea     0x1720a-0x171c8(%pc,%d7.w),%a0
        move.w  -2(%a0),40(%a4)                 | height word from the entry
        move.w  (%a0)+,%d0                      | action
        move.l  (%a0)+,64(%a4)                  | speed_x
        move.w  #0x4000,62(%a4)                 | vel_height 0.25 (its high word cleared by the init)
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0171E8:
        jsr     0xefa2.l                        | set_velocity_x_from_speed
at_0171EE:
        move.w  #45,22(%a4)                     | sound countdown
        move.l  #0x17238,%d0                    | wave_flyer_handler
        move.l  #0x1326,%d1                     | then remove_task
at_017200:
        jsr     0x12e8.l                        | set_task_handler
at_017206:
        rts
|@ words 0171AE 41FA 00CE 4EBA B00C
|@ words 0171B6 366C 000A D7FC 0010 0000 3E2B 0080 E74F 41FB 7042 3968 FFFE 0028 3018 2958 0040
|@ words 0171D6 397C 4000 003E 08EC 0006 007F 4EB9 0000 E9DC
|@ chosen 0171CA 6 : the height word read as -2(A0) (a PC-relative indexed read is as long)
|@ words 0171E8 4EB9 0000 EFA2 397C 002D 0016 203C 0001 7238 223C 0000 1326 4EB9 0000 12E8 4E75
|@ inside 017204 017200
|@ decode 017204 "MOVE.B $4E75(A0),(A1)+"

        .section .at_017238,"ax"
at_017238:                                      | wave_flyer_handler
        cmpi.w  #0xffe8,32(%a4)
        ble.w   at_017278                       | X word -24 or less: leave
        jsr     0xe9f8.l                        | update_object
at_017248:                                      | wave_flyer_frame
        .word   0x6100, 0x1799e-0x1724a         | bsr.w apply_layer_scroll_x
|@ decode 017248 "BSR.W $01799E"
at_01724C:
        bne.w   at_017268                       | outside the visible span
        tst.w   22(%a4)
        bne.w   at_017262
        move.w  #0x18cf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_017262:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017268:
        subq.w  #1,22(%a4)
        bcc.w   at_017276
        move.w  #0xe1,22(%a4)                   | next sound in 226 passes
at_017276:
        rts
at_017278:
        move.l  12(%a4),(%a4)                   | the continuation set_task_handler stored
        rts
|@ words 017238 0C6C FFE8 0020 6F00 0038 4EB9 0000 E9F8
|@ words 017248 6100 0754 6600 001A 4A6C 0016 6600 000C 303C 18CF 4EB9 0007 5302
|@ words 017262 4EB9 0000 24EE 536C 0016 6400 0008 397C 00E1 0016 4E75 28AC 000C 4E75
|@ chosen 01726C 18 : a word BCC over the reload, and the leaving code placed behind the frame's RTS, which end at the init record $01727E
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01716A 1 ignored : the unused high byte of the bit number word
|@ chosen 0171DE 1 ignored : the unused high byte of the bit number word
