| Follow-up request chains. Each waits for the attack to start (or ends the sequence when no
| request is pending and the attack long +190 has no bit of $00FF0000), then for bit 7 of
| handler_flags (+206) to post the follow-up request (4 in chain A, 2 in chain B) for 16
| frames, then ends the sequence when the attack is over, withdrawing the request meanwhile
| while hit_code is 0 (A) or $43 (B). start_follow_up_chain_b opens chain B with column 1.
        .include "request_chain_sections.inc"

        .section .at_05E61C,"ax"
        section_origin 05E61C
at_05E61C:                                      | follow_up_wait_start_a
        tst.b   180(%a4)                        | hit_code
        near    0x6600, 0x5e63c
        tst.b   161(%a4)                        | action_request
        near    0x6700, 0x5e62c
        rts
|@ chosen 05E627 1 : the lapse test after the word that follows the RTS, against the word after its own RTS

|@ words 05E61C 4A2C 00B4 661A 4A2C 00A1 6704 4E75
|@ decode 05E620 "BNE.S $05E63C"
|@ decode 05E626 "BEQ.S $05E62C"
|@ cycles 05E61C 12
|@ cycles 05E620 10 t
|@ cycles 05E620 8 n
|@ cycles 05E622 12
|@ cycles 05E626 10 t
|@ cycles 05E626 8 n
|@ cycles 05E628 16
        .section .at_05E62C,"ax"
        section_origin 05E62C
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a
        rts
|@ chosen 05E62C 16 : placed after the skipped word
        move.l  #0x5e642,(%a6)                  | follow_up_wait_window_a
at_05E642:                                      | follow_up_wait_window_a
        btst    #7,206(%a4)                     | handler_flags
        bne.w   1f
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a                 | no attack: end
        bra.s   at_05E69A
|@ chosen 05E663 1 : the RTS the window branches to, the one of follow_up_wait_end_a
1:      move.b  #4,161(%a4)                     | the follow-up request
        move.b  #0x10,162(%a4)                  | for 16 frames
        move.l  #0x5e676,(%a6)                  | follow_up_wait_end_a
at_05E676:                                      | follow_up_wait_end_a
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a                 | the attack is over: end
        tst.b   180(%a4)
        bne.s   at_05E69A
        clr.b   161(%a4)                        | withdraw the request
        clr.b   162(%a4)
at_05E69A:
        rts
|@ path 05E61C n n to exit = 56 5
|@ path 05E61C n t t to exit = 100 8
|@ path 05E61C n t n to exit = 100 8
|@ path 05E61C t to 05E642 = 42 3
|@ path 05E61C t t to 05E676 = 120 8
|@ path 05E61C t t n t to exit = 234 17
|@ path 05E642 n t to exit = 120 9
|@ path 05E642 n n to exit = 130 10
|@ path 05E642 t to 05E676 = 78 5
|@ path 05E676 t to exit = 92 7
|@ path 05E676 n t to exit = 114 9
|@ path 05E676 n n to exit = 144 11

at_05E69C:                                      | start_follow_up_chain_b
        moveq   #1,%d0                          | column 1
        far     0x6100, 0x5e40e                 | request_action_by_type
at_05E6A2:
        move.l  #0x5e6aa,(%a6)                  | follow_up_wait_start_b
        rts
|@ path 05E69C to exit = 22 2
|@ path 05E6A2 to exit = 36 2

at_05E6AA:                                      | follow_up_wait_start_b
        tst.b   180(%a4)
        near    0x6600, 0x5e6ca
        tst.b   161(%a4)
        near    0x6700, 0x5e6ba
        rts
|@ chosen 05E6B5 1 : the lapse test after the word that follows the RTS, against the word after its own RTS

|@ words 05E62C 202C 00BE 0280 00FF 0000 6700 0FE2 4E75 2CBC 0005 E642
|@ words 05E642 082C 0007 00CE 6600 001A 7000 102C 00B4 802C 00E1 80AC 00C2
|@ words 05E65A 80AC 00C6 6700 0FBA 6036 197C 0004 00A1 197C 0010 00A2
|@ words 05E670 2CBC 0005 E676 7000 102C 00B4 802C 00E1 80AC 00C2 80AC 00C6
|@ words 05E688 6700 0F90 4A2C 00B4 6608 422C 00A1 422C 00A2 4E75 7001
|@ words 05E69E 6100 FD6E 2CBC 0005 E6AA 4E75 4A2C 00B4 661A 4A2C 00A1 6704
|@ words 05E6B6 4E75
|@ decode 05E636 "BEQ.W $05F61A"
|@ decode 05E65E "BEQ.W $05F61A"
|@ decode 05E688 "BEQ.W $05F61A"
|@ decode 05E69E "BSR.W $05E40E"
|@ decode 05E6AE "BNE.S $05E6CA"
|@ decode 05E6B4 "BEQ.S $05E6BA"
|@ chosen 05E644 1 ignored : the unused high byte of the bit number word
|@ chosen 05E66C 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E62C 16
|@ cycles 05E630 14
|@ cycles 05E636 10 t
|@ cycles 05E636 12 n
|@ cycles 05E63A 16
|@ cycles 05E63C 20
|@ cycles 05E642 16
|@ cycles 05E648 10 t
|@ cycles 05E648 12 n
|@ cycles 05E64C 4
|@ cycles 05E64E 12
|@ cycles 05E652 12
|@ cycles 05E656 18
|@ cycles 05E65A 18
|@ cycles 05E65E 10 t
|@ cycles 05E65E 12 n
|@ cycles 05E662 10
|@ cycles 05E664 16
|@ cycles 05E66A 16
|@ cycles 05E670 20
|@ cycles 05E676 4
|@ cycles 05E678 12
|@ cycles 05E67C 12
|@ cycles 05E680 18
|@ cycles 05E684 18
|@ cycles 05E688 10 t
|@ cycles 05E688 12 n
|@ cycles 05E68C 12
|@ cycles 05E690 10 t
|@ cycles 05E690 8 n
|@ cycles 05E692 16
|@ cycles 05E696 16
|@ cycles 05E69A 16
|@ cycles 05E69C 4
|@ cycles 05E69E 18
|@ cycles 05E6A2 20
|@ cycles 05E6A8 16
|@ cycles 05E6AA 12
|@ cycles 05E6AE 10 t
|@ cycles 05E6AE 8 n
|@ cycles 05E6B0 12
|@ cycles 05E6B4 10 t
|@ cycles 05E6B4 8 n
|@ cycles 05E6B6 16
        .section .at_05E6BA,"ax"
        section_origin 05E6BA
        move.l  190(%a4),%d0
        andi.l  #0x00ff0000,%d0
        far     0x6700, 0x5f61a
        rts
|@ chosen 05E6BA 16 : placed after the skipped word
        move.l  #0x5e6d0,(%a6)                  | follow_up_wait_window_b
at_05E6D0:                                      | follow_up_wait_window_b
        btst    #7,206(%a4)
        bne.w   1f
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a
        bra.s   at_05E72A
|@ chosen 05E6F1 1 : the RTS the window branches to, the one of follow_up_wait_end_b
1:      move.b  #2,161(%a4)
        move.b  #0x10,162(%a4)
        move.l  #0x5e704,(%a6)                  | follow_up_wait_end_b
at_05E704:                                      | follow_up_wait_end_b
        moveq   #0,%d0
        move.b  180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        far     0x6700, 0x5f61a
        cmpi.b  #0x43,180(%a4)
        bne.s   at_05E72A
        clr.b   161(%a4)
        clr.b   162(%a4)
at_05E72A:
        rts
|@ path 05E6AA n n to exit = 56 5
|@ path 05E6AA n t t to exit = 100 8
|@ path 05E6AA n t n to exit = 100 8
|@ path 05E6AA t to 05E6D0 = 42 3
|@ path 05E6D0 n t to exit = 120 9
|@ path 05E6D0 n n to exit = 130 10
|@ path 05E6D0 t to 05E704 = 78 5
|@ path 05E704 t to exit = 92 7
|@ path 05E704 n t to exit = 118 9
|@ path 05E704 n n to exit = 148 11


|@ words 05E6BA 202C 00BE 0280 00FF 0000 6700 0F54 4E75 2CBC 0005 E6D0
|@ words 05E6D0 082C 0007 00CE 6600 001A 7000 102C 00B4 802C 00E1 80AC 00C2
|@ words 05E6E8 80AC 00C6 6700 0F2C 6038 197C 0002 00A1 197C 0010 00A2
|@ words 05E6FE 2CBC 0005 E704 7000 102C 00B4 802C 00E1 80AC 00C2 80AC 00C6
|@ words 05E716 6700 0F02 0C2C 0043 00B4 6608 422C 00A1 422C 00A2 4E75
|@ decode 05E6C4 "BEQ.W $05F61A"
|@ decode 05E6EC "BEQ.W $05F61A"
|@ decode 05E716 "BEQ.W $05F61A"
|@ chosen 05E6D2 1 ignored : the unused high byte of the bit number word
|@ chosen 05E6FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 05E71C 1 ignored : the unused high byte of the byte immediate word
|@ cycles 05E6BA 16
|@ cycles 05E6BE 14
|@ cycles 05E6C4 10 t
|@ cycles 05E6C4 12 n
|@ cycles 05E6C8 16
|@ cycles 05E6CA 20
|@ cycles 05E6D0 16
|@ cycles 05E6D6 10 t
|@ cycles 05E6D6 12 n
|@ cycles 05E6DA 4
|@ cycles 05E6DC 12
|@ cycles 05E6E0 12
|@ cycles 05E6E4 18
|@ cycles 05E6E8 18
|@ cycles 05E6EC 10 t
|@ cycles 05E6EC 12 n
|@ cycles 05E6F0 10
|@ cycles 05E6F2 16
|@ cycles 05E6F8 16
|@ cycles 05E6FE 20
|@ cycles 05E704 4
|@ cycles 05E706 12
|@ cycles 05E70A 12
|@ cycles 05E70E 18
|@ cycles 05E712 18
|@ cycles 05E716 10 t
|@ cycles 05E716 12 n
|@ cycles 05E71A 16
|@ cycles 05E720 10 t
|@ cycles 05E720 8 n
|@ cycles 05E722 16
|@ cycles 05E726 16
|@ cycles 05E72A 16
