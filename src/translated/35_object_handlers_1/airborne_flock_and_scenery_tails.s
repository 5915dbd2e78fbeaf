| Tails and inner entries of object routines whose main bodies lie beside them: the display
| tail of airborne_step_handler, the last stores of flock_create_b, the flock member's last
| phase and display tail, and the action call of the scenery constructor at $015F24.

| airborne_step_handler's landing path: height and vertical velocity cleared, the pending
| handler taken over, then the frame tail. $015456 lies inside the first CLR.L.
        .section .at_015454,"ax"
        clr.l   40(%a4)                         | height
|@ inside 015456 015454
|@ decode 015456 "ORI.B #$AC,$3C(A0)"
        clr.l   60(%a4)                         | vel_height
        move.l  12(%a4),(%a4)                   | handler := pending_handler
        jsr     0xe9f8.l                        | update_object
at_015466:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01546C:
        rts
|@ words 015454 42AC 0028 42AC 003C 28AC 000C 4EB9 0000 E9F8

| flock_create_b from its pos_y store on; $01589A lies inside that store.
        .section .at_015896,"ax"
        move.l  #0x001e0000,36(%a4)             | pos_y 30.0
|@ words 015896 297C 001E 0000 0024
|@ inside 01589A 015896
|@ decode 01589A "ORI.B #$24,D0"
        move.l  #0xffffec00,72(%a4)             | gravity
        move.l  #0xfffe4000,52(%a4)             | vel_x -1.75
        move.l  #0x0158de,(%a4)                 | the flock member's flight handler
        rts

| flock_exit_step: 30 drawn passes drifting right by 1/16 more each pass, then remove.
        .section .at_015958,"ax"
at_015958:                                      | flock_exit_step
        subq.w  #1,22(%a4)                      | countdown
at_01595C:
        bcs.w   at_01595C+(0x1546e-0x1595c)     | borrowed: the shared remove
        addi.l  #0x00001000,52(%a4)             | vel_x += 1/16
        jsr     0xe9f8.l                        | update_object, also the flight handlers' tail
at_01596E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_015974:
        rts
|@ words 015958 536C 0016
|@ chosen 01595E 2 : the displacement to the shared remove placed at $01546E

| Inside the scenery constructor at $015F24: its BSET and the call of set_object_action.
