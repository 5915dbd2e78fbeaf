| player_start_hook_a to player_start_hook_e: the handlers that mode_hook_table gives the game
| modes, called by dispatch_mode_frame_hook with A3 = the game-flow block and D1.b = the sides
| that did not ask to start. Each makes the requested sides the active ones, drops the starting
| sides from side_flags_28 and side_flags_29, and takes the request out of mode_frame_hook_enable;
| on the way A, B and C keep side_flags_28 in saved_side_flags for blank_started_side_texts, A, C
| and D count the plays, and A, B, D and E set start_hook_value.
|
| Several of their instructions are also entered in the middle: the displacement words of the
| AND of side_flags_29 and of the load of the request in handler C, and those of handler E's
| first four instructions, run as ORI.B and MULS.W.

        .section .at_00E2B8,"ax"
at_00E2B8:                                      | player_start_hook_a
        move.b  40(%a3),-0x4b(%a5)              | saved_side_flags := side_flags_28
        move.b  36(%a3),%d2                     | requested_player_bits
|@ words 00E2B8 1B6B 0028 FFB5 142B 0024
at_00E2C2:
        move.b  %d2,39(%a3)                     | active_player_bits
        and.b   %d1,40(%a3)                     | side_flags_28: drop the starting sides
|@ words 00E2C2 1742 0027 C32B 0028
at_00E2CA:
        and.b   %d1,41(%a3)                     | side_flags_29
        bsr.w   0xe3de                          | add_play_to_player_counters, by requested_player_bits
|@ words 00E2CA C32B 0029 6100 010E
at_00E2D2:
        bsr.w   0xe386                          | blank_started_side_texts
|@ words 00E2D2 6100 00B2
at_00E2D6:
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable: the request is taken
|@ words 00E2D6 422D C1D3
|@ chosen 00E2D6 4 : CLR.B for the clear of the request; SF is as long and as fast
at_00E2DA:
        move.w  #0x0084,32(%a3)                 | start_hook_value
        rts
|@ words 00E2DA 377C 0084 0020 4E75

at_00E2E2:                                      | player_start_hook_b: no counting
        move.b  40(%a3),-0x4b(%a5)              | saved_side_flags
        move.b  36(%a3),%d2
        move.b  %d2,39(%a3)
        and.b   %d1,40(%a3)
        and.b   %d1,41(%a3)
        bsr.w   0xe386                          | blank_started_side_texts
|@ words 00E2E2 1B6B 0028 FFB5 142B 0024 1742 0027 C32B 0028 C32B 0029 6100 008C
at_00E2FC:
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable
|@ words 00E2FC 422D C1D3
|@ chosen 00E2FC 4 : CLR.B for the clear of the request; SF is as long and as fast
at_00E300:
        move.w  #0x0084,32(%a3)                 | start_hook_value
        rts
|@ words 00E300 377C 0084 0020 4E75

at_00E308:                                      | player_start_hook_c: counts by the request bits
        move.b  40(%a3),-0x4b(%a5)              | saved_side_flags
        move.b  36(%a3),%d2
        move.b  %d2,39(%a3)
        and.b   %d1,40(%a3)
|@ words 00E308 1B6B 0028 FFB5 142B 0024 1742 0027 C32B 0028
at_00E31A:
        and.b   %d1,41(%a3)
        move.b  -0x3e2d(%a5),%d2                | mode_frame_hook_enable
|@ words 00E31A C32B 0029 142D C1D3
|@ inside 00E31C 00E31A
|@ decode 00E31C "ORI.B #$2D,-$3E2D(A1)"
|@ inside 00E320 00E31E
|@ decode 00E320 "MULS (A3),D0"
at_00E322:
        bsr.w   0xe3de                          | add_play_to_player_counters
|@ words 00E322 6100 00BA
at_00E326:
        bsr.w   0xe386                          | blank_started_side_texts
|@ words 00E326 6100 005E
at_00E32A:
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable
        rts
|@ words 00E32A 422D C1D3 4E75
|@ chosen 00E32A 4 : CLR.B for the clear of the request; SF is as long and as fast

at_00E330:                                      | player_start_hook_d: no copy, no texts
        move.b  36(%a3),%d2
        move.b  %d2,39(%a3)
        and.b   %d1,40(%a3)
        and.b   %d1,41(%a3)
        move.b  -0x3e2d(%a5),%d2                | counts by the request bits
        bsr.w   0xe3de                          | add_play_to_player_counters
|@ words 00E330 142B 0024 1742 0027 C32B 0028 C32B 0029 142D C1D3 6100 0098
at_00E348:
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable
        move.w  #0x0056,32(%a3)                 | start_hook_value
        move.b  #0xff,-0x294e(%a5)              | $1056B2
|@ words 00E348 422D C1D3 377C 0056 0020 1B7C 00FF D6B2
|@ chosen 00E348 4 : CLR.B for the clear of the request; SF is as long and as fast
|@ chosen 00E352 6 : MOVE.B #$FF from A5 for the store of $FF; ST.B to the absolute long address is as long
at_00E358:
        rts
|@ words 00E358 4E75

at_00E35A:                                      | player_start_hook_e: no copy, no counting
        move.b  36(%a3),%d2
        move.b  %d2,39(%a3)
        and.b   %d1,40(%a3)
        and.b   %d1,41(%a3)
|@ words 00E35A 142B 0024 1742 0027 C32B 0028 C32B 0029
|@ inside 00E35C 00E35A
|@ decode 00E35C "ORI.B #$42,-(A4)"
|@ inside 00E360 00E35E
|@ decode 00E360 "ORI.B #$2B,-(A7)"
|@ inside 00E364 00E362
|@ decode 00E364 "ORI.B #$2B,$29(A0)"
at_00E36A:
        clr.b   -0x3e2d(%a5)                    | mode_frame_hook_enable
        move.w  #0x0035,32(%a3)                 | start_hook_value
        cmpi.b  #3,0x100024.l                   | both sides requested?
        beq.w   at_00E382
        rts
|@ words 00E36A 422D C1D3 377C 0035 0020 0C39 0003 0010 0024 6700 0004 4E75
|@ chosen 00E36A 4 : CLR.B for the clear of the request; SF is as long and as fast
|@ chosen 00E374 14 : the compare of requested_player_bits by its absolute long address and a word branch on it to one of two RTS, the tail of player_start_hook_f; the fourteen bytes up to the RTS at $E382 leave the compare's condition codes
at_00E382:
        rts
|@ words 00E382 4E75
