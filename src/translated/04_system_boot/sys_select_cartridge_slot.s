| sys_select_cartridge_slot, sys_sound_init_wait and sys_sound_start_check: every change of the
| sound program or of the cartridge slot waits for the sound processor's sign of life. The
| handshake is the same in both waits: SOUND_COMMAND := 1, then poll until SOUND_REPLY reads 1,
| kicking the watchdog on every poll. All addresses are absolute; A5 is not used here.

| Makes the slot in D5 the current one. Callers unlock backup RAM first, or the slot number is
| not recorded; the board switches regardless.
        .section .at_C11F94,"ax"
at_C11F94:                                      | sys_select_cartridge_slot
        bsr.w   at_C11FB2                       | sys_sound_init_wait
|@ words C11F94 6100 001C
|@ cycles C11F94 18
at_C11F98:
        move.b  %d5,0xd00108.l                  | backup_current_slot
        move.b  %d5,0x380021.l                  | SLOT_SELECT
        move.b  %d0,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE: text layer and sound program
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
        rts
|@ words C11F98 13C5 00D0 0108 13C5 0038 0021 13C0 003A 001B 13C0 003A 0013 4E75
|@ cycles C11F98 16
|@ cycles C11F9E 16
|@ cycles C11FA4 16
|@ cycles C11FAA 16
|@ cycles C11FB0 16

| The soft wait used while the system runs: eight commands, each given four frames, then it
| gives up silently. Coin sounds are held off meanwhile, and the interrupt mask is opened so
| that the vertical-blank service keeps the frame count moving.
at_C11FB2:                                      | sys_sound_init_wait
        move.b  0x320000.l,%d0                  | SOUND_REPLY
        subq.b  #1,%d0
|@ words C11FB2 1039 0032 0000 5300
|@ cycles C11FB2 16
|@ cycles C11FB8 4
| A short branch over a local RTS: the author writes short forward branches (see the poll
| below), yet the bytes here leave room for four, not for a short branch to the RTS at the end.
        bne.s   at_C11FBE
        rts                                     | the processor is already answering
|@ words C11FBA 6602 4E75
|@ cycles C11FBA 10 t
|@ cycles C11FBA 8 n
|@ cycles C11FBC 16
at_C11FBE:
        move.w  %sr,-(%a7)
        move.l  %d1,-(%a7)
        move.b  #1,0x10fedb.l                   | coin_sound_blocked
        move.w  #0x2000,%sr                     | mask 0: frames go on counting
|@ words C11FBE 40E7 2F01 13FC 0001 0010 FEDB 46FC 2000
|@ cycles C11FBE 14
|@ cycles C11FC0 12
|@ cycles C11FC2 20
|@ cycles C11FCA 16
at_C11FCE:
        move.w  #7,%d1                          | eight attempts
|@ words C11FCE 323C 0007
|@ cycles C11FCE 8
at_C11FD2:                                      | next attempt
        swap    %d1                             | attempt counter to the high word
        move.w  0x10fe8a.l,%d1                  | sys_frame_count, low word
        addq.w  #4,%d1                          | deadline: four frames ahead
        move.b  #1,0x320000.l                   | SOUND_COMMAND
|@ words C11FD2 4841 3239 0010 FE8A 5841 13FC 0001 0032 0000
|@ cycles C11FD2 4
|@ cycles C11FD4 16
|@ cycles C11FDA 4
|@ cycles C11FDC 20
at_C11FE4:                                      | poll
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  0x320000.l,%d0                  | SOUND_REPLY
        subq.b  #1,%d0
        beq.s   at_C12002
|@ words C11FE4 13C0 0030 0001 1039 0032 0000 5300 670E
|@ cycles C11FE4 16
|@ cycles C11FEA 16
|@ cycles C11FF0 4
|@ cycles C11FF2 10 t
|@ cycles C11FF2 8 n
| An equality test, so a frame count that wraps during the wait still meets its deadline.
        cmp.w   0x10fe8a.l,%d1
        bne.s   at_C11FE4
        swap    %d1
        dbf     %d1,at_C11FD2
|@ words C11FF4 B279 0010 FE8A 66E8 4841 51C9 FFD2
|@ cycles C11FF4 16
|@ cycles C11FFA 10 t
|@ cycles C11FFA 8 n
|@ cycles C11FFC 4
|@ cycles C11FFE 10 t
|@ cycles C11FFE 14 x
at_C12002:
        move.l  (%a7)+,%d1
        move.w  (%a7)+,%sr
|@ words C12002 221F 46DF
|@ cycles C12002 12
|@ cycles C12004 16
at_C12006:
        .word   0x6100, 0x64e4                  | BSR.W sys_delay_a
|@ decode C12006 "BSR.W $C184EC"
|@ words C12006 6100 64E4
|@ cycles C12006 18
at_C1200A:
        clr.b   0x10fedb.l                      | coin_sound_blocked
        rts
|@ words C1200A 4239 0010 FEDB 4E75
|@ cycles C1200A 20
|@ cycles C12010 16

| The power-on check: no time base yet, so it counts polls; no answer at all is error 8.
at_C12012:                                      | sys_sound_start_check
        move.b  #1,0x320000.l                   | SOUND_COMMAND
        .word   0x6100, 0x64d0                  | BSR.W sys_delay_a
|@ decode C1201A "BSR.W $C184EC"
|@ words C12012 13FC 0001 0032 0000 6100 64D0
|@ cycles C12012 20
|@ cycles C1201A 18
at_C1201E:
        move.w  #0xc350,%d7                     | 50,001 polls
|@ words C1201E 3E3C C350
|@ cycles C1201E 8
| The jump to the error screen is taken absolute, as the system's jumps are; that leaves the
| branch to the exit short (a PC-relative jump with a word branch would fill the same bytes).
at_C12022:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  0x320000.l,%d0                  | SOUND_REPLY
        subq.b  #1,%d0
        beq.s   at_C1203E
        dbf     %d7,at_C12022
        moveq   #8,%d6                          | the sound processor did not answer
        jmp     0xc16ada.l                      | sys_error_screen
|@ words C12022 13C0 0030 0001 1039 0032 0000 5300 670C 51CF FFEE 7C08 4EF9 00C1 6ADA
|@ cycles C12022 16
|@ cycles C12028 16
|@ cycles C1202E 4
|@ cycles C12030 10 t
|@ cycles C12030 8 n
|@ cycles C12032 10 t
|@ cycles C12032 14 x
|@ cycles C12036 4
|@ cycles C12038 12
at_C1203E:
        .word   0x6100, 0x64ac                  | BSR.W sys_delay_a
|@ decode C1203E "BSR.W $C184EC"
|@ words C1203E 6100 64AC
|@ cycles C1203E 18
at_C12042:
        rts
|@ words C12042 4E75
|@ cycles C12042 16

| Paths from every entry to where its block ends.
|@ path C11F94 to exit = 18 1
|@ path C11F98 to exit = 80 5
|@ path C11FB2 n to exit = 44 4                | a reply was already waiting
|@ path C11FB2 t to exit = 92 7
|@ path C11FCE to C11FE4 = 52 5
|@ path C11FE4 t to C12002 = 46 4              | the reply came
|@ path C11FE4 n t to C11FE4 = 70 6            | polling within the attempt
|@ path C11FE4 n n t to C11FD2 = 82 8          | deadline met, next attempt
|@ path C11FE4 n n x to C12002 = 86 8          | deadline of the eighth attempt met
|@ path C12002 to exit = 28 2
|@ path C12006 to exit = 18 1
|@ path C1200A to exit = 36 2
|@ path C12012 to exit = 38 2
|@ path C1201E to C12022 = 8 1
|@ path C12022 n t to C12022 = 54 5
|@ path C12022 t to exit = 64 5
|@ path C12022 n x to C16ADA = 74 7            | no answer: error 8
|@ path C12042 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C11FC4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11FDE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12014 1 ignored : the unused high byte of the byte immediate word
