| The move with actions $C6 to $C9: $C6 until its animation ends, then sound $1A34 and the
| object at +152 switched to its repeats ($04F96A); sound $1CBE and $C7 for 300 frames at the
| most, ended early when byte +160 is 0; then $C8 to its end and $C9 finishes ($0458FE).
| Task block: handler +0, anim_flags +126, object_flags +127, the object at +152 (its pending
| handler +12), byte +160, countdown +164, bytes +168, +169, +175, +183, hit_code +180.
| Services: reset_fighter_action $045628, set_attack_data $031196, set_object_action $00E9DC,
| queue_sound_command $075302, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| finish_animation_then_reset $0458FE.

        .include "block_6_steps.inc"

        .section .at_04F834,"ax"
at_04F834:                                      | the move's start
        jsr     0x45628.l                       | reset_fighter_action
at_04F83A:
        move.l  #0x00010000,%d7
        jsr     0x31196.l                       | set_attack_data
at_04F846:
        move.b  #0x5a,180(%a4)                  | hit_code
        clr.b   169(%a4)
        clr.b   168(%a4)
at_04F854:
        action_change 0xc6
at_04F864:
        move.l  #0x0004f86a,(%a4)
at_04F86A:                                      | first phase, each frame
        btst    #7,126(%a4)
at_04F870:
        beq.w   at_04F896
        move.w  #0x1a34,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F87E:
        movea.l 152(%a4),%a3                    | the object starts its repeats
        hand_over 0x0004f96a
        move.l  #0x0004f8b0,(%a4)
at_04F896:
        jsr     0xea14.l                        | update_fighter_object
at_04F89C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F8A2:
        end_check
at_04F8B0:                                      | second phase, start
        move.w  #0x1cbe,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04F8BA:
        move.w  #300,164(%a4)
        action_change 0xc7
at_04F8D0:
        move.l  #0x0004f8f0,(%a4)
        jsr     0xea14.l                        | update_fighter_object
at_04F8DC:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F8E2:
        end_check
at_04F8F0:                                      | second phase, each frame
        subq.w  #1,164(%a4)
at_04F8F4:
        ble.w   at_04F91A                       | no longer positive
        tst.b   160(%a4)                        | the object has let go
at_04F8FC:
        beq.w   at_04F91A
at_04F900:
        jsr     0xea14.l                        | update_fighter_object
at_04F906:
        jsr     0x31120.l                       | add_object_to_hit_list
|@ inside 04F908 04F906
|@ decode 04F908 "ORI.B #$20,D3"
at_04F90C:
        end_check
at_04F91A:
        action_change 0xc8
at_04F92A:
        move.l  #0x0004f930,(%a4)
at_04F930:                                      | third phase, each frame
        btst    #7,126(%a4)
at_04F936:
        bne.w   at_04F954
        jsr     0xea14.l                        | update_fighter_object
at_04F940:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04F946:
        end_check
at_04F954:
        action_change 0xc9
at_04F964:
        jmp     0x458fe.l                       | finish_animation_then_reset

|@ words 04F87E 266C 0098 277C 0004 F96A 000C 08EB 0007 000C
|@ words 04F8F4 6F00 0024
|@ cycles 04F870 10 t
|@ cycles 04F870 12 n
|@ cycles 04F8F4 10 t
|@ cycles 04F8F4 12 n
|@ cycles 04F8FC 10 t
|@ cycles 04F8FC 12 n
|@ cycles 04F936 10 t
|@ cycles 04F936 12 n
|@ path 04F834 to exit = 20 1
|@ path 04F83A to exit = 32 2
|@ path 04F846 to exit = 96 6
|@ path 04F864 t to exit = 66 4
|@ path 04F86A t to exit = 46 3
|@ path 04F86A n to exit = 56 4
|@ path 04F87E to exit = 100 5
|@ path 04F89C to exit = 20 1
|@ path 04F8A2 t to exit = 38 3
|@ path 04F8A2 n to exit = 52 4
|@ path 04F8B0 to exit = 28 2
|@ path 04F8BA to exit = 64 4
|@ path 04F8D0 to exit = 40 2
|@ path 04F8E2 t to exit = 38 3
|@ path 04F8E2 n to exit = 52 4
|@ path 04F8F0 t to exit = 74 5                 | [1/16] [1/10] [1/8] [1/20] [1/20]
|@ path 04F8F0 n t to exit = 98 7               | [1/16] [1/12] [1/12] [1/10] [1/8] [1/20] [1/20]
|@ path 04F8F0 n n to exit = 72 5
|@ path 04F900 to exit = 20 1
|@ path 04F906 to exit = 20 1
|@ path 04F908 t to exit = 46 4                 | ORI.B [1/8], the end test with +175 set
|@ path 04F908 n to exit = 60 5
|@ path 04F90C t to exit = 38 3
|@ path 04F90C n to exit = 52 4
|@ path 04F92A n to exit = 68 4
|@ path 04F930 n to exit = 48 3
|@ path 04F930 t to exit = 74 5
|@ path 04F940 to exit = 20 1
|@ path 04F946 t to exit = 38 3
|@ path 04F946 n to exit = 52 4
|@ path 04F964 to 0458FE = 12 1

|@ chosen 04F848 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04F86C 1 ignored : the unused high byte of the bit number word
|@ chosen 04F932 1 ignored : the unused high byte of the bit number word
