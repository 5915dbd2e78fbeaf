| start_scene_sets_32_34: flow_progress ($10562A) 12, 13 or 14 selects scene set 32, 33 or 34;
| the set's number goes into palette_set_number ($105698), then its bit 15 is set (two word
| writes), and the set's master is created with priority $8000 and the caller as parent. Any
| other progress value returns at once. Services: create_task $00126E.

        .section .at_0240E0,"ax"
at_0240E0:                                      | start_scene_sets_32_34
        cmpi.w  #12,-0x29d6(%a5)                | flow_progress
        beq.w   at_024100
        cmpi.w  #13,-0x29d6(%a5)
        beq.w   set_33
        cmpi.w  #14,-0x29d6(%a5)
        beq.w   set_34
        rts
at_024100:                                      | scene set 32
        move.w  #0x20,-0x2968(%a5)              | palette_set_number
at_024106:
        ori.w   #0x8000,-0x2968(%a5)
        lea     0x24160-0x2410e(%pc),%a6        | set32_master_start
        nop
at_024112:
        move.w  #0x8000,%d7
at_024116:
        move.l  %a4,%d6                         | the caller is the parent
        jsr     0x126e.l                        | create_task, not tested
at_02411E:
        rts
set_33:
        move.w  #0x21,-0x2968(%a5)
        ori.w   #0x8000,-0x2968(%a5)
        lea     0x24662-0x2412e(%pc),%a6        | the set-33 master
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02413E:
        rts
set_34:
        move.w  #0x22,-0x2968(%a5)
        ori.w   #0x8000,-0x2968(%a5)
        lea     0x252b6-0x2414e(%pc),%a6        | the set-34 master
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_02415E:
        rts
|@ words 0240E0 0C6D 000C D62A 6700 0018 0C6D 000D D62A 6700 002E 0C6D 000E D62A 6700 0044 4E75
|@ words 024100 3B7C 0020 D698 006D 8000 D698 4DFA 0052 4E71 3E3C 8000 2C0C 4EB9 0000 126E 4E75
|@ words 024120 3B7C 0021 D698 006D 8000 D698 4DFA 0534 4E71 3E3C 8000 2C0C 4EB9 0000 126E 4E75
|@ words 024140 3B7C 0022 D698 006D 8000 D698 4DFA 1168 4E71 3E3C 8000 2C0C 4EB9 0000 126E 4E75
|@ inside 024102 024100
|@ decode 024102 "ORI.B #$98,-(A0)"
|@ inside 024104 024100
|@ decode 024104 "ADD.L (A0)+,D3"
|@ inside 024154 024152
|@ decode 024154 "OR.B D0,D0"
|@ chosen 0240E0 30 : CMPI.W on the A5-relative word with word branches to the branches, RTS
|@ chosen 024100 2 : the opcode of the word store (its operands are fixed by the words taken as ORI.B and ADD.L)
|@ chosen 024106 24 : ORI.W for bit 15 (a word write), the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 024120 24 : the same store, ORI.W and creation step for set 33
|@ chosen 024140 20 : the same store, ORI.W, LEA and NOP for set 34, the opcode of the priority load (its immediate is fixed by the word taken as OR.B)
|@ chosen 024156 2 : MOVE.L A4,D6
