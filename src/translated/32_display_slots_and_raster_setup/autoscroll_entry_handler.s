| The auto-scroll display slot's handler chain: the entry handler, the wait for the stage
| object's start signal (autoscroll_state = 3), the start, the lead-in, three looping phases and
| the final run. Every step adds 8 to the integer words of autoscroll_distance ($10800A) and
| slot_scroll_x ($10800E) and places the slot with follow_parent_x_scrolled ($010704); bit 3 of
| display_slot_mask_latched ($1051E3) lets the slot be drawn while the sequence runs. In a phase
| the scroll word is held inside a window of 320 (put back to scroll_loop_start, +132, whenever
| it reaches scroll_loop_end, +134) until a wrap finds the distance at phase_end_distance (+130);
| set_task_handler ($0012E8) has left the next phase's set-up in +12, which then becomes the
| handler. All compares are signed words.

| The code is placed by autoscroll_wait_and_lead_in.s and autoscroll_phases.s; below are the
| entries inside instructions that only this routine list enters.

| Entered on the entry handler's branch displacement: ORI.B #$BC,(A6)+ and ORI.B #$C0,D1, then
| the wait handler.
|@ inside 0105B8 0105B6
|@ decode 0105B8 "ORI.B #$BC,(A6)+"
|@ cycles 0105B8 16
|@ decode 0105BC "ORI.B #$C0,D1"
|@ cycles 0105BC 8
|@ path 0105B8 n to exit = 112 7
|@ path 0105B8 t to exit = 140 9
| Entered on the start's displacement word: ADDA.L -(A3),A0, then the handler store and the
| first lead-in step.
|@ inside 010602 0105FE
|@ decode 010602 "ADDA.L -(A3),A0"
|@ cycles 010602 16
|@ path 010602 to exit = 86 5
|@ path 010612 to exit = 18 1
| Entered on the low word of the D1 constant: ORI.B #$78,D1, then the call.
|@ path 010702 to exit = 16 1
