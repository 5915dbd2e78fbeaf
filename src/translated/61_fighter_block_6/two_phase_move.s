| The two-phase move: action $AA until its animation ends, then the object at +152 is switched
| to the linked-object launch ($04C804) and the fighter plays action $AB, asking for sound $1CC8
| on each frame with bit 0 of +110, and at its end starts $AC and lets it finish ($0458FE).
| The 48 bytes in front of the start ($04C6FA) are data that the game also enters as code; they
| are served by the ROM's own words.
| Task block: handler +0, action_flags +110, anim_flags +126, object_flags +127, the linked
| object +152 (its pending handler +12), bytes +168, +169, +175, +183, +186, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command $075302,
| finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04C72A,"ax"
at_04C72A:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04C730:
        move.l  #0x00400000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04C73C:
        move.b  #0x3e,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04C74A:
        action_change 0xaa
at_04C75A:
        clr.b   186(%a4)
        move.l  #0x0004c764,(%a4)
at_04C764:                                      | first phase, each frame
        btst    #7,126(%a4)
at_04C76A:
        beq.w   at_04C786
        movea.l 152(%a4),%a3                    | the linked object launches
at_04C772:
        hand_over 0x0004c804
        move.l  #0x0004c7a0,(%a4)
at_04C786:
        jsr     0xea14.l                        | update_fighter_object
at_04C78C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C792:
        end_check
at_04C7A0:                                      | second phase
        action_change 0xab
at_04C7B0:
        move.l  #0x0004c7b6,(%a4)
at_04C7B6:                                      | second phase, each frame
        bclr    #0,110(%a4)
        beq.w   at_04C7CA
        move.w  #0x1cc8,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04C7CA:
        btst    #7,126(%a4)
        bne.w   at_04C7EE
        jsr     0xea14.l                        | update_fighter_object
at_04C7DA:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04C7E0:
        end_check
at_04C7EE:
        action_change 0xac
at_04C7FE:
        jmp     0x458fe.l                       | finish_animation_then_reset
|@ words 04C7FE 4EF9 0004 58FE
|@ inside 04C800 04C7FE
|@ decode 04C800 "ORI.B #$FE,D4"
|@ words 04C74A 303C 00AA 08EC 0006 007F 4EB9 0000 E9DC
|@ words 04C772 277C 0004 C804 000C 08EB 0007 000C
|@ cycles 04C72A 20
|@ cycles 04C730 12
|@ cycles 04C764 16
|@ cycles 04C76A 10 t
|@ cycles 04C76A 12 n
|@ path 04C72A to exit = 20 1
|@ path 04C730 to exit = 32 2
|@ path 04C73C to exit = 96 6
|@ path 04C75A t to exit = 82 5                 | CLR.B, MOVE.L, BTST, BEQ.W taken, JSR
|@ path 04C764 t to exit = 46 3
|@ path 04C764 n to exit = 128 7
|@ path 04C78C to exit = 20 1
|@ path 04C792 t to exit = 38 3
|@ path 04C792 n to exit = 52 4
|@ path 04C7A0 to exit = 48 3
|@ path 04C7B0 t n to exit = 98 6               | MOVE.L, BCLR, BEQ.W taken, BTST, BNE.W, JSR
|@ path 04C7B6 n to exit = 60 4
|@ path 04C7B6 t n to exit = 78 5
|@ path 04C7B6 t t to exit = 104 7
|@ path 04C7CA n to exit = 48 3
|@ path 04C7CA t to exit = 74 5
|@ path 04C7DA to exit = 20 1
|@ path 04C7E0 n to exit = 52 4
|@ path 04C7FE to 0458FE = 12 1

|@ chosen 04C73E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04C766 1 ignored : the unused high byte of the bit number word
|@ chosen 04C7B8 1 ignored : the unused high byte of the bit number word
|@ chosen 04C7CC 1 ignored : the unused high byte of the bit number word
