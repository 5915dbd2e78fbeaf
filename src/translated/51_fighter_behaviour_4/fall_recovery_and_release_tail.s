| Fall recovery and the shared release tail. After a fall's action $0193 the fighter waits for
| the landing animation to end, starts action $0238 and stays down (scroll_block_counter 2) until
| the other fighter's flag byte +106 shows bit 3; then sounds, the actor routines, action $01EF
| and 18 passes of shaking (bit 0 of the pos_x word toggled, scroll_block_counter 4) before the
| release tail. The release code at $03E838, which every caller carries in line, starts action
| $0193 (the move step becomes the side flags first when the action is $01C4); the tail sets
| vel_x -1.5 by the facing, clears the vertical motion, sounds, sets up a bounce (gravity $4800,
| vertical speed 3.375) with a smoke manager, holds 8 passes, falls until the landing value is
| 0 or below, clears the motion, spawns a second smoke manager, sounds again and starts action
| $0238 with the settling handler $03E92C, which comes back here for the final JMP.
| Task block: handler +0, pos_x +32, the motion longs +40 .. +220, facing_flags +88,
| facing_saved +89, action +96, side_flags +112, anim_flags +126, object_flags +127,
| facing_hold +133, bounce_timer +139, player_1_object +148, move_step +182; the other
| fighter's flag byte +106. Global: scroll_block_counter $100A44 (-$75BC(A5)).
| Services: set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, queue_type_sound_word $0703A2, queue_random_reaction_sound $071172,
| actor_set_byte_141_from_tables $062B8A, actor_check_bytes_137_141 $062E4C,
| set_velocity_x_by_facing $00EFA6, queue_type_sound_for_stage $071B1C, spawn_smoke_manager
| $069D62, move_player_event_byte $037D84, gravity_step $00EFCE, actor_release_continuation
| $062512.

        .section .at_03D844,"ax"
at_03D844:
        move.w  #0x193,%d0                      | the fall's landing action
|@ inside 03D846 03D844
|@ decode 03D846 "BCLR D0,(A3)" 12
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D854:
        move.l  #0x3d85a,(%a4)
at_03D85A:                                      | fall_recovery_wait_handler
        btst    #7,126(%a4)                     | the landing animation has ended?
        beq.s   at_03D878
        move.w  #0x238,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D872:
        move.l  #0x3d878,(%a4)
at_03D878:                                      | fall_recovery_check_handler
        movea.l 148(%a4),%a3                    | the other fighter
        btst    #3,106(%a3)
        bne.w   at_03D89A
        move.w  #2,-0x75bc(%a5)                 | scroll_block_counter: down
        jsr     0xea14.l                        | update_fighter_object
at_03D892:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D898:
        rts
at_03D89A:
        jsr     0x703a2.l                       | queue_type_sound_word
at_03D8A0:
        jsr     0x71172.l                       | queue_random_reaction_sound
at_03D8A6:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D8AC:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D8B2:
        move.b  #18,139(%a4)                    | passes of shaking
        move.w  #0x1ef,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D8C8:
        move.l  #0x3d8ce,(%a4)
at_03D8CE:                                      | fall_recovery_shake_handler
        subq.b  #1,139(%a4)
        .word   0x6500, (0x3e858-0x3d8d4)&0xffff | bcs.w the release tail
        eori.w  #1,32(%a4)                      | shake
        move.w  #4,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0xea14.l                        | update_fighter_object
at_03D8E8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D8EE:
        rts
|@ words 03D844 303C 0193 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 D85A 082C 0007 007E 6716
|@ words 03D862 303C 0238 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 D878 266C 0094 082B 0003 006A
|@ words 03D882 6600 0016 3B7C 0002 8A44 4EB9 0000 EA14 4EB9 0003 1120 4E75 4EB9 0007 03A2
|@ words 03D8A0 4EB9 0007 1172 4EB9 0006 2B8A 4EB9 0006 2E4C 197C 0012 008B 303C 01EF 08EC 0006 007F
|@ words 03D8C2 4EB9 0000 E9DC 28BC 0003 D8CE 532C 008B 6500 0F84 0A6C 0001 0020 3B7C 0004 8A44
|@ words 03D8E2 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ decode 03D8D2 "BCS.W $03E858"
|@ cycles 03D848 20
|@ cycles 03D854 20
|@ cycles 03D85A 16
|@ cycles 03D860 10 t
|@ cycles 03D860 8 n
|@ cycles 03D862 8
|@ cycles 03D866 20
|@ cycles 03D872 20
|@ cycles 03D878 16
|@ cycles 03D87C 16
|@ cycles 03D882 10 t
|@ cycles 03D882 12 n
|@ cycles 03D886 16
|@ cycles 03D8B2 16
|@ cycles 03D8B8 8
|@ cycles 03D8BC 20
|@ cycles 03D8C8 20
|@ cycles 03D8CE 16
|@ cycles 03D8D2 10 t
|@ cycles 03D8D2 12 n
|@ cycles 03D8D6 20
|@ cycles 03D8DC 16
|@ path 03D846 to exit = 52 3
|@ path 03D854 t n to exit = 126 8
|@ path 03D85A n to exit = 72 5
|@ path 03D872 t to exit = 82 5
|@ path 03D872 n to exit = 100 6
|@ path 03D878 t to exit = 62 4
|@ path 03D878 n to exit = 80 5
|@ path 03D898 to exit = 16 1
|@ path 03D8B2 to exit = 64 4
|@ path 03D8C8 t to exit = 78 5
|@ path 03D8C8 n to exit = 104 6
|@ path 03D8CE t to exit = 58 4
|@ path 03D8CE n to exit = 84 5
|@ path 03D8EE to exit = 16 1

| The release code, carried in line by every caller (no entry of its own).
        .section .at_03E838,"ax"
at_03E838:
        cmpi.w  #0x1c4,96(%a4)
        bne.w   at_03E848
        move.b  182(%a4),112(%a4)               | side flags := move step
at_03E848:
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03E858:                                      | the release tail
        move.l  #0xfffe8000,%d0                 | -1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_03E864:
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_03E87A:
        move.b  88(%a4),89(%a4)
        move.b  #0x80,133(%a4)                  | hold the facing
        move.l  #0x4800,72(%a4)                 | the bounce: gravity
        move.l  #0x36000,68(%a4)                | and vertical speed 3.375
        move.b  #8,139(%a4)                     | passes of the hold
        jsr     0x69d62.l                       | spawn_smoke_manager
at_03E8A2:
        jsr     0x37d84.l                       | move_player_event_byte
at_03E8A8:
        move.l  #0x3e8ae,(%a4)
at_03E8AE:                                      | the bounce hold
        move.w  #6,-0x75bc(%a5)                 | scroll_block_counter
        subq.b  #1,139(%a4)
        bge.w   at_03E8CE
        move.l  #0x3e8c2,(%a4)
at_03E8C2:                                      | the bounce fall
        jsr     0xefce.l                        | gravity_step
at_03E8C8:
        tst.l   %d0                             | landed at 0 and below
        ble.w   at_03E8DC
at_03E8CE:
        jsr     0xea14.l                        | update_fighter_object
at_03E8D4:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E8DA:
        rts
at_03E8DC:
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.b  #6,139(%a4)                     | passes of the settling
        jsr     0x69d62.l                       | spawn_smoke_manager
at_03E910:
        jsr     0x71b1c.l                       | queue_type_sound_for_stage
at_03E916:
        move.l  #0x3e92c,(%a4)                  | the settling handler
        move.w  #0x238,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
        | $03E92C-$03E939: the settling handler's count and its call of reset_fighter_motion
|@ words 03E838 0C6C 01C4 0060 6600 0008 196C 00B6 0070 303C 0193 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03E858 203C FFFE 8000 4EB9 0000 EFA6 42AC 003C 42AC 0028 42AC 0044 42AC 0048 4EB9 0007 1B1C
|@ words 03E87A 196C 0058 0059 197C 0080 0085 297C 0000 4800 0048 297C 0003 6000 0044 197C 0008 008B
|@ words 03E89C 4EB9 0006 9D62 4EB9 0003 7D84 28BC 0003 E8AE 3B7C 0006 8A44 532C 008B 6C00 0014
|@ words 03E8BC 28BC 0003 E8C2 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03E8DC 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03E8FC 42AC 0044 42AC 0048 197C 0006 008B 4EB9 0006 9D62 4EB9 0007 1B1C
|@ words 03E916 28BC 0003 E92C 303C 0238 08EC 0006 007F 4EB9 0000 E9DC
|@ cycles 03E838 16
|@ cycles 03E83E 10 t
|@ cycles 03E83E 12 n
|@ cycles 03E842 20
|@ cycles 03E848 8
|@ cycles 03E84C 20
|@ cycles 03E852 20
|@ cycles 03E858 12
|@ cycles 03E864 24
|@ cycles 03E87A 20
|@ cycles 03E880 16
|@ cycles 03E886 24
|@ cycles 03E88E 24
|@ cycles 03E896 16
|@ cycles 03E8A8 20
|@ cycles 03E8AE 16
|@ cycles 03E8B4 16
|@ cycles 03E8B8 10 t
|@ cycles 03E8B8 12 n
|@ cycles 03E8BC 20
|@ cycles 03E8C8 4
|@ cycles 03E8CA 10 t
|@ cycles 03E8CA 12 n
|@ cycles 03E8DC 24
|@ cycles 03E904 16
|@ cycles 03E916 20
|@ cycles 03E91C 8
|@ cycles 03E920 20
|@ path 03E838 t to exit = 74 5
|@ path 03E838 n to exit = 96 6
|@ path 03E858 to exit = 32 2
|@ path 03E864 to exit = 116 5
|@ path 03E87A to exit = 120 6
|@ path 03E8A8 t to exit = 82 5
|@ path 03E8A8 n to exit = 104 6
|@ path 03E8C8 n to exit = 36 3
|@ path 03E8C8 t to exit = 290 14
|@ path 03E8DA to exit = 16 1
|@ path 03E916 to exit = 68 4

        .section .at_03E93A,"ax"
at_03E93A:
        jmp     0x62512.l                       | actor_release_continuation
|@ words 03E93A 4EF9 0006 2512
|@ cycles 03E93A 12
        | $03E940-$03E94B: the settling handler's scroll count and update call

        .section .at_03E94C,"ax"
at_03E94C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03E952:
        rts
|@ words 03E94C 4EB9 0003 1120 4E75
|@ path 03E94C to exit = 20 1
|@ path 03E952 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D84A 1 ignored : the unused high byte of the bit number word
|@ chosen 03D85C 1 ignored : the unused high byte of the bit number word
|@ chosen 03D868 1 ignored : the unused high byte of the bit number word
|@ chosen 03D87E 1 ignored : the unused high byte of the bit number word
|@ chosen 03D8B4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03D8BE 1 ignored : the unused high byte of the bit number word
|@ chosen 03E84E 1 ignored : the unused high byte of the bit number word
|@ chosen 03E882 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E898 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E906 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03E922 1 ignored : the unused high byte of the bit number word
