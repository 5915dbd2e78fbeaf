| The jumps of the handed-over object: each takes its gravity and vertical speed from the row of
| the table at $04DE3C that the landing count +164 selects (the first always row 0) and 3.0 by
| the facing, under action $32; each landing clears the motion, counts, plays action $34 and
| starts the next jump at its end. A zero gravity long ends the series, as do the owner's +140
| and bits 4 and 3 of +126; bit 5 asks for sound $1A2B in the air (on to $04DEFC) or $152A
| after a landing (on to $04DFEC).
| Task block: handler +0, parent +10, the motion longs, +126, +127, +164, the end check
| +175/+183; the owner's +140.
| Services: set_velocity_x_by_facing $00EFA6, set_object_action $00E9DC, gravity_step $00EFCE,
| update_fighter_object $00EA14, add_object_to_hit_list $031120, queue_sound_command $075302.

        .include "block_6_steps.inc"

        .section .at_04DD1C,"ax"
at_04DD1C:                                      | the first jump
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        lea     (0x4de3c-0x4dd28,%pc),%a0       | the jump table, row 0
        move.l  (%a0)+,72(%a4)                  | gravity
        move.l  (%a0),68(%a4)                   | vertical speed
        move.l  #0x00030000,%d0                 | 3.0 by the facing
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04DD3E:
        action_change 0x0032
at_04DD4E:
        move.l  #0x0004dd54,(%a4)
at_04DD54:                                      | the first jump, each frame
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3                   | the owner
        tst.b   140(%a3)
        .word   0x6600, (0x4e264-0x4dd64)&0xffff | bne.w the common end
        btst    #5,126(%a4)
        bne.w   at_04DEF2                       | sound $1A2B
        btst    #4,126(%a4)
        .word   0x6600, (0x4e264-0x4dd78)&0xffff
        btst    #3,126(%a4)
        .word   0x6600, (0x4e264-0x4dd82)&0xffff
        jsr     0xefce.l                        | gravity_step
at_04DD8A:
        tst.l   %d0
        ble.w   at_04DE5C                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_04DD96:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DD9C:
        end_check
at_04DDAA:                                      | the next jump
        action_change 0x0032
at_04DDBA:
        lea     (0x4de3c-0x4ddbc,%pc),%a0       | the jump table
        moveq   #0,%d0
        move.w  164(%a4),%d0
        lsl.w   #3,%d0                          | its row
        adda.l  %d0,%a0
        move.l  (%a0)+,72(%a4)                  | gravity
        .word   0x6700, (0x4e264-0x4ddce)&0xffff | beq.w the common end: no more rows
        move.l  (%a0),68(%a4)                   | vertical speed
        move.l  #0x00030000,%d0
        jsr     0xefa6.l                        | set_velocity_x_by_facing
at_04DDE0:
        move.l  #0x0004dde6,(%a4)
at_04DDE6:                                      | the next jump, each frame
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        .word   0x6600, (0x4e264-0x4ddf6)&0xffff
        btst    #4,126(%a4)
        .word   0x6600, (0x4e264-0x4de00)&0xffff
        btst    #5,126(%a4)
at_04DE08:
        bne.w   at_04DEF2                       | sound $1A2B
at_04DE0C:
        btst    #3,126(%a4)
        .word   0x6600, (0x4e264-0x4de14)&0xffff
        jsr     0xefce.l                        | gravity_step
at_04DE1C:
        tst.l   %d0
        ble.w   at_04DE5C                       | landed
        jsr     0xea14.l                        | update_fighter_object
at_04DE28:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DE2E:
        end_check
|@ path 04DD1C to 04DD2E = 60 4
|@ path 04DD2E to 04DD32 = 24 1
|@ path 04DD32 to exit = 32 2
|@ path 04DD3E to 04DD48 = 28 2
|@ path 04DD48 to exit = 20 1
|@ cycles 04DD4E 20
|@ cycles 04DD54 12
|@ path 04DD58 to 04DD62 = 28 2
|@ decode 04DD62 "BNE.W $04E264"
|@ cycles 04DD62 10 t
|@ path 04DD62 n to 04DD6C = 28 2
|@ path 04DD6C t to exit = 38 3
|@ path 04DD6C n to 04DD76 = 28 2
|@ decode 04DD76 "BNE.W $04E264"
|@ cycles 04DD76 10 t
|@ path 04DD76 n to 04DD80 = 28 2
|@ decode 04DD80 "BNE.W $04E264"
|@ cycles 04DD80 10 t
|@ path 04DD80 n to exit = 32 2
|@ path 04DD8A t to 04DE60 = 38 3
|@ path 04DD8A n to exit = 36 3
|@ path 04DD96 to exit = 20 1
|@ cycles 04DD9C 12
|@ cycles 04DDA0 10 t
|@ path 04DDA0 n to 04DDA8 = 24 2
|@ path 04DDA8 to exit = 16 1
|@ path 04DDAA to 04DDB4 = 28 2
|@ path 04DDB4 to exit = 20 1
|@ path 04DDBA to 04DDC4 = 24 3
|@ cycles 04DDC4 12
|@ path 04DDC6 to 04DDCC = 30 2
|@ decode 04DDCC "BEQ.W $04E264"
|@ cycles 04DDCC 10 t
|@ path 04DDCC n to 04DDD4 = 36 2
|@ path 04DDD4 to exit = 32 2
|@ cycles 04DDE0 20
|@ cycles 04DDE6 12
|@ path 04DDEA to 04DDF4 = 28 2
|@ decode 04DDF4 "BNE.W $04E264"
|@ cycles 04DDF4 10 t
|@ path 04DDF4 n to 04DDFE = 28 2
|@ decode 04DDFE "BNE.W $04E264"
|@ cycles 04DDFE 10 t
|@ path 04DDFE n to 04DE08 = 28 2
|@ path 04DE08 t to exit = 38 3
|@ path 04DE08 n to 04DE12 = 28 2
|@ path 04DE0C to 04DE12 = 16 1
|@ path 04DE12 t to 04E268 = 34 2
|@ decode 04DE12 "BNE.W $04E264"
|@ cycles 04DE12 10 t
|@ path 04DE12 n to exit = 32 2
|@ path 04DE1C t to 04DE60 = 38 3
|@ path 04DE1C n to exit = 36 3
|@ path 04DE28 to exit = 20 1
|@ path 04DE2E n to exit = 52 4
|@ path 04DE2E t to exit = 38 3

        .section .at_04DE5C,"ax"
at_04DE5C:                                      | landing: count it and wait for the next
        clear_ten_motion_longs
        addq.w  #1,164(%a4)
        action_change 0x0034
at_04DE98:
        move.l  #0x0004de9e,(%a4)
at_04DE9E:                                      | after a landing, each frame
        movea.w 10(%a4),%a3
        adda.l  #0x100000,%a3
        tst.b   140(%a3)
        .word   0x6600, (0x4e264-0x4deae)&0xffff
        btst    #4,126(%a4)
        .word   0x6600, (0x4e264-0x4deb8)&0xffff
        btst    #5,126(%a4)
        .word   0x6600, (0x4dfe2-0x4dec2)&0xffff | bne.w sound $152A
        btst    #3,126(%a4)
        .word   0x6600, (0x4e264-0x4decc)&0xffff
        btst    #7,126(%a4)
        bne.w   at_04DDAA                       | the next jump
        jsr     0xea14.l                        | update_fighter_object
at_04DEDE:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04DEE4:
        end_check
at_04DEF2:                                      | sound $1A2B, on to the approach
        move.w  #0x1a2b,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ path 04DE5C to 04DE84 = 240 10
|@ cycles 04DE84 16
|@ path 04DE88 to 04DE92 = 28 2
|@ path 04DE92 to exit = 20 1
|@ cycles 04DE98 20
|@ cycles 04DE9E 12
|@ path 04DEA2 to 04DEAC = 28 2
|@ cycles 04DEAC 10 t
|@ path 04DEAC n to 04DEB6 = 28 2
|@ cycles 04DEB6 10 t
|@ path 04DEB6 n to 04DEC0 = 28 2
|@ decode 04DEC0 "BNE.W $04DFE2"
|@ path 04DEC0 t to exit = 38 3
|@ path 04DEC0 n to 04DECA = 28 2
|@ cycles 04DECA 10 t
|@ path 04DECA n to 04DED4 = 28 2
|@ cycles 04DED4 10 t
|@ path 04DED4 n to exit = 32 2
|@ path 04DEDE to exit = 20 1
|@ path 04DEE4 n to exit = 52 4
|@ path 04DEE4 t to exit = 38 3
|@ path 04DEF2 to exit = 28 2

|@ chosen 04DD68 1 ignored : the unused high byte of the bit number word
|@ chosen 04DD72 1 ignored : the unused high byte of the bit number word
|@ chosen 04DD7C 1 ignored : the unused high byte of the bit number word
|@ chosen 04DDFA 1 ignored : the unused high byte of the bit number word
|@ chosen 04DE04 1 ignored : the unused high byte of the bit number word
|@ chosen 04DE0E 1 ignored : the unused high byte of the bit number word
|@ chosen 04DEB2 1 ignored : the unused high byte of the bit number word
|@ chosen 04DEBC 1 ignored : the unused high byte of the bit number word
|@ chosen 04DEC6 1 ignored : the unused high byte of the bit number word
|@ chosen 04DED0 1 ignored : the unused high byte of the bit number word
