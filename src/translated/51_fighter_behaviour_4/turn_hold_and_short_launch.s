| Turn-and-hold reaction and the short launch, both installed as pending heads by fighter
| block 2. The hold links the fighter to the object at +148 (unless that one is linked, when the
| actor code takes over), marks it held, takes its facing from facing_to_related with bit 7
| inverted when the two facing bytes are equal, starts pose $01C5 and only animates from then on.
| The launch sets reaction code 70, runs the two actor routines, clears the hold mark, throws the
| fighter (vertical speed 4.0, gravity $4000, vel_x -1.5 by the facing) with action $01E2 and
| falls until the landing value is 0 or below, when the release code at $03E838 takes over.
| Task block: handler +0, vspeed +68, gravity +72, facing_flags +88, facing_saved +89,
| object_flags +127, facing_to_related +132, reaction_code +233, hold_mark +234,
| reaction_entry +251, reaction_move +254; the other object's facing_flags +88, link_state +140.
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE.

        .section .at_03CF10,"ax"
at_03CF10:                                      | turn_hold_reaction_1c5
        movea.l 148(%a4),%a3                    | the holder
        tst.b   140(%a3)                        | linked already?
        .word   0x6600, (0x3c066-0x3cf1a)&0xffff | bne.w the actor code's take-over
        .word   0x6100, (0x3c43e-0x3cf1e)&0xffff | bsr.w link_with_related_object
at_03CF20:
        move.b  #0xff,234(%a4)                  | held
        move.b  88(%a3),%d0
        cmp.b   88(%a4),%d0                     | facing the same way?
        beq.w   at_03CF42
        move.b  132(%a4),88(%a4)
        move.b  132(%a4),89(%a4)
        .word   0x6014                          | bra.s $03CF54 past the equal facings' stores
        | $03CF40: a word that no path runs, left unplaced
        .section .at_03CF42,"ax"
at_03CF42:
        move.b  132(%a4),88(%a4)
        move.b  132(%a4),89(%a4)
        eori.b  #0x80,88(%a4)                   | turned the other way
at_03CF54:
        move.w  #0x1c5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CF64:
        move.l  #0x3cf6a,(%a4)
at_03CF6A:                                      | turn_hold_reaction_1c5_handler
        jsr     0xea14.l                        | update_fighter_object
at_03CF70:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CF76:
        rts
|@ words 03CF10 266C 0094 4A2B 008C 6600 F14C 6100 F520
|@ words 03CF20 197C 00FF 00EA 102B 0058 B02C 0058 6700 0012 196C 0084 0058 196C 0084 0059 6014
|@ decode 03CF3E "BRA.S $03CF54" 10
|@ words 03CF42 196C 0084 0058 196C 0084 0059 0A2C 0080 0058 303C 01C5 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03CF64 28BC 0003 CF6A 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03CF18 "BNE.W $03C066"
|@ decode 03CF1C "BSR.W $03C43E" 18
|@ cycles 03CF10 16
|@ cycles 03CF14 12
|@ cycles 03CF18 10 t
|@ cycles 03CF18 12 n
|@ cycles 03CF20 16
|@ cycles 03CF26 12
|@ cycles 03CF2A 12
|@ cycles 03CF2E 10 t
|@ cycles 03CF2E 12 n
|@ cycles 03CF32 20
|@ cycles 03CF38 20
|@ cycles 03CF3E 10
|@ cycles 03CF42 20
|@ cycles 03CF48 20
|@ cycles 03CF4E 20
|@ cycles 03CF54 8
|@ cycles 03CF58 20
|@ cycles 03CF64 20
|@ path 03CF10 t to 03C066 = 38 3
|@ path 03CF10 n to exit = 58 4
|@ path 03CF20 t to exit = 158 10
|@ path 03CF20 n to exit = 150 10
|@ path 03CF64 to exit = 40 2
|@ path 03CF76 to exit = 16 1

at_03CF78:                                      | launch_reaction_1e2
        move.b  #70,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03CF8C:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03CF92:
        clr.b   234(%a4)                        | no longer held
        move.l  #0x4000,72(%a4)                 | gravity
        move.l  #0x40000,68(%a4)                | vertical speed 4.0
        move.l  #0xfffe8000,%d0                 | -1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03CFB2:
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CFC2:
        move.l  #0x3cfc8,(%a4)
at_03CFC8:                                      | launch_reaction_1e2_handler
        jsr     0xefce.l                        | gravity_step
at_03CFCE:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3cfd2)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03CFDA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CFE0:
        rts
|@ words 03CF78 197C 0046 00E9 422C 00FB 426C 00FE 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03CF92 422C 00EA 297C 0000 4000 0048 297C 0004 0000 0044 203C FFFE 8000 4EB9 0000 EFA6
|@ words 03CFB2 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 CFC8 4EB9 0000 EFCE
|@ words 03CFCE 4A80 6F00 1866 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03CFD0 "BLE.W $03E838"
|@ cycles 03CF78 16
|@ cycles 03CF7E 16
|@ cycles 03CF82 16
|@ cycles 03CF92 16
|@ cycles 03CF96 24
|@ cycles 03CF9E 24
|@ cycles 03CFA6 12
|@ cycles 03CFB2 8
|@ cycles 03CFB6 20
|@ cycles 03CFC2 20
|@ cycles 03CFCE 4
|@ cycles 03CFD0 10 t
|@ cycles 03CFD0 12 n
|@ path 03CF78 to exit = 68 4
|@ path 03CF8C to exit = 20 1
|@ path 03CF92 to exit = 96 5
|@ path 03CFB2 to exit = 48 3
|@ path 03CFC2 to exit = 40 2
|@ path 03CFCE n to exit = 36 3
|@ path 03CFCE t t to exit = 88 7
|@ path 03CFCE t n to exit = 110 8
|@ path 03CFE0 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03CF22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CF50 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CF5A 1 ignored : the unused high byte of the bit number word
|@ chosen 03CF7A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CFB8 1 ignored : the unused high byte of the bit number word
