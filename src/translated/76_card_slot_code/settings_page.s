| settings_page ($06CF50), called once per pass of the settings screen with D1 = the
| p2_input_pressed byte: left/right change the setting of settings_line, each setting is kept
| in its range, the four names are queued (the selected line in palette 15), and data_base
| (+$96 of A4) is looked up from the settings through the pointer tree at $200010 in the banked
| window. Settings: edit_data_kind $10E0AE (0-4), edit_data_set $10E0B0 (1-13),
| edit_data_subset $10E0B2 (0-6, 0-7 for kinds 1 and 3, 1-2 for kinds 2 and 4), edit_variant
| $10E0B4 (0-1, 2 for kinds 2 and 4) and the last choice edit_variant_choice $10E0B6.

        .include "pc_relative.inc"

        .macro  name_line vram, width
        move.w  #\width-1,%d1
        move.w  #0,%d2
        move.w  #\vram,%d3
        jsr     0x1686.l                        | queue_text
        .endm

        .section .at_06CF50,"ax"
        at_section 0x6cf50
at_06CF50:                                      | settings_page
        move.w  0xe8c(%a5),%d0                  | settings_line
        add.w   %d0,%d0
        lea     0x60ae(%a5),%a0                 | the selected setting
        adda.w  %d0,%a0
        andi.w  #0xc,%d1                        | left, right
        lea_pc  0x6d460,%a1                     | leftright_delta_table
        adda.w  %d1,%a1
        move.l  (%a1),%d7
        move.w  #0x1000,%d0                     | line 0: the data kind
        cmpi.w  #0,0xe8c(%a5)
        bne.w   at_06CFAC
        move.w  #0xf000,%d0
        tst.w   %d7
        beq.w   at_06CFAC
        add.w   %d7,0x60ae(%a5)
        cmpi.w  #4,0x60ae(%a5)
        ble.w   at_06CF92
        clr.w   0x60ae(%a5)
at_06CF92:
        tst.w   0x60ae(%a5)
        bge.w   at_06CFA0
        move.w  #4,0x60ae(%a5)
at_06CFA0:
        clr.w   0xe90(%a5)                      | a new kind: top row and cursor back to 0
        clr.w   0xe94(%a5)
        clr.w   0xe96(%a5)
at_06CFAC:
        move.w  0x60ae(%a5),%d1
        mulu    #6,%d1
        lea_pc  0x6d834,%a0
        adda.w  %d1,%a0
        name_line 0x71c7, 6
at_06CFCC:
        move.w  #0x1000,%d0                     | line 1: the data set
        cmpi.w  #1,0xe8c(%a5)
        bne.w   at_06D000
        move.w  #0xf000,%d0
        add.w   %d7,0x60b0(%a5)
        cmpi.w  #13,0x60b0(%a5)
        ble.w   at_06CFF2
        move.w  #1,0x60b0(%a5)
at_06CFF2:
        tst.w   0x60b0(%a5)
        bgt.w   at_06D000
        move.w  #13,0x60b0(%a5)
at_06D000:
        move.w  0x60b0(%a5),%d1
        mulu    #13,%d1
        lea_pc  0x6d4aa,%a0
        adda.w  %d1,%a0
        name_line 0x71c9, 13
at_06D020:
        move.w  #0x1000,%d0                     | line 2: the subset
        cmpi.w  #2,0xe8c(%a5)
        bne.w   at_06D06A
        move.w  #0xf000,%d0
        add.w   %d7,0x60b2(%a5)
        move.w  #6,%d1
        cmpi.w  #1,0x60ae(%a5)
at_06D040:
        beq.w   at_06D04E
        cmpi.w  #3,0x60ae(%a5)
        bne.w   at_06D052
at_06D04E:
        move.w  #7,%d1
at_06D052:
        cmp.w   0x60b2(%a5),%d1
        bge.w   at_06D05E
        clr.w   0x60b2(%a5)
at_06D05E:
        tst.w   0x60b2(%a5)
        bge.w   at_06D06A
        move.w  %d1,0x60b2(%a5)
at_06D06A:
        lea_pc  0x6d852,%a0
        cmpi.w  #2,0x60ae(%a5)
        beq.w   at_06D082
        cmpi.w  #4,0x60ae(%a5)
        bne.w   at_06D0A4
at_06D082:                                      | kinds 2 and 4: subset 1 or 2
        cmpi.w  #2,0x60b2(%a5)
        ble.w   at_06D092
        move.w  #2,0x60b2(%a5)
at_06D092:
        tst.w   0x60b2(%a5)
        bgt.w   at_06D0A0
        move.w  #2,0x60b2(%a5)
at_06D0A0:
        lea_pc  0x6d87a,%a0
at_06D0A4:
        move.w  0x60b2(%a5),%d1
        mulu    #5,%d1
        adda.w  %d1,%a0
        name_line 0x71ca, 5
at_06D0C0:
        move.w  #0x1000,%d0                     | line 3: the variant
        cmpi.w  #3,0xe8c(%a5)
        bne.w   at_06D0F8
        move.w  #0xf000,%d0
        add.w   %d7,0x60b4(%a5)
        cmpi.w  #1,0x60b4(%a5)
        ble.w   at_06D0E4
        clr.w   0x60b4(%a5)
at_06D0E4:
        tst.w   0x60b4(%a5)
        bge.w   at_06D0F2
        move.w  #1,0x60b4(%a5)
at_06D0F2:
        move.w  0x60b4(%a5),0x60b6(%a5)         | edit_variant_choice
at_06D0F8:
        move.w  #2,0x60b4(%a5)
        cmpi.w  #2,0x60ae(%a5)
        beq.w   at_06D118
at_06D108:
        cmpi.w  #4,0x60ae(%a5)
        beq.w   at_06D118
        move.w  0x60b6(%a5),0x60b4(%a5)
at_06D118:
        move.w  0x60b4(%a5),%d1
        mulu    #3,%d1
        lea_pc  0x6d889,%a0
        adda.w  %d1,%a0
        name_line 0x71cb, 3
at_06D138:                                      | data_base from the pointer tree
        moveq   #0,%d0
        move.w  0x60ae(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        lea     0x200010.l,%a0                  | edit_data_pointer_table
        adda.l  %d0,%a0
        movea.l (%a0),%a1
        moveq   #0,%d0
        move.w  0x60b0(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a1
        movea.l (%a1),%a0
        moveq   #0,%d0
        move.w  0x60b4(%a5),%d0
        andi.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a0
        movea.l (%a0),%a1
at_06D16C:
        moveq   #0,%d0
        move.w  0x60b2(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.l  %d0,%a1
        move.l  (%a1),0x96(%a4)                 | data_base
        rts
|@ chosen 06CF50 28 : the reads by A5, ADD.W for the doubling, LEA by A5 and ADDA.W, AND.W #imm, the table read through LEA (PC), ADDA.W and (A1)
|@ chosen 06CF6C 76 : CMPI.W of the line, word branches, TST.W of the step, the wrap by ADD.W, CMPI.W, CLR.W and TST.W in memory, CLR.W of the cursor, MULU #6 with LEA (PC) and ADDA.W
|@ chosen 06CFD0 60 : the same forms for line 1, MOVE.W #imm for the wrapped values, MULU #13
|@ chosen 06D024 28 : the same forms for line 2
|@ chosen 06D044 96 : the kind-3 test by CMPI.W, the top value in D1 by MOVE.W #imm, CMP.W from memory, the kinds 2 and 4 tests and the clamp to 2 by CMPI.W, TST.W and MOVE.W #imm, the other name table by LEA (PC), MULU #5 and ADDA.W
|@ chosen 06D0C4 84 : the same forms for line 3 and the variant's choice, MULU #3
|@ chosen 06D138 52 : MOVEQ and MOVE.W for each zero-extended index, two ADD.W for each x 4, LEA abs.l of the banked table, ADDA.L and MOVEA.L for each level
|@ chosen 06D16C 12 : as for the other levels
|@ chosen 06CFB8 20 : ADDA.W of the name, the register loads by MOVE.W #imm and JSR abs.l; the same for the other lines
|@ chosen 06D00C 20 : as at $06CFB8
|@ chosen 06D0A4 28 : the index by MOVE.W and MULU #5, as at $06CFB8
|@ chosen 06D118 32 : the index by MOVE.W, MULU #3 and LEA (PC), as at $06CFB8
