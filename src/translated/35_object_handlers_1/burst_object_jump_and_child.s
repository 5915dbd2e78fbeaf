| Burst object: the wait for the child's release, the jump (rising and falling under
| gravity), the second child near the ground; and the burst child, which starts at its
| parent's position, releases the parent at the marked frame and ends with its animation.

        .section .at_013CAA,"ax"
at_013CAA:                                      | burst_object_wait_release
        tst.w   128(%a4)                        | burst_release
        bne.w   at_013CB4
        rts
at_013CB4:
        move.l  #0x13cba,(%a4)                  | handler := burst_object_rise
at_013CBA:                                      | burst_object_rise
        jsr     0xefce.l                        | gravity_step
at_013CC0:
        tst.l   68(%a4)                         | vspeed
        ble.w   at_013CD6                       | at the top: start falling
        jsr     0xe9f8.l                        | update_object
at_013CCE:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013CD4:
        rts
at_013CD6:
        move.w  #0xc,%d0                        | falling action
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013CE6:
        move.l  #0x13cec,(%a4)                  | handler := burst_object_fall
at_013CEC:                                      | burst_object_fall
        jsr     0xefce.l                        | gravity_step
at_013CF2:
        cmpi.l  #0x80000,%d0                    | 8.0
        ble.w   at_013D0A                       | low enough: the second child
at_013CFC:                                      | burst_object_fall_display
        jsr     0xe9f8.l                        | update_object
at_013D02:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013D08:
        rts
at_013D0A:
        lea     0x13d4e-0x13d0c(%pc),%a6        | burst_child_create
        move.w  #0x6105,%d7                     | priority
        move.l  %a4,%d6                         | parent: this object
        nop
        jsr     0x126e.l                        | create_task
at_013D1C:
        move.l  #0x13d30,(%a4)                  | handler := burst_object_rest
        jsr     0xe9f8.l                        | update_object
at_013D28:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013D2E:
        rts
|@ inside 013CB8 013CB4
|@ decode 013CB8 "MOVE.W $4EB9(PC),(A6)"
|@ decode 013CBC "ORI.B #$CE,D0"
|@ words 013CB4 28BC 0001 3CBA 4EB9 0000 EFCE
|@ chosen 013CAA 10 : the release test and the word branch over the return, which fit the handler store before $013CBA
|@ chosen 013CDA 4 : BSET #6 rather than ORI.B #$40 (same length and time)
|@ chosen 013CF2 2 : CMPI.L rather than CMP.L # (same length and time)
|@ chosen 013D14 2 : the no-effect word, the same as at the first launch ($013C98)

        .section .at_013D4E,"ax"
at_013D4E:                                      | burst_child_create
        movea.w 10(%a4),%a3                     | the parent's block
        adda.l  #0x100000,%a3
at_013D58:                                      | burst_child_entry_013D58
        lea     0x142c6-0x13d5a(%pc),%a0        | burst_child_record
        jsr     0x121c0-0x13d5e(%pc)            | init_object_from_record
at_013D60:
        move.w  #0x109,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_013D70:
        move.l  32(%a3),32(%a4)                 | start at the parent's position
        move.l  36(%a3),36(%a4)
at_013D7C:                                      | burst_child_entry_013D7C
        move.l  #0x13d82,(%a4)                  | handler := burst_child_watch
at_013D82:                                      | burst_child_watch
        btst    #0,110(%a4)                     | the release frame
        beq.w   at_013DA2
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  #0xffff,128(%a3)                | the parent's burst_release
        move.l  #0x13da2,(%a4)                  | handler := burst_child_play
at_013DA2:                                      | burst_child_play
        btst    #7,126(%a4)                     | the animation has ended
        bne.w   at_013DBA
        jsr     0xe9f8.l                        | update_object
at_013DB2:
        jsr     0x24ee.l                        | add_object_to_display_list
at_013DB8:
        rts
at_013DBA:
        move.l  #0x1326,(%a4)                   | remove_task on the next turn
        rts
|@ chosen 013D64 4 : BSET #6 rather than ORI.B #$40 (same length and time)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 013D84 1 ignored : the unused high byte of the bit number word
|@ chosen 013DA4 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 013D4E 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
|@ chosen 013D8C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
