| Cross-lane commands: for a fighter on the near lane while the other fighter stands on the
| other depth lane (+135). Each head loads a stick code into D0 and a button code into D1,
| lets pick_cross_lane_button put 5 or 8 into D1 in mode 5 (+16), and the shared tail presses
| them (+40, +41) unless the other fighter has come back to the near lane. await_attack_or_lane
| then hands over to await_attack once an attack field is set, or releases stick and buttons
| and waits for bit 12 to clear once the fighter itself has reached the other lane.
| A head that finds the lanes wrong ends the sequence through $05F61A.
        .section .at_05EDE4,"ax"
at_05EDE4:                                      | cross_lane_command_5_5
        tst.b   135(%a4)
        .word   0x6600, (0x5f61a-0x5edea)&0xffff | bne.w end_control_sequence
        tst.b   135(%a3)
        .word   0x6700, (0x5f61a-0x5edf2)&0xffff | beq.w end_control_sequence
        moveq   #5,%d0
        moveq   #5,%d1
        bsr.w   at_05EE8C
at_05EDFC:
        bra.s   at_05EE44
at_05EDFE:                                      | cross_lane_command_5_8
        tst.b   135(%a4)
        .word   0x6600, (0x5f61a-0x5ee04)&0xffff
at_05EE06:
        tst.b   135(%a3)
at_05EE0A:
        .word   0x6700, (0x5f61a-0x5ee0c)&0xffff
        moveq   #5,%d0
        moveq   #8,%d1
        bsr.s   at_05EE8C
at_05EE14:
        bra.s   at_05EE44
at_05EE16:                                      | cross_lane_command_0_5
        tst.b   135(%a4)
        .word   0x6600, (0x5f61a-0x5ee1c)&0xffff
        tst.b   135(%a3)
        .word   0x6700, (0x5f61a-0x5ee24)&0xffff
        moveq   #0,%d0
        moveq   #5,%d1
        bsr.s   at_05EE8C
at_05EE2C:
        bra.s   at_05EE44
at_05EE2E:                                      | cross_lane_command_0_8
        tst.b   135(%a4)
        .word   0x6600, (0x5f61a-0x5ee34)&0xffff
        tst.b   135(%a3)
        .word   0x6700, (0x5f61a-0x5ee3c)&0xffff
        moveq   #0,%d0
        moveq   #8,%d1
        bsr.s   at_05EE8C
at_05EE44:                                      | cross_lane_command_tail
        tst.b   135(%a3)
        .word   0x6700, (0x5f61a-0x5ee4a)&0xffff
        move.b  %d0,40(%a6)                     | stick
        move.b  %d1,41(%a6)                     | buttons
        move.l  #0x5ee5c,(%a6)                  | await_attack_or_lane
        rts
at_05EE5C:                                      | await_attack_or_lane
        moveq   #0,%d0
        move.b  180(%a4),%d0                    | hit_code
        or.b    225(%a4),%d0                    | attack_aux
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        .word   0x6600, (0x5d966-0x5ee70)&0xffff | bne.w await_attack
        tst.b   135(%a4)
        bne.s   at_05EE7A
        rts
at_05EE7A:
        clr.b   40(%a6)                         | stick released
        move.b  #0,41(%a6)                      | buttons released
        move.l  #0x5eaf2,(%a6)                  | await_attack_bit_12_clear
        rts
at_05EE8C:                                      | pick_cross_lane_button
        cmpi.w  #5,16(%a6)                      | mode
        beq.s   at_05EE96
        rts
at_05EE96:
        moveq   #5,%d1
        cmpi.b  #1,135(%a3)
        .word   0x6606                          | bne.s $05EEA6
        rts
        .section .at_05EEA6,"ax"
at_05EEA6:
        moveq   #8,%d1
        rts
|@ inside 05EE08 05EE06
|@ decode 05EE08 "ORI.L #$6700080E,D7"
|@ cycles 05EE08 16
|@ chosen 05EE7A 10 : one of the two releases is CLR.B so that the state fits before $05EE8C
|@ chosen 05EE93 1 : the four bytes after the mode-5 path's RTS left open lie after the last RTS
|@ chosen 05EE96 12 : (the lane test placed right after the mode test)
|@ path 05EE8C n to exit = 40 3
|@ path 05EE8C t n to exit = 70 6
|@ path 05EE8C t t to exit = 76 7
|@ path 05EEA6 to exit = 20 2
|@ path 05EDE4 t to exit = 40 3
|@ path 05EDE4 n t to exit = 64 5
|@ path 05EDE4 n n to exit = 74 7
|@ path 05EDFC t to exit = 50 4
|@ path 05EDFC n to exit = 94 7
|@ path 05EE08 to exit = 42 4
|@ path 05EE44 t to exit = 40 3
|@ path 05EE44 n to exit = 84 6
|@ path 05EE5C t to 05D966 = 74 6
|@ path 05EE5C n n to exit = 112 9
|@ path 05EE5C n t to exit = 166 12

|@ words 05EDE4 4A2C 0087 6600 0830 4A2B 0087 6700 0828 7005 7205
|@ words 05EDF8 6100 0092 6046 4A2C 0087 6600 0816 4A2B 0087 6700
|@ words 05EE0C 080E 7005 7208 6178 602E 4A2C 0087 6600 07FE 4A2B
|@ words 05EE20 0087 6700 07F6 7000 7205 6160 6016 4A2C 0087 6600
|@ words 05EE34 07E6 4A2B 0087 6700 07DE 7000 7208 6148 4A2B 0087
|@ words 05EE48 6700 07D0 1D40 0028 1D41 0029 2CBC 0005 EE5C 4E75
|@ words 05EE5C 7000 102C 00B4 802C 00E1 80AC 00C2 80AC 00C6 6600
|@ words 05EE70 EAF6 4A2C 0087 6602 4E75 422E 0028 1D7C 0000 0029
|@ words 05EE84 2CBC 0005 EAF2 4E75 0C6E 0005 0010 6702 4E75 7205
|@ words 05EE98 0C2B 0001 0087 6606 4E75
|@ words 05EEA6 7208 4E75
|@ decode 05EDE8 "BNE.W $05F61A"
|@ decode 05EDF0 "BEQ.W $05F61A"
|@ decode 05EE02 "BNE.W $05F61A"
|@ decode 05EE0A "BEQ.W $05F61A"
|@ decode 05EE1A "BNE.W $05F61A"
|@ decode 05EE22 "BEQ.W $05F61A"
|@ decode 05EE32 "BNE.W $05F61A"
|@ decode 05EE3A "BEQ.W $05F61A"
|@ decode 05EE48 "BEQ.W $05F61A"
|@ decode 05EE6E "BNE.W $05D966"
|@ decode 05EE9E "BNE.S $05EEA6"
|@ cycles 05EDE4 12
|@ cycles 05EDE8 10 t
|@ cycles 05EDE8 12 n
|@ cycles 05EDEC 12
|@ cycles 05EDF0 10 t
|@ cycles 05EDF0 12 n
|@ cycles 05EDF4 4
|@ cycles 05EDF6 4
|@ cycles 05EDF8 18
|@ cycles 05EDFC 10
|@ cycles 05EDFE 12
|@ cycles 05EE02 10 t
|@ cycles 05EE02 12 n
|@ cycles 05EE06 12
|@ cycles 05EE0A 10 t
|@ cycles 05EE0A 12 n
|@ cycles 05EE0E 4
|@ cycles 05EE10 4
|@ cycles 05EE12 18
|@ cycles 05EE14 10
|@ cycles 05EE16 12
|@ cycles 05EE1A 10 t
|@ cycles 05EE1A 12 n
|@ cycles 05EE1E 12
|@ cycles 05EE22 10 t
|@ cycles 05EE22 12 n
|@ cycles 05EE26 4
|@ cycles 05EE28 4
|@ cycles 05EE2A 18
|@ cycles 05EE2C 10
|@ cycles 05EE2E 12
|@ cycles 05EE32 10 t
|@ cycles 05EE32 12 n
|@ cycles 05EE36 12
|@ cycles 05EE3A 10 t
|@ cycles 05EE3A 12 n
|@ cycles 05EE3E 4
|@ cycles 05EE40 4
|@ cycles 05EE42 18
|@ cycles 05EE44 12
|@ cycles 05EE48 10 t
|@ cycles 05EE48 12 n
|@ cycles 05EE4C 12
|@ cycles 05EE50 12
|@ cycles 05EE54 20
|@ cycles 05EE5A 16
|@ cycles 05EE5C 4
|@ cycles 05EE5E 12
|@ cycles 05EE62 12
|@ cycles 05EE66 18
|@ cycles 05EE6A 18
|@ cycles 05EE6E 10 t
|@ cycles 05EE6E 12 n
|@ cycles 05EE72 12
|@ cycles 05EE76 10 t
|@ cycles 05EE76 8 n
|@ cycles 05EE78 16
|@ cycles 05EE7A 16
|@ cycles 05EE7E 16
|@ cycles 05EE84 20
|@ cycles 05EE8A 16
|@ cycles 05EE8C 16
|@ cycles 05EE92 10 t
|@ cycles 05EE92 8 n
|@ cycles 05EE94 16
|@ cycles 05EE96 4
|@ cycles 05EE98 16
|@ cycles 05EE9E 10 t
|@ cycles 05EE9E 8 n
|@ cycles 05EEA0 16
|@ cycles 05EEA6 4
|@ cycles 05EEA8 16
