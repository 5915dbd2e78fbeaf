| The driven sprite's arrival: the start, the wait for the split, the rise, the brake (which
| creates the follower) and the landing set-up that hands over to the hover.
| Action starts load the action into D0, mark the object and call set_object_action; drawing is
| update_object then add_object_to_display_list.

        .section .at_0114F4,"ax"
at_0114F4:                                      | driven_sprite_start
        lea     0x1196e-0x114f6(%pc),%a0        | driven_sprite_record
|@ decode 0114F4 "LEA $478(PC),A0"
        jsr     0x121c0.l                       | init_object_from_record
|@ chosen 0114F4 10 : the record's address as a PC-relative LEA and the call as JSR absolute long (an absolute LEA and a PC-relative JSR fill the same ten bytes)
at_0114FE:
        move.l  #0x00e00000,128(%a4)            | anchor X := 224.0
|@ words 0114FE 297C 00E0 0000 0080
|@ inside 011502 0114FE
|@ decode 011502 "ORI.B #$80,D0"
at_011506:
        move.l  #0x0001150c,(%a4)               | handler := driven_sprite_wait_handler
|@ words 011506 28BC 0001 150C
at_01150C:                                      | driven_sprite_wait_handler
        movea.w 10(%a4),%a3
|@ words 01150C 366C 000A
at_011510:
        adda.l  #0x00100000,%a3                 | the raster-split block
|@ words 011510 D7FC 0010 0000
at_011516:
        cmpi.w  #0x03d0,144(%a3)                | its position word against 976
|@ words 011516 0C6B 03D0 0090
|@ inside 01151A 011516
|@ decode 01151A "ORI.L #$6E044E75,(A0)"
at_01151C:
        bgt.s   at_011522
|@ words 01151C 6E04
at_01151E:
        rts
|@ words 01151E 4E75
at_011520:
        nop                                     | skipped by the branch; run only from $01151A
|@ chosen 011520 2 : the word the split test branches over; a NOP has no visible effect
at_011522:
        move.l  #0x0001152a,(%a4)               | handler := driven_sprite_rise_start
|@ words 011522 28BC 0001 152A
        rts

at_01152A:                                      | driven_sprite_rise_start
        move.w  #0x00f0,%d0
        jsr     0x75302.l                       | queue_sound_command
at_011534:
        move.w  #0x0045,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l                        | set_object_action
at_011544:
        move.l  #0xffc00000,40(%a4)             | height := -64.0
        move.l  #0x00010000,60(%a4)             | vel_height := 1.0
        move.l  #0x0001155a,(%a4)               | handler := driven_sprite_rise_handler
at_01155A:                                      | driven_sprite_rise_handler
        .word   0x6100, 0x0382                  | bsr.w $0118DE: driven_sprite_position
|@ decode 01155A "BSR.W $0118DE"
at_01155E:
        cmpi.w  #0x00a0,40(%a4)                 | height word against 160
        bge.w   at_011576
|@ chosen 01155E 10 : the height test as CMPI on the field and a word branch
at_011568:
        jsr     0xe9f8.l                        | update_object
at_01156E:
        jsr     0x24ee.l                        | add_object_to_display_list
at_011574:
        rts
at_011576:
        move.w  #0x0046,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_011586:
        move.l  #0x0001158c,(%a4)               | handler := driven_sprite_brake_wait_handler
at_01158C:                                      | driven_sprite_brake_wait_handler
        btst    #7,126(%a4)                     | has action $46 ended?
        beq.w   at_0115C2
        clr.w   146(%a4)                        | the follower stays while this is 0
        lea     0x11914.l,%a6                   | driven_sprite_follower_start
        move.w  #0x5002,%d7
        move.l  %a4,%d6                         | the follower's parent
        jsr     0x126e.l                        | create_task
|@ chosen 01158C 32 : the ended test as BTST and a word branch; the follower's arguments set in the order described
at_0115AC:
        move.w  #0x0047,%d0
        bset    #6,127(%a4)
        jsr     0xe9dc.l
at_0115BC:
        move.l  #0x000115c2,(%a4)               | handler := driven_sprite_brake_handler
at_0115C2:                                      | driven_sprite_brake_handler
        subi.l  #0x00001000,60(%a4)             | vel_height -= 1/16
        ble.w   at_0115E0
|@ chosen 0115C2 12 : the subtraction on the field and a word branch on its result
at_0115CE:
        .word   0x6100, 0x030e                  | bsr.w $0118DE
|@ decode 0115CE "BSR.W $0118DE"
at_0115D2:
        jsr     0xe9f8.l
at_0115D8:
        jsr     0x24ee.l
at_0115DE:
        rts
at_0115E0:
        move.w  #0x1ad3,%d0
        jsr     0x75302.l
at_0115EA:                                      | the landing set-up
        move.l  #0,60(%a4)                      | vel_height := 0
        move.b  #0x40,144(%a4)                  | bob phase: a quarter turn
        move.l  40(%a4),%d0
        move.l  #0x00180000,%d1
        sub.l   %d1,%d0
        move.l  %d0,136(%a4)                    | bob centre := height - 24.0
|@ chosen 0115EA 30 : the first three landing steps in 30 bytes: the zero as an immediate, 24.0 through D1
at_011608:
        move.w  #480,22(%a4)                    | the first hover's length
|@ words 011608 397C 01E0 0016
|@ inside 01160A 011608
|@ decode 01160A "BSET D0,-(A0)"
|@ decode 01160C "ORI.B #$7C,(A6)"
at_01160E:
        move.b  #0x80,148(%a4)
|@ words 01160E 197C 0080 0094
|@ inside 011610 01160E
|@ decode 011610 "ORI.L #$0094203C,D0"
at_011614:
        move.l  #0x0001165c,%d0                 | driven_sprite_hover_handler
|@ words 011614 203C 0001 165C
|@ decode 011616 "ORI.B #$5C,D1"
at_01161A:
        move.l  #0x0001167e,%d1                 | then driven_sprite_act_start
|@ words 01161A 223C 0001 167E
at_011620:
        jsr     0x12e8.l                        | set_task_handler
at_011626:
        .word   0x6000, 0x0034                  | bra.w $01165C: the hover body, this turn
|@ decode 011626 "BRA.W $01165C"
|@ chosen 011626 4 : a word branch (a short one and a filler word take as long)
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 01153A 1 ignored : the unused high byte of the bit number word
|@ chosen 01157C 1 ignored : the unused high byte of the bit number word
|@ chosen 0115B2 1 ignored : the unused high byte of the bit number word
| Forms whose other encoding is as long and as fast, which no description of this code names.
|@ chosen 01150C 10 : the parent look-up as MOVEA.W and ADDA.L #$100000 (LEA or MOVEA.L #$100000 with ADDA.W of the parent word are as long and as fast)
