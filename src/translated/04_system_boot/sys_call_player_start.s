| Player starts, credit checks and the end of the attract demo.
|
| sys_call_player_start (from sys_frame_io while the game has control): newly pressed start
| buttons, or a start countdown that has run out, become players_starting; the credit rules of
| sys_pick_players_to_start thin them, and the game's player-start entry decides which it takes.
| sys_check_credits (slot $C00450): the game's credit requests against the credits in backup
| RAM, player 1 first, a refused request cleared. sys_call_demo_end: credits or a select button
| end the attract phase and hand control back to the system.
|
| Forward branches that leave a routine or jump a long way are words, short hops bytes; where
| the code's length allows either size at two branches, the farther one is taken as the word.

        .section .at_C116C8,"ax"
at_C116C8:                                      | sys_call_player_start
        tst.b   0xaaf(%a5)                      | game_phase: nothing before the game is entered
|@ words C116C8 4A2D 0AAF
|@ cycles C116C8 12
at_C116CC:
        beq.w   at_C11778
|@ words C116CC 6700 00AA
|@ cycles C116CC 10 t
|@ cycles C116CC 12 n
at_C116D0:
        moveq   #0,%d0
        move.b  0xaad(%a5),%d1                  | start_buttons_pressed
        moveq   #3,%d7
|@ words C116D0 7000 122D 0AAD 7E03
|@ cycles C116D0 4
|@ cycles C116D2 12
|@ cycles C116D6 4
| Bits 0, 2, 4 and 6 of the pressed starts become bits 0-3 of D0.
at_C116D8:
        lsl.b   #2,%d1
        roxl.b  #1,%d0
        dbra    %d7,at_C116D8
|@ words C116D8 E509 E310 51CF FFFA
|@ cycles C116D8 10
|@ cycles C116DA 8
|@ cycles C116DC 10 t
|@ cycles C116DC 14 x
at_C116E0:
        tst.b   %d0                             | TST although ROXL has set Z; with it the BNE.S at $C11736 fills the bytes
        bne.w   at_C1173A
|@ words C116E0 4A00 6600 0056
|@ chosen C116E0 2 : TST.B D0 fills the bytes ahead of the branch; Z is ROXL's already
|@ cycles C116E0 4
|@ cycles C116E2 10 t
|@ cycles C116E2 12 n
| No start pressed: the countdown runs only after the game was entered, with credits, and when
| the operator has not switched it off.
at_C116E6:
        cmpi.b  #0x01,0xaaf(%a5)                | game_phase
        bne.w   at_C11778
        tst.w   0xd00034.l                      | backup_credits
        beq.w   at_C11778
        tst.b   0xd00043.l                      | backup_countdown_off
        bne.w   at_C11778
|@ words C116E6 0C2D 0001 0AAF 6600 008A 4A79 00D0 0034 6700 0080
|@ words C116FA 4A39 00D0 0043 6600 0076
|@ cycles C116E6 16
|@ cycles C116EC 10 t
|@ cycles C116EC 12 n
|@ cycles C116F0 16
|@ cycles C116F6 10 t
|@ cycles C116F6 12 n
|@ cycles C116FA 16
|@ cycles C11700 10 t
|@ cycles C11700 12 n
| Seconds in BCD, sixty frames each; the frame byte reloads on the frame it goes negative.
at_C11704:
        move.b  0xada(%a5),%d1                  | start_countdown
        beq.w   at_C11728                       | already out
        subq.b  #1,0xadb(%a5)                   | its frames
        bpl.w   at_C11778
        move.b  #0x3b,0xadb(%a5)                | 59
        sub.b   %d2,%d2                         | X := 0 for the BCD subtraction
        moveq   #1,%d2
        sbcd    %d2,%d1
        move.b  %d1,0xada(%a5)
        bne.w   at_C11778
|@ words C11704 122D 0ADA 6700 001E 532D 0ADB 6A00 0066 1B7C 003B 0ADB
|@ words C1171A 9402 7401 8302 1B41 0ADA 6600 0052
|@ cycles C11704 12
|@ cycles C11708 10 t
|@ cycles C11708 12 n
|@ cycles C1170C 16
|@ cycles C11710 10 t
|@ cycles C11710 12 n
|@ cycles C11714 16
|@ cycles C1171A 4
|@ cycles C1171C 4
|@ cycles C1171E 6
|@ cycles C11720 12
|@ cycles C11724 10 t
|@ cycles C11724 12 n
| The countdown has run out: force a start, for player 2 when player 1's credit byte is empty.
at_C11728:
        move.b  #0x01,0xbe0(%a5)                | forced_start
        moveq   #1,%d0
        tst.b   0xd00034.l                      | backup_credits
        bne.s   at_C1173A
        moveq   #2,%d0
|@ words C11728 1B7C 0001 0BE0 7001 4A39 00D0 0034 6602 7002
|@ cycles C11728 16
|@ cycles C1172E 4
|@ cycles C11730 16
|@ cycles C11736 10 t
|@ cycles C11736 8 n
|@ cycles C11738 4
at_C1173A:
        move.b  %d0,0xab4(%a5)                  | players_starting
        bsr.w   at_C1177A                       | sys_pick_players_to_start
|@ words C1173A 1B40 0AB4 6100 003A
|@ cycles C1173A 12
|@ cycles C1173E 18
at_C11742:
        tst.b   0xab4(%a5)                      | players_starting
        beq.w   at_C11778
|@ words C11742 4A2D 0AB4 6700 0030
|@ cycles C11742 12
|@ cycles C11746 10 t
|@ cycles C11746 12 n
| The game's entry loads its own A5.
at_C1174A:
        move.l  %a5,-(%a7)
        jsr     0x128.l                         | cart_entry_player_start
|@ words C1174A 2F0D 4EB9 0000 0128
|@ cycles C1174A 12
|@ cycles C1174C 20
at_C11752:
        movea.l (%a7)+,%a5
        move.b  0xab4(%a5),%d0                  | the starts the game took
        andi.b  #0x0f,%d0
        beq.w   at_C11778
|@ words C11752 2A5F 102D 0AB4 0200 000F 6700 001A
|@ cycles C11752 12
|@ cycles C11754 12
|@ cycles C11758 8
|@ cycles C1175C 10 t
|@ cycles C1175C 12 n
| A start was taken: one frame's hold, no countdown, and the player-start return state.
at_C11760:
        move.b  #0x01,0xbe1(%a5)                | start_hold_timer
        clr.w   0xada(%a5)                      | start_countdown and its frames
        clr.b   0xbe0(%a5)                      | forced_start
        move.b  #0x03,0xa81(%a5)                | sys_state
        bsr.w   at_C11836                       | sys_after_player_start
|@ words C11760 1B7C 0001 0BE1 426D 0ADA 422D 0BE0 1B7C 0003 0A81 6100 00C0
|@ cycles C11760 16
|@ cycles C11766 16
|@ cycles C1176A 16
|@ cycles C1176E 16
|@ cycles C11774 18
at_C11778:
        rts
|@ words C11778 4E75
|@ cycles C11778 16

| sys_pick_players_to_start: D0 holds the start bits. In coin operation start 2 alone cannot
| begin a game that nobody has started yet, and each start needs its table's credits. With too
| few, SUBQ.B leaves the index at $FC-$FF, so the result byte comes from the code at $C118C2.
at_C1177A:                                      | sys_pick_players_to_start
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.w   at_C117C0
        andi.w  #0x0003,%d0
        beq.w   at_C117BC
        btst    #1,%d0                          | start 2
        beq.s   at_C1179A
        cmpi.b  #0x01,0xaaf(%a5)                | game_phase
        bne.s   at_C1179A
        moveq   #0,%d0
|@ words C1177A 4A2D 0A82 6700 0040 0240 0003 6700 0034 0800 0001 670A
|@ words C11790 0C2D 0001 0AAF 6602 7000
|@ cycles C1177A 12
|@ cycles C1177E 10 t
|@ cycles C1177E 12 n
|@ cycles C11782 8
|@ cycles C11786 10 t
|@ cycles C11786 12 n
|@ cycles C1178A 10
|@ cycles C1178E 10 t
|@ cycles C1178E 8 n
|@ cycles C11790 16
|@ cycles C11796 10 t
|@ cycles C11796 8 n
|@ cycles C11798 4
at_C1179A:
        move.b  0x300001.l,%d1                  | DIP_SWITCHES
        andi.b  #0x40,%d1                       | clear: credits play no part
        beq.w   at_C117B8
        move.b  (0x18,%pc,%d0.w),%d1            | credits needed, table at $C117C2
        move.b  0xd00034.l,%d2                  | backup_credits
        cmp.b   %d1,%d2
        bcc.s   at_C117B8
        subq.b  #4,%d0
|@ words C1179A 1239 0030 0001 0201 0040 6700 0012 123B 0018 1439 00D0 0034
|@ words C117B2 B401 6402 5900
|@ decode C117A8 "MOVE.B $18(PC,D0.W),D1" 14
|@ cycles C1179A 16
|@ cycles C117A0 8
|@ cycles C117A4 10 t
|@ cycles C117A4 12 n
|@ cycles C117AC 16
|@ cycles C117B2 4
|@ cycles C117B4 10 t
|@ cycles C117B4 8 n
|@ cycles C117B6 4
at_C117B8:
        move.b  (0x0c,%pc,%d0.w),%d0            | players_starting value, table at $C117C6
|@ words C117B8 103B 000C
|@ decode C117B8 "MOVE.B $C(PC,D0.W),D0" 14
at_C117BC:
        move.b  %d0,0xab4(%a5)                  | players_starting
|@ words C117BC 1B40 0AB4
|@ cycles C117BC 12
at_C117C0:
        rts
|@ words C117C0 4E75
|@ cycles C117C0 16
| The two 4-byte tables at $C117C2 and $C117C6 and the four bytes after them are the system
| ROM's own data, read at run time; they are left unplaced here.

        .section .at_C117CE,"ax"
at_C117CE:                                      | sys_check_credits
        lea     0x10f300.l,%a5                  | system work area; LEA chosen over MOVEA.L #
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.w   at_C11814
        clr.w   0xab2(%a5)
|@ words C117CE 4BF9 0010 F300 4A2D 0A82 6700 003A 426D 0AB2
|@ cycles C117CE 12
|@ cycles C117D4 12
|@ cycles C117D8 10 t
|@ cycles C117D8 12 n
|@ cycles C117DC 16
at_C117E0:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES
        andi.b  #0x40,%d0                       | clear: credits play no part
        beq.w   at_C11814
        move.b  0xd00034.l,%d0                  | backup_credits
        lea     0xab0(%a5),%a0                  | credit_request, player 1
|@ words C117E0 1039 0030 0001 0200 0040 6700 0028 1039 00D0 0034 41ED 0AB0
|@ cycles C117E0 16
|@ cycles C117E6 8
|@ cycles C117EA 10 t
|@ cycles C117EA 12 n
|@ cycles C117EE 16
|@ cycles C117F4 8
| Before a game is under way, a request of player 2 alone costs double.
at_C117F8:
        cmpi.b  #0x01,0xaaf(%a5)                | game_phase
        bne.s   at_C11804
        tst.b   (%a0)
        beq.s   at_C11816
at_C11804:
        bsr.s   at_C11808                       | player 1's request
|@ words C117F8 0C2D 0001 0AAF 6604 4A10 6712 6102
|@ cycles C117F8 16
|@ cycles C117FE 10 t
|@ cycles C117FE 8 n
|@ cycles C11800 8
|@ cycles C11802 10 t
|@ cycles C11802 8 n
|@ cycles C11804 18
at_C11806:
        addq.l  #1,%a0                          | then player 2's; ADDQ.L chosen over ADDQ.W
|@ words C11806 5288
|@ cycles C11806 8
at_C11808:                                      | sys_take_credit_request
        move.b  (%a0),%d1
|@ words C11808 1210
|@ cycles C11808 8
at_C1180A:
        sub.b   %d2,%d2                         | X := 0 for the BCD subtraction
        sbcd    %d1,%d0
        bcc.s   at_C11814
        moveq   #0,%d0                          | refused: nothing left, the request cleared
        clr.b   (%a0)                           | CLR chosen over MOVE.B D0 (same length)
at_C11814:
        rts
|@ words C1180A 9402 8101 6404 7000 4210 4E75
|@ cycles C1180A 4
|@ cycles C1180C 6
|@ cycles C1180E 10 t
|@ cycles C1180E 8 n
|@ cycles C11810 4
|@ cycles C11812 12
|@ cycles C11814 16
at_C11816:
        addq.l  #1,%a0                          | credit_request, player 2
        sub.b   %d1,%d1                         | X := 0 for the BCD addition
        move.b  (%a0),%d1
        abcd    %d1,%d1
        bra.s   at_C1180A
|@ words C11816 5288 9201 1210 C301 60EA
|@ cycles C11816 8
|@ cycles C11818 4
|@ cycles C1181A 8
|@ cycles C1181C 6
|@ cycles C1181E 10

| sys_start_state_3: the player-start return state without a start decision.
at_C11820:                                      | sys_start_state_3
        lea     0x10f300.l,%a5                  | system work area
        clr.b   0xbe0(%a5)                      | forced_start
        move.b  #0x03,0xa81(%a5)                | sys_state
        .word   0x6100, 0x1168                  | sys_start_state_3_step
|@ words C11820 4BF9 0010 F300 422D 0BE0 1B7C 0003 0A81 6100 1168
|@ decode C11830 "BSR.W $C1299A"
|@ cycles C11820 12
|@ cycles C11826 16
|@ cycles C1182A 16
|@ cycles C11830 18
at_C11834:
        rts
|@ words C11834 4E75
|@ cycles C11834 16

at_C11836:                                      | sys_after_player_start
        .word   0x6100, 0x10da                  | sys_after_start_step
|@ words C11836 6100 10DA
|@ decode C11836 "BSR.W $C12912"
|@ cycles C11836 18
at_C1183A:
        rts
|@ words C1183A 4E75
|@ cycles C1183A 16

| sys_call_demo_end: keep the coin output idle, then, once the game was entered and nothing
| holds it off, end the demo for credits (state 6, once per return), for select 1 or a forced
| start (4) or for select 2 (5).
at_C1183C:                                      | sys_call_demo_end
        tst.b   0xbbb(%a5)                      | coin_output_idle
        bne.s   at_C1184A
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1
|@ words C1183C 4A2D 0BBB 6608 13FC 00FF 0038 0031
|@ cycles C1183C 12
|@ cycles C11840 10 t
|@ cycles C11840 8 n
|@ cycles C11842 20
at_C1184A:
        tst.b   0xbe1(%a5)                      | start_hold_timer
        bne.w   at_C118C8
        move.b  0xaaf(%a5),%d0                  | game_phase
        cmpi.b  #0x01,%d0
        bne.w   at_C118C8
        tst.b   0xbe0(%a5)                      | forced_start
        bne.w   at_C118AC
|@ words C1184A 4A2D 0BE1 6600 0078 102D 0AAF 0C00 0001 6600 006C
|@ words C1185E 4A2D 0BE0 6600 0048
|@ cycles C1184A 12
|@ cycles C1184E 10 t
|@ cycles C1184E 12 n
|@ cycles C11852 12
|@ cycles C11856 8
|@ cycles C1185A 10 t
|@ cycles C1185A 12 n
|@ cycles C1185E 12
|@ cycles C11862 10 t
|@ cycles C11862 12 n
at_C11866:
        tst.w   0xd00034.l                      | backup_credits
        beq.s   at_C11888
        tst.b   0xbc5(%a5)                      | demo_end_credit_seen
        bne.s   at_C11888
        tst.b   0xd00043.l                      | backup_countdown_off
        bne.s   at_C11888
        moveq   #6,%d1
        move.b  #0x01,0xbc5(%a5)
        bra.w   at_C118B6
|@ words C11866 4A79 00D0 0034 671A 4A2D 0BC5 6614 4A39 00D0 0043 660C 7206
|@ words C1187E 1B7C 0001 0BC5 6000 0030
|@ cycles C11866 16
|@ cycles C1186C 10 t
|@ cycles C1186C 8 n
|@ cycles C1186E 12
|@ cycles C11872 10 t
|@ cycles C11872 8 n
|@ cycles C11874 16
|@ cycles C1187A 10 t
|@ cycles C1187A 8 n
|@ cycles C1187C 4
|@ cycles C1187E 16
|@ cycles C11884 10
| Select ends the demo only in slot mode, with the demo-select setting or with credits.
at_C11888:
        tst.w   0xd00060.l                      | backup_slot_mode
        bne.s   at_C118A2
        tst.b   0xd00042.l                      | backup_demo_select
        bne.s   at_C118A2
        tst.w   0xd00034.l                      | backup_credits
        beq.w   at_C118C8
at_C118A2:
        move.b  0xbdd(%a5),%d0                  | start_select_pressed
        andi.b  #0x0a,%d0                       | select 1, select 2
        beq.s   at_C118C8
|@ words C11888 4A79 00D0 0060 6612 4A39 00D0 0042 660A 4A79 00D0 0034 6700 0028
|@ words C118A2 102D 0BDD 0200 000A 671C
|@ cycles C11888 16
|@ cycles C1188E 10 t
|@ cycles C1188E 8 n
|@ cycles C11890 16
|@ cycles C11896 10 t
|@ cycles C11896 8 n
|@ cycles C11898 16
|@ cycles C1189E 10 t
|@ cycles C1189E 12 n
|@ cycles C118A2 12
|@ cycles C118A6 8
|@ cycles C118AA 10 t
|@ cycles C118AA 8 n
at_C118AC:
        moveq   #4,%d1
        andi.b  #0x08,%d0                       | select 2
        beq.s   at_C118B6
        moveq   #5,%d1
|@ words C118AC 7204 0200 0008 6702 7205
|@ cycles C118AC 4
|@ cycles C118AE 8
|@ cycles C118B2 10 t
|@ cycles C118B2 8 n
|@ cycles C118B4 4
at_C118B6:
        clr.b   0xbe0(%a5)                      | forced_start
        move.b  %d1,0xa81(%a5)                  | sys_state: the return handler to run
        jsr     0x12e.l                         | cart_entry_demo_end; absolute long as for $000128
|@ words C118B6 422D 0BE0 1B41 0A81 4EB9 0000 012E
|@ cycles C118B6 16
|@ cycles C118BA 12
|@ cycles C118BE 20
at_C118C4:
        .word   0x6000, 0xfa0c                  | sys_return_to_system
|@ words C118C4 6000 FA0C
|@ decode C118C4 "BRA.W $C112D2"
|@ cycles C118C4 10
at_C118C8:
        rts
|@ words C118C8 4E75
|@ cycles C118C8 16

| Paths from the entries to where their blocks end.
|@ path C116C8 t to exit = 38 3                 | no game entered
|@ path C116C8 n t t t x t to exit = 204 21     | a start pressed
|@ path C116E0 n t to exit = 58 5               | no start, game under way
|@ path C116E0 n n n n n t to exit = 166 13     | countdown: a frame passes
|@ path C116E0 n n n n n n t to exit = 220 19   | countdown: a second passes
|@ path C116E0 n n n n n n n t to exit = 282 24 | countdown runs out, start 1 forced
|@ path C116E0 n n n n t n to exit = 200 17     | countdown already out, start 2 forced
|@ path C11742 t to exit = 38 3
|@ path C11742 n to exit = 56 4
|@ path C11752 t to exit = 58 5                 | the game refused every start
|@ path C11752 n to exit = 126 9
|@ path C11778 to exit = 16 1
|@ path C1177A t to exit = 38 3                 | no coin operation
|@ path C1177A n t to exit = 70 6               | no start bits
|@ path C1177A n n t n t to exit = 186 16       | start 1, credits enough
|@ path C1177A n n t n n to exit = 188 17       | start 1, credits short
|@ path C1177A n n n n t to exit = 166 15       | start 2 first, switch clear
|@ path C117CE t to exit = 50 4                 | no coin operation
|@ path C117CE n t to exit = 102 8              | switch clear
|@ path C117CE n n t to exit = 156 12           | game under way: player 1's request
|@ path C117CE n n n t to C1180A = 190 18       | player 2 alone before the game
|@ path C117E0 t to exit = 50 4
|@ path C117E0 n t to exit = 104 8
|@ path C11806 t to exit = 52 6
|@ path C11806 n to exit = 66 8
|@ path C11808 t to exit = 44 5
|@ path C11808 n to exit = 58 7                 | refused
|@ path C1180A t to exit = 36 4
|@ path C1180A n to exit = 50 6
|@ path C11820 to exit = 62 4
|@ path C11834 to exit = 16 1
|@ path C11836 to exit = 18 1
|@ path C1183A to exit = 16 1
|@ path C1183C n t to exit = 78 6               | coin output rewritten, starts held off
|@ path C1183C t n t to exit = 92 8             | game not just entered
|@ path C1183C t n n t t to exit = 170 15       | forced start
|@ path C1183C t n n n n n n to exit = 248 21   | credits appear
|@ path C1183C t n n n n t n n n n n to exit = 324 29 | select 2 with credits seen before
|@ path C1183C t n n n t n n t to exit = 218 18 | no credits, no select setting
|@ path C118C4 to C112D2 = 10 1
|@ path C118C8 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C116E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11716 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1172A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1175A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11762 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11770 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1178C 1 ignored : the unused high byte of the bit number word
|@ chosen C11792 1 ignored : the unused high byte of the byte immediate word
|@ chosen C117A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C117E8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C117FA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1182C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11844 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11858 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11880 1 ignored : the unused high byte of the byte immediate word
|@ chosen C118A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C118B0 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C11856 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
