| init_object_from_record: A0 = a 14-byte object record, A4 = the object's block. Copies the
| record's type, the integer words of the three positions, the display attribute, the scale and
| the display and facing bytes into the block, then clears the side flags, byte +117 and the
| three velocities. The fraction words of the positions are left as the block held them. Leaves
| A0 just past the record and the flags of the last clear (N=0, Z=1, V=0, C=0).

        .section .at_0121C0,"ax"
at_0121C0:                                      | init_object_from_record
        move.w  (%a0)+,16(%a4)                  | type
        move.w  (%a0)+,32(%a4)                  | integer word of pos_x
        move.w  (%a0)+,36(%a4)                  | integer word of pos_y
        move.w  (%a0)+,40(%a4)                  | integer word of height
        move.w  (%a0)+,90(%a4)                  | display_attr
        move.w  (%a0)+,114(%a4)                 | scale
|@ words 0121C0 3958 0010 3958 0020 3958 0024 3958 0028 3958 005A 3958 0072
|@ decode 0121C0 "MOVE.W (A0)+,$10(A4)"
        move.b  (%a0)+,116(%a4)                 | display_flags
        move.b  (%a0)+,88(%a4)                  | facing_flags
|@ words 0121D8 1958 0074 1958 0058
|@ decode 0121DC "MOVE.B (A0)+,$58(A4)"
        clr.b   112(%a4)                        | side_flags
        clr.b   117(%a4)                        | flags_117
        clr.l   52(%a4)                         | vel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        rts
|@ words 0121E0 422C 0070 422C 0075 42AC 0034 42AC 0038 42AC 003C 4E75
|@ decode 0121E8 "CLR.L $34(A4)"
