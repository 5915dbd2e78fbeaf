| sys_monitor_main: the debug monitor's frame loop. Entered with Z clear it shows the step
| page (5), with Z set the page last used. Each frame it waits for the frame's first line,
| acknowledges every interrupt request, draws the queued records, reads the controls, and
| either moves to the next page (button A) or calls the current page's routine, which
| returns to the frame point. It leaves only through a page that resumes the program.
        .section .at_C162C4,"ax"
        .set    monitor_page_cursors, at_C162C4 + (0xc16330 - 0xc162c4)
        .set    monitor_page_records, at_C162C4 + (0xc16338 - 0xc162c4)
        .set    frame_point, at_C162C4 + (0xc16354 - 0xc162c4)
at_C162C4:                                      | sys_monitor_main
        beq.s   at_C162CE
        move.w  #5,0x10fd74.l                   | monitor_page: the step page
at_C162CE:                                      | page entry
        move.w  0xa74(%a5),%d0                  | monitor_page
        cmp.w   #2,%d0
        bcs.s   page_cursor                     | the dumps load no value
        cmp.w   #4,%d0
        bhi.s   page_cursor                     | nor do step and go
        beq.s   load_register
        cmp.w   #3,%d0
        beq.s   load_vram_word
        movea.l 0xa66(%a5),%a6                  | monitor_edit_address
        move.w  (%a6),0xa70(%a5)                | monitor_value := the word there
        bra.s   page_cursor
load_vram_word:
        move.w  0xa6c(%a5),0x3c0000.l           | VRAM_ADDRESS := monitor_vram_edit_address
        nop                                     | give the video chip time to fetch the word
        nop
        nop
        nop
        move.w  0x3c0002.l,0xa70(%a5)           | monitor_value := VRAM_DATA
        bra.s   page_cursor
load_register:
        move.l  0xa00(%a5),0xa70(%a5)           | monitor_value := the saved D0
page_cursor:
        clr.w   0xa76(%a5)                      | monitor_cursor
        move.b  monitor_page_cursors(%pc,%d0.w),0xa77(%a5)  | monitor_page_cursors
        lsl.w   #2,%d0
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c16ff4,(%a0)+              | the frame every page shares
        move.l  monitor_page_records(%pc,%d0.w),(%a0)+      | monitor_page_records: the page's own text
        move.l  %a0,0xabe(%a5)
        bra.s   frame_point
|@ chosen C162D2 62 : the range tests and the three page-entry arms: their order and CMPI.W against CMP.W #
|@ chosen C1631A 2 : LSL.W rather than ASL.W
|@ decode C162C4 "BEQ.S $C162CE"
|@ decode C162C6 "MOVE.W #5,$10FD74.L"
|@ decode C162D6 "BCS.S $C16310"
|@ decode C16314 "MOVE.B $1A(PC,D0.W),$A77(A5)"
|@ decode C16326 "MOVE.L $10(PC,D0.W),(A0)+"
|@ decode C1632E "BRA.S $C16354"

| The frame point: every page routine returns here.
        .section .at_C16354,"ax"
        .set    page_entry, at_C16354 - (0xc16354 - 0xc162ce)
        .set    monitor_page_routines, at_C16354 + (0xc163ac - 0xc16354)
at_C16354:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.w  #7,0x3c000c.l                   | IRQ_ACKNOWLEDGE: all three requests
at_C16362:
        move.w  0x3c0006.l,%d0                  | VIDEO_CONTROL: the line counter
        and.w   #0x7f80,%d0
        bne.s   at_C16362                       | until the frame's first line
        .word   0x6100, (0xc1871e-0xc16370)&0xffff  | bsr.w sys_run_message_list
at_C16372:
        lea     0x10f300.l,%a5
        addq.w  #1,0xa78(%a5)                   | monitor_frame_count
        .word   0x6100, (0xc1850e-0xc1637e)&0xffff  | bsr.w sys_read_inputs
at_C16380:
        move.w  0xa74(%a5),%d0                  | monitor_page
        move.b  0xa98(%a5),%d3                  | p1_input_repeat
        btst    #4,%d3                          | button A: the next page
        beq.s   call_page
        addq.w  #1,%d0
        cmp.w   #7,%d0
        bcs.s   next_page
        moveq   #0,%d0                          | after the go page the memory dump again
next_page:
        move.w  %d0,0xa74(%a5)
        bra.w   page_entry
call_page:
        pea     at_C16354(%pc)                  | the page returns to the frame point
        lsl.w   #2,%d0
        movea.l monitor_page_routines(%pc,%d0.w),%a0         | monitor_page_routines
        jmp     (%a0)
|@ chosen C16368 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C16372 2 : LEA rather than MOVEA.L # into A5 (same length and time)
|@ chosen C16390 2 : CMPI.W rather than CMP.W # of the same length and time
|@ chosen C16396 2 : MOVEQ #0 rather than CLR.L for D0
|@ chosen C163A4 2 : LSL.W rather than ASL.W
|@ decode C16354 "MOVE.B D0,$300001.L"
|@ decode C1635A "MOVE.W #7,$3C000C.L"
|@ decode C1636C "BNE.S $C16362"
|@ decode C1636E "BSR.W $C1871E"
|@ decode C1637C "BSR.W $C1850E"
|@ decode C1639C "BRA.W $C162CE"
|@ decode C163A0 "PEA -$4E(PC)"
|@ decode C163A6 "MOVEA.L $4(PC,D0.W),A0"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C1638A 1 ignored : the unused high byte of the bit number word
