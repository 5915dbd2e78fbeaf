| selector_object_start: flow_selector 2 sets the object up from the record at $0164E8 with
| action $10, 3 removes it unset (the removal at $015F1C), every other value takes the record at
| $0164DA with action $0F; the object is then animated and drawn by animate_and_display_handler.
| The 14 bytes before it are an init record of the constructors at $015DB4, $015DD4 and $015DF4.

        .section .at_015E74,"ax"
at_015E74:                                      | selector_object_start
        cmpi.w  #2,-0x29d4(%a5)                 | flow_selector
        beq.w   at_015EA8
        cmpi.w  #3,-0x29d4(%a5)
        .word   0x6700, 0x015f1c-0x015e86       | beq.w $015F1C: removed without a set-up
        lea     0x164da-0x15e8a(%pc),%a0        | record for the other selectors
        jsr     0x121c0-0x15e8e(%pc)            | init_object_from_record
at_015E90:
        move.w  #0x000f,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015EA0:
        move.l  #0x017900,(%a4)                 | animate_and_display_handler
        rts
at_015EA8:
        lea     0x164e8-0x15eaa(%pc),%a0        | record for selector 2
        jsr     0x121c0-0x15eae(%pc)
at_015EB0:
        move.w  #0x0010,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_015EC0:
        move.l  #0x017900,(%a4)
        rts
|@ words 015E74 0C6D 0002 D62C 6700 002C 0C6D 0003 D62C 6700 0096 41FA 0650
|@ decode 015E78 "ADD.B $6700(A4),D3"
|@ decode 015E7C "ORI.B #$6D,3(A4)"
|@ decode 015E82 "ADD.B $6700(A4),D3"
|@ decode 015E86 "ORI.L #$41FA0650,(A6)"
|@ decode 015E8C "JSR -$3CCE(PC)"      | init_object_from_record at $0121C0
|@ chosen 015E94 4 : BSET #6 rather than ORI.B #$40 (same length and time; the record decode fixes every byte before $015E90)
|@ chosen 015EB4 4 : BSET #6 rather than ORI.B #$40 (same length and time)
