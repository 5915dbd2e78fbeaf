| The card code screen of the test menu (A5 = $10F300): edits the four-digit card code kept in
| backup RAM. Left and right choose a digit, A and B count it up and down, C returns to the menu,
| D stores the code: with a card in the slot, after asking the card service about the card,
| testing its first 128 KB and writing its header where the answer asks for it, then onto the
| card as well. The result message stays for 181 frames.
| Work RAM: $10FC00-$10FC03 test_card_code_digits, $10FC04 test_card_code_cursor (word).

        .section .at_C192AC,"ax"

at_C192AC:                                      | sys_card_code_screen
        .word   0x4eba, (0xc13a3c-0xc192ae)&0xffff  | jsr sys_vram_clear_run(pc)
|@ decode C192AC "JSR -$5872(PC)"    | to sys_vram_clear_run $C13A3C
at_C192B0:
        move.l  #0x0e000000,0x400022.l          | palette 1: colour 1 red, colour 2 black
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        .word   0x43fa, (0xc19560-0xc192c4)&0xffff  | lea screen_record(pc),%a1
|@ decode C192C2 "LEA $29C(PC),A1"   | $C19560
        tst.b   0xc00401.l                      | sys_rom_region
        beq.s   at_C192D2
        .word   0x43fa, (0xc195da-0xc192d0)&0xffff  | lea screen_record_region(pc),%a1
|@ decode C192CE "LEA $30A(PC),A1"   | $C195DA
at_C192D2:
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.l  0xd001ac.l,0x900(%a5)           | test_card_code_digits := backup_card_code
        clr.l   0x904(%a5)                      | test_card_code_cursor and the word after it
        bsr.w   at_C19358                       | sys_card_code_draw, returning to the frame wait
at_C192EC:                                      | sys_card_code_wait
        .word   0x4eba, (0xc1870c-0xc192ee)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C192EC "JSR -$BE2(PC)"     | to sys_wait_frame $C1870C
at_C192F0:
        move.b  0x10feeb.l,%d0                  | player 1's newly pressed controls (system copy)
        btst    #6,%d0                          | C: back to the menu
        beq.s   at_C192FE
        rts
at_C192FE:
        btst    #7,%d0                          | D: store the code
        bne.w   at_C193AC
        .word   0x487a, (0xc192ec-0xc19308)&0xffff  | pea sys_card_code_wait(pc): the next frame
|@ decode C19306 "PEA -$1C(PC)"      | $C192EC
        move.b  %d0,%d1
        andi.b  #0x30,%d0                       | A or B
        beq.s   at_C19338
        moveq   #1,%d1                          | A counts up
        btst    #4,%d0
        bne.s   at_C1931E
        move.b  #0x99,%d1                       | B counts down
at_C1931E:
        lea     0x900(%a5),%a0
        move.w  0x904(%a5),%d0
        move.b  (0,%a0,%d0.w),%d2
        sub.w   %d3,%d3                         | clears X for the decimal add
        abcd    %d1,%d2
        andi.b  #0x0f,%d2                       | the units digit: 9 + 1 gives 0, 0 + 99 gives 9
        move.b  %d2,(0,%a0,%d0.w)
        bra.s   at_C19358
at_C19338:
        andi.b  #0x0c,%d1                       | left or right
        bne.s   at_C19340
        rts
at_C19340:
        moveq   #1,%d0                          | right, or both
        btst    #3,%d1
        bne.s   at_C1934A
        moveq   #-1,%d0                         | left alone
at_C1934A:
        move.w  0x904(%a5),%d1
        add.w   %d0,%d1
        andi.w  #3,%d1                          | wraps over the four digits
        move.w  %d1,0x904(%a5)

| The digit record: after a null list entry, for each digit its text address on row 10 (columns
| 16-19), the tile code 8 (palette 1 for the digit under the cursor) and its character.
at_C19358:                                      | sys_card_code_draw
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x720a,%d6
        moveq   #0,%d7
        lea     0x900(%a5),%a1
at_C1936C:
        move.w  #3,(%a0)+
        move.w  %d6,(%a0)+
        move.w  #0x108,(%a0)+
        cmp.w   0x904(%a5),%d7
        bne.s   at_C19382
        move.w  #0x1108,-2(%a0)                 | the digit under the cursor
at_C19382:
        move.b  (0,%a1,%d7.w),%d0
        andi.b  #0x0f,%d0
        addi.b  #0x30,%d0
        move.b  %d0,(%a0)+
        move.b  #0xff,(%a0)+
        addi.w  #0x20,%d6                       | the next column
        addq.w  #1,%d7
        cmpi.w  #4,%d7
        bne.s   at_C1936C
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts

| Button D: ask the card service about the card when one is in the slot.
at_C193AC:
        move.b  0x380000.l,%d0                  | START_SELECT_STATUS: bits 4-5 set without a card
        andi.b  #0x30,%d0
        bne.w   at_C194F0
        move.b  #5,0xac4(%a5)                   | card_command
        move.l  #0x10f300,0xac8(%a5)            | card_buffer
        clr.w   0xacc(%a5)                      | card_size
        .word   0x4eba, (0xc1334c-0xc193ce)&0xffff  | jsr sys_card_command(pc)
|@ decode C193CC "JSR -$6082(PC)"    | to sys_card_command $C1334C
at_C193D0:
        tst.b   0xac6(%a5)                      | card_answer
        beq.w   at_C19546
        move.b  0x9f4(%a5),%d0                  | the card status
        andi.b  #0xf0,%d0
        beq.w   at_C19546
        cmpi.b  #0x20,%d0                       | a card that only takes the code
        beq.w   at_C194BE

| The card test: three patterns over the first 128 KB, then the card header.
        moveq   #0,%d0
        move.b  %d0,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
        move.b  %d0,0x380011.l                  | CARD_BANK_SELECT
        move.b  %d0,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d0,0x3a0017.l                  | CARD_UNLOCK_2
        lea     0x800000.l,%a6
        movea.l %a6,%a0
        move.w  #0x5555,(%a0)
        move.w  #0xaaaa,2(%a0)
        cmpi.w  #0x5555,(%a0)                   | a card that keeps what it is given
        bne.w   at_C19546
        move.w  #0xffff,%d6                     | 65,536 words
        lea     0x300001.l,%a3                  | WATCHDOG_KICK
        move.w  #0x5555,%d0
        movea.l %a6,%a0
        move.w  %d6,%d7
at_C19432:
        move.b  %d0,(%a3)
        move.w  %d0,(%a0)+
        dbra    %d7,at_C19432
        movea.l %a6,%a0
        move.w  %d6,%d7
at_C1943E:
        move.b  %d0,(%a3)
        move.w  (%a0)+,%d1
        cmp.w   %d0,%d1
        bne.w   at_C19546
        dbra    %d7,at_C1943E
        move.w  #0xaaaa,%d0
        movea.l %a6,%a0
        move.w  %d6,%d7
at_C19454:
        move.b  %d0,(%a3)
        move.w  %d0,(%a0)+
        dbra    %d7,at_C19454
        movea.l %a6,%a0
        move.w  %d6,%d7
at_C19460:
        move.b  %d0,(%a3)
        move.w  (%a0)+,%d1
        cmp.w   %d0,%d1
        bne.w   at_C19546
        dbra    %d7,at_C19460
        move.w  #0x7fff,%d7                     | 32,768 longs, each holding its own address
        movea.l %a6,%a0
at_C19474:
        move.b  %d0,(%a3)
        move.l  %a0,%d0
        move.l  %d0,(%a0)+
        dbra    %d7,at_C19474
        move.w  #0x7fff,%d7
        movea.l %a6,%a0
at_C19484:
        move.b  %d0,(%a3)
        move.l  %a0,%d1
        move.l  (%a0)+,%d0
        cmp.l   %d0,%d1
        bne.w   at_C19546
        dbra    %d7,at_C19484
        lea     0x40(%a6),%a0                   | the signature, one byte a long
        .word   0x43fa, (0xc19558-0xc1949a)&0xffff  | lea card_signature(pc),%a1
|@ decode C19498 "LEA $BE(PC),A1"    | $C19558
        moveq   #0,%d0
        moveq   #7,%d7
at_C194A0:
        move.b  (%a1)+,%d0
        move.w  %d0,(%a0)
        addq.l  #4,%a0
        dbra    %d7,at_C194A0
        move.b  0xc00401.l,%d0                  | sys_rom_region
        move.w  %d0,0x60(%a6)
        move.w  #0x20,0x10(%a6)
        clr.w   0x18(%a6)

| The code onto the card.
at_C194BE:
        moveq   #0,%d0
        move.b  %d0,0x3a0019.l                  | SYSTEM_LATCH_4_CLEAR
at_C194C6:                                      | sys_card_code_write_tail
        move.b  %d0,0x380011.l                  | CARD_BANK_SELECT
        move.b  %d0,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d0,0x3a0017.l                  | CARD_UNLOCK_2
        lea     0x800000.l,%a6
        move.l  0x900(%a5),%d0
        andi.l  #0x0f0f0f0f,%d0
        move.l  %d0,0x70(%a6)
        clr.w   0x74(%a6)

| The code into backup RAM, which is left writable, and the success message.
at_C194F0:
        move.b  #1,0x10febf.l                   | sys_menu_active
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        move.l  0x900(%a5),%d0
        andi.l  #0x0f0f0f0f,%d0
        move.l  %d0,0xd001ac.l                  | backup_card_code
        move.w  #0xffff,0xd001b0.l              | backup_card_code_mark
        .word   0x43fa, (0xc195b2-0xc19518)&0xffff  | lea success_record(pc),%a1
|@ decode C19516 "LEA $9A(PC),A1"    | $C195B2
        tst.b   0xc00401.l                      | sys_rom_region
at_C19520:                                      | sys_card_code_message_tail
        beq.s   at_C19526
        .word   0x43fa, (0xc19668-0xc19524)&0xffff  | lea success_record_region(pc),%a1
|@ decode C19522 "LEA $144(PC),A1"   | $C19668
at_C19526:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        move.l  %a1,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.w  #180,%d7                        | 181 frames
at_C1953C:
        .word   0x4eba, (0xc1870c-0xc1953e)&0xffff  | jsr sys_wait_frame(pc)
|@ decode C1953C "JSR -$E32(PC)"     | to sys_wait_frame $C1870C
|@ decode C19540 "DBF D7,$C1953C"
|@ decode C19544 "RTS"
at_C19540:
        dbra    %d7,at_C1953C
        rts

at_C19546:                                      | the failure message; nothing stored
        .word   0x43fa, (0xc195c4-0xc19548)&0xffff  | lea failure_record(pc),%a1
|@ decode C19546 "LEA $7C(PC),A1"    | $C195C4
        tst.b   0xc00401.l
        beq.s   at_C19526
        .word   0x43fa, (0xc1968a-0xc19554)&0xffff  | lea failure_record_region(pc),%a1
|@ decode C19552 "LEA $136(PC),A1"   | $C1968A
        bra.s   at_C19526


|@ words C192AC 4EBA A78E
|@ words C192B0 23FC 0E00 0000 0040 0022 522D 0AC2 206D 0ABE 43FA 029C 4A39 00C0 0401 6704 43FA 030A
|@ words C192D2 20C9 2B48 0ABE 532D 0AC2 2B79 00D0 01AC 0900 42AD 0904 6100 006E
|@ words C192EC 4EBA F41E
|@ words C192F0 1039 0010 FEEB 0800 0006 6702 4E75
|@ words C192FE 0800 0007 6600 00A8 487A FFE4 1200 0200 0030 6726 7201 0800 0004 6604 123C 0099
|@ words C1931E 41ED 0900 302D 0904 1430 0000 9643 C501 0202 000F 1182 0000 6020
|@ words C19338 0201 000C 6602 4E75
|@ words C19340 7001 0801 0003 6602 70FF
|@ words C1934A 322D 0904 D240 0241 0003 3B41 0904
|@ words C19358 522D 0AC2 206D 0ABE 4298 3C3C 720A 7E00 43ED 0900
|@ words C1936C 30FC 0003 30C6 30FC 0108 BE6D 0904 6606 317C 1108 FFFE
|@ words C19382 1031 7000 0200 000F 0600 0030 10C0 10FC 00FF 0646 0020 5247 0C47 0004 66CC 4258 2B48 0ABE 532D 0AC2 4E75
|@ words C193AC 1039 0038 0000 0200 0030 6600 0138 1B7C 0005 0AC4 2B7C 0010 F300 0AC8 426D 0ACC 4EBA 9F7E
|@ words C193D0 4A2D 0AC6 6700 0170 102D 09F4 0200 00F0 6700 0164 0C00 0020 6700 00D4 7000 13C0 003A 0019 13C0 0038 0011 13C0 003A 0005
|@ words C19400 13C0 003A 0017 4DF9 0080 0000 204E 30BC 5555 317C AAAA 0002 0C50 5555 6600 0128 3C3C FFFF 47F9 0030 0001 303C 5555 204E
|@ words C19430 3E06
|@ words C19432 1680 30C0 51CF FFFA 204E 3E06
|@ words C1943E 1680 3218 B240 6600 0100 51CF FFF4 303C AAAA 204E 3E06
|@ words C19454 1680 30C0 51CF FFFA 204E 3E06
|@ words C19460 1680 3218 B240 6600 00DE 51CF FFF4 3E3C 7FFF 204E
|@ words C19474 1680 2008 20C0 51CF FFF8 3E3C 7FFF 204E
|@ words C19484 1680 2208 2018 B280 6600 00B8 51CF FFF2 41EE 0040 43FA 00BE 7000 7E07
|@ words C194A0 1019 3080 5888 51CF FFF8 1039 00C0 0401 3D40 0060 3D7C 0020 0010 426E 0018
|@ words C194BE 7000 13C0 003A 0019
|@ words C194C6 13C0 0038 0011 13C0 003A 0005 13C0 003A 0017 4DF9 0080 0000 202D 0900 0280 0F0F 0F0F 2D40 0070 426E 0074
|@ words C194F0 13FC 0001 0010 FEBF 13C0 003A 001D 202D 0900 0280 0F0F 0F0F 23C0 00D0 01AC 33FC FFFF 00D0 01B0 43FA 009A 4A39 00C0 0401
|@ words C19520 6704 43FA 0144
|@ words C19526 522D 0AC2 206D 0ABE 20C9 2B48 0ABE 532D 0AC2 3E3C 00B4
|@ words C1953C 4EBA F1CE
|@ words C19540 51CF FFFA 4E75
|@ words C19546 43FA 007C 4A39 00C0 0401 67D4 43FA 0136 60CE
|@ chosen C192B0 60 : the palette store, the screen record append with its region choice, the digits and cursor set-up and the call of the digit drawer, A5-relative work RAM and PC-relative record addresses
|@ chosen C192F0 220 : the key tests in their order, the pushed return, the decimal count and the cursor step, and the digit drawer in the forms that fit its loop head at $C1936C
|@ chosen C193D0 364 : the answer and status tests, the card test loops in the forms that fit their heads, the header, the code onto the card and into backup RAM and the message append, A6 as the card base
|@ chosen C19546 18 : the failure records chosen by region and the branch to the message append
