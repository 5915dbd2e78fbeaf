| The handler of objects that only play their animation: update, then display, every frame. The
| same three instructions stand at four addresses, each the handler one group of objects installs.

        .section .at_016D34,"ax"
at_016D34:                                      | animate_and_display_handler_016d34
        jsr     0xe9f8.l                        | update_object
at_016D3A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_016D40:
        rts
|@ words 016D34 4EB9 0000 E9F8 4EB9 0000 24EE 4E75

        .section .at_0178E4,"ax"
at_0178E4:                                      | animate_and_display_handler_0178e4
        jsr     0xe9f8.l                        | update_object
at_0178EA:
        jsr     0x24ee.l                        | add_object_to_display_list
at_0178F0:
        rts
|@ words 0178E4 4EB9 0000 E9F8 4EB9 0000 24EE 4E75

        .section .at_017900,"ax"
at_017900:                                      | animate_and_display_handler
        jsr     0xe9f8.l                        | update_object
at_017906:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01790C:
        rts
|@ words 017900 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ inside 01790A 017906
|@ decode 01790A "MOVE.L $4E75(A6),(A2)+"

        .section .at_017FCA,"ax"
at_017FCA:                                      | animate_and_display_handler_017fca
        jsr     0xe9f8.l                        | update_object
at_017FD0:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017FD6:
        rts
|@ words 017FCA 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
