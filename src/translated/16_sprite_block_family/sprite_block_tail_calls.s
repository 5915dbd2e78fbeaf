| The two tails after fill_sprite_palette, stretch by stretch: each return point runs up to the
| next call of an emitter or to the return. The words are placed with the tails' other code.
|
| The object tail: the first sprite number from the toggle, scroll_block and player_object_1.
|@ path 002DC2 to 002DC6 = 12 1                 | up to the toggle read
|@ path 002DC6 to 002DCE = 16 2
|@ path 002DCE to exit = 34 3
|@ path 002DDA to exit = 18 1                   | emit_fighter_sprite_pieces, A4 as left
|@ path 002DDE to exit = 26 2                   | player_object_2
|@ path 002DE6 to exit = 18 1
|@ path 002DEA to exit = 26 2                   | player_slot_block_3
|@ path 002DF2 to exit = 26 2                   | player_slot_block_4
|@ path 002DFA to exit = 16 1                   | the routine's return
|
| The player tail: the same first sprite number, then the two players' boxes.
|@ path 002F9C to 002FA0 = 12 1
|@ path 002FA0 to 002FA8 = 16 2
|@ cycles 002FBA 8
|@ cycles 002FBE 8
|@ cycles 002FC2 4
