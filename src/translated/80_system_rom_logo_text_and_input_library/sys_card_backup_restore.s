| sys_card_backup_restore: copies one image of the backup RAM from a signed memory card back into
| the board. Entered by JMP from the power-on sequence with the service button held; it never
| returns. It clears work RAM and both palette banks, sets the system variables up, then waits
| for a signed card and shows its pages one at a time (up and down choose, A+B+C+D restores).
| The restore runs with interrupts masked, draws its closing message at once and halts, kicking
| the watchdog for ever. A5 = $10F300 from step 7 on; A4 = $D08000 during the restore.

        .section .at_C1B4F0,"ax"
        .set    sys_card_restore_draw, at_C1B4F0 + (0xc1b670 - 0xc1b4f0)
        .set    sys_check_card_signature, at_C1B4F0 + (0xc1b6fe - 0xc1b4f0)

at_C1B4F0:                                      | sys_card_backup_restore
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        moveq   #0,%d0
        moveq   #0,%d1
        moveq   #0,%d2
        moveq   #0,%d3
        lea     0x110000.l,%a0                  | the top of work RAM
        move.w  #0x1ff,%d7
at_C1B50E:                                      | 512 passes of 128 bytes: all of work RAM
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
at_C1B520:
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C1B50E
        move.b  %d0,0x3a000f.l                  | PALETTE_BANK_1_SELECT
        lea     0x402000.l,%a0
        move.w  #0x7f,%d7
at_C1B548:                                      | 128 passes of 64 bytes: palette bank 1
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C1B548
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  %d0,0x3a001f.l                  | PALETTE_BANK_0_SELECT
        lea     0x402000.l,%a0
        move.w  #0x7f,%d7
at_C1B572:                                      | and palette bank 0
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        movem.l %d0-%d3,-(%a0)
        dbra    %d7,at_C1B572
        move.l  #0x0eee0000,0x400002.l          | palette 0: colour 1 white, colour 2 black
        move.l  #0x0e000000,0x400022.l          | palette 1: colour 1 red, colour 2 black
        lea     0x10f300.l,%a5
        jsr     0xc18462.l                      | sys_init_controller_kinds
at_C1B5A6:
        move.b  #1,0xbe6(%a5)
        move.b  #0xff,0xb8d(%a5)                | sys_coin_sound_by_system
        move.b  #1,0xbbc(%a5)
at_C1B5B8:
        move.b  0xc00401.l,0xa83(%a5)           | region_code := sys_rom_region
|@ words C1B5B8 1B79 00C0 0401 0A83
|@ inside C1B5BC C1B5B8
|@ decode C1B5BC "SUBI.B #$83,D1"
at_C1B5C0:
        move.b  #0x80,0xa82(%a5)                | arcade_mode
        move.l  #0x0010ff00,0x10fdbe.l          | message_list_end: the list is empty
        move.b  %d0,0x3a0001.l                  | SYSTEM_LATCH_0_SET
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three
        move.w  #0x2000,%sr                     | frames run from here on
at_C1B5E2:
        move.w  #0,0x9d8(%a5)                   | card_restore_page
| Waiting for a signed card: the screen $C1B6CC, a card check every frame.
at_C1B5E8:
        jsr     0xc13a3c.l                      | sys_vram_clear_run
at_C1B5EE:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1b6cc,(%a0)+              | "no card" screen
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
at_C1B604:
        jsr     0xc1870c.l                      | sys_wait_frame
at_C1B60A:
        bsr.w   sys_check_card_signature
at_C1B60E:
        tst.b   %d5
        beq.s   at_C1B604
        clr.w   0x9d8(%a5)                      | card_restore_page: every new card starts at page 0
        jsr     0xc13a3c.l                      | sys_vram_clear_run
| The page screen, once a frame.
at_C1B61C:
        jsr     0xc1870c.l                      | sys_wait_frame
at_C1B622:
        bsr.w   sys_card_restore_draw
at_C1B626:
        bsr.w   sys_check_card_signature
at_C1B62A:
        tst.b   %d5
        beq.s   at_C1B5E8                       | the card was taken out: wait again
        move.b  0xbea(%a5),%d0                  | player 1 held
        andi.b  #0xf0,%d0
        cmpi.b  #0xf0,%d0                       | A, B, C and D together restore the page shown
        beq.w   at_C1B7AA
        move.b  0xbeb(%a5),%d0                  | player 1 newly pressed
        andi.b  #3,%d0                          | up or down
        beq.s   at_C1B61C
        lea     0x800000.l,%a6                  | MEMORY_CARD_WINDOW
        move.w  0x9d8(%a5),%d2                  | card_restore_page
        moveq   #1,%d1                          | up: the next page
        btst    #0,%d0
        bne.s   at_C1B65C
        moveq   #-1,%d1                         | down: the one before
at_C1B65C:                                      | step the low byte until it names a page
        add.b   %d1,%d2
        cmp.w   0x74(%a6),%d2                   | card_page_count
        bcc.s   at_C1B65C
        move.w  %d2,0x9d8(%a5)
        jsr     0xc13a3c.l                      | sys_vram_clear_run
at_C1B66E:
        bra.s   at_C1B61C
|@ decode C1B60A "BSR.W $C1B6FE"
|@ decode C1B622 "BSR.W $C1B670"
|@ decode C1B626 "BSR.W $C1B6FE"
|@ decode C1B63A "BEQ.W $C1B7AA"
|@ chosen C1B4F0 200 : the work-RAM and palette clears in the forms of the power-on clear, which meet the loop heads and the copy at $C1B520; the palette set-up, A5 and the call in absolute forms that meet $C1B5A6; three byte stores that meet $C1B5B8
|@ chosen C1B5C0 34 : message_list_end stored through its absolute address, the one form of the stated stores that meets the SR write before $C1B5E2
|@ chosen C1B5E2 142 : the waiting and page loops in the forms that meet every stated return point and loop head up to $C1B670; word call forms and a word branch to the restore

| sys_card_restore_draw: queues the page screen with the page digit and runs the engine at once,
| then queues the page's slot lines for the next vertical blank.
at_C1B670:                                      | sys_card_restore_draw
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1b6ea,(%a0)+              | the page screen
        clr.l   (%a0)+
        move.w  #0x0003,(%a0)+                  | set the text address
        move.w  #0x72c6,(%a0)+                  | column 22, row 6
        move.w  #0x0108,(%a0)+                  | two-row text, upper tile byte $01
        move.b  0x9d9(%a5),%d0                  | card_restore_page, low byte
        ori.b   #0x30,%d0
        move.b  %d0,(%a0)+
        move.b  #0xff,(%a0)+
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        jsr     0xc1871e.l                      | sys_run_message_list
at_C1B6AA:
        addq.b  #1,0xac2(%a5)
        movea.l 0xabe(%a5),%a0
        clr.l   (%a0)+
        bsr.w   sys_card_list_slots
at_C1B6B8:
        clr.w   (%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        rts
        .set    sys_card_list_slots, at_C1B670 + (0xc1b742 - 0xc1b670)
|@ decode C1B6B4 "BSR.W $C1B742"
|@ chosen C1B670 84 : the stated appends in their order in forms that meet $C1B6AA, $C1B6B8 and the table at $C1B6C4

        .section .at_C1B742,"ax"
| sys_card_list_slots: A0 = list write pointer. Appends a line per used slot of the page shown:
| SLOT, the slot number and the name that the slot's block index picks from the page.
at_C1B742:                                      | sys_card_list_slots
        move.w  0x9d8(%a5),%d0                  | card_restore_page
        move.w  #0x2800,%d1
        mulu.w  %d0,%d1
        lea     0x800100.l,%a6                  | page 0 of the card
        adda.l  %d1,%a6
        move.l  #0x000370ca,(%a0)+              | text address column 6, row 10
        moveq   #0,%d5
at_C1B75C:                                      | D5 = 4 x slot
        tst.w   0x12(%a6,%d5.w)                 | slot table word: 0 = no game
        beq.w   at_C1B7A0
        move.l  #0x00050001,(%a0)+              | one row down
        move.w  #0x0108,(%a0)+
        move.l  #0x534c4f54,(%a0)+              | "SLOT"
        move.w  %d5,%d0
        lsr.w   #2,%d0
        addi.b  #0x31,%d0                       | slot number from 1
        move.b  %d0,(%a0)+
        move.b  #0x20,(%a0)+
        move.w  0x14(%a6,%d5.w),%d0             | block index in the low byte
        andi.w  #0xff,%d0
        lsl.w   #4,%d0
        addi.w  #0xf2,%d0                       | the block's 16-byte name
        lea     (0,%a6,%d0.w),%a1
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.l  (%a1)+,(%a0)+
        move.w  #0xff00,(%a0)+                  | end of text, fill to an even address
at_C1B7A0:
        addq.b  #4,%d5
        cmpi.w  #0x20,%d5
        bne.s   at_C1B75C
        rts
|@ chosen C1B742 104 : the stated steps in forms that meet the loop head at $C1B75C and the restore at $C1B7AA; a word branch over a used slot's line

| The restore (steps 16-22 of sys_card_backup_restore), reached from the page loop.
at_C1B7AA:
        lea     0xd08000.l,%a4                  | backup RAM base for the stores below
        move.w  #0x2700,%sr                     | nothing else runs from here on
at_C1B7B4:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
at_C1B7BA:
        move.w  0x9d8(%a5),%d0                  | card_restore_page
        move.w  #0x2800,%d1
        mulu.w  %d0,%d1
        lea     0x800100.l,%a0
        adda.l  %d1,%a0                         | the page's image
        lea     0x300001.l,%a3                  | WATCHDOG_KICK for the copier
        move.l  0x800070.l,-0x7e54(%a4)         | $D001AC: the card's header long
        move.w  0x9d8(%a5),-0x7e50(%a4)         | $D001B0: the page restored
        move.l  (%a0)+,-0x7efc(%a4)             | $D00104
        move.l  (%a0)+,-0x7ef8(%a4)             | $D00108
        move.l  #0x25,%d7
        lea     -0x7ee6(%a4),%a1                | $D0011A: 37 words
        bsr.w   at_C1B850
at_C1B7F6:
        move.l  #0x90,%d7
        lea     -0x7e00(%a4),%a1                | $D00200: 144 words
        bsr.w   at_C1B850
at_C1B804:
        move.l  #0x10f0,%d7
        lea     0x320(%a4),%a1                  | $D08320: 4336 words
        bsr.w   at_C1B850
at_C1B812:
        lea     -0x7edc(%a4),%a0                | backup_slot_table
        moveq   #0,%d0
at_C1B818:                                      | mark every used slot
        tst.w   (0,%a0,%d0.w)
        beq.w   at_C1B826
at_C1B820:
        move.b  #0x80,(2,%a0,%d0.w)
at_C1B826:
        addq.w  #4,%d0
        cmpi.w  #0x20,%d0
        bne.s   at_C1B818
        move.b  %d0,0x3a000d.l                  | BACKUP_RAM_LOCK
        movea.l 0xabe(%a5),%a0                  | message_list_end; no lock, interrupts are masked
        move.l  #0x00c1b85a,(%a0)+              | the closing message
        move.l  %a0,0xabe(%a5)
        jsr     0xc1871e.l                      | sys_run_message_list: drawn at once
at_C1B848:                                      | halted until the power goes off
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        bra.s   at_C1B848
|@ chosen C1B7AA 166 : the restore's steps in their order in A4-relative backup-RAM forms and long counts that meet every stated return point, loop head and copy start up to $C1B850

| sys_card_copy_words: D7.l words from (A0)+ to (A1)+, kicking the watchdog at (A3) with D0.b.
at_C1B850:                                      | sys_card_copy_words
        move.b  %d0,(%a3)
        move.w  (%a0)+,(%a1)+
        subq.l  #1,%d7
        bne.s   at_C1B850
        rts
|@ chosen C1B850 10 : the copy loop as stated, in its shortest forms, ending at the record $C1B85A
