| The six-child effect: set up from its record by its first handler, it plays action $24E on
| its owner's position while the owner's owner has +140 clear and +160 set and the animation
| runs; then it creates six child tasks (burst_child_task_start, $03FEB2), asks for sound $1A2F
| when bit 0 of +110 is set, and leaves remove_task ($001326) as its handler.
| Task block: handler +0, parent +10, the motion longs, action_flags +110, bytes +112, +117,
| anim_flags +126, object_flags +127. The owner's owner: bytes +140, +160.
| Services: set_object_action $00E9DC, copy_parent_position $046C82, update_object $00E9F8,
| add_object_to_display_list $0024EE, create_task $00126E, queue_sound_command $075302.

        .include "block_6_steps.inc"

        .section .at_04F70C,"ax"
at_04F70C:                                      | set-up
        clear_ten_motion_longs
        move.b  #0xaf,112(%a4)
        move.b  #0x84,117(%a4)
at_04F740:
        action_change 0x24e
at_04F750:
        move.l  #0x0004f756,(%a4)
at_04F756:                                      | each frame
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        movea.w 10(%a3),%a3                     | and its owner
at_04F764:
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
at_04F76E:
        bne.s   at_04F792
        tst.b   160(%a3)
at_04F774:
        beq.s   at_04F792
        btst    #7,126(%a4)
at_04F77C:
        bne.s   at_04F792
        jsr     0x46c82.l                       | copy_parent_position
at_04F784:
        jsr     0xe9f8.l                        | update_object
at_04F78A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04F790:
        rts
at_04F792:                                      | the six children
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6                   | burst_child_task_start
        jsr     0x126e.l                        | create_task
at_04F7A4:
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6
        jsr     0x126e.l                        | create_task
at_04F7B6:
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6
        jsr     0x126e.l                        | create_task
at_04F7C8:
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6
        jsr     0x126e.l                        | create_task
at_04F7DA:
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6
        jsr     0x126e.l                        | create_task
at_04F7EC:
        move.l  %a4,%d6
        move.w  #0x6000,%d7
        lea     0x3feb2.l,%a6
        jsr     0x126e.l                        | create_task
at_04F7FE:
        bclr    #0,110(%a4)
at_04F804:
        beq.w   at_04F812
        move.w  #0x1a2f,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F812:
        move.l  #0x00001326,(%a4)               | remove_task on the next pass
        jsr     0xe9f8.l                        | update_object
at_04F81E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04F824:
        rts

|@ words 04F76E 6622
|@ words 04F774 671C
|@ words 04F77C 6614
|@ words 04F792 2C0C 3E3C 6000 4DF9 0003 FEB2 4EB9 0000 126E
|@ words 04F812 28BC 0000 1326
|@ cycles 04F76E 10 t
|@ cycles 04F76E 8 n
|@ cycles 04F774 10 t
|@ cycles 04F774 8 n
|@ cycles 04F77C 10 t
|@ cycles 04F77C 8 n
|@ cycles 04F804 10 t
|@ cycles 04F804 12 n
|@ path 04F708 to exit = 328 16                 | ORI.B [1/8], then the set-up
|@ path 04F70C to exit = 320 15                 | [10/240] [1/16] [1/16] [2/28] [1/20]
|@ path 04F750 n n n to exit = 160 12
|@ path 04F756 t to exit = 122 10                | [1/12] [2/28] [2/28] [5/54]
|@ path 04F756 n t to exit = 142 12             | [1/12] [2/28] [2/28] [2/20] [5/54]
|@ path 04F756 n n t to exit = 166 14           | [1/12] [2/28] [2/28] [2/20] [2/24] [5/54]
|@ path 04F756 n n n to exit = 140 11           | [1/12] [2/28] [2/28] [2/20] [2/24] [2/28]
|@ path 04F784 to exit = 20 1
|@ path 04F78A to exit = 20 1
|@ path 04F790 to exit = 16 1
|@ path 04F7A4 to exit = 44 4
|@ path 04F7EC to exit = 44 4
|@ path 04F7FE t to exit = 70 4                 | [1/20] [1/10] [1/20] [1/20]
|@ path 04F7FE n to exit = 60 4                 | [1/20] [1/12] [1/8] [1/20]
|@ path 04F812 to exit = 40 2
|@ path 04F81E to exit = 20 1
|@ path 04F824 to exit = 16 1

|@ chosen 04F736 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F73C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F778 1 ignored : the unused high byte of the bit number word
|@ chosen 04F800 1 ignored : the unused high byte of the bit number word
