| Scene set 11 figure: one animated sprite (action $46) over palette set 11. The game flow calls
| start_scene_set_11 and later removes the figure through its priority band ($8000-$8FFF).
| The figure initialises on its first pass, latches the display-slot mask on its second (the
| first drawn one) and then only updates and draws itself.
| Globals through A5 = $108000: screen_state -$3E27, palette_set_number -$2968, $104198 -$3E68,
| display_slot_mask -$2E1E, display_slot_mask_latched -$2E1D.
| Calls: load_palette_set $00FB44, create_task $00126E, init_object_from_record $0121C0,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE.

        .section .at_01BBB6,"ax"
at_01BBB6:                                      | start_scene_set_11
        move.b  #7,-0x3e27(%a5)                 | screen_state
        move.w  #11,-0x2968(%a5)                | palette_set_number
        jsr     0xfb44.l                        | load_palette_set
at_01BBC8:
        move.b  #0xf0,-0x3e68(%a5)              | $104198
        lea     0x1bbe2.l,%a6                   | scene_11_figure_init
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task, not tested
at_01BBE0:
        rts
at_01BBE2:                                      | scene_11_figure_init
        lea     0x1bc24-0x1bbe4(%pc),%a0        | the figure's record
        jsr     0x121c0.l                       | init_object_from_record
at_01BBEC:
        move.w  #0x46,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01BBFC:
        move.l  #0x1bc04,(%a4)                  | scene_11_figure_latch on the next pass
        rts
at_01BC04:                                      | scene_11_figure_latch
        move.b  -0x2e1e(%a5),-0x2e1d(%a5)       | latch display_slot_mask
        ori.b   #0x80,-0x2e1e(%a5)
        move.l  #0x1bc16,(%a4)                  | scene_11_figure_handler from the next pass
at_01BC16:                                      | scene_11_figure_handler
        jsr     0xe9f8.l                        | update_object
at_01BC1C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01BC22:
        rts
|@ decode 01BBE2 "LEA $40(PC),A0"
|@ words 01BBFC 28BC 0001 BC04
|@ inside 01BBFE 01BBFC
|@ decode 01BBFE "ORI.B #$04,D1"
|@ chosen 01BBCE 18 : an absolute LEA of A6 with the long JSR to create_task (a PC-relative LEA with the long JSR, or the absolute LEA with a short JSR, fill the same bytes to $01BBE0)
|@ chosen 01BBF0 4 : BSET #6 on +127 rather than ORI.B #$40 (same length; the displacement word is common)
|@ chosen 01BC0A 4 : ORI.B #$80 for the mask bit rather than BSET #7 (same length; the displacement word is common)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01BBB8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 01BBCA 1 ignored : the unused high byte of the byte immediate word
