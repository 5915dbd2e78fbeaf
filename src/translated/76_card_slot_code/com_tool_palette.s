| The palette child of the COM TOOL task: it claims slots for palettes 15 and 14, then every 31
| passes restarts palette sequence 5 on both with one of two parameter sets; before its own work
| on every pass it removes itself when bit 6 of its parent's byte +21 is set. A4 = its block.

        .section .at_06BF6E,"ax"
at_06BF6E:                                      | com_tool_palette_task
        move.w  #0xf,%d1                        | palette 15
        move.w  #0xbff,%d2
        jsr     0x72efe.l                       | claim_palette_slot
at_06BF7C:
        move.w  #0xe,%d1                        | palette 14
        move.w  #0xbfe,%d2
        jsr     0x72efe.l
at_06BF8A:
        move.w  #1,%d0
        lea     0x6bfa0.l,%a0                   | com_tool_palette_phase_a after one frame
        jsr     0x12fc.l                        | task_wait_frames
at_06BF9A:
        .word   0x6100, 0x6c02c-0x6bf9c         | bsr.w end_if_parent_closing
at_06BF9E:
        rts
at_06BFA0:                                      | com_tool_palette_phase_a
        move.w  #0xf,%d0
        move.w  #5,%d1
        move.w  #0xbfd,%d2
        jsr     0x72ebe.l                       | start_palette_sequence
at_06BFB2:
        move.w  #0xe,%d0
        move.w  #5,%d1
        move.w  #0xbfd,%d2
        jsr     0x72ebe.l
at_06BFC4:
        move.b  #30,128(%a4)                    | the phase's pass count
        move.l  #0x6bfd0,(%a4)
at_06BFD0:                                      | com_tool_palette_count_a
        bsr.w   at_06C02C
at_06BFD4:
        subi.b  #1,128(%a4)
        bcs.s   at_06BFDE
        rts
at_06BFDE:
        move.l  #0x6bfe6,(%a4)
        rts
at_06BFE6:                                      | com_tool_palette_phase_b
        move.w  #0xf,%d0
        move.w  #5,%d1
        move.w  #0xbff,%d2
        jsr     0x72ebe.l
at_06BFF8:
        move.w  #0xe,%d0
        move.w  #0xbfe,%d2
at_06C000:
        move.w  #5,%d1
        jsr     0x72ebe.l
at_06C00A:
        move.b  #30,128(%a4)
        move.l  #0x6c016,(%a4)
at_06C016:                                      | com_tool_palette_count_b
        bsr.w   at_06C02C
at_06C01A:
        subi.b  #1,128(%a4)
        bcs.s   at_06C024
        rts
at_06C024:
        move.l  #0x6bfa0,(%a4)
        rts
at_06C02C:                                      | end_if_parent_closing
        move.w  10(%a4),%d0                     | the parent's offset
        ext.l   %d0
        addi.l  #0x100000,%d0
        movea.l %d0,%a3
        btst    #6,21(%a3)
        beq.s   at_06C048
        jsr     0x1326.l                        | remove_task
at_06C048:
        rts

|@ decode 06BF9A "BSR.W $06C02C"
|@ chosen 06BF8E 2 : the continuation by LEA against MOVEA.L
|@ chosen 06BFA0 12 : the key, sequence and slot word by MOVE.W, in that order
|@ chosen 06BFB2 12 : the key, sequence and slot word by MOVE.W, in that order
|@ chosen 06BFD4 8 : the count by SUBI.B and its branch over an RTS
|@ chosen 06BFE6 12 : the key, sequence and slot word by MOVE.W, in that order
|@ chosen 06BFF8 8 : the key and slot word in that order
|@ chosen 06C01A 8 : the count by SUBI.B and its branch over an RTS
|@ chosen 06C02C 28 : the parent's block address through D0, the bit test's branch to the RTS and the JSR absolute long

|@ chosen 06BFC6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 06C00C 1 ignored : the unused high byte of the byte immediate word
