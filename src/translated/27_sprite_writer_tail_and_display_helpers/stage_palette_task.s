| stage_palette_task: first handler of the task that sets up the stage's animated palettes. It
| tags the task, and when stage_palette_enable ($0079E6, by flow_selector - 1 and stage_number)
| gives the stage palette slots, claims them from the stage's slot list (stage_palette_lists,
| $007BEC) and hands over to stage_palette_handler_b, which starts their colour cycles on the
| next pass; then stage_fade_handler ($007A36) takes over. The two tables are ROM data.

        .section .at_007962,"ax"
at_007962:                                      | stage_palette_task
        move.l  #0x50414c20,0x18(%a4)           | "PAL "
        move.l  #0x474f4420,0x1c(%a4)           | "GOD "
at_007972:
        move.w  -0x29da(%a5),%d0                | stage_number
at_007976:
        move.w  -0x29d4(%a5),%d1                | flow_selector
        subq.w  #1,%d1
        lsl.w   #4,%d1                          | 16 stages a flow
        .word   0x41fb, 0x1066                  | lea $0079E6(pc,d1.w),a0: stage_palette_enable
        tst.b   (0,%a0,%d0.w)
at_007986:
        beq.w   at_0079DE                       | no slots for this stage
at_00798A:
        .word   0x41fa, 0x0260                  | lea $007BEC(pc),a0: stage_palette_lists
|@ decode 00798A "LEA $260(PC),A0" 8
        move.w  -0x29da(%a5),%d0
at_007992:
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.w  %d0,%a0
        movea.l (%a0),%a0                       | the stage's table
at_00799A:
        move.w  -0x29d4(%a5),%d0
        subq.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.w  %d0,%a0
        movea.l (%a0),%a6                       | the slot list of this flow
at_0079A8:
        .word   0x4eba, 0x0186                  | jsr $007B30(pc): claim_palette_slot_list
|@ decode 0079A8 "JSR $186(PC)" 18
at_0079AC:
        move.l  #0x000079b4,(%a4)               | next pass: stage_palette_handler_b
at_0079B2:
        rts
|@ words 007962 297C 5041 4C20 0018 297C 474F 4420 001C 302D D626 322D D62C 5341 E949 41FB 1066
|@ words 007982 4A30 0000 6700 0056 41FA 0260 302D D626 D040 D040 D0C0 2050 302D D62C 5340 D040
|@ words 0079A2 D040 D0C0 2C50 4EBA 0186 28BC 0000 79B4 4E75
|@ decode 00797E "LEA $66(PC,D1.W),A0" 12
|@ cycles 007962 24
|@ cycles 00796A 24
|@ cycles 007972 12
|@ cycles 007976 12
|@ path 00797A to 007986 = 44 4
|@ cycles 007986 10 t
|@ path 007986 n to 007992 = 32 3
|@ path 00798A to 007992 = 20 2
|@ path 007992 to 00799A = 28 4
|@ cycles 00799A 12
|@ path 00799E to 0079A8 = 32 5
|@ cycles 0079A8 18
|@ cycles 0079AC 20
|@ cycles 0079B2 16
|@ path 007962 t to exit = 162 11
|@ path 007962 n to exit = 238 22
|@ path 0079AC to exit = 36 2
|@ inside 007988 007986
|@ decode 007988 "ORI.W #$41FA,(A6)" 16
|@ decode 00798C "ANDI.W #$302D,-(A0)" 18
|@ decode 007990 "ADD.B -(A6),D3" 10
|@ path 007988 to 007992 = 44 3
|@ inside 0079AA 0079A8
|@ decode 0079AA "BCLR D0,D6"
|@ path 0079AA to exit = 46 3

        .section .at_0079B4,"ax"
at_0079B4:                                      | stage_palette_handler_b
        .word   0x41fa, 0x0236                  | lea $007BEC(pc),a0: stage_palette_lists
|@ decode 0079B4 "LEA $236(PC),A0" 8
|@ chosen 0079B4 4 : PC-relative, as the same LEA at $00798A whose displacement is known; LEA $7BEC.W is as long and as fast
        move.w  -0x29da(%a5),%d0
at_0079BC:
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.w  %d0,%a0
        movea.l (%a0),%a0
at_0079C4:
        move.w  -0x29d4(%a5),%d0
        subq.w  #1,%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        adda.w  %d0,%a0
        movea.l (%a0),%a6
at_0079D2:
        .word   0x4eba, 0x0174                  | jsr $007B48(pc): start_palette_cycle_list
|@ decode 0079D2 "JSR $174(PC)" 18
at_0079D6:
        move.l  #0x00007a36,(%a4)               | next pass: stage_fade_handler
at_0079DC:
        rts
at_0079DE:                                      | the stage has no slots
        move.l  #0x00007a36,(%a4)               | stage_fade_handler
at_0079E4:
        rts
|@ words 0079B4 41FA 0236 302D D626 D040 D040 D0C0 2050 302D D62C 5340 D040 D040 D0C0 2C50
|@ words 0079D2 4EBA 0174 28BC 0000 7A36 4E75 28BC 0000 7A36 4E75
|@ path 0079B4 to 0079BC = 20 2
|@ path 0079BC to 0079C4 = 28 4
|@ cycles 0079C4 12
|@ path 0079C8 to 0079D2 = 32 5
|@ cycles 0079D2 18
|@ path 0079D6 to exit = 36 2
|@ path 0079DE to exit = 36 2
|@ path 0079B4 to exit = 110 13
|@ inside 0079C6 0079C4
|@ decode 0079C6 "ADD.B $5340(A4),D3" 12
|@ path 0079C6 to 0079D2 = 40 5
