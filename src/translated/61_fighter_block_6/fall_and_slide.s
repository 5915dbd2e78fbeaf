| The fall and slide ending ($04CD22): +168 := 1, +186 := $FF (which releases the children of
| this object), +117 := $48; above the ground vel_x is reversed and the object falls as a
| fighter object; on the ground (or on landing) sound $1A28 and the slide: the motion cleared,
| an extra velocity of -1.125 running down by 0.125 a frame, 11 frames of horizontal motion on
| the display list, then +167 := 1 and the detach. $04CD6E is a second way into the slide's
| set-up, at its third CLR.L.
| Task block: handler +0, +40, +52, +60, +68, +72, +117, +164 (slide countdown), +167, +168,
| +186, +216, +220.
| Services: gravity_step $00EFCE, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| queue_sound_command $075302, set_extra_x_velocity $0311C2, set_extra_x_acceleration $0311CE,
| horizontal_motion_step $037D1C, add_object_to_display_list $0024EE,
| detach_from_owner_and_idle $046A70.

        .section .at_04CD22,"ax"
at_04CD22:                                      | start of the fall and slide
        move.b  #1,168(%a4)
        move.b  #0xff,186(%a4)                  | releases the children
        move.b  #0x48,117(%a4)
        tst.w   40(%a4)
        beq.s   at_04CD5C                       | on the ground
        neg.l   52(%a4)
        move.l  #0x0004cd44,(%a4)
at_04CD44:                                      | fall
        jsr     0xefce.l                        | gravity_step
at_04CD4A:
        tst.l   %d0
        ble.s   at_04CD5C                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_04CD54:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04CD5A:
        rts
at_04CD5C:
        move.w  #0x1a28,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04CD66:                                      | the slide's set-up
        clr.l   52(%a4)
        clr.l   60(%a4)
at_04CD6E:
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0xfffee000,%d0                 | -1.125
        jsr     0x311c2.l                       | set_extra_x_velocity
at_04CD86:
        move.l  #0xffffe000,%d0                 | -0.125
        jsr     0x311ce.l                       | set_extra_x_acceleration
at_04CD92:
        move.w  #0x000c,164(%a4)
        move.l  #0x0004cd9e,(%a4)
at_04CD9E:                                      | slide, each frame
        subq.w  #1,164(%a4)
        bgt.s   at_04CDB0
        move.b  #1,167(%a4)
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04CDB0:
        jsr     0x37d1c.l                       | horizontal_motion_step
at_04CDB6:
        jsr     0x24ee.l                        | add_object_to_display_list
at_04CDBC:
        rts

|@ words 04CD22 197C 0001 00A8 197C 00FF 00BA 197C 0048 0075 4A6C 0028
|@ path 04CD22 n to exit = 132 8                | [1/16] x3, [1/12], [2/32], [1/20], [1/20]
|@ path 04CD22 t to exit = 98 7                 | [1/16] x3, [1/12], [3/38]
|@ path 04CD44 to exit = 20 1
|@ path 04CD4A n to exit = 32 3
|@ path 04CD4A t to exit = 42 4
|@ path 04CD54 to exit = 20 1
|@ path 04CD5A to exit = 16 1
|@ path 04CD66 to exit = 152 7
|@ path 04CD6E to exit = 104 5
|@ path 04CD86 to exit = 32 2
|@ path 04CD92 t to exit = 82 5                 | [1/16] [1/20] [1/16] [2/30]
|@ path 04CD9E t to exit = 46 3
|@ path 04CD9E n to 046A70 = 52 4
|@ path 04CDB6 to exit = 20 1
|@ path 04CDBC to exit = 16 1

|@ chosen 04CD24 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CD2A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CD30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CDA6 1 ignored : the unused high byte of the byte immediate word
