| Start-up backup-RAM clear screen, states 10 and 11 of the start-up screen loop (A5 = $10F300).
| State 10 clears the text layer and queues the screen's record ($C17B10); state 11 waits for
| start 1 (skip to state 12) or A+B+C held together (clear backup RAM, wait for their release).

        .section .at_C17AB6,"ax"

at_C17AB6:                                      | sys_startup_backup_clear_init
        .word   0x6100, (0xc13a3c-0xc17ab8)&0xffff  | bsr.w sys_vram_clear_run
|@ decode C17AB6 "BSR.W $C13A3C"
at_C17ABA:
        addq.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0x00c17b10,(%a0)+              | the screen's text record
        move.l  %a0,0xabe(%a5)
        subq.b  #1,0xac2(%a5)
        move.w  #11,0x9d8(%a5)                  | startup_screen_state: wait for the operator
        rts
|@ chosen C17AB6 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)

at_C17AD8:                                      | sys_startup_backup_clear_step
        btst    #0,0xbdd(%a5)                   | start_select_pressed: start 1 skips the clear
        bne.s   at_C17B08
        move.b  0xa96(%a5),%d0                  | p1_input_held
        andi.b  #0x70,%d0                       | A, B and C
        cmpi.b  #0x70,%d0
        bne.s   at_C17B0E                       | not all three held: try again next frame
        move.w  #0x2700,%sr                     | no frame work while backup RAM is rewritten
at_C17AF2:
        .word   0x6100, (0xc125f4-0xc17af4)&0xffff  | bsr.w sys_backup_ram_init
|@ decode C17AF2 "BSR.W $C125F4"
at_C17AF6:
        move.w  #0x2000,%sr
at_C17AFA:                                      | wait until A, B and C are let go
        .word   0x6100, (0xc1870c-0xc17afc)&0xffff  | bsr.w sys_wait_frame
|@ decode C17AFA "BSR.W $C1870C"
at_C17AFE:
        move.b  0xa95(%a5),%d0                  | p1_input_previous
        andi.b  #0x70,%d0
        bne.s   at_C17AFA
at_C17B08:
        move.w  #12,0x9d8(%a5)                  | on to the calendar setting screen
at_C17B0E:
        rts
|@ chosen C17AE4 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C17AE8 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C17AF2 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17AFA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C17B02 2 : ANDI.B rather than AND.B # of the same length (8 cycles against 10; no count is stated for it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C17ADA 1 ignored : the unused high byte of the bit number word
|@ chosen C17AE6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17AEA 1 ignored : the unused high byte of the byte immediate word
|@ chosen C17B04 1 ignored : the unused high byte of the byte immediate word
