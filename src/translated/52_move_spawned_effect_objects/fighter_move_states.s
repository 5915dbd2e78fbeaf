| Handler states of a fighter's bounce move whose code lies with the fighter behaviour routines:
| the bounce hold (8 passes of scroll_block_counter 6), the bounce fall under gravity and the
| settling count after the landing (scroll_block_counter 4), which ends through
| reset_fighter_motion into the move's exit. This source places the settling handler's count
| and calls; the rest of the move's bytes are those of the fighter behaviour routines.
| Task block: handler +0, bounce_timer +139. Global: scroll_block_counter $100A44 (-$75BC(A5)).
| Services: update_fighter_object $00EA14, gravity_step $00EFCE, reset_fighter_motion $0637D8.

        .section .at_03E92C,"ax"
at_03E92C:                                      | fighter_countdown_handler_b
        subq.b  #1,139(%a4)
        bge.w   at_03E940                       | not yet below zero (signed)
        jsr     0x637d8.l                       | reset_fighter_motion
|@ words 03E92C 532C 008B
|@ path 03E92C t to exit = 62 4
|@ path 03E92C n to exit = 48 3

        .section .at_03E940,"ax"
at_03E940:
        move.w  #4,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0xea14.l                        | update_fighter_object
