| Leaping attacks 1 and 2: a wind-up, then a leap whose horizontal speed follows the vertical
| speed (a quarter of it in attack 1, a half in attack 2), two sounds timed by frame events of
| the animation, a new attack at the top and the landing with the type's landing sound.
| Task block: handler +0, type +16, vel_x +52, vspeed +68, gravity +72, facing_flags +88,
| action_flags +110, anim_flags +126, object_flags +127, move_stage +168, hit_code +180,
| attack_bits +190.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, gravity_step $00EFCE, set_attack_pointer $031186,
| queue_object_type_sound $071AEC, update_fighter_object $00EA14, add_object_to_hit_list
| $031120, wait_animation_then_neutral $0458FE.
        .include "block13_steps.inc"

| The take-off sound, the same code for both types (24 bytes).
        .macro  takeoff_sound
        word_by_type 0x1a59, 0x1a59
        jsr     0x75302.l                       | queue_sound_command
        .endm

| The rising step's horizontal speed: vspeed, negated by the facing byte, shifted right by
| `shift` into vel_x (22 bytes).
        .macro  rising_speed shift
        move.l  68(%a4),%d0                     | vspeed
        tst.b   88(%a4)                         | facing_flags
        beq.s   .+8
        neg.l   %d0
        asr.l   #\shift,%d0
        bra.s   .+4
        asr.l   #\shift,%d0
        move.l  %d0,52(%a4)                     | vel_x
        .endm

        .section .at_056B0E,"ax"
at_056B0E:                                      | b13_leap_1_start
        jsr     0x45628.l                       | reset_fighter_action
at_056B14:
        move.l  #0x80000,%d7
        jsr     0x31196.l                       | set_attack_data
at_056B20:
        move.b  #0x4e,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        start_action 0xba                       | the wind-up
at_056B3E:
        move.l  #0x56b44,(%a4)
at_056B44:                                      | b13_leap_1_windup_wait
        btst    #7,126(%a4)
        bne.s   at_056B5A
        update_and_list
at_056B58:
        rts
at_056B5A:                                      | the take-off
        takeoff_sound
at_056B72:
        move.l  #0x400000,190(%a4)              | attack_bits
        move.b  #0x4f,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        long_by_type 0x6000, 0x8000, 72         | gravity 0.375 / 0.5
        long_by_type 0x7e000, 0x90000, 68       | vspeed 7.875 / 9.0
        start_action 0xbb
at_056BCC:
        move.l  #0x56bd2,(%a4)
at_056BD2:                                      | b13_leap_1_rise_a
        bclr    #1,110(%a4)                     | the frame event
        beq.s   at_056C1A
        word_by_type 0x1eb6, 0x1ecf             | the voice
        jsr     0x75302.l                       | queue_sound_command
at_056BF2:
        move.l  #0x56bf8,(%a4)
at_056BF8:                                      | b13_leap_1_rise_b
        bclr    #1,110(%a4)
        beq.s   at_056C1A
        queue_sound 0x1559
at_056C0A:                                      | b13_leap_1_second_event
        queue_sound 0x1a38
at_056C14:
        move.l  #0x56c1a,(%a4)
at_056C1A:                                      | b13_leap_1_rise_c: the rising step
        rising_speed 2
        jsr     0xefce.l                        | gravity_step
at_056C36:
        tst.l   68(%a4)                         | vspeed
        ble.s   at_056C4A
        update_and_list
at_056C48:
        rts
at_056C4A:                                      | the top
        move.l  #0x800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_056C56:
        start_action 0xbc
at_056C66:
        move.l  #0x56c6c,(%a4)
at_056C6C:                                      | b13_leap_1_fall
        jsr     0xefce.l                        | gravity_step
at_056C72:
        tst.l   %d0
        bmi.s   at_056C90
        update_and_list
at_056C82:
        step_mark_and_return
at_056C90:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_056C96:
        move.l  #0x80000000,190(%a4)            | attack_bits
        clear_motion_longs
        start_action 0xbd
at_056CD6:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ inside 056CB8 056CB6
|@ decode 056CB6 "CLR.L $3C(A4)"
|@ decode 056CB8 "ORI #$AC,CCR"
|@ decode 056CBC "ORI.B #$AC,$44(A0)"
|@ decode 056CC2 "CLR.L $48(A4)"

        .section .at_056CDC,"ax"
at_056CDC:                                      | b13_leap_2_start
        jsr     0x45628.l                       | reset_fighter_action
at_056CE2:
        move.l  #0x40000,%d7
        jsr     0x31196.l                       | set_attack_data
at_056CEE:
        move.b  #0x52,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        move.w  #0xbe,%d0                       | the wind-up
at_056D00:                                      | b13_leap_2_start_action
        bset    #6,127(%a4)
at_056D06:                                      | b13_leap_2_body
        jsr     0xe9dc.l                        | set_object_action
at_056D0C:
        move.l  #0x56d12,(%a4)
at_056D12:                                      | b13_leap_2_windup_wait
        btst    #7,126(%a4)
        bne.s   at_056D28
        update_and_list
at_056D26:
        rts
at_056D28:                                      | the take-off
        takeoff_sound
at_056D40:
        move.l  #0x400000,190(%a4)              | attack_bits
        move.b  #0x53,180(%a4)                  | hit_code
        clr.b   168(%a4)
        clr.b   169(%a4)
        long_by_type 0x6800, 0x9000, 72         | gravity 0.40625 / 0.5625
        long_by_type 0x9c000, 0xc6000, 68       | vspeed 9.75 / 12.375
        start_action 0xbf
at_056D9A:
        move.l  #0x56da0,(%a4)
at_056DA0:                                      | b13_leap_2_rise_a
        bclr    #1,110(%a4)
        beq.s   at_056DE8
        word_by_type 0x1eb6, 0x1ecf
        jsr     0x75302.l                       | queue_sound_command
at_056DC0:
        move.l  #0x56dc6,(%a4)
at_056DC6:                                      | b13_leap_2_rise_b
        bclr    #1,110(%a4)
        beq.s   at_056DE8
        queue_sound 0x1559
at_056DD8:
        queue_sound 0x1a38
at_056DE2:
        move.l  #0x56de8,(%a4)
at_056DE8:                                      | b13_leap_2_rise_c: the rising step
        rising_speed 1
at_056DFE:
        jsr     0xefce.l                        | gravity_step
at_056E04:
        tst.l   68(%a4)
        ble.s   at_056E18
        update_and_list
at_056E16:
        rts
at_056E18:                                      | the top
        move.l  #0x800000,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_056E24:
        clr.l   52(%a4)                         | vel_x
        long_by_type 0x4000, 0x6000, 72         | gravity 0.25 / 0.375
        start_action 0xc0
at_056E52:
        move.l  #0x56e58,(%a4)
at_056E58:                                      | b13_leap_2_fall
        jsr     0xefce.l                        | gravity_step
at_056E5E:
        tst.l   %d0
        bmi.s   at_056E7C
        update_and_list
at_056E6E:
        step_mark_and_return
at_056E7C:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_056E82:
        move.l  #0x80000000,190(%a4)
        clear_motion_longs
        start_action 0xc1
at_056EC2:
        jmp     0x458fe.l                       | wait_animation_then_neutral
|@ inside 056E00 056DFE
|@ decode 056E00 "ORI.B #$CE,D0"
|@ inside 056E06 056E04
|@ decode 056E04 "TST.L $44(A4)"
|@ decode 056E06 "ORI.W #$6F0E,D4"
|@ decode 056E08 "BLE.S $056E18"

| The forms these steps leave open, as we chose them (the rest is fixed by the stated
| addresses and the room between them, the named operations and the decodes of the entries
| inside instructions).
|@ chosen 056B2E 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056B44 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 056B5A 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056B88 26 : the type choice's shape (load or compare first, branch sizes, through D0)
|@ chosen 056BA2 26 : the type choice's shape (load or compare first, branch sizes, through D0)
|@ chosen 056BBC 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056BDA 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056C1A 22 : the rising step's speed: the shape of the negation and the shift that fills the room
|@ chosen 056C56 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056C72 2 : the width of the sign test of D0
|@ chosen 056CC6 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056D00 4 : BSET #6 against ORI.B #$40
|@ chosen 056D12 8 : BTST #7 and a short branch against TST.B and a word BPL/BMI
|@ chosen 056D28 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056D56 26 : the type choice's shape (load or compare first, branch sizes, through D0)
|@ chosen 056D70 26 : the type choice's shape (load or compare first, branch sizes, through D0)
|@ chosen 056D8A 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056DA8 18 : the type choice's shape (load or compare first, branch sizes)
|@ chosen 056DE8 22 : the rising step's speed: the shape of the negation and the shift that fills the room
|@ chosen 056E28 26 : the type choice's shape (load or compare first, branch sizes, through D0)
|@ chosen 056E42 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40
|@ chosen 056E5E 2 : the width of the sign test of D0
|@ chosen 056EB2 10 : the order of the action's load and the bit-6 store; BSET against ORI.B #$40

|@ chosen 056B22 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056B7C 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056BD4 1 ignored : the unused high byte of the bit number word
|@ chosen 056BFA 1 ignored : the unused high byte of the bit number word
|@ chosen 056CF0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056D4A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 056DA2 1 ignored : the unused high byte of the bit number word
|@ chosen 056DC8 1 ignored : the unused high byte of the bit number word
