| Knock-down fall, ground hold and get-up: after the air launch's shake the fighter falls until
| the landing value is 0 or below, then action $0193, a smoke manager, the motion cleared and a
| hold of up to 600 counted passes while the other object's attach flag stays set (action $0238
| once the landing animation has ended); then the actor routines and the release code.
| Task block: handler +0, the motion longs +40 .. +220, anim_flags +126, object_flags +127,
| player_1_object +148, input_counter +164; the other object's attach_flag +160.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_object_action $00E9DC, spawn_smoke_manager $069D62, actor_set_byte_141_from_tables
| $062B8A, actor_check_bytes_137_141 $062E4C.

        .section .at_03D690,"ax"
at_03D690:                                      | knockdown_fall
        jsr     0xefce.l                        | gravity_step
at_03D696:
        tst.l   %d0                             | landed at 0 and below
at_03D698:
        ble.w   at_03D6AA
        jsr     0xea14.l                        | update_fighter_object
|@ inside 03D69A 03D698
|@ decode 03D69A "ORI.B #$B9,(A0)" 16
|@ inside 03D69E 03D69C
|@ decode 03D69E "ORI.B #$14,D0" 8
at_03D6A2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D6A8:
        rts
at_03D6AA:
        move.w  #0x193,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_03D6BA:
        jsr     0x69d62.l                       | spawn_smoke_manager
at_03D6C0:
        clr.l   76(%a4)                         | the motion clear
        clr.l   80(%a4)
        clr.l   216(%a4)
at_03D6CC:
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.l 148(%a4),%a3
        move.w  #600,164(%a4)                   | passes of the hold
        move.l  #0x3d6f8,(%a4)
at_03D6F8:                                      | knockdown_wait_handler
        btst    #7,126(%a4)                     | the landing animation has ended?
        beq.s   at_03D716
        move.w  #0x238,%d0
        bset    #6,127(%a4)
|@ inside 03D706 03D704
|@ decode 03D706 "ORI.B #$7F,D6" 8
        jsr     0xe9dc.l                        | set_object_action
at_03D710:
        move.l  #0x3d716,(%a4)
at_03D716:                                      | knockdown_hold_handler
        movea.l 148(%a4),%a3
        tst.b   160(%a3)                        | still attached?
        beq.s   at_03D734
        subq.w  #1,164(%a4)
        bcs.s   at_03D734                       | the counter was 0
        jsr     0xea14.l                        | update_fighter_object
at_03D72C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_03D732:
        rts
at_03D734:
        jsr     0x62b8a.l                       | actor_set_byte_141_from_tables
at_03D73A:
        jsr     0x62e4c.l                       | actor_check_bytes_137_141
at_03D740:
        .word   0x6000, (0x3e838-0x3d742)&0xffff | bra.w the release code
|@ words 03D690 4EB9 0000 EFCE 4A80 6F00 0010 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03D6AA 303C 0193 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0006 9D62
|@ words 03D6C0 42AC 004C 42AC 0050 42AC 00D8 42AC 00DC 42AC 0034 42AC 0038 42AC 003C 42AC 0028
|@ words 03D6E0 42AC 0044 42AC 0048 266C 0094 397C 0258 00A4 28BC 0003 D6F8
|@ words 03D6F8 082C 0007 007E 6716 303C 0238 08EC 0006 007F 4EB9 0000 E9DC 28BC 0003 D716
|@ words 03D716 266C 0094 4A2B 00A0 6714 536C 00A4 650E 4EB9 0000 EA14 4EB9 0003 1120 4E75
|@ words 03D734 4EB9 0006 2B8A 4EB9 0006 2E4C 6000 10F6
|@ decode 03D740 "BRA.W $03E838" 10
|@ cycles 03D696 4
|@ cycles 03D698 10 t
|@ cycles 03D698 12 n
|@ cycles 03D6AA 8
|@ cycles 03D6AE 20
|@ cycles 03D6C0 24
|@ cycles 03D6CC 24
|@ cycles 03D6E8 16
|@ cycles 03D6EC 16
|@ cycles 03D6F2 20
|@ cycles 03D6F8 16
|@ cycles 03D6FE 10 t
|@ cycles 03D6FE 8 n
|@ cycles 03D700 8
|@ cycles 03D704 20
|@ cycles 03D710 20
|@ cycles 03D716 16
|@ cycles 03D71A 12
|@ cycles 03D71E 10 t
|@ cycles 03D71E 8 n
|@ cycles 03D720 16
|@ cycles 03D724 10 t
|@ cycles 03D724 8 n
|@ path 03D690 to exit = 20 1
|@ path 03D696 n to exit = 36 3
|@ path 03D696 t to exit = 62 5
|@ path 03D698 n to exit = 32 2
|@ path 03D69A to exit = 44 3
|@ path 03D6A8 to exit = 16 1
|@ path 03D6AA to exit = 48 3
|@ path 03D6C0 t t to exit = 376 19
|@ path 03D6C0 t n n to exit = 398 21
|@ path 03D6C0 n to exit = 364 18
|@ path 03D6CC t t to exit = 304 16
|@ path 03D6F8 t t to exit = 84 6
|@ path 03D6F8 n to exit = 72 5
|@ path 03D706 to exit = 28 2
|@ path 03D710 t to exit = 78 5
|@ path 03D710 n n to exit = 100 7
|@ path 03D710 n t to exit = 102 7
|@ path 03D716 t to exit = 58 4
|@ path 03D732 to exit = 16 1
|@ path 03D740 t to exit = 84 6
|@ path 03D740 n to exit = 106 7
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 03D6B0 1 ignored : the unused high byte of the bit number word
|@ chosen 03D6FA 1 ignored : the unused high byte of the bit number word
