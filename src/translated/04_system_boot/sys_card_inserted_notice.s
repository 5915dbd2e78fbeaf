| sys_card_inserted_notice: a memory card is in the slot after a game. Text layer and sound
| program go over to the system's ROMs, a blinking message stays up for 256 frames or until the
| card is taken out, and then the cartridge's sources come back. Each switch of the sound
| program waits for the sound processor with the interrupts held off, then lets one frame pass.
|
| Forward branches are words and backward ones bytes here; flags are set with ST and CLR, and
| the two message records right behind the code are reached PC-relative. Other mixes of the
| same total length would fit the same addresses.

        .section .at_C11504,"ax"
        .set    sys_sound_init_wait, at_C11504 + (0xc11fb2 - 0xc11504)
        .set    sys_wait_frame, at_C11504 + (0xc1870c - 0xc11504)
        .set    notice_record_region_0, at_C11504 + (0xc115d2 - 0xc11504)
        .set    notice_record_other_regions, at_C11504 + (0xc115ec - 0xc11504)
at_C11504:                                      | sys_card_inserted_notice
        move.w  #0x2700,%sr
|@ words C11504 46FC 2700
|@ cycles C11504 16
at_C11508:
        jsr     sys_sound_init_wait(%pc)
|@ words C11508 4EBA 0AA8
|@ cycles C11508 18
|@ decode C11508 "JSR $AA8(PC)" 18             | $C11FB2
at_C1150C:
        move.b  #1,0xbdb(%a5)                   | coin_sound_blocked
|@ words C1150C 1B7C 0001 0BDB
|@ cycles C1150C 16
at_C11512:
        move.w  #0x2000,%sr
|@ words C11512 46FC 2000
|@ cycles C11512 16
at_C11516:
        jsr     sys_wait_frame(%pc)
|@ words C11516 4EBA 71F4
|@ cycles C11516 18
|@ decode C11516 "JSR $71F4(PC)" 18            | $C1870C
at_C1151A:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
|@ words C1151A 13C0 003A 0003
|@ cycles C1151A 16
at_C11520:
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM: text layer and sound program
|@ words C11520 13C0 003A 000B
|@ cycles C11520 16
at_C11526:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
|@ words C11526 13FC 0003 0032 0000
|@ cycles C11526 20
at_C1152E:
        st      0xb8d(%a5)                      | coin_sound_by_system
|@ words C1152E 50ED 0B8D
|@ cycles C1152E 16
at_C11532:
        clr.b   0xbdb(%a5)                      | coin_sound_blocked
|@ words C11532 422D 0BDB
|@ cycles C11532 16
| Append the message's record to the message list, locked against the vertical-blank service.
at_C11536:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
|@ words C11536 522D 0AC2
|@ cycles C11536 16
at_C1153A:
        movea.l 0xabe(%a5),%a0                  | message_list_end
|@ words C1153A 206D 0ABE
|@ cycles C1153A 16
at_C1153E:
        lea     notice_record_region_0(%pc),%a1
|@ words C1153E 43FA 0092
|@ cycles C1153E 8
|@ decode C1153E "LEA $92(PC),A1" 8            | $C115D2
at_C11542:
        tst.b   0xa83(%a5)                      | region_code
|@ words C11542 4A2D 0A83
|@ cycles C11542 12
at_C11546:
        beq.w   at_C1154E
|@ words C11546 6700 0006
|@ cycles C11546 10 t
|@ cycles C11546 12 n
at_C1154A:
        lea     notice_record_other_regions(%pc),%a1
|@ words C1154A 43FA 00A0
|@ cycles C1154A 8
|@ decode C1154A "LEA $A0(PC),A1" 8            | $C115EC
at_C1154E:
        move.l  %a1,(%a0)+
|@ words C1154E 20C9
|@ cycles C1154E 12
at_C11550:
        move.l  %a0,0xabe(%a5)                  | message_list_end
|@ words C11550 2B48 0ABE
|@ cycles C11550 16
at_C11554:
        subq.b  #1,0xac2(%a5)                   | message_list_lock
|@ words C11554 532D 0AC2
|@ cycles C11554 16
at_C11558:
        move.w  #0x100,0x9dc(%a5)               | sys_frame_timer_2: 256 frames at most
|@ words C11558 3B7C 0100 09DC
|@ cycles C11558 16
| Once a frame: the card still in, frames left, colour 1 blinks 22 frames on and 10 off.
at_C1155E:
        jsr     sys_wait_frame(%pc)
|@ words C1155E 4EBA 71AC
|@ cycles C1155E 18
|@ decode C1155E "JSR $71AC(PC)" 18            | $C1870C
at_C11562:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS
|@ words C11562 1039 0038 0000
|@ cycles C11562 16
at_C11568:
        andi.b  #0x30,%d0                       | card detect
|@ words C11568 0200 0030
|@ cycles C11568 8
at_C1156C:
        bne.w   at_C11598                       | the card was taken out
|@ words C1156C 6600 002A
|@ cycles C1156C 10 t
|@ cycles C1156C 12 n
at_C11570:
        move.w  0x9dc(%a5),%d0                  | sys_frame_timer_2
|@ words C11570 302D 09DC
|@ cycles C11570 12
at_C11574:
        subq.w  #1,%d0
|@ words C11574 5340
|@ cycles C11574 4
at_C11576:
        move.w  %d0,0x9dc(%a5)
|@ words C11576 3B40 09DC
|@ cycles C11576 12
at_C1157A:
        beq.w   at_C11598
|@ words C1157A 6700 001C
|@ cycles C1157A 10 t
|@ cycles C1157A 12 n
at_C1157E:
        moveq   #0,%d1
|@ words C1157E 7200
|@ cycles C1157E 4
at_C11580:
        andi.w  #0x1f,%d0
|@ words C11580 0240 001F
|@ cycles C11580 8
at_C11584:
        cmpi.b  #0x16,%d0
|@ words C11584 0C00 0016
|@ cycles C11584 8
at_C11588:
        bcc.w   at_C11590
|@ words C11588 6400 0006
|@ cycles C11588 10 t
|@ cycles C11588 12 n
at_C1158C:
        move.w  #0x0eee,%d1
|@ words C1158C 323C 0EEE
|@ cycles C1158C 8
at_C11590:
        move.w  %d1,0x400002.l                  | palette colour 1
|@ words C11590 33C1 0040 0002
|@ cycles C11590 16
at_C11596:
        bra.s   at_C1155E
|@ words C11596 60C6
|@ cycles C11596 10
at_C11598:
        clr.w   0x400002.l                      | colour 1 off
|@ words C11598 4279 0040 0002
|@ cycles C11598 20
at_C1159E:
        move.w  #0x2700,%sr
|@ words C1159E 46FC 2700
|@ cycles C1159E 16
at_C115A2:
        jsr     sys_sound_init_wait(%pc)
|@ words C115A2 4EBA 0A0E
|@ cycles C115A2 18
|@ decode C115A2 "JSR $A0E(PC)" 18             | $C11FB2
at_C115A6:
        move.b  #1,0xbdb(%a5)                   | coin_sound_blocked
|@ words C115A6 1B7C 0001 0BDB
|@ cycles C115A6 16
at_C115AC:
        move.w  #0x2000,%sr
|@ words C115AC 46FC 2000
|@ cycles C115AC 16
at_C115B0:
        jsr     sys_wait_frame(%pc)
|@ words C115B0 4EBA 715A
|@ cycles C115B0 18
|@ decode C115B0 "JSR $715A(PC)" 18            | $C1870C
at_C115B4:
        move.b  %d0,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE
|@ words C115B4 13C0 003A 001B
|@ cycles C115B4 16
at_C115BA:
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
|@ words C115BA 13C0 003A 0013
|@ cycles C115BA 16
at_C115C0:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
|@ words C115C0 13FC 0003 0032 0000
|@ cycles C115C0 20
at_C115C8:
        clr.b   0xb8d(%a5)                      | coin_sound_by_system
|@ words C115C8 422D 0B8D
|@ cycles C115C8 16
at_C115CC:
        clr.b   0xbdb(%a5)                      | coin_sound_blocked
|@ words C115CC 422D 0BDB
|@ cycles C115CC 16
at_C115D0:
        rts
|@ words C115D0 4E75
|@ cycles C115D0 16
| The two command records (region 0 at $C115D2, any other region at $C115EC) follow; their
| bytes are not known here, so they are left unplaced.

| Paths from every entry to where its block ends.
|@ path C11504 to exit = 16 1
|@ path C11508 to exit = 18 1
|@ path C1150C to exit = 32 2
|@ path C11516 to exit = 18 1
|@ path C1151A t to exit = 224 15              | region 0
|@ path C1151A n to exit = 234 16              | any other region
|@ path C1155E to exit = 18 1
|@ path C11562 t to exit = 70 5                | the card was taken out
|@ path C11562 n t to exit = 110 9             | the last frame
|@ path C11562 n n t to C1155E = 132 13        | colour 0
|@ path C11562 n n n to C1155E = 142 14        | colour $0EEE
|@ path C115A2 to exit = 18 1
|@ path C115A6 to exit = 32 2
|@ path C115B0 to exit = 18 1
|@ path C115B4 to exit = 100 6
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1150E 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11528 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1156A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C11586 1 ignored : the unused high byte of the byte immediate word
|@ chosen C115A8 1 ignored : the unused high byte of the byte immediate word
|@ chosen C115C2 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen C11584 2 : CMPI.B rather than CMP.B #imm (same length and time, 8 cycles)
