| The first handlers of thrown effects 4 to 8 and the launch from its first long clear to the
| first call of the fall handler: each handler loads its X offset (D0.w), height offset (D1.w),
| X speed (D2), gravity (D3) and vertical speed (D4) and branches to the launch, whose record load
| and call the thrown effects' first handlers below $040000 place. Nearly every word here is also
| entered as an opcode of its own; the decodes are asserted beside the instructions they lie in.
| Task block: handler +0, pos_x +32, height +40, vel_x +52, vel_y +56, vel_height +60,
| vspeed +68, gravity +72, aux_vel_x +76, aux_accel_x +80, facing_flags +88, byte +117,
| object_flags +127, extra_vel_x +216, extra_accel_x +220.
| Services: copy_parent_position $046C82, set_velocity_x_by_facing $00EFA6,
| set_object_action $00E9DC, gravity_step $00EFCE.

        .section .at_040002,"ax"
at_040002:                                      | thrown_effect_4
        move.w  #0xfff8,%d0                     | -8
at_040006:
        move.w  #0x40,%d1
at_04000A:
        move.l  #0x14000,%d2                    | 1.25
at_040010:
        move.l  #0x4000,%d3
at_040016:
        move.l  #0x28000,%d4                    | 2.5
at_04001C:
        .word   0x6000, (0x40084-0x4001e)&0xffff | bra.w thrown_effect_launch
at_040020:                                      | thrown_effect_5
        move.w  #0x10,%d0
at_040024:
        move.w  #0x30,%d1
at_040028:
        move.l  #0x20000,%d2                    | 2.0
at_04002E:
        move.l  #0x4000,%d3
at_040034:
        moveq   #0,%d4
at_040036:
        .word   0x6000, (0x40084-0x40038)&0xffff
at_04003A:                                      | thrown_effect_6
        move.w  #0xfff0,%d0                     | -16
at_04003E:
        move.w  #0x30,%d1
at_040042:
        move.l  #0x1c000,%d2                    | 1.75
at_040048:
        move.l  #0x4000,%d3
at_04004E:
        moveq   #0,%d4
at_040050:
        .word   0x6000, (0x40084-0x40052)&0xffff
at_040054:                                      | thrown_effect_7
        move.w  #8,%d0
at_040058:
        move.w  #0x20,%d1
at_04005C:
        move.l  #0x18000,%d2                    | 1.5
at_040062:
        move.l  #0x5000,%d3                     | 0.3125
at_040068:
        moveq   #0,%d4
at_04006A:
        .word   0x6000, (0x40084-0x4006c)&0xffff
at_04006E:                                      | thrown_effect_8, which runs on into the launch
        move.w  #0xfff8,%d0
at_040072:
        move.w  #0x20,%d1
at_040076:
        move.l  #0x14000,%d2
at_04007C:
        move.l  #0x5000,%d3
at_040082:
        moveq   #0,%d4
|@ words 040002 303C FFF8 323C 0040 243C 0001 4000 263C 0000 4000 283C 0002 8000 6000 0066
|@ words 040020 303C 0010 323C 0030 243C 0002 0000 263C 0000 4000 7800 6000 004C
|@ words 04003A 303C FFF0 323C 0030 243C 0001 C000 263C 0000 4000 7800 6000 0032
|@ words 040054 303C 0008 323C 0020 243C 0001 8000 263C 0000 5000 7800 6000 0018
|@ words 04006E 303C FFF8 323C 0020 243C 0001 4000 263C 0000 5000 7800
|@ path 040002 to 040084 = 62 6
|@ path 040020 to 040084 = 54 6
|@ path 04003A to 040084 = 54 6
|@ path 040054 to 040084 = 54 6
|@ path 04006E to 040084 = 44 5
| The words entered as opcodes of their own.
|@ inside 040000 03FFFE
|@ decode 040000 "ORI.L #$303CFFF8,D4"
|@ inside 040008 040006
|@ decode 040008 "ORI.W #$243C,D0"
|@ decode 04000C "ORI.B #$00,D1"
|@ inside 04000C 04000A
|@ inside 04000E 04000A
|@ decode 04000E "NEGX.B D0"
|@ inside 040014 040010
|@ decode 040014 "NEGX.B D0"
|@ inside 040018 040016
|@ decode 040018 "ORI.B #$00,D2"
|@ inside 04001A 040016
|@ decode 04001A "OR.B D0,D0"
|@ inside 04002A 040028
|@ decode 04002A "ORI.B #$00,D2"
|@ inside 040040 04003E
|@ decode 040040 "ORI.B #$3C,$1(A0,D0.W)"
|@ inside 040044 040042
|@ decode 040044 "ORI.B #$00,D1"
|@ inside 040046 040042
|@ decode 040046 "AND.B D0,D0"
|@ inside 04004C 040048
|@ decode 04004C "NEGX.B D0"
|@ inside 040052 040050
|@ decode 040052 "ORI.B #$3C,$8(A2,D0.W)"
|@ inside 04005A 040058
|@ decode 04005A "ORI.B #$3C,-(A0)"
|@ decode 04005E "ORI.B #$00,D1"
|@ inside 04005E 04005C
|@ inside 040060 04005C
|@ decode 040060 "OR.B D0,D0"
|@ inside 040066 040062
|@ decode 040066 "ADDQ.B #8,D0"
|@ inside 040074 040072
|@ decode 040074 "ORI.B #$3C,-(A0)"
|@ inside 040078 040076
|@ decode 040078 "ORI.B #$00,D1"
|@ inside 040080 04007C
|@ decode 040080 "ADDQ.B #8,D0"
|@ inside 040086 040084
|@ decode 040086 "MOVE.W (A4)+,$71(A0,D4.L)"
|@ inside 04008C 04008A
|@ decode 04008C "ORI.B #$C0,D1"

| The launch after init_object_from_record: the motion clear, the owner's position shifted by
| the offsets, the X speed by facing, gravity and vertical speed, action $2D and the fall
| handler, whose first call runs in the same frame.
        .section .at_040090,"ax"
at_040090:
        clr.l   76(%a4)                         | aux_vel_x
at_040094:
        clr.l   80(%a4)                         | aux_accel_x
at_040098:
        clr.l   216(%a4)                        | extra_vel_x
at_04009C:
        clr.l   220(%a4)                        | extra_accel_x
at_0400A0:
        clr.l   52(%a4)                         | vel_x
at_0400A4:
        clr.l   56(%a4)                         | vel_y
at_0400A8:
        clr.l   60(%a4)                         | vel_height
at_0400AC:
        clr.l   40(%a4)                         | height
at_0400B0:
        clr.l   68(%a4)                         | vspeed
at_0400B4:
        clr.l   72(%a4)                         | gravity
at_0400B8:
        jsr     0x46c82.l                       | copy_parent_position
at_0400BE:
        move.b  #0x84,117(%a4)
        tst.b   88(%a4)                         | any facing byte mirrors the offset
at_0400C8:
        beq.w   at_0400CE
        neg.w   %d0
at_0400CE:
        add.w   %d0,32(%a4)
        add.w   %d1,40(%a4)
at_0400D6:
        move.l  %d2,%d0
at_0400D8:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0400DE:
        move.l  %d3,72(%a4)                     | gravity
at_0400E2:
        move.l  %d4,68(%a4)                     | vspeed
at_0400E6:
        move.w  #0x2d,%d0
at_0400EA:
        bset    #6,127(%a4)
at_0400F0:
        jsr     0xe9dc.l                        | set_object_action
at_0400F6:
        move.l  #0x400fc,(%a4)                  | thrown_effect_fall_handler
at_0400FC:                                      | thrown_effect_fall_handler
        jsr     0xefce.l                        | gravity_step
at_040102:
        tst.l   %d0
|@ words 040090 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 0400B0 42AC 0044 42AC 0048 4EB9 0004 6C82
|@ words 0400BE 197C 0084 0075 4A2C 0058 6700 0004 4440 D16C 0020 D36C 0028 2002 4EB9 0000 EFA6
|@ words 0400DE 2943 0048 2944 0044 303C 002D 08EC 0006 007F 4EB9 0000 E9DC 28BC 0004 00FC
|@ words 0400FC 4EB9 0000 EFCE 4A80
|@ path 040084 to exit = 32 3
|@ path 040090 to exit = 260 11
|@ path 0400BE t to exit = 94 7
|@ path 0400BE n to exit = 100 8
|@ path 0400DE to exit = 80 5
|@ path 0400F6 to exit = 40 2
|@ inside 0400A2 0400A0
|@ decode 0400A2 "ORI.B #$AC,$38(A4,D0.W)"
|@ inside 0400A6 0400A4
|@ decode 0400A6 "ORI.B #$AC,$003C.W"
|@ inside 0400AE 0400AC
|@ decode 0400AE "ORI.B #$AC,$44(A0)"
|@ inside 0400BA 0400B8
|@ decode 0400BA "ORI.B #$82,D4"
|@ inside 0400BC 0400B8
|@ decode 0400BC "BGE.S $040040"
|@ inside 0400C0 0400BE
|@ decode 0400C0 "ORI.L #$00754A2C,D4"
|@ inside 0400C2 0400BE
|@ decode 0400C2 "ORI.W #$4A2C,$58(A5,D0.W)"
|@ inside 0400C6 0400C4
|@ decode 0400C6 "ORI.W #$6700,(A0)+"
|@ inside 0400CA 0400C8
|@ decode 0400CA "ORI.B #$40,D4"
|@ inside 0400D0 0400CE
|@ decode 0400D0 "ORI.B #$6C,-(A0)"
|@ inside 0400D4 0400D2
|@ decode 0400D4 "ORI.B #$02,$4EB9(A0)"
|@ inside 0400DA 0400D8
|@ decode 0400DA "ORI.B #$A6,D0"
|@ inside 0400EC 0400EA
|@ decode 0400EC "ORI.B #$7F,D6"
|@ inside 0400F2 0400F0
|@ decode 0400F2 "ORI.B #$DC,D0"
|@ inside 0400F4 0400F0
|@ decode 0400F4 "ILLEGAL"
|@ inside 0400F8 0400F6
|@ decode 0400F8 "ORI.B #$FC,D4"
|@ inside 0400FE 0400FC
|@ decode 0400FE "ORI.B #$CE,D0"
