| The linked object after its launch: three bounce handlers of one form ($04C898, $04C912,
| $04C98C), each one gravity step a frame and a fighter frame while in the air; each landing
| asks for sound $1A28. The first two landings clear the motion and throw the object up again
| (3.375 at 2.75, then 1.96875 at 2.5, gravity 0.28125); the third marks +168, sets +117 to
| $84 and rests 60 frames on the display list ($04C9FC), then sets +167 and detaches.
| Entries inside instructions: $04C8FC, $04C902, $04C908 (the relaunch's immediates and call
| address) and $04C9FE (the countdown's displacement word).
| Task block: handler +0, the ten motion longs, +117, +164 (rest countdown), +167, +168,
| +175, +183.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| queue_sound_command $075302, set_velocity_x_by_facing $00EFA6, add_object_to_display_list
| $0024EE, detach_from_owner_and_idle $046A70.

        .include "block_6_steps.inc"

        .section .at_04C898,"ax"
at_04C898:                                      | first bounce
        jsr     0xefce.l                        | gravity_step
at_04C89E:
        tst.l   %d0
        ble.w   at_04C8BE                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_04C8AA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C8B0:
        end_check
at_04C8BE:
        move.w  #0x1a28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C8C8:                                      | first landing
        clear_ten_motion_longs
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00036000,68(%a4)             | vspeed 3.375
|@ words 04C8F8 297C 0003 6000 0044
|@ inside 04C8FC 04C8F8
|@ decode 04C8FC "BRA.W $04C942"
at_04C900:
        move.l  #0x0002c000,%d0                 | 2.75 along the facing
|@ inside 04C902 04C900
|@ decode 04C902 "ORI.B #$00,D2"
at_04C906:
        jsr     0xefa6.l                        | set_velocity_x_by_facing
|@ inside 04C908 04C906
|@ decode 04C908 "ORI.B #$A6,D0"
at_04C90C:
        move.l  #0x0004c912,(%a4)
at_04C912:                                      | second bounce
        jsr     0xefce.l                        | gravity_step
at_04C918:
        tst.l   %d0
        ble.w   at_04C938
        jsr     0xea14.l                        | update_fighter_object
at_04C924:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C92A:
        end_check
at_04C938:
        move.w  #0x1a28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C942:                                      | second landing
        clear_ten_motion_longs
        move.l  #0x00004800,72(%a4)
        move.l  #0x0001f800,68(%a4)             | vspeed 1.96875
        move.l  #0x00028000,%d0                 | 2.5 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04C986:
        move.l  #0x0004c98c,(%a4)
at_04C98C:                                      | third bounce
        jsr     0xefce.l                        | gravity_step
at_04C992:
        tst.l   %d0
        ble.w   at_04C9B2
        jsr     0xea14.l                        | update_fighter_object
at_04C99E:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C9A4:
        end_check
at_04C9B2:
        move.w  #0x1a28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C9BC:                                      | third landing: the rest
        move.b  #1,168(%a4)
        clear_ten_motion_longs
        move.w  #0x003c,164(%a4)                | 60 frames
        move.b  #0x84,117(%a4)
        move.l  #0x0004c9fc,(%a4)
at_04C9FC:                                      | rest countdown
        subq.w  #1,164(%a4)
|@ words 04C9FC 536C 00A4
|@ inside 04C9FE 04C9FC
|@ decode 04C9FE "ORI.L #$6E00000E,-(A4)"
at_04CA00:
        bgt.w   at_04CA10
|@ words 04CA00 6E00 000E
        move.b  #1,167(%a4)
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04CA10:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CA16:
        rts

|@ path 04C898 to exit = 20 1
|@ path 04C89E n to exit = 36 3
|@ path 04C89E t to exit = 42 4
|@ path 04C8AA to exit = 20 1
|@ path 04C8B0 t to exit = 38 3
|@ path 04C8B0 n to exit = 52 4
|@ path 04C8C8 to exit = 320 14                 | ten CLR.L, two MOVE.L [1/24], MOVE.L and JSR [2/32]
|@ path 04C8FC to exit = 330 15                 | BRA.W and CLR.L [2/34], nine CLR.L, the relaunch
|@ path 04C902 to exit = 28 2
|@ path 04C908 to exit = 48 3
|@ path 04C90C to exit = 40 2
|@ path 04C912 to exit = 20 1
|@ path 04C918 n to exit = 36 3
|@ path 04C918 t to exit = 42 4
|@ path 04C92A n to exit = 52 4
|@ path 04C942 to exit = 320 14
|@ path 04C986 to exit = 40 2
|@ path 04C98C to exit = 20 1
|@ path 04C992 n to exit = 36 3
|@ path 04C992 t to exit = 42 4
|@ path 04C9A4 t to exit = 38 3
|@ path 04C9BC t to exit = 354 17               | +168, ten CLR.L, +164, +117, MOVE.L, SUBQ.W, BGT.W and JSR [2/30]
|@ path 04C9FC t to exit = 46 3
|@ path 04C9FC n to 046A70 = 56 4
|@ path 04C9FE to 046A70 = 58 3
|@ path 04CA00 t to exit = 30 2
|@ path 04CA00 n to 046A70 = 40 3
|@ path 04CA16 to exit = 16 1

|@ chosen 04C9BE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C9F2 1 ignored : the unused high byte of the byte immediate word
