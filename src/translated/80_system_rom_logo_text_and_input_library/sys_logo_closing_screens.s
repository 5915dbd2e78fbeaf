| sys_logo_phase_8 and sys_logo_phase_9: the end of the system's start-up logo (A5 = $10F300).
| Step 8 holds the finished logo for 180 frames, then by mode and region shows a closing screen
| for 300 frames (step 9) or goes straight back to the system. At the end of the coin-operated
| region-1 screen step 9 hands over to the cartridge: sound processor acknowledged, a frame,
| sound command $03, the cartridge's text and sound sources and vectors, back to the system.

        .section .at_C18208,"ax"

at_C18208:                                      | sys_logo_phase_8
        subq.w  #1,0x9dc(%a5)                   | sys_screen_timer
        .word   0x6678                          | bne.s to the return at $C18286: still holding the logo
|@ decode C1820C "BNE.S $C18286"
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.s   at_C1821C
        cmpi.b  #1,0xa83(%a5)                   | region_code
        .word   0x6710                          | beq.s to $C1822C: coin-operated region 1, its own screen
|@ decode C1821A "BEQ.S $C1822C"
at_C1821C:
        tst.b   0xa83(%a5)                      | region_code
at_C18220:                                      | resume copy starts here
        .word   0x6766                          | beq.s to $C18288: region 0, the plain closing screen
|@ decode C18220 "BEQ.S $C18288"
        jmp     0xc112d2.l                      | sys_return_to_system
|@ chosen C18208 32 : the tests in their stated order with short branches, the hold ending at the tail's return, a direct jump back to the system

        .section .at_C1822C,"ax"

at_C1822C:                                      | region-1 screen
        .word   0x6100, (0xc11fb2-0xc1822e)&0xffff  | bsr.w sys_sound_init_wait
|@ decode C1822C "BSR.W $C11FB2"
at_C18230:
        .word   0x6100, (0xc1870c-0xc18232)&0xffff  | bsr.w sys_wait_frame
|@ decode C18230 "BSR.W $C1870C"
at_C18234:
        move.b  #0xff,0xb8d(%a5)                | sys_coin_sound_by_system: coin sound by the system
        move.b  %d0,0x3a0003.l                  | VECTORS_FROM_SYSTEM
        move.b  %d0,0x3a000b.l                  | SOURCES_FROM_SYSTEM
        clr.l   0x400002.l                      | colours 1 and 2
        lea     0x400020.l,%a0                  | colours 16-31
        lea     0xc1f58a.l,%a1
        moveq   #7,%d7
at_C1825A:
        move.l  (%a1)+,(%a0)+
        dbra    %d7,at_C1825A
        .word   0x6100, (0xc13a3c-0xc18262)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C18260 "BSR.W $C13A3C"
at_C18264:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end: emptied by the clear
        move.l  #0x00c1f5aa,(%a0)+              | the region-1 closing record
at_C18272:                                      | both screens: close the append, start step 9
        move.l  %a0,0xabe(%a5)                  | message_list_end
        subq.b  #1,0xac2(%a5)                   | message_list_lock
        move.w  #300,0x9dc(%a5)                 | sys_screen_timer
        move.w  #9,0x9d8(%a5)                   | sys_screen_phase
at_C18286:
        rts
at_C18288:                                      | region-0 screen
        move.l  #0x0eee0000,0x400002.l          | colour 1 := $0EEE, colour 2 := 0
        .word   0x6100, (0xc13a3c-0xc18294)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C18292 "BSR.W $C13A3C"
at_C18296:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c1f652,(%a0)+              | the region-0 closing record
        bra.s   at_C18272
|@ decode C1825A "MOVE.L (A1)+,(A0)+"
|@ decode C1825C "DBF D7,$C1825A"
|@ chosen C1822C 122 : calls by word branches, a byte store of $FF, the latch writes of D0.B by absolute long address, the long clear and the copy through A0 and A1 as stated, A5-relative variables, the tail before the region-0 path, sized to fit the stated return points

        .section .at_C182A6,"ax"

at_C182A6:                                      | sys_logo_phase_9
        subq.w  #1,0x9dc(%a5)                   | sys_screen_timer
        .word   0x6702                          | beq.s to the end-of-screen tests at $C182AE
|@ decode C182AA "BEQ.S $C182AE"
        rts
|@ chosen C182A6 8 : the count-down as in step 8, then a short branch over the return to the tests that follow

| $C182AE-$C182C9 (the step 9 and region tests, the colour clear and the call of the text-layer
| clear) are shared with the logo driver, whose credits exit enters them; placed with it.

        .section .at_C182CA,"ax"

at_C182CA:                                      | hand-over, also entered from the logo driver
        .word   0x6100, (0xc11fb2-0xc182cc)&0xffff  | bsr.w sys_sound_init_wait
|@ decode C182CA "BSR.W $C11FB2"
at_C182CE:
        .word   0x6100, (0xc1870c-0xc182d0)&0xffff  | bsr.w sys_wait_frame
|@ decode C182CE "BSR.W $C1870C"
at_C182D2:
        move.b  #3,0x320000.l                   | SOUND_COMMAND
        move.b  %d0,0x3a001b.l                  | SOURCES_FROM_CARTRIDGE
        move.b  %d0,0x3a0013.l                  | VECTORS_FROM_CARTRIDGE
        clr.b   0xb8d(%a5)                      | sys_coin_sound_by_system: the cartridge's coin sound
        jmp     0xc112d2.l                      | sys_return_to_system
|@ chosen C182CA 38 : word calls, a byte store of the sound command, the latch writes of D0.B by absolute long address, a clear of the flag, a direct jump, sized to end at $C182F0
