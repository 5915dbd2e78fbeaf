| The message overlay of a talking figure (its parent) and, for figure row 11, its tile-pair task.
| The overlay plays the action of the parent's row (word table $023A98; 0 closes it at once)
| once each time it finds the parent's message status (+130) at 1, displayed on the figure; on
| -1 it clears that status, blanks the 2 x 1 text-layer area at $72E9 and removes itself.
| The tile-pair task claims palette key 15 with $0B10 raised by scene_fighter_flags ($10569E,
| low byte only), waits one frame and prints the two tiles at $0240DD with attribute $FC at $72E9.
| Init record $023B64 (ROM data). Services: create_task $00126E, init_object_from_record $0121C0,
| set_object_action $00E9DC, update_object $00E9F8, add_object_to_display_list $0024EE,
| queue_fill_blank $001A00, claim_palette_slot $072EFE, task_wait_frames $0012FC, queue_text
| $001686, remove_task $001326.

        .section .at_023A40,"ax"
at_023A40:                                      | talker_message_overlay_start
        movea.w 10(%a4),%a3                     | the parent
        adda.l  #0x100000,%a3
        cmpi.w  #11,128(%a3)                    | figure row 11 has a tile pair
        bne.s   at_023A64
        lea     0x24096-0x23a54(%pc),%a6        | talker_tile_pair_task
        nop
        move.w  #0x9fff,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task, not tested
at_023A64:
        lea     0x23b64-0x23a66(%pc),%a0        | the init record
        jsr     0x121c0.l                       | init_object_from_record
at_023A6E:
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
at_023A78:
        move.b  88(%a3),88(%a4)                 | facing_flags
        move.b  112(%a3),112(%a4)
        move.w  128(%a3),%d0                    | the parent's figure row
        add.w   %d0,%d0
        move.w  0x23a98-0x23a8c(%pc,%d0.w),%d0
        move.w  %d0,128(%a4)                    | the overlay's action
        beq.w   closing
        .word   0x602a                          | bra.s $023AC2: wait, over the table
|@ words 023A40 366C 000A D7FC 0010 0000 0C6B 000B 0080 6612 4DFA 0642 4E71 3E3C 9FFF 2C0C 4EB9 0000 126E
|@ words 023A64 41FA 00FE 4EB9 0001 21C0 366C 000A D7FC 0010 0000 196B 0058 0058 196B 0070 0070
|@ words 023A84 302B 0080 D040 303B 000C 3940 0080 6700 00B2 602A
|@ decode 023A96 "BRA.S $023AC2"
|@ inside 023A74 023A72
|@ decode 023A74 "ORI.B #$00,(A0)"
|@ chosen 023A40 36 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BNE.S past the creation, the creation step (PC-relative A6, a NOP, MOVE.W # into D7, MOVE.L A4,D6)
|@ chosen 023A64 4 : a PC-relative LEA of the init record
|@ chosen 023A6E 6 : the parent link as MOVEA.W and the ADDA.L's opcode and high immediate word (its low word is fixed by the word taken as ORI.B)
|@ chosen 023A78 32 : memory-to-memory byte moves, MOVE.W, ADD.W and a PC-relative indexed read of the table that follows, MOVE.W into +128, BEQ.W to the closing, BRA.S over the table

| $023A98-$023AC1: the overlay's actions by figure row, ROM data.

        .section .at_023AC2,"ax"
at_023AC2:                                      | talker_message_overlay_wait
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #1,130(%a3)                     | a page is being typed
        bne.w   wait_not_typing
        move.w  128(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_023AE6:
        move.l  #0x23aec,(%a4)                  | talker_message_overlay_play, run now
at_023AEC:                                      | talker_message_overlay_play
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | the position's integer parts
        move.w  36(%a3),36(%a4)
        move.w  40(%a3),40(%a4)
        move.b  116(%a3),116(%a4)               | display_flags
        move.b  114(%a3),114(%a4)               | the scale's first byte only
        jsr     0xe9f8.l                        | update_object
at_023B1A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_023B20:
        btst    #7,126(%a4)                     | anim_flags: the action has ended
        bne.w   at_023B3E
        rts
|@ words 023AC2 366C 000A D7FC 0010 0000 0C6B 0001 0082 6600 0060 302C 0080 08EC 0006 007F 4EB9 0000 E9DC
|@ words 023AE6 28BC 0002 3AEC 366C 000A D7FC 0010 0000 396B 0020 0020 396B 0024 0024 396B 0028 0028
|@ words 023B08 196B 0074 0074 196B 0072 0072 4EB9 0000 E9F8 4EB9 0000 24EE 082C 0007 007E 6600 0016 4E75
|@ inside 023B04 023B02
|@ decode 023B04 "ORI.B #$28,$196B(A0)"
|@ decode 023B0A "ORI.W #$0074,$6B(A4,D1.L)"
|@ decode 023B10 "ORI.W #$0072,-$47(A2,D4.L)"
|@ decode 023B16 "ORI.B #$F8,D0"
|@ chosen 023AC2 30 : the parent link as MOVEA.W and ADDA.L, CMPI.W on d16(A3), BNE.W to the other tests, MOVE.W for the action, BSET for bit 6
|@ chosen 023AE6 30 : the handler store, the parent link as MOVEA.W and ADDA.L, the opcode of the first position copy (its displacements and the copies after it are fixed by the words taken as ORIs)
|@ chosen 023B20 12 : BTST #7, BNE.W to the handler store, RTS

| $023B2C-$023B33: no path runs these words.

        .section .at_023B34,"ax"
wait_not_typing:
        cmpi.w  #0xffff,130(%a3)                | the message has ended
        beq.w   closing
at_023B3E:
        move.l  #0x23ac2,(%a4)                  | talker_message_overlay_wait
        rts
closing:
        clr.w   130(%a3)                        | the parent's message status
        move.w  #0x72e9,%d3                     | text-layer address
        move.w  #1,%d1                          | two columns
        move.w  #0,%d2                          | one row
        jsr     0x1a00.l                        | queue_fill_blank
at_023B5C:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 023B34 0C6B FFFF 0082 6700 000A 28BC 0002 3AC2 4E75
|@ words 023B46 426B 0082 363C 72E9 323C 0001 343C 0000 4EB9 0000 1A00 28BC 0000 1326 4E75
|@ inside 023B40 023B3E
|@ decode 023B40 "ORI.B #$C2,D2"
|@ decode 023B42 "MOVE.W D2,(A5)+"
|@ chosen 023B34 12 : CMPI.W on d16(A3), BEQ.W to the closing, the handler store's opcode (its address words are fixed by the words taken as ORI.B and MOVE.W)
|@ chosen 023B46 16 : CLR.W of the parent's status, word immediates for D3, D1 and D2 in the stated order, an absolute long call
|@ chosen 023B5C 8 : the handler store of remove_task and RTS

        .section .at_024096,"ax"
at_024096:                                      | talker_tile_pair_task
        moveq   #15,%d1                         | palette key 15, the whole register
        move.w  #0xb10,%d2
        add.b   -0x2962(%a5),%d2                | + scene_fighter_flags, low byte only
        jsr     0x72efe.l                       | claim_palette_slot, not tested
at_0240A6:
        move.w  #1,%d0                          | one frame
        lea     0x240b8.l,%a0                   | then the text write
        jsr     0x12fc.l                        | task_wait_frames
at_0240B6:
        rts
at_0240B8:
        move.w  #0x72e9,%d3                     | text-layer address
        move.w  #0xfc00,%d0                     | attribute byte $FC
        move.w  #1,%d1                          | two characters
        move.w  #0,%d2                          | one row
        lea     0x240dd.l,%a0                   | the mark
        jsr     0x1686.l                        | queue_text
at_0240D4:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ words 024096 720F 343C 0B10 D42D D69E 4EB9 0007 2EFE 303C 0001 41F9 0002 40B8 4EB9 0000 12FC 4E75
|@ words 0240B8 363C 72E9 303C FC00 323C 0001 343C 0000 41F9 0002 40DD 4EB9 0000 1686 28BC 0000 1326 4E75
|@ chosen 024096 10 : the forms of the demonstration scene's tile-pair task: MOVEQ for the whole-register 15, a word immediate, ADD.B from the A5-relative flags
|@ chosen 0240A6 10 : a word immediate and an absolute long LEA of the continuation, as the demonstration scene's tile-pair task has them
|@ chosen 0240B8 22 : word immediates for D3, D0, D1 and D2 in the stated order and an absolute long LEA of the mark, as the demonstration scene's tile-pair task has them
|@ chosen 0240D4 6 : the handler store of remove_task
