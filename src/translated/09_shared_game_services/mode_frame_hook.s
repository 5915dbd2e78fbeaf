| dispatch_mode_frame_hook: once a pass the main loop calls it; while no player-start request is
| armed in mode_frame_hook_enable it returns at once, else it calls the handler of the current
| game_mode from mode_hook_table with A3 = the game-flow block and D1.w = the players that did
| not start. player_start_hook_f: the handler that lies after the table; it takes the request,
| clears both players' play counts and reports whether both players are requested.
|
| The table's entries 5-24 are also run as code: each long is ORI.B #<the handler's low byte>,D0
| (the 68000 ignores the high byte of the immediate word), and the low word of entry 18, the
| address of player_start_hook_a, is ROR.L D1,D0. Entries 0-4 are read only as data and are left
| unplaced.

        .section .at_00E1FE,"ax"
at_00E1FE:                                      | dispatch_mode_frame_hook
        move.b  -0x3e2d(%a5),%d1                | mode_frame_hook_enable
        bne.w   at_00E208
        rts                                     | no request: D1.b = 0, Z = 1
|@ words 00E1FE 122D C1D3 6600 0004 4E75
|@ chosen 00E202 6 : a word branch over an RTS for the return when no request is armed; with the A5-relative load and LEA it fills the stretch to $E214
at_00E208:
        andi.w  #3,%d1
        eori.w  #3,%d1                          | the players that did not start
        lea     -0x8000(%a5),%a3                | game_globals_block
|@ words 00E208 0241 0003 0A41 0003 47ED 8000
|@ chosen 00E208 4 : ANDI.W #3 rather than AND.W #3,D1, as long and as fast
at_00E214:
        move.w  -0x3e30(%a5),%d0                | game_mode
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 6(%pc,%d0.w),%a0                | mode_hook_table
        jsr     (%a0)
|@ words 00E214 302D C1D0 D040 D040 207B 0006 4E90
|@ chosen 00E21E 1 : scale bits of the index word, which the 68000 ignores
at_00E222:
        rts
|@ words 00E222 4E75

| mode_hook_table ($00E224): entries 0-4 are not placed.
        .section .at_00E238,"ax"
at_00E238:
        .word   0x0000, 0xe2b8                  | mode 5: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 6: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 7: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 8: player_start_hook_a
at_00E248:
        .word   0x0000, 0xe2b8                  | mode 9: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 10: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 11: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 12: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 13: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 14: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 15: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 16: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 17: player_start_hook_a
at_00E26C:
        .word   0x0000, 0xe2b8                  | mode 18: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 19: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 20: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 21: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 22: player_start_hook_a
        .word   0x0000, 0xe2b8                  | mode 23: player_start_hook_a
        .word   0x0000, 0xe2e2                  | mode 24: player_start_hook_b
|@ words 00E238 0000 E2B8
|@ decode 00E238 "ORI.B #$B8,D0"
|@ chosen 00E23A 2 : mode 5's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E23C 0000 E2B8
|@ decode 00E23C "ORI.B #$B8,D0"
|@ chosen 00E23E 2 : mode 6's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E240 0000 E2B8
|@ decode 00E240 "ORI.B #$B8,D0"
|@ chosen 00E242 2 : mode 7's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E244 0000 E2B8
|@ decode 00E244 "ORI.B #$B8,D0"
|@ chosen 00E246 2 : mode 8's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E248 0000 E2B8
|@ decode 00E248 "ORI.B #$B8,D0"
|@ chosen 00E24A 2 : mode 9's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E24C 0000 E2B8
|@ decode 00E24C "ORI.B #$B8,D0"
|@ chosen 00E24E 2 : mode 10's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E250 0000 E2B8
|@ decode 00E250 "ORI.B #$B8,D0"
|@ chosen 00E252 2 : mode 11's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E254 0000 E2B8
|@ decode 00E254 "ORI.B #$B8,D0"
|@ chosen 00E256 2 : mode 12's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E258 0000 E2B8
|@ decode 00E258 "ORI.B #$B8,D0"
|@ chosen 00E25A 2 : mode 13's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E25C 0000 E2B8
|@ decode 00E25C "ORI.B #$B8,D0"
|@ chosen 00E25E 2 : mode 14's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E260 0000 E2B8
|@ decode 00E260 "ORI.B #$B8,D0"
|@ chosen 00E262 2 : mode 15's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E264 0000 E2B8
|@ decode 00E264 "ORI.B #$B8,D0"
|@ chosen 00E266 2 : mode 16's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E268 0000 E2B8
|@ decode 00E268 "ORI.B #$B8,D0"
|@ chosen 00E26A 2 : mode 17's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E26C 0000 E2B8
|@ decode 00E26C "ORI.B #$B8,D0"
|@ words 00E270 0000 E2B8
|@ decode 00E270 "ORI.B #$B8,D0"
|@ chosen 00E272 2 : mode 19's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E274 0000 E2B8
|@ decode 00E274 "ORI.B #$B8,D0"
|@ chosen 00E276 2 : mode 20's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E278 0000 E2B8
|@ decode 00E278 "ORI.B #$B8,D0"
|@ chosen 00E27A 2 : mode 21's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E27C 0000 E2B8
|@ decode 00E27C "ORI.B #$B8,D0"
|@ chosen 00E27E 2 : mode 22's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E280 0000 E2B8
|@ decode 00E280 "ORI.B #$B8,D0"
|@ chosen 00E282 2 : mode 23's handler is not given; player_start_hook_a, the handler of mode 18
|@ words 00E284 0000 E2E2
|@ decode 00E284 "ORI.B #$E2,D0"
|@ chosen 00E286 2 : mode 24's handler is not given; player_start_hook_b ($E2E2) puts the bits $42 of the OR $FA into entries 19-24
|@ inside 00E26E 00E26C
|@ decode 00E26E "ROR.L D1,D0"

at_00E288:                                      | player_start_hook_f
        move.b  36(%a3),%d2                     | requested_player_bits
        move.b  %d2,39(%a3)                     | active_player_bits
        and.b   %d1,40(%a3)                     | side_flags_28: drop the players that started
        and.b   %d1,41(%a3)                     | side_flags_29
|@ words 00E288 142B 0024 1742 0027 C32B 0028 C32B 0029
|@ chosen 00E288 16 : the forms of the same four steps in player_start_hook_e, whose words its decodes show
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable: the request is taken
        move.w  #0x0040,32(%a3)                 | start_hook_value
        clr.l   0x6008(%a5)                     | player_play_count of player 1
        clr.l   0x600c(%a5)                     | player_play_count of player 2
|@ words 00E298 422D C1D3 377C 0040 0020 42AD 6008 42AD 600C
|@ chosen 00E298 4 : CLR.B from A5, the four-byte clear of the request that player_start_hook_c ends with
|@ chosen 00E2A2 8 : CLR.L from A5, as the ranking checks address the play counts; it writes the zeros without a read
        cmpi.b  #3,36(%a3)                      | both players requested?
        beq.w   at_00E2B6
        rts
at_00E2B6:
        rts
|@ words 00E2AA 0C2B 0003 0024 6700 0004 4E75 4E75
|@ chosen 00E2B0 8 : a word branch on the compare to one of two RTS, the shape of eight bytes that ends at player_start_hook_a
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00E2AC 1 ignored : the unused high byte of the byte immediate word
