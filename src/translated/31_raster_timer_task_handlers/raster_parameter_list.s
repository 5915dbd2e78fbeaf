| The second half of raster_timer_task_handler up to the first display slot: applies the raster
| parameter list at A0 (program_raster_timer has returned here with A0 kept). The mode word goes to
| VIDEO_CONTROL with the timer interrupt off; with its bit 4 the double-buffered raster list gets
| fresh headers and the timer its reload before the interrupt routine is named. Then the view's
| position and slot 0. The code runs on at $010000 into the display-slot set-up.

        .section .at_00FF54,"ax"
at_00FF54:
        clr.w   -11802(%a5)                     | display_slot_offset
|@ words 00FF54 426D D1E6
|@ cycles 00FF54 16
at_00FF58:
        andi.b  #0x60,-11806(%a5)               | display_slot_mask keeps bits 5 and 6
|@ words 00FF58 022D 0060 D1E2
|@ cycles 00FF58 20
at_00FF5E:
        andi.b  #0x60,-11805(%a5)               | display_slot_mask_latched likewise
|@ words 00FF5E 022D 0060 D1E3
|@ cycles 00FF5E 20
at_00FF64:
        clr.b   -11794(%a5)                     | sprite_pass_enable
|@ words 00FF64 422D D1EE
|@ cycles 00FF64 16
at_00FF68:
        clr.b   126(%a4)                        | pending_sprite_pass
|@ words 00FF68 422C 007E
|@ cycles 00FF68 16
at_00FF6C:
        move.w  (%a0)+,%d0                      | the mode word
|@ words 00FF6C 3018
|@ cycles 00FF6C 8
at_00FF6E:
        move.w  %d0,-11812(%a5)                 | raster_timer_mode
|@ words 00FF6E 3B40 D1DC
|@ cycles 00FF6E 12
at_00FF72:
        andi.w  #0xff6f,-11812(%a5)             | timer interrupt and auto-repeat off while setting up
|@ words 00FF72 026D FF6F D1DC
|@ cycles 00FF72 20
at_00FF78:
        move.w  -11812(%a5),0x3c0006.l          | VIDEO_CONTROL
|@ words 00FF78 33ED D1DC 003C 0006
|@ cycles 00FF78 24
at_00FF80:
        btst    #4,%d0                          | bit 4 asks for the raster list
|@ words 00FF80 0800 0004
|@ cycles 00FF80 10
at_00FF84:
        beq.w   at_00FFE4
|@ words 00FF84 6700 005E
|@ cycles 00FF84 10 t
|@ cycles 00FF84 12 n
at_00FF88:
        move.b  #4,-11794(%a5)                  | sprite_pass_enable: the frame work drives the raster interrupt
|@ words 00FF88 1B7C 0004 D1EE
|@ cycles 00FF88 16
at_00FF8E:
        clr.w   -11788(%a5)                     | raster_list_count: half 0 is written
|@ words 00FF8E 426D D1F4
|@ cycles 00FF8E 16
at_00FF92:
        move.w  #0x0212,-11786(%a5)             | raster_list_index: half 1 is read
|@ words 00FF92 3B7C 0212 D1F6
|@ cycles 00FF92 16
at_00FF98:
        lea     -11784(%a5),%a1                 | half 0
|@ words 00FF98 43ED D1F8
|@ cycles 00FF98 8
at_00FF9C:
        lea     -11254(%a5),%a2                 | half 1
|@ words 00FF9C 45ED D40A
|@ cycles 00FF9C 8
at_00FFA0:
        move.w  24668(%a5),%d0                  | raster_reload_base (lines)
|@ words 00FFA0 302D 605C
|@ cycles 00FFA0 12
at_00FFA4:
        mulu.w  #384,%d0                        | 384 timer counts a line
|@ words 00FFA4 C0FC 0180
|@ cycles 00FFA4 42
at_00FFA8:
        move.l  %d0,4(%a1)
|@ words 00FFA8 2340 0004
|@ cycles 00FFA8 16
at_00FFAC:
        move.l  %d0,8(%a1)
|@ words 00FFAC 2340 0008
|@ cycles 00FFAC 16
at_00FFB0:
        clr.w   (%a1)                           | step counter
|@ words 00FFB0 4251
|@ cycles 00FFB0 12
at_00FFB2:
        clr.w   2(%a1)                          | its reload
|@ words 00FFB2 4269 0002
|@ cycles 00FFB2 16
at_00FFB6:
        move.l  %d0,4(%a2)
|@ words 00FFB6 2540 0004
|@ cycles 00FFB6 16
at_00FFBA:
        move.l  %d0,8(%a2)
|@ words 00FFBA 2540 0008
|@ cycles 00FFBA 16
at_00FFBE:
        clr.w   (%a2)
|@ words 00FFBE 4252
|@ cycles 00FFBE 12
at_00FFC0:
        clr.w   2(%a2)
|@ words 00FFC0 426A 0002
|@ cycles 00FFC0 16
at_00FFC4:
        move.w  %d0,0x3c000a.l                  | TIMER_RELOAD_LOW first
|@ words 00FFC4 33C0 003C 000A
|@ cycles 00FFC4 16
at_00FFCA:
        swap    %d0
|@ words 00FFCA 4840
|@ cycles 00FFCA 4
at_00FFCC:
        move.w  %d0,0x3c0008.l                  | TIMER_RELOAD_HIGH
|@ words 00FFCC 33C0 003C 0008
|@ cycles 00FFCC 16
at_00FFD2:
        move.l  (%a0)+,-11798(%a5)              | raster_irq_routine
|@ words 00FFD2 2B58 D1EA
|@ cycles 00FFD2 24
at_00FFD6:
        move.w  (%a0)+,%d0
|@ words 00FFD6 3018
|@ cycles 00FFD6 8
at_00FFD8:
        move.b  %d0,126(%a4)                    | pending_sprite_pass
|@ words 00FFD8 1940 007E
|@ cycles 00FFD8 12
at_00FFDC:
        clr.b   -11793(%a5)                     | raster_countdown
|@ words 00FFDC 422D D1EF
|@ cycles 00FFDC 16
at_00FFE0:
        clr.b   -11792(%a5)                     | raster_step_byte
|@ words 00FFE0 422D D1F0
|@ cycles 00FFE0 16
at_00FFE4:
        clr.l   48(%a4)                         | motion fields
|@ words 00FFE4 42AC 0030
|@ cycles 00FFE4 24
at_00FFE8:
        clr.l   52(%a4)
|@ words 00FFE8 42AC 0034
|@ cycles 00FFE8 24
at_00FFEC:
        clr.l   56(%a4)
|@ words 00FFEC 42AC 0038
|@ cycles 00FFEC 24
at_00FFF0:
        clr.l   60(%a4)
|@ words 00FFF0 42AC 003C
|@ cycles 00FFF0 24
at_00FFF4:
        move.w  (%a0)+,32(%a4)                  | scroll_x integer word
|@ words 00FFF4 3958 0020
|@ cycles 00FFF4 16
at_00FFF8:
        clr.l   40(%a4)
|@ words 00FFF8 42AC 0028
|@ cycles 00FFF8 24
at_00FFFC:
        clr.l   44(%a4)
|@ words 00FFFC 42AC 002C
|@ cycles 00FFFC 24
at_010000:
        move.w  (%a0)+,36(%a4)                  | scroll_y integer word
|@ words 010000 3958 0024
|@ cycles 010000 16
at_010004:
        clr.w   124(%a4)                        | scroll_depth_offset
|@ words 010004 426C 007C
|@ cycles 010004 16
at_010008:
        lea     -29952(%a5),%a3                 | slot 0 record
|@ words 010008 47ED 8B00
|@ cycles 010008 8
at_01000C:
        move.w  #0,68(%a3)                      | its slot number
|@ words 01000C 377C 0000 0044
|@ cycles 01000C 16
at_010012:
        bsr.w   0x1007a                         | init_display_slot
|@ words 010012 6100 0066
|@ cycles 010012 18
|@ path 00FF54 n to exit = 758 46
|@ path 00FF54 t to exit = 406 23

| Entries inside the instructions above decode their own words until they meet the code.
|@ inside 00FF5A 00FF58
|@ decode 00FF5A "ORI.W #$D1E2,-(A0)"
|@ inside 00FF5C 00FF58
|@ decode 00FF5C "ADDA.L -(A2),A0"
|@ inside 00FF60 00FF5E
|@ decode 00FF60 "ORI.W #$D1E3,-(A0)"
|@ inside 00FF62 00FF5E
|@ decode 00FF62 "ADDA.L -(A3),A0"
|@ inside 00FF70 00FF6E
|@ decode 00FF70 "ADDA.L (A4)+,A0"
|@ inside 00FF76 00FF72
|@ decode 00FF76 "ADDA.L (A4)+,A0"
|@ inside 00FF7A 00FF78
|@ decode 00FF7A "ADDA.L (A4)+,A0"
|@ decode 00FF7C "ORI #$06,CCR"
|@ decode 00FF7E "ORI.B #$00,D6"
|@ inside 00FF82 00FF80
|@ decode 00FF82 "ORI.B #$00,D4"
|@ inside 00FF86 00FF84
|@ decode 00FF86 "ORI.W #$1B7C,(A6)+"
|@ inside 00FF8A 00FF88
|@ decode 00FF8A "ORI.B #$EE,D4"
|@ inside 00FF8C 00FF88
|@ decode 00FF8C "ADDA.L $426D(A6),A0"
|@ inside 00FF90 00FF8E
|@ decode 00FF90 "ADDA.L $7C(A4,D3.L),A0"
|@ inside 00FF94 00FF92
|@ decode 00FF94 "ANDI.B #$F6,(A2)"
|@ inside 00FFA6 00FFA4
|@ decode 00FFA6 "BCLR D0,D0"
|@ inside 00FFC2 00FFC0
|@ decode 00FFC2 "ORI.B #$C0,D2"
|@ inside 00FFC6 00FFC4
|@ decode 00FFC6 "ORI #$0A,CCR"
|@ inside 00FFCE 00FFCC
|@ decode 00FFCE "ORI #$08,CCR"
|@ inside 00FFD4 00FFD2
|@ decode 00FFD4 "ADDA.L $3018(A2),A0"
|@ inside 00FFDE 00FFDC
|@ decode 00FFDE "ADDA.L $422D(A7),A0"
|@ inside 00FFE2 00FFE0
|@ decode 00FFE2 "ADDA.L -$54(A0,D4.W),A0"
|@ inside 00FFE6 00FFE4
|@ decode 00FFE6 "ORI.B #$AC,$34(A0,D0.W)"
|@ inside 00FFEA 00FFE8
|@ decode 00FFEA "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 00FFEE 00FFEC
|@ decode 00FFEE "ORI.B #$AC,$3C.W"
|@ inside 00FFF2 00FFF0
|@ decode 00FFF2 "ORI #$58,CCR"
|@ inside 00FFF6 00FFF4
|@ decode 00FFF6 "ORI.B #$AC,-(A0)"
|@ inside 00FFFA 00FFF8
|@ decode 00FFFA "ORI.B #$AC,$2C(A0)"
|@ inside 00FFFE 00FFFC
|@ decode 00FFFE "ORI.B #$58,$24(A4)"

| Totals from each entry to the call of the first display slot's set-up.
|@ path 00FF86 to exit = 592 36
|@ path 00FF88 to exit = 584 35
|@ path 00FF8A to exit = 576 35
|@ path 00FF8C to exit = 590 35
|@ path 00FF8E to exit = 568 34
|@ path 00FF90 to exit = 572 34
|@ path 00FF94 to exit = 552 33
|@ path 00FF98 to exit = 536 32
|@ path 00FF9C to exit = 528 31
|@ path 00FFA0 to exit = 520 30
|@ path 00FFA4 to exit = 508 29
|@ path 00FFA6 to exit = 476 29
|@ path 00FFA8 to exit = 466 28
|@ path 00FFAC to exit = 450 27
|@ path 00FFB0 to exit = 434 26
|@ path 00FFB2 to exit = 422 25
|@ path 00FFB6 to exit = 406 24
|@ path 00FFBA to exit = 390 23
|@ path 00FFBE to exit = 374 22
|@ path 00FFC0 to exit = 362 21
|@ path 00FFC2 to exit = 358 21
|@ path 00FFC4 to exit = 346 20
|@ path 00FFC6 to exit = 350 20
|@ path 00FFCA to exit = 330 19
|@ path 00FFCC to exit = 326 18
|@ path 00FFCE to exit = 330 18
|@ path 00FFD2 to exit = 310 17
|@ path 00FFD4 to exit = 296 16
|@ path 00FFD6 to exit = 286 16
|@ path 00FFD8 to exit = 278 15
|@ path 00FFDC to exit = 266 14
|@ path 00FFDE to exit = 246 13
|@ path 00FFE0 to exit = 250 13
|@ path 00FFE2 to exit = 228 12
|@ path 00FFE4 to exit = 234 12
|@ path 00FFE6 to exit = 208 11
|@ path 00FFE8 to exit = 210 11
|@ path 00FFEA to exit = 184 10
|@ path 00FFEC to exit = 186 10
|@ path 00FFEE to exit = 158 9
|@ path 00FFF0 to exit = 162 9
|@ path 00FFF2 to exit = 132 8
|@ path 00FFF6 to exit = 112 7
|@ path 00FFF8 to exit = 122 7
|@ path 00FFFA to exit = 94 6
|@ path 00FFFC to exit = 98 6
|@ path 00FFFE to exit = 78 5
|@ inside 00FF50 00FF4E
|@ decode 00FF50 "ORI.B #$44,D0"
|@ path 00FF50 n to exit = 766 47
|@ path 00FF5A n to exit = 740 45
|@ path 00FF7A n to exit = 640 39
|@ path 00FF7E to exit = 608 38
