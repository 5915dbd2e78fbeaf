| The choice screen's controller task: its first handler takes the input slot from the low two
| bits of the joined-player byte, creates its six children (the object that scales in, the four
| choice panels and the cursor marker, each with the controller as parent), claims palette slot
| $73, arms the countdown at ten seconds (BCD $10) with no frames of the first second left and
| installs the latch handler; that one latches display_slot_mask, sets its bit 7 and installs the
| opening handler at $02000C.
| Task block: handler +0, slot_index +19, choice_seconds +132, choice_second_frames +133.
| Globals are A5-relative ($108000): joined-player byte $100024, display_slot_mask $1051E2,
| display_slot_mask_latched $1051E3.
| Services: create_task $00126E, claim_palette_slot $072EFE.

        .section .at_01FF60,"ax"
at_01FF60:                                      | choice_screen_setup_handler
        move.b  -0x7fdc(%a5),%d0                | joined-player byte
|@ words 01FF60 102D 8024
at_01FF64:
        andi.w  #3,%d0
|@ words 01FF64 0240 0003
|@ chosen 01FF64 2 : ANDI.W for the mask of the two slot bits; AND.W #3,D0 has the same length, time and flags
at_01FF68:
        move.b  %d0,19(%a4)                     | slot_index
|@ words 01FF68 1940 0013
at_01FF6C:
        lea     0x20258-0x1ff6e(%pc),%a6        | choice_scale_in_handler
|@ words 01FF6C 4DFA 02EA
|@ cycles 01FF6C 8
at_01FF70:
        nop
|@ words 01FF70 4E71
|@ cycles 01FF70 4
|@ chosen 01FF70 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FF72:
        move.w  #0x8100,%d7
|@ words 01FF72 3E3C 8100
|@ cycles 01FF72 8
at_01FF76:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FF76 2C0C
|@ cycles 01FF76 4
at_01FF78:
        jsr     0x126e.l                        | create_task
|@ words 01FF78 4EB9 0000 126E
|@ cycles 01FF78 20
at_01FF7E:
        lea     0x202c0-0x1ff80(%pc),%a6        | choice_panel_constructor_0
|@ words 01FF7E 4DFA 0340
|@ cycles 01FF7E 8
at_01FF82:
        nop
|@ words 01FF82 4E71
|@ cycles 01FF82 4
|@ chosen 01FF82 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FF84:
        move.w  #0x8110,%d7
|@ words 01FF84 3E3C 8110
|@ cycles 01FF84 8
at_01FF88:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FF88 2C0C
|@ cycles 01FF88 4
at_01FF8A:
        jsr     0x126e.l                        | create_task
|@ words 01FF8A 4EB9 0000 126E
|@ cycles 01FF8A 20
|@ path 01FF7E to exit = 44 5
at_01FF90:
        lea     0x2031a-0x1ff92(%pc),%a6        | choice_panel_constructor_1
|@ words 01FF90 4DFA 0388
|@ cycles 01FF90 8
at_01FF94:
        nop
|@ words 01FF94 4E71
|@ cycles 01FF94 4
|@ chosen 01FF94 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FF96:
        move.w  #0x8120,%d7
|@ words 01FF96 3E3C 8120
|@ cycles 01FF96 8
at_01FF9A:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FF9A 2C0C
|@ cycles 01FF9A 4
at_01FF9C:
        jsr     0x126e.l                        | create_task
|@ words 01FF9C 4EB9 0000 126E
|@ cycles 01FF9C 20
|@ path 01FF90 to exit = 44 5
at_01FFA2:
        lea     0x2038a-0x1ffa4(%pc),%a6        | choice_panel_constructor_2
|@ words 01FFA2 4DFA 03E6
|@ cycles 01FFA2 8
at_01FFA6:
        nop
|@ words 01FFA6 4E71
|@ cycles 01FFA6 4
|@ chosen 01FFA6 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FFA8:
        move.w  #0x8130,%d7
|@ words 01FFA8 3E3C 8130
|@ cycles 01FFA8 8
at_01FFAC:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FFAC 2C0C
|@ cycles 01FFAC 4
at_01FFAE:
        jsr     0x126e.l                        | create_task
|@ words 01FFAE 4EB9 0000 126E
|@ cycles 01FFAE 20
|@ path 01FFA2 to exit = 44 5
at_01FFB4:
        lea     0x203e4-0x1ffb6(%pc),%a6        | choice_panel_constructor_3
|@ words 01FFB4 4DFA 042E
|@ cycles 01FFB4 8
at_01FFB8:
        nop
|@ words 01FFB8 4E71
|@ cycles 01FFB8 4
|@ chosen 01FFB8 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FFBA:
        move.w  #0x8140,%d7
|@ words 01FFBA 3E3C 8140
|@ cycles 01FFBA 8
at_01FFBE:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FFBE 2C0C
|@ cycles 01FFBE 4
at_01FFC0:
        jsr     0x126e.l                        | create_task
|@ words 01FFC0 4EB9 0000 126E
|@ cycles 01FFC0 20
|@ path 01FFB4 to exit = 44 5
at_01FFC6:
        lea     0x206be-0x1ffc8(%pc),%a6        | choice_marker_init
|@ words 01FFC6 4DFA 06F6
|@ cycles 01FFC6 8
at_01FFCA:
        nop
|@ words 01FFCA 4E71
|@ cycles 01FFCA 4
|@ chosen 01FFCA 2 : the create step's no-effect word; a NOP takes its 4 cycles and changes nothing
at_01FFCC:
        move.w  #0x8150,%d7
|@ words 01FFCC 3E3C 8150
|@ cycles 01FFCC 8
at_01FFD0:
        move.l  %a4,%d6                         | parent = the controller
|@ words 01FFD0 2C0C
|@ cycles 01FFD0 4
at_01FFD2:
        jsr     0x126e.l                        | create_task
|@ words 01FFD2 4EB9 0000 126E
|@ cycles 01FFD2 20
|@ path 01FFC6 to exit = 44 5
at_01FFD8:
        move.w  #0x73,%d1
|@ words 01FFD8 323C 0073
|@ cycles 01FFD8 8
at_01FFDC:
        move.w  #0xf1,%d2
|@ words 01FFDC 343C 00F1
|@ cycles 01FFDC 8
at_01FFE0:
        jsr     0x72efe.l                       | claim_palette_slot
|@ words 01FFE0 4EB9 0007 2EFE
|@ cycles 01FFE0 20
|@ inside 01FFE2 01FFE0
|@ decode 01FFE2 "ORI.B #$FE,D7"
at_01FFE6:
        move.b  #0x10,132(%a4)                  | choice_seconds := ten, in BCD
|@ words 01FFE6 197C 0010 0084
|@ cycles 01FFE6 16
|@ inside 01FFE8 01FFE6
|@ decode 01FFE8 "ORI.B #$84,(A0)"
at_01FFEC:
        clr.b   133(%a4)                        | choice_second_frames
|@ words 01FFEC 422C 0085
|@ cycles 01FFEC 16
|@ chosen 01FFEC 2 : CLR.B for the clear of the frame count; SF.B has the same length and time, and the next store sets the flags
at_01FFF0:
        move.l  #0x1fff8,(%a4)                  | choice_screen_latch_handler
|@ words 01FFF0 28BC 0001 FFF8
|@ cycles 01FFF0 20
at_01FFF6:
        rts
|@ words 01FFF6 4E75
|@ cycles 01FFF6 16
|@ path 01FFD8 to exit = 36 3
|@ path 01FFE6 to exit = 68 4
|@ path 01FF94 to exit = 36 4
|@ path 01FFC0 to exit = 20 1
|@ path 01FFEC to exit = 52 3
|@ path 01FFF0 to exit = 36 2
|@ inside 01FF9E 01FF9C
|@ decode 01FF9E "ORI.B #$6E,D0"
|@ path 01FF9E to exit = 52 6
|@ path 01FFE2 to exit = 76 5
|@ path 01FFE8 to exit = 68 4

at_01FFF8:                                      | choice_screen_latch_handler
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | display_slot_mask_latched := display_slot_mask
|@ words 01FFF8 1B6D D1E2 D1E3
|@ cycles 01FFF8 20
|@ inside 01FFFC 01FFF8
|@ decode 01FFFC "ADDA.L -(A3),A0"
at_01FFFE:
        ori.b   #0x80,-0x2e1e(%a5)              | display_slot_mask bit 7
|@ words 01FFFE 002D 0080 D1E2
|@ cycles 01FFFE 20
|@ inside 020000 01FFFE
|@ decode 020000 "ORI.L #$D1E228BC,D0"
|@ inside 020002 01FFFE
|@ decode 020002 "ADDA.L -(A2),A0"
at_020004:
        move.l  #0x2000c,(%a4)                  | choice_screen_open_handler
|@ words 020004 28BC 0002 000C
|@ cycles 020004 20
|@ inside 020006 020004
|@ decode 020006 "ORI.B #$0C,D2"
at_02000A:
        rts
|@ words 02000A 4E75
|@ cycles 02000A 16
|@ path 01FFF8 to exit = 76 4
|@ path 020004 to exit = 36 2
|@ path 02000A to exit = 16 1
|@ path 01FFFC to exit = 72 4
|@ path 020000 to exit = 40 3
|@ path 020006 to exit = 24 2
|@ path 020002 to exit = 52 3                   | ADDA.L -(A2),A0 (16), then the handler store and RTS
