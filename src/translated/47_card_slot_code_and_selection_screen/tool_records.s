| The tool screen's record code, $030296-$0304E1: change_record_word (rows 2-3: the step added
| to the low byte of the word under the cursor, a carried sum with bit 7 set held at $FF),
| draw_tool_screen, draw_record_row, draw_selected_record_word, draw_frame_counter,
| handle_tool_start_button (select steps the mode 0-2, start copies in mode 1 and arms, then
| pastes, in mode 2) and change_record_word_nibble (player 2's A and B step bits 8-11).
| Every write into a record lies between unlock_card_writes and lock_card_writes.

        .section .at_030296,"ax"
at_030296:                                      | change_record_word
        moveq   #0,%d6
        cmpi.w  #2,128(%a4)
        beq.w   at_0302A4
        moveq   #16,%d6                         | row 3: the second eight words
at_0302A4:
        move.w  130(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d6
        .word   0x6100, (0x3053a-0x302ae)&0xffff | bsr.w action_record_address
at_0302B0:
        adda.l  %d6,%a0
        jsr     0x305d4-0x302b4(%pc)            | unlock_card_writes
at_0302B6:
        nop
        move.w  (%a0),%d0
        add.b   %d1,%d0
at_0302BC:
        bcc.w   at_0302CA
at_0302C0:
        tst.b   %d0
        bpl.w   at_0302CA
        move.b  #0xff,%d0
at_0302CA:
        move.w  %d0,(%a0)
        .word   0x6100, (0x305e6-0x302ce)&0xffff | bsr.w lock_card_writes
at_0302D0:
        nop
        rts

at_0302D4:                                      | draw_tool_screen
        move.w  #0,%d0
        tst.w   128(%a4)
at_0302DC:
        bne.w   at_0302E4
        move.w  #0x1000,%d0                     | row 0 lit
at_0302E4:
        move.w  16(%a4),%d7                     | the kind, 2 digits
at_0302E8:
        move.w  #1,%d1
at_0302EC:
        move.w  #0x7257,%d3
        jsr     0x187c.l                        | queue_hex_number
at_0302F6:
        move.w  #0,%d0
        cmpi.w  #1,128(%a4)
at_030300:
        bne.w   at_030308
at_030304:
        move.w  #0x1000,%d0                     | row 1 lit
at_030308:
        move.w  134(%a4),%d7                    | the action, 3 digits
at_03030C:
        move.w  #2,%d1
at_030310:
        move.w  #0x7238,%d3
        jsr     0x187c.l
at_03031A:
        .word   0x6100, (0x3053a-0x3031c)&0xffff | bsr.w action_record_address
at_03031E:
        movea.l %a0,%a6
        move.w  #0,%d0
        tst.w   138(%a4)                        | a paste armed: the rows unlit
        bne.w   at_030330
        move.w  #0x1000,%d0
at_030330:
        move.w  #0x709a,%d3
        bsr.w   at_030366                       | words 0-7
at_030338:
        move.w  #0x709b,%d3
        bsr.w   at_030366                       | words 8-15
at_030340:
        move.w  136(%a4),%d0                    | the mode label
at_030344:
        mulu.w  #5,%d0
at_030348:
        lea     0x30bf6-0x3034a(%pc),%a0        | tool_mode_labels
        adda.l  %d0,%a0
at_03034E:
        move.w  #0x1000,%d0
at_030352:
        move.w  #4,%d1
        move.w  #0,%d2
        move.w  #0x73b7,%d3
        jsr     0x1686.l                        | queue_text
at_030364:
        rts

at_030366:                                      | draw_record_row
        moveq   #7,%d6
at_030368:
        lea     0x30c05-0x3036a(%pc),%a0        | record_word_marks
        move.w  (%a6)+,%d7
        bpl.w   at_030374
        addq.l  #1,%a0                          | bit 15 set: the second mark
at_030374:
        move.w  #0,%d1
        move.w  #0,%d2
        jsr     0x1686.l
at_030382:
        addi.w  #32,%d3
at_030386:
        move.w  #2,%d1
at_03038A:
        jsr     0x187c.l                        | bits 0-11
at_030390:
        addi.w  #96,%d3
at_030394:
        dbf     %d6,at_030368
        rts

at_03039A:                                      | draw_selected_record_word
        cmpi.w  #2,128(%a4)
at_0303A0:
        .word   0x6c04                          | bge.s $0303A6
        rts

        .section .at_0303A6,"ax"
at_0303A6:
        moveq   #0,%d6
        move.w  #0x70ba,%d3
at_0303AC:
        cmpi.w  #2,128(%a4)
at_0303B2:
        beq.w   at_0303BA
        addq.w  #1,%d3
        moveq   #16,%d6
at_0303BA:
        move.w  130(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d6
        lsl.w   #6,%d0
        add.w   %d0,%d3
        .word   0x6100, (0x3053a-0x303c8)&0xffff | bsr.w action_record_address
at_0303CA:
        adda.l  %d6,%a0
        move.w  (%a0),%d7
        move.w  #2,%d1
        move.w  #0x1000,%d0
        jsr     0x187c.l
at_0303DC:
        rts

at_0303DE:                                      | draw_frame_counter
        move.b  102(%a4),%d7
        move.w  #1,%d1
        move.w  #0x72b8,%d3
        move.w  #0,%d0
        jsr     0x187c.l
at_0303F4:
        rts

at_0303F6:                                      | handle_tool_start_button
        move.b  0x7dad(%a5),%d0                 | start_buttons_pressed
        andi.w  #3,%d0                          | start 1, select 1
at_0303FE:
        bne.s   at_030404
at_030400:
        rts
at_030402:
        nop                                     | passed over
at_030404:
        btst    #0,%d0                          | start wins
at_030408:
        bne.w   at_030426
        clr.w   138(%a4)                        | select: disarm, next mode
        addq.w  #1,136(%a4)
        cmpi.w  #2,136(%a4)
at_03041A:
        .word   0x6e04                          | bgt.s $030420
        rts

        .section .at_030420,"ax"
at_030420:
        clr.w   136(%a4)
at_030424:
        rts
at_030426:
        move.w  136(%a4),%d0
at_03042A:
        .word   0x6604                          | bne.s $030430
        rts

        .section .at_030430,"ax"
at_030430:
        cmpi.w  #1,%d0
        bne.w   at_030456
        .word   0x6100, (0x3053a-0x3043a)&0xffff | bsr.w action_record_address
at_03043C:
        lea     0xa24(%a5),%a1                  | copy: the record into tool_record_buffer
at_030440:
        move.l  (%a0)+,(%a1)+
at_030442:
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        move.l  (%a0)+,(%a1)+
        clr.w   136(%a4)
        rts
at_030456:
        move.w  138(%a4),%d0                    | paste
        bne.w   at_030466
        move.w  #0xffff,138(%a4)                | the first press arms
        rts
at_030466:
        clr.w   138(%a4)
        .word   0x6100, (0x3053a-0x3046c)&0xffff | bsr.w action_record_address
at_03046E:
        lea     0xa24(%a5),%a1
at_030472:
        jsr     0x305d4-0x30474(%pc)            | unlock_card_writes
at_030476:
        nop
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
at_030480:
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
at_030488:
        jsr     0x305e6-0x3048a(%pc)            | lock_card_writes
at_03048C:
        nop
        rts

at_030490:                                      | change_record_word_nibble
        move.b  0x7d9d(%a5),%d7                 | p2_input_pressed
        andi.w  #0x30,%d7                       | A, B
at_030498:
        .word   0x6604                          | bne.s $03049E
        rts

        .section .at_03049E,"ax"
at_03049E:
        .word   0x6100, (0x3053a-0x304a0)&0xffff | bsr.w action_record_address
at_0304A2:
        moveq   #0,%d6
        cmpi.w  #2,128(%a4)
        beq.w   at_0304B0
at_0304AE:
        moveq   #8,%d6
at_0304B0:
        add.w   130(%a4),%d6
        add.w   %d6,%d6
        adda.l  %d6,%a0
        move.w  #0x100,%d1                      | A: +1 in bits 8-11
        btst    #4,%d7
        bne.w   at_0304C8
        move.w  #0xff00,%d1                     | B: -1
at_0304C8:
        move.w  (%a0),%d0
at_0304CA:
        add.w   %d0,%d1
        andi.w  #0xf00,%d1
        andi.w  #0xf0ff,%d0
        or.w    %d0,%d1
        jsr     0x305d4-0x304d8(%pc)
at_0304DA:
        move.w  %d1,(%a0)
        jsr     0x305e6-0x304de(%pc)
at_0304E0:
        rts

|@ words 030296 7C00 0C6C 0002 0080 6700 0004 7C10 302C 0082 D040 DC40 6100 028C D1C6 4EBA 0320
|@ words 0302B6 4E71 3010 D001 6400 000C 4A00 6A00 0006 103C 00FF 3080 6100 0318 4E71 4E75 303C
|@ words 0302D6 0000 4A6C 0080 6600 0006 303C 1000 3E2C 0010 323C 0001 363C 7257 4EB9 0000 187C
|@ words 0302F6 303C 0000 0C6C 0001 0080 6600 0006 303C 1000 3E2C 0086 323C 0002 363C 7238 4EB9
|@ words 030316 0000 187C 6100 021E 2C48 303C 0000 4A6C 008A 6600 0006 303C 1000 363C 709A 6100
|@ words 030336 0030 363C 709B 6100 0028 302C 0088 C0FC 0005 41FA 08AC D1C0 303C 1000 323C 0004
|@ words 030356 343C 0000 363C 73B7 4EB9 0000 1686 4E75 7C07 41FA 089B 3E1E 6A00 0004 5288 323C
|@ words 030376 0000 343C 0000 4EB9 0000 1686 0643 0020 323C 0002 4EB9 0000 187C 0643 0060 51CE
|@ words 030396 FFD2 4E75 0C6C 0002 0080 6C04 4E75
|@ words 0303A6 7C00 363C 70BA 0C6C 0002 0080 6700 0006 5243 7C10 302C 0082 D040 DC40 ED48 D640
|@ words 0303C6 6100 0172 D1C6 3E10 323C 0002 303C 1000 4EB9 0000 187C 4E75 1E2C 0066 323C 0001
|@ words 0303E6 363C 72B8 303C 0000 4EB9 0000 187C 4E75 102D 7DAD 0240 0003 6604 4E75 4E71 0800
|@ words 030406 0000 6600 001C 426C 008A 526C 0088 0C6C 0002 0088 6E04 4E75
|@ words 030420 426C 0088 4E75 302C 0088 6604 4E75
|@ words 030430 0C40 0001 6600 0020 6100 0100 43ED 0A24 22D8 22D8 22D8 22D8 22D8 22D8 22D8 22D8
|@ words 030450 426C 0088 4E75 302C 008A 6600 000A 397C FFFF 008A 4E75 426C 008A 6100 00CE 43ED
|@ words 030470 0A24 4EBA 0160 4E71 20D9 20D9 20D9 20D9 20D9 20D9 20D9 20D9 4EBA 015C 4E71 4E75
|@ words 030490 1E2D 7D9D 0247 0030 6604 4E75
|@ words 03049E 6100 009A 7C00 0C6C 0002 0080 6700 0004 7C08 DC6C 0082 DC46 D1C6 323C 0100 0807
|@ words 0304BE 0004 6600 0006 323C FF00 3010 D240 0241 0F00 0240 F0FF 8240 4EBA 00FC 3081 4EBA
|@ words 0304DE 0108 4E75
|@ path 030296 to 03029E = 20 2
|@ path 03029E t to 0302A4 = 10 1
|@ path 03029E n to 0302A4 = 16 2
|@ cycles 0302A4 12
|@ path 0302A8 to exit = 26 3
|@ path 0302B0 to exit = 24 2
|@ path 0302B6 to 0302BA = 12 2
|@ path 0302BA t to 0302CA = 14 2
|@ path 0302BA n t to 0302CA = 30 4
|@ path 0302BA n n to 0302CA = 40 5
|@ cycles 0302CA 8
|@ path 0302CC to exit = 18 1
|@ decode 0302CC "BSR.W $0305E6"
|@ path 0302D0 to exit = 20 2
|@ path 0302C0 t to 0302CA = 14 2
|@ path 0302C0 n to 0302CA = 24 3
|@ path 0302D4 to 0302DC = 20 2
|@ path 0302DC t to 0302E4 = 10 1
|@ path 0302DC n to 0302E4 = 20 2
|@ cycles 0302E4 12
|@ path 0302E8 to exit = 36 3
|@ path 0302EC to exit = 28 2
|@ path 0302F6 to 030300 = 24 2
|@ path 030300 t to 030308 = 10 1
|@ path 030300 n to 030308 = 20 2
|@ path 030304 to 03030C = 20 2
|@ cycles 030308 12
|@ path 03030C to exit = 36 3
|@ path 030310 to exit = 28 2
|@ path 03031A to exit = 18 1
|@ path 03031E to 030328 = 24 3
|@ path 030328 t to 030330 = 10 1
|@ path 030328 n to 030330 = 20 2
|@ path 030330 to exit = 26 2
|@ path 030338 to exit = 26 2
|@ cycles 030340 12
|@ path 030344 to exit = 108 8
|@ path 030364 to exit = 16 1
|@ cycles 030366 4
|@ path 030368 to 03036E = 16 2
|@ path 03036E t to 030374 = 10 1
|@ path 03036E n to 030374 = 20 2
|@ path 030374 to exit = 36 3
|@ path 030382 to exit = 36 3
|@ path 030390 t to 030368 = 18 2
|@ path 030390 x to exit = 38 3
|@ path 03039A n to exit = 40 3
|@ path 03039A t to 0303B2 = 54 5
|@ path 0303B2 t to 0303BA = 10 1
|@ path 0303B2 n to 0303BA = 20 3
|@ cycles 0303BA 12
|@ cycles 0303BE 4
|@ path 0303C0 to exit = 44 4
|@ path 0303CA to 0303CE = 14 2
|@ path 0303CE to exit = 36 3
|@ path 0303DC to exit = 16 1
|@ path 0303AC t to 0303BA = 26 2
|@ cycles 0303DE 12
|@ path 0303E2 to exit = 44 4
|@ path 0303F4 to exit = 16 1
|@ path 0303F6 n to exit = 44 4
|@ path 0303F6 t to 030404 = 30 3
|@ cycles 030404 10
|@ path 030408 t to 030426 = 10 1
|@ path 030408 n to 03041A = 60 4
|@ path 03041A n to exit = 24 2
|@ path 03041A t to exit = 42 3
|@ path 030426 n to exit = 36 3
|@ path 030426 t to 030434 = 30 3
|@ path 030434 n to exit = 30 2
|@ path 030434 t to 030456 = 10 1
|@ path 03043C to 030450 = 168 9
|@ path 030450 to exit = 32 2
|@ path 030456 n to exit = 56 4
|@ path 030456 t to 030466 = 22 2
|@ path 030466 to exit = 34 2
|@ path 03046E to exit = 26 2
|@ path 030476 to 030488 = 164 9
|@ path 030488 to exit = 18 1
|@ path 03048C to exit = 20 2
|@ path 030442 to exit = 172 9
|@ path 030480 to exit = 98 5
|@ path 030400 to exit = 16 1
|@ path 030402 to 030408 = 14 2
|@ path 030420 to exit = 32 2
|@ path 030424 to exit = 16 1
|@ path 030490 n to exit = 44 4
|@ path 030490 t to exit = 48 4
|@ path 0304A2 to 0304AA = 20 2
|@ path 0304AA t to 0304B0 = 10 1
|@ path 0304AA n to 0304B0 = 16 2
|@ path 0304AE to 0304B4 = 16 2
|@ cycles 0304B0 12
|@ path 0304B4 t to 0304C8 = 38 5
|@ path 0304B4 n to 0304C8 = 48 6
|@ cycles 0304C8 8
|@ path 0304CA to exit = 42 5
|@ path 0304DA to exit = 26 2
|@ path 0304E0 to exit = 16 1
|@ inside 0302E6 0302E4
|@ decode 0302E6 "ORI.B #$3C,(A0)"
|@ decode 0302EA "ORI.B #$3C,D1"
|@ decode 0302EE "MOVEQ #87,D1"
|@ path 0302E6 to exit = 48 4
|@ inside 030302 030300
|@ decode 030302 "ORI.B #$3C,D6"
|@ decode 030306 "MOVE.B D0,D0"
|@ path 030302 to 03030C = 24 3
|@ inside 030306 030304
|@ path 030306 to 03030C = 16 2
|@ inside 03030A 030308
|@ decode 03030A "ORI.L #$323C0002,D6"
|@ path 03030A to exit = 44 3
|@ inside 030346 030344
|@ decode 030346 "ORI.B #$FA,D5"
|@ decode 03034A "BCLR #$C0,$303C(A4)"
|@ decode 030350 "MOVE.B D0,D0"
|@ path 030346 to exit = 76 7
|@ inside 03034A 030348
|@ path 03034A to exit = 68 6
|@ inside 030388 030386
|@ decode 030388 "ORI.B #$B9,D2"
|@ decode 03038C "ORI.B #$7C,D0"
|@ path 030388 x to exit = 54 5
|@ inside 03043E 03043C
|@ decode 03043E "EORI.B #$D8,-(A4)"
|@ path 03043E to exit = 190 10
|@ inside 030470 03046E
|@ decode 030470 "EORI.B #$BA,-(A4)"
|@ decode 030474 "BCHG D0,-(A0)"
|@ path 030470 to exit = 214 12
|@ chosen 0302B2 2 : the unlock call a JSR to a PC-relative address, like the paste's; BSR.W is as long and as fast
|@ chosen 0302B6 2 : the instruction that changes nothing after the unlock, a NOP
|@ chosen 0302D0 2 : the instruction that changes nothing after the lock, a NOP
|@ chosen 030402 2 : the word passed over by the start branch, a NOP
|@ chosen 030476 2 : the instruction that changes nothing after the unlock, a NOP
|@ chosen 030488 2 : the lock call a JSR to a PC-relative address, like the unlock call
|@ chosen 03048C 2 : the instruction that changes nothing after the lock, a NOP
|@ chosen 0304D6 2 : the latch calls JSRs to PC-relative addresses, like the paste's
|@ chosen 0304DC 2 : as above
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0302C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030406 1 ignored : the unused high byte of the bit number word
|@ chosen 0304BE 1 ignored : the unused high byte of the bit number word
