| handle_attract_request (request 2) and handle_credits_present_request (request 3): take the
| machine over from the system ROM and run into the main loop, which never returns.
|   - select bank 0 of the banked window and wait until it shows (else the error halt);
|   - clear bit 7 of sys_mode, so the vertical blank goes to the system while the task area
|     is cleared and the interrupts are set up;
|   - SR $2000, clear every task block and game variable below $10DFFC, name the first
|     main-flow step, acknowledge the three interrupts, unmask them;
|   - start the raster timer, set bit 7 of sys_mode again (the game's frame work from now on)
|     and enter the main loop at its first instruction.
| The two requests differ only in the first main-flow step and in request 2's clearing of
| coin_sound_request.

| ---- Request 2 ------------------------------------------------------------------------------
        .section .at_009B4A,"ax"
at_009B4A:                                      | handle_attract_request
        lea     0x108000.l,%a5                  | game variables
|@ words 009B4A 4BF9 0010 8000
|@ decode 009B4A "LEA $108000.L,A5"
| The 18 bytes $009B50-$009B61 in front of the bank-0 wait are not known: nothing here fills
| them, so they stay unplaced and the translated code leaves at $009B50 to the interpreter.

        .section .at_009B62,"ax"
at_009B62:
        move.w  #0x2061,%d0                     | tries
at_009B66:                                      | loop head
        subq.w  #1,%d0
        bcc.w   at_009B72
        jmp     0xaace.l                        | fatal_error_halt
at_009B72:
        move.w  #0,0x2ffff0.l                   | ROM_BANK_SELECT: bank 0
        cmpi.w  #0,0x200002.l                   | ROM_BANK_ID
        bne.w   at_009B66
|@ words 009B62 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 009B72 33FC 0000 002F FFF0 0C79 0000 0020 0002 6600 FFE2
|@ decode 009B68 "BCC.W $009B72"
|@ decode 009B6C "JMP $AACE.L"
|@ decode 009B82 "BNE.W $009B66"
at_009B86:
        bclr    #7,0x10fd80.l                   | sys_mode: the system takes the vertical blank
        move.w  #0x2000,%sr
|@ words 009B86 08B9 0007 0010 FD80 46FC 2000
|@ decode 009B86 "BCLR #7,$10FD80.L"
|@ decode 009B8E "MOVE #$2000,SR"
at_009B92:
        jsr     0xe6c0.l                        | clear_task_blocks_low
at_009B98:
        jsr     0xe6d4.l                        | clear_task_list_head
at_009B9E:
        move.l  #0x0000aca8,-0x8000(%a5)        | main_flow_handler := main_flow_start_handler
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three
        andi.w  #0xf8ff,%sr                     | interrupt mask 0
|@ words 009B92 4EB9 0000 E6C0 4EB9 0000 E6D4
|@ words 009B9E 2B7C 0000 ACA8 8000 33FC 0007 003C 000C 027C F8FF
|@ decode 009B92 "JSR $E6C0.L"
|@ decode 009B98 "JSR $E6D4.L"
|@ decode 009B9E "MOVE.L #$0000ACA8,-$8000(A5)"
|@ decode 009BA6 "MOVE.W #$0007,$3C000C.L"
|@ decode 009BAE "ANDI #$F8FF,SR"
at_009BB2:
        bsr.w   0xa6c2                          | set_initial_raster_timer
at_009BB6:
        bset    #7,0x10fd80.l                   | sys_mode: the game's frame work from now on
|@ words 009BB2 6100 0B0E 08F9 0007 0010 FD80
|@ decode 009BB2 "BSR.W $00A6C2"
|@ decode 009BB6 "BSET #7,$10FD80.L"
|@ inside 009BBA 009BB6
|@ decode 009BBA "ORI.B #$80,(A0)"
at_009BBE:
        clr.b   0x604a(%a5)                     | coin_sound_request
        clr.b   0x6065(%a5)                     | status_display_enable
        bra.w   at_009C42                       | the main loop
|@ words 009BBE 422D 604A 422D 6065 6000 007A
|@ decode 009BBE "CLR.B $604A(A5)"
|@ decode 009BC6 "BRA.W $009C42"

| ---- Request 3 ------------------------------------------------------------------------------
at_009BCA:                                      | handle_credits_present_request
        lea     0x108000.l,%a5                  | game variables
|@ words 009BCA 4BF9 0010 8000
|@ decode 009BCA "LEA $108000.L,A5"
| The 18 bytes $009BD0-$009BE1 in front of the bank-0 wait are not known: unplaced, as in
| request 2; the translated code leaves at $009BD0 to the interpreter.

        .section .at_009BE2,"ax"
at_009BE2:
        move.w  #0x2061,%d0                     | tries
at_009BE6:                                      | credits_present_bank_loop
        subq.w  #1,%d0
at_009BE8:
        bcc.w   at_009BF2
        jmp     0xaace.l                        | fatal_error_halt
at_009BF2:
        move.w  #0,0x2ffff0.l                   | ROM_BANK_SELECT: bank 0
        cmpi.w  #0,0x200002.l                   | ROM_BANK_ID
        bne.w   at_009BE6
|@ words 009BE2 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 009BF2 33FC 0000 002F FFF0 0C79 0000 0020 0002 6600 FFE2
|@ decode 009BE8 "BCC.W $009BF2"
|@ decode 009BEC "JMP $AACE.L"
|@ decode 009C02 "BNE.W $009BE6"
at_009C06:
        bclr    #7,0x10fd80.l                   | sys_mode: the system takes the vertical blank
at_009C0E:
        move.w  #0x2000,%sr
|@ words 009C06 08B9 0007 0010 FD80 46FC 2000
|@ decode 009C0E "MOVE #$2000,SR"
|@ inside 009C10 009C0E
|@ decode 009C10 "MOVE.L D0,D0"
at_009C12:                                      | credits_present_start_tail
        jsr     0xe6c0.l                        | clear_task_blocks_low
at_009C18:
        jsr     0xe6d4.l                        | clear_task_list_head
at_009C1E:
        move.l  #0x0000b2c4,-0x8000(%a5)        | main_flow_handler: the first step of request 3
at_009C26:
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three
        andi.w  #0xf8ff,%sr                     | interrupt mask 0
|@ words 009C12 4EB9 0000 E6C0 4EB9 0000 E6D4
|@ words 009C1E 2B7C 0000 B2C4 8000 33FC 0007 003C 000C 027C F8FF
|@ decode 009C1E "MOVE.L #$0000B2C4,-$8000(A5)"
|@ inside 009C24 009C1E
|@ decode 009C24 "OR.B D0,D0"
|@ decode 009C26 "MOVE.W #$0007,$3C000C.L"
at_009C32:
        bsr.w   0xa6c2                          | set_initial_raster_timer
at_009C36:
        bset    #7,0x10fd80.l                   | sys_mode: the game's frame work from now on
        clr.b   0x6065(%a5)                     | status_display_enable
|@ words 009C32 6100 0A8E 08F9 0007 0010 FD80 422D 6065
|@ decode 009C32 "BSR.W $00A6C2"

| ---- The main loop's first instructions, which both requests run on into -------------------
at_009C42:                                      | game_main_loop: pass start
        clr.b   -0x3e70(%a5)                    | main_pass_active
        move.b  #0xff,-0x3e73(%a5)              | palette_copy_request: the pass's frame flag
|@ words 009C42 422D C190 1B7C 00FF C18D
| The requests' translated stretch ends at the frame wait $009C4C, the main loop's own entry.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009B88 1 ignored : the unused high byte of the bit number word
|@ chosen 009BB8 1 ignored : the unused high byte of the bit number word
|@ chosen 009C08 1 ignored : the unused high byte of the bit number word
|@ chosen 009C38 1 ignored : the unused high byte of the bit number word
|@ chosen 009C48 1 ignored : the unused high byte of the byte immediate word
