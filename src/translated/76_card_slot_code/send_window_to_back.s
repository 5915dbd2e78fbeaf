| send_window_to_back ($06BEE8): the D action of a window. It switches the window task for one
| pass to send_window_to_back_handler ($06BEF8), keeping the pass handler as the continuation;
| that handler gives the window number 1, moves the windows below it up by one and links its
| block in front of the window that was number 1, then puts the pass handler back.

        .section .at_06BEE8,"ax"
at_06BEE8:                                      | send_window_to_back
        move.l  #0x6bef8,%d0
        move.l  (%a4),%d1                       | the pass handler, the continuation
        jsr     0x12e8.l                        | set_task_handler
at_06BEF6:
        rts

at_06BEF8:                                      | send_window_to_back_handler
        cmpi.w  #0xff01,8(%a4)                  | number 1 already?
        beq.s   at_06BF54
        andi.w  #0xff00,8(%a4)
        addq.w  #1,8(%a4)
        move.l  %a4,%d4
        movea.l %a4,%a3
at_06BF0E:                                      | up by one down to the former number 1
        move.w  6(%a3),%d4
        movea.l %d4,%a3
        addq.w  #1,8(%a3)
        cmpi.w  #0xff02,8(%a3)
        bne.s   at_06BF0E
        move.l  %a4,%d0                         | take the block out of the list
        move.l  %a4,%d1
        move.l  %a4,%d2
        move.w  4(%a4),%d1
        move.w  6(%a4),%d2
        movea.l %d1,%a1
        movea.l %d2,%a2
        move.w  %d2,6(%a1)
        move.w  %d1,4(%a2)
        move.l  %a3,%d1                         | and put it in front of A3
        move.l  %a3,%d2
        move.w  6(%a3),%d2
        movea.l %d2,%a2
        move.w  %d0,4(%a2)
        move.w  %d0,6(%a3)
        move.w  %d1,4(%a4)
        move.w  %d2,6(%a4)
at_06BF54:
        move.l  12(%a4),(%a4)                   | the continuation back as the handler
        rts
|@ chosen 06BF0C 2 : MOVEA.L for the copy of A4 into A3
|@ chosen 06BF14 12 : ADDQ.W and CMPI.W on the priority word in memory and a short branch back
