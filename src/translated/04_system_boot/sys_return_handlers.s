| The return handlers: after the game has handed control back, sys_dispatch_return_state jumps
| to one of these by sys_state, with sys_dispatch_state pushed as the return address. Each one
| finishes what the state asked for (save the game's data into its backup block, move to another
| slot, restore one, flush a bookkeeping counter, show the card notice), sets the next sys_state
| and returns into the dispatch. backup_lock_hold keeps backup RAM open across the backup
| routines they call in a row.
|
| Calls of four bytes are JSR (d16,PC), as elsewhere in this code. Backup RAM is read absolute
| unless A4 = $D08000 is known to be loaded.

        .section .at_C11396,"ax"
        .set    sys_save_game_settings, at_C11396 + (0xc122d8 - 0xc11396)
        .set    sys_save_game_data, at_C11396 + (0xc12322 - 0xc11396)
        .set    sys_select_cartridge_slot, at_C11396 + (0xc11f94 - 0xc11396)
        .set    sys_switch_to_next_slot, at_C11396 + (0xc123c4 - 0xc11396)
        .set    sys_switch_to_previous_slot, at_C11396 + (0xc12372 - 0xc11396)
        .set    sys_restore_current_slot, at_C11396 + (0xc123a8 - 0xc11396)
        .set    sys_pulse_coin_output, at_C11396 + (0xc1268a - 0xc11396)
        .set    sys_flush_backup_counter, at_C11396 + (0xc12c24 - 0xc11396)
        .set    sys_card_inserted_notice, at_C11396 + (0xc11504 - 0xc11396)
        .set    sys_test_menu, at_C11396 + (0xc18f7e - 0xc11396)

| State 0: one initialisation pass of the game is over. Save what it set up into the slot's
| block and count the pass; after the eighth, pick what runs next.
at_C11396:                                      | sys_return_handler_c11396
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C11396 1B7C 0001 0BBF
|@ cycles C11396 16
at_C1139C:
        move.b  0xd00109.l,%d0                  | backup_work_slot
|@ words C1139C 1039 00D0 0109
|@ cycles C1139C 16
at_C113A2:
        cmpi.b  #8,%d0                          | all passes done already
|@ words C113A2 0C00 0008
|@ cycles C113A2 8
at_C113A6:
        beq.s   at_C113DA
|@ words C113A6 6732
|@ cycles C113A6 10 t
|@ cycles C113A6 8 n
at_C113A8:
        jsr     sys_save_game_settings(%pc)
|@ words C113A8 4EBA 0F2E
|@ cycles C113A8 18
|@ decode C113A8 "JSR $F2E(PC)" 18             | $C122D8
at_C113AC:
        jsr     sys_save_game_data(%pc)
|@ words C113AC 4EBA 0F74
|@ cycles C113AC 18
|@ decode C113AC "JSR $F74(PC)" 18             | $C12322
| The save routines leave A4 = $D08000: the pass count is reached through it.
at_C113B0:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
|@ words C113B0 13C0 003A 001D
|@ cycles C113B0 16
at_C113B6:
        move.b  -0x7ef7(%a4),%d0                | backup_work_slot
|@ words C113B6 102C 8109
|@ cycles C113B6 12
at_C113BA:
        addq.b  #1,%d0
|@ words C113BA 5200
|@ cycles C113BA 4
at_C113BC:
        move.b  %d0,-0x7ef7(%a4)
|@ words C113BC 1940 8109
|@ cycles C113BC 12
at_C113C0:
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
|@ words C113C0 13C0 003A 000D
|@ cycles C113C0 16
at_C113C6:
        cmpi.b  #8,%d0
|@ words C113C6 0C00 0008
|@ cycles C113C6 8
at_C113CA:
        bcc.s   at_C113DA                       | the eighth pass is done
|@ words C113CA 640E
|@ cycles C113CA 10 t
|@ cycles C113CA 8 n
| sys_state stays 0: the next pass starts. The state-1 exit below branches back here (the code
| around it has no room for a copy), so this is a loop head as well.
at_C113CC:
        clr.b   0xbbf(%a5)                      | backup_lock_hold
|@ words C113CC 422D 0BBF
|@ cycles C113CC 16
at_C113D0:
        rts
|@ words C113D0 4E75
|@ cycles C113D0 16
at_C113D2:
        move.b  #1,0xa81(%a5)                   | sys_state 1: the start-up choice
|@ words C113D2 1B7C 0001 0A81
|@ cycles C113D2 16
at_C113D8:
        bra.s   at_C113CC
|@ words C113D8 60F2
|@ cycles C113D8 10
| Setting switch 1 on (active low) after the last pass: the test menu. The instruction after the
| SR write is an entry, so the jump runs translated too.
at_C113DA:
        moveq   #1,%d0
|@ words C113DA 7001
|@ cycles C113DA 4
at_C113DC:
        and.b   0x300001.l,%d0                  | DIP_SWITCHES bit 0
|@ words C113DC C039 0030 0001
|@ cycles C113DC 16
at_C113E2:
        bne.s   at_C113F2
|@ words C113E2 660E
|@ cycles C113E2 10 t
|@ cycles C113E2 8 n
at_C113E4:
        lea     0x10f300.l,%a5
|@ words C113E4 4BF9 0010 F300
|@ cycles C113E4 12
at_C113EA:
        move.w  #0x2700,%sr
|@ words C113EA 46FC 2700
|@ cycles C113EA 16
at_C113EE:
        jmp     sys_test_menu(%pc)              | JMP (d16,PC) like the calls; BRA.W fits as well
|@ words C113EE 4EFA 7B8E
|@ cycles C113EE 10
|@ decode C113EE "JMP $7B8E(PC)" 10            | $C18F7E
| A4 = $D08000 here too: left by the save routines, or by the block assignment of the start-up
| step that dispatched here directly when no pass was needed.
at_C113F2:
        tst.w   -0x7fa0(%a4)                    | backup_slot_mode: switch slots, do not select
|@ words C113F2 4A6C 8060
|@ cycles C113F2 12
at_C113F6:
        bne.s   at_C11418
|@ words C113F6 6620
|@ cycles C113F6 10 t
|@ cycles C113F6 8 n
at_C113F8:
        move.b  -0x7fa8(%a4),%d5                | backup_selected_slot; bit 7: none
|@ words C113F8 1A2C 8058
|@ cycles C113F8 12
at_C113FC:
        bmi.s   at_C11418
|@ words C113FC 6B1A
|@ cycles C113FC 10 t
|@ cycles C113FC 8 n
at_C113FE:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK, so the slot is recorded
|@ words C113FE 13C0 003A 001D
|@ cycles C113FE 16
at_C11404:
        jsr     sys_select_cartridge_slot(%pc)
|@ words C11404 4EBA 0B8E
|@ cycles C11404 18
|@ decode C11404 "JSR $B8E(PC)" 18             | $C11F94
at_C11408:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
|@ words C11408 13FC 0003 0032 0000
|@ cycles C11408 20
at_C11410:
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
|@ words C11410 13C0 003A 000D
|@ cycles C11410 16
at_C11416:
        bra.s   at_C113D2
|@ words C11416 60BA
|@ cycles C11416 10
| No selection: move on to the next slot that holds a game and show its number on the outputs.
at_C11418:
        move.b  #2,0xa81(%a5)                   | sys_state 2: the game start
|@ words C11418 1B7C 0002 0A81
|@ cycles C11418 16
at_C1141E:
        jsr     sys_switch_to_next_slot(%pc)
|@ words C1141E 4EBA 0FA4
|@ cycles C1141E 18
|@ decode C1141E "JSR $FA4(PC)" 18             | $C123C4
at_C11422:
        move.b  0xd00108.l,%d5                  | backup_current_slot
|@ words C11422 1A39 00D0 0108
|@ cycles C11422 16
at_C11428:
        clr.b   0xbbf(%a5)                      | backup_lock_hold
|@ words C11428 422D 0BBF
|@ cycles C11428 16
at_C1142C:
        jsr     sys_pulse_coin_output(%pc)
|@ words C1142C 4EBA 125C
|@ cycles C1142C 18
|@ decode C1142C "JSR $125C(PC)" 18            | $C1268A
at_C11430:
        rts
|@ words C11430 4E75
|@ cycles C11430 16

| Show the current slot on the outputs and restore its game without changing slots.
at_C11432:                                      | sys_return_handler_c11432
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C11432 1B7C 0002 0A81
|@ cycles C11432 16
at_C11438:
        move.b  0xd00108.l,%d5                  | backup_current_slot
|@ words C11438 1A39 00D0 0108
|@ cycles C11438 16
at_C1143E:
        jsr     sys_pulse_coin_output(%pc)
|@ words C1143E 4EBA 124A
|@ cycles C1143E 18
|@ decode C1143E "JSR $124A(PC)" 18            | $C1268A
at_C11442:
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C11442 1B7C 0001 0BBF
|@ cycles C11442 16
at_C11448:
        jsr     sys_restore_current_slot(%pc)
|@ words C11448 4EBA 0F5E
|@ cycles C11448 18
|@ decode C11448 "JSR $F5E(PC)" 18             | $C123A8
at_C1144C:
        clr.b   0xbbf(%a5)
|@ words C1144C 422D 0BBF
|@ cycles C1144C 16
at_C11450:
        rts
|@ words C11450 4E75
|@ cycles C11450 16

| A game has ended: flush the counter into the bookkeeping, save the game's data, restart the
| start countdown while credits are left, and show the card notice while a card is in.
at_C11452:                                      | sys_return_handler_c11452
        clr.b   0xbc5(%a5)                      | demo_end_credit_seen
|@ words C11452 422D 0BC5
|@ cycles C11452 16
at_C11456:
        jsr     sys_flush_backup_counter(%pc)
|@ words C11456 4EBA 17CC
|@ cycles C11456 18
|@ decode C11456 "JSR $17CC(PC)" 18            | $C12C24
at_C1145A:
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C1145A 1B7C 0001 0BBF
|@ cycles C1145A 16
at_C11460:
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C11460 1B7C 0002 0A81
|@ cycles C11460 16
at_C11466:
        jsr     sys_save_game_data(%pc)
|@ words C11466 4EBA 0EBA
|@ cycles C11466 18
|@ decode C11466 "JSR $EBA(PC)" 18             | $C12322
at_C1146A:
        clr.b   0xbbf(%a5)
|@ words C1146A 422D 0BBF
|@ cycles C1146A 16
at_C1146E:
        tst.b   0xd00043.l                      | backup_countdown_off
|@ words C1146E 4A39 00D0 0043
|@ cycles C1146E 16
at_C11474:
        bne.s   at_C11488
|@ words C11474 6612
|@ cycles C11474 10 t
|@ cycles C11474 8 n
at_C11476:
        tst.w   0xd00034.l                      | backup_credits
|@ words C11476 4A79 00D0 0034
|@ cycles C11476 16
at_C1147C:
        beq.s   at_C11488
|@ words C1147C 670A
|@ cycles C1147C 10 t
|@ cycles C1147C 8 n
| Seconds and frame byte in one word, to an absolute target: an A5-relative one fits only with
| a word branch somewhere here, and every other branch here is short.
at_C1147E:
        move.w  0xd00044.l,0x10fdda.l           | start_countdown := backup_start_countdown
|@ words C1147E 33F9 00D0 0044 0010 FDDA
|@ cycles C1147E 28
at_C11488:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
|@ words C11488 1039 0038 0000
|@ cycles C11488 16
at_C1148E:
        andi.b  #0x30,%d0                       | card detect: both 0 with a card in
|@ words C1148E 0200 0030
|@ cycles C1148E 8
at_C11492:
        bne.s   at_C11498
|@ words C11492 6604
|@ cycles C11492 10 t
|@ cycles C11492 8 n
at_C11494:
        jsr     sys_card_inserted_notice(%pc)
|@ words C11494 4EBA 006E
|@ cycles C11494 18
|@ decode C11494 "JSR $6E(PC)" 18              | $C11504
at_C11498:
        rts
|@ words C11498 4E75
|@ cycles C11498 16

| Save the game and move to the next slot; back at the selected slot, go to the start-up
| choice instead of the game start.
at_C1149A:                                      | sys_return_handler_c1149a
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C1149A 1B7C 0002 0A81
|@ cycles C1149A 16
at_C114A0:
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C114A0 1B7C 0001 0BBF
|@ cycles C114A0 16
at_C114A6:
        jsr     sys_save_game_data(%pc)
|@ words C114A6 4EBA 0E7A
|@ cycles C114A6 18
|@ decode C114A6 "JSR $E7A(PC)" 18             | $C12322
at_C114AA:
        jsr     sys_switch_to_next_slot(%pc)
|@ words C114AA 4EBA 0F18
|@ cycles C114AA 18
|@ decode C114AA "JSR $F18(PC)" 18             | $C123C4
at_C114AE:
        move.b  0xd00058.l,%d0                  | backup_selected_slot
|@ words C114AE 1039 00D0 0058
|@ cycles C114AE 16
at_C114B4:
        cmp.b   0xd00108.l,%d0                  | backup_current_slot
|@ words C114B4 B039 00D0 0108
|@ cycles C114B4 16
at_C114BA:
        bne.s   at_C114C2
|@ words C114BA 6606
|@ cycles C114BA 10 t
|@ cycles C114BA 8 n
at_C114BC:
        move.b  #1,0xa81(%a5)                   | sys_state
|@ words C114BC 1B7C 0001 0A81
|@ cycles C114BC 16
at_C114C2:
        clr.b   0xbbf(%a5)
|@ words C114C2 422D 0BBF
|@ cycles C114C2 16
at_C114C6:
        rts
|@ words C114C6 4E75
|@ cycles C114C6 16

| Save the game and move to the next slot.
at_C114C8:                                      | sys_return_handler_c114c8
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C114C8 1B7C 0002 0A81
|@ cycles C114C8 16
at_C114CE:
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C114CE 1B7C 0001 0BBF
|@ cycles C114CE 16
at_C114D4:
        jsr     sys_save_game_data(%pc)
|@ words C114D4 4EBA 0E4C
|@ cycles C114D4 18
|@ decode C114D4 "JSR $E4C(PC)" 18             | $C12322
at_C114D8:
        jsr     sys_switch_to_next_slot(%pc)
|@ words C114D8 4EBA 0EEA
|@ cycles C114D8 18
|@ decode C114D8 "JSR $EEA(PC)" 18             | $C123C4
at_C114DC:
        clr.b   0xbbf(%a5)
|@ words C114DC 422D 0BBF
|@ cycles C114DC 16
at_C114E0:
        rts
|@ words C114E0 4E75
|@ cycles C114E0 16

| Save the game and move to the previous slot.
at_C114E2:                                      | sys_return_handler_c114e2
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C114E2 1B7C 0002 0A81
|@ cycles C114E2 16
at_C114E8:
        move.b  #1,0xbbf(%a5)                   | backup_lock_hold
|@ words C114E8 1B7C 0001 0BBF
|@ cycles C114E8 16
at_C114EE:
        jsr     sys_save_game_data(%pc)
|@ words C114EE 4EBA 0E32
|@ cycles C114EE 18
|@ decode C114EE "JSR $E32(PC)" 18             | $C12322
at_C114F2:
        jsr     sys_switch_to_previous_slot(%pc)
|@ words C114F2 4EBA 0E7E
|@ cycles C114F2 18
|@ decode C114F2 "JSR $E7E(PC)" 18             | $C12372
at_C114F6:
        clr.b   0xbbf(%a5)
|@ words C114F6 422D 0BBF
|@ cycles C114F6 16
at_C114FA:
        rts
|@ words C114FA 4E75
|@ cycles C114FA 16

| Nothing to finish: on to the game start.
at_C114FC:                                      | sys_return_handler_c114fc
        move.b  #2,0xa81(%a5)                   | sys_state
|@ words C114FC 1B7C 0002 0A81
|@ cycles C114FC 16
at_C11502:
        rts
|@ words C11502 4E75
|@ cycles C11502 16

| Paths from every entry to where its block ends.
|@ path C11396 t to C113DA = 50 4              | no pass left: on at the switch test
|@ path C11396 n to exit = 66 5
|@ path C113AC to exit = 18 1
|@ path C113B0 n to exit = 108 9               | passes left: sys_state stays 0
|@ path C113B0 t to C113DA = 78 7
|@ path C113DA n to exit = 56 5                | test menu: the block ends with the SR write
|@ path C113DA t t to C11418 = 52 5            | slot mode set
|@ path C113DA t n t to C11418 = 72 7          | nothing selected
|@ path C113DA t n n to exit = 104 9           | select the slot
|@ path C113CC to exit = 32 2
|@ path C113D2 to exit = 58 4
|@ path C113EE to C18F7E = 10 1
|@ path C11408 to exit = 104 7                 | on through the state-1 exit
|@ path C11418 to exit = 34 2
|@ path C11422 to exit = 50 3
|@ path C11430 to exit = 16 1
|@ path C11432 to exit = 50 3
|@ path C11442 to exit = 34 2
|@ path C1144C to exit = 32 2
|@ path C11452 to exit = 34 2
|@ path C1145A to exit = 50 3
|@ path C1146A n n n to exit = 142 10          | credits: countdown restarted, card in
|@ path C1146A n n t to exit = 142 10          | the same without a card
|@ path C1146A t n to exit = 92 7              | countdown off, card in
|@ path C1146A n t n to exit = 116 9           | no credits, card in
|@ path C11498 to exit = 16 1
|@ path C1149A to exit = 50 3
|@ path C114AA to exit = 18 1
|@ path C114AE n to exit = 88 6                | back at the selected slot
|@ path C114AE t to exit = 74 5
|@ path C114C8 to exit = 50 3
|@ path C114D8 to exit = 18 1
|@ path C114DC to exit = 32 2
|@ path C114E2 to exit = 50 3
|@ path C114F2 to exit = 18 1
|@ path C114F6 to exit = 32 2
|@ path C114FC to exit = 32 2
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11398 1 ignored : the unused high byte of the byte immediate word
|@ chosen C113A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C113C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C113D4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1140A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1141A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11434 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11444 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1145C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11462 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11490 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1149C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114A2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114E4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114EA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C114FE 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C113A2 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
|@ chosen C113C6 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
