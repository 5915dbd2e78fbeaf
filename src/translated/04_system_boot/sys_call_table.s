| sys_call_table: the game reaches the system ROM only through these fixed 6-byte slots, so the
| slot addresses stay put whatever lies behind them. Slot n is at $C00402 + 6n; slots whose
| target is not known are left unplaced. Some slot words are also entered mid-slot: a target's
| low word then runs as an instruction and falls into the next slot's jump.

| The system type byte ($80) and sys_rom_region ($02), read as one word by the start-up code;
| entered as code the word is OR.B D2,D0, which runs into the reset slot.
        .section .at_C00400,"ax"
at_C00400:
        .word   0x8002                          | system type $80, region 2
|@ words C00400 8002
|@ decode C00400 "OR.B D2,D0" 4
|@ cycles C00400 4

| Slots 0-8: every one of them leads to the cold start.
at_C00402:                                      | sys_reset_entry
        jmp     0xc11002.l                      | sys_cold_start
|@ words C00402 4EF9 00C1 1002
|@ cycles C00402 12
at_C00408:
        jmp     0xc11002.l
|@ words C00408 4EF9 00C1 1002
|@ cycles C00408 12
at_C0040E:
        jmp     0xc11002.l
|@ words C0040E 4EF9 00C1 1002
|@ cycles C0040E 12
|@ inside C00412 C0040E
|@ decode C00412 "MOVE.B D2,D0" 4
at_C00414:
        jmp     0xc11002.l
|@ words C00414 4EF9 00C1 1002
|@ cycles C00414 12
at_C0041A:
        jmp     0xc11002.l
|@ words C0041A 4EF9 00C1 1002
|@ cycles C0041A 12
at_C00420:
        jmp     0xc11002.l
|@ words C00420 4EF9 00C1 1002
|@ cycles C00420 12
at_C00426:
        jmp     0xc11002.l
|@ words C00426 4EF9 00C1 1002
|@ cycles C00426 12
at_C0042C:
        jmp     0xc11002.l
|@ words C0042C 4EF9 00C1 1002
|@ cycles C0042C 12
at_C00432:
        jmp     0xc11002.l
|@ words C00432 4EF9 00C1 1002
|@ cycles C00432 12

| Slots 9-13: interrupt services, the return to the system, frame work and the credit check.
at_C00438:
        jmp     0xc11646.l                      | sys_vblank_service
|@ words C00438 4EF9 00C1 1646
|@ cycles C00438 12
at_C0043E:
        jmp     0xc118ca.l                      | sys_timer_service
|@ words C0043E 4EF9 00C1 18CA
|@ cycles C0043E 12
at_C00444:
        jmp     0xc112d2.l                      | sys_return_to_system
|@ words C00444 4EF9 00C1 12D2
|@ cycles C00444 12
at_C0044A:
        jmp     0xc1167a.l                      | sys_frame_io
|@ words C0044A 4EF9 00C1 167A
|@ cycles C0044A 12
at_C00450:
        jmp     0xc117ce.l                      | sys_check_credits
|@ words C00450 4EF9 00C1 17CE
|@ cycles C00450 12

| Slot 15: the calendar.
        .section .at_C0045C,"ax"
at_C0045C:
        jmp     0xc12c78.l                      | sys_read_calendar
|@ words C0045C 4EF9 00C1 2C78
|@ cycles C0045C 12

| Slots 17-18: the memory card.
        .section .at_C00468,"ax"
at_C00468:
        jmp     0xc1334c.l                      | sys_card_command
|@ words C00468 4EF9 00C1 334C
|@ cycles C00468 12
at_C0046E:
        jmp     0xc133c0.l                      | sys_card_error
|@ words C0046E 4EF9 00C1 33C0
|@ cycles C0046E 12

| The last word of slot 22 is a NOP that runs into slot 23, which does nothing but return.
| A word branch is chosen: it fills a slot as the first four bytes of a jump do.
        .section .at_C0048A,"ax"
at_C0048A:                                      | sys_no_operation
        nop
|@ words C0048A 4E71
|@ cycles C0048A 4
at_C0048C:
        bra.w   at_C004DA
|@ words C0048C 6000 004C
|@ cycles C0048C 10

| Slot 27: another empty service, the same word branch to the shared return.
        .section .at_C004A4,"ax"
at_C004A4:
        bra.w   at_C004DA
|@ words C004A4 6000 0034
|@ cycles C004A4 10

| Slots 32-34: text layer and sprite clears, the message list. The low words of the first two
| targets are entered as code too.
        .section .at_C004C2,"ax"
at_C004C2:
        jmp     0xc1835e.l                      | sys_clear_text_layer
|@ words C004C2 4EF9 00C1 835E
|@ cycles C004C2 12
|@ inside C004C6 C004C2
|@ decode C004C6 "OR.W D1,(A6)+" 12
at_C004C8:
        jmp     0xc1839a.l                      | sys_clear_sprites
|@ words C004C8 4EF9 00C1 839A
|@ cycles C004C8 12
|@ inside C004CC C004C8
|@ decode C004CC "OR.L D1,(A2)+" 20
at_C004CE:
        jmp     0xc1871e.l                      | sys_run_message_list
|@ words C004CE 4EF9 00C1 871E
|@ cycles C004CE 12

| The return that empty services share.
        .section .at_C004DA,"ax"
at_C004DA:
        rts
|@ words C004DA 4E75
|@ cycles C004DA 16

| Paths from every entry to where its block ends.
|@ path C00400 to C11002 = 16 2
|@ path C00402 to C11002 = 12 1
|@ path C00408 to C11002 = 12 1
|@ path C0040E to C11002 = 12 1
|@ path C00412 to C11002 = 16 2
|@ path C00414 to C11002 = 12 1
|@ path C0041A to C11002 = 12 1
|@ path C00420 to C11002 = 12 1
|@ path C00426 to C11002 = 12 1
|@ path C0042C to C11002 = 12 1
|@ path C00432 to C11002 = 12 1
|@ path C00438 to C11646 = 12 1
|@ path C0043E to C118CA = 12 1
|@ path C00444 to C112D2 = 12 1
|@ path C0044A to C1167A = 12 1
|@ path C00450 to C117CE = 12 1
|@ path C0045C to C12C78 = 12 1
|@ path C00468 to C1334C = 12 1
|@ path C0046E to C133C0 = 12 1
|@ path C0048A to C004DA = 14 2
|@ path C004A4 to C004DA = 10 1
|@ path C004C2 to C1835E = 12 1
|@ path C004C6 to C1839A = 24 2
|@ path C004CC to C1871E = 32 2
|@ path C004DA to exit = 16 1
