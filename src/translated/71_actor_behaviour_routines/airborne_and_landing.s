| The handlers of a launched actor: actor_launch_fall_start (a voice, then the airborne handler
| in the same pass), actor_airborne_handler (the countdown of +232 and gravity; on landing the
| motion cleared, the landing sound, action 9 and actor_landing_handler) and
| actor_landing_handler (until the animation ends, then back to stop_fighter_motion).

        .include "far_calls.inc"

        .section .at_0608AA,"ax"
at_0608AA:                                      | actor_launch_fall_start
        jsr     0x701e8.l                       | queue_random_type_voice_b
at_0608B0:
        move.l  #0x000608b6,(%a4)               | actor_airborne_handler
at_0608B6:                                      | actor_airborne_handler
        bsr_far 0x6237e, 0x608b6                | actor_count_down_232
at_0608BA:
        jsr     0xefce.l                        | gravity_step
at_0608C0:
        bgt.s   at_06090E                       | still above the ground
at_0608C2:
        clr.l   40(%a4)                         | height
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
at_0608DA:
        clr.l   68(%a4)
at_0608DE:
        jsr     0x71aec.l                       | queue_object_type_sound
at_0608E4:
        move.l  #0x00010000,190(%a4)
at_0608EC:
        clr.b   140(%a4)
at_0608F0:
        clr.b   170(%a4)
        clr.b   171(%a4)
        move.l  #0x00060928,(%a4)               | actor_landing_handler
        move.w  #9,%d0
at_060902:
        bset    #6,127(%a4)
at_060908:
        jsr     0xe9dc.l                        | set_object_action
at_06090E:
        jsr     0xea14.l                        | update_fighter_object
at_060914:
        jsr     0x31120.l                       | add_object_to_hit_list
at_06091A:
        tst.b   175(%a4)
        bne.s   at_060926
        move.b  #1,183(%a4)
at_060926:
        rts

at_060928:                                      | actor_landing_handler
        btst    #7,126(%a4)                     | the animation has ended
        beq.s   at_060954
        clr.b   175(%a4)
        clr.b   170(%a4)
        clr.b   171(%a4)
        clr.b   140(%a4)
        clr.b   236(%a4)
        clr.w   230(%a4)
        andi.b  #0x3f,206(%a4)
        jmp     0x32046.l                       | stop_fighter_motion
at_060954:
        jsr     0xea14.l                        | update_fighter_object
at_06095A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_060960:
        tst.b   175(%a4)
        bne.s   at_06096C
        move.b  #1,183(%a4)
at_06096C:
        rts
|@ words 0608AA 4EB9 0007 01E8 28BC 0006 08B6
|@ decode 0608B6 "BSR.W $06237E"
|@ words 0608BA 4EB9 0000 EFCE 6E4C 42AC 0028 42AC 0034 42AC 0038 42AC 003C 42AC 004C 42AC 0050 42AC 0044
|@ words 0608DE 4EB9 0007 1AEC 297C 0001 0000 00BE 422C 008C 422C 00AA 422C 00AB 28BC 0006 0928 303C 0009
|@ words 060902 08EC 0006 007F 4EB9 0000 E9DC 4EB9 0000 EA14 4EB9 0003 1120
|@ words 06091A 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ words 060928 082C 0007 007E 6724 422C 00AF 422C 00AA 422C 00AB 422C 008C 422C 00EC 426C 00E6
|@ words 060948 022C 003F 00CE 4EF9 0003 2046 4EB9 0000 EA14 4EB9 0003 1120 4A2C 00AF 6606 197C 0001 00B7 4E75
|@ inside 0608AC 0608AA
|@ decode 0608AC "ORI.B #$E8,D7"
|@ inside 0608B2 0608B0
|@ decode 0608B2 "ORI.B #$B6,D6"
|@ inside 0608D8 0608D6
|@ decode 0608D8 "ORI.W #$42AC,(A0)"
|@ decode 0608DC "ORI.W #$4EB9,D4"
|@ decode 0608E0 "ORI.B #$EC,D7"
|@ inside 060904 060902
|@ decode 060904 "ORI.B #$7F,D6"
|@ inside 06090A 060908
|@ decode 06090A "ORI.B #$DC,D0"
|@ inside 060910 06090E
|@ decode 060910 "ORI.B #$14,D0"
|@ decode 060912 "ROXR.B #5,D4"
|@ inside 060918 060914
|@ decode 060918 "MOVE.B -(A0),-(A0)"
|@ inside 060956 060954
|@ decode 060956 "ORI.B #$14,D0"

|@ chosen 06092A 1 ignored : the unused high byte of the bit number word
|@ chosen 06094A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 060968 1 ignored : the unused high byte of the byte immediate word
