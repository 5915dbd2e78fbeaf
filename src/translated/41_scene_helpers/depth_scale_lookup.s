| set_scale_from_depth: the display scale of an object of the board scene follows its depth.
| The integer word of pos_y (+36) less 28, with bit 0 cleared, is the byte offset of the scale
| word in depth_scale_table ($021C2C, 87 words of program ROM right behind the routine), so two
| depth values share one entry. Nothing limits the offset: depths outside 28-201 read the words
| in front of the table (the RTS itself at 27) or behind it.
| In: A4 = the object. Out: scale (+114); D0.w = the table offset, its upper word unchanged.

        .section .at_021C18,"ax"
at_021C18:                                      | set_scale_from_depth
        move.w  36(%a4),%d0                     | the depth word of pos_y
        subi.w  #28,%d0
        andi.w  #0xfffe,%d0                     | one entry for each pair of depths
        move.w  0x21c2c-0x21c26(%pc,%d0.w),114(%a4) | scale := depth_scale_table word
at_021C2A:
        rts
|@ cycles 021C18 12
|@ decode 021C24 "MOVE.W $6(PC,D0.W),$72(A4)"
|@ path 021C1C to 021C2A = 38 3
|@ cycles 021C2A 16
|@ path 021C18 to exit = 66 5
|@ words 021C2A 4E75
