| Reactions handed to the actor code: linked to the object at +148, a pose ($01E2, or $01E3 in
| the air only) and actor_react_state_handler with a continuation that the actor code makes the
| handler when it is done. The continuation throws the fighter by a per-type record (vertical
| speed, then the horizontal speed by the facing; gravity $6800 or $C000) and the falling
| handler runs the gravity step until the landing value is 0 or below, when the release code at
| $03E838 takes over. Each animating pass ends with the handler tail.
| Task block: handler +0, pending_handler +12, type +16, height +40, vspeed +68, gravity +72,
| object_flags +127, mark_inhibit +175, frame_mark +183, attack_flags/reaction_state +202.
| Tables: launch records (vertical, horizontal speed) by type at $03CD76 and $03CE9E.
| Services: set_object_action $00E9DC, get_target_player_entry $068F4A, set_task_handler
| $0012E8 with actor_react_state_handler $060522, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, actor_take_over_on_ground
| $0609FE.

        .section .at_03CCCC,"ax"
at_03CCCC:                                      | actor_wait_reaction_1e2
        .word   0x6100, (0x3c43e-0x3ccce)&0xffff | bsr.w link_with_related_object
at_03CCD0:
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x1e2,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CCE8:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03CCEE:
        move.l  #0x60522,%d0                    | actor_react_state_handler
        move.l  #0x3cd26,%d1                    | then the launch
        jsr     0x12e8.l                        | set_task_handler
at_03CD00:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03CD06:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03CD0C:
        jsr     0xea14.l                        | update_fighter_object
at_03CD12:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CD18:
        tst.b   175(%a4)                        | the handler tail
        bne.s   at_03CD24
        move.b  #1,183(%a4)
at_03CD24:
        rts
|@ words 03CCCC 6100 F770 297C 0000 0008 00CA 303C 01E2 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03CCE8 4EB9 0006 8F4A 203C 0006 0522 223C 0003 CD26 4EB9 0000 12E8
|@ words 03CD00 4EB9 0006 2B8A 4EB9 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120
|@ words 03CD18 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ decode 03CCCC "BSR.W $03C43E" 18
|@ cycles 03CCD0 24
|@ cycles 03CCD8 8
|@ cycles 03CCDC 20
|@ cycles 03CCEE 12
|@ cycles 03CCF4 12
|@ cycles 03CD18 12
|@ cycles 03CD1C 10 t
|@ cycles 03CD1C 8 n
|@ cycles 03CD1E 16
|@ cycles 03CD24 16
|@ path 03CCCC to exit = 18 1
|@ path 03CCD0 to exit = 72 4
|@ path 03CCEE to exit = 44 3
|@ path 03CD18 t to exit = 38 3
|@ path 03CD18 n to exit = 52 4

at_03CD26:                                      | wait_release_launch_a
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | the type
        lsl.w   #3,%d0                          | its record
        move.l  #0x6800,72(%a4)                 | gravity
        lea     0x3cd76-0x3cd38(%pc),%a1        | launch records
        adda.l  %d0,%a1
        move.l  (%a1)+,68(%a4)                  | vertical speed
        move.l  (%a1),%d0                       | horizontal speed, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03CD48:
        move.l  #0x3cd4e,(%a4)
at_03CD4E:                                      | wait_release_fall_handler_a
        jsr     0xefce.l                        | gravity_step
at_03CD54:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3cd58)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03CD60:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CD66:
        tst.b   175(%a4)                        | the handler tail
        bne.s   at_03CD72
        move.b  #1,183(%a4)
at_03CD72:
        rts
|@ words 03CD26 7000 302C 0010 E748 297C 0000 6800 0048 43FA 003E D3C0 2959 0044 2011 4EB9 0000 EFA6
|@ words 03CD48 28BC 0003 CD4E 4EB9 0000 EFCE 4A80 6F00 1AE0 4EB9 0000 EA14 4EB9 0003 1120
|@ words 03CD66 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ decode 03CD36 "LEA $3E(PC),A1"                  | $03CD76
|@ decode 03CD56 "BLE.W $03E838"
|@ cycles 03CD26 4
|@ cycles 03CD28 12
|@ cycles 03CD2C 12
|@ cycles 03CD2E 24
|@ cycles 03CD36 8
|@ cycles 03CD3A 6
|@ cycles 03CD3C 24
|@ cycles 03CD40 12
|@ cycles 03CD48 20
|@ cycles 03CD54 4
|@ cycles 03CD56 10 t
|@ cycles 03CD56 12 n
|@ path 03CD26 to exit = 122 9
|@ path 03CD48 to exit = 40 2
|@ path 03CD54 n to exit = 36 3
|@ path 03CD54 t t to exit = 88 7
|@ path 03CD54 t n to exit = 110 8
|@ path 03CD66 t to exit = 38 3
|@ path 03CD66 n to exit = 52 4
        | $03CD74: a word that no path runs; $03CD76: the launch records, ROM data

        .section .at_03CDE6,"ax"
at_03CDE6:                                      | actor_wait_reaction_1e3
        tst.l   40(%a4)                         | in the air?
        bne.w   at_03CDF4
        jmp     0x609fe.l                       | actor_take_over_on_ground
at_03CDF4:
        .word   0x6100, (0x3c43e-0x3cdf6)&0xffff | bsr.w link_with_related_object
at_03CDF8:
        move.l  #8,202(%a4)                     | reaction state 8
        move.w  #0x1e3,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03CE10:
        jsr     0x68f4a.l                       | get_target_player_entry
at_03CE16:
        move.l  #0x60522,%d0                    | actor_react_state_handler
        move.l  #0x3ce4e,%d1                    | then the launch
        jsr     0x12e8.l                        | set_task_handler
at_03CE28:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03CE2E:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03CE34:
        jsr     0xea14.l                        | update_fighter_object
at_03CE3A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CE40:
        tst.b   175(%a4)                        | the handler tail
        bne.s   at_03CE4C
        move.b  #1,183(%a4)
at_03CE4C:
        rts
|@ words 03CDE6 4AAC 0028 6600 0008 4EF9 0006 09FE 6100 F648
|@ words 03CDF8 297C 0000 0008 00CA 303C 01E3 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0006 8F4A
|@ words 03CE16 203C 0006 0522 223C 0003 CE4E 4EB9 0000 12E8 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03CE34 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ decode 03CDF4 "BSR.W $03C43E" 18
|@ cycles 03CDE6 16
|@ cycles 03CDEA 10 t
|@ cycles 03CDEA 12 n
|@ cycles 03CDEE 12
|@ cycles 03CDF8 24
|@ cycles 03CE40 12
|@ path 03CDE6 n to 03CDEE = 28 2
|@ path 03CDE6 t to exit = 44 3
|@ path 03CDF8 to exit = 72 4
|@ path 03CE16 to exit = 44 3
|@ path 03CE40 t to exit = 38 3
|@ path 03CE40 n to exit = 52 4

at_03CE4E:                                      | wait_release_launch_b
        moveq   #0,%d0
        move.w  16(%a4),%d0                     | the type
        lsl.w   #3,%d0                          | its record
        move.l  #0xc000,72(%a4)                 | gravity
        lea     0x3ce9e-0x3ce60(%pc),%a1        | launch records
        adda.l  %d0,%a1
        move.l  (%a1)+,68(%a4)                  | vertical speed
        move.l  (%a1),%d0                       | horizontal speed, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03CE70:
        move.l  #0x3ce76,(%a4)
at_03CE76:                                      | wait_release_fall_handler_b
        jsr     0xefce.l                        | gravity_step
at_03CE7C:
        tst.l   %d0                             | landed at 0 and below
        .word   0x6f00, (0x3e838-0x3ce80)&0xffff | ble.w the release code
        jsr     0xea14.l                        | update_fighter_object
at_03CE88:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03CE8E:
        tst.b   175(%a4)                        | the handler tail
        bne.s   at_03CE9A
        move.b  #1,183(%a4)
at_03CE9A:
        rts
|@ words 03CE4E 7000 302C 0010 E748 297C 0000 C000 0048 43FA 003E D3C0 2959 0044 2011 4EB9 0000 EFA6
|@ words 03CE70 28BC 0003 CE76 4EB9 0000 EFCE 4A80 6F00 19B8 4EB9 0000 EA14 4EB9 0003 1120
|@ words 03CE8E 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ decode 03CE5E "LEA $3E(PC),A1"                  | $03CE9E
|@ decode 03CE7E "BLE.W $03E838"
|@ cycles 03CE54 12
|@ cycles 03CE56 24
|@ path 03CE4E to exit = 122 9
|@ path 03CE70 to exit = 40 2
|@ path 03CE7C n to exit = 36 3
|@ path 03CE7C t t to exit = 88 7
|@ path 03CE8E t to exit = 38 3
|@ path 03CE8E n to exit = 52 4
        | $03CE9C: a word that no path runs; $03CE9E: the launch records, ROM data
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03CCDE 1 ignored : the unused high byte of the bit number word
|@ chosen 03CD20 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CD6E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CE06 1 ignored : the unused high byte of the bit number word
|@ chosen 03CE48 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03CE96 1 ignored : the unused high byte of the byte immediate word
