| The object sent to $04FB44: sound $1A31, then it attaches to its owner (offset row $1D) and
| plays action $B3; then $B4 for 241 frames at the most, following the owner and stepping 40
| along x by facing while the owner plays $CB; then one step of 40 the other way, the display
| byte at $80, byte +168 at 1 and action $AA, in which byte +114 runs down by 8 a frame until
| it borrows and the object lets go. scroll_block_counter is held at 3 meanwhile.
| Task block: handler +0, parent +10, pos_x +32, facing +88, byte +112, scale +114,
| display_flags +116, anim_flags +126, object_flags +127, countdown +164, bytes +168, +175,
| +183, offset row +188. Owner: action +96, byte +112. Work RAM: scroll_block_counter $100A44
| (-$75BC from A5).
| Services: queue_sound_command $075302, reset_motion_and_attach_to_owner $04693C,
| set_object_action $00E9DC, update_fighter_object $00EA14, add_object_to_hit_list $031120,
| copy_parent_position $046C82, offset_position_by_table $04699A, detach_from_owner_and_idle
| $046A70.

        .include "block_6_steps.inc"

        .section .at_04FB44,"ax"
at_04FB44:                                      | attach
        move.w  #0x1a31,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04FB4E:
        move.w  #0x1d,188(%a4)                  | offset row
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_04FB5A:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
at_04FB66:
        action_change 0xb3
at_04FB76:
        move.l  #0x0004fb7c,(%a4)
at_04FB7C:                                      | first phase, each frame
        btst    #7,126(%a4)
at_04FB82:
        bne.w   at_04FBA6
        move.w  #3,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0xea14.l                        | update_fighter_object
at_04FB92:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FB98:
        end_check
at_04FBA6:
        move.w  #240,164(%a4)
        action_change 0xb4
at_04FBBC:
        move.l  #0x0004fbc2,(%a4)
at_04FBC2:                                      | second phase, each frame
        subq.w  #1,164(%a4)
at_04FBC6:
        bcs.w   at_04FC1C                       | the count was 0
        movea.w 10(%a4),%a3                     | the owner
        adda.l  #0x100000,%a3
        cmpi.w  #0xcb,96(%a3)
at_04FBDA:
        bne.w   at_04FC1C
        jsr     0x46c82.l                       | copy_parent_position
at_04FBE4:
        jsr     0x4699a.l                       | offset_position_by_table
at_04FBEA:
        move.w  #0x28,%d0                       | 40 along x, back when +88 is non-zero
        tst.b   88(%a4)
at_04FBF2:
        beq.w   at_04FBF8
        neg.w   %d0
at_04FBF8:
        add.w   %d0,32(%a4)
at_04FBFC:
        move.w  #3,-0x75bc(%a5)                 | scroll_block_counter
|@ inside 04FC00 04FBFC
|@ decode 04FC00 "OR.W D4,D5"
at_04FC02:
        jsr     0xea14.l                        | update_fighter_object
at_04FC08:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FC0E:
        end_check
at_04FC1C:                                      | the push-off
        move.w  #0x28,%d0
        neg.w   %d0                             | 40 the other way
        tst.b   88(%a4)
at_04FC26:
        beq.w   at_04FC2C
        neg.w   %d0
at_04FC2C:
        add.w   %d0,32(%a4)
        move.b  #0,116(%a4)
        bset    #7,116(%a4)
        move.b  #1,168(%a4)
at_04FC42:
        action_change 0xaa
at_04FC52:
        move.l  #0x0004fc58,(%a4)
at_04FC58:                                      | third phase, each frame
        subq.b  #8,114(%a4)
at_04FC5C:
        bcc.w   at_04FC70
        move.w  #0xffff,114(%a4)
        clr.b   116(%a4)
        jmp     0x46a70.l                       | detach_from_owner_and_idle
at_04FC70:
        move.w  #3,-0x75bc(%a5)                 | scroll_block_counter
        jsr     0xea14.l                        | update_fighter_object
at_04FC7C:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04FC82:
        rts

|@ words 04FB86 3B7C 0003 8A44
|@ words 04FBD4 0C6B 00CB 0060
|@ words 04FC1C 303C 0028 4440 4A2C 0058
|@ words 04FC30 197C 0000 0074 08EC 0007 0074
|@ words 04FC66 422C 0074
|@ cycles 04FB82 10 t
|@ cycles 04FB82 12 n
|@ cycles 04FBC6 10 t
|@ cycles 04FBC6 12 n
|@ cycles 04FBDA 10 t
|@ cycles 04FBDA 12 n
|@ cycles 04FBF2 10 t
|@ cycles 04FBF2 12 n
|@ cycles 04FC26 10 t
|@ cycles 04FC26 12 n
|@ cycles 04FC5C 10 t
|@ cycles 04FC5C 12 n
|@ path 04FB44 to exit = 28 2
|@ path 04FB4E to exit = 36 2
|@ path 04FB5A to exit = 88 5
|@ path 04FB76 n to exit = 84 5
|@ path 04FB7C n to exit = 64 4
|@ path 04FB7C t to exit = 90 6                 | [1/16] [1/10] [1/16] [2/28] [1/20]
|@ path 04FB92 to exit = 20 1
|@ path 04FB98 t to exit = 38 3
|@ path 04FB98 n to exit = 52 4
|@ path 04FBBC n n to exit = 124 8
|@ path 04FBC2 n n to exit = 104 7              | following: [1/16] [1/12] [1/12] [2/32] [1/12] [1/20]
|@ path 04FBC2 t t to exit = 176 13             | the borrow, facing zero: [1/16] [1/10] [3/24] [1/10] [1/16] [1/16] [1/20] [1/16] [2/28] [1/20]
|@ path 04FBC2 t n to exit = 182 14             | the borrow, facing non-zero: the BEQ.W not taken [1/12] and the NEG.W [1/4]
|@ path 04FBC2 n t t to exit = 232 17           | another action of the owner, facing zero
|@ path 04FBE4 to exit = 20 1
|@ path 04FBEA t to exit = 82 6                 | [2/20] [1/10] [1/16] [1/16] [1/20]
|@ path 04FBEA n to exit = 88 7                 | [2/20] [1/12] [1/4] [1/16] [1/16] [1/20]
|@ path 04FBFC to exit = 36 2
|@ path 04FC00 to exit = 24 2
|@ path 04FC02 to exit = 20 1
|@ path 04FC08 to exit = 20 1
|@ path 04FC0E t to exit = 38 3
|@ path 04FC0E n to exit = 52 4
|@ path 04FC52 t to exit = 82 5
|@ path 04FC52 n to 046A70 = 92 6
|@ path 04FC58 t to exit = 62 4
|@ path 04FC58 n to 046A70 = 72 5                 | [1/16] [1/12] [1/16] [1/16] [1/12]
|@ path 04FC7C to exit = 20 1
|@ path 04FC82 to exit = 16 1

|@ chosen 04FB62 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FB7E 1 ignored : the unused high byte of the bit number word
|@ chosen 04FC32 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04FC38 1 ignored : the unused high byte of the bit number word
|@ chosen 04FC3E 1 ignored : the unused high byte of the byte immediate word
