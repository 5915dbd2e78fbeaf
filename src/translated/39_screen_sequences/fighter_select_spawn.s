| spawn_task_007A8C: starts the fighter selection screen. It creates the palette fade task
| ($007A8C, no parent) and then the scene task ($01F314) as a child of the calling game-flow
| task, both at priority $8000; create_task's results are not tested. Each create step is the
| usual 18 bytes: handler address into A6, a NOP, the priority, the parent, JSR create_task.
| The fade task lies beyond a PC-relative reach, so its address is an absolute word.
| The four bytes in front are the last two piece-text strings; entered, they run as
| MOVE.B (A4),-(A1) and MOVE.B (A2),-(A0).

        .section .at_01F2EA,"ax"

at_01F2EA:
        .word   0x1314                          | string bytes: MOVE.B (A4),-(A1)
|@ words 01F2EA 1314
|@ decode 01F2EA "MOVE.B (A4),-(A1)"
at_01F2EC:
        .word   0x1112                          | string bytes: MOVE.B (A2),-(A0)
|@ words 01F2EC 1112
|@ decode 01F2EC "MOVE.B (A2),-(A0)"
at_01F2EE:                                      | spawn_task_007A8C
        lea     0x7a8c.w,%a6                    | fade_from_table_task
        nop
        move.w  #0x8000,%d7
        moveq   #0,%d6                          | no parent
        jsr     0x126e.l                        | create_task
|@ words 01F2EE 4DF8 7A8C 4E71 3E3C 8000 7C00 4EB9 0000 126E
at_01F300:
        lea     0x1f314-0x1f302(%pc),%a6        | fighter_select_scene_setup
        nop
        move.w  #0x8000,%d7
        move.l  %a4,%d6                         | the caller is the scene task's parent
        jsr     0x126e.l                        | create_task
|@ words 01F300 4DFA 0012 4E71 3E3C 8000 2C0C 4EB9 0000 126E
|@ decode 01F300 "LEA $12(PC),A6"
at_01F312:
        rts
|@ words 01F312 4E75
|@ chosen 01F2EE 18 : the fade task's create step as LEA $7A8C.w, NOP, MOVE.W, MOVEQ #0,D6, JSR abs.l (MOVEA.W # for A6, CLR.L for D6, or a LEA abs.l or MOVEA.L # without the NOP fill the 18 bytes too)
|@ chosen 01F300 18 : the create step as LEA (d16,PC), NOP, MOVE.W, MOVE.L, JSR abs.l (LEA abs.l or MOVEA.L # without the NOP fills the 18 bytes too)
