| The page slider object of the paged screen (priority $9010, a child of the sequence task) and
| its child (priority $9103). The slider follows the parent's page_phase (+134): $3456 a new page
| (it sets itself up from the record $02A0DA, takes its action from the table $029FA4 by the
| parent's page count (+130) and creates its child), $1234 it enters (X word -16 a pass down to
| 256), $2345 it leaves (-16 a pass; at -64 or less it marks slider_done (+128) and waits), $4567
| removes the waiting slider. The child shows an action on pages 4, 8 and 10 and follows the
| slider's X until the slider is done. The parent is $100000 plus the sign-extended link word +10.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E; remove_task $001326 as a handler.

        .section .at_029F42,"ax"
at_029F42:                                      | page_slider_wait
        movea.w 10(%a4),%a3                     | the sequence task
        adda.l  #0x100000,%a3
        cmpi.w  #0x4567,134(%a3)                | page_phase: the last slider page done
        beq.w   at_02A04C
        cmpi.w  #0x3456,134(%a3)                | a new page
        bne.w   at_029FA2
        clr.w   128(%a4)                        | slider_done
        lea     0x2a0da-0x29f66(%pc),%a0        | slider_init_record
        nop
        jsr     0x121c0.l                       | init_object_from_record
at_029F70:
        move.w  130(%a3),%d0                    | the parent's page count
        move.w  %d0,130(%a4)                    | slider_page_count
        add.w   %d0,%d0
        move.w  0x28(%pc,%d0.w),%d0             | slider_action_table
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_029F8A:
        lea     0x2a054-0x29f8c(%pc),%a6        | slider_child_start
        nop
        move.w  #0x9103,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_029F9C:
        move.l  #0x29fbe,(%a4)                  | page_slider_enter
at_029FA2:
        rts
|@ words 029F42 366C 000A D7FC 0010 0000 0C6B 4567 0086 6700 00F8 0C6B 3456 0086 6600 0044
|@ words 029F60 426C 0080 41FA 0174 4E71 4EB9 0001 21C0
|@ words 029F70 302B 0082 3940 0082 D040 303B 0028 08EC 0006 007F 4EB9 0000 E9DC
|@ words 029F8A 4DFA 00C8 4E71 3E3C 9103 2C0C 4EB9 0000 126E 28BC 0002 9FBE 4E75
|@ decode 029F7A "MOVE.W $28(PC,D0.W),D0"
|@ chosen 029F42 40 : the parent pointer as MOVEA.W and ADDA.L and the phase tests as CMPI.W on (d16,A3) (as in page_slider_hold), word branches (the removal store lies behind the hold, where it fills the space before $02A054), CLR.W, the record as a PC-relative LEA with the NOP of a forward reference
|@ chosen 029F70 20 : word moves, ADD.W for the doubling, the PC-indexed table read, BSET on the flags byte
|@ chosen 029F8A 12 : the child's address as a PC-relative LEA with the NOP of a forward reference, the word and long loads
|@ chosen 029F9C 8 : the immediate store of the next handler and its return

        .section .at_029FBE,"ax"
at_029FBE:                                      | page_slider_enter
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #0x1234,134(%a3)                | sliding in?
        bne.w   at_029FF0                       | no: neither moved nor shown
        subi.w  #16,32(%a4)                     | X word
        move.w  #256,%d0
        cmp.w   32(%a4),%d0
        bge.w   at_029FF2                       | arrived (signed)
        jsr     0xe9f8.l                        | update_object
at_029FEA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_029FF0:
        rts
at_029FF2:
        move.w  #256,32(%a4)                    | exactly 256; the fraction kept
        move.l  #0x29ffe,(%a4)                  | and its code at once
at_029FFE:                                      | page_slider_hold
        movea.w 10(%a4),%a3
at_02A002:
        adda.l  #0x100000,%a3
at_02A008:
        cmpi.w  #0x2345,134(%a3)                | sliding out?
        beq.w   at_02A020
        jsr     0xe9f8.l                        | update_object: shown at rest
at_02A018:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A01E:
        rts
at_02A020:                                      | the exit movement
        subi.w  #16,32(%a4)
        moveq   #-64,%d0
        cmp.w   32(%a4),%d0
        bge.w   at_02A03E                       | out (signed)
        jsr     0xe9f8.l                        | update_object
at_02A036:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A03C:
        rts
at_02A03E:
        move.w  #0xffff,128(%a4)                | slider_done
        move.l  #0x29f42,(%a4)                  | page_slider_wait
        rts
at_02A04C:                                      | the waiting slider's removal
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 029FBE 366C 000A D7FC 0010 0000 0C6B 1234 0086 6600 0020 046C 0010 0020 303C 0100 B06C 0020 6C00 0010
|@ words 029FE4 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 397C 0100 0020 28BC 0002 9FFE
|@ words 029FFE 366C 000A D7FC 0010 0000 0C6B 2345 0086 6700 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02A020 046C 0010 0020 70C0 B06C 0020 6C00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02A03E 397C FFFF 0080 28BC 0002 9F42 4E75 28BC 0000 1326 4E75
|@ inside 02A00A 02A008
|@ decode 02A00A "MOVE.L D5,$86(A1)"
|@ inside 02A02A 02A028
|@ decode 02A02A "ORI.B #$0,-(A0)"
|@ decode 02A02E "ORI.B #$B9,(A0)"
|@ decode 02A032 "ORI.B #$F8,D0"
|@ inside 02A038 02A036
|@ decode 02A038 "ORI.B #$EE,D0"
|@ chosen 029FBE 38 : the parent pointer as in page_slider_hold, the phase test as CMPI.W with a word branch to the RTS, SUBI.W of 16, the bound as MOVE.W #256,D0 and CMP.W (as the -64 bound), word branches
|@ chosen 029FF2 12 : immediate stores
|@ chosen 029FFE 4 : the parent link as MOVEA.W (its ADDA.L and compare are stated by the entries at $02A002 and $02A008)
|@ chosen 02A00E 2 : the branch's opcode as BEQ.W
|@ chosen 02A020 8 : the subtraction as SUBI.W, the bound as MOVEQ
|@ chosen 02A028 2 : the compare's opcode as CMP.W (d16,A4),D0
|@ chosen 02A03E 22 : the done flag and handlers as immediate stores, the waiting slider's removal placed here

at_02A054:                                      | slider_child_start
        movea.w 10(%a4),%a3                     | the slider
        adda.l  #0x100000,%a3
        lea     0x2a0da-0x2a060(%pc),%a0        | slider_init_record
        jsr     0x121c0.l                       | init_object_from_record
at_02A068:
        move.w  130(%a3),%d1                    | the slider's page count
        move.w  #0x81,%d0
        cmpi.w  #4,%d1
        beq.w   at_02A098
        move.w  #0x29,%d0
        cmpi.w  #8,%d1
at_02A080:
        beq.w   at_02A098
        move.w  #0x2a,%d0
        cmpi.w  #10,%d1
        beq.w   at_02A098
        move.l  #0x1326,(%a4)                   | no action on this page: remove_task
        rts
at_02A098:
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_02A0A4:
        move.l  #0x2a0ac,(%a4)                  | slider_child_follow
at_02A0AA:
        rts
at_02A0AC:                                      | slider_child_follow
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
at_02A0B6:
        tst.w   128(%a3)                        | the slider's slider_done
        bne.w   at_02A0D2
        move.l  32(%a3),32(%a4)                 | its whole X position
        jsr     0xe9f8.l                        | update_object
at_02A0CA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_02A0D0:
        rts
at_02A0D2:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 02A054 366C 000A D7FC 0010 0000 41FA 007A 4EB9 0001 21C0
|@ words 02A068 322B 0082 303C 0081 0C41 0004 6700 0022 303C 0029 0C41 0008 6700 0016 303C 002A 0C41 000A 6700 000A
|@ words 02A090 28BC 0000 1326 4E75 08EC 0006 007F 4EB9 0000 E9DC 28BC 0002 A0AC 4E75
|@ words 02A0AC 366C 000A D7FC 0010 0000 4A6B 0080 6600 0016 296B 0020 0020 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 02A0D2 28BC 0000 1326 4E75
|@ inside 02A076 02A074
|@ decode 02A076 "ORI.B #$3C,-(A2)"
|@ decode 02A07A "ORI.B #$41,$8(A1)"
|@ inside 02A092 02A090
|@ decode 02A092 "ORI.B #$26,D0"
|@ inside 02A0A0 02A09E
|@ decode 02A0A0 "ORI.B #$DC,D0"
|@ inside 02A0C2 02A0BE
|@ decode 02A0C2 "ORI.B #$B9,-(A0)"
|@ decode 02A0C6 "ORI.B #$F8,D0"
|@ inside 02A0D4 02A0D2
|@ decode 02A0D4 "ORI.B #$26,D0"
|@ chosen 02A054 14 : the parent pointer as in the slider, the record as a PC-relative LEA (a backward reference)
|@ chosen 02A068 14 : the page count into D1, the action as MOVE.W #,D0 (its low byte stated by the decode at $02A076), the compare as CMPI.W
|@ chosen 02A080 16 : the second and third choices in the forms of the first
|@ chosen 02A098 6 : BSET on the flags byte
|@ chosen 02A0AC 18 : the parent pointer, the test as TST.W with a word branch to the removal store
