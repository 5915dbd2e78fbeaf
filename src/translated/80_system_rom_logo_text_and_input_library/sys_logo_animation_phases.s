| The start-up logo's animation, phases 1 to 7, one call per frame from the logo driver
| (A5 = $10F300). Each phase does one frame's work, sets the next phase when its part is over
| and returns. Variables: $10FCD8 phase, $10FCDA palette step, $10FCDC frame timer, $10FCDE text
| count, $10FCE0 text address, $10FCE2 text source; sprite buffers x $10FC00, y $10FC48,
| shrink $10FC90 (word k belongs to sprite k + 1).

        .section .at_C18012,"ax"

| Phase 1: the sound cue at frame 5, then on even frames the first row widens one step.
at_C18012:                                      | sys_logo_phase_1
        addq.w  #1,0x9dc(%a5)                   | sys_screen_timer
        move.w  0x9dc(%a5),%d0
        cmpi.w  #5,%d0
        bne.s   at_C18036
at_C18020:                                      | the cue is skipped in coin-operated mode with the sound off
        tst.b   0xa82(%a5)                      | arcade_mode
        beq.s   at_C1802E
        tst.b   0xd00046.l                      | backup_sound_setting
        bne.s   at_C18036
at_C1802E:
        move.b  #2,0x320000.l                   | SOUND_COMMAND
at_C18036:
        andi.w  #1,%d0
        bne.s   at_C18072                       | odd frame: nothing moves
        lea     0x990(%a5),%a0                  | sys_logo_sprite_shrink
        move.w  0x900(%a5),%d1                  | sprite 1's position, 9 pixels left a step
        subi.w  #0x480,%d1
        move.w  %d1,0x900(%a5)
        move.w  (%a0),%d0                       | one more step of horizontal shrink
        addi.w  #0x100,%d0
        moveq   #17,%d7
at_C18054:                                      | the whole first row takes it
        move.w  %d0,(%a0)+
        dbra    %d7,at_C18054
        cmpi.w  #0x0fff,%d0                     | full width: on to the pause
        bne.s   at_C18072
        move.w  #0,0x9da(%a5)                   | sys_screen_step
        move.w  #10,0x9dc(%a5)
        move.w  #2,0x9d8(%a5)                   | sys_screen_phase
at_C18072:
        rts
|@ words C18012 526D 09DC 302D 09DC 0C40 0005 6616
|@ words C18020 4A2D 0A82 6708 4A39 00D0 0046 6608 13FC 0002 0032 0000
|@ words C18036 0240 0001 6636 41ED 0990 322D 0900 0441 0480 3B41 0900 3010 0640 0100 7E11
|@ words C18054 30C0 51CF FFFC 0C40 0FFF 6612 3B7C 0000 09DA 3B7C 000A 09DC 3B7C 0002 09D8 4E75
|@ chosen C18012 98 : the steps in their order on A5-relative variables, the timer compared in D0, the sound setting read by absolute address, the row's shrink read through A0, the variables set by word stores of immediates, laid out to fit $C18020, $C18054 and phase 2 at $C18074

| Phase 2: a pause of the frames phase 1 left in the timer.
at_C18074:                                      | sys_logo_phase_2
        subq.w  #1,0x9dc(%a5)
        bne.s   at_C18080
        move.w  #3,0x9d8(%a5)
at_C18080:
        rts
|@ words C18074 536D 09DC 6606 3B7C 0003 09D8 4E75
|@ chosen C18074 14 : the count-down and the phase store in their order, filling to phase 3 at $C18082

| Phase 3: on even frames a palette step; the first row rises and flattens until its vertical
| shrink byte borrows, then the second row takes its place and it moves away.
at_C18082:                                      | sys_logo_phase_3
        addq.w  #1,0x9dc(%a5)
        move.w  0x9dc(%a5),%d0
        andi.w  #1,%d0
        bne.s   at_C180DA
        .word   0x6100, (0xc182f0-0xc18092)&0xffff  | bsr.w sys_logo_palette_step
|@ decode C18090 "BSR.W $C182F0"
at_C18094:
        subi.w  #0x100,0x948(%a5)               | sprite 1's vertical word
        subi.b  #0x10,0x991(%a5)                | its vertical shrink
        bcc.s   at_C180DA
        move.w  #0x0f00,0x9b4(%a5)              | sprite 19 leads the second row where row 1 was
        move.w  0x948(%a5),0x96c(%a5)
        move.w  #0x6404,0x948(%a5)
        move.w  #0x0800,0x924(%a5)
        move.w  #4,0x9d8(%a5)
        move.w  #0,0x9dc(%a5)
        move.w  #0,0x9de(%a5)                   | sys_logo_text_count
        move.w  #0x71b0,0x9e0(%a5)              | sys_logo_text_address: column 13, row 16
        move.l  #0x00c1f34a,0x9e2(%a5)          | sys_logo_text_source
at_C180DA:
        rts
|@ words C18082 526D 09DC 302D 09DC 0240 0001 664A 6100 025E
|@ words C18094 046D 0100 0948 042D 0010 0991 6438 3B7C 0F00 09B4 3B6D 0948 096C
|@ words C180AE 3B7C 6404 0948 3B7C 0800 0924 3B7C 0004 09D8 3B7C 0000 09DC 3B7C 0000 09DE
|@ words C180CC 3B7C 71B0 09E0 2B7C 00C1 F34A 09E2 4E75
|@ chosen C18082 90 : the steps in their order on A5-relative variables, memory subtractions, word stores of immediates, a word call to the palette step, filling to $C18094 and phase 4 at $C180DC

| Phase 4: on even frames a palette step; the second row drops back and grows until its vertical
| shrink byte is full.
at_C180DC:                                      | sys_logo_phase_4
        addq.w  #1,0x9dc(%a5)
        move.w  0x9dc(%a5),%d0
        andi.w  #1,%d0
        bne.s   at_C18118
        .word   0x6100, (0xc182f0-0xc180ec)&0xffff  | bsr.w sys_logo_palette_step
|@ decode C180EA "BSR.W $C182F0"
at_C180EE:
        addi.w  #0x100,0x96c(%a5)               | sprite 19's vertical word
        move.b  0x9b5(%a5),%d0                  | its vertical shrink; 0 counts as $FF
        bne.s   at_C180FE
        move.b  #0xff,%d0
at_C180FE:
        addi.b  #0x10,%d0
        move.b  %d0,0x9b5(%a5)
        cmpi.b  #0xff,%d0
        bne.s   at_C18118
        move.w  #0,0x9dc(%a5)
        move.w  #5,0x9d8(%a5)
at_C18118:
        rts
|@ words C180DC 526D 09DC 302D 09DC 0240 0001 662E 6100 0204
|@ words C180EE 066D 0100 096C 102D 09B5 6604 103C 00FF 0600 0010 1B40 09B5 0C00 00FF 660C
|@ words C1810C 3B7C 0000 09DC 3B7C 0005 09D8 4E75
|@ chosen C180DC 62 : the steps in their order on A5-relative variables, the shrink byte worked in D0, word stores of immediates, filling to $C180EE and phase 5 at $C1811A

| Phase 5: every fourth frame one text position is queued as an inline message record; 15 on
| text row 16, then 17 on row 18.
at_C1811A:                                      | sys_logo_phase_5
        addq.w  #1,0x9dc(%a5)
at_C1811E:
        move.w  0x9dc(%a5),%d0
|@ inside C18120 C1811E
|@ decode C18120 "BSET D4,(A4)+"
        andi.w  #3,%d0
        bne.s   at_C18192
        addi.b  #1,0xac2(%a5)                   | message_list_lock
        movea.l 0xabe(%a5),%a0                  | message_list_end
        move.l  #0,(%a0)+                       | a null entry: the record follows inline
        move.w  #0x0301,(%a0)+
        move.w  #0x0002,(%a0)+
        move.w  #0x0102,(%a0)+
        move.w  #0x0003,(%a0)+
        move.w  0x9e0(%a5),(%a0)+               | the text-layer address
        move.w  #0x0004,(%a0)+
        move.l  0x9e2(%a5),(%a0)+               | the text sub-record
        move.w  #0,(%a0)+
        move.l  %a0,0xabe(%a5)
        subi.b  #1,0xac2(%a5)
        addq.l  #4,0x9e2(%a5)                   | the next sub-record, one column to the right
        addi.w  #0x20,0x9e0(%a5)
        addq.w  #1,0x9de(%a5)
        cmpi.w  #15,0x9de(%a5)                  | row 16 full: on to column 12 of row 18
        bne.s   at_C1817E
        move.w  #0x7192,0x9e0(%a5)
at_C1817E:
        cmpi.w  #32,0x9de(%a5)
        bne.s   at_C18192
        move.w  #6,0x9d8(%a5)
        move.w  #20,0x9dc(%a5)
at_C18192:
        rts
|@ words C1811A 526D 09DC 302D 09DC 0240 0003 666A
|@ words C18128 062D 0001 0AC2 206D 0ABE 20FC 0000 0000 30FC 0301 30FC 0002 30FC 0102 30FC 0003
|@ words C18148 30ED 09E0 30FC 0004 20ED 09E2 30FC 0000 2B48 0ABE 042D 0001 0AC2
|@ words C18162 58AD 09E2 066D 0020 09E0 526D 09DE 0C6D 000F 09DE 6606 3B7C 7192 09E0
|@ words C1817E 0C6D 0020 09DE 660C 3B7C 0006 09D8 3B7C 0014 09DC 4E75
|@ chosen C1811A 122 : the steps in their order on A5-relative variables, the record stored through A0 by immediate moves, the lock raised and lowered by ADDI/SUBI, the count compared in memory, word stores of immediates, laid out to fit $C18120 and phase 6 at $C18194

| Phase 6: a pause of the frames phase 5 left in the timer.
at_C18194:                                      | sys_logo_phase_6
        subq.w  #1,0x9dc(%a5)
        bne.s   at_C181AC
        move.w  #7,0x9d8(%a5)
        move.w  #0,0x9dc(%a5)
        move.w  #0,0x9da(%a5)
at_C181AC:
        rts
|@ words C18194 536D 09DC 6612 3B7C 0007 09D8 3B7C 0000 09DC 3B7C 0000 09DA 4E75
|@ chosen C18194 26 : the count-down and the three stores in their order, filling to phase 7 at $C181AE

| Phase 7: on even frames the next palette record of the second index table; after the 16th the
| finishing tile goes on the text layer and phase 8 holds the logo.
at_C181AE:                                      | sys_logo_phase_7
        move.w  0x9dc(%a5),%d0
        addq.w  #1,%d0
        move.w  %d0,0x9dc(%a5)
        andi.w  #1,%d0
        bne.s   at_C18206
        move.w  0x9da(%a5),%d1                  | sys_screen_step
        lea     0xc1f02e.l,%a0
        moveq   #0,%d0
        move.b  0(%a0,%d1.w),%d0
        .word   0x6100, (0xc18346-0xc181d0)&0xffff  | bsr.w sys_logo_select_palette
|@ decode C181CE "BSR.W $C18346"
at_C181D2:
        addq.w  #1,0x9da(%a5)
        cmpi.w  #16,0x9da(%a5)
        bne.s   at_C18206
        addi.b  #1,0xac2(%a5)                   | message_list_lock: the engine keeps off the port
        move.w  #0x7469,0x3c0000.l              | VRAM_ADDRESS: column 35, row 9
        move.w  #0x007b,0x3c0002.l              | VRAM_DATA
        move.w  #180,0x9dc(%a5)
        subi.b  #1,0xac2(%a5)
at_C18200:
        move.w  #8,0x9d8(%a5)
at_C18206:
        rts
|@ words C181AE 302D 09DC 5240 3B40 09DC 0240 0001 6648 322D 09DA 41F9 00C1 F02E 7000 1030 1000 6100 0176
|@ words C181D2 526D 09DA 0C6D 0010 09DA 6628 062D 0001 0AC2 33FC 7469 003C 0000 33FC 007B 003C 0002
|@ words C181F4 3B7C 00B4 09DC 042D 0001 0AC2 3B7C 0008 09D8 4E75
|@ chosen C181AE 90 : the steps in their order on A5-relative variables, the step index in D1 and table in A0, the lock raised and lowered by ADDI/SUBI, absolute word stores to the video ports, laid out to fit $C181D2, $C18200 and phase 8 at $C18208

        .section .at_C182F0,"ax"

| The palette step of phases 3 and 4: the record index of the current step from the first index
| table, made pending, and the step counted.
at_C182F0:                                      | sys_logo_palette_step
        move.w  0x9da(%a5),%d1
        lea     0xc1f00e.l,%a0
        moveq   #0,%d0
        move.b  0(%a0,%d1.w),%d0
        .word   0x6100, (0xc18346-0xc18302)&0xffff  | bsr.w sys_logo_select_palette
|@ decode C18300 "BSR.W $C18346"
at_C18304:
        addq.w  #1,0x9da(%a5)
        rts
|@ words C182F0 322D 09DA 41F9 00C1 F00E 7000 1030 1000 6100 0044 526D 09DA 4E75
|@ chosen C182F0 26 : the steps in their order, the step index in D1 and the table in A0, a word call, filling to $C18304 and the column writer at $C1830A
