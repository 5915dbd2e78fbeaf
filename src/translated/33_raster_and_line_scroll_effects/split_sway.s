| The raster-split effect's sway: amplitude x sine of a slowly turning phase into long +140.
| split_sway_step advances the phase and runs the handler of the sway state (+160) from
| split_sway_states, which moves the amplitude (+128) toward its target; split_sway_swell takes
| its angle from D1 and lets the amplitude grow without limit.

        .section .at_010D00,"ax"
|@ chosen 010D00 88 : the instruction forms are rebuilt from the steps of the sway routines
at_010D00:                                      | split_sway_swell
        andi.l  #0x00ff8000,136(%a4)
|@ words 010D00 02AC 00FF 8000 0088
at_010D08:
        add.l   %d1,%d1
|@ words 010D08 D281
at_010D0A:
        swap    %d1                             | angle in bits 0-7, sign in bit 8
|@ words 010D0A 4841
at_010D0C:
        move.l  128(%a4),%d0                    | amplitude
|@ words 010D0C 202C 0080
at_010D10:
        jsr     0x72bc0.l                       | multiply_by_sine_table
|@ words 010D10 4EB9 0007 2BC0
at_010D16:
        move.l  %d0,140(%a4)                    | sway value
|@ words 010D16 2940 008C
at_010D1A:
        addi.l  #0x1c00,128(%a4)
|@ words 010D1A 06AC 0000 1C00 0080
at_010D22:
        rts
|@ words 010D22 4E75

at_010D24:                                      | split_sway_step
        move.l  136(%a4),%d1                    | the phase before the step
|@ words 010D24 222C 0088
at_010D28:
        addi.l  #0x8000,136(%a4)
|@ words 010D28 06AC 0000 8000 0088
at_010D30:
        andi.l  #0x00ff8000,136(%a4)            | wraps after 512 steps
|@ words 010D30 02AC 00FF 8000 0088
at_010D38:
        add.l   %d1,%d1
|@ words 010D38 D281
at_010D3A:
        swap    %d1
|@ words 010D3A 4841
at_010D3C:
        move.l  128(%a4),%d0
|@ words 010D3C 202C 0080
at_010D40:
        jsr     0x72bc0.l                       | multiply_by_sine_table
|@ words 010D40 4EB9 0007 2BC0
at_010D46:
        move.l  %d0,140(%a4)
|@ words 010D46 2940 008C
at_010D4A:
        move.w  160(%a4),%d0                    | sway state
|@ words 010D4A 302C 00A0
at_010D4E:
        add.w   %d0,%d0
|@ words 010D4E D040
at_010D50:
        add.w   %d0,%d0
|@ words 010D50 D040
at_010D52:
        .word   0x207b, 0x0004                  | movea.l split_sway_states(pc,d0.w),a0
|@ words 010D52 207B 0004
at_010D56:
        jmp     (%a0)
|@ words 010D56 4ED0

| split_sway_states ($010D58, four handler longs) is ROM data read at run time: left unplaced.

        .section .at_010D68,"ax"
|@ chosen 010D68 94 : the instruction forms are rebuilt from the steps of the sway state handlers
at_010D68:                                      | split_sway_idle
        rts
|@ words 010D68 4E75

at_010D6A:                                      | split_sway_grow
        addi.l  #0x1000,128(%a4)
|@ words 010D6A 06AC 0000 1000 0080
at_010D72:
        cmpi.w  #160,128(%a4)
|@ words 010D72 0C6C 00A0 0080
at_010D78:
        bge.w   at_010D7E
|@ words 010D78 6C00 0004
at_010D7C:
        rts
|@ words 010D7C 4E75
at_010D7E:
        move.w  #2,160(%a4)                     | full: shrink from the next call
|@ words 010D7E 397C 0002 00A0
at_010D84:
        rts
|@ words 010D84 4E75

at_010D86:                                      | split_sway_shrink
        subi.l  #0x0e80,128(%a4)
|@ words 010D86 04AC 0000 0E80 0080
at_010D8E:
        cmpi.w  #128,128(%a4)
|@ words 010D8E 0C6C 0080 0080
at_010D94:
        ble.s   at_010D98
|@ words 010D94 6F02
at_010D96:
        rts
|@ words 010D96 4E75
at_010D98:
        move.w  #0,160(%a4)                     | down to 128: idle
|@ words 010D98 397C 0000 00A0
at_010D9E:
        rts
|@ words 010D9E 4E75

at_010DA0:                                      | split_sway_build
        cmpi.w  #960,144(%a4)                   | the split far down: leave the sway alone
|@ words 010DA0 0C6C 03C0 0090
at_010DA6:
        blt.w   at_010DAC
|@ words 010DA6 6D00 0004
at_010DAA:
        rts
|@ words 010DAA 4E75
at_010DAC:
        addi.l  #0x0e80,128(%a4)
|@ words 010DAC 06AC 0000 0E80 0080
at_010DB4:
        cmpi.w  #240,128(%a4)
|@ words 010DB4 0C6C 00F0 0080
at_010DBA:
        bge.s   at_010DBE
|@ words 010DBA 6C02
at_010DBC:
        rts
|@ words 010DBC 4E75
at_010DBE:
        move.w  #0,160(%a4)                     | built up to 240: idle
|@ words 010DBE 397C 0000 00A0
at_010DC4:
        rts
|@ words 010DC4 4E75
