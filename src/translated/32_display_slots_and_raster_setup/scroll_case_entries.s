| install_display_slot_step_offset ($010268) gives the view block (A4) its layer drift and runs
| on into the code that makes display_slot_step its handler and into the step's first pass. The
| step sorts the fighters, classifies them against the view's margins with test_left_margin and
| test_right_margin (D7 bit 0 and bit 1) and calls the scroll case of the class through
| scroll_case_table; each case sets scroll_speed_x (long +48, 16.16) through scale_scroll_speed,
| which divides a speed of 2.5 pixels a frame or more either way by 8.
|
| The code is placed by display_slot_step.s and scroll_case_routines.s; below are the times of
| the entries inside scroll_case_table that only this routine list enters.

|@ path 0102E0 to exit = 16 1
| The table's longs read as four ORI.B into D1 (together $7A) and run into test_left_margin.
|@ cycles 0102E2 8
|@ cycles 0102E6 8
|@ cycles 0102EA 8
|@ cycles 0102EE 8
|@ path 0102E2 t to exit = 66 7
|@ path 0102E2 n to exit = 72 8
