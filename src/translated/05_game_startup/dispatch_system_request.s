| dispatch_system_request: the system ROM enters the game through the header jump at $000122
| with a request code 0-3 in sys_request; the dispatcher jumps through system_request_table.
| Requests 0 and 1 reset the game's saved data, store it to backup RAM and hand control back
| through slot $C00444. Also here: the three short entries the system's per-frame work calls
| as subroutines (coin, demo end, player start).
|
| The system enters with A5 = $10F300; every handler that touches game variables loads
| A5 = $108000 itself. Request 1 entered directly does not: it then writes through the
| system's A5 (see handle_logo_request).

        .section .at_009AA0,"ax"
at_009AA0:                                      | dispatch_system_request
        moveq   #0,%d0
        move.b  0x10fdae.l,%d0                  | sys_request
        lsl.b   #2,%d0                          | 4 bytes a row
        movea.l at_009AB0(%pc,%d0.w),%a6
        jmp     (%a6)
|@ words 009AA0 7000 1039 0010 FDAE E508 2C7B 0004 4ED6
|@ decode 009AA8 "LSL.B #2,D0"
|@ decode 009AAA "MOVEA.L $4(PC,D0.W),A6"
|@ decode 009AAE "JMP (A6)"
|@ path 009AA0 to exit = 56 5

| A request above 3 would index past the table into the handlers' code; the system issues
| only 0-3. Its words are also reached as code from $009ABA (SUBX.W, ORI.B; joins $009AC0).
at_009AB0:                                      | system_request_table
        .long   0x00009ac0                      | 0 handle_init_request
        .long   0x00009ad6                      | 1 handle_logo_request
        .long   0x00009b4a                      | 2 handle_attract_request
        .long   0x00009bca                      | 3 handle_credits_present_request
|@ words 009AB0 0000 9AC0 0000 9AD6 0000 9B4A 0000 9BCA
|@ inside 009ABA 009AB8
|@ decode 009ABA "SUBX.W -(A2),-(A5)"
|@ decode 009ABC "ORI.B #$CA,D0"

at_009AC0:                                      | handle_init_request: request 0
        lea     0x108000.l,%a5                  | game variables
        clr.b   0x6000(%a5)                     | game_flags
        clr.b   0x6001(%a5)                     | game_flags_2
        clr.b   0x6002(%a5)                     | game_flags_3
        clr.b   0x6003(%a5)                     | game_flags_4
|@ words 009AC0 4BF9 0010 8000 422D 6000 422D 6001 422D 6002 422D 6003
|@ decode 009AC0 "LEA $108000.L,A5"

| Request 1, and request 0 from here on. Entered through the table, A5 is still the system's
| $10F300: the three A5 writes then land at $10C9AD, $115348 and $115301 (work RAM's mirror).
at_009AD6:                                      | handle_logo_request
        clr.b   -0x2953(%a5)                    | card_state_byte
        move.w  #-1,0x6048(%a5)                 | saved_marker_word
        tst.w   0x10fe80.l                      | system work-area word
        beq.w   at_009AF0
        move.b  #0x80,0x6001(%a5)               | game_flags_2
|@ words 009AD6 422D D6AD 3B7C FFFF 6048 4A79 0010 FE80 6700 0008 1B7C 0080 6001
|@ decode 009AD6 "CLR.B -$2953(A5)"
|@ decode 009AE6 "BEQ.W $009AF0"

| The bank-0 wait: select bank 0 of the banked window and read its identification word back
| until it is 0, at most $2061 times; then the error halt, which never returns.
at_009AF0:
        move.w  #0x2061,%d0                     | tries
at_009AF4:                                      | loop head
        subq.w  #1,%d0
at_009AF6:
        bcc.w   at_009B00
at_009AFA:
        jmp     0xaace.l                        | fatal_error_halt
at_009B00:                                      | init_bank0_select_step
        move.w  #0,0x2ffff0.l                   | ROM_BANK_SELECT
at_009B08:
        cmpi.w  #0,0x200002.l                   | ROM_BANK_ID
at_009B10:
        bne.w   at_009AF4
|@ words 009AF0 303C 2061 5340 6400 0008 4EF9 0000 AACE
|@ words 009B00 33FC 0000 002F FFF0 0C79 0000 0020 0002 6600 FFE2
|@ decode 009AF6 "BCC.W $009B00"
|@ decode 009AFA "JMP $AACE.L"
|@ decode 009B00 "MOVE.W #$0000,$2FFFF0.L"
|@ decode 009B08 "CMPI.W #$0000,$200002.L"
|@ decode 009B10 "BNE.W $009AF4"
at_009B14:
        jsr     0x2c24e.l                       | init_ranking_tables
at_009B1A:
        jsr     0xadf4.l                        | apply_home_game_settings
at_009B20:
        jsr     0x5b6b2.l                       | clear_picked_settings
at_009B26:
        jsr     0xaa0a.l                        | save_game_to_backup
at_009B2C:
        jmp     0xc00444.l                      | sys_return_to_system
|@ words 009B14 4EB9 0002 C24E 4EB9 0000 ADF4 4EB9 0005 B6B2 4EB9 0000 AA0A 4EF9 00C0 0444
|@ decode 009B14 "JSR $2C24E.L"
|@ decode 009B1A "JSR $ADF4.L"
|@ decode 009B20 "JSR $5B6B2.L"
|@ decode 009B26 "JSR $AA0A.L"
|@ decode 009B2C "JMP $C00444.L"

| The coin entry: one pending request for the main loop, however many coins come before it.
at_009B32:                                      | flag_coin_sound
        move.b  #0x84,0x10e04a.l                | coin_sound_request
        rts
|@ words 009B32 13FC 0084 0010 E04A 4E75
|@ decode 009B32 "MOVE.B #$84,$10E04A.L"

at_009B3C:                                      | ignore_demo_end
        rts
|@ words 009B3C 4E75

| The player-start entry: the system's caller keeps its own A5 on the stack around the call.
at_009B3E:                                      | enter_player_start
        lea     0x108000.l,%a5
at_009B44:
        bsr.w   0xa6e6                          | handle_player_start
|@ words 009B3E 4BF9 0010 8000 6100 0BA0
|@ decode 009B44 "BSR.W $00A6E6"
|@ inside 009B46 009B44
|@ decode 009B46 "BCLR D5,-(A0)"
at_009B48:                                      | player_start_return
        rts
|@ words 009B48 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 009AEC 1 ignored : the unused high byte of the byte immediate word
|@ chosen 009B34 1 ignored : the unused high byte of the byte immediate word
