| load_object_action_script: resolve the action of the object at A4 through its kind's tables.
| The kind (type) picks a slot offset into the banked pointer tables, an action map (action ->
| sequence) and a timing row (base + per-action offset list). Stored: the sequence (twice, so the
| animation step sees it loaded), the address of the sequence's first frame record and the
| address of the action's timing list. The banked tables are read through whatever bank is
| selected. Nothing is range-checked.
| On return: D0.w = action * 2, D1.w = slot offset, D2.w = kind * 8, D3 = timing list address,
| D7 = timing offset, A0 = timing table, A1 = the kind's timing offset list.

        .section .at_00EABE,"ax"
at_00EABE:                                      | load_object_action_script
        bsr.w   0xec14                          | apply_action_load_flags: anchor requests first
|@ words 00EABE 6100 0154
|@ cycles 00EABE 18
|@ decode 00EABE "BSR.W $00EC14" 18

at_00EAC2:
        move.w  16(%a4),%d2                     | type
        add.w   %d2,%d2
        lea     0x208(%pc),%a0                  | kind_bank_offset_table
        move.w  0(%a0,%d2.w),%d1                | slot offset of the kind
|@ words 00EAC2 342C 0010 D442 41FA 0208 3230 2000
|@ cycles 00EAC2 12
|@ cycles 00EAC6 4
|@ cycles 00EAC8 8
|@ decode 00EAC8 "LEA $208(PC),A0" 8    | the displacement to $00ECD2
|@ cycles 00EACC 14
|@ path 00EAC6 to 00EAD0 = 26 3

at_00EAD0:
        add.w   %d2,%d2                         | kind * 4
at_00EAD2:
        lea     0x5c(%pc),%a0                   | kind_action_sequence_table
at_00EAD6:
        movea.l 0(%a0,%d2.w),%a0                | the kind's action map
|@ words 00EAD0 D442 41FA 005C 2070 2000
|@ cycles 00EAD0 4
|@ cycles 00EAD2 8
|@ decode 00EAD2 "LEA $5C(PC),A0" 8     | the displacement to $00EB30
|@ cycles 00EAD6 18
|@ path 00EAD0 to 00EADA = 30 3
|@ inside 00EAD4 00EAD2
|@ decode 00EAD4 "ORI.W #$2070,(A4)+" 16
|@ inside 00EAD8 00EAD6
|@ decode 00EAD8 "MOVE.L D0,D0" 4

at_00EADA:
        move.w  96(%a4),%d0                     | action
        add.w   %d0,%d0
at_00EAE0:
        move.w  0(%a0,%d0.w),%d7                | its sequence
        move.w  %d7,98(%a4)                     | sequence
        move.w  %d7,100(%a4)                    | loaded_sequence: the same, so it loads once
|@ words 00EADA 302C 0060 D040 3E30 0000 3947 0062 3947 0064
|@ cycles 00EADA 12
|@ cycles 00EADE 4
|@ cycles 00EAE0 14
|@ cycles 00EAE4 12
|@ cycles 00EAE8 12

at_00EAEC:
        lea     0x200100.l,%a0                  | kind_sequence_tables
at_00EAF2:
        lea     0x200080.l,%a1                  | kind_script_tables
at_00EAF8:
        movea.l 0(%a0,%d1.w),%a0                | the kind's sequence table
at_00EAFC:
        movea.l 0(%a1,%d1.w),%a1                | the kind's frame record base
|@ words 00EAEC 41F9 0020 0100 43F9 0020 0080 2070 1000 2271 1000
|@ cycles 00EAEC 12
|@ cycles 00EAF2 12
|@ cycles 00EAF8 18
|@ cycles 00EAFC 18
|@ path 00EAEC to 00EAFC = 42 3
|@ inside 00EAF6 00EAF2
|@ decode 00EAF6 "ORI.L #$20701000,D0" 16

at_00EB00:
        add.w   %d7,%d7
at_00EB02:
        add.w   %d7,%d7                         | sequence * 4
at_00EB04:
        move.w  0(%a0,%d7.w),%d7                | number of its first frame record (signed)
|@ words 00EB00 DE47 DE47 3E30 7000
|@ cycles 00EB00 4
|@ cycles 00EB02 4
|@ cycles 00EB04 14
|@ path 00EB00 to 00EB08 = 22 3

| Only the low word is shifted: a negative record number keeps $FFFF above it, so the pointer
| lands below the base.
at_00EB08:
        ext.l   %d7
        add.w   %d7,%d7
at_00EB0C:
        add.w   %d7,%d7                         | record * 4
        adda.l  %d7,%a1
        move.l  %a1,102(%a4)                    | frame_ptr (frame_index becomes its top byte)
|@ words 00EB08 48C7 DE47 DE47 D3C7 2949 0066
|@ cycles 00EB08 4
|@ cycles 00EB0A 4
|@ cycles 00EB0C 4
|@ cycles 00EB0E 6
|@ cycles 00EB10 16
|@ path 00EB08 to 00EB14 = 34 5

at_00EB14:
        lea     0x66(%pc),%a0                   | kind_action_timing_table
at_00EB18:
        add.w   %d2,%d2                         | kind * 8
        movea.l 4(%a0,%d2.w),%a1                | the kind's timing offset list
        move.l  0(%a0,%d2.w),%d3                | the kind's timing base
|@ words 00EB14 41FA 0066 D442 2270 2004 2630 2000
|@ cycles 00EB14 8
|@ decode 00EB14 "LEA $66(PC),A0" 8     | the displacement to $00EB7C
|@ cycles 00EB18 4
|@ cycles 00EB1A 18
|@ cycles 00EB1E 18
|@ path 00EB14 to 00EB1E = 30 3

at_00EB22:
        moveq   #0,%d7
        move.w  0(%a1,%d0.w),%d7                | the action's timing offset (unsigned)
        add.l   %d7,%d3
        move.l  %d3,106(%a4)                    | frame_data_ptr (frame_flags becomes its top byte)
        rts
|@ words 00EB22 7E00 3E31 0000 D687 2943 006A 4E75
|@ cycles 00EB22 4
|@ cycles 00EB24 14
|@ cycles 00EB28 6
|@ cycles 00EB2A 16
|@ cycles 00EB2E 16
|@ path 00EB22 to 00EB2A = 24 3

| The action tables follow at $00EB30; their contents come from the ROM and are not placed here.

|@ path 00EABE to exit = 18 1
|@ path 00EAC2 to 00EB2E = 326 32
|@ path 00EAC2 to exit = 342 33
|@ path 00EAC2 to 00EADA = 68 7
|@ path 00EAD4 to 00EADA = 20 2
|@ path 00EAD4 to exit = 294 28
|@ path 00EAD6 to exit = 292 27
|@ path 00EAD8 to exit = 278 27
|@ path 00EAE0 to exit = 258 24
|@ path 00EAF6 to 00EAFC = 16 1
|@ path 00EAF6 to exit = 194 19
|@ path 00EB02 to exit = 156 16
|@ path 00EB04 to exit = 152 15
|@ path 00EB0C to exit = 130 12
|@ path 00EB18 to exit = 96 8


| apply_action_load_flags: consume the anchor requests in object_flags before a script load.
| Bit 7: take the base x from the object at A3 and put the base height on the ground; bit 6 is
| left for the next load. Bit 6: anchor at the own position (bit 5 tells the display step to
| use the own copies). X is never changed.

        .section .at_00EC14,"ax"
at_00EC14:                                      | apply_action_load_flags
        bclr    #7,127(%a4)                     | object_flags: anchor to A3?
        bne.w   at_00EC3E
        bclr    #6,127(%a4)                     | object_flags: anchor here?
        bne.w   at_00EC2A
        rts
|@ words 00EC14 08AC 0007 007F 6600 0022 08AC 0006 007F 6600 0004 4E75
|@ cycles 00EC14 20
|@ inside 00EC16 00EC14
|@ decode 00EC16 "ORI.B #$7F,D7" 8
|@ cycles 00EC1A 10 t
|@ cycles 00EC1A 12 n
|@ cycles 00EC1E 20
|@ cycles 00EC24 10 t
|@ cycles 00EC24 12 n
|@ cycles 00EC28 16

at_00EC2A:
        bset    #5,127(%a4)                     | object_flags: anchored at the own position
        move.l  32(%a4),44(%a4)                 | pos_x -> pos_x_copy
        move.l  40(%a4),48(%a4)                 | height -> height_copy
        rts
|@ words 00EC2A 08EC 0005 007F 296C 0020 002C 296C 0028 0030 4E75
|@ cycles 00EC2A 20
|@ cycles 00EC30 28
|@ cycles 00EC36 28
|@ cycles 00EC3C 16

at_00EC3E:
        bclr    #5,127(%a4)                     | object_flags: placed from the other object
at_00EC44:
        move.l  44(%a3),44(%a4)                 | its pos_x_copy
        clr.l   48(%a4)                         | height_copy: on the ground
        rts
|@ words 00EC3E 08AC 0005 007F 296B 002C 002C 42AC 0030 4E75
|@ cycles 00EC3E 20
|@ cycles 00EC44 28
|@ cycles 00EC4A 24
|@ cycles 00EC4E 16
|@ inside 00EC40 00EC3E
|@ decode 00EC40 "ORI.B #$7F,D5" 8

|@ path 00EC14 n n to exit = 80 5                | no request
|@ path 00EC14 n t to exit = 154 8              | anchor here
|@ path 00EC14 t to exit = 118 6                | anchor to the object at A3
|@ path 00EC40 to 00EC4A = 36 2
|@ path 00EC40 to exit = 76 4
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 00EC20 1 ignored : the unused high byte of the bit number word
|@ chosen 00EC2C 1 ignored : the unused high byte of the bit number word
