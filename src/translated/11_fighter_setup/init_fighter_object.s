| init_fighter_object: turns the block at A4 into a fighter of number D0.l on the side given by
| D7 (0 side 1, 2 side 2) at the start position A1: type, speed and long +176 from the fighter's
| record, the position relative to scroll_x, the slot bytes by match_player_sides, the flow
| bytes by flow_selector, and every velocity and fighter-state byte cleared; the fighter's next
| handler is fighter_scene_wait_handler.

        .section .at_030DB0,"ax"
at_030DB0:                                      | init_fighter_object
        clr.l   76(%a4)                         | aux_vel_x
        clr.l   80(%a4)                         | aux_accel_x
        clr.l   216(%a4)                        | extra_vel_x
        clr.l   220(%a4)                        | extra_accel_x
        clr.l   52(%a4)                         | vel_x
        clr.l   56(%a4)                         | vel_y
        clr.l   60(%a4)                         | vel_height
        clr.l   40(%a4)                         | height
        clr.l   68(%a4)                         | vspeed
        clr.l   72(%a4)                         | gravity
|@ words 030DB0 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 030DD0 42AC 0044 42AC 0048
|@ cycles 030DB0 24
|@ cycles 030DB4 24
|@ cycles 030DB8 24
|@ cycles 030DBC 24
|@ cycles 030DC0 24
|@ cycles 030DC4 24
|@ cycles 030DC8 24
|@ cycles 030DCC 24
|@ cycles 030DD0 24
|@ cycles 030DD4 24
at_030DD8:
        move.b  88(%a4),89(%a4)                 | facing_saved := facing_flags
|@ words 030DD8 196C 0058 0059
|@ cycles 030DD8 20
|@ inside 030DDA 030DD8
|@ decode 030DDA "ORI.W #$0059,(A0)+" 16
at_030DDE:
        move.b  #0x80,133(%a4)
|@ words 030DDE 197C 0080 0085
|@ cycles 030DDE 16
at_030DE4:
        add.w   %d0,%d0
        add.w   %d0,%d0
at_030DE8:
        lea     0x30fc8-0x30dea(%pc),%a0        | fighter_record_pointers
        adda.l  %d0,%a0
        movea.l (%a0),%a0
|@ words 030DE4 D040 D040 41FA 01DE D1C0 2050
|@ cycles 030DE4 4
|@ cycles 030DE6 4
|@ cycles 030DE8 8
|@ cycles 030DEC 6
|@ cycles 030DEE 12
|@ path 030DE8 to 030DF0 = 26 3
|@ path 030DE4 to 030DF0 = 34 5
at_030DF0:
        move.w  (%a0)+,16(%a4)                  | type
        move.l  (%a0)+,64(%a4)                  | speed_x
        move.l  (%a0)+,176(%a4)
|@ words 030DF0 3958 0010 2958 0040 2958 00B0
|@ cycles 030DF0 16
|@ cycles 030DF4 24
|@ cycles 030DF8 24
at_030DFC:
        move.l  -0x75e0(%a5),%d0                | scroll_x
|@ words 030DFC 202D 8A20
|@ cycles 030DFC 16
|@ inside 030DFE 030DFC
|@ decode 030DFE "OR.B -(A0),D5" 10
at_030E00:
        add.l   (%a1)+,%d0
at_030E02:
        move.l  %d0,32(%a4)                     | pos_x
at_030E06:
        move.l  (%a1),36(%a4)                   | pos_y
|@ words 030E00 D099 2940 0020 2951 0024
|@ cycles 030E00 14
|@ cycles 030E02 16
|@ cycles 030E06 24
at_030E0A:
        clr.l   40(%a4)                         | height
|@ words 030E0A 42AC 0028
|@ cycles 030E0A 24
at_030E0E:
        moveq   #0,%d0
        move.w  -0x3e2a(%a5),%d0                | match_player_sides
        add.w   %d0,%d0
        add.w   %d0,%d0
        add.w   %d7,%d0
|@ words 030E0E 7000 302D C1D6 D040 D040 D047
|@ cycles 030E0E 4
|@ cycles 030E10 12
|@ cycles 030E14 4
|@ cycles 030E16 4
|@ cycles 030E18 4
at_030E1A:
        lea     0x30f94-0x30e1c(%pc),%a2        | fighter_side_slot_table
        move.b  0(%a2,%d0.w),18(%a4)            | slot_mode
at_030E24:
        move.b  1(%a2,%d0.w),19(%a4)            | slot_index
|@ words 030E1A 45FA 0178 1972 0000 0012 1972 0001 0013
|@ cycles 030E1A 8
|@ cycles 030E1E 22
|@ cycles 030E24 22
|@ chosen 030E20 1 : scale bits of the index word, which the 68000 ignores
|@ chosen 030E26 1 : scale bits of the index word, which the 68000 ignores
|@ path 030E1A to 030E24 = 30 2
|@ path 030E14 to 030E24 = 42 5
|@ path 030DFE to 030E02 = 24 2
at_030E2A:
        cmpi.w  #1,-0x29d4(%a5)                 | flow_selector
at_030E30:
        bne.w   at_030E5A
|@ words 030E2A 0C6D 0001 D62C 6600 0028
|@ cycles 030E2A 16
|@ cycles 030E30 10 t
|@ cycles 030E30 12 n
at_030E34:
        cmpi.w  #11,16(%a4)                     | type
at_030E3A:
        bne.s   at_030E5A
|@ words 030E34 0C6C 000B 0010 661E
|@ cycles 030E34 16
|@ cycles 030E3A 10 t
|@ cycles 030E3A 8 n
at_030E3C:
        jsr     0x043546.l                      | start_routine_list
|@ words 030E3C 4EB9 0004 3546
|@ cycles 030E3C 20
|@ path 030E3A n to exit = 28 2
at_030E42:
        tst.b   182(%a4)
at_030E46:
        beq.s   at_030E5A
|@ words 030E42 4A2C 00B6 6712
|@ cycles 030E42 12
|@ cycles 030E46 10 t
|@ cycles 030E46 8 n
at_030E48:
        move.w  #0x68,%d0
        tst.b   88(%a4)                         | facing_flags
at_030E50:
        beq.w   at_030E56
        neg.w   %d0
|@ words 030E48 303C 0068 4A2C 0058 6700 0004 4440
|@ cycles 030E48 8
|@ cycles 030E4C 12
|@ cycles 030E50 10 t
|@ cycles 030E50 12 n
|@ cycles 030E54 4
|@ path 030E46 n to 030E50 = 28 3
|@ path 030E50 n to 030E56 = 16 2
at_030E56:
        add.w   %d0,32(%a4)                     | the integer word of pos_x
|@ words 030E56 D16C 0020
|@ cycles 030E56 16
at_030E5A:
        lea     0x30fbc-0x30e5c(%pc),%a1        | fighter_flow_table
        cmpi.w  #3,-0x3e2a(%a5)                 | match_player_sides
        bne.w   at_030E6C
        lea     0x30fc2-0x30e6a(%pc),%a1        | fighter_flow_table_3
|@ words 030E5A 43FA 0160 0C6D 0003 C1D6 6600 0006 43FA 0158
|@ cycles 030E5A 8
|@ cycles 030E5E 16
|@ cycles 030E64 10 t
|@ cycles 030E64 12 n
|@ cycles 030E68 8
|@ chosen 030E64 8 : BNE.W and a PC-relative LEA; BNE.S and LEA abs.l take the same eight bytes and cycles
|@ path 030E5A to 030E64 = 24 2
|@ path 030E64 n to 030E6C = 20 2
|@ path 030E64 t to 030E6C = 10 1
at_030E6C:
        clr.b   244(%a4)
|@ words 030E6C 422C 00F4
|@ cycles 030E6C 16
at_030E70:
        moveq   #0,%d0
        move.w  -0x29d4(%a5),%d0                | flow_selector
        adda.l  %d0,%a1
        move.b  (%a1),%d0
|@ words 030E70 7000 302D D62C D3C0 1011
|@ cycles 030E70 4
|@ cycles 030E72 12
|@ cycles 030E76 6
|@ cycles 030E78 8
|@ path 030E76 to 030E7A = 14 2
at_030E7A:
        move.b  %d0,137(%a4)                    | flow_byte
at_030E7E:
        move.b  %d0,138(%a4)                    | flow_byte_initial
|@ words 030E7A 1940 0089 1940 008A
|@ cycles 030E7A 12
|@ cycles 030E7E 12
at_030E82:
        move.w  #0xffff,114(%a4)                | scale
|@ words 030E82 397C FFFF 0072
|@ cycles 030E82 16
at_030E88:
        clr.w   90(%a4)                         | display_attr
|@ words 030E88 426C 005A
|@ cycles 030E88 16

| The fighter-state and attack bytes, one four-byte CLR each.
at_030E8C:
        clr.b   128(%a4)
        clr.b   129(%a4)
at_030E94:
        clr.b   130(%a4)
        clr.b   131(%a4)
at_030E9C:
        clr.b   132(%a4)
        clr.b   133(%a4)
        clr.b   134(%a4)
        clr.b   160(%a4)
        clr.b   253(%a4)
        clr.b   161(%a4)                        | action_request
        clr.b   162(%a4)
        clr.w   164(%a4)
        clr.b   175(%a4)
        clr.b   234(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        clr.w   184(%a4)
        clr.b   135(%a4)
        clr.b   140(%a4)
        clr.b   226(%a4)
        clr.b   139(%a4)
        clr.b   141(%a4)
        clr.b   142(%a4)
        clr.b   227(%a4)
        clr.b   143(%a4)
        clr.b   144(%a4)
        clr.b   145(%a4)
        clr.w   146(%a4)
        clr.b   163(%a4)
at_030F00:
        clr.b   166(%a4)
at_030F04:
        clr.b   167(%a4)                        | routine_list_timer
        clr.b   170(%a4)
        clr.b   171(%a4)
        clr.b   172(%a4)
        clr.b   173(%a4)
        clr.b   175(%a4)
        clr.b   180(%a4)                        | hit_code
        clr.b   181(%a4)
        clr.b   182(%a4)
        clr.b   183(%a4)
        clr.w   184(%a4)
        clr.b   186(%a4)
        clr.b   187(%a4)
        clr.b   188(%a4)
        clr.b   206(%a4)
        clr.l   208(%a4)
        clr.b   212(%a4)
        clr.b   213(%a4)
        clr.b   214(%a4)
        clr.b   215(%a4)
        clr.b   216(%a4)
        clr.b   220(%a4)
        clr.b   224(%a4)
        clr.b   225(%a4)
|@ words 030E8C 422C 0080 422C 0081 422C 0082 422C 0083 422C 0084 422C 0085 422C 0086 422C 00A0
|@ words 030EAC 422C 00FD 422C 00A1 422C 00A2 426C 00A4 422C 00AF 422C 00EA 422C 00A9 422C 00A8
|@ words 030ECC 426C 00B8 422C 0087 422C 008C 422C 00E2 422C 008B 422C 008D 422C 008E 422C 00E3
|@ words 030EEC 422C 008F 422C 0090 422C 0091 426C 0092 422C 00A3 422C 00A6 422C 00A7 422C 00AA
|@ words 030F0C 422C 00AB 422C 00AC 422C 00AD 422C 00AF 422C 00B4 422C 00B5 422C 00B6 422C 00B7
|@ words 030F2C 426C 00B8 422C 00BA 422C 00BB 422C 00BC 422C 00CE 42AC 00D0 422C 00D4 422C 00D5
|@ words 030F4C 422C 00D6 422C 00D7 422C 00D8 422C 00DC 422C 00E0 422C 00E1
|@ cycles 030E8C 16
|@ cycles 030E90 16
|@ cycles 030E94 16
|@ cycles 030E98 16
|@ cycles 030E9C 16
|@ cycles 030EA0 16
|@ cycles 030EA4 16
|@ cycles 030EA8 16
|@ cycles 030EAC 16
|@ cycles 030EB0 16
|@ cycles 030EB4 16
|@ cycles 030EB8 16
|@ cycles 030EBC 16
|@ cycles 030EC0 16
|@ cycles 030EC4 16
|@ cycles 030EC8 16
|@ cycles 030ECC 16
|@ cycles 030ED0 16
|@ cycles 030ED4 16
|@ cycles 030ED8 16
|@ cycles 030EDC 16
|@ cycles 030EE0 16
|@ cycles 030EE4 16
|@ cycles 030EE8 16
|@ cycles 030EEC 16
|@ cycles 030EF0 16
|@ cycles 030EF4 16
|@ cycles 030EF8 16
|@ cycles 030EFC 16
|@ cycles 030F00 16
|@ cycles 030F04 16
|@ cycles 030F08 16
|@ cycles 030F0C 16
|@ cycles 030F10 16
|@ cycles 030F14 16
|@ cycles 030F18 16
|@ cycles 030F1C 16
|@ cycles 030F20 16
|@ cycles 030F24 16
|@ cycles 030F28 16
|@ cycles 030F2C 16
|@ cycles 030F30 16
|@ cycles 030F34 16
|@ cycles 030F38 16
|@ cycles 030F3C 16
|@ cycles 030F40 24
|@ cycles 030F44 16
|@ cycles 030F48 16
|@ cycles 030F4C 16
|@ cycles 030F50 16
|@ cycles 030F54 16
|@ cycles 030F58 16
|@ cycles 030F5C 16
|@ cycles 030F60 16
|@ inside 030E96 030E94
|@ decode 030E96 "ORI.L #$422C0083,D2" 16
|@ path 030E96 to 030EA0 = 32 2
|@ path 030E8C to 030F64 = 872 54
at_030F64:
        jsr     0x03116a.l                      | clear_attack_state
|@ words 030F64 4EB9 0003 116A
|@ cycles 030F64 20
at_030F6A:
        clr.b   171(%a4)
at_030F6E:
        clr.b   170(%a4)
|@ words 030F6A 422C 00AB 422C 00AA
|@ cycles 030F6A 16
|@ cycles 030F6E 16
at_030F72:
        move.b  205(%a4),%d1
        bclr    #7,%d1
        bclr    #6,%d1
        bclr    #5,%d1
at_030F82:
        move.b  %d1,205(%a4)
|@ words 030F72 122C 00CD 0881 0007 0881 0006 0881 0005 1941 00CD
|@ cycles 030F72 12
|@ cycles 030F76 14
|@ cycles 030F7A 14
|@ cycles 030F7E 14
|@ cycles 030F82 12
|@ path 030F76 to 030F86 = 54 4
at_030F86:
        jsr     0x062a60.l                      | actor_init_bytes_143_146
|@ words 030F86 4EB9 0006 2A60
|@ cycles 030F86 20
|@ path 030F6A to exit = 118 8
at_030F8C:
        move.l  #0x031c3a,(%a4)                 | handler := fighter_scene_wait_handler
|@ words 030F8C 28BC 0003 1C3A
|@ cycles 030F8C 20
at_030F92:
        rts
|@ words 030F92 4E75
|@ cycles 030F92 16
|@ path 030F8C to exit = 36 2

| Whole runs to the first call: flow_selector not 1, then match_player_sides 3 or not; flow_selector
| 1 with another type; flow_selector 1 and type 11 up to start_routine_list.
|@ path 030DB0 t t to exit = 1602 102
|@ path 030DB0 t n to exit = 1612 103
|@ path 030DB0 n t t to exit = 1630 104
|@ path 030DB0 n n to exit = 620 38
| After start_routine_list: byte +182 zero; non-zero facing 0; non-zero facing $80.
|@ path 030E42 t t to exit = 1050 69
|@ path 030E42 n t t to exit = 1094 73
|@ path 030E42 n n t to exit = 1100 74
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 030DE0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 030F78 1 ignored : the unused high byte of the bit number word
|@ chosen 030F7C 1 ignored : the unused high byte of the bit number word
|@ chosen 030F80 1 ignored : the unused high byte of the bit number word
