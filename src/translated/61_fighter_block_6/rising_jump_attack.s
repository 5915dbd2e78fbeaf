| The rising jump attack: action $023C with the attack fields set directly, then (on the start
| pass, since the action change has just cleared +126) the launch: attack bits $00400000, the
| type's sound, gravity 0.28125, vertical speed 4.5, 4.0 along the facing and action $023D.
| Each airborne frame makes one gravity step; while +68 stays above zero bit 1 of +110 asks for
| sound $1CBB and bit 0 for $1A27; at the top +182 is cleared, hit code $14 and action $023E,
| and the fall ($04CF5E) goes on in the same pass. $04CF00 enters through the sound code's
| immediate word.
| Task block: handler +0, vspeed +68, gravity +72, vel_x +52, action_flags +110, anim_flags
| +126, object_flags +127, +168, +169, +175, +182, +183, hit_code +180, attack_bits +190,
| +194, +198, +202.
| Services: reset_fighter_action $045628, set_object_action $00E9DC, update_fighter_object
| $00EA14, add_object_to_hit_list $031120, queue_object_type_sound_2 $07190E,
| set_velocity_x_by_facing $00EFA6, gravity_step $00EFCE, queue_sound_command $075302.

        .include "block_6_steps.inc"

        .section .at_04CE40,"ax"
at_04CE40:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04CE46:
        move.l  #0x00040000,194(%a4)            | attack_extent
        clr.l   198(%a4)                        | attack_data
        move.l  #0x00000001,202(%a4)            | attack_flags
        move.l  #0x80000000,190(%a4)            | attack_bits
        move.b  #0x12,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
        action_change 0x023c
at_04CE80:
        move.l  #0x0004ce86,(%a4)
at_04CE86:                                      | the launch test
        btst    #7,126(%a4)
        beq.s   at_04CEA8                       | the launch
        jsr     0xea14.l                        | update_fighter_object
at_04CE94:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04CE9A:
        end_check
at_04CEA8:
        move.l  #0x00400000,190(%a4)            | attack_bits
        jsr     0x7190e.l                       | queue_object_type_sound_2
at_04CEB6:
        move.l  #0x00004800,72(%a4)             | gravity 0.28125
        move.l  #0x00048000,68(%a4)             | vspeed 4.5
        move.l  #0x00040000,%d0                 | 4.0 along the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04CED2:
        action_change 0x023d
at_04CEE2:
        move.l  #0x0004cee8,(%a4)
at_04CEE8:                                      | each airborne frame
        jsr     0xefce.l                        | gravity_step
at_04CEEE:
        tst.l   68(%a4)
        ble.s   at_04CF36                       | the top of the jump
        bclr    #1,110(%a4)
        beq.w   at_04CF08
        move.w  #0x1cbb,%d0
|@ words 04CEFE 303C 1CBB
|@ inside 04CF00 04CEFE
|@ decode 04CF00 "MOVE.B -71(PC,D4.L),(A6)"
        jsr     0x75302.l                       | queue_sound_command
|@ inside 04CF04 04CF02
|@ decode 04CF04 "ORI.B #$02,D7"
at_04CF08:
        bclr    #0,110(%a4)
        beq.w   at_04CF1C
        move.w  #0x1a27,%d0
at_04CF16:
        jsr     0x75302.l                       | queue_sound_command
at_04CF1C:
        jsr     0xea14.l                        | update_fighter_object
at_04CF22:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04CF28:
        end_check
at_04CF36:                                      | the top of the jump
        clr.b   182(%a4)
        move.b  #0x14,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
        action_change 0x023e
at_04CF58:
        move.l  #0x0004cf5e,(%a4)

|@ path 04CE40 to exit = 20 1
|@ path 04CE46 to exit = 192 10                 | [1/24] x4, [1/16] x3, [2/28], [1/20]
|@ path 04CE80 t to exit = 90 5                 | [1/20] [1/16], BEQ.S taken and MOVE.L [2/34], [1/20]
|@ path 04CE86 n to exit = 44 3
|@ path 04CE86 t to exit = 70 4
|@ path 04CE94 to exit = 20 1
|@ path 04CE9A t to exit = 38 3
|@ path 04CE9A n to exit = 52 4
|@ path 04CEB6 to exit = 80 4
|@ path 04CED2 to exit = 48 3
|@ path 04CEE2 to exit = 40 2
|@ path 04CEE8 to exit = 20 1
|@ path 04CEEE n n to exit = 84 6               | [1/16], [2/28], [3/40]
|@ path 04CEEE n t n to exit = 114 8            | [1/16], [2/28], [2/30], [3/40]
|@ path 04CEEE n t t to exit = 104 7            | [1/16], [2/28], [2/30], [2/30]
|@ path 04CEEE t to exit = 138 9                | [1/16], [2/26], [1/16] x3, [2/28], [1/20]
|@ path 04CF00 n to exit = 86 6                 | [1/18], [2/28], [3/40]
|@ path 04CF00 t to exit = 76 5                 | [1/18], [2/28], [2/30]
|@ path 04CF08 n to exit = 60 4
|@ path 04CF08 t to exit = 50 3
|@ path 04CF16 to exit = 20 1
|@ path 04CF1C to exit = 20 1
|@ path 04CF22 to exit = 20 1
|@ path 04CF28 t to exit = 38 3
|@ path 04CF28 n to exit = 52 4
|@ path 04CF58 t to exit = 70 4                   | MOVE.L, then BCLR #5 and BEQ.S taken of the fall, JSR

|@ chosen 04CE64 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CE88 1 ignored : the unused high byte of the bit number word
|@ chosen 04CEF6 1 ignored : the unused high byte of the bit number word
|@ chosen 04CF3C 1 ignored : the unused high byte of the byte immediate word
