| The pieces of variant A of the animated piece sequence, children of the lead task.
| Leftward piece: action $162, vel_x -32.0 until its x word is 130 or less, then exactly 130.0.
| Descending and ascending pieces: actions $168 and $169, vel_height -16.0 and +16.0 until the
| height word is exactly 128 (a piece that steps past 128 keeps moving).
| Final piece: action $161 and palette sequence 4 on the key $BE that the lead claimed.
| The stop tests run before update_object applies this pass's move.
| Calls: init_object_from_record $0121C0, set_object_action $00E9DC, update_object $00E9F8,
| add_object_to_display_list $0024EE, start_palette_sequence $072EBE.
| The records at $01EC06-$01EC4C are ROM data, left unplaced.

        .section .at_01EAFE,"ax"
at_01EAFE:                                      | pieces_a_leftward_piece
        lea     0x1ec14-0x1eb00(%pc),%a0
        jsr     0x121c0.l                       | init_object_from_record
at_01EB08:
        move.w  #0x162,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_01EB18:
        move.l  #0xffe00000,52(%a4)             | vel_x -32.0
        move.l  #0x1eb26,(%a4)                  | pieces_a_leftward_move, run at once
at_01EB26:                                      | pieces_a_leftward_move
        cmpi.w  #130,32(%a4)
        bgt.w   at_01EB42
        clr.l   52(%a4)
        move.l  #0x820000,32(%a4)               | exactly 130.0 whatever the overshoot
        move.l  #0x1eb42,(%a4)                  | pieces_a_leftward_idle
at_01EB42:                                      | pieces_a_leftward_idle
        jsr     0xe9f8.l                        | update_object
at_01EB48:
        jsr     0x24ee.l                        | add_object_to_display_list
at_01EB4E:
        rts
|@ inside 01EB06 01EB02
|@ decode 01EB06 "MOVE.L D0,$303C.W"
|@ decode 01EB0A "BCHG D0,-(A2)"
|@ decode 01EB2C "BGT.W $01EB42"

at_01EB50:                                      | pieces_a_descending_piece
        lea     0x1ec22-0x1eb52(%pc),%a0
        jsr     0x121c0.l
at_01EB5A:
        move.w  #0x168,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EB6A:
        move.l  #0xfff00000,60(%a4)             | vel_height -16.0
        move.l  #0x1eba4,(%a4)                  | pieces_a_vertical_move
        bra.w   at_01EBA4                       | and run it at once

at_01EB7C:                                      | pieces_a_ascending_piece
        lea     0x1ec30-0x1eb7e(%pc),%a0
        jsr     0x121c0.l
at_01EB86:
        move.w  #0x169,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EB96:
        move.l  #0x100000,60(%a4)               | vel_height +16.0
        move.l  #0x1eba4,(%a4)                  | pieces_a_vertical_move, run at once
at_01EBA4:                                      | pieces_a_vertical_move
        cmpi.w  #128,40(%a4)                    | only an exact 128 stops the piece
        bne.w   at_01EBB8
        clr.l   60(%a4)
        move.l  #0x1ebb8,(%a4)                  | pieces_a_vertical_idle
at_01EBB8:                                      | pieces_a_vertical_idle
        jsr     0xe9f8.l
at_01EBBE:
        jsr     0x24ee.l
at_01EBC4:
        rts
|@ decode 01EB78 "BRA.W $01EBA4"
|@ decode 01EBAA "BNE.W $01EBB8"

at_01EBC6:                                      | pieces_a_final_piece
        lea     0x1ec3e-0x1ebc8(%pc),%a0
        jsr     0x121c0.l
at_01EBD0:
        move.w  #0x161,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_01EBE0:
        move.w  #0xbe,%d0                       | palette key
        move.w  #0xbe,%d2
        move.w  #4,%d1                          | sequence 4
at_01EBEC:                                      | pieces_a_final_piece_cont
        jsr     0x72ebe.l                       | start_palette_sequence
at_01EBF2:
        move.l  #0x1ebf8,(%a4)                  | pieces_a_final_idle
at_01EBF8:                                      | pieces_a_final_idle
        jsr     0xe9f8.l
at_01EBFE:
        jsr     0x24ee.l
at_01EC04:
        rts
|@ words 01EBE0 303C 00BE 343C 00BE 323C 0004
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01EB0E 1 ignored : the unused high byte of the bit number word
|@ chosen 01EB60 1 ignored : the unused high byte of the bit number word
|@ chosen 01EB8C 1 ignored : the unused high byte of the bit number word
|@ chosen 01EBD6 1 ignored : the unused high byte of the bit number word
