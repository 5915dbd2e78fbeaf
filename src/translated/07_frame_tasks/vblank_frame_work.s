| vblank_frame_work: the output half of the frame loop, run inside the vertical-blank interrupt.
| A frame the main loop has finished (palette_copy_request set) is released and sent in a fixed
| order: palette copies, sprite blocks, transfer queue, palette bank and slots, sound commands,
| raster set-up. On a lag frame only a running raster effect is kept going.
| update_palette_bank_and_slots: a pending palette-bank request, then the slot copy.

        .section .at_001044,"ax"
at_001044:                                      | vblank_frame_work
        tst.b   -0x3e73(%a5)                    | palette_copy_request
|@ words 001044 4A2D C18D
|@ cycles 001044 12
at_001048:
        beq.w   at_00107C                       | the main loop is not done: a lag frame
|@ words 001048 6700 0032
|@ cycles 001048 10 t
|@ cycles 001048 12 n
|@ inside 00104A 001048
|@ decode 00104A "ORI.B #$2D,-$73(A2,A4.W)" 22
at_00104C:
        clr.b   -0x3e73(%a5)                    | releases the main loop into its next pass
|@ words 00104C 422D C18D
|@ cycles 00104C 16
at_001050:
        jsr     0x9a34.l                        | run_palette_copy_queue
|@ words 001050 4EB9 0000 9A34
|@ cycles 001050 20
at_001056:
        jsr     0x2850.l                        | build_sprite_blocks
|@ words 001056 4EB9 0000 2850
|@ cycles 001056 20
at_00105C:
        jsr     0x1bac.l                        | run_transfer_queue
|@ words 00105C 4EB9 0000 1BAC
|@ cycles 00105C 20
at_001062:
        bsr.w   at_001090                       | update_palette_bank_and_slots
|@ words 001062 6100 002C
|@ cycles 001062 18
|@ inside 001064 001062
|@ decode 001064 "ORI.B #$B9,$7(A4)" 20
at_001066:
        jsr     0x7535a.l                       | sound_command_output
|@ words 001066 4EB9 0007 535A
|@ cycles 001066 20
|@ inside 00106A 001066
|@ decode 00106A "SUBQ.W #1,(A2)+" 12
at_00106C:
        moveq   #0,%d0
|@ words 00106C 7000
|@ cycles 00106C 4
at_00106E:
        move.b  -0x2e12(%a5),%d0                | sprite_pass_enable: the raster mode
|@ words 00106E 102D D1EE
|@ cycles 00106E 12
|@ inside 001070 00106E
|@ decode 001070 "ADDA.L $6700(A6),A0" 18
at_001072:
        beq.w   at_00107A
|@ words 001072 6700 0006
|@ cycles 001072 10 t
|@ cycles 001072 12 n
|@ inside 001074 001072
|@ decode 001074 "ORI.B #$00,D6" 8
at_001076:
        bsr.w   0x10da                          | run_raster_frame_routine
|@ words 001076 6100 0062
|@ cycles 001076 18
|@ inside 001078 001076
|@ decode 001078 "ORI.W #$4E75,-(A2)" 18
at_00107A:
        rts
|@ words 00107A 4E75
|@ cycles 00107A 16
at_00107C:                                      | lag frame: D0's upper bytes are left as found
        move.b  -0x2e12(%a5),%d0                | sprite_pass_enable
|@ words 00107C 102D D1EE
|@ cycles 00107C 12
at_001080:
        beq.w   at_00108E
|@ words 001080 6700 000C
|@ cycles 001080 10 t
|@ cycles 001080 12 n
at_001084:
        jsr     0x2c00.l                        | build_sprite_blocks_second_half
|@ words 001084 4EB9 0000 2C00
|@ cycles 001084 20
at_00108A:
        bsr.w   0x1152                          | run_raster_lag_routine
|@ words 00108A 6100 00C6
|@ cycles 00108A 18
at_00108E:
        rts
|@ words 00108E 4E75
|@ cycles 00108E 16

at_001090:                                      | update_palette_bank_and_slots
        tst.b   -0x2947(%a5)                    | palette_bank_select
|@ words 001090 4A2D D6B9
|@ cycles 001090 12
at_001094:
        beq.w   at_0010AA
|@ words 001094 6700 0014
|@ cycles 001094 10 t
|@ cycles 001094 12 n
at_001098:
        andi.b  #0x7f,-0x2947(%a5)              | the request bit is taken
|@ words 001098 022D 007F D6B9
|@ cycles 001098 20
at_00109E:
        bne.w   at_0010B2                       | a choice in bits 0-6 holds bank 0, no slots
|@ words 00109E 6600 0012
|@ cycles 00109E 10 t
|@ cycles 00109E 12 n
at_0010A2:
        move.b  #0xff,0x3a000f.l                | PALETTE_BANK_1_SELECT
|@ words 0010A2 13FC 00FF 003A 000F
|@ cycles 0010A2 20
at_0010AA:
        jsr     0x73224.l                       | copy_palette_slots_to_palette
|@ words 0010AA 4EB9 0007 3224
|@ cycles 0010AA 20
at_0010B0:
        rts
|@ words 0010B0 4E75
|@ cycles 0010B0 16
at_0010B2:
        move.b  #0xff,0x3a001f.l                | PALETTE_BANK_0_SELECT
|@ words 0010B2 13FC 00FF 003A 001F
|@ cycles 0010B2 20
at_0010BA:
        rts
|@ words 0010BA 4E75
|@ cycles 0010BA 16

| vblank_frame_work: a sent frame, a lag frame without and with a raster mode, and the rest of
| the sent frame from each return point.
|@ path 001044 n to exit = 60 4
|@ path 001044 t t to exit = 60 5
|@ path 001044 t n to exit = 66 5
|@ path 001056 to exit = 20 1
|@ path 00105C to exit = 20 1
|@ path 001062 to exit = 18 1
|@ path 001066 to exit = 20 1
|@ path 00106C t to exit = 42 4
|@ path 00106C n to exit = 46 4
|@ path 00107A to exit = 16 1
|@ path 001080 t to exit = 26 2
|@ path 001080 n to exit = 32 2
|@ path 00108A to exit = 18 1
|@ path 00108E to exit = 16 1
| The entries inside instructions, joining at $001050, $00106C and $00107C.
|@ path 00104A to exit = 42 2
|@ path 001064 t to exit = 74 6
|@ path 001064 n to exit = 78 6
|@ path 001070 t to exit = 82 6
|@ path 001070 n to exit = 88 6
|@ path 001074 t to exit = 64 5
|@ path 001074 n to exit = 70 5

| update_palette_bank_and_slots: no request; exactly $80; a choice in bits 0-6.
|@ path 001090 t to exit = 42 3
|@ path 001090 n n to exit = 96 6
|@ path 001090 n t to exit = 90 6
|@ path 001094 t to exit = 30 2
|@ path 001094 n n to exit = 84 5
|@ path 001094 n t to exit = 78 5
|@ path 0010B0 to exit = 16 1
|@ path 0010BA to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00109A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0010A4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0010B4 1 ignored : the unused high byte of the byte immediate word
