| The driven slots' start routines, one per type: each records its type, loads the type's
| parameters and moves the slot's raster record to the type's line, creates the type's slot
| pieces (types 3, 4 and 7) and hands the slot to the settle handler from the next pass on.
| In front of them, the last words of the raster entry fill (the count reload of 2, the
| clearing of raster_step_byte and its rts, placed with fill_raster_entry.s), which entries
| inside those words run into.

        .section .at_010E08,"ax"
at_010E08:                                      | start_driven_slot_1
        move.w  #1,128(%a4)                     | type number
|@ words 010E08 397C 0001 0080
at_010E0E:
        .word   0x6100, 0x00f4                  | bsr.w $010F04: load_driven_slot_params
|@ words 010E0E 6100 00F4
|@ decode 010E0E "BSR.W $010F04"
at_010E12:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010E12 28BC 0001 102C
at_010E18:
        rts
|@ words 010E18 4E75

at_010E1A:                                      | start_driven_slot_2
        move.w  #2,128(%a4)
|@ words 010E1A 397C 0002 0080
at_010E20:
        .word   0x6100, 0x00e2                  | bsr.w $010F04: load_driven_slot_params
|@ words 010E20 6100 00E2
|@ decode 010E20 "BSR.W $010F04"
at_010E24:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010E24 28BC 0001 102C
at_010E2A:
        rts
|@ words 010E2A 4E75

at_010E2C:                                      | start_driven_slot_3
        move.w  #3,128(%a4)
|@ words 010E2C 397C 0003 0080
at_010E32:
        .word   0x6100, 0x00d0                  | bsr.w $010F04: load_driven_slot_params
|@ words 010E32 6100 00D0
|@ decode 010E32 "BSR.W $010F04"
at_010E36:
        lea     0x112e8.l,%a6                   | first slot piece
|@ words 010E36 4DF9 0001 12E8
at_010E3C:
        move.w  #0x5011,%d7                     | its priority
|@ words 010E3C 3E3C 5011
at_010E40:
        move.l  %a4,%d6                         | the driven slot is its parent
|@ words 010E40 2C0C
at_010E42:
        jsr     0x126e.l                        | create_task
|@ words 010E42 4EB9 0000 126E
at_010E48:
        lea     0x11316.l,%a6                   | second slot piece
|@ words 010E48 4DF9 0001 1316
at_010E4E:
        move.w  #0x5012,%d7
|@ words 010E4E 3E3C 5012
at_010E52:
        move.l  %a4,%d6
|@ words 010E52 2C0C
at_010E54:
        jsr     0x126e.l                        | create_task
|@ words 010E54 4EB9 0000 126E
at_010E5A:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010E5A 28BC 0001 102C
at_010E60:
        rts
|@ words 010E60 4E75

at_010E62:                                      | start_driven_slot_4
        move.w  #4,128(%a4)
|@ words 010E62 397C 0004 0080
at_010E68:
        .word   0x6100, 0x009a                  | bsr.w $010F04: load_driven_slot_params
|@ words 010E68 6100 009A
|@ decode 010E68 "BSR.W $010F04"
at_010E6C:
        lea     0x113c8.l,%a6                   | first slot piece
|@ words 010E6C 4DF9 0001 13C8
at_010E72:
        move.w  #0x5021,%d7
|@ words 010E72 3E3C 5021
at_010E76:
        move.l  %a4,%d6
|@ words 010E76 2C0C
at_010E78:
        jsr     0x126e.l                        | create_task
|@ words 010E78 4EB9 0000 126E
at_010E7E:
        lea     0x113fc.l,%a6                   | second slot piece
|@ words 010E7E 4DF9 0001 13FC
at_010E84:
        move.w  #0x5022,%d7
|@ words 010E84 3E3C 5022
at_010E88:
        move.l  %a4,%d6
|@ words 010E88 2C0C
at_010E8A:
        jsr     0x126e.l                        | create_task
|@ words 010E8A 4EB9 0000 126E
at_010E90:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010E90 28BC 0001 102C
at_010E96:
        rts
|@ words 010E96 4E75

at_010E98:                                      | start_driven_slot_5
        move.w  #5,128(%a4)
|@ words 010E98 397C 0005 0080
at_010E9E:
        .word   0x6100, 0x0064                  | bsr.w $010F04: load_driven_slot_params
|@ words 010E9E 6100 0064
|@ decode 010E9E "BSR.W $010F04"
at_010EA2:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010EA2 28BC 0001 102C
at_010EA8:
        rts
|@ words 010EA8 4E75

at_010EAA:                                      | start_driven_slot_6
        move.w  #6,128(%a4)
|@ words 010EAA 397C 0006 0080
at_010EB0:
        .word   0x6100, 0x0052                  | bsr.w $010F04: load_driven_slot_params
|@ words 010EB0 6100 0052
|@ decode 010EB0 "BSR.W $010F04"
at_010EB4:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010EB4 28BC 0001 102C
at_010EBA:
        rts
|@ words 010EBA 4E75

at_010EBC:                                      | start_driven_slot_7
        move.w  #7,128(%a4)
|@ words 010EBC 397C 0007 0080
at_010EC2:
        .word   0x6100, 0x0040                  | bsr.w $010F04: load_driven_slot_params
|@ words 010EC2 6100 0040
|@ decode 010EC2 "BSR.W $010F04"
at_010EC6:
        lea     0x11214.l,%a6                   | first slot piece
|@ words 010EC6 4DF9 0001 1214
at_010ECC:
        move.w  #0x5031,%d7
|@ words 010ECC 3E3C 5031
at_010ED0:
        move.l  %a4,%d6
|@ words 010ED0 2C0C
at_010ED2:
        jsr     0x126e.l                        | create_task
|@ words 010ED2 4EB9 0000 126E
at_010ED8:
        lea     0x11240.l,%a6                   | second slot piece
|@ words 010ED8 4DF9 0001 1240
at_010EDE:
        move.w  #0x5032,%d7
|@ words 010EDE 3E3C 5032
at_010EE2:
        move.l  %a4,%d6
|@ words 010EE2 2C0C
at_010EE4:
        jsr     0x126e.l                        | create_task
|@ words 010EE4 4EB9 0000 126E
at_010EEA:
        lea     0x1126c.l,%a6                   | third slot piece
|@ words 010EEA 4DF9 0001 126C
at_010EF0:
        move.w  #0x5033,%d7
|@ words 010EF0 3E3C 5033
at_010EF4:
        move.l  %a4,%d6
|@ words 010EF4 2C0C
at_010EF6:
        jsr     0x126e.l                        | create_task
|@ words 010EF6 4EB9 0000 126E
at_010EFC:
        move.l  #0x0001102c,(%a4)               | driven_slot_settle_handler
|@ words 010EFC 28BC 0001 102C
at_010F02:
        rts
|@ words 010F02 4E75

| load_driven_slot_params: the type's record from driven_slot_param_table into the slot, then
| the slot's raster record moved to the type's line.
at_010F04:
        move.w  128(%a4),%d0                    | type number
|@ words 010F04 302C 0080
at_010F08:
        add.w   %d0,%d0
|@ words 010F08 D040
at_010F0A:
        add.w   %d0,%d0                         | x 4: a long per type
|@ words 010F0A D040
at_010F0C:
        movea.l 0x72(%pc,%d0.w),%a0             | driven_slot_param_table at $010F80
|@ words 010F0C 207B 0072
at_010F10:
        move.l  (%a0)+,76(%a4)
|@ words 010F10 2958 004C
at_010F14:
        move.w  (%a0)+,72(%a4)                  | x base
|@ words 010F14 3958 0048
at_010F18:
        move.w  (%a0)+,%d5                      | row count, kept for the extent below
|@ words 010F18 3A18
at_010F1A:
        move.w  %d5,74(%a4)
|@ words 010F1A 3945 004A
at_010F1E:
        move.w  (%a0)+,70(%a4)                  | raster line
|@ words 010F1E 3958 0046
at_010F22:
        clr.l   32(%a4)
|@ words 010F22 42AC 0020
at_010F26:
        clr.l   36(%a4)
|@ words 010F26 42AC 0024
at_010F2A:
        clr.l   40(%a4)
|@ words 010F2A 42AC 0028
at_010F2E:
        move.w  (%a0)+,32(%a4)                  | x, integer word
|@ words 010F2E 3958 0020
at_010F32:
        move.w  (%a0)+,36(%a4)                  | y, integer word
|@ words 010F32 3958 0024
at_010F36:
        move.w  36(%a4),130(%a4)                | y base
|@ words 010F36 396C 0024 0082
at_010F3C:
        move.w  (%a0)+,90(%a4)
|@ words 010F3C 3958 005A
at_010F40:
        move.w  (%a0)+,92(%a4)
|@ words 010F40 3958 005C
at_010F44:
        move.w  (%a0)+,94(%a4)                  | height factor
|@ words 010F44 3958 005E
at_010F48:
        move.w  %d5,%d0
|@ words 010F48 3005
at_010F4A:
        lsl.w   #4,%d0
|@ words 010F4A E948
at_010F4C:
        subi.w  #240,%d0
|@ words 010F4C 0440 00F0
at_010F50:
        move.w  %d0,84(%a4)                     | 16 x rows - 240
|@ words 010F50 3940 0054
at_010F54:
        move.w  #0xffff,80(%a4)
|@ words 010F54 397C FFFF 0050
at_010F5A:
        move.w  #0xffff,82(%a4)
|@ words 010F5A 397C FFFF 0052
at_010F60:
        move.w  #0xffff,86(%a4)
|@ words 010F60 397C FFFF 0056
at_010F66:
        move.w  #0xffff,88(%a4)
|@ words 010F66 397C FFFF 0058
at_010F6C:
        move.w  70(%a4),%d7                     | line
|@ words 010F6C 3E2C 0046
at_010F70:
        move.w  68(%a4),%d6                     | slot number
|@ words 010F70 3C2C 0044
at_010F74:
        moveq   #4,%d5                          | kind: display slot
|@ words 010F74 7A04
at_010F76:
        jsr     0x23ca.l                        | move_raster_record
|@ words 010F76 4EB9 0000 23CA
at_010F7C:
        rts
|@ words 010F7C 4E75



| Entries inside instructions.
|@ decode 010E00 "ORI.B #$2D,D2"
|@ inside 010E04 010E02
|@ decode 010E04 "ADDA.L $75(A0,D4.L),A0"
|@ inside 010E0A 010E08
|@ decode 010E0A "ORI.B #$80,D1"
|@ inside 010E0C 010E08
|@ decode 010E0C "ORI.L #$610000F4,D0"
|@ inside 010E8C 010E8A
|@ decode 010E8C "ORI.B #$6E,D0"
|@ inside 010EF2 010EF0
|@ decode 010EF2 "ADDQ.B #8,$C(A3,D2.L)"
|@ inside 010F00 010EFC
|@ decode 010F00 "MOVE.B $4E75(A4),D0"
|@ inside 010F06 010F04
|@ decode 010F06 "ORI.L #$D040D040,D0"
|@ inside 010F6A 010F66
|@ decode 010F6A "ORI.W #$3E2C,(A0)+"
|@ inside 010F6E 010F6C
|@ decode 010F6E "ORI.W #$3C2C,D6"
|@ inside 010F72 010F70
|@ decode 010F72 "ORI.W #$7A04,D4"

|@ chosen 010E02 1 : the raster entry fill ends by clearing raster_step_byte, taken as clr.b -11792(a5); the entry at $010E00 reads this byte only as an unused immediate byte
|@ chosen 010E36 2 : each slot piece's handler is loaded with lea absolute long (movea.l # has the same length, time and address words)
|@ chosen 010E48 2 : as at $010E36
|@ chosen 010E6C 2 : as at $010E36
|@ chosen 010E7E 2 : as at $010E36
|@ chosen 010EC6 2 : as at $010E36
|@ chosen 010ED8 2 : as at $010E36
|@ chosen 010EEA 2 : as at $010E36
|@ chosen 010F0C 4 : the table read as movea.l pc-relative with the word index
|@ chosen 010F18 6 : the row count read into d5 first, then stored
|@ chosen 010F32 10 : the y word stored, then copied from +36 into +130
|@ chosen 010F48 12 : 16 x rows - 240 worked in d0 from d5, which fills the bytes up to the $ffff stores
