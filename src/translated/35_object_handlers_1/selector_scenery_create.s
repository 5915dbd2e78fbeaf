| selector_scenery_create: flow_selector 2 sets the object up from record b with action $12,
| 3 removes it unset, every other value takes record a with action $11; the object is then
| animated and drawn by animate_and_display_handler.

        .section .at_015EC8,"ax"
at_015EC8:                                      | selector_scenery_create
        cmpi.w  #2,-0x29d4(%a5)                 | flow_selector
        beq.w   at_015EFC
        cmpi.w  #3,-0x29d4(%a5)
        beq.w   at_015F1C
|@ words 015EC8 0C6D 0002 D62C 6700 002C 0C6D 0003 D62C 6700 0042
|@ chosen 015EC8 20 : CMPI.W to flow_selector through A5 and BEQ.W, the forms the twin constructor at $015E74 shows
        lea     0x164f6-0x15ede(%pc),%a0        | selector_scenery_record_a
        jsr     0x121c0-0x15ee2(%pc)            | init_object_from_record
|@ chosen 015EE0 2 : the call's opcode: JSR (d16,PC) rather than BSR.W (same length and time)
at_015EE4:
        move.w  #0x0011,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_015EF4:
        move.l  #0x017900,(%a4)                 | animate_and_display_handler
        rts
|@ chosen 015EE8 4 : BSET #6 rather than ORI.B #$40 (same length and time)
at_015EFC:
        lea     0x16504-0x15efe(%pc),%a0        | selector_scenery_record_b
        jsr     0x121c0-0x15f02(%pc)
|@ chosen 015F00 2 : the call's opcode, as at $015EE0
at_015F04:
        move.w  #0x0012,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_015F14:
        move.l  #0x017900,(%a4)
        rts
at_015F1C:                                      | selector 3: removed without a set-up
        move.l  #0x001326,(%a4)                 | remove_task
        rts
|@ chosen 015F08 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ words 015F04 303C 0012 08EC 0006 007F 4EB9 0000 E9DC
