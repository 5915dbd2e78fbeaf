| The waits that follow an action request. await_request_taken moves to the watch as soon as
| the fighter's hit_code (+180) shows the attack, keeps waiting while the request (+161) is
| pending, and ends the sequence once it has lapsed unless the attack long (+190) still has a
| bit of $00FF0000. watch_requested_attack ends it when the attack is over on the ground (at
| once when stop_on_handler_flag +54 is set and bit 7 of handler_flags +206 is up). The steering
| pair does the same while stick_by_relative_side points the stick every frame.
| Attack fields of the fighter (A4): hit_code +180, attack_aux +225, the longs +194 and +198.
        .include "request_chain_sections.inc"

        .section .at_05E52E,"ax"
        section_origin 05E52E
at_05E52E:                                      | await_request_taken
        tst.b   180(%a4)
        near    0x6600, 0x5e54e                 | the attack started: watch it
        tst.b   161(%a4)                        | request pending
        near    0x6700, 0x5e53e
        rts
|@ chosen 05E539 1 : the lapse test placed after the word that follows the RTS, against the word after its own RTS

|@ words 05E52E 4A2C 00B4 661A 4A2C 00A1 6704 4E75
|@ decode 05E532 "BNE.S $05E54E"
|@ decode 05E538 "BEQ.S $05E53E"
|@ cycles 05E52E 12
|@ cycles 05E532 10 t
|@ cycles 05E532 8 n
|@ cycles 05E534 12
|@ cycles 05E538 10 t
|@ cycles 05E538 8 n
|@ cycles 05E53A 16
        .section .at_05E53E,"ax"
        section_origin 05E53E
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a                 | lapsed: end
        rts
|@ chosen 05E53E 16 : placed after the skipped word
at_05E54E:                                      | head of the watch
        move.l  #0x5e554,(%a6)                  | watch_requested_attack
at_05E554:                                      | watch_requested_attack
        tst.b   54(%a6)                         | stop_on_handler_flag
        beq.s   at_05E564
        btst    #7,206(%a4)                     | handler_flags
        far     0x6600, 0x5f61a
at_05E564:
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        bne.s   at_05E58C                       | an attack under way
        tst.l   40(%a4)                         | height
        bne.s   at_05E58C                       | in the air
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a                 | over on the ground: end
at_05E58C:
        rts
|@ path 05E52E t t t to exit = 154 12
|@ path 05E52E n n to exit = 56 5
|@ path 05E52E n t t to exit = 100 8
|@ path 05E52E n t n to exit = 100 8
|@ path 05E54E to 05E554 = 20 1
|@ path 05E54E t t to exit = 132 10
|@ path 05E554 t t to exit = 112 9
|@ path 05E554 n t to exit = 64 5
|@ path 05E554 t n n t to exit = 176 14
|@ path 05E554 t n n n to exit = 176 14
|@ path 05E554 t n t to exit = 136 11
|@ path 05E554 n n t to exit = 138 11

at_05E58E:                                      | await_request_taken_steer
        tst.b   180(%a4)
        near    0x6600, 0x5e5ae                 | the attack started: steer
        tst.b   161(%a4)
        near    0x6700, 0x5e59e
        rts
|@ chosen 05E597 1 : the lapse test placed after the word that follows the RTS, against the word after its own RTS

|@ words 05E53E 202C 00BE 0280 00FF 0000 6700 10D0 4E75 2CBC 0005 E554
|@ words 05E554 4A2E 0036 670A 082C 0007 00CE 6600 10B8 7000 102C 00B4
|@ words 05E56A 802C 00E1 80AC 00C2 80AC 00C6 6614 4AAC 0028 660E 202C 00BE
|@ words 05E582 0280 00FF 0000 6700 1090 4E75 4A2C 00B4 661A 4A2C 00A1 6704
|@ words 05E59A 4E75
|@ decode 05E548 "BEQ.W $05F61A"
|@ decode 05E560 "BNE.W $05F61A"
|@ decode 05E588 "BEQ.W $05F61A"
|@ decode 05E592 "BNE.S $05E5AE"
|@ decode 05E598 "BEQ.S $05E59E"
|@ chosen 05E55C 1 ignored : the unused high byte of the bit number word
|@ cycles 05E53E 16
|@ cycles 05E542 14
|@ cycles 05E548 10 t
|@ cycles 05E548 12 n
|@ cycles 05E54C 16
|@ cycles 05E54E 20
|@ cycles 05E554 12
|@ cycles 05E558 10 t
|@ cycles 05E558 8 n
|@ cycles 05E55A 16
|@ cycles 05E560 10 t
|@ cycles 05E560 12 n
|@ cycles 05E564 4
|@ cycles 05E566 12
|@ cycles 05E56A 12
|@ cycles 05E56E 18
|@ cycles 05E572 18
|@ cycles 05E576 10 t
|@ cycles 05E576 8 n
|@ cycles 05E578 16
|@ cycles 05E57C 10 t
|@ cycles 05E57C 8 n
|@ cycles 05E57E 16
|@ cycles 05E582 14
|@ cycles 05E588 10 t
|@ cycles 05E588 12 n
|@ cycles 05E58C 16
|@ cycles 05E58E 12
|@ cycles 05E592 10 t
|@ cycles 05E592 8 n
|@ cycles 05E594 12
|@ cycles 05E598 10 t
|@ cycles 05E598 8 n
|@ cycles 05E59A 16
        .section .at_05E59E,"ax"
        section_origin 05E59E
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a
        rts
|@ chosen 05E59E 16 : placed after the skipped word
at_05E5AE:
        move.l  #0x5e5b4,(%a6)                  | steer_until_attack_over
at_05E5B4:                                      | steer_until_attack_over
        bsr.s   at_05E5E0                       | stick_by_relative_side
at_05E5B6:
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        bne.s   at_05E5DE
        tst.l   40(%a4)
        bne.s   at_05E5DE
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a
at_05E5DE:
        rts
|@ path 05E58E t to exit = 60 4
|@ path 05E58E n n to exit = 56 5
|@ path 05E58E n t t to exit = 100 8
|@ path 05E58E n t n to exit = 100 8
|@ path 05E5B4 to exit = 18 1
|@ path 05E5B6 t to exit = 90 7
|@ path 05E5B6 n t to exit = 114 9
|@ path 05E5B6 n n t to exit = 154 12
|@ path 05E5B6 n n n to exit = 154 12

at_05E5E0:                                      | stick_by_relative_side
        move.w  32(%a4),%d0                     | the fighter's x
        cmp.w   32(%a3),%d0                     | against the other's
        beq.s   at_05E608                       | the same x: stick 0
        sge     %d0
        andi.b  #0x80,%d0
        move.b  88(%a4),%d1                     | facing_flags
        eor.b   %d1,%d0
        bne.s   at_05E600
        move.b  #3,40(%a6)
        rts
at_05E600:
        move.b  #7,40(%a6)
        rts
at_05E608:
        clr.b   40(%a6)
        rts
|@ path 05E5E0 t to exit = 66 5
|@ path 05E5E0 n n n to exit = 100 10
|@ path 05E5E0 n t n to exit = 102 10
|@ path 05E5E0 n n t to exit = 102 10
|@ path 05E5E0 n t t to exit = 104 10
|@ cycles 05F61C 16
|@ path 05F61C to exit = 32 2


|@ words 05E59E 202C 00BE 0280 00FF 0000 6700 1070 4E75 2CBC 0005 E5B4 612A
|@ words 05E5B6 7000 102C 00B4 802C 00E1 80AC 00C2 80AC 00C6 6614 4AAC 0028
|@ words 05E5CE 660E 202C 00BE 0280 00FF 0000 6700 103E 4E75 302C 0020
|@ words 05E5E4 B06B 0020 671E 5CC0 0200 0080 122C 0058 B300 6608
|@ words 05E5F8 1D7C 0003 0028 4E75 1D7C 0007 0028 4E75 422E 0028 4E75
|@ decode 05E5A8 "BEQ.W $05F61A"
|@ decode 05E5DA "BEQ.W $05F61A"
|@ chosen 05E5EE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E5FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E602 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E59E 16
|@ cycles 05E5A2 14
|@ cycles 05E5A8 10 t
|@ cycles 05E5A8 12 n
|@ cycles 05E5AC 16
|@ cycles 05E5AE 20
|@ cycles 05E5B4 18
|@ cycles 05E5B6 4
|@ cycles 05E5B8 12
|@ cycles 05E5BC 12
|@ cycles 05E5C0 18
|@ cycles 05E5C4 18
|@ cycles 05E5C8 10 t
|@ cycles 05E5C8 8 n
|@ cycles 05E5CA 16
|@ cycles 05E5CE 10 t
|@ cycles 05E5CE 8 n
|@ cycles 05E5D0 16
|@ cycles 05E5D4 14
|@ cycles 05E5DA 10 t
|@ cycles 05E5DA 12 n
|@ cycles 05E5DE 16
|@ cycles 05E5E0 12
|@ cycles 05E5E4 12
|@ cycles 05E5E8 10 t
|@ cycles 05E5E8 8 n
|@ cycles 05E5EA 6 t
|@ cycles 05E5EA 4 n
|@ cycles 05E5EC 8
|@ cycles 05E5F0 12
|@ cycles 05E5F4 4
|@ cycles 05E5F6 10 t
|@ cycles 05E5F6 8 n
|@ cycles 05E5F8 16
|@ cycles 05E5FE 16
|@ cycles 05E600 16
|@ cycles 05E606 16
|@ cycles 05E608 16
|@ cycles 05E60C 16
