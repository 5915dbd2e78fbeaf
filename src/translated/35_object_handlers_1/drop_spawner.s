| Drop spawner and dropping object. The spawner is an invisible timer: every ninth pass it
| creates a dropping object (priority $6410, no parent). A dropping object starts at one of
| sixteen X offsets of falling_piece_x_table ($0139E4) from the scroll position with a random
| depth offset 0-31, slides down and left at constant speed while its height is above zero,
| then plays its landing action and removes itself.

        .section .at_0138FE,"ax"
at_0138FE:                                      | drop_spawner
        move.w  #8,22(%a4)                      | countdown
        move.l  #0x1390a,(%a4)                  | handler := drop_spawner_tick
at_01390A:                                      | drop_spawner_tick
        subq.w  #1,22(%a4)
        bcs.w   at_013914                       | borrow: the count was 0
        rts
at_013914:
        lea     0x1392e-0x13916(%pc),%a6        | dropping_object_create
        nop
        move.w  #0x6410,%d7
        moveq   #0,%d6
        jsr     0x126e.l                        | create_task
at_013926:
        move.l  #0x138fe,(%a4)                  | handler := drop_spawner (reload)
        rts
|@ chosen 01390A 28 : the tick's decrement and create step: SUBQ.W with BCS.W over the RTS and the create step in the spawner programs' form (LEA (d16,PC), NOP, MOVE.W, MOVEQ #0, JSR abs.L); SUBI.W with BCS.S, or a LEA abs.L without the NOP, fill the room to $013926 as well

at_01392E:                                      | dropping_object_create
        lea     0x13aac-0x13930(%pc),%a0        | dropping_object_record
        .word   0x4eba, 0xe88c                  | jsr init_object_from_record(pc)
|@ decode 013932 "JSR -$1774(PC)"
at_013936:
        move.w  #0x3b,%d0
        bset    #6,127(%a4)
at_013940:                                      | dropping_object_entry_013940
        jsr     0xe9dc.l                        | set_object_action
at_013946:
        jsr     0x72e80.l                       | random_byte
at_01394C:
        andi.w  #0xf,%d0                        | sixteen X offsets
        add.w   %d0,%d0
        lea     0x139e4-0x13954(%pc),%a0        | falling_piece_x_table
        move.w  0(%a0,%d0.w),32(%a4)            | integer word of pos_x
        clr.w   34(%a4)                         | its fraction
        move.l  -0x75e0(%a5),%d0                | scroll_x
        add.l   %d0,32(%a4)
        jsr     0x72e80.l                       | random_byte
at_01396E:
        andi.w  #0x1f,%d0                       | depth offset 0-31
        add.w   %d0,36(%a4)                     | integer word of pos_y
        move.l  #0xfffb0000,52(%a4)             | vel_x -5.0
        move.l  #0xfff60000,60(%a4)             | vel_height -10.0
        move.l  #0x1398c,(%a4)                  | handler := dropping_object_fall
at_01398C:                                      | dropping_object_fall
        tst.l   40(%a4)                         | height
        ble.s   at_0139A6
        jsr     0x1790e.l                       | wrap_x_to_scroll_window
at_013998:
        jsr     0xe9f8.l                        | update_object
at_01399E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0139A4:
        rts
at_0139A6:
        clr.l   52(%a4)                         | vel_x
        clr.l   60(%a4)                         | vel_height
        move.w  #0x3c,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0139BE:
        move.l  #0x139c4,(%a4)                  | handler := dropping_object_landed_wait
at_0139C4:                                      | dropping_object_landed_wait
        btst    #7,126(%a4)                     | the landing action has ended
        bne.w   at_0139DC
        jsr     0xe9f8.l                        | update_object
at_0139D4:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0139DA:
        rts
at_0139DC:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ chosen 013932 2 : the init call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
|@ chosen 01393A 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 01394C 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 013950 2 : the doubling as ADD.W D0,D0 (LSL.W #1 or ASL.W #1 is as long); the table read through A0 with a memory-to-memory move is the only form that fits $01396E
|@ chosen 01396E 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen 013990 8 : the height test's branch and the wrap call: BLE.S with JSR abs.L (BLE.W with a PC-relative call is as long up to $013998)
|@ chosen 0139B2 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 0139CC 2 : the displacement to the removal placed at $0139DC
|@ chosen 0139DC 8 : the removal in the eight bytes before the X table at $0139E4 (no stated address places it)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 0139C6 1 ignored : the unused high byte of the bit number word
