| sys_startup_logo_loop: plays the system's own start-up logo, one pass per frame (A5 = $10F300).
| Each pass queues the logo record ($C17EF0), waits a frame, leaves for the system when a player
| skips (home use) or credits are present (coin-operated), applies a pending palette change and
| calls the current step routine from the ten-entry table at $C17EC8. Never returns.

        .section .at_C17E26,"ax"

at_C17E26:                                      | sys_startup_logo_loop
        move.b  #3,0x320000.l                   | SOUND_COMMAND
        lea     0x10f300.l,%a5
        moveq   #0,%d0
        move.w  %d0,0x9d8(%a5)                  | startup_screen_state: step 0
        move.w  %d0,0x9e6(%a5)                  | logo_palette_request
        move.b  %d0,0x3a0001.l                  | SYSTEM_LATCH_0_SET
        andi.w  #0xf0ff,%sr                     | unmask every interrupt level
at_C17E48:
        .word   0x6100, (0xc1870c-0xc17e4a)&0xffff  | bsr.w sys_wait_frame
|@ decode C17E48 "BSR.W $C1870C"
at_C17E4C:                                      | each pass: queue the logo record
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c17ef0,(%a0)+
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        .word   0x6100, (0xc1870c-0xc17e64)&0xffff  | bsr.w sys_wait_frame
|@ decode C17E62 "BSR.W $C1870C"
at_C17E66:
        lea     0x10f300.l,%a5
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.s   at_C17E84                       | home use: buttons skip the logo
        tst.w   0xd00034.l                      | backup_credits
        beq.s   at_C17E96
        .word   0x6000, (0xc182ae-0xc17e7c)&0xffff  | bra.w to the credits exit at $C182AE
|@ decode C17E7A "BRA.W $C182AE"
at_C17E7E:
        jmp     0xc112d2.l                      | sys_return_to_system
at_C17E84:
        move.b  0xbeb(%a5),%d0                  | player 1's newly pressed controls
        andi.b  #0xf0,%d0                       | A, B, C, D
        bne.s   at_C17E7E
        btst    #0,0xaad(%a5)                   | start_buttons_pressed: start 1
        bne.s   at_C17E7E
at_C17E96:
        tst.w   0x9e6(%a5)                      | logo_palette_request
        beq.s   at_C17EBA
        movea.l 0x9e8(%a5),%a0                  | logo_palette_source: six colour words
        lea     0x4001e2.l,%a1                  | colours 241-245
        moveq   #4,%d6
at_C17EA8:
        move.w  (%a0)+,(%a1)+
        dbra    %d6,at_C17EA8
        move.w  (%a0),0x401ffe.l                | the sixth goes to colour 4095
        move.w  #0,0x9e6(%a5)
at_C17EBA:
        move.w  0x9d8(%a5),%d0                  | startup_screen_state
        lsl.w   #2,%d0
        .word   0x207b, 0x0006                  | movea.l logo_step_table(%pc,%d0.w),%a0
        jsr     (%a0)
at_C17EC6:
        bra.s   at_C17E4C
|@ decode C17EC0 "MOVEA.L $6(PC,D0.W),A0"
|@ chosen C17E2E 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C17E34 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C17E36 8 : the two clears as word moves of the zero D0 (CLR.W is as long)
|@ chosen C17E48 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17E62 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17E66 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C17E88 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17EA0 2 : LEA rather than MOVEA.L # into A1 (same length and time)
|@ chosen C17EBE 2 : the left shift by 2 as LSL.W (ASL.W is the same)

| The credits exit of the logo library's final routine: the clean hand-over happens only in step 9
| and only with a region set; otherwise straight back to the system.
        .section .at_C182AE,"ax"

at_C182AE:
        cmpi.w  #9,0x9d8(%a5)                   | startup_screen_state
        .word   0x6600, (0xc17e7e-0xc182b6)&0xffff  | bne.w to the jump to sys_return_to_system
|@ decode C182B4 "BNE.W $C17E7E"
        tst.b   0xa83(%a5)                      | region_code
        .word   0x6700, (0xc17e7e-0xc182be)&0xffff  | beq.w to the same jump
|@ decode C182BC "BEQ.W $C17E7E"
        clr.l   0x400002.l                      | palette colours 1 and 2
        .word   0x6100, (0xc13a3c-0xc182c8)&0xffff  | bsr.w sys_vram_clear_run; returns to $C182CA
|@ decode C182C6 "BSR.W $C13A3C"
|@ chosen C182C6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C17E28 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17E8A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17E90 1 ignored : the unused high byte of the bit number word
