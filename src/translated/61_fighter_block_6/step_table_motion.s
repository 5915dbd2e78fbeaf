| set_motion_from_step_table: a child of the linked object takes the motion of its current
| bounce from the table right behind the RTS ($04CC6E): a row of 36 bytes per child index
| (+182), three steps of 12 bytes (+164 = 0, 12, 24), each {gravity, vertical speed,
| horizontal speed} in 16.16. No bounds check: the callers only pass rows 0-3 and steps 0-24.
| Task block: +52, +68, +72, +88, +152, +164, +182.
| Services: set_velocity_x_by_facing $00EFA6.

        .section .at_04CC40,"ax"
at_04CC40:                                      | set_motion_from_step_table
        movea.l 152(%a4),%a3
|@ cycles 04CC40 16
        .word   0x41fa, 0x04cc6e-0x04cc46       | lea $04CC6E(pc),a0: the step table
|@ decode 04CC44 "LEA $28(PC),A0"
|@ cycles 04CC44 8
        moveq   #0,%d0
        moveq   #0,%d1
        move.b  182(%a4),%d0                    | the row
|@ cycles 04CC4C 12
        mulu.w  #0x0024,%d0
|@ cycles 04CC50 42                             | the runtime's flat MULU #imm
        adda.l  %d0,%a0
        move.w  164(%a4),%d1                    | the step
        adda.l  %d1,%a0
        move.l  (%a0)+,72(%a4)                  | gravity
        move.l  (%a0)+,68(%a4)                  | vspeed
        move.l  (%a0)+,%d0                      | horizontal speed
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04CC6C:
        rts
|@ words 04CC50 C0FC 0024
|@ words 04CC5C 2958 0048 2958 0044 2018 4EB9 0000 EFA6 4E75
|@ path 04CC40 to exit = 190 13                 | [1/16] [4/28] [3/60] [2/30] [1/24] [1/12] [1/20]
|@ path 04CC6C to exit = 16 1
