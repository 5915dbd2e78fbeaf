| The button re-press chain and the attack window. release_button_state waits, while no attack
| field of the fighter is set, for the fighter to stand in its own lane, keeps the buttons in
| byte +56, releases them for a frame and installs repress_button, which presses them again and
| goes to await_attack; with an attack under way it goes to watch_attack at once.
| await_attack opens a window of 120 frames (countdown +34) for the attack to start;
| watch_attack releases the stick while the fighter falls and ends the sequence when the attack
| is over on the ground (at once when stop_on_handler_flag +54 is set and bit 7 of the
| fighter's handler_flags +206 is up). test_landing_window returns D7 = 1 when the attack long
| has none of the bits $00FC0000 or the fighter falls below height 16 (the sign of the
| difference), else 0.
| Attack fields of the fighter (A4): hit_code +180, attack_aux +225, the longs +194 and +198.
        .include "far_branches.inc"

        .section .at_05D922,"ax"
at_05D922:                                      | set_release_state
        move.l  #0x5d92a,(%a6)                  | release_button_state
        rts
at_05D92A:                                      | release_button_state
        moveq   #0,%d0
        or.b    180(%a4),%d0                    | hit_code
        or.b    225(%a4),%d0                    | attack_aux
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        bne.s   at_05D990                       | an attack: watch it
        tst.b   135(%a4)                        | the fighter's depth_lane
        bne.w   at_05D956                       | the other lane: wait
        move.b  41(%a6),56(%a6)                 | keep the buttons
        clr.b   41(%a6)                         | released for a frame
        move.l  #0x5d958,(%a6)                  | repress_button
at_05D956:
        rts
at_05D958:                                      | repress_button
        move.b  56(%a6),41(%a6)
        move.l  #0x5d966,(%a6)                  | await_attack
        rts
|@ chosen 05D944 2 : the RTS the lane wait branches to, the one of the release path
|@ path 05D922 to exit = 36 2
|@ path 05D92A n n to exit = 168 12
|@ path 05D92A n t to exit = 110 9
|@ path 05D92A t to 05D996 = 94 7
|@ path 05D92A to 05D930 = 16 2
|@ path 05D93C n to 05D942 = 20 2
|@ path 05D942 n to 05D94C = 32 2
|@ path 05D93C t to 05D996 = 30 2
|@ path 05D958 to exit = 56 3

at_05D966:                                      | await_attack
        move.w  #120,34(%a6)                    | countdown
        move.l  #0x5d972,(%a6)                  | attack_window_wait
at_05D972:                                      | attack_window_wait
        moveq   #0,%d0
        or.b    180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
at_05D984:
        bne.s   at_05D990                       | the attack started
        subq.w  #1,34(%a6)
        beq_far 0x5f61a, 0x5d98a                | the window closed: end
        rts
at_05D990:
        move.l  #0x5d996,(%a6)                  | watch_attack
at_05D996:                                      | watch_attack
        tst.b   54(%a6)                         | stop_on_handler_flag
        beq.s   at_05D9A6
        btst    #7,206(%a4)                     | handler_flags
        bne_far 0x5f61a, 0x5d9a2
at_05D9A6:
        tst.l   40(%a4)                         | height
        beq.s   at_05D9B6
        tst.w   60(%a4)                         | vel_height
        bpl.s   at_05D9B6
        clr.b   40(%a6)                         | falling: stick 0
|@ chosen 05D9B2 4 : CLR.B for the stick write, the only four-byte form in the room left by the other stated instructions
at_05D9B6:
        moveq   #0,%d0
        or.b    180(%a4),%d0
        or.b    225(%a4),%d0
        or.l    194(%a4),%d0
        or.l    198(%a4),%d0
        bne.s   at_05D9DE
        tst.l   40(%a4)
        bne.s   at_05D9DE
        move.l  190(%a4),%d0
        andi.l  #0xff0000,%d0
        beq_far 0x5f61a, 0x5d9da                | over on the ground: end
at_05D9DE:
        rts
|@ path 05D966 n n to exit = 152 11
|@ path 05D972 t to 05D996 = 94 7
|@ path 05D972 n n to exit = 116 9
|@ path 05D972 n t to exit = 116 9
|@ path 05D984 n to 05D98A = 24 2
|@ path 05D984 t to 05D996 = 30 2
|@ path 05D996 t t t to exit = 138 11
|@ path 05D996 t t n n n to exit = 202 16
|@ path 05D996 t t n n t to exit = 202 16
|@ path 05D996 n t to exit = 64 5
|@ path 05D996 n n t n n t to exit = 228 18
|@ path 05D996 t n t t to exit = 158 13
|@ path 05D996 t n t n t to exit = 182 15
|@ path 05D996 t n n t to exit = 172 14
|@ path 05D9D4 t to exit = 42 3
|@ path 05D972 to 05D978 = 16 2
|@ path 05D99A n to 05D9A2 = 24 2
|@ path 05D9AA n to 05D9B0 = 20 2
|@ path 05D9B0 n to 05D9B6 = 24 2
|@ path 05D9B6 to 05D9BC = 16 2
|@ path 05D9C8 n to 05D9CE = 24 2
|@ path 05D9CE n to 05D9D4 = 24 2
|@ path 05D9D4 t to 05F61A = 24 2
|@ path 05D9D4 n to 05D9DE = 26 2

at_05D9E0:                                      | test_landing_window
        move.l  190(%a4),%d7
        andi.l  #0xfc0000,%d7
        beq.s   at_05D9FE                       | not airborne: 1
        tst.l   60(%a4)                         | vel_height
        bpl.s   at_05D9FA
        cmpi.w  #16,40(%a4)                     | height word - 16
        bmi.s   at_05D9FE
at_05D9FA:
        moveq   #0,%d7
        rts
at_05D9FE:
        moveq   #1,%d7
        rts
|@ path 05D9E0 t to exit = 60 5
|@ path 05D9E0 n t to exit = 84 7
|@ path 05D9E0 n n t to exit = 108 9
|@ path 05D9E0 n n n to exit = 106 9
|@ path 05D9E4 t to 05D9FE = 24 2
|@ path 05D9E4 n to 05D9F0 = 38 3
|@ path 05D9F0 n to 05D9F8 = 24 2
|@ path 05D9FA to exit = 20 2
|@ path 05D9FE to exit = 20 2



|@ words 05D922 2CBC 0005 D92A 4E75 7000 802C 00B4 802C 00E1 80AC 00C2
|@ words 05D938 80AC 00C6 6652 4A2C 0087 6600 0012 1D6E 0029 0038 422E 0029
|@ words 05D950 2CBC 0005 D958 4E75 1D6E 0038 0029 2CBC 0005 D966 4E75
|@ words 05D966 3D7C 0078 0022 2CBC 0005 D972 7000 802C 00B4 802C 00E1
|@ words 05D97C 80AC 00C2 80AC 00C6 660A 536E 0022 6700 1C8E 4E75
|@ words 05D990 2CBC 0005 D996 4A2E 0036 670A 082C 0007 00CE 6600 1C76
|@ words 05D9A6 4AAC 0028 670A 4A6C 003C 6A04 422E 0028 7000 802C 00B4
|@ words 05D9BC 802C 00E1 80AC 00C2 80AC 00C6 6614 4AAC 0028 660E 202C 00BE
|@ words 05D9D4 0280 00FF 0000 6700 1C3E 4E75 2E2C 00BE 0287 00FC 0000 6712
|@ words 05D9EC 4AAC 003C 6A08 0C6C 0010 0028 6B04 7E00 4E75 7E01 4E75
|@ decode 05D98A "BEQ.W $05F61A" |g
|@ decode 05D9A2 "BNE.W $05F61A" |g
|@ decode 05D9DA "BEQ.W $05F61A" |g
|@ cycles 05D922 20
|@ cycles 05D928 16
|@ cycles 05D92A 4
|@ cycles 05D92C 12
|@ cycles 05D930 12
|@ cycles 05D934 18
|@ cycles 05D938 18
|@ cycles 05D93C 10 t
|@ cycles 05D93C 8 n
|@ cycles 05D93E 12
|@ cycles 05D942 10 t
|@ cycles 05D942 12 n
|@ cycles 05D946 20
|@ cycles 05D94C 16
|@ cycles 05D950 20
|@ cycles 05D956 16
|@ cycles 05D958 20
|@ cycles 05D95E 20
|@ cycles 05D964 16
|@ cycles 05D966 16
|@ cycles 05D96C 20
|@ cycles 05D972 4
|@ cycles 05D974 12
|@ cycles 05D978 12
|@ cycles 05D97C 18
|@ cycles 05D980 18
|@ cycles 05D984 10 t
|@ cycles 05D984 8 n
|@ cycles 05D986 16
|@ cycles 05D98A 10 t
|@ cycles 05D98A 12 n
|@ cycles 05D98E 16
|@ cycles 05D990 20
|@ cycles 05D996 12
|@ cycles 05D99A 10 t
|@ cycles 05D99A 8 n
|@ cycles 05D99C 16
|@ cycles 05D9A2 10 t
|@ cycles 05D9A2 12 n
|@ cycles 05D9A6 16
|@ cycles 05D9AA 10 t
|@ cycles 05D9AA 8 n
|@ cycles 05D9AC 12
|@ cycles 05D9B0 10 t
|@ cycles 05D9B0 8 n
|@ cycles 05D9B2 16
|@ cycles 05D9B6 4
|@ cycles 05D9B8 12
|@ cycles 05D9BC 12
|@ cycles 05D9C0 18
|@ cycles 05D9C4 18
|@ cycles 05D9C8 10 t
|@ cycles 05D9C8 8 n
|@ cycles 05D9CA 16
|@ cycles 05D9CE 10 t
|@ cycles 05D9CE 8 n
|@ cycles 05D9D0 16
|@ cycles 05D9D4 14
|@ cycles 05D9DA 10 t
|@ cycles 05D9DA 12 n
|@ cycles 05D9DE 16
|@ cycles 05D9E0 16
|@ cycles 05D9E4 14
|@ cycles 05D9EA 10 t
|@ cycles 05D9EA 8 n
|@ cycles 05D9EC 16
|@ cycles 05D9F0 10 t
|@ cycles 05D9F0 8 n
|@ cycles 05D9F2 16
|@ cycles 05D9F8 10 t
|@ cycles 05D9F8 8 n
|@ cycles 05D9FA 4
|@ cycles 05D9FC 16
|@ cycles 05D9FE 4
|@ cycles 05DA00 16
|@ chosen 05D99E 1 ignored : the unused high byte of the bit number word
