| Five rising drifters, each from its own init record: action 9, still for the first five
| animation frames, then flying along two small angle tables until the height word reaches 256.

        .section .at_01979A,"ax"
at_01979A:                                      | rising_drifter_init_1
        lea     0x198a6-0x1979c(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x01979a-(.-at_01979A))&0xffff | bsr.w $0121C0
at_0197A2:
        move.w  #9,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0197B2:
        move.l  #0x1983a,(%a4)                  | rising_drifter_handler from the next pass
        rts
|@ words 01979A 41FA 010A 6100 8A20
|@ chosen 0197A6 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the BSR.W, the MOVE.W of the action, the long call and the store are fixed by the return points and what the entries inside decode)
|@ inside 0197B4 0197B2
|@ decode 0197B4 "ORI.B #$3A,D1"

at_0197BA:                                      | rising_drifter_init_2
        lea     0x198b4-0x197bc(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x01979a-(.-at_01979A))&0xffff | bsr.w $0121C0
at_0197C2:
        move.w  #9,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0197D2:
        move.l  #0x1983a,(%a4)                  | rising_drifter_handler from the next pass
        rts
|@ words 0197BA 41FA 00F8 6100 8A00
|@ chosen 0197C6 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the BSR.W, the MOVE.W of the action, the long call and the store are fixed by the return points and what the entries inside decode)

at_0197DA:                                      | rising_drifter_init_3
        lea     0x198c2-0x197dc(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x01979a-(.-at_01979A))&0xffff | bsr.w $0121C0
at_0197E2:
        move.w  #9,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_0197F2:
        move.l  #0x1983a,(%a4)                  | rising_drifter_handler from the next pass
        rts
|@ words 0197DA 41FA 00E6 6100 89E0
|@ chosen 0197E6 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the BSR.W, the MOVE.W of the action, the long call and the store are fixed by the return points and what the entries inside decode)

at_0197FA:                                      | rising_drifter_init_4
        lea     0x198d0-0x197fc(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x01979a-(.-at_01979A))&0xffff | bsr.w $0121C0
at_019802:
        move.w  #9,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_019812:
        move.l  #0x1983a,(%a4)                  | rising_drifter_handler from the next pass
        rts
|@ words 0197FA 41FA 00D4 6100 89C0
|@ chosen 019806 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the BSR.W, the MOVE.W of the action, the long call and the store are fixed by the return points and what the entries inside decode)

at_01981A:                                      | rising_drifter_init_5
        lea     0x198de-0x1981c(%pc),%a0        | init record
        .word   0x6100                       | init_object_from_record
        .word   (0x121c0-0x01979a-(.-at_01979A))&0xffff | bsr.w $0121C0
at_019822:
        move.w  #9,%d0
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_019832:
        move.l  #0x1983a,(%a4)                  | rising_drifter_handler from the next pass
        rts
|@ words 01981A 41FA 00C2 6100 89A0
|@ chosen 019826 4 : BSET of bit 6 over ORI.B #$40 (the LEA, the BSR.W, the MOVE.W of the action, the long call and the store are fixed by the return points and what the entries inside decode)
|@ inside 019820 01981E
|@ decode 019820 "OR.L D4,-(A0)"

at_01983A:                                      | rising_drifter_handler
        bsr.w   at_01985E                       | rising_drifter_drift_step
at_01983E:
        cmpi.w  #256,40(%a4)                    | height word, signed
        bge.w   at_019856
        jsr     0xe9f8.l                        | update_object
at_01984E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_019854:
        rts
at_019856:
        move.l  #0x1326,(%a4)                   | remove_task on the next pass, not drawn on this one
        rts
|@ words 01983A 6100 0022 0C6C 0100 0028 6C00 0010
|@ chosen 01983E 10 : CMPI.W in place with a BGE.W to the removal after the RTS (a copy in D0 with a short branch fills the same bytes)

at_01985E:                                      | rising_drifter_drift_step
        moveq   #0,%d7
        move.b  102(%a4),%d7                    | frame counter, zero-extended
        subi.w  #5,%d7
        bcc.s   at_01986C                       | frames 0-4 keep the velocities
        rts
at_01986C:
        move.b  0x2c(%pc,%d7.w),%d1             | drift_vertical_angles at $01989A
        move.l  #0x20000,%d0                    | 2.0
        jsr     0x72b90.l                       | multiply_by_sine; the rest is placed with the stage spawner
|@ decode 01986C "MOVE.B $2C(PC,D7.W),D1"
|@ words 019876 4EB9 0007 2B90
|@ chosen 01985E 2 : MOVEQ #0 over CLR.L for the zero extension
|@ chosen 019864 6 : SUBI.W with a short BCC over the RTS (SUBQ.W with BCC.W fills the same bytes)
