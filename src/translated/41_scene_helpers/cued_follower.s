| cued_follower (also talking_companion): a piece that the first demonstration figure creates as
| its child while it talks. It takes the figure's X, flag byte and display attribute like the
| random-pause follower, picks its action from cued_action_table ($0224A4, 22 words) by the
| figure's word +128 and stays invisible until the figure's word +130 (the figure's screen
| message status) is 1; then it plays the action once, visible, and waits again. When +130 is
| -1 (the message has ended), or the table word is 0, it clears the figure's +130, blanks the
| two text-layer cells at $72E9 and removes itself. Other values of +130 (-2, page held) only
| keep it waiting.
| Services: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, queue_fill_blank $001A00, remove_task $001326.

        .section .at_022468,"ax"
at_022468:                                      | cued_follower, first handler
        lea     0x2254a-0x2246a(%pc),%a0        | the demonstration figures' init record
        jsr     0x121c0.l                       | init_object_from_record
|@ words 022468 41FA 00E0
|@ cycles 022468 8
|@ path 022468 to exit = 28 2
at_022472:                                      | copy from the figure
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        move.w  32(%a3),32(%a4)                 | X
        move.b  112(%a3),112(%a4)               | flag byte
        move.w  90(%a3),%d0
        add.w   %d0,90(%a4)                     | attribute: the record's plus the figure's
        move.w  128(%a3),%d0
        add.w   %d0,%d0
        move.w  0x224a4-0x22498(%pc,%d0.w),%d0  | cued_action_table ($0224A4)
        move.w  %d0,128(%a4)
        beq.w   at_02252A                       | none: finish at once
        .word   0x602c                          | bra.s $0224D0, over the table: the cue test
|@ words 022496 303B 000C
|@ decode 02249E "BEQ.W $02252A"
|@ cycles 02249E 12 n
|@ decode 0224A2 "BRA.S $0224D0" 10
|@ cycles 02249E 10 t
|@ path 022472 n n to exit = 268 19
|@ path 022472 n t t to exit = 300 23
|@ path 022472 n t n to exit = 278 20
|@ path 022472 t to exit = 208 16
|@ chosen 022472 50 : the copy from the figure in the forms of $02239E, then a word BEQ to the finish and a short BRA over the table, which fit 208, 268, 278 and 300 cycles

| $0224A4-$0224CF: cued_action_table, 22 words of ROM data.
        .section .at_0224D0,"ax"
at_0224D0:                                      | waiting for the cue, invisible
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        cmpi.w  #1,130(%a3)                     | the figure is typing?
        bne.w   at_022518
        move.w  128(%a4),%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_0224F4:
        move.l  #0x224fa,(%a4)
at_0224FA:                                      | playing, visible
        jsr     0xe9f8.l                        | update_object
at_022500:
        jsr     0x24ee.l                        | add_object_to_display_list
at_022506:
        btst    #7,126(%a4)                     | the action has ended?
        bne.s   at_022510
        rts
at_022510:
        move.l  #0x224d0,(%a4)                  | wait for the next cue
        rts
at_022518:
        cmpi.w  #0xffff,130(%a3)                | the message has ended?
        beq.w   at_02252A
        move.l  #0x224d0,(%a4)
        rts
at_02252A:                                      | finish
        move.w  #0,130(%a3)                     | the figure's status word
        move.w  #0x72e9,%d3
        move.w  #1,%d1                          | 2 cells
        move.w  #0,%d2                          | by 1 row
        jsr     0x1a00.l                        | queue_fill_blank
at_022542:
        move.l  #0x1326,(%a4)                   | remove_task
        rts
|@ cycles 0224DA 16
|@ cycles 0224E0 12 n
|@ cycles 0224E0 10 t
|@ cycles 022518 16
|@ cycles 02251E 12 n
|@ cycles 02251E 10 t
|@ path 0224D0 n to exit = 108 7
|@ path 0224D0 t t to exit = 140 11
|@ path 0224D0 t n to exit = 118 8
|@ path 0224F4 to exit = 40 2
|@ path 0224FA to exit = 20 1
|@ path 022500 to exit = 20 1
|@ words 022506 082C 0007 007E 6602 4E75 28BC 0002 24D0 4E75
|@ cycles 022506 16
|@ cycles 02250C 8 n
|@ cycles 02250C 10 t
|@ path 022506 t to exit = 62 4                 | the action over
|@ path 022506 n to exit = 40 3                 | the action running
|@ words 02252A 377C 0000 0082
|@ cycles 02252A 16
|@ path 02252A to exit = 60 5
|@ words 02253C 4EB9 0000 1A00
|@ inside 022540 02253C
|@ decode 022540 "MOVE.B D0,D5" 4
|@ path 022540 to exit = 40 3
|@ path 022542 to exit = 36 2
|@ chosen 0224D0 36 : the figure link as at $02239E, the cue test as CMPI.W #1 through A3 with a word BNE to the test for -1, then the action start in the forms of $022402, which put the return point at $0224F4 and fit 108 cycles
|@ chosen 022518 18 : the test for -1 as CMPI.W through A3 with a word BEQ to the finish, then the wait handler as an immediate long store and RTS (118 and 140 cycles)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 022508 1 ignored : the unused high byte of the bit number word
