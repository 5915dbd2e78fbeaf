| MOVE and MOVEA in every combination of source and destination mode.
        .include "modes.inc"

.macro move_to_all op, src
        alterable_dsts \op, "\src"
.endm

        .section .at_001000,"ax"
        move_to_all move.b, %d1
        move_to_all move.b, (%a1)
        move_to_all move.b, (%a1)+
        move_to_all move.b, -(%a1)
        move_to_all move.b, 4(%a1)
        move_to_all move.b, "-6(%a2,%d2.w)"
        move_to_all move.b, 0x1235.w
        move_to_all move.b, 0x108013.l
        move_to_all move.b, 4(%pc)
        move_to_all move.b, "6(%pc,%d3.w)"
        move_to_all move.b, #0x81
        move.b  (%a7)+,%d0
        move.b  %d0,-(%a7)
        rts

        .section .at_001800,"ax"
        move_to_all move.w, %d1
        move_to_all move.w, %a2
        move_to_all move.w, (%a1)
        move_to_all move.w, (%a1)+
        move_to_all move.w, -(%a1)
        move_to_all move.w, 4(%a1)
        move_to_all move.w, "-6(%a2,%d2.w)"
        move_to_all move.w, "8(%a3,%a2.l)"
        move_to_all move.w, 0x1234.w
        move_to_all move.w, 0x108012.l
        move_to_all move.w, 4(%pc)
        move_to_all move.w, #0x8001
        rts

        .section .at_002000,"ax"
        move_to_all move.l, %d1
        move_to_all move.l, %a2
        move_to_all move.l, (%a1)
        move_to_all move.l, (%a1)+
        move_to_all move.l, -(%a1)
        move_to_all move.l, 4(%a1)
        move_to_all move.l, "-6(%a2,%d2.w)"
        move_to_all move.l, 0x1234.w
        move_to_all move.l, 0x108012.l
        move_to_all move.l, "6(%pc,%d3.w)"
        move_to_all move.l, #0x80000001
        move.l  %a7,-(%a7)
        move.l  (%a7)+,%a7
        rts

        .section .at_002800,"ax"
        all_sources movea.w, %a4
        all_sources movea.l, %a5
        movea.w #0x8000,%a6
        movea.l #0x12345678,%a6
        moveq   #-128,%d4
        moveq   #127,%d5
        moveq   #0,%d6
        rts
