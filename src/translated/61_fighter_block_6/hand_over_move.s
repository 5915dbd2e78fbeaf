| The move with the hand-over to the object at +152: action $00AE (sounds $1CBC and $1A27 on
| bits 1 and 0 of +110); at its end the object at +152 is switched to $04D2E0 and action $00AF
| follows (sound $1CCA on bit 1). At the end of $00AF a zero +160, or bit 3 of +126 of the
| object at +152, starts action $00B0 at once ($04D230); otherwise that object is switched to
| $04D37A and the fighter goes on at $04D21E on the next pass. Frames of $00AF with bit 3 of
| +106 set store 2 in scroll_block_counter. Entries inside instructions: $04D108, $04D1EE,
| $04D1F0 and $04D206.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, +106, +160,
| +168, +169, +175, +183, hit_code +180; the object at +152 (its +12 and +126).
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120.

        .include "block_6_steps.inc"

        .section .at_04D0FE,"ax"
at_04D0FE:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04D104:
        move.l  #0x00400000,%d7
|@ words 04D104 2E3C 0040 0000
|@ inside 04D108 04D104
|@ decode 04D108 "ORI.B #$B9,D0"
        jsr     0x31196.l                       | set_attack_data
|@ inside 04D10C 04D10A
|@ decode 04D10C "ORI.B #$96,D3"
at_04D110:
        move.b  #0x42,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
        action_change 0x00ae
at_04D12E:
        move.l  #0x0004d134,(%a4)
at_04D134:                                      | each frame of $00AE
        bclr    #1,110(%a4)
        beq.w   at_04D148
        move.w  #0x1cbc,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D148:
        bclr    #0,110(%a4)
        beq.w   at_04D15C
        move.w  #0x1a27,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D15C:
        btst    #7,126(%a4)
        beq.s   at_04D17C
        movea.l 152(%a4),%a3                    | the object at +152 takes over
        hand_over 0x0004d2e0
        move.l  #0x0004d196,(%a4)
at_04D17C:
        jsr     0xea14.l                        | update_fighter_object
at_04D182:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D188:
        end_check
at_04D196:                                      | action $00AF
        action_change 0x00af
at_04D1A6:
        move.l  #0x0004d1ac,(%a4)
at_04D1AC:                                      | each frame of $00AF
        bclr    #1,110(%a4)
        beq.w   at_04D1C0
        move.w  #0x1cca,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04D1C0:
        btst    #7,126(%a4)
        beq.s   at_04D1F2
        tst.b   160(%a4)
        .word   0x6700, 0x04d230-0x04d1ce       | beq.w $04D230: action $00B0 at once
|@ decode 04D1CC "BEQ.W $04D230"
        movea.l 152(%a4),%a3
        btst    #3,126(%a3)
        .word   0x6600, 0x04d230-0x04d1dc       | bne.w $04D230
|@ decode 04D1DA "BNE.W $04D230"
        hand_over 0x0004d37a
        move.l  #0x0004d21e,(%a4)
|@ words 04D1EC 28BC 0004 D21E
|@ inside 04D1EE 04D1EC
|@ decode 04D1EE "ORI.B #$1E,D4"
|@ inside 04D1F0 04D1EC
|@ decode 04D1F0 "ADD.B (A6)+,D1"
at_04D1F2:
        jsr     0xea14.l                        | update_fighter_object
at_04D1F8:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04D1FE:
        tst.b   175(%a4)
        bne.s   at_04D20A
        move.b  #1,183(%a4)
|@ words 04D204 197C 0001 00B7
|@ inside 04D206 04D204
|@ decode 04D206 "ORI.B #$B7,D1"
at_04D20A:
        btst    #3,106(%a4)
        bne.s   at_04D214
        rts
at_04D214:
        move.w  #0x0002,-30140(%a5)             | scroll_block_counter
        rts

|@ words 04D214 3B7C 0002 8A44 4E75
|@ path 04D0FE to exit = 20 1
|@ path 04D104 to exit = 32 2
|@ path 04D108 to exit = 112 8                  | [3/32], CLR.B x2, [2/28], [1/20]
|@ path 04D110 to exit = 96 6
|@ path 04D12E n to exit = 80 5
|@ path 04D134 t t t to exit = 106 7            | [2/30] [2/26] [2/30]
|@ path 04D134 n to exit = 60 4
|@ path 04D148 n to exit = 60 4
|@ path 04D148 t n to exit = 154 9              | [1/20], [2/26], [2/24], [1/24] [1/20] [1/20] [1/20]
|@ path 04D15C t to exit = 46 3
|@ path 04D182 to exit = 20 1
|@ path 04D188 t to exit = 38 3
|@ path 04D188 n to exit = 52 4
|@ path 04D196 to exit = 48 3
|@ path 04D1A6 n to exit = 80 5
|@ path 04D1AC t t to exit = 76 5               | [1/20] [2/26] [2/30]
|@ path 04D1AC t n t to 04D230 = 76 6           | [1/20] [2/26] [2/20] and the BEQ.W taken
|@ path 04D1AC t n n t to 04D230 = 120 9        | [1/20] [2/26] [2/20] [2/28] [1/16] and the BNE.W taken
|@ path 04D1AC t n n n to exit = 206 13         | [1/20] [2/26] [2/20] [2/28] [1/16] [2/36] [1/20] [1/20] [1/20]
|@ path 04D1C0 t to exit = 46 3
|@ path 04D1EE to exit = 28 2
|@ path 04D1F0 to exit = 28 2
|@ path 04D1F8 to exit = 20 1
|@ path 04D1FE t n to exit = 62 5              | [2/26], BNE.S [1/8], RTS
|@ path 04D1FE n t to exit = 94 7             | [2/24] [1/16], [2/26], RTS
|@ path 04D206 n to exit = 48 4
|@ path 04D206 t to exit = 66 5

|@ chosen 04D136 1 ignored : the unused high byte of the bit number word
|@ chosen 04D14A 1 ignored : the unused high byte of the bit number word
|@ chosen 04D15E 1 ignored : the unused high byte of the bit number word
|@ chosen 04D1AE 1 ignored : the unused high byte of the bit number word
|@ chosen 04D1C2 1 ignored : the unused high byte of the bit number word
|@ chosen 04D1D6 1 ignored : the unused high byte of the bit number word
