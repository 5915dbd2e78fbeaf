| The afterimage chain (task type ZANZO): up to eight copies of a fighter, each a task whose
| parent is the fighter (copy 1) or the copy in front. A copy takes its look from its record,
| stands at its parent's place for its delay, then replays its parent's samples that many
| frames late and creates the next copy; it ends at once on the player's end test or
| afterimage_aux 1, winds up when afterimage_aux is 2 (copy 1) or the copy in front has ended,
| and freezes while bit 7 of the fighter's byte +206 is set.
| Also here: the sample ring (record and apply) and the control tests the states ask each frame.
| Copy fields: +128 delay countdown, +129 wind-up countdown, +130 copy index, +131 copy count,
| +132/+134 ring read/write index, +136 linked fighter, +140 end signal, +141 follow action,
| +142/+143 cue bytes, +144 the ring (8 samples of 12 bytes).
| Globals by player (the fighter's byte +136): afterimage_state $108A4C, afterimage_record_table
| $108A50, afterimage_aux $108A60, afterimage_routine $108A64.
| Services: set_task_handler $0012E8, remove_task $001326, create_task $00126E,
| add_object_to_display_list $0024EE, set_object_action $00E9DC, update_object $00E9F8;
| depth_scale_table $00EEDD.
| Conditional branches are word branches throughout, also over a lone RTS.

| The first handlers: the tag, D0 := copy index, the parent, the linked fighter, then the set-up
| call shared at $042E2A. The tag immediates and displacements are entered as code at copies 1,
| 4 and 7.
        .section .at_042C0A,"ax"
at_042C0A:                                      | afterimage_task_start
        move.l  #0x205a616e,24(%a4)             | " Zan"
        move.l  #0x7a6f2031,28(%a4)             | "zo 1"
at_042C1A:
        moveq   #0,%d0
        movea.w 10(%a4),%a3                     | the parent: the fighter
        adda.l  #0x100000,%a3
        move.l  %a3,136(%a4)
at_042C2A:
        bra.w   at_042E2A
at_042C2E:                                      | afterimage_task_start_2
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2032,28(%a4)             | "zo 2"
        moveq   #1,%d0
        movea.w 10(%a4),%a3                     | the copy in front
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)               | its linked fighter
        bra.w   at_042E2A
at_042C54:                                      | afterimage_task_start_3
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2033,28(%a4)
        moveq   #2,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
at_042C7A:                                      | afterimage_task_start_4
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2034,28(%a4)
at_042C8A:
        moveq   #3,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
at_042CA0:                                      | afterimage_task_start_5
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2035,28(%a4)
        moveq   #4,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
at_042CBC:
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
at_042CC6:                                      | afterimage_task_start_6
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2036,28(%a4)
        moveq   #5,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
at_042CEC:                                      | afterimage_task_start_7
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2037,28(%a4)
at_042CFC:
        moveq   #6,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
at_042D12:                                      | afterimage_task_start_8
        move.l  #0x205a616e,24(%a4)
        move.l  #0x7a6f2038,28(%a4)
        moveq   #7,%d0
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.l  136(%a3),136(%a4)
        bra.w   at_042E2A
|@ chosen 042C1A 2 : D0 := 0 by MOVEQ (CLR.L is as long)
|@ chosen 042C1C 10 : the parent's address as MOVEA.W and ADDA.L #$100000
|@ chosen 042C2C 2 : the branch to the shared set-up call at $042E2A
|@ chosen 042C40 10 : the parent's address as MOVEA.W and ADDA.L #$100000
|@ chosen 042C52 2 : the branch to the shared set-up call
|@ chosen 042C66 10 : the parent's address
|@ chosen 042C78 2 : the branch to the shared set-up call
|@ chosen 042C8C 10 : the parent's address
|@ chosen 042C9E 2 : the branch to the shared set-up call
|@ chosen 042CB2 10 : the parent's address
|@ chosen 042CC4 2 : the branch to the shared set-up call
|@ chosen 042CD8 10 : the parent's address
|@ chosen 042CEA 2 : the branch to the shared set-up call
|@ chosen 042CFE 10 : the parent's address
|@ chosen 042D10 2 : the branch to the shared set-up call
|@ chosen 042D24 10 : the parent's address
|@ chosen 042D36 2 : the branch to the shared set-up call
| The tag words entered as code.
|@ inside 042C0C 042C0A
|@ decode 042C0C "MOVEA.L (A2)+,A0"
|@ decode 042C0E "BSR.S $042C7E"
|@ inside 042C10 042C0A
|@ decode 042C10 "ORI.B #$7C,(A0)+"
|@ decode 042C14 "MOVEQ #111,D5"
|@ decode 042C16 "MOVE.L $1C(A1,D0.W),D0"
|@ inside 042C7E 042C7A
|@ decode 042C7E "BSR.S $042CEE"
|@ inside 042C80 042C7A
|@ decode 042C80 "ORI.B #$7C,(A0)+"
|@ decode 042C84 "MOVEQ #111,D5"
|@ decode 042C86 "MOVE.L $1C(A4,D0.W),D0"
|@ inside 042CEE 042CEC
|@ decode 042CEE "MOVEA.L (A2)+,A0"
|@ decode 042CF0 "BSR.S $042D60"
|@ inside 042CF2 042CEC
|@ decode 042CF2 "ORI.B #$7C,(A0)+"
|@ decode 042CF6 "MOVEQ #111,D5"
|@ decode 042CF8 "MOVE.L $1C(A7,D0.W),D0"
        | $042D38-$042D39: no entry reaches these words, left unplaced

| init_afterimage_from_record: A3 = parent, D0 = copy index (long 0-7).
        .section .at_042D3A,"ax"
at_042D3A:                                      | init_afterimage_from_record
        move.w  32(%a3),32(%a4)                 | the integer words of the position
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  88(%a3),88(%a4)                 | facing
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
at_042D5E:
        clr.l   68(%a4)
at_042D62:
        clr.l   72(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.w   132(%a4)                        | ring read index
        clr.w   134(%a4)                        | ring write index
        clr.b   140(%a4)                        | end signal
        clr.b   141(%a4)                        | follow action
        clr.w   142(%a4)                        | cue bytes
        move.b  %d0,130(%a4)                    | copy index
        moveq   #0,%d1
        moveq   #0,%d2
        movea.l 136(%a4),%a2                    | the linked fighter
        move.b  136(%a2),%d1                    | its player
        lea     0x108a4c.l,%a0                  | afterimage_state
        move.b  0(%a0,%d1.w),%d2
        cmpi.b  #8,%d2
        ble.w   at_042DA6
        moveq   #8,%d2                          | eight copies at most
at_042DA6:
        move.b  %d2,131(%a4)                    | copy count
        lsl.w   #2,%d1
        lea     0x108a50.l,%a0                  | afterimage_record_table
        movea.l 0(%a0,%d1.w),%a0
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 0(%a0,%d0.w),%a0                | this copy's record
        move.w  (%a0)+,%d0                      | kind
        cmpi.w  #0xffff,%d0
        bne.w   at_042DCC
        move.w  16(%a2),%d0                     | the fighter's own
at_042DCC:
        move.w  %d0,16(%a4)
        move.w  (%a0)+,90(%a4)                  | display attribute
        move.w  (%a0)+,114(%a4)                 | scale
        move.w  (%a0)+,%d0                      | action
        cmpi.w  #0xffff,%d0
        bne.w   at_042DEC
at_042DE2:
        move.b  #0xff,141(%a4)                  | follow the parent's action
        move.w  96(%a3),%d0
at_042DEC:
        move.b  (%a0)+,116(%a4)                 | display flags
        move.b  (%a0)+,117(%a4)                 | sprite mode
        move.b  (%a0)+,128(%a4)                 | delay
        move.b  128(%a4),129(%a4)
        move.b  (%a0),112(%a4)                  | sprite attribute
        cmpi.b  #0xff,(%a0)
        bne.w   at_042E16
at_042E0A:
        move.b  112(%a3),112(%a4)               | the parent's, bit 0 only
        andi.b  #1,112(%a4)
at_042E16:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042E22:
        jsr     0xe9f8.l                        | update_object
at_042E28:
        rts
at_042E2A:                                      | the first handlers' set-up call
        jsr     0x42d3a.l                       | init_afterimage_from_record
|@ chosen 042D6E 20 : the clears of the ring indices, the end and follow bytes and the cue word as CLR.W, CLR.B and CLR.W
|@ chosen 042D82 96 : the copy index store, the player lookups of the copy count (clamped by CMPI.B and BLE.W) and of the record, the record's kind and action tests as CMPI.W #$FFFF with BNE.W
|@ chosen 042E2A 6 : the shared set-up call as JSR absolute long
|@ chosen 042E16 4 : bit 6 set by BSET (ORI.B #$40 is as long)
|@ chosen 042E02 8 : the sprite attribute's $FF test as CMPI.B on the record byte with BNE.W (on +112 with a short branch is as long)
| The clears entered as code: ORI.W #$42AC,D4, then the displacement $0048, no instruction.
|@ inside 042D60 042D5E
|@ decode 042D60 "ORI.W #$42AC,D4"
|@ words 042D62 42AC 0048
| The words that the spawner decodes of the series-A emitter branch into.
|@ words 042DE2 197C 00FF 008D
|@ words 042DF4 1958 0080 196C 0080 0081 1950 0070
|@ words 042E1C 4EB9 0000 E9DC

| The delay state: the per-frame tests, a sample recorded, the delay counted down; while it
| runs the copy stands at its set-up place with the depth scale of its own pos_y; when it has
| run out the copy replays its first sample and creates the next copy.
at_042E30:                                      | install of the delay state
        move.l  #0x42e36,(%a4)
at_042E36:                                      | afterimage_delay_handler
        bsr.w   at_04308C                       | run_afterimage_end_test
at_042E3A:
        bne.w   at_043124                       | the end tail
        bsr.w   at_0430A4                       | test_afterimage_aux_one
at_042E42:
        beq.w   at_043124
        bsr.w   at_0430BA                       | check_owner_or_player_state
at_042E4A:
        bne.w   at_0430F2                       | wind up
        bsr.w   at_043032                       | set_handler_if_linked_flag
at_042E52:
        bne.w   at_043054                       | pause
        bsr.w   at_042F94                       | record_owner_afterimage_sample
at_042E5A:
        subq.b  #1,128(%a4)
        bge.w   at_042E9A                       | still waiting
        bsr.w   at_042FDA                       | apply_afterimage_sample
at_042E66:
        jsr     0xe9f8.l                        | update_object
at_042E6C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042E72:
        move.l  #0x42f5c,(%a4)                  | the follow state from the next turn
        move.b  131(%a4),%d0
        moveq   #0,%d1
        move.b  130(%a4),%d1
        subq.b  #1,%d0
        cmp.b   %d1,%d0
        bgt.w   at_042E8C                       | the chain is not complete
        rts
at_042E8C:
        .word   0x41fa, (0x42eba-0x42e8e)&0xffff | lea afterimage_spawn_table(pc),a0
        add.w   %d1,%d1
        add.w   %d1,%d1
        adda.l  %d1,%a0
        movea.l (%a0),%a0
        jmp     (%a0)                           | the spawner returns to the task loop
at_042E9A:
        move.w  36(%a4),%d0
        subi.w  #8,%d0
        moveq   #0,%d1
        movea.l #0xeedd,%a0                     | depth_scale_table
        adda.l  %d0,%a0
        move.b  (%a0),%d1
        move.w  %d1,114(%a4)
        jsr     0x24ee.l                        | add_object_to_display_list
at_042EB8:
        rts
|@ decode 042E8C "LEA $2C(PC),A0"
|@ chosen 042E78 62 : the chain test and the waiting path, which no stated address divides: the loads, D1 cleared by MOVEQ, the decrement by SUBQ.B, a word branch over a lone RTS, the spawn table PC-relative with 4 x the index by ADD.W, the depth by SUBI.W #8 and MOVEA.L #$0000EEDD with ADDA.L, the display call by absolute long
|@ decode 042E32 "ORI.B #$36,D4"
|@ inside 042E32 042E30

| afterimage_spawn_table, entered as code too: eight ORI.B #imm,D4, then the first spawner.
at_042EBA:
        .long   0x42eda, 0x42eec, 0x42efe, 0x42f10, 0x42f22, 0x42f34, 0x42f46, 0x42f58
|@ decode 042EBA "ORI.B #$DA,D4"
|@ decode 042EBE "ORI.B #$EC,D4"
|@ decode 042EC2 "ORI.B #$FE,D4"
|@ decode 042EC6 "ORI.B #$10,D4"
|@ decode 042ECA "ORI.B #$22,D4"
|@ decode 042ECE "ORI.B #$34,D4"
|@ decode 042ED2 "ORI.B #$46,D4"
|@ decode 042ED6 "ORI.B #$58,D4"

| The spawners: the next copy's first handler, priority $6000, this copy as parent.
at_042EDA:                                      | spawn_afterimage_2
        .word   0x4dfa, (0x42c2e-0x42edc)&0xffff | lea afterimage_task_start_2(pc),a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_042EEA:
        rts
at_042EEC:                                      | spawn_afterimage_3
        .word   0x4dfa, (0x42c54-0x42eee)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042EFC:
        rts
at_042EFE:                                      | spawn_afterimage_4
        .word   0x4dfa, (0x42c7a-0x42f00)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042F0E:
        rts
at_042F10:                                      | spawn_afterimage_5
        .word   0x4dfa, (0x42ca0-0x42f12)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042F20:
        rts
at_042F22:                                      | spawn_afterimage_6
        .word   0x4dfa, (0x42cc6-0x42f24)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042F32:
        rts
at_042F34:                                      | spawn_afterimage_7
        .word   0x4dfa, (0x42cec-0x42f36)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042F44:
        rts
at_042F46:                                      | spawn_afterimage_8
        .word   0x4dfa, (0x42d12-0x42f48)&0xffff
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_042F56:
        rts
at_042F58:                                      | the last copy spawns nothing
        rts
|@ decode 042EDA "LEA -$2AE(PC),A6"
|@ decode 042EEC "LEA -$29A(PC),A6"
|@ decode 042EFE "LEA -$286(PC),A6"
|@ decode 042F10 "LEA -$272(PC),A6"
|@ decode 042F22 "LEA -$25E(PC),A6"
|@ decode 042F34 "LEA -$24A(PC),A6"
|@ decode 042F46 "LEA -$236(PC),A6"
|@ chosen 042EDA 2 : the first handler's address PC-relative, create_task by absolute long
|@ chosen 042EE4 2 : create_task by absolute long
|@ chosen 042EEC 2 : the first handler's address PC-relative
|@ chosen 042EF6 2 : create_task by absolute long
|@ chosen 042EFE 2 : the first handler's address PC-relative
|@ chosen 042F08 2 : create_task by absolute long
|@ chosen 042F10 2 : the first handler's address PC-relative
|@ chosen 042F1A 2 : create_task by absolute long
|@ chosen 042F22 2 : the first handler's address PC-relative
|@ chosen 042F2C 2 : create_task by absolute long
|@ chosen 042F34 2 : the first handler's address PC-relative
|@ chosen 042F3E 2 : create_task by absolute long
|@ chosen 042F46 2 : the first handler's address PC-relative
|@ chosen 042F50 2 : create_task by absolute long
        | $042F5A-$042F5B: no entry reaches these words, left unplaced

| The follow state: the per-frame tests, record, apply, animate, draw.
        .section .at_042F5C,"ax"
at_042F5C:                                      | afterimage_follow_handler
        .word   0x6100, (0x4308c-0x42f5e)&0xffff | bsr.w run_afterimage_end_test
at_042F60:
        .word   0x6600, (0x43124-0x42f62)&0xffff | bne.w the end tail
        .word   0x6100, (0x430a4-0x42f66)&0xffff | bsr.w test_afterimage_aux_one
at_042F68:
        .word   0x6700, (0x43124-0x42f6a)&0xffff | beq.w the end tail
        .word   0x6100, (0x430ba-0x42f6e)&0xffff | bsr.w check_owner_or_player_state
at_042F70:
        .word   0x6600, (0x430f2-0x42f72)&0xffff | bne.w wind up
        .word   0x6100, (0x43032-0x42f76)&0xffff | bsr.w set_handler_if_linked_flag
at_042F78:
        .word   0x6600, (0x43054-0x42f7a)&0xffff | bne.w pause
        .word   0x6100, (0x42f94-0x42f7e)&0xffff | bsr.w record_owner_afterimage_sample
at_042F80:
        .word   0x6100, (0x42fda-0x42f82)&0xffff | bsr.w apply_afterimage_sample
at_042F84:
        jsr     0xe9f8.l                        | update_object
at_042F8A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_042F90:
        rts
|@ decode 042F5C "BSR.W $04308C"
|@ decode 042F60 "BNE.W $043124"
|@ decode 042F64 "BSR.W $0430A4"
|@ decode 042F68 "BEQ.W $043124"
|@ decode 042F6C "BSR.W $0430BA"
|@ decode 042F70 "BNE.W $0430F2"
|@ decode 042F74 "BSR.W $043032"
|@ decode 042F78 "BNE.W $043054"
|@ decode 042F7C "BSR.W $042F94"
|@ decode 042F80 "BSR.W $042FDA"
        | $042F92-$042F93: no entry reaches these words, left unplaced

| record_owner_afterimage_sample: the parent's position words, scale, action and facing into the
| ring entry at the write index; the index advances modulo 8.
        .section .at_042F94,"ax"
at_042F94:                                      | record_owner_afterimage_sample
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        lea     144(%a4),%a0                    | the ring
        moveq   #0,%d0
        move.w  134(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  %d0,%d1                         | 4 x index
        add.w   %d0,%d0
        add.w   %d1,%d0                         | 12 x index
        adda.l  %d0,%a0
        move.w  32(%a3),(%a0)+
        move.w  36(%a3),(%a0)+
        move.w  40(%a3),(%a0)+
        move.w  114(%a3),(%a0)+
        move.w  96(%a3),(%a0)+
        move.b  88(%a3),(%a0)
        addq.w  #1,134(%a4)
        andi.w  #7,134(%a4)
        rts
|@ chosen 042F94 68 : the recorder's forms: the parent's address, the ring entry's address from 4 x and 12 x the index by ADD.W, the copies through (A0)+, ADDQ.W and ANDI.W on the index
        | $042FD8-$042FD9: no entry reaches these words, left unplaced

| apply_afterimage_sample: the entry at the read index into the copy's own fields, the index
| advances modulo 8; a copy that follows its parent's action starts a changed one.
        .section .at_042FDA,"ax"
at_042FDA:                                      | apply_afterimage_sample
        lea     144(%a4),%a0
        moveq   #0,%d0
        move.w  132(%a4),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  %d0,%d1
        add.w   %d0,%d0
        add.w   %d1,%d0
        adda.l  %d0,%a0
        move.w  (%a0)+,32(%a4)
        move.w  (%a0)+,36(%a4)
        move.w  (%a0)+,40(%a4)
        move.w  (%a0)+,114(%a4)
at_043000:
        move.w  (%a0)+,%d0                      | the action
at_043002:
        move.b  (%a0),88(%a4)
at_043006:
        addq.w  #1,132(%a4)
        andi.w  #7,132(%a4)
at_043010:
        tst.b   141(%a4)
        bne.w   at_04301A
        rts
at_04301A:
        cmp.w   96(%a4),%d0
        bne.w   at_043024
        rts
at_043024:
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_043030:
        rts
|@ chosen 042FDA 38 : the entry's address as in the recorder, the copies through (A0)+
|@ chosen 043010 26 : the follow and unchanged-action tests, each a BNE.W over a lone RTS
|@ inside 04302C 04302A
|@ decode 04302C "ORI.B #$DC,D0"

| set_handler_if_linked_flag: while bit 7 of the fighter's byte +206 is set, the pause entry
| through set_task_handler (the current handler waits in +12) and Z clear.
        .section .at_043032,"ax"
at_043032:                                      | set_handler_if_linked_flag
        movea.l 136(%a4),%a2
        btst    #7,206(%a2)
at_04303C:
        bne.w   at_043042
        rts
at_043042:
        move.l  #0x43054,%d0                    | the pause entry
        move.l  (%a4),%d1                       | the state to come back to
        jsr     0x12e8.l                        | set_task_handler
at_043050:
        moveq   #1,%d0
        rts
|@ chosen 04303C 18 : the branch over a lone RTS, the handler read as (A4), set_task_handler by absolute long

| The paused state: the first three tests, the saved state back once bit 7 has cleared, drawn only.
at_043054:                                      | install of the paused state
        move.l  #0x4305a,(%a4)
at_04305A:                                      | afterimage_paused_handler
        bsr.w   at_04308C
at_04305E:
        bne.w   at_043124
        bsr.w   at_0430A4
at_043066:
        beq.w   at_043124
        bsr.w   at_0430BA
at_04306E:
        bne.w   at_0430F2
        movea.l 136(%a4),%a2
        btst    #7,206(%a2)
        bne.w   at_043084
        move.l  12(%a4),(%a4)                   | the saved state from the next turn
at_043084:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04308A:
        rts
|@ chosen 04307C 12 : the test's BNE.W, the restore as MOVE.L 12(A4),(A4) and the display call by absolute long (a short branch or JSR.W with a longer restore is as long)

| run_afterimage_end_test: a jump to the player's end test in afterimage_routine; it returns
| to this routine's caller.
at_04308C:                                      | run_afterimage_end_test
        movea.l 136(%a4),%a2
        moveq   #0,%d0
        move.b  136(%a2),%d0
        lsl.w   #2,%d0
        lea     0x108a64.l,%a0                  | afterimage_routine
        movea.l 0(%a0,%d0.w),%a0
        jmp     (%a0)
|@ chosen 043090 2 : D0 cleared by MOVEQ
|@ chosen 043097 1 : the word shift as LSL.W (ASL.W is as long)
|@ chosen 043098 10 : the table by absolute long and an indexed load

| test_afterimage_aux_one: Z set when afterimage_aux of the player is 1.
at_0430A4:                                      | test_afterimage_aux_one
        movea.l 136(%a4),%a2
        moveq   #0,%d0
        move.b  136(%a2),%d0
        lea     0xa60(%a5),%a0                  | afterimage_aux
        cmpi.b  #1,0(%a0,%d0.w)
        rts
|@ chosen 0430A8 2 : D0 cleared by MOVEQ

| check_owner_or_player_state: Z clear to wind up. Copies 2-8: the copy in front has ended;
| copy 1: afterimage_aux of the player is 2 (D0 := 1).
at_0430BA:                                      | check_owner_or_player_state
        tst.b   130(%a4)
        beq.w   at_0430D2                       | copy 1
        movea.w 10(%a4),%a3                     | the copy in front
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        rts
at_0430D2:
        movea.l 136(%a4),%a2
        moveq   #0,%d0
        move.b  136(%a2),%d0
        lea     0xa60(%a5),%a0                  | afterimage_aux
        cmpi.b  #2,0(%a0,%d0.w)
        bne.w   at_0430EE
        moveq   #1,%d0
        rts
at_0430EE:
        moveq   #0,%d0
        rts
|@ inside 0430BC 0430BA
|@ decode 0430BC "ORI.L #$67000012,D2"
|@ chosen 0430C2 10 : the parent's address as MOVEA.W and ADDA.L #$100000
|@ chosen 0430D2 32 : the first copy's test: MOVEA.L, MOVEQ, the A5-relative table, CMPI.B, BNE.W with two MOVEQ returns

| The wind-up: the state switch, then record, apply, animate, draw and count down +129; once
| it has run out the copy signals its end and is removed on its next turn.
at_0430F2:
        move.l  #0x430f8,(%a4)
at_0430F8:                                      | afterimage_collapse_handler
        bsr.w   at_042F94                       | record_owner_afterimage_sample
at_0430FC:
        bsr.w   at_042FDA                       | apply_afterimage_sample
at_043100:
        jsr     0xe9f8.l                        | update_object
at_043106:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04310C:
        subq.b  #1,129(%a4)
        blt.w   at_043116
        rts
at_043116:
        move.b  #1,140(%a4)                     | ended
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ chosen 04310C 24 : the countdown by SUBQ.B with BLT.W over a lone RTS, the end byte and the handler stores
| The end tail of the three states.
at_043124:
        move.b  #1,140(%a4)                     | ended
        move.l  #0x1326,(%a4)                   | remove_task
        jsr     0xe9f8.l                        | update_object
at_043136:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04313C:
        rts
        | $04313E-$04315F: no entry reaches these words, left unplaced

| The two end tests that fighter blocks store in afterimage_routine, with A2 = the fighter.
        .section .at_043160,"ax"
at_043160:                                      | afterimage_end_on_fighter_state
        tst.b   140(%a2)
        beq.w   at_04316A
        rts
at_04316A:
        move.l  202(%a2),%d0
        andi.l  #0xff18,%d0
        rts
at_043176:                                      | afterimage_no_end_test
        moveq   #0,%d0
        rts
|@ chosen 043160 8 : the fighter's byte test with a BEQ.W over a lone RTS
|@ chosen 04316E 2 : the mask by ANDI.L (AND.L # is as long)
|@ chosen 043176 2 : D0 := 0 by MOVEQ (CLR.L is as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 042DE4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 042E12 1 ignored : the unused high byte of the byte immediate word
|@ chosen 043038 1 ignored : the unused high byte of the bit number word
|@ chosen 043078 1 ignored : the unused high byte of the bit number word
|@ chosen 0430B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 043126 1 ignored : the unused high byte of the byte immediate word
