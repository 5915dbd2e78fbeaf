| The board scene's lead object, the first child of the scene parent (priority $8100).
| Variant A ($021462) starts from the record at $0216EE, falls at 8 pixels a frame and, once
| its height is 168.0 or less, tells the parent (word +130 := $FFFF), creates its four
| companions without a parent, snaps to exactly 168.0 and rests. Variant B ($02151C) creates
| the companions at once, starts from the record at $0216FC and rests where the record puts it.
| Task block: handler +0, parent +10, height +40, vel_height +60, object_flags +127.
| Services: create_task $00126E, init_object_from_record $0121C0, set_object_action $00E9DC,
| update_object $00E9F8, add_object_to_display_list $0024EE.

        | One companion: handler into A6, the spare word, priority, no parent, create_task.
        .macro  companion handler, prio
        lea     \handler-(0x21462+2+(.-at_021462))(%pc),%a6
        nop
        move.w  #\prio,%d7
        moveq   #0,%d6                          | companions have no parent
        jsr     0x126e.l                        | create_task
        .endm

        .section .at_021462,"ax"
at_021462:                                      | lead_object_a (stage_map_lead_object_a)
        lea     0x216ee-0x21464(%pc),%a0        | variant A's init record
|@ words 021462 41FA 028A
|@ cycles 021462 8
at_021466:
        jsr     0x121c0.l                       | init_object_from_record
|@ path 021462 to exit = 28 2
at_02146C:
        move.w  #0x005e,%d0
|@ cycles 02146C 8
at_021470:
        bset    #6,127(%a4)
|@ cycles 021470 20
at_021476:
        jsr     0xe9dc.l                        | set_object_action
|@ path 02146C to exit = 48 3
at_02147C:
        move.l  #0xfff80000,60(%a4)             | falls 8.0 a frame
|@ cycles 02147C 24
at_021484:
        move.l  #0x2148a,(%a4)                  | lead_object_a_fall, and on into it
|@ cycles 021484 20
|@ path 02147C n to exit = 100 5
|@ path 02147C t to exit = 166 12

at_02148A:                                      | lead_object_a_fall
        cmpi.l  #0x00a80000,40(%a4)             | the whole 16.16 height against 168.0
|@ words 02148A 0CAC 00A8 0000 0028
|@ cycles 02148A 24
at_021492:
        ble.w   at_0214A4                       | 168.0 or less: landed
|@ words 021492 6F00 0010
|@ cycles 021492 12 n
|@ cycles 021492 10 t
at_021496:
        jsr     0xe9f8.l                        | update_object
|@ path 02148A n to exit = 56 3
|@ path 02148A t to exit = 122 10
at_02149C:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 02149C to exit = 20 1
at_0214A2:
        rts
|@ path 0214A2 to exit = 16 1
at_0214A4:
        movea.w 10(%a4),%a3                     | the scene parent
|@ cycles 0214A4 12
        adda.l  #0x100000,%a3
|@ cycles 0214A8 16
        move.w  #0xffff,130(%a3)                | landed: the parent may enter phase 2
|@ cycles 0214AE 16
at_0214B4:
        companion 0x21592, 0x8110               | companion 1
|@ words 0214B4 4DFA 00DC 4E71 3E3C 8110 7C00 4EB9 0000 126E
|@ path 0214B4 to exit = 44 5
at_0214C6:
        companion 0x215c0, 0x8120               | companion 2, the sliding one of this variant
|@ path 0214C6 to exit = 44 5
at_0214D8:
        companion 0x21648, 0x8130               | companion 3
|@ path 0214D8 to exit = 44 5
at_0214EA:
        companion 0x2168e, 0x8140               | companion 4
|@ path 0214EA to exit = 44 5
at_0214FC:
        clr.l   60(%a4)                         | stop falling
|@ cycles 0214FC 24
at_021500:
        move.l  #0x00a80000,40(%a4)             | a fall past 168.0 ends exactly there
|@ words 021500 297C 00A8 0000 0028
|@ inside 021504 021500
|@ decode 021504 "ORI.B #$28,D0" 8
at_021508:
        move.l  #0x2150e,(%a4)                  | lead_object_a_rest, and on into it
|@ words 021508 28BC 0002 150E
|@ inside 02150A 021508
|@ decode 02150A "ORI.B #$0E,D2" 8
|@ path 0214FC to exit = 88 4
|@ path 021500 to exit = 64 3
|@ path 021504 to exit = 48 3
|@ path 021508 to exit = 40 2
|@ path 02150A to exit = 28 2

at_02150E:                                      | lead_object_a_rest
        jsr     0xe9f8.l                        | update_object
|@ path 02150E to exit = 20 1
at_021514:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ words 021514 4EB9 0000 24EE
|@ inside 021516 021514
|@ decode 021516 "ORI.B #$EE,D0" 8
|@ path 021514 to exit = 20 1
|@ path 021516 to exit = 24 2
at_02151A:
        rts
|@ path 02151A to exit = 16 1

at_02151C:                                      | lead_object_b (stage_map_lead_object_b)
        companion 0x21592, 0x8110               | companion 1
|@ path 02151C to exit = 44 5
at_02152E:
        companion 0x2161a, 0x8120               | companion 2, the still one of this variant
|@ path 02152E to exit = 44 5
at_021540:
        companion 0x21648, 0x8130               | companion 3
|@ path 021540 to exit = 44 5
at_021552:
        companion 0x2168e, 0x8140               | companion 4
|@ path 021552 to exit = 44 5
at_021564:
        lea     0x216fc-0x21566(%pc),%a0        | variant B's init record
|@ cycles 021564 8
        jsr     0x121c0.l                       | init_object_from_record
|@ path 021564 to exit = 28 2
at_02156E:
        move.w  #0x005e,%d0
at_021572:
        bset    #6,127(%a4)
|@ words 021572 08EC 0006 007F
|@ inside 021574 021572
|@ decode 021574 "ORI.B #$7F,D6" 8
at_021578:
        jsr     0xe9dc.l                        | set_object_action
|@ path 02156E to exit = 48 3
|@ path 021574 to exit = 28 2
at_02157E:
        move.l  #0x21584,(%a4)                  | lead_object_b_rest, and on into it
|@ path 02157E to exit = 40 2

at_021584:                                      | lead_object_b_rest
        jsr     0xe9f8.l                        | update_object
|@ path 021584 to exit = 20 1
at_02158A:
        jsr     0x24ee.l                        | add_object_to_display_list
|@ path 02158A to exit = 20 1
at_021590:
        rts
|@ path 021590 to exit = 16 1

|@ chosen 021470 4 : bit 6 of +127 set by BSET, the form of the game's other constructors; ORI.B #$40 would take the same bytes and time
|@ chosen 021572 4 : the same bit set in variant B, in the same BSET form
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 0214A4 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
