| The fall step of the thrown effects after gravity_step, their landing set-up and the bounce
| step of the handler installed at landing. The word store at +138 leaves its byte at 0, so the
| bounce step's decrement ends the piece in the landing frame itself.
| Task block: handler +0, height +40, vel_height +60, vspeed +68, gravity +72, byte +138.
| Services: gravity_step $00EFCE, update_object $00E9F8, add_object_to_display_list $0024EE,
| end_effect $03EC5A.

        .section .at_040104,"ax"
at_040104:
        ble.w   at_040116                       | landed: the result is zero or below
at_040108:
        jsr     0xe9f8.l                        | update_object
at_04010E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_040114:
        rts
at_040116:                                      | landing set-up
        clr.l   60(%a4)                         | vel_height
at_04011A:
        clr.l   40(%a4)                         | height
at_04011E:
        clr.l   68(%a4)                         | vspeed
at_040122:
        clr.l   72(%a4)                         | gravity
at_040126:
        move.l  #0x4000,72(%a4)
at_04012E:
        move.l  #0x18000,68(%a4)
at_040136:
        move.w  #6,138(%a4)                     | one word: byte +138 := 0, byte +139 := 6
at_04013C:
        move.l  #0x40142,(%a4)                  | thrown_effect_bounce_handler
at_040142:                                      | thrown_effect_bounce_handler
        jsr     0xefce.l                        | gravity_step
at_040148:
        subq.b  #1,138(%a4)
at_04014C:
        .word   0x6d00, (0x3ec5a-0x4014e)&0xffff | blt.w end_effect
at_040150:
        jsr     0xe9f8.l                        | update_object
at_040156:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04015C:
        rts
|@ words 040104 6F00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 040116 42AC 003C 42AC 0028 42AC 0044 42AC 0048 297C 0000 4000 0048 297C 0001 8000 0044
|@ words 040136 397C 0006 008A 28BC 0004 0142 4EB9 0000 EFCE
|@ words 040148 532C 008A 6D00 EB0C 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ decode 04014C "BLT.W $03EC5A"
|@ path 040104 t to exit = 210 10
|@ path 040104 n to exit = 32 2
|@ path 04010E to exit = 20 1
|@ path 040148 t to 001326 = 38 3
|@ path 040148 n to exit = 48 3
|@ path 040156 to exit = 20 1
| The words entered as opcodes of their own.
|@ inside 040106 040104
|@ decode 040106 "ORI.B #$B9,(A0)"
|@ inside 04010A 040108
|@ decode 04010A "ORI.B #$F8,D0"
|@ inside 040110 04010E
|@ decode 040110 "ORI.B #$EE,D0"
|@ inside 040112 04010E
|@ decode 040112 "MOVE.L $4E75(A6),(A2)+"
|@ inside 040118 040116
|@ decode 040118 "ORI #$AC,CCR"
|@ inside 04011C 04011A
|@ decode 04011C "ORI.B #$AC,$44(A0)"
|@ inside 040130 04012E
|@ decode 040130 "ORI.B #$00,D1"
|@ inside 040134 04012E
|@ decode 040134 "ORI.W #$397C,D4"
|@ inside 040138 040136
|@ decode 040138 "ORI.B #$8A,D6"
|@ inside 040140 04013C
|@ decode 040140 "BCHG D0,D2"
|@ inside 040152 040150
|@ decode 040152 "ORI.B #$F8,D0"
