| The portraits of the fight display (A3 = the side's object, A4 = the display's task, A5 =
| $108000). Each side keeps a strip of three 3 x 3 faces (record 1 of its type, the blank tile
| $0CD8, record 2, or record 0 once the gauge has fallen below $20), tile words of the record's
| attribute byte ORed with $E0 or $F0; a 3-column window of it is queued at $7064 or $7444. When
| the actual gauge value drops below the remembered one, an animation of frames 1-7 runs through
| the window offsets of $02DF52 and the durations of $02DF62; after frame 3 the remembered value
| is refreshed and, when it has fallen from $20 or more to below $20, record 0 replaces columns
| 6-8. Nothing of this runs while match_player_sides is 3.
| Services: queue_text_block $0016B6.

        .section .at_02DD7C,"ax"
at_02DD7C:                                      | the first side's portrait strip (init_player_1_portrait)
        cmpi.w  #3,-0x3e2a(%a5)
        beq.w   at_02DDA8
        lea     0x998(%a5),%a2                  | p1_portrait_strip (portrait_faces_1)
        move.w  #0xe000,%d7
        bsr.w   at_02DDD8                       | build_portrait_strip (build_portrait_faces)
at_02DD92:
        clr.w   38(%a4)
        clr.w   40(%a4)
        move.b  137(%a3),34(%a4)
        move.w  #0x7064,%d3                     | column 3, row 4
        bsr.w   at_02DFBC                       | queue_portrait_window (show_first_portrait_frame)
at_02DDA8:
        rts
at_02DDAA:                                      | build_p2_portrait_strip
        cmpi.w  #3,-0x3e2a(%a5)
        beq.w   at_02DDD6
        lea     0x9ce(%a5),%a2                  | p2_portrait_strip
        move.w  #0xf000,%d7
        bsr.w   at_02DDD8
at_02DDC0:
        clr.w   42(%a4)
        clr.w   44(%a4)
        move.b  137(%a3),35(%a4)
        move.w  #0x7444,%d3                     | column 34, row 4
        bsr.w   at_02DFBC
at_02DDD6:
        rts
at_02DDD8:                                      | build_portrait_strip (build_portrait_faces)
        move.w  16(%a3),%d1                     | the fighter type
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x2e53a-0x2dde2(%pc),%a0        | the portrait table
        adda.w  %d1,%a0
        movea.l (%a0),%a0                       | the type's records
        lea     12(%a2),%a1                     | columns 6-8
        moveq   #20,%d4                         | record 2
        bsr.w   at_02DE20
at_02DDF2:
        movea.l %a2,%a1                         | columns 0-2
        moveq   #10,%d4                         | record 1
        bsr.w   at_02DE20
at_02DDFA:
        lea     6(%a2),%a1                      | columns 3-5
        bsr.w   at_02DE52
at_02DE02:
        rts
at_02DE04:                                      | record 0 into columns 6-8 (copy_portrait_face)
        move.w  16(%a3),%d1
        add.w   %d1,%d1
        add.w   %d1,%d1
        lea     0x2e53a-0x2de0e(%pc),%a0
        adda.w  %d1,%a0
        movea.l (%a0),%a0
        lea     12(%a2),%a1
        moveq   #0,%d4
        bsr.w   at_02DE20
at_02DE1E:
        rts
at_02DE20:                                      | the record copy (copy_portrait_rows)
        move.w  0(%a0,%d4.w),%d0                | the attribute byte
        or.w    %d7,%d0                         | the side's mask
        moveq   #2,%d1
        moveq   #0,%d2
        bsr.w   at_02DE40
at_02DE2E:
        moveq   #2,%d1
        moveq   #18,%d2
        bsr.w   at_02DE40
at_02DE36:
        moveq   #2,%d1
        moveq   #36,%d2
        bsr.w   at_02DE40
at_02DE3E:
        rts
at_02DE40:                                      | copy_portrait_cells (copy_tile_run)
        addq.b  #1,%d4
        move.b  0(%a0,%d4.w),%d0
        move.w  %d0,0(%a1,%d2.w)
        addq.w  #2,%d2
        dbf     %d1,at_02DE40
        rts
at_02DE52:                                      | fill_blank_portrait_cells
        move.l  #0x0cd80cd8,%d0
        move.l  %d0,(0.w,%a1)
        move.w  %d0,4(%a1)
        move.l  %d0,18(%a1)
        move.w  %d0,22(%a1)
        move.l  %d0,36(%a1)
        move.w  %d0,40(%a1)
        rts

        .section .at_02DE72,"ax"
at_02DE72:                                      | the first side's portrait hit step (animate_player_1_portrait)
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        .word   0x6604                          | bne.s 02DE7E
at_02DE7A:
        rts

        .section .at_02DE7E,"ax"
at_02DE7E:
        tst.w   40(%a4)                     | portrait_anim_step
        bne.w   at_02DE9C
        move.b  137(%a3),%d0                    | the actual gauge value
        cmp.b   34(%a4),%d0                     | portrait_last_gauge
at_02DE8E:
        bge.w   at_02DE7A
        clr.w   38(%a4)                     | portrait_anim_wait
        move.w  #1,40(%a4)
at_02DE9C:
        subq.w  #1,38(%a4)
        bcc.w   at_02DE7A
        lea     38(%a4),%a1
        lea     0x998(%a5),%a2
        move.w  #0x7064,%d3
        bsr.w   at_02DF74                       | the animation frame (show_portrait_frame)
at_02DEB4:
        cmpi.w  #4,40(%a4)
        bne.w   at_02DE7A
        cmpi.b  #0x20,34(%a4)
        blt.w   at_02DEDA
        cmpi.b  #0x20,137(%a3)
        bge.w   at_02DEDA
        move.w  #0xe000,%d7
        bsr.w   at_02DE04                       | record 0 into columns 6-8 (copy_portrait_face)
at_02DEDA:
        move.b  137(%a3),34(%a4)
        rts

        .section .at_02DEE2,"ax"
at_02DEE2:                                      | p2_portrait_hit_step (animate_player_2_portrait)
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        .word   0x6604                          | bne.s 02DEEE
at_02DEEA:
        rts

        .section .at_02DEEE,"ax"
at_02DEEE:
        tst.w   44(%a4)                     | portrait_anim_step
        bne.w   at_02DF0C
        move.b  137(%a3),%d0                    | the actual gauge value
        cmp.b   35(%a4),%d0                     | portrait_last_gauge
at_02DEFE:
        bge.w   at_02DEEA
        clr.w   42(%a4)                     | portrait_anim_wait
        move.w  #1,44(%a4)
at_02DF0C:
        subq.w  #1,42(%a4)
        bcc.w   at_02DEEA
        lea     42(%a4),%a1
        lea     0x9ce(%a5),%a2
        move.w  #0x7444,%d3
        bsr.w   at_02DF74                       | the animation frame (show_portrait_frame)
at_02DF24:
        cmpi.w  #4,44(%a4)
        bne.w   at_02DEEA
        cmpi.b  #0x20,35(%a4)
        blt.w   at_02DF4A
        cmpi.b  #0x20,137(%a3)
        bge.w   at_02DF4A
        move.w  #0xf000,%d7
        bsr.w   at_02DE04                       | record 0 into columns 6-8 (copy_portrait_face)
at_02DF4A:
        move.b  137(%a3),35(%a4)
        rts

        .section .at_02DF74,"ax"
at_02DF74:                                      | the animation frame (show_portrait_frame), A1 = the wait word
        move.w  2(%a1),%d1                      | the step
        add.w   %d1,%d1
        move.w  0x2df52-0x2df7c(%pc,%d1.w),%d7  | the window's offset
        move.w  0x2df62-0x2df80(%pc,%d1.w),(%a1) | the step's duration
        lea     0xa04(%a5),%a0                  | portrait_window_buffer (portrait_frame_block)
        move.l  0(%a2,%d7.w),(%a0)+
        move.w  4(%a2,%d7.w),(%a0)+
        move.l  18(%a2,%d7.w),(%a0)+
        move.w  22(%a2,%d7.w),(%a0)+
        move.l  36(%a2,%d7.w),(%a0)+
        move.w  40(%a2,%d7.w),(%a0)
        addq.w  #1,2(%a1)
        andi.w  #7,2(%a1)
        lea     0xa04(%a5),%a0
        move.w  #2,%d1
        move.w  #2,%d2
        jsr     0x16b6.l                        | queue_text_block
at_02DFBA:
        rts
at_02DFBC:                                      | queue_portrait_window (show_first_portrait_frame)
        lea     0xa04(%a5),%a0
        move.l  12(%a2),(%a0)+                  | columns 6-8 of the strip
        move.w  16(%a2),(%a0)+
        move.l  30(%a2),(%a0)+
        move.w  34(%a2),(%a0)+
        move.l  48(%a2),(%a0)+
        move.w  52(%a2),(%a0)
        lea     0xa04(%a5),%a0
        move.w  #2,%d1
        move.w  #2,%d2
        jsr     0x16b6.l
at_02DFEA:
        rts

|@ cycles 02DD7C 16
|@ path 02DD82 t to exit = 26 2
|@ path 02DD82 n to exit = 46 4
|@ cycles 02DD92 16
|@ cycles 02DD96 16
|@ cycles 02DD9A 20
|@ path 02DDA0 to exit = 26 2
|@ cycles 02DDA8 16
|@ cycles 02DE04 12
|@ path 02DE08 to 02DE14 = 36 5
|@ path 02DE14 to exit = 30 3
|@ cycles 02DE1E 16
|@ cycles 02DE20 14
|@ path 02DE24 to exit = 30 4
|@ path 02DE2E to exit = 26 3
|@ path 02DE36 to exit = 26 3
|@ cycles 02DE3E 16
|@ cycles 02DE72 16
|@ path 02DE78 n to exit = 24 2
|@ path 02DE78 t to 02DE82 = 22 2
|@ cycles 02DE82 10 t
|@ path 02DE82 n to 02DE8A = 24 2
|@ cycles 02DE8A 12
|@ path 02DE8E t to exit = 26 2
|@ path 02DE8E n to 02DE96 = 28 2
|@ cycles 02DE96 16
|@ cycles 02DE9C 16
|@ path 02DEA0 t to exit = 26 2
|@ path 02DEA0 n to exit = 54 5
|@ cycles 02DEB4 16
|@ path 02DEBA t to exit = 26 2
|@ path 02DEBA n to 02DEC4 = 28 2
|@ path 02DEC4 t to exit = 46 3
|@ path 02DEC4 n to 02DECE = 28 2
|@ path 02DECE t to exit = 46 3
|@ path 02DECE n to exit = 38 3
|@ path 02DEDA to exit = 36 2
|@ path 02DEFE t to exit = 26 2
|@ path 02DEFE n to 02DF06 = 28 2
|@ cycles 02DF06 16
|@ cycles 02DF0C 16
|@ path 02DF10 t to exit = 26 2
|@ path 02DF10 n to exit = 54 5
|@ cycles 02DF24 16
|@ path 02DF2A t to exit = 26 2
|@ path 02DF2A n to 02DF34 = 28 2
|@ path 02DF34 t to exit = 46 3
|@ path 02DF34 n to 02DF3E = 28 2
|@ path 02DF3E n to exit = 38 3
|@ path 02DF4A to exit = 36 2
|@ cycles 02DF74 12
|@ path 02DF78 to 02DF7E = 18 2
|@ cycles 02DF7E 18
|@ path 02DF82 to 02DF8A = 34 2
|@ cycles 02DF8A 18
|@ cycles 02DF8E 26
|@ cycles 02DF92 18
|@ cycles 02DF96 26
|@ cycles 02DF9A 18
|@ cycles 02DF9E 16
|@ cycles 02DFA2 20
|@ path 02DFA8 to exit = 44 4
|@ cycles 02DFBA 16
|@ chosen 02DDAA 44 : the second side's strip in the form of the first side's
|@ chosen 02DDD8 42 : the strip's records and blank columns in the forms of the record copy
|@ chosen 02DE58 26 : the blank block's writes in this form (the first row's long through (0,A1) against (A1) with the word left after the RTS)
|@ cycles 02DEE2 16
|@ path 02DEE8 n to exit = 24 2
|@ path 02DEE8 t to 02DEF2 = 22 2
|@ cycles 02DEF2 10 t
|@ path 02DEF2 n to 02DEFA = 24 2
|@ cycles 02DEFA 12
|@ chosen 02DFBC 46 : the window's copy and queueing in the forms of the animation frame
|@ words 02DDD6 4E75
|@ words 02DE02 4E75
|@ words 02DFEA 4E75
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 02DEC0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02DECA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02DF30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 02DF3A 1 ignored : the unused high byte of the byte immediate word
