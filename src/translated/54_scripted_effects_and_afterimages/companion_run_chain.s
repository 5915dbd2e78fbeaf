| The companion run chain: the fighter's second object enters at the screen edge behind it,
| runs at 3.0, jumps when its owner plays action $1C3, lands, dashes at 4.0 and, past the far
| edge, raises its end signal for its shadow and parks. It is stepped as a fighter
| (update_fighter_object $00EA14) and entered in the hit list (add_object_to_hit_list $031120),
| never drawn by the chain. Task block: the motion longs, facing_flags +88, action +96,
| action_flags +110 (bit 0 the sound marker), sprite_attr +112, sprite_mode +117,
| end_signal +140; scroll_x at A5-$75E0.

        .section .at_0420F8,"ax"
at_0420F8:                                      | companion_run_start
        clr.l   76(%a4)
        clr.l   80(%a4)
at_042100:
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        clr.b   117(%a4)
        clr.b   112(%a4)
at_042132:
        move.b  88(%a3),88(%a4)
at_042138:
        move.l  -0x75e0(%a5),%d1                | scroll_x: the left edge
        cmpi.b  #0,88(%a4)
        beq.w   at_04214C
        addi.l  #0x1400000,%d1                  | facing left: start at the right edge
at_04214C:
        move.l  %d1,32(%a4)
        clr.l   40(%a4)
        move.l  #0x220000,36(%a4)               | depth 34.0
        move.l  #0x30000,%d0                    | 3.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_042168:
        move.w  #0x24,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042178:
        clr.b   140(%a4)                        | no end signal for the new shadow
        .word   0x4dfa, (0x42288-0x4217e)&0xffff | lea $042288(pc),a6: companion_shadow
        nop
        move.w  #0x6000,%d7
        move.l  %a4,%d6                         | the shadow's owner is this object
        jsr     0x126e.l                        | create_task
at_04218E:
        move.l  #0x42194,(%a4)
at_042194:                                      | run
        bclr    #0,110(%a4)                     | the animation's sound marker
        beq.w   at_0421A8
        move.w  #0x18c2,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0421A8:
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0x1c3,96(%a3)
        beq.w   at_0421CA
        jsr     0xea14.l                        | update_fighter_object
at_0421C2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_0421C8:
        rts
at_0421CA:
        move.w  #0x18c9,%d0
        jsr     0x75302.l                       | queue_sound_command
at_0421D4:
        move.l  #0x4800,72(%a4)                 | gravity
        move.l  #0x4c800,68(%a4)                | vertical speed
        move.l  #0x28000,%d0                    | 2.5, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_0421F0:
        move.w  #0x25,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_042200:
        move.l  #0x42206,(%a4)
at_042206:                                      | jump
        jsr     0xefce.l                        | gravity_step
at_04220C:
        tst.l   %d0
        ble.w   at_042220                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_042218:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04221E:
        rts
at_042220:
        clr.l   60(%a4)
at_042224:
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.l  #0x40000,%d0                    | 4.0, by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04223C:
        move.w  #0x24,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_04224C:
        move.l  #0x42252,(%a4)
at_042252:                                      | dash
        bclr    #0,110(%a4)
        beq.w   at_042266
        move.w  #0x18c2,%d0
        jsr     0x75302.l                       | queue_sound_command
at_042266:
        .word   0x6100, (0x42bd4-0x42268)&0xffff | bsr.w test_screen_edge_passed
at_04226A:
        beq.w   at_04227A
        move.b  #0xff,140(%a4)                  | the shadow goes
        jmp     0x46a70.l                       | park_attached_object
at_04227A:
        jsr     0xea14.l                        | update_fighter_object
at_042280:
        jsr     0x31120.l                       | add_object_to_hit_list
at_042286:
        rts
|@ chosen 04217C 6 : the handler loaded by a PC-relative LEA with a NOP (the absolute LEA is as long)
|@ chosen 0421A8 10 : the owner formed by MOVEA.W and ADDA.L, as at the start
|@ inside 042134 042132
|@ decode 042134 "ORI.W #$0058,(A0)+"
|@ inside 042208 042206
|@ decode 042208 "ORI.B #$CE,D0"
|@ decode 042266 "BSR.W $042BD4"
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 04213E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04216E 1 ignored : the unused high byte of the bit number word
|@ chosen 042196 1 ignored : the unused high byte of the bit number word
|@ chosen 0421F6 1 ignored : the unused high byte of the bit number word
|@ chosen 042242 1 ignored : the unused high byte of the bit number word
|@ chosen 042254 1 ignored : the unused high byte of the bit number word
|@ chosen 042270 1 ignored : the unused high byte of the byte immediate word
