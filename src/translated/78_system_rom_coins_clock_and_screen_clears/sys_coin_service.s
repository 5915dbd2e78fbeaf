| sys_coin_service: the per-frame coin handling. Samples the coin slots and the service button,
| turns coins into credits by the slot's ratio, counts them in the day and month coin records,
| drives one coin counter pulse at a time, asks for at most one coin sound, ticks the operating
| clock and shows a credit count on the coin outputs. A5 = $10F300; A4 := $D08000 (backup RAM).

        .section .at_C126B4,"ax"

at_C126B4:                                      | sys_coin_service
        tst.b   0xa82(%a5)                      | arcade_mode
        bne.s   at_C126BC
at_C126BA:
        rts
at_C126BC:
        cmpi.b  #1,0xa81(%a5)                   | sys_return_action (result unused)
at_C126C2:
        .word   0x6026                          | bra.s $C126EA: the bytes up to it are never run
|@ words C126C2 6026
|@ chosen C126C2 2 : the branch over the unrun bytes to $C126EA: BRA.S rather than BRA.W (the stated RTS at $C126BA fixes every form before it)

        .section .at_C126EA,"ax"
        .set    sys_copy_bookkeeping_to_card, at_C126EA + (0xc12a18 - 0xc126ea)
        .set    sys_count_coin_slot, at_C128A6
        .set    sys_count_service_credit, at_C128E6
        .set    sys_call_coin_entry, at_C129D4
        .set    sys_tick_operating_clock, at_C12860
        .set    sys_backup_ram_lock, at_C126EA - (0xc126ea - 0xc121c6)
at_C126EA:
        tst.b   0xbbb(%a5)                      | coin_outputs_held
        bne.s   at_C126F8
        move.b  #0xff,0x380031.l                | COIN_OUTPUT_1 off
at_C126F8:
        tst.b   0xa81(%a5)                      | sys_return_action
        beq.s   at_C12732
at_C126FE:
        btst    #4,0xd00038.l                   | coin_counter_timer bit 4 blocks the card copy
        bne.s   at_C12732
|@ words C126FE 0839 0004 00D0 0038 662A
|@ inside C12700 C126FE
|@ decode C12700 "ORI.B #$D0,D4"
|@ decode C12704 "ORI.B #$2A,$4EBA.W"
        jsr     sys_copy_bookkeeping_to_card(%pc)
at_C1270C:
        move.b  0x300001.l,%d0                  | DIP_SWITCHES bit 7: 0 holds the machine
        andi.b  #0x80,%d0
        bne.s   at_C12732
        move.w  %sr,%d1
        move.w  #0x2700,%sr
|@ words C12708 4EBA 030E 1039 0030 0001 0200 0080 661A 40C1 46FC 2700
|@ decode C1270A "MOVEP.W $1039(A6),D1"
|@ decode C1270E "ORI.B #1,0(A0,D0.W)"
|@ decode C12714 "ORI.L #$661A40C1,D0"
|@ decode C1271A "MOVE #$2700,SR"
at_C1271E:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        move.b  0x300001.l,%d0
        andi.b  #0x80,%d0
        beq.s   at_C1271E
        move.w  %d1,%sr
at_C12732:
        move.b  %d0,0x3a001d.l                  | BACKUP_RAM_UNLOCK
        lea     0xd08000.l,%a4
        move.b  0x300081.l,%d0                  | TEST_BUTTON_PORT, active low
        not.b   %d0
        move.b  0xbde(%a5),%d1                  | test_button_held of the last frame
        move.b  %d0,0xbde(%a5)
        not.b   %d1
        and.b   %d0,%d1
        move.b  %d1,0xbdf(%a5)                  | test_button_pressed
        tst.b   0xa81(%a5)
        beq.s   at_C12768
        btst    #7,%d1
        beq.s   at_C12768
        jmp     0xc18f74.l                      | sys_enter_test_mode
at_C12768:
        move.b  0x320001.l,%d0                  | COIN_CALENDAR_STATUS, active low
        not.b   %d0
        move.b  -0x7fe0(%a4),%d2                | coin_status_older
        move.b  -0x7fdf(%a4),%d1                | coin_status_previous
        move.b  %d1,-0x7fe0(%a4)
        move.b  %d0,-0x7fdf(%a4)
        or.b    %d1,%d2
        not.b   %d2
        not.b   %d1
        and.b   %d0,%d1
        move.b  %d1,-0x7fde(%a4)                | coin_status_new
        and.b   %d0,%d2                         | active now, inactive in both samples before
        moveq   #0,%d7
        moveq   #1,%d3
        moveq   #0,%d4
        move.w  #4,%d5
        movea.l -0x7eee(%a4),%a2                | day_record_ptr
        movea.l -0x7eea(%a4),%a1                | month_record_ptr
        lea     -0x7fdc(%a4),%a6                | coin_count
        lea     -0x7fc6(%a4),%a3                | coin_ratio of slot 1
        bsr.w   sys_count_coin_slot
|@ chosen C1272A 2 : ANDI.B rather than AND.B # in the freeze loop (the decode at $C12700 fixes the bytes from $C126FE to $C1271E, and the loop head and $C12732 the rest before it)
|@ chosen C12738 116 : the test button, the coin sampling and slot 1's set-up up to the return point $C127AC: no stated address divides the room, and LEA abs.L/MOVEA.L #, BTST #7 with BEQ.S against TST.B with BPL.S, JMP abs.L against JMP (d16,PC), A4-relative against absolute LEAs and the order of the AND/NOT steps trade bytes within it
at_C127AC:
        moveq   #1,%d4
        moveq   #8,%d5
        moveq   #2,%d3
        addq.w  #2,%a3
        bsr.w   sys_count_coin_slot
at_C127B8:
        bsr.w   sys_count_service_credit
at_C127BC:
        tst.b   %d7
        beq.s   at_C127CA
        move.w  -0x7fbc(%a4),0xada(%a5)         | start_countdown := start_countdown_preset
        addq.b  #1,0xbe2(%a5)                   | coin_sounds_pending
at_C127CA:
        bsr.w   sys_call_coin_entry
|@ chosen C127B2 2 : ADDQ.W rather than ADDQ.L into A3 (both change the whole register; same length)
|@ chosen C127B4 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C127B8 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
|@ chosen C127CA 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
at_C127CE:
        tst.b   0xbbc(%a5)                      | bookkeeping_off
        bne.w   at_C1282A
        move.b  -0x7fc8(%a4),%d0                | coin_counter_timer
        beq.w   at_C12806
        lea     0x380061.l,%a0                  | COIN_COUNTER_CLEAR
        moveq   #0,%d1
        move.b  -0x7fc7(%a4),%d1                | coin_counter_slot
        add.w   %d1,%d1
        subq.b  #1,%d0
        move.b  %d0,-0x7fc8(%a4)
        andi.b  #0x10,%d0
        beq.s   at_C127FE
        lea     0x3800e1.l,%a0                  | COIN_COUNTER_SET in the pulse's first half
at_C127FE:
        move.b  %d0,(0,%a0,%d1.w)
        bra.w   at_C1282A
at_C12806:
        moveq   #0,%d7
        lea     -0x7fd4(%a4),%a6                | coin_counter_pending
at_C1280C:
        tst.b   (0,%a6,%d7.w)
        beq.s   at_C12822
        subq.b  #1,(0,%a6,%d7.w)
        move.b  %d7,-0x7fc7(%a4)
        move.b  #31,-0x7fc8(%a4)
        bra.s   at_C1282A
at_C12822:
        addq.b  #1,%d7
        cmpi.b  #2,%d7
        bne.s   at_C1280C
at_C1282A:
        bsr.w   sys_tick_operating_clock
|@ chosen C127CE 62 : the pulse step up to the search loop head $C1280C: the word branches (BNE.W, BEQ.W, BRA.W) trade bytes with the LEA forms within a room no stated address divides
|@ chosen C12824 2 : CMPI.B rather than CMP.B # (same length and time)
|@ chosen C1282A 2 : the call's opcode: BSR.W rather than JSR (d16,PC) (same length and time)
at_C1282E:
        tst.b   0xbbb(%a5)                      | coin_outputs_held: leave the outputs alone
        bne.s   at_C1285E
        move.b  -0x7fcc(%a4),%d0                | backup_credits
        move.b  #0xef,%d1                       | D1's low byte only: its upper bytes stay
at_C1283C:
        btst    #0,0xb8b(%a5)                   | odd frames show the second count
        beq.s   at_C1284C
        move.b  -0x7fcb(%a4),%d0                | backup_credits_2
        move.b  #0xdf,%d1
at_C1284C:
        not.b   %d0
        move.b  %d0,0x380041.l                  | COIN_OUTPUT_2
        jsr     sys_backup_ram_lock(%pc)        | sys_backup_ram_lock
at_C12858:
        move.b  %d1,0x380031.l                  | COIN_OUTPUT_1
at_C1285E:
        rts
| With only D1's low byte set (MOVE.B #imm), each room holds one set of forms: the held outputs
| leave by a short branch to an RTS, and the lock is called in four bytes.
|@ words C12832 662A 102C 8034 123C 00EF
|@ words C12848 123C 00DF 4600 13C0 0038 0041 4EBA F970
|@ chosen C12833 1 : the held outputs leave by the display's own RTS at $C1285E rather than the clock's at $C1289C, both within a short branch
|@ chosen C12854 2 : the call's opcode: JSR (d16,PC) rather than BSR.W (same length, time and displacement word)

| sys_tick_operating_clock: one frame of the operating-time clock in backup RAM (A4 = $D08000):
| frames of the second, seconds, minutes, hours x 4 wrapping after 24 hours.
at_C12860:
        subq.b  #1,-0x7fa3(%a4)
        bne.s   at_C1289C
        move.b  #60,-0x7fa3(%a4)
        addq.b  #1,-0x7fa4(%a4)                 | seconds
        cmpi.b  #60,-0x7fa4(%a4)
        bcs.s   at_C1289C
        clr.b   -0x7fa4(%a4)
        addq.b  #1,-0x7fa5(%a4)                 | minutes
        cmpi.b  #60,-0x7fa5(%a4)
        bcs.s   at_C1289C
        clr.b   -0x7fa5(%a4)
        addq.b  #4,-0x7fa6(%a4)                 | hours x 4
        cmpi.b  #96,-0x7fa6(%a4)
        bcs.s   at_C1289C
        clr.b   -0x7fa6(%a4)
at_C1289C:
        rts
|@ chosen C12860 62 : the clock steps in their plainest forms; the bytes from $C1289E to $C128A6 are not known and stay unplaced

        .section .at_C128A6,"ax"
| sys_count_coin_slot: one slot's new coin. D2 new-coin bits, D3 slot mask, D4 slot, D5 record
| offset, A1/A2 month/day record, A3 the slot's coin_ratio pair, A6 = coin_count.
at_C128A6:
        and.b   %d2,%d3
        beq.s   at_C128E4
        moveq   #1,%d7
        addq.b  #1,(0,%a6,%d4.w)                | coin_count
        add.b   %d7,(8,%a6,%d4.w)               | coin_counter_pending
        tst.b   0xbbc(%a5)                      | bookkeeping_off
        bne.s   at_C128C2
at_C128BA:
        add.l   %d7,(0,%a2,%d5.w)               | day record
at_C128BE:
        add.l   %d7,(0,%a1,%d5.w)               | month record
at_C128C2:
        move.b  (0,%a6,%d4.w),%d0
|@ words C128BA DFB2 5000 DFB1 5000 1036 4000
|@ inside C128BC C128BA
|@ decode C128BC "ADDQ.B #8,D0"
|@ inside C128C4 C128C2
|@ decode C128C4 "NEGX.B D0"
at_C128C6:
        sub.b   (%a3),%d0                       | coins per unit
        bcs.s   at_C128E4
        move.b  %d0,(0,%a6,%d4.w)               | the coins left over
        sub.b   %d0,%d0                         | clears X for the ABCD
        move.b  1(%a3),%d0                      | credits per unit
        move.b  -0x7fcc(%a4),%d1                | backup_credits
        abcd    %d1,%d0
        bcc.s   at_C128E0
        move.b  #0x99,%d0                       | credits stop at 99
at_C128E0:
        move.b  %d0,-0x7fcc(%a4)
at_C128E4:
        rts

| sys_count_service_credit: one credit per new press of the service button.
at_C128E6:
        btst    #2,-0x7fde(%a4)                 | coin_status_new: service button
        beq.s   at_C12910
        moveq   #1,%d7
        tst.b   0xbbc(%a5)                      | bookkeeping_off
        bne.s   at_C128FE
        add.l   %d7,12(%a2)
        add.l   %d7,12(%a1)
at_C128FE:
        sub.b   %d0,%d0                         | clears X for the ABCD
        move.b  -0x7fcc(%a4),%d0
        abcd    %d7,%d0
        bcc.s   at_C1290C
        move.b  #0x99,%d0
at_C1290C:
        move.b  %d0,-0x7fcc(%a4)
at_C12910:
        rts

        .section .at_C129D4,"ax"
| sys_call_coin_entry: starts one pending coin sound when nothing holds it back.
at_C129D4:
        tst.b   0xbe1(%a5)                      | sys_hold_count
        bne.s   at_C12A02
        cmpi.b  #2,0xa81(%a5)                   | sys_return_action
        bcs.s   at_C12A02
        tst.b   0xbdb(%a5)                      | sound_reset_busy
        bne.s   at_C12A02
        tst.b   0xbe2(%a5)                      | coin_sounds_pending
        beq.s   at_C12A02
        subi.b  #1,0xbe2(%a5)
        tst.b   0xb8d(%a5)                      | sys_screens_active
        beq.s   at_C12A04
        move.b  #0x7f,0x320000.l                | SOUND_COMMAND: the system's coin sound
at_C12A02:
        rts
at_C12A04:
        jsr     0x134.l                         | cart_entry_coin_sound
at_C12A0A:
        lea     0xd08000.l,%a4
        lea     0x10f300.l,%a5
        rts
|@ chosen C129D4 54 : the sound conditions up to the return point $C12A0A: with every branch short the code is two bytes short of it, so one form is longer; here SUBI.B #1 (a word branch, or JSR $134.W with two more bytes elsewhere, would fill it as well)
|@ chosen C12A0A 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
|@ chosen C12A10 2 : LEA abs.L rather than MOVEA.L #imm (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C126BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C126F2 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1272C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1281C 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12826 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1283E 1 ignored : the unused high byte of the bit number word
|@ chosen C1283A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1284A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C128DE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C128E8 1 ignored : the unused high byte of the bit number word
|@ chosen C1290A 1 ignored : the unused high byte of the byte immediate word
|@ chosen C1275E 1 ignored : the unused high byte of the bit number word
|@ chosen C127F4 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12868 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12872 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12882 1 ignored : the unused high byte of the byte immediate word
|@ chosen C12892 1 ignored : the unused high byte of the byte immediate word
|@ chosen C129DC 1 ignored : the unused high byte of the byte immediate word
|@ chosen C129F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen C129FC 1 ignored : the unused high byte of the byte immediate word
