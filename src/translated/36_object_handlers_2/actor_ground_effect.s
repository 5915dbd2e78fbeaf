| The ground effect an actor leaves behind. On most stages a one-shot effect at the actor's X and
| the stage's ground position; on stage 8 a piece that takes the actor's vertical motion, rises
| to height 26, falls back under gravity and stays where it lands.

        .section .at_017DD2,"ax"
at_017DD2:                                      | actor_ground_effect_constructor
        cmpi.w  #8,-0x29da(%a5)                 | stage_number
        beq.w   at_017EA8
        lea     0x17e9a-0x17dde(%pc),%a0        | the effect's init record
        jsr     0x121c0-0x17de2(%pc)            | init_object_from_record
at_017DE4:
        move.w  #0x109,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017DF4:
        lea     0x17ab0-0x17df6(%pc),%a0        | the stages' display bits
        move.w  -0x29da(%a5),%d0
        add.w   %d0,%d0
        move.w  (0,%a0,%d0.w),%d0
        or.w    %d0,90(%a4)                     | display_attr
        movea.w 10(%a4),%a3                     | the actor
        adda.l  #0x100000,%a3
        move.l  32(%a3),32(%a4)                 | its X
        move.w  -0x29da(%a5),%d0
        add.w   %d0,%d0
        add.w   %d0,%d0
        move.w  0x17e5a-0x17e20(%pc,%d0.w),36(%a4)  | the stage's ground Y
        move.w  0x17e5c-0x17e26(%pc,%d0.w),40(%a4)  | and height
        move.w  #0x18d4,%d0
        jsr     0x75302.l                       | queue_sound_command
at_017E34:
        move.l  #0x17e3a,(%a4)                  | actor_ground_effect_handler, run at once
at_017E3A:                                      | actor_ground_effect_handler
        btst    #7,126(%a4)                     | anim_flags: the action has ended
        bne.w   at_017E52
        jsr     0xe9f8.l                        | update_object
at_017E4A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017E50:
        rts
at_017E52:
        move.l  #0x1326,(%a4)                   | remove_task
        bra.s   at_017E50
|@ words 017DD2 0C6D 0008 D626 6700 00CE 41FA 00BC 4EBA A3DE
|@ decode 017DE0 "JSR -$5C22(PC)"
|@ words 017DE4 303C 0109 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017DF4 41FA FCBA 302D D626 D040 3030 0000 816C 005A
|@ words 017E06 366C 000A D7FC 0010 0000 296B 0020 0020
|@ inside 017E0C 017E0A
|@ decode 017E0C "ORI.B #$00,(A0)"
|@ decode 017E1E "MOVE.W $3A(PC,D0.W),$24(A4)"
|@ decode 017E24 "MOVE.W $36(PC,D0.W),$28(A4)"
|@ words 017E2A 303C 18D4 4EB9 0007 5302
|@ words 017E34 28BC 0001 7E3A 082C 0007 007E 6600 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017E52 28BC 0000 1326 60F6
|@ chosen 017DD2 8 : the stage compared through A5 and a word branch to the stage-8 form
|@ chosen 017DF4 18 : the display-bit table through a PC-relative LEA and an indexed load into D0, the form that puts the parent load at $017E06 so that $017E0C falls in its ADDA.L immediate
|@ chosen 017E16 20 : the stage's ground pair read PC-relative and indexed straight into +36 and +40, the form that fills the bytes up to the sound call returning to $017E34
|@ chosen 017E3A 32 : BNE.W to a removal that ends through the handler's RTS at $017E50, with a short branch, which fill the bytes up to the ground table at $017E5A

        .section .at_017EA8,"ax"
at_017EA8:                                      | stage 8: the rising piece
        lea     0x17f7c-0x17eaa(%pc),%a0        | the piece's init record
        jsr     0x121c0-0x17eae(%pc)            | init_object_from_record
at_017EB0:
        movea.w 10(%a4),%a3                     | the actor
        adda.l  #0x100000,%a3
        move.w  16(%a3),%d0                     | its type: action 2 x type + 2
        add.w   %d0,%d0
        addq.w  #2,%d0
        bset    #6,127(%a4)
        nop
        jsr     0xe9dc.l                        | set_object_action
at_017ED0:
        move.l  32(%a3),32(%a4)                 | the actor's X
        cmpi.w  #0x60,32(%a4)
        ble.w   at_017F74                       | too near the left: gone unseen
        cmpi.w  #0x220,32(%a4)
        bge.w   at_017F74                       | too near the right
        move.b  112(%a3),112(%a4)
        move.l  68(%a3),68(%a4)                 | the actor's vspeed
        move.l  72(%a3),72(%a4)                 | and gravity
        move.l  #0x40000,60(%a4)                | rise by 4.0 a frame
        move.l  #0x17f0a,(%a4)                  | actor_ground_piece_rise_handler, run at once
at_017F0A:                                      | actor_ground_piece_rise_handler
        cmpi.w  #0x1a,40(%a4)
        bge.w   at_017F22                       | height 26 reached
        jsr     0xe9f8.l                        | update_object
at_017F1A:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017F20:
        rts
at_017F22:
        clr.l   60(%a4)                         | vel_height
        move.l  #0x1a0000,40(%a4)               | height 26.0
        move.l  #0x17f34,(%a4)                  | actor_ground_piece_fall_handler, run at once
at_017F34:                                      | actor_ground_piece_fall_handler
        jsr     0xefce.l                        | gravity_step
at_017F3A:
        tst.l   %d0
        bgt.w   at_017F66                       | still in the air
        move.w  96(%a4),%d0                     | landed: the next action
        addq.w  #1,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_017F52:
        andi.w  #0xfff,90(%a4)                  | display list 0
        clr.l   40(%a4)                         | height
        clr.l   60(%a4)                         | vel_height
        move.l  #0x17f66,(%a4)                  | actor_ground_piece_rest_handler, run at once
at_017F66:                                      | actor_ground_piece_rest_handler
        jsr     0xe9f8.l                        | update_object
at_017F6C:
        jsr     0x24ee.l                        | add_object_to_display_list
at_017F72:
        rts
at_017F74:
        move.l  #0x1326,(%a4)                   | remove_task
        bra.s   at_017F20
|@ decode 017EAC "JSR -$5CEE(PC)"
|@ words 017EB0 366C 000A D7FC 0010 0000 302B 0010 D040 5440 08EC 0006 007F 4E71 4EB9 0000 E9DC
|@ words 017ED0 296B 0020 0020 0C6C 0060 0020 6F00 0096 0C6C 0220 0020 6C00 008C
|@ words 017EEA 196B 0070 0070 296B 0044 0044 296B 0048 0048 297C 0004 0000 003C 28BC 0001 7F0A
|@ words 017F0A 0C6C 001A 0028 6C00 0010 4EB9 0000 E9F8 4EB9 0000 24EE 4E75
|@ words 017F22 42AC 003C 297C 001A 0000 0028 28BC 0001 7F34 4EB9 0000 EFCE
|@ words 017F3A 4A80 6E00 0028 302C 0060 5240 08EC 0006 007F 4EB9 0000 E9DC
|@ words 017F52 026C 0FFF 005A 42AC 0028 42AC 003C 28BC 0001 7F66
|@ words 017F66 4EB9 0000 E9F8 4EB9 0000 24EE 4E75 28BC 0000 1326 60A4
|@ chosen 017EA8 8 : the record load and call as a PC-relative LEA and JSR, the eight bytes that bring the return to $017EB0
|@ chosen 017EC6 2 : a NOP before the action call; the stated steps of the action start fill 30 of the 32 bytes from $017EB0 to its return at $017ED0
|@ chosen 017ED6 52 : word compares of the X word in place with word branches to a removal below the rest handler, and the actor's fields copied memory to memory, the form that ends at the rise handler at $017F0A
|@ chosen 017F0A 24 : CMPI.W in place and a word branch to the clamp, the form that puts the display call's return at $017F20
|@ chosen 017F22 24 : the clamp as CLR.L and long stores, the form that puts the fall handler at $017F34
|@ chosen 017F3A 24 : BGT.W to the rest handler's update call and the next action read and raised in D0, the form that brings the action call's return to $017F52
|@ chosen 017F52 20 : ANDI.W in place and two CLR.L, the form that puts the rest handler at $017F66
|@ chosen 017F74 8 : the removal of the first turn as a long store and a short branch to the RTS at $017F20, which fill the bytes up to the record at $017F7C
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 017DEA 1 ignored : the unused high byte of the bit number word
|@ chosen 017EC4 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 017EB0 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
