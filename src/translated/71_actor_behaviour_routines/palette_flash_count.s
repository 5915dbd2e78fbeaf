| actor_call_06334e_entry: the low two bits of the hit's class code pick a byte of
| flash_count_table (right after the RTS) as palette_flash_count, the number of palette flashes.
| The routine's and the table's words also run as code from entries inside them, the table's on
| into actor_call_with_both_players.

        .include "far_calls.inc"

        .section .at_0601F8,"ax"
at_0601F8:                                      | actor_call_06334e_entry
        bsr_far 0x6334e, 0x601f8                | actor_lookup_233_254
at_0601FC:
        andi.w  #3,%d0
at_060200:
        move.b  0x60208-0x60202(%pc,%d0.w),-0x2948(%a5)   | palette_flash_count
at_060206:
        rts
at_060208:                                      | flash_count_table
        .byte   0x00, 0x00, 0x01, 0x03
|@ decode 0601F8 "BSR.W $06334E"
|@ words 0601FC 0240 0003 1B7B 0006 D6B8 4E75 0000 0103
|@ inside 0601FA 0601F8
|@ decode 0601FA "MOVE.W (A4),$240(A0)"
|@ inside 0601FE 0601FC
|@ decode 0601FE "ORI.B #$7B,D3"
|@ inside 060202 060200
|@ decode 060202 "ORI.B #$B8,D6"
|@ inside 060204 060200
|@ decode 060204 "ADD.L $4E75.W,D3"
|@ decode 060208 "ORI.B #$03,D0"
|@ decode 06020A "BTST D0,D3"
