| The hold move: action $BE until its animation ends, then sound $1CCF and the object at +152
| switched to the hold's attached object ($04F30E); the hold plays $BF for 180 frames at the
| most, and ends early when that object writes 3 (before the countdown) or 0 (after it) into
| byte +160; then $C0 plays to its end, the attack pointer becomes 7 and $C1 finishes ($0458FE).
| Task block: handler +0, anim_flags +126, object_flags +127, the object at +152 (its pending
| handler +12), byte +160, countdown +164, bytes +168, +169, +175, +183, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| set_attack_pointer $031186, finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04F1DC,"ax"
at_04F1DC:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04F1E2:
        move.l  #0x00040000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04F1EE:
        move.b  #0x52,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04F1FC:
        action_change 0xbe
|@ inside 04F208 04F206
|@ decode 04F208 "ORI.B #$DC,D0"
at_04F20C:
        move.l  #0x0004f212,(%a4)
at_04F212:                                      | the reach, each frame
        btst    #7,126(%a4)
at_04F218:
        beq.w   at_04F23E
        move.w  #0x1ccf,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F226:
        movea.l 152(%a4),%a3                    | the attached object takes hold
        hand_over 0x0004f30e
        move.l  #0x0004f258,(%a4)
at_04F23E:
        jsr     0xea14.l                        | update_fighter_object
at_04F244:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F24A:
        end_check
at_04F258:                                      | the hold's first frame
        move.w  #0xb4,164(%a4)                  | 180 frames
        action_change 0xbf
at_04F26E:
        move.l  #0x0004f282,(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_04F27A:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F280:
        rts
at_04F282:                                      | the hold, each frame
        cmpi.b  #3,160(%a4)                     | the attached object has started $85
at_04F288:
        beq.w   at_04F2B6
        subq.w  #1,164(%a4)
at_04F290:
        bcs.w   at_04F2B6                       | the count was 0
        tst.b   160(%a4)                        | the attached object has let go
at_04F298:
        beq.w   at_04F2B6
        jsr     0xea14.l                        | update_fighter_object
at_04F2A2:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F2A8:
        end_check
at_04F2B6:                                      | the hold ends
        action_change 0xc0
at_04F2C6:
        move.l  #0x0004f2cc,(%a4)
at_04F2CC:                                      | the finish, each frame
        btst    #7,126(%a4)
at_04F2D2:
        bne.w   at_04F2F0
        jsr     0xea14.l                        | update_fighter_object
at_04F2DC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F2E2:
        end_check
at_04F2F0:
        moveq   #7,%d0
        jsr     0x31186.l                       | set_attack_pointer
at_04F2F8:
        action_change 0xc1
at_04F308:
        jmp     0x458fe.l                       | finish_animation_then_reset

|@ words 04F226 266C 0098 277C 0004 F30E 000C 08EB 0007 000C
|@ words 04F282 0C2C 0003 00A0
|@ words 04F2F0 7007
|@ cycles 04F218 10 t
|@ cycles 04F218 12 n
|@ cycles 04F288 10 t
|@ cycles 04F288 12 n
|@ cycles 04F290 10 t
|@ cycles 04F290 12 n
|@ cycles 04F298 10 t
|@ cycles 04F298 12 n
|@ cycles 04F2D2 10 t
|@ cycles 04F2D2 12 n
|@ path 04F1DC to exit = 20 1
|@ path 04F1E2 to exit = 32 2
|@ path 04F1EE to exit = 96 6
|@ path 04F208 t to exit = 74 5                 | ORI.B [1/8], then the handler store and the reach's plain frame
|@ path 04F20C t to exit = 66 4
|@ path 04F212 t to exit = 46 3
|@ path 04F212 n to exit = 56 4                 | [1/16] [3/40]
|@ path 04F226 to exit = 100 5
|@ path 04F244 to exit = 20 1
|@ path 04F24A t to exit = 38 3
|@ path 04F24A n to exit = 52 4
|@ path 04F258 to exit = 64 4
|@ path 04F26E to exit = 40 2
|@ path 04F27A to exit = 20 1
|@ path 04F280 to exit = 16 1
|@ path 04F282 t to exit = 74 5                 | byte +160 is 3
|@ path 04F282 n t to exit = 102 7              | the countdown borrows
|@ path 04F282 n n t to exit = 126 9            | byte +160 is 0
|@ path 04F282 n n n to exit = 100 7            | the hold goes on
|@ path 04F2A2 to exit = 20 1
|@ path 04F2A8 t to exit = 38 3
|@ path 04F2A8 n to exit = 52 4
|@ path 04F2C6 n to exit = 68 4
|@ path 04F2C6 t to exit = 70 5
|@ path 04F2CC n to exit = 48 3
|@ path 04F2CC t to exit = 50 4                 | [1/16] [3/34]
|@ path 04F2DC to exit = 20 1
|@ path 04F2E2 t to exit = 38 3
|@ path 04F2E2 n to exit = 52 4
|@ path 04F2F8 to exit = 48 3
|@ path 04F308 to 0458FE = 12 1

|@ chosen 04F1F0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F284 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F2CE 1 ignored : the unused high byte of the bit number word
