| Immediate release with a recoil pose, installed as a pending head by fighter block 9: reaction
| code 75 with the type's sound and the actor routines, the motion cleared, the other fighter as
| related object, pose $01F5 with bit 7 and a bound effect; next pass the pose starts again with
| bit 6, and once its animation has ended the fighter turns round, starts action $0193 at 1.5 by
| the facing and runs on into the release tail at $03E864.
| Task block: handler +0, the motion longs +40 .. +220, facing_flags +88, anim_flags +126,
| object_flags +127, player_1_object +148, related_object +156, reaction_code +233,
| reaction_entry +251, reaction_move +254.
| Services: queue_type_sound_word $0703A2, actor_set_byte_141_from_tables $062B8A,
| actor_check_bytes_137_141 $062E4C, set_object_action $00E9DC, spawn_bound_effect $068EFE,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, set_velocity_x_by_facing $00EFA6.

        .section .at_03DC64,"ax"
at_03DC64:                                      | recoil_release
        jsr     0x703a2.l                       | queue_type_sound_word
at_03DC6A:
        move.b  #75,233(%a4)                    | reaction code
        clr.b   251(%a4)
        clr.w   254(%a4)
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03DC7E:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03DC84:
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
        move.l  148(%a4),156(%a4)               | related object := the other fighter
        move.w  #0x1f5,%d0
        bset    #7,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DCC2:
        jsr     0x68efe.l                       | spawn_bound_effect
at_03DCC8:
        move.l  #0x3dcd0,(%a4)
        bra.s   at_03DD16
at_03DCD0:                                      | recoil_release_1f5
        move.w  #0x1f5,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DCE0:
        move.l  #0x3dce6,(%a4)
at_03DCE6:                                      | recoil_release_handler
        btst    #7,126(%a4)                     | the pose has ended?
        beq.w   at_03DD16
        eori.b  #0x80,88(%a4)                   | turned round
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03DD06:
        move.l  #0x18000,%d0                    | 1.5, negated by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 03DD10 03DD0C
|@ decode 03DD10 "ASL.L D7,D6"
at_03DD12:
        .word   0x6000, (0x3e864-0x3dd14)&0xffff | bra.w the slide tail
at_03DD16:
        jsr     0xea14.l                        | update_fighter_object
at_03DD1C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03DD22:
        rts
|@ words 03DC64 4EB9 0007 03A2 197C 004B 00E9 422C 00FB 426C 00FE 4EB9 0006 2B8A 4EB9 0006 2E4C
|@ words 03DC84 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03DCA4 42AC 0044 42AC 0048 296C 0094 009C 303C 01F5 08EC 0007 007F 4EB9 0000 E9DC
|@ words 03DCC2 4EB9 0006 8EFE 28BC 0003 DCD0 6046 303C 01F5 08EC 0006 007F 4EB9 0000 E9DC
|@ words 03DCE0 28BC 0003 DCE6 082C 0007 007E 6700 0028 0A2C 0080 0058 303C 0193 08EC 0006 007F
|@ words 03DD00 4EB9 0000 E9DC 203C 0001 8000 4EB9 0000 EFA6 6000 0B50 4EB9 0000 EA14
|@ words 03DD1C 4EB9 0003 1120 4E75
|@ decode 03DD12 "BRA.W $03E864" 10
|@ cycles 03DC6A 16
|@ cycles 03DC70 16
|@ cycles 03DC74 16
|@ cycles 03DC84 24
|@ cycles 03DCAC 28
|@ cycles 03DCB2 8
|@ cycles 03DCB6 20
|@ cycles 03DCC8 20
|@ cycles 03DCCE 10
|@ cycles 03DCD0 8
|@ cycles 03DCD4 20
|@ cycles 03DCE0 20
|@ cycles 03DCE6 16
|@ cycles 03DCEC 10 t
|@ cycles 03DCEC 12 n
|@ cycles 03DCF0 20
|@ cycles 03DCF6 8
|@ cycles 03DCFA 20
|@ cycles 03DD06 12
|@ path 03DC64 to exit = 20 1
|@ path 03DC6A to exit = 68 4
|@ path 03DC84 to exit = 316 14
|@ path 03DCC8 to exit = 50 3
|@ path 03DCD0 to exit = 48 3
|@ path 03DCE0 t to exit = 66 4
|@ path 03DCE0 n to exit = 116 7
|@ path 03DCE6 t to exit = 46 3
|@ path 03DCE6 n to exit = 96 6
|@ path 03DD06 to exit = 32 2
|@ path 03DD12 to exit = 126 6
|@ path 03DD10 c0 to exit = 134 7
|@ path 03DD10 c32 to exit = 198 7
|@ path 03DD22 to exit = 16 1
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03DC6C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DCB8 1 ignored : the unused high byte of the bit number word
|@ chosen 03DCD6 1 ignored : the unused high byte of the bit number word
|@ chosen 03DCE8 1 ignored : the unused high byte of the bit number word
|@ chosen 03DCF2 1 ignored : the unused high byte of the byte immediate word
|@ chosen 03DCFC 1 ignored : the unused high byte of the bit number word
