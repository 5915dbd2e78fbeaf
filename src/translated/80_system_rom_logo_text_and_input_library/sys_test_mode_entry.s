| sys_test_mode_entry: entered by a jump from the coin service when the test button is pressed.
| Takes the machine over for the system (interrupts masked, system vectors, text and sound, work
| RAM and both palette banks cleared, the variables the test screens need), then runs the main
| test menu: a fixed screen, the date line on row 26 and a marker on one of seven items, moved
| by up and down; button A runs the item's handler with $C19072 pushed, so that every item comes
| back to a rebuilt menu. A5 = $10F300 from the first instruction on.

        .section .at_C18F74,"ax"

at_C18F74:                                      | sys_test_mode_entry
        lea     0x10f300.l,%a5
        move.w  #0x2700,%sr                     | all interrupts masked
at_C18F7E:
        clr.w   0xa80(%a5)                      | sys_mode and the byte after it
        .word   0x4eba, (0xc11fb2-0xc18f84)&0xffff      | jsr sys_sound_init_wait(pc)
|@ decode C18F82 "JSR -$6FD2(PC)" 18            | $C11FB2
at_C18F86:
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        lea     0x110000.l,%a0                  | one past the end of work RAM
        move.w  #0x01ff,%d7                     | 512 blocks of 128 bytes
at_C18FA4:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C18FA4
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        lea     0x402000.l,%a0                  | one past the end of the palette bank
        move.w  #0x007f,%d7                     | 128 blocks of 64 bytes
at_C18FDE:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C18FDE
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT, which stays selected
at_C18FFE:
        lea     0x402000.l,%a0
|@ inside C19000 C18FFE
|@ decode C19000 "ORI.W #$2000,D0"
at_C19004:
        move.w  #0x007f,%d7
at_C19008:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C19008
        move.l  #0x0eee0000,0x400002.l          | palette 0: colour 1 white, colour 2 black
        move.l  #0x0e000000,0x400022.l          | palette 1: colour 1 red, colour 2 black
        lea     0x10f300.l,%a5
        move.b  #0xff,0xb8d(%a5)                | sys_coin_sound_by_system
        move.b  #1,0xbbc(%a5)                   | $10FEBC
        move.b  0xc00401.l,0x10fd83.l           | region_code := sys_rom_region
        move.b  #0x80,0xa82(%a5)                | arcade_mode
        move.l  #0x0010ff00,0xabe(%a5)          | message_list_end: the list is empty
        move.b  %d0,0x3a0001.l                  | SYSTEM_LATCH_0_SET
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: drop every pending interrupt
        move.w  #0x2000,%sr                     | interrupts unmasked
at_C1906C:
        move.w  #0,0x9d8(%a5)                   | test_menu_cursor: the first item
at_C19072:                                      | every item handler returns here
        .word   0x4eba, (0xc13a3c-0xc19074)&0xffff      | jsr sys_vram_clear_run(pc)
|@ decode C19072 "JSR -$5638(PC)" 18            | $C13A3C
at_C19076:
        .word   0x4eba, (0xc12c78-0xc19078)&0xffff      | jsr sys_read_calendar(pc)
|@ decode C19076 "JSR -$6400(PC)" 18            | $C12C78
at_C1907A:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1918e,(%a0)+              | the menu's fixed screen
        clr.l   (%a0)+                          | an inline record follows: the date line
        move.w  #0x729a,%d2                     | year: column 20, row 26
        move.b  0xad2(%a5),%d0
        jsr     at_C1915C(%pc)
|@ decode C19092 "JSR $C8(PC)" 18               | $C1915C
at_C19096:
        move.w  #0x71da,%d2                     | month: column 14
        move.b  0xad3(%a5),%d0
        jsr     at_C1915C(%pc)
|@ decode C1909E "JSR $BC(PC)" 18               | $C1915C
at_C190A2:
        move.w  #0x723a,%d2                     | day: column 17
        move.b  0xad4(%a5),%d0
        jsr     at_C1915C(%pc)
|@ decode C190AA "JSR $B0(PC)" 18               | $C1915C
at_C190AE:
        move.w  #3,(%a0)+                       | the weekday's name at column 24
        move.w  #0x731a,(%a0)+
        jsr     at_C1924E(%pc)
|@ decode C190B6 "JSR $196(PC)" 18              | $C1924E
at_C190BA:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        move.w  #0x7484,0x3c0000.l              | VRAM_ADDRESS: column 36, row 4
        move.w  0xc17060-0xc190ca(%pc),0x3c0002.l       | VRAM_DATA := the tile word at $C17060
        subq.b  #1,0xac2(%a5)
        move.w  0x9d8(%a5),0x9da(%a5)           | test_menu_new_cursor := test_menu_cursor
        jsr     at_C19114(%pc)                    | the marker on the current item
|@ decode C190DA "JSR $38(PC)" 18               | $C19114
at_C190DE:                                      | the menu's frame loop
        .word   0x4eba, (0xc1870c-0xc190e0)&0xffff      | jsr sys_wait_frame(pc)
|@ decode C190DE "JSR -$9D4(PC)" 18            | $C1870C
at_C190E2:
        move.b  0xa97(%a5),%d0                  | p1_input_pressed
        btst    #4,%d0                          | A runs the item, whatever else is pressed
        bne.w   at_C1927E
        andi.b  #3,%d0                          | up or down
        beq.s   at_C190DE
        moveq   #1,%d1                          | down, also with up
        btst    #1,%d0
        bne.s   at_C190FE
        moveq   #-1,%d1                         | up alone
at_C190FE:
        add.w   0x9d8(%a5),%d1
        bmi.s   at_C190DE                       | no item above the first
        cmpi.w  #7,%d1
        bcc.s   at_C190DE                       | nor below the seventh
        move.w  %d1,0x9da(%a5)                  | test_menu_new_cursor
        jsr     at_C19114(%pc)
|@ decode C1910E "JSR $4(PC)" 18                | $C19114
at_C19112:
        bra.s   at_C190DE
|@ decode C190C8 "MOVE.W -$206A(PC),$3C0002.L"
|@ decode C190EA "BNE.W $C1927E"
|@ chosen C18F74 18 : A5 by LEA, the clear of sys_mode as a CLR.W, the call as a PC-relative JSR
|@ chosen C18F86 30 : the bank switches by byte moves of D0, the zero registers by quick moves, A0 by LEA, the count by a word move
|@ chosen C18FA4 42 : the work-RAM clear as one kick and eight MOVEMs of D0-D3 per pass, which fills the 42 bytes to the next step
|@ chosen C18FCE 16 : the bank switch by a byte move of D0, A0 by LEA
|@ chosen C18FDE 20 : the palette clear as four MOVEMs of D0-D3 per pass
|@ chosen C18FF2 12 : the kick and the bank switch by byte moves of D0
|@ chosen C19004 4 : the count by a word move
|@ chosen C19008 20 : the palette clear as four MOVEMs of D0-D3 per pass
|@ chosen C1901C 80 : the palette words and system variables as immediate moves in their stated order, A5-relative but region_code (absolute, which fills the bytes up to C1906C)
|@ chosen C1906C 6 : the cursor cleared by a move of 0
|@ chosen C19072 8 : the calls as PC-relative JSRs
|@ chosen C1907A 64 : the menu record in its stated order, A5-relative variables, the calls as PC-relative JSRs
|@ chosen C190BA 36 : the record's end, the direct tile write with a PC-relative read, the call as a PC-relative JSR
|@ chosen C190DE 54 : the frame loop: the frame wait as a PC-relative JSR, a far branch to the item jump, quick moves for the step, a sign test and an unsigned compare with 7, the call as a PC-relative JSR

        .section .at_C19114,"ax"

at_C19114:                                      | sys_test_menu_move_cursor
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        clr.l   (%a0)+                          | an inline record follows
        move.w  #0x20ff,%d1                     | a blank over the marker
        bsr.w   at_C19140
at_C19126:
        move.w  0x9da(%a5),0x9d8(%a5)           | test_menu_cursor := test_menu_new_cursor
        move.w  #0x11ff,%d1                     | the marker, character $11
        bsr.w   at_C19140
at_C19134:
        clr.w   (%a0)+                          | end of the inline record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
|@ chosen C19114 44 : the two marker records in their stated order, A5-relative variables, word calls

at_C19140:                                      | sys_test_menu_cursor_record
        move.w  #3,(%a0)+                       | command 3: the marker's place
        move.w  0x9d8(%a5),%d0                  | test_menu_cursor
        move.w  %d0,%d2
        add.w   %d0,%d0                         | D0 := 2 x cursor
        add.w   %d0,%d2                         | D2 := 3 x cursor
        addi.w  #0x70e5,%d2                     | column 7, row 5 + 3 x cursor
        move.w  %d2,(%a0)+
        move.w  #0x1108,(%a0)+                  | command 8 in palette 1
        move.w  %d1,(%a0)+                      | the character and the text's end
        rts
|@ chosen C19140 28 : three times the cursor by a copy and two additions, the record's words as moves

at_C1915C:                                      | sys_queue_bcd_byte
        move.w  #3,(%a0)+                       | command 3: the text's place
        move.w  %d2,(%a0)+
        move.w  #0x0108,(%a0)+                  | command 8 in palette 0
        move.b  #0x20,(%a0)+                    | a tens digit 0 shows as a space
        move.b  %d0,%d1
        lsr.b   #4,%d0
        beq.s   at_C19178
        addi.b  #0x30,%d0
        move.b  %d0,-1(%a0)
at_C19178:
        andi.b  #0x0f,%d1
        ori.b   #0x30,%d1
        move.b  %d1,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of the text and a pad byte
        addq.w  #1,%d6
        rts
|@ chosen C1915C 46 : the record's bytes in their stated order, the tens digit written over the space

        | $C1918A-$C1918D: four bytes nothing here runs; $C1918E: the menu's record

        .section .at_C1924E,"ax"

at_C1924E:                                      | sys_queue_weekday
        move.w  #0x0108,(%a0)+                  | command 8 in palette 0
        moveq   #0,%d0
        move.b  0xad5(%a5),%d0                  | calendar_time: the weekday, 0-6
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.l  4(%pc,%d0.w),(%a0)+             | four characters of the weekday table
        rts
|@ decode C1925C "MOVE.L $4(PC,D0.W),(A0)+"
|@ chosen C1924E 20 : the weekday zero-extended by a quick clear, times four by two additions, a PC-relative table read

        | $C19262: the weekday table, seven entries of four characters

        .section .at_C1927E,"ax"

at_C1927E:                                      | button A: run the item under the marker
        pea     0xc19072-0xc19280(%pc)          | its RTS rebuilds the menu
        move.w  0x9d8(%a5),%d0                  | test_menu_cursor
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0xc19290-0xc1928c(%pc,%d0.w),%a0        | the handler table at $C19290
        jmp     (%a0)
|@ decode C1927E "PEA -$20E(PC)"
|@ decode C1928A "MOVEA.L $4(PC,D0.W),A0"
|@ chosen C1927E 18 : the item jump placed in front of its table, which it fills exactly, with PC-relative addressing
