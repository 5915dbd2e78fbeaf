| The command pick within a distance class: the heads push the stick to 7 and set the target
| class, a 90-frame limit (countdown +34), a 30-frame period (recheck_timer +66) and the class at
| the start (noted_class +33); command_pick_in_range then ends the sequence when the target
| class is reached, or when the class has grown past the start while the fighter is in the other
| lane (class 4 or more, signed) or tied (linked_flag +181); at the time-out, and every 30
| frames while the class has not grown, it goes to the mode test, whose mode-1 path picks a
| command by weight from the type's rows (the code at $05F5A0 on) or enters mode 2.
| The mode test's branches at $05D502 and the code from $05F5A0 are placed by the module's
| first part.
        .include "far_branches.inc"

        .section .at_05D4C2,"ax"
at_05D4C2:                                      | command-pick heads
        move.b  #1,32(%a6)                      | class_limit
        bra.s   at_05D4D8
at_05D4CA:
        move.b  #2,32(%a6)
        bra.s   at_05D4D8
at_05D4D2:
        move.b  #3,32(%a6)
at_05D4D8:
        move.b  #7,40(%a6)                      | stick
        move.w  #90,34(%a6)                     | countdown
        move.w  #30,66(%a6)                     | recheck_timer
        move.b  20(%a6),33(%a6)                 | noted_class := distance_class
        move.l  #0x5d4f6,(%a6)                  | command_pick_in_range
at_05D4F6:                                      | command_pick_in_range
        subq.w  #1,34(%a6)                      | countdown
        .word   0x640e                          | bcc.s not yet out, to $05D50A
        cmpi.w  #1,16(%a6)                      | mode
|@ words 05D502 6700 209C | beq.w $05F5A0, the mode-1 path
|@ words 05D506 6000 2112 | bra.w the end
|@ decode 05D4FA "BCC.S $05D50A"
|@ decode 05D502 "BEQ.W $05F5A0"
|@ decode 05D506 "BRA.W $05F61A"
|@ cycles 05D502 10 t | mode 1
|@ cycles 05D502 12 n | other modes
|@ cycles 05D506 10 | to the end

|@ words 05D4C2 1D7C 0001 0020 600E 1D7C 0002 0020 6006 1D7C 0003 0020
|@ words 05D4D8 1D7C 0007 0028 3D7C 005A 0022 3D7C 001E 0042 1D6E 0014 0021
|@ words 05D4F0 2CBC 0005 D4F6 536E 0022 640E 0C6E 0001 0010
|@ cycles 05D4C2 16
|@ cycles 05D4C8 10
|@ cycles 05D4CA 16
|@ cycles 05D4D0 10
|@ cycles 05D4D2 16
|@ cycles 05D4D8 16
|@ cycles 05D4DE 16
|@ cycles 05D4E4 16
|@ cycles 05D4EA 20
|@ cycles 05D4F0 20
|@ cycles 05D4F6 16
|@ cycles 05D4FA 10 t
|@ cycles 05D4FA 8 n
|@ cycles 05D4FC 16
        .section .at_05D50A,"ax"
at_05D50A:
        cmpi.b  #4,20(%a6)                      | distance_class in the other lane
        bge.s   at_05D53E
        tst.b   181(%a4)                        | linked_flag
        bne.s   at_05D53E
        move.b  32(%a6),%d0                     | class_limit
        cmp.b   20(%a6),%d0
        ble_far 0x5f61a, 0x5d520                | reached: end
        subq.w  #1,66(%a6)                      | recheck_timer
        beq.s   at_05D52C
        rts
at_05D52C:
        move.w  #30,66(%a6)
        move.b  20(%a6),%d0
        cmp.b   33(%a6),%d0                     | noted_class
        ble.s   at_05D54A                       | not grown: the mode test
        rts
at_05D53E:
        move.b  20(%a6),%d0
        cmp.b   33(%a6),%d0
        bgt_far 0x5f61a, 0x5d546                | grown: end
at_05D54A:
        cmpi.w  #1,16(%a6)                      | mode
        beq_far 0x5f5a0, 0x5d550
        bra_far 0x5f61a, 0x5d554
|@ decode 05F5A0 "TST.B $87(A3)" | the other fighter's depth_lane
|@ decode 05F5A4 "BNE.W $05ADE0"
|@ decode 05F5A8 "LEA $05C4F0.L,A0"
|@ decode 05F5AE "LEA $05C560.L,A1"
|@ decode 05F5B4 "TST.B $B5(A4)"
|@ decode 05F5BA "LEA $05C528.L,A0"
|@ decode 05F5C0 "LEA $05C598.L,A1"
|@ decode 05F5C6 "MOVE.W $10(A4),D0"
|@ decode 05F5CE "LEA $0(A0,D0.W),A0"
|@ decode 05F5D2 "LEA $0(A1,D0.W),A1"
|@ decode 05F5D6 "JSR $072E76.L"
|@ cycles 05F5A0 12 | the mode-1 path
|@ cycles 05F5A4 10 t | the other lane
|@ cycles 05F5A4 12 n | the same lane
|@ cycles 05F5B8 10 t | not tied
|@ cycles 05F5B8 8 n | tied
|@ cycles 05F5D6 20 | random_nibble
|@ path 05F5CE to exit = 44 3
|@ path 05D4F6 n n to exit = 80 6
|@ path 05D4F6 n t t to exit = 106 8
|@ path 05D4F6 n t n t to exit = 184 16
|@ path 05D4F6 n t n n to exit = 206 18
|@ path 05D4F6 t n n t to exit = 122 10
|@ path 05D4F6 t n n n n to exit = 146 12
|@ path 05D4F6 t n n n t n to exit = 196 16
|@ path 05D4F6 t n n n t t n to exit = 238 19
|@ path 05D4F6 t n n n t t t n t to exit = 342 29
|@ path 05D4F6 t t t to exit = 104 8
|@ path 05D4F6 t n t t to exit = 124 10
|@ path 05D4F6 t n t n t n n to exit = 290 25
|@ path 05D4C2 t n n t to exit = 236 17
|@ path 05D4CA t n n n n to exit = 260 19
|@ path 05D4D2 t n n t to exit = 226 16
|@ path 05D4C8 to 05D4DE = 26 2




|@ words 05D50A 0C2E 0004 0014 6C2C 4A2C 00B5 6626 102E 0020 B02E 0014
|@ words 05D520 6F00 20F8 536E 0042 6702 4E75 3D7C 001E 0042 102E 0014
|@ words 05D536 B02E 0021 6F0E 4E75 102E 0014 B02E 0021 6E00 20D2
|@ words 05D54A 0C6E 0001 0010 6700 204E 6000 20C4
|@ decode 05D520 "BLE.W $05F61A" |g
|@ decode 05D546 "BGT.W $05F61A" |g
|@ decode 05D550 "BEQ.W $05F5A0" |g
|@ decode 05D554 "BRA.W $05F61A" |g
|@ cycles 05D50A 16
|@ cycles 05D510 10 t
|@ cycles 05D510 8 n
|@ cycles 05D512 12
|@ cycles 05D516 10 t
|@ cycles 05D516 8 n
|@ cycles 05D518 12
|@ cycles 05D51C 12
|@ cycles 05D520 10 t
|@ cycles 05D520 12 n
|@ cycles 05D524 16
|@ cycles 05D528 10 t
|@ cycles 05D528 8 n
|@ cycles 05D52A 16
|@ cycles 05D52C 16
|@ cycles 05D532 12
|@ cycles 05D536 12
|@ cycles 05D53A 10 t
|@ cycles 05D53A 8 n
|@ cycles 05D53C 16
|@ cycles 05D53E 12
|@ cycles 05D542 12
|@ cycles 05D546 10 t
|@ cycles 05D546 12 n
|@ cycles 05D54A 16
|@ cycles 05D550 10 t
|@ cycles 05D550 12 n
|@ cycles 05D554 10
|@ chosen 05D4C4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D4CC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D4D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D4DA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05D50C 1 ignored : the unused high byte of the byte immediate word
