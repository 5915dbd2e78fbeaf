| Jumps to the routine that the per-stage table gives for the current stage; the routine returns
| straight to this one's caller.

        .section .at_017A0C,"ax"
at_017A0C:                                      | stage_selector_value
        move.w  -0x29da(%a5),%d0                | stage_number
        add.w   %d0,%d0
        add.w   %d0,%d0
        movea.l 4(%pc,%d0.w),%a0                | per-stage table at $017A1A
        jmp     (%a0)
|@ words 017A0C 302D D626 D040 D040 207B 0004 4ED0
|@ decode 017A14 "MOVEA.L $4(PC,D0.W),A0"
