| The fighter selection's portrait tasks, one per roster entry, children of the scene task.
| Portrait n sets itself up from its own init record (at $01FDB0 + 14 x (n - 1)) with action n,
| keeps n as its entry, and from then on runs portrait_highlight_handler, which lights it
| (display byte +112 = 0) while either side's cursor is on its entry.
        .section .at_01FB72,"ax"
at_01FB72:                                      | portrait_task_1
        lea     (0x23c,%pc),%a0               | init record at $01FDB0
|@ decode 01FB72 "LEA $23C(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FB7C:
        move.w  #1,%d0                         | action 1
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FB8C:
        move.w  #1,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FB9A:                                      | portrait_task_2
        lea     (0x222,%pc),%a0               | init record at $01FDBE
|@ decode 01FB9A "LEA $222(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FBA4:
        move.w  #2,%d0                         | action 2
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FBB4:
        move.w  #2,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FBC2:                                      | portrait_task_3
        lea     (0x208,%pc),%a0               | init record at $01FDCC
|@ decode 01FBC2 "LEA $208(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FBCC:
        move.w  #3,%d0                         | action 3
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FBDC:
        move.w  #3,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FBEA:                                      | portrait_task_4
        lea     (0x1ee,%pc),%a0               | init record at $01FDDA
|@ decode 01FBEA "LEA $1EE(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FBF4:
        move.w  #4,%d0                         | action 4
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FC04:
        move.w  #4,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FC12:                                      | portrait_task_5
        lea     (0x1d4,%pc),%a0               | init record at $01FDE8
|@ decode 01FC12 "LEA $1D4(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FC1C:
        move.w  #5,%d0                         | action 5
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FC2C:
        move.w  #5,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FC3A:                                      | portrait_task_6
        lea     (0x1ba,%pc),%a0               | init record at $01FDF6
|@ decode 01FC3A "LEA $1BA(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FC44:
        move.w  #6,%d0                         | action 6
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FC54:
        move.w  #6,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FC62:                                      | portrait_task_7
        lea     (0x1a0,%pc),%a0               | init record at $01FE04
|@ decode 01FC62 "LEA $1A0(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FC6C:
        move.w  #7,%d0                         | action 7
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FC7C:
        move.w  #7,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FC8A:                                      | portrait_task_8
        lea     (0x186,%pc),%a0               | init record at $01FE12
|@ decode 01FC8A "LEA $186(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FC94:
        move.w  #8,%d0                         | action 8
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FCA4:
        move.w  #8,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FCB2:                                      | portrait_task_9
        lea     (0x16c,%pc),%a0               | init record at $01FE20
|@ decode 01FCB2 "LEA $16C(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FCBC:
        move.w  #9,%d0                         | action 9
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FCCC:
        move.w  #9,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FCDA:                                      | portrait_task_10
        lea     (0x152,%pc),%a0               | init record at $01FE2E
|@ decode 01FCDA "LEA $152(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FCE4:
        move.w  #10,%d0                         | action 10
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FCF4:
        move.w  #10,128(%a4)                    | portrait_entry
at_01FCFA:                                      | portrait_task_10_handler_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FD02:                                      | portrait_task_11
        lea     (0x138,%pc),%a0               | init record at $01FE3C
|@ decode 01FD02 "LEA $138(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FD0C:
        move.w  #11,%d0                         | action 11
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FD1C:
        move.w  #11,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FD2A:                                      | portrait_task_12
        lea     (0x11e,%pc),%a0               | init record at $01FE4A
|@ decode 01FD2A "LEA $11E(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FD34:
        move.w  #12,%d0                         | action 12
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FD44:
        move.w  #12,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts
at_01FD52:                                      | portrait_task_13
        lea     (0x104,%pc),%a0               | init record at $01FE58
|@ decode 01FD52 "LEA $104(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
at_01FD5C:
        move.w  #13,%d0                         | action 13
        bset    #6,127(%a4)                     | object_flags
        jsr     0xe9dc.l                        | set_object_action
at_01FD6C:
        move.w  #13,128(%a4)                    | portrait_entry
        move.l  #0x1fd7a,(%a4)                  | handler: portrait_highlight_handler
        rts

at_01FD7A:                                      | portrait_highlight_handler
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the scene
        move.b  #1,112(%a4)                     | dark unless a cursor is on it
        move.w  128(%a4),%d0                    | portrait_entry
        cmp.w   134(%a3),%d0                    | cursor_entry_1
        beq.w   at_01FD9E
        cmp.w   136(%a3),%d0                    | cursor_entry_2
        bne.w   at_01FDA2
at_01FD9E:
        clr.b   112(%a4)                        | lit
at_01FDA2:
        jsr     0xe9f8.l                        | update_object
at_01FDA8:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01FDAE:
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01FB82 1 ignored : the unused high byte of the bit number word
|@ chosen 01FBAA 1 ignored : the unused high byte of the bit number word
|@ chosen 01FBD2 1 ignored : the unused high byte of the bit number word
|@ chosen 01FBFA 1 ignored : the unused high byte of the bit number word
|@ chosen 01FC22 1 ignored : the unused high byte of the bit number word
|@ chosen 01FC4A 1 ignored : the unused high byte of the bit number word
|@ chosen 01FC72 1 ignored : the unused high byte of the bit number word
|@ chosen 01FC9A 1 ignored : the unused high byte of the bit number word
|@ chosen 01FCC2 1 ignored : the unused high byte of the bit number word
|@ chosen 01FCEA 1 ignored : the unused high byte of the bit number word
|@ chosen 01FD12 1 ignored : the unused high byte of the bit number word
|@ chosen 01FD3A 1 ignored : the unused high byte of the bit number word
|@ chosen 01FD62 1 ignored : the unused high byte of the bit number word
|@ chosen 01FD86 1 ignored : the unused high byte of the byte immediate word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01FD7A 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
