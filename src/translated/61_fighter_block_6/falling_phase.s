| The fall of the rising jump attack: each frame of $04CF5E clears bit 5 of +126, and the frame
| that finds it set marks the fall (+182 := $FF) and leaves the test out from then on ($04CF72).
| One gravity step a frame; in the air bit 1 of +110 asks for sound $1CBD and bit 0 for $1EEF,
| then a fighter frame. On landing: the type's sound, attack bits $00400000, the attack state
| cleared, the motion cleared and action $023F; the landing's choice ($04D00A) follows.
| Task block: handler +0, the ten motion longs, action_flags +110, anim_flags +126,
| object_flags +127, +175, +182, +183, attack_bits +190.
| Services: gravity_step $00EFCE, queue_sound_command $075302, update_fighter_object $00EA14,
| add_object_to_hit_list $031120, queue_object_type_sound $071AEC, clear_attack_state $03116A,
| set_object_action $00E9DC.

        .include "block_6_steps.inc"

        .section .at_04CF5E,"ax"
at_04CF5E:                                      | falling, until bit 5 of +126
        bclr    #5,126(%a4)
        beq.s   at_04CF72
        move.b  #0xff,182(%a4)                  | the fall is marked
        move.l  #0x0004cf72,(%a4)
at_04CF72:                                      | each frame of the fall
        jsr     0xefce.l                        | gravity_step
at_04CF78:
        tst.l   %d0
        ble.s   at_04CFBE                       | landed
        bclr    #1,110(%a4)
        beq.w   at_04CF90
        move.w  #0x1cbd,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04CF90:
        bclr    #0,110(%a4)
        beq.w   at_04CFA4
        move.w  #0x1eef,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04CFA4:
        jsr     0xea14.l                        | update_fighter_object
at_04CFAA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04CFB0:
        end_check
at_04CFBE:                                      | the landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_04CFC4:
        move.l  #0x00400000,190(%a4)            | attack_bits
        jsr     0x3116a.l                       | clear_attack_state
at_04CFD2:
        clear_ten_motion_longs
        move.w  #0x023f,%d0
        bset    #6,127(%a4)
|@ words 04CFFE 08EC 0006 007F
|@ inside 04D000 04CFFE
|@ decode 04D000 "ORI.B #$7F,D6"
at_04D004:
        jsr     0xe9dc.l                        | set_object_action

|@ path 04CF5E t to exit = 50 3
|@ path 04CF5E n to exit = 84 5
|@ path 04CF72 to exit = 20 1
|@ path 04CF78 t to exit = 34 3
|@ path 04CF78 n n to exit = 72 6               | [3/32], [3/40]
|@ path 04CF78 n t n to exit = 102 8            | [3/32], [2/30], [3/40]
|@ path 04CF78 n t t to exit = 92 7             | [3/32], [2/30], [2/30]
|@ path 04CF90 n to exit = 60 4
|@ path 04CF90 t to exit = 50 3
|@ path 04CFA4 to exit = 20 1
|@ path 04CFAA to exit = 20 1
|@ path 04CFB0 t to exit = 38 3
|@ path 04CFB0 n to exit = 52 4
|@ path 04CFC4 to exit = 44 2
|@ path 04CFD2 to exit = 288 13                 | ten CLR.L [1/24], [2/28], [1/20]

|@ chosen 04CF68 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04CF7E 1 ignored : the unused high byte of the bit number word
|@ chosen 04CF92 1 ignored : the unused high byte of the bit number word
