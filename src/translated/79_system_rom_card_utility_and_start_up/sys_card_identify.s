| sys_card_identify: recognises a formatted memory card by its header, picks the access mode and
| sets the card geometry variables from the system ROM's geometry tables; plus the geometry
| lookups that the format command uses and the two card write latches. A5 = $10F300, A6 = the
| card base ($800000 unless the partition signature moves it).

        .section .at_C149A6,"ax"
        .set    card_signature, at_C149A6 + (0xc144f0 - 0xc149a6)       | 8 bytes of system ROM
        .set    card_identification, at_C149A6 + (0xc144e8 - 0xc149a6)  | 8 bytes of system ROM
        .set    sys_card_geometry_lane, at_C149A6 + (0xc14d30 - 0xc149a6)
        .set    sys_card_geometry_word, at_C149A6 + (0xc14de8 - 0xc149a6)

at_C149A6:                                      | sys_card_identify
        movea.l %a6,%a0
        moveq   #0,%d6
        lea     card_signature(%pc),%a1
        moveq   #3,%d7
at_C149B0:                                      | the partition signature, word by word
        cmpm.w  (%a1)+,(%a0)+
        bne.s   at_C149CE
        dbra    %d7,at_C149B0
        tst.w   (%a0)+                          | header +$08: 0 refuses the partition
        bne.s   at_C149CC
at_C149BC:
        move.b  #0x85,0xac6(%a5)                | card_answer: unusable card
        rts
at_C149C4:
        move.b  #0x81,0xac6(%a5)                | card_answer: not formatted
        rts
at_C149CC:
        adda.l  (%a0),%a6                       | header +$0A: the partition's offset
at_C149CE:
        move.b  %d0,0x300001.l                  | WATCHDOG_KICK
        lea     0x40(%a6),%a0
        lea     card_identification(%pc),%a1
        moveq   #7,%d7
at_C149DE:                                      | the identification, a byte every fourth window byte
        move.w  (%a0),%d0
        lea     4(%a0),%a0
        cmp.b   (%a1)+,%d0
        bne.s   at_C149C4
        dbra    %d7,at_C149DE
        move.w  0x10(%a6),%d0
        move.b  %d0,0x9f4(%a5)                  | card_type, kept even when refused
        cmpi.b  #0x10,%d0
        bcc.s   at_C149BC
        move.w  0xc(%a6),%d0
        tst.b   %d0
        beq.s   at_C14A16
        move.w  0x14(%a6),%d6                   | mirrored mode: the whole word is the capacity
        move.w  %d6,0xa16(%a5)                  | card_capacity
        move.w  #0x80,%d0
        move.w  %d0,0xa14(%a5)                  | card_access_mode
        bra.w   sys_card_geometry_lane
at_C14A16:
        move.w  0x14(%a6),%d6                   | capacity from the low bytes of +$14 and +$16
        lsl.w   #8,%d6
        move.w  0x16(%a6),%d5
        move.b  %d5,%d6
        move.w  %d6,0xa16(%a5)                  | card_capacity
        move.w  0x12(%a6),%d0
        andi.w  #0xff,%d0                       | 0 odd-lane mode, other word mode
        move.w  %d0,0xa14(%a5)                  | card_access_mode
        bne.w   sys_card_geometry_word
        bra.w   sys_card_geometry_lane
|@ chosen C149A8 2 : MOVEQ #0 rather than CLR.L for D6
|@ chosen C149E0 4 : A0 += 4 as LEA 4(A0),A0 (ADDQ.L #4 with a longer form elsewhere fills the same room)
|@ chosen C149F4 2 : CMPI.B rather than CMP.B # of the same length and time
|@ chosen C14A1A 2 : LSL.W rather than ASL.W for the capacity's high byte
|@ chosen C14A2A 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ chosen C14A32 8 : the order of the two branches to the geometry routines
|@ decode C149AA "LEA -$4BC(PC),A1"   | $C144F0
|@ decode C149D8 "LEA -$4F2(PC),A1"   | $C144E8
|@ decode C14A12 "BRA.W $C14D30"
|@ decode C14A32 "BNE.W $C14DE8"
|@ decode C14A36 "BRA.W $C14D30"

        .section .at_C14D30,"ax"
        .set    geometry_table_1, at_C14D30 + (0xc14d58 - 0xc14d30)    | records for odd-lane and mirrored mode
at_C14D30:                                      | sys_card_geometry_lane: D6.w = capacity
        lsr.w   #8,%d6
        andi.w  #0xf0,%d6                       | record number capacity >> 12, times 16
        lea     geometry_table_1(%pc,%d6.w),%a0
at_C14D3A:                                      | sys_card_store_geometry: A0 = geometry record
        move.l  %a6,%d0
        add.l   (%a0)+,%d0
        move.l  %d0,0xa04(%a5)                  | card_dir_start
        move.w  (%a0)+,0xa08(%a5)               | card_last_entry
        add.l   (%a0)+,%d0
        move.l  %d0,0xa0a(%a5)                  | card_fat_start
        move.w  (%a0)+,0xa0e(%a5)               | card_fat_size
        add.l   (%a0)+,%d0
        move.l  %d0,0xa10(%a5)                  | card_area3_start
        rts
|@ chosen C14D32 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ decode C14D36 "LEA $20(PC,D6.W),A0"

| Geometry table 1 ($C14D58, nine 16-byte records) is system-ROM data.

        .section .at_C14DE8,"ax"
        .set    geometry_table_2, at_C14DE8 + (0xc14df6 - 0xc14de8)    | records for word mode
        .set    sys_card_store_geometry, at_C14DE8 + (0xc14d3a - 0xc14de8)
at_C14DE8:                                      | sys_card_geometry_word: D6.w = capacity
        lsr.w   #7,%d6
        andi.w  #0x1f0,%d6                      | record number capacity >> 11, times 16
at_C14DEE:                                      | sys_card_geometry_word_lookup: D6.w = record offset
        lea     geometry_table_2(%pc,%d6.w),%a0
        bra.w   sys_card_store_geometry
|@ chosen C14DEA 2 : ANDI.W rather than AND.W # of the same length (8 cycles against 10; no count is stated for it)
|@ decode C14DEE "LEA $6(PC,D6.W),A0"
|@ decode C14DF2 "BRA.W $C14D3A"

| Geometry table 2 ($C14DF6, nine 16-byte records) is system-ROM data.

        .section .at_C14E86,"ax"
at_C14E86:                                      | sys_card_write_unlock
        move.b  %d0,0x3a0005.l                  | CARD_UNLOCK_1
        move.b  %d0,0x3a0017.l                  | CARD_UNLOCK_2
        rts
at_C14E94:                                      | sys_card_write_lock
        move.b  %d0,0x3a0007.l                  | CARD_LOCK_2
        move.b  %d0,0x3a0015.l                  | CARD_LOCK_1
        rts
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen C149BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen C149C6 1 ignored : the unused high byte of the byte immediate word
|@ chosen C149F6 1 ignored : the unused high byte of the byte immediate word
