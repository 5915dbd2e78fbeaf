| Rebound falls, installed as pending heads by fighter blocks 10 and 11: the fighter falls with its
| height word held at 259 at most, stops on landing, and each pass watches its own flag byte +106:
| bit 3 queues sound $1A61, starts action $013A and waits 13 shaking passes before a bounce
| (gravity $2200 or $3000, vertical speed 0, secondary velocity -4.0 with change -0.125) back into
| the fall; bit 4 sets a state timer of 10, queues sound $1AB8 (0 when the other object's variant
| flags have bit 7) and runs the timed reaction $01F8 at $03C6B4.
| Task block: handler +0, height +40, vel_height +60, vspeed +68, gravity +72, flag byte +106,
| object_flags +127, player_1_object +148, state_timer +174; the other object's variant_flags
| +200.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| queue_sound_command $075302, set_object_action $00E9DC, set_task_handler $0012E8,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| set_secondary_x_velocity $0311A8, set_secondary_x_acceleration $0311B4.

        .section .at_03E15E,"ax"
at_03E15E:                                      | rebound_fall_a
        move.l  #0x3e164,(%a4)
at_03E164:                                      | rebound_fall_a_handler
        cmpi.w  #259,40(%a4)                    | no higher than 259
        ble.s   at_03E172
        move.w  #259,40(%a4)
at_03E172:
        jsr     0xefce.l                        | gravity_step
at_03E178:
        tst.l   %d0
        bgt.w   at_03E194                       | still in the air
        clr.l   60(%a4)                         | landed: the vertical motion stops
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x3e194,(%a4)
at_03E194:                                      | rebound_land_a_handler
        btst    #3,106(%a4)
        bne.w   at_03E1B6
        btst    #4,106(%a4)
        bne.w   at_03E22A
        jsr     0xea14.l                        | update_fighter_object
at_03E1AE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E1B4:
        rts
at_03E1B6:
        move.w  #0x1a61,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03E1C0:
        move.w  #0x13a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E1D0:
        move.b  #12,174(%a4)                    | 13 passes of shaking
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3e202,%d1                    | then the bounce
        jsr     0x12e8.l                        | set_task_handler
at_03E1E8:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E1EE:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E1F4:
        jsr     0xea14.l                        | update_fighter_object
at_03E1FA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E200:
        rts
at_03E202:                                      | rebound_bounce_a
        move.l  #0x2200,72(%a4)                 | gravity
        clr.l   68(%a4)
        move.l  #0xfffc0000,%d0                 | -4.0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_03E21A:
        move.l  #0xffffe000,%d0                 | -0.125
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_03E226:
        bra.w   at_03E15E                       | fall again
at_03E22A:
        move.b  #10,174(%a4)
        movea.l 148(%a4),%a3
        move.w  #0,%d0                          | no sound for the variant
        btst    #7,200(%a3)
        bne.w   at_03E246
        move.w  #0x1ab8,%d0
at_03E246:
        jsr     0x75302.l                       | queue_sound_command
at_03E24C:
        .word   0x6000, (0x3c6b4-0x3e24e)&0xffff | bra.w timed_reaction_1f8
|@ decode 03E16A "BLE.S $03E172"
|@ decode 03E226 "BRA.W $03E15E"
|@ decode 03E24C "BRA.W $03C6B4"

        .section .at_03E2F0,"ax"
at_03E2F0:                                      | rebound_fall_b
        move.l  #0x3e2f6,(%a4)
at_03E2F6:                                      | rebound_fall_b_handler
        cmpi.w  #259,40(%a4)                    | no higher than 259
        ble.s   at_03E304
        move.w  #259,40(%a4)
at_03E304:
        jsr     0xefce.l                        | gravity_step
at_03E30A:
        tst.l   %d0
        bgt.w   at_03E326                       | still in the air
        clr.l   60(%a4)                         | landed: the vertical motion stops
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x3e326,(%a4)
at_03E326:                                      | rebound_land_b_handler
        btst    #3,106(%a4)
        bne.s   at_03E346
        btst    #4,106(%a4)
        bne.w   at_03E3BA
        jsr     0xea14.l                        | update_fighter_object
at_03E33E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E344:
        rts
at_03E346:
        move.w  #0x1a61,%d0
        jsr     0x75302.l                       | queue_sound_command
at_03E350:
        move.w  #0x13a,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E360:
        move.b  #12,174(%a4)                    | 13 passes of shaking
        move.l  #0x3c62c,%d0                    | state_timer_shake_wait_handler
        move.l  #0x3e392,%d1                    | then the bounce
        jsr     0x12e8.l                        | set_task_handler
at_03E378:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E37E:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E384:
        jsr     0xea14.l                        | update_fighter_object
at_03E38A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E390:
        rts
at_03E392:                                      | rebound_bounce_b
        move.l  #0x3000,72(%a4)                 | gravity
        clr.l   68(%a4)
        move.l  #0xfffc0000,%d0                 | -4.0
        jsr     0x311a8.l                       | set_secondary_x_velocity
at_03E3AA:
        move.l  #0xffffe000,%d0                 | -0.125
        jsr     0x311b4.l                       | set_secondary_x_acceleration
at_03E3B6:
        bra.w   at_03E2F0                       | fall again
at_03E3BA:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03E3C0:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03E3C6:
        move.b  #10,174(%a4)
        movea.l 148(%a4),%a3
        move.w  #0,%d0                          | no sound for the variant
        btst    #7,200(%a3)
        bne.w   at_03E3E2
        move.w  #0x1ab8,%d0
at_03E3E2:
        jsr     0x75302.l                       | queue_sound_command
at_03E3E8:
        .word   0x6000, (0x3c6b4-0x3e3ea)&0xffff | bra.w timed_reaction_1f8
|@ decode 03E2FC "BLE.S $03E304"
|@ decode 03E32C "BNE.S $03E346"
|@ decode 03E3B6 "BRA.W $03E2F0"
|@ decode 03E3E8 "BRA.W $03C6B4"
|@ words 03E15E 28BC 0003 E164 0C6C 0103 0028 6F06 397C 0103 0028 4EB9 0000 EFCE 4A80 6E00 0018
|@ words 03E17E 42AC 003C 42AC 0028 42AC 0044 42AC 0048 28BC 0003 E194
|@ words 03E194 082C 0003 006A 6600 001A 082C 0004 006A 6600 0084 4EB9 0000 EA14 4EB9 0003 1120
|@ words 03E1B4 4E75 303C 1A61 4EB9 0007 5302 303C 013A 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03E1D0 197C 000C 00AE 203C 0003 C62C 223C 0003 E202 4EB9 0000 12E8 4EB9 0006 2B8A 4EB9
|@ words 03E1F0 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E202 297C 0000 2200 0048 42AC 0044 203C FFFC 0000 4EB9 0003 11A8 203C FFFF E000 4EB9
|@ words 03E222 0003 11B4 6000 FF36 197C 000A 00AE 266C 0094 303C 0000 082B 0007 00C8 6600 0006
|@ words 03E242 303C 1AB8 4EB9 0007 5302 6000 E466
|@ words 03E2F0 28BC 0003 E2F6 0C6C 0103 0028 6F06 397C 0103 0028 4EB9 0000 EFCE 4A80 6E00 0018
|@ words 03E310 42AC 003C 42AC 0028 42AC 0044 42AC 0048 28BC 0003 E326
|@ words 03E326 082C 0003 006A 6618 082C 0004 006A 6600 0084 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E346 303C 1A61 4EB9 0007 5302 303C 013A 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03E360 197C 000C 00AE 203C 0003 C62C 223C 0003 E392 4EB9 0000 12E8 4EB9 0006 2B8A 4EB9
|@ words 03E380 0006 2E4C 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E392 297C 0000 3000 0048 42AC 0044 203C FFFC 0000 4EB9 0003 11A8 203C FFFF E000 4EB9
|@ words 03E3B2 0003 11B4 6000 FF38 4EB9 0006 2B8A 4EB9 0006 2E4C 197C 000A 00AE 266C 0094 303C
|@ words 03E3D2 0000 082B 0007 00C8 6600 0006 303C 1AB8 4EB9 0007 5302 6000 E2CA
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03E196 1 ignored : the unused high byte of the bit number word
|@ chosen 03E1A0 1 ignored : the unused high byte of the bit number word
|@ chosen 03E1C6 1 ignored : the unused high byte of the bit number word
|@ chosen 03E1D2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E22C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E23A 1 ignored : the unused high byte of the bit number word
|@ chosen 03E328 1 ignored : the unused high byte of the bit number word
|@ chosen 03E330 1 ignored : the unused high byte of the bit number word
|@ chosen 03E356 1 ignored : the unused high byte of the bit number word
|@ chosen 03E362 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E3C8 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E3D6 1 ignored : the unused high byte of the bit number word
