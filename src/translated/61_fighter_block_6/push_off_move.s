| The move with actions $CA to $CD: $CA with sound $1CD0 on bit 1 and $1A34 on bit 0 of +110
| until its animation ends, then the object at +152 switched to its push-off ($04FB44); $CB for
| 91 frames (the countdown of 90 until it borrows); then $CC to its end and $CD finishes
| ($0458FE).
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, the object at
| +152 (its pending handler +12), countdown +164, bytes +168, +169, +175, +183, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04FA1C,"ax"
at_04FA1C:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04FA22:
        move.l  #0x00008000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04FA2E:
        move.b  #0x5e,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04FA3C:
        action_change 0xca
at_04FA4C:
        move.l  #0x0004fa52,(%a4)
at_04FA52:                                      | first phase, each frame
        bclr    #1,110(%a4)
at_04FA58:
        beq.w   at_04FA66
        move.w  #0x1cd0,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FA66:
        bclr    #0,110(%a4)
at_04FA6C:
        beq.w   at_04FA7A
        move.w  #0x1a34,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FA7A:
        btst    #7,126(%a4)
at_04FA80:
        beq.w   at_04FA9C
        movea.l 152(%a4),%a3                    | the object is pushed off
        hand_over 0x0004fb44
        move.l  #0x0004fab6,(%a4)
at_04FA9C:
        jsr     0xea14.l                        | update_fighter_object
at_04FAA2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FAA8:
        end_check
at_04FAB6:                                      | second phase, start
        action_change 0xcb
at_04FAC6:
        move.w  #90,164(%a4)
        move.l  #0x0004fad2,(%a4)
at_04FAD2:                                      | second phase, each frame
        subq.w  #1,164(%a4)
at_04FAD6:
        bcs.w   at_04FAF4                       | the count was 0
        jsr     0xea14.l                        | update_fighter_object
at_04FAE0:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FAE6:
        end_check
at_04FAF4:
        action_change 0xcc
at_04FB04:
        move.l  #0x0004fb0a,(%a4)
at_04FB0A:                                      | third phase, each frame
        btst    #7,126(%a4)
at_04FB10:
        bne.w   at_04FB2E
        jsr     0xea14.l                        | update_fighter_object
at_04FB1A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FB20:
        end_check
at_04FB2E:
        action_change 0xcd
at_04FB3E:
        jmp     0x458fe.l                       | finish_animation_then_reset

|@ words 04FA52 08AC 0001 006E
|@ words 04FA66 08AC 0000 006E
|@ cycles 04FA58 10 t
|@ cycles 04FA58 12 n
|@ cycles 04FA6C 10 t
|@ cycles 04FA6C 12 n
|@ cycles 04FA80 10 t
|@ cycles 04FA80 12 n
|@ cycles 04FAD6 10 t
|@ cycles 04FAD6 12 n
|@ cycles 04FB10 10 t
|@ cycles 04FB10 12 n
|@ path 04FA1C to exit = 20 1
|@ path 04FA22 to exit = 32 2
|@ path 04FA2E to exit = 96 6
|@ path 04FA4C n to exit = 80 5                 | the handler store and the first sound
|@ path 04FA52 t t t to exit = 106 7            | [1/20] [1/10] [1/20] [1/10] [1/16] [1/10], the JSR
|@ path 04FA52 n to exit = 60 4
|@ path 04FA66 n to exit = 60 4
|@ path 04FA66 t t to exit = 76 5
|@ path 04FA7A n to exit = 128 7                | [1/16] [1/12] [1/16] [1/24] [1/20] [1/20] [1/20]
|@ path 04FAA2 to exit = 20 1
|@ path 04FAA8 t to exit = 38 3
|@ path 04FAA8 n to exit = 52 4
|@ path 04FAB6 to exit = 48 3
|@ path 04FAC6 n to exit = 84 5                 | [1/16] [1/20], then the first decrement without the borrow
|@ path 04FAD2 n to exit = 48 3
|@ path 04FAD2 t to exit = 74 5
|@ path 04FAE0 to exit = 20 1
|@ path 04FAE6 t to exit = 38 3
|@ path 04FAE6 n to exit = 52 4
|@ path 04FAF4 to exit = 48 3
|@ path 04FB04 n to exit = 68 4
|@ path 04FB0A n to exit = 48 3
|@ path 04FB0A t to exit = 74 5
|@ path 04FB1A to exit = 20 1
|@ path 04FB20 t to exit = 38 3
|@ path 04FB20 n to exit = 52 4
|@ path 04FB3E to 0458FE = 12 1

|@ chosen 04FA30 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FA54 1 ignored : the unused high byte of the bit number word
|@ chosen 04FA68 1 ignored : the unused high byte of the bit number word
|@ chosen 04FA7C 1 ignored : the unused high byte of the bit number word
|@ chosen 04FB0C 1 ignored : the unused high byte of the bit number word
