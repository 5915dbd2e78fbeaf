| sys_vblank_service: the level-1 interrupt while the system owns the machine (the game's own
| handler jumps here through slot $C00438 while bit 7 of sys_mode is clear). It acknowledges the
| interrupt, kicks the watchdog, runs the message list and the per-frame work with every
| register saved, releases sys_wait_frame and counts the interrupt. During the power-on timing
| test (vblank_count_only set) it only counts.
|
| sys_frame_io: the per-frame work, also called by the game's frame work through slot $C0044A:
| frame count, coins, inputs, then player starts and the demo end once start_hold_timer has run
| out while the game has control, and the periodic backup store while a game is under way.
|
| Branches to the other routines of the system ROM are written as words: the assembler cannot
| reach that far from a section's start; the decode assertions name their targets.

        .section .at_C11646,"ax"
at_C11646:                                      | sys_vblank_service
        move.w  #0x0004,0x3c000c.l              | IRQ_ACKNOWLEDGE: vertical blank
|@ words C11646 33FC 0004 003C 000C
|@ cycles C11646 20
at_C1164E:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK: any value will do
|@ words C1164E 13C0 0030 0001
|@ cycles C1164E 16
| The handler's own variables are addressed absolutely: A5 belongs to whatever was interrupted.
| (An A5-relative mode test followed by a JSR to the message list would fill the same bytes.)
at_C11654:
        tst.b   0x10fee3.l                      | vblank_count_only
|@ words C11654 4A39 0010 FEE3
|@ cycles C11654 16
at_C1165A:
        bne.s   at_C11672
|@ words C1165A 6616
|@ cycles C1165A 10 t
|@ cycles C1165A 8 n
at_C1165C:
        movem.l %d0-%d7/%a0-%a6,-(%a7)
|@ words C1165C 48E7 FFFE
|@ cycles C1165C 128
at_C11660:
        .word   0x6100, 0x70bc                  | sys_run_message_list
|@ decode C11660 "BSR.W $C1871E"
|@ words C11660 6100 70BC
|@ cycles C11660 18
at_C11664:
        bsr.w   at_C1167A                       | sys_frame_io
|@ words C11664 6100 0014
|@ cycles C11664 18
at_C11668:
        clr.b   0x10fe8c.l                      | sys_frame_flag: sys_wait_frame may return
|@ words C11668 4239 0010 FE8C
|@ cycles C11668 20
at_C1166E:
        movem.l (%a7)+,%d0-%d7/%a0-%a6
|@ words C1166E 4CDF 7FFF
|@ cycles C1166E 132
at_C11672:
        addq.b  #1,0x10fee4.l                   | vblank_count
|@ words C11672 5239 0010 FEE4
|@ cycles C11672 20
at_C11678:
        rte
|@ words C11678 4E73
|@ cycles C11678 20

|@ path C11646 n to exit = 206 6
|@ path C11646 t to exit = 102 6
|@ path C11664 to exit = 18 1
|@ path C11668 to exit = 192 4

at_C1167A:                                      | sys_frame_io
        lea     0x10f300.l,%a5                  | system work area
|@ words C1167A 4BF9 0010 F300
|@ cycles C1167A 12
at_C11680:
        addq.l  #1,0xb88(%a5)                   | sys_frame_count
|@ words C11680 52AD 0B88
|@ cycles C11680 24
at_C11684:
        .word   0x6100, 0x102e                  | sys_coin_service
|@ decode C11684 "BSR.W $C126B4"
|@ words C11684 6100 102E
|@ cycles C11684 18
at_C11688:
        .word   0x6100, 0x6e84                  | sys_read_inputs
|@ decode C11688 "BSR.W $C1850E"
|@ words C11688 6100 6E84
|@ cycles C11688 18
| The flag word after the RTS only chooses between the two costs of a branch that goes on to
| the next instruction either way.
at_C1168C:
        tst.w   0xc116c6.l
|@ words C1168C 4A79 00C1 16C6
|@ cycles C1168C 16
at_C11692:
        bne.w   at_C11696
|@ words C11692 6600 0002
|@ cycles C11692 10 t
|@ cycles C11692 12 n
| start_hold_timer: bit 7 holds starts off for good, otherwise it counts down to 0.
at_C11696:
        tst.b   0xbe1(%a5)                      | start_hold_timer
|@ words C11696 4A2D 0BE1
|@ cycles C11696 12
at_C1169A:
        bmi.s   at_C116B2
|@ words C1169A 6B16
|@ cycles C1169A 10 t
|@ cycles C1169A 8 n
at_C1169C:
        beq.s   at_C116A4
|@ words C1169C 6706
|@ cycles C1169C 10 t
|@ cycles C1169C 8 n
at_C1169E:
        subq.b  #1,0xbe1(%a5)
|@ words C1169E 532D 0BE1
|@ cycles C1169E 16
at_C116A2:
        bra.s   at_C116B2
|@ words C116A2 600E
|@ cycles C116A2 10
| Starts and the demo end only while the game has control. The sign test on sys_mode is
| chosen over a BTST #7; a BSR.S to the next routine would fit the bytes as well.
at_C116A4:
        tst.b   0xa80(%a5)                      | sys_mode
|@ words C116A4 4A2D 0A80
|@ cycles C116A4 12
at_C116A8:
        bpl.s   at_C116B2
|@ words C116A8 6A08
|@ cycles C116A8 10 t
|@ cycles C116A8 8 n
at_C116AA:
        .word   0x6100, 0x001c                  | sys_call_player_start
|@ decode C116AA "BSR.W $C116C8"
|@ words C116AA 6100 001C
|@ cycles C116AA 18
at_C116AE:
        .word   0x6100, 0x018c                  | sys_call_demo_end
|@ decode C116AE "BSR.W $C1183C"
|@ words C116AE 6100 018C
|@ cycles C116AE 18
| The backup store runs every frame of a game under way in coin operation.
at_C116B2:
        tst.b   0xa82(%a5)                      | arcade_mode
|@ words C116B2 4A2D 0A82
|@ cycles C116B2 12
at_C116B6:
        beq.s   at_C116C4
|@ words C116B6 670C
|@ cycles C116B6 10 t
|@ cycles C116B6 8 n
at_C116B8:
        cmpi.b  #0x02,0xaaf(%a5)                | game_phase: a game under way
|@ words C116B8 0C2D 0002 0AAF
|@ cycles C116B8 16
at_C116BE:
        bne.s   at_C116C4
|@ words C116BE 6604
|@ cycles C116BE 10 t
|@ cycles C116BE 8 n
at_C116C0:
        .word   0x6100, 0x1524                  | sys_store_backup_d00048
|@ decode C116C0 "BSR.W $C12BE6"
|@ words C116C0 6100 1524
|@ cycles C116C0 18
at_C116C4:
        rts
|@ words C116C4 4E75
|@ cycles C116C4 16

|@ path C1167A to exit = 54 3
|@ path C11688 to exit = 18 1
|@ path C1168C t t t to exit = 86 7             | hold timer bit 7, no coin operation
|@ path C1168C n t t to exit = 88 7             | the same with the flag word 0
|@ path C1168C t n n t to exit = 118 10         | hold timer counting down
|@ path C1168C t n n n t to exit = 142 12       | counting down, coin operation, no game under way
|@ path C1168C t n t n to exit = 94 8           | hold timer 0, game in control: player start
|@ path C1168C t n t t t to exit = 116 10       | hold timer 0, system in control
|@ path C1168C t n t t n n to exit = 140 12     | system in control, backup store
|@ path C116AE to exit = 18 1
|@ path C116B2 t to exit = 38 3
|@ path C116B2 n t to exit = 62 5
|@ path C116B2 n n to exit = 62 5
|@ path C116C4 to exit = 16 1

| The flag word, entered as code, takes the first words of sys_call_player_start as operands
| and joins that routine at its loop head without clearing D0.
at_C116C6:
        .word   0x0001
|@ words C116C6 0001
|@ decode C116C6 "ORI.B #$2D,D1" 8
|@ inside C116C8 C116C6

| The start of sys_call_player_start, whose words the decode above runs through.
at_C116C8:                                      | sys_call_player_start
        tst.b   0xaaf(%a5)                      | game_phase
|@ words C116C8 4A2D 0AAF
at_C116CC:
        .word   0x6700, 0x00aa                  | its RTS: no game entered yet
|@ decode C116CC "BEQ.W $C11778"
|@ words C116CC 6700 00AA
|@ inside C116CC C116CA
|@ decode C116CA "EORI.L #$670000AA,$7000(A7)" 32
at_C116D0:
        moveq   #0,%d0
|@ words C116D0 7000
|@ inside C116D0 C116CA
at_C116D2:
        move.b  0xaad(%a5),%d1                  | start_buttons_pressed
|@ words C116D2 122D 0AAD
|@ decode C116D2 "MOVE.B $AAD(A5),D1" 12
at_C116D6:
        moveq   #3,%d7
|@ words C116D6 7E03
|@ decode C116D6 "MOVEQ #3,D7" 4

|@ path C116C6 to C116D8 = 56 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C116BA 1 ignored : the unused high byte of the byte immediate word
