| roaming_object: the slow walk (a behaviour of the random choice) and the fast walk (when the
| object stands outside the view), both toward the screen centre, and their brakes.
| roaming_brake_step is the long at +128.

        .section .at_012ACA,"ax"
at_012ACA:                                      | roaming_slow_walk
        move.l  #0x00018000,64(%a4)             | speed_x 1.5
        moveq   #24,%d3                         | a walk cycle covers 24
        .word   0x6100, 0x0230                  | BSR.W roaming_face_screen_centre
|@ decode 012AD4 "BSR.W $012D06"
at_012AD8:
        move.w  %d0,22(%a4)                     | cycles
        move.w  #0x0084,%d0                     | turn
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 012AE0 4 : BSET for bit 6 (ORI.B #$40 takes as long and is as long)
at_012AEC:
        move.l  #0x012cea,%d0
        move.l  #0x012b0c,%d1                   | then roaming_slow_walk_start
        jsr     0x0012e8.l
at_012AFE:
        jsr     0x00e9f8.l
at_012B04:
        jsr     0x0024ee.l
at_012B0A:
        rts

at_012B0C:                                      | roaming_slow_walk_start
        jsr     0x00efa2.l                      | set_velocity_x_from_speed
at_012B12:
        move.l  #0x012b18,(%a4)
at_012B18:                                      | roaming_slow_walk_step
        subq.w  #1,22(%a4)
        bcs.w   at_012BD2                       | cycles done
        move.w  #0x0081,%d0
        bset    #6,127(%a4)
|@ chosen 012B24 4 : BSET for bit 6, as at $012AE0
        jsr     0x00e9dc.l
|@ chosen 012B18 8 : SUBQ on the count and a word branch
at_012B30:
        move.l  #0x012cea,%d0
        move.l  (%a4),%d1                       | back to this step afterwards
        jsr     0x0012e8.l
|@ chosen 012B36 2 : MOVE.L (A4),D1
at_012B3E:
        jsr     0x00e9f8.l
at_012B44:
        jsr     0x0024ee.l
|@ inside 012B48 012B44
|@ decode 012B48 "MOVE.L $4E75(A6),(A2)+"
at_012B4A:
        rts

at_012B4C:                                      | fast walk
        move.l  #0x00048000,64(%a4)             | speed_x 4.5
        moveq   #36,%d3
        .word   0x6100, 0x01ae                  | BSR.W roaming_face_screen_centre
|@ decode 012B56 "BSR.W $012D06"
at_012B5A:
        move.w  %d0,22(%a4)
        move.w  #0x0084,%d0
        bset    #6,127(%a4)
        jsr     0x00e9dc.l
|@ chosen 012B62 4 : BSET for bit 6, as at $012AE0
at_012B6E:
        move.l  #0x012cea,%d0
        move.l  #0x012b8e,%d1                   | then roaming_fast_walk_cycle
        jsr     0x0012e8.l
at_012B80:
        jsr     0x00e9f8.l
at_012B86:
        jsr     0x0024ee.l
at_012B8C:
        rts

at_012B8E:                                      | roaming_fast_walk_cycle
        jsr     0x00efa2.l
at_012B94:
        move.l  #0x012b9a,(%a4)
at_012B9A:                                      | roaming_fast_walk_step
        subq.w  #1,22(%a4)
        bcs.w   at_012C4A                       | cycles done: brake
        move.w  #0x008b,%d0
        bset    #6,127(%a4)
|@ chosen 012BA6 4 : BSET for bit 6, as at $012AE0
        jsr     0x00e9dc.l
|@ chosen 012B9A 8 : as the slow walk
at_012BB2:
        move.l  #0x012cea,%d0
        move.l  #0x012b8e,%d1
        jsr     0x0012e8.l
at_012BC4:
        jsr     0x00e9f8.l
at_012BCA:
        jsr     0x0024ee.l
at_012BD0:
        rts

at_012BD2:                                      | slow walk done
        jsr     0x072e80.l                      | random_byte
at_012BD8:
        tst.w   %d0
        beq.w   at_012C4A                       | 0: the fast walk's brake
        move.w  #0x0082,%d0
        bset    #6,127(%a4)
|@ chosen 012BE2 4 : BSET for bit 6, as at $012AE0
        jsr     0x00e9dc.l
|@ chosen 012BD8 6 : TST.W and a word branch
at_012BEE:
        move.l  64(%a4),%d0
        asr.l   #4,%d0                          | a sixteenth of the speed a pass
        move.l  %d0,128(%a4)
        move.l  #0x012bfe,(%a4)
|@ chosen 012BEE 10 : the step worked out in D0
at_012BFE:                                      | roaming_slow_walk_brake
        move.l  128(%a4),%d0
        sub.l   %d0,64(%a4)
        beq.w   at_012C1E                       | stopped exactly
        jsr     0x00efa2.l
|@ chosen 012BFE 8 : subtraction from the speed in memory
|@ words 012C06 6700 0016
|@ inside 012C0C 012C0A
|@ decode 012C0C "ORI.B #$A2,D0"
at_012C10:
        jsr     0x00e9f8.l
at_012C16:
        jsr     0x0024ee.l
at_012C1C:
        rts
at_012C1E:
        clr.l   64(%a4)                         | speed_x
        clr.l   52(%a4)                         | vel_x
        move.l  #0x012c2c,(%a4)
|@ inside 012C24 012C22
|@ decode 012C24 "ORI.B #$BC,$1(A4,D0.W)"
|@ decode 012C2A "MOVE.L $82C(A4),D6"
|@ decode 012C2E "ORI.B #$7E,D7"
at_012C2C:                                      | roaming_slow_walk_stop_wait
        btst    #7,126(%a4)                     | braking action ended
        beq.w   at_012C3C
        move.l  #0x0127d4,(%a4)                 | roaming_object_idle
at_012C3C:
        jsr     0x00e9f8.l
at_012C42:
        jsr     0x0024ee.l
at_012C48:
        rts

at_012C4A:                                      | braking action, then the fast brake
        move.w  #0x0083,%d0
        bset    #6,127(%a4)
|@ chosen 012C4E 4 : BSET for bit 6, as at $012AE0
        jsr     0x00e9dc.l
at_012C5A:
        move.l  64(%a4),%d0
        asr.l   #5,%d0                          | a 32nd of the speed a pass
        move.l  %d0,128(%a4)
        bmi.w   at_012C8E
        move.l  #0x012c6e,(%a4)
|@ chosen 012C5A 14 : the step worked out in D0 and its sign taken from the store
at_012C6E:                                      | roaming_fast_walk_brake
        move.l  128(%a4),%d0
        sub.l   %d0,64(%a4)
        bcs.w   at_012CB4                       | passed zero: stop
        jsr     0x00efa2.l
at_012C80:
        jsr     0x00e9f8.l
at_012C86:
        jsr     0x0024ee.l
at_012C8C:
        rts
|@ chosen 012C6E 12 : subtraction from the speed in memory and a word branch
at_012C8E:
        move.l  #0x012c94,(%a4)
at_012C94:                                      | roaming_fast_walk_brake_negative
        move.l  128(%a4),%d0
        sub.l   %d0,64(%a4)
        bcc.w   at_012CB4
        jsr     0x00efa2.l
at_012CA6:
        jsr     0x00e9f8.l
at_012CAC:
        jsr     0x0024ee.l
at_012CB2:
        rts
|@ chosen 012C94 12 : as the other brake
at_012CB4:                                      | the stop of both brakes
        clr.l   64(%a4)
        clr.l   52(%a4)
        jsr     0x00e9f8.l
at_012CC2:
        jsr     0x0024ee.l
at_012CC8:
        move.l  #0x0127d4,(%a4)
        rts
