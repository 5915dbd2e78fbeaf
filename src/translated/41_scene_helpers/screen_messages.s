| The screen-message service: start_screen_message picks a text by message set, message number and
| the text variant; step_screen_message, called once a frame by the task that shows the text,
| types it into the message box one character at a time and holds 60 calls between pages.
| State (from A5 = $108000): screen_message_ptr $1056A2 (long; its top byte is the flag:
| 0 typing, $FF holding between pages or no message), screen_message_count $1056A8 (word,
| characters typed on the page), screen_message_delay $1056AA (byte, calls left before the next
| step), settings_selector $10E04F (byte, text variant 0-2).
| Results of the step: D0 (-1 message ended, 1 hold over, else 0), D1 (-1 one more character
| drawn, else 0), D7.w (1 typing, -2 holding, -1 ended); D7's upper word is kept.
| Services: queue_fill_blank $001A00, queue_encoded_string $001A2C (D6.w: 0, or -2 end of
| message, -3 end of page, with A0 just past the code).

        .section .at_022B1E,"ax"
at_022B1E:                                      | step_screen_message
        subq.b  #1,-0x2956(%a5)                 | screen_message_delay
        bcs.w   at_022B42                       | passed zero: a step is due
        tst.b   -0x295e(%a5)                    | top byte of screen_message_ptr
        bmi.w   at_022B38                       | holding between pages
        move.w  #1,%d7                          | typing, nothing to do this call
        moveq   #0,%d0
        moveq   #0,%d1
        rts
at_022B38:
        move.w  #-2,%d7                         | holding, nothing to do this call
        moveq   #0,%d0
        moveq   #0,%d1
        rts
at_022B42:
        tst.b   -0x295e(%a5)
        bmi.w   at_022B9C                       | the hold is over
at_022B4A:                                      | typing step: blank the box
        move.w  #0x1f,%d1                       | 32 cells wide
        move.w  #5,%d2                          | 6 rows
        move.w  #0x7096,%d3                     | the message box in the text layer
        jsr     0x1a00.l                        | queue_fill_blank
at_022B5C:                                      | and draw the page one character longer
        movea.l -0x295e(%a5),%a0                | screen_message_ptr: the page
        move.w  -0x2958(%a5),%d1                | screen_message_count
        move.w  #0x7096,%d3
        jsr     0x1a2c.l                        | queue_encoded_string
at_022B6E:
        cmpi.w  #-2,%d6
        beq.w   at_022B92                       | end of message
        cmpi.w  #-3,%d6
        beq.w   at_022BAE                       | end of page
        addq.w  #1,-0x2958(%a5)                 | anything else: one character more next time
at_022B82:
        move.b  #3,-0x2956(%a5)                 | the next step on the fourth call
        move.w  #1,%d7
        moveq   #0,%d0
        moveq   #-1,%d1
        rts
at_022B92:                                      | end of message: nothing is stored
        move.w  #-1,%d7
        moveq   #-1,%d0
        moveq   #0,%d1
        rts
at_022B9C:                                      | hold over: the stored address, past the page's
        clr.b   -0x295e(%a5)                    | end code, becomes the page being typed
        clr.b   -0x2956(%a5)                    | its first character on the next call
        moveq   #1,%d0
        moveq   #0,%d1
        move.w  #-2,%d7
        rts
at_022BAE:                                      | end of page: hold 60 calls
        move.l  %a0,-0x295e(%a5)                | the next page, just past the code
        move.b  #0xff,-0x295e(%a5)              | flag: holding
        clr.w   -0x2958(%a5)
        move.b  #60,-0x2956(%a5)
        move.w  #-2,%d7
        moveq   #0,%d0
        moveq   #0,%d1
        rts
|@ words 022B1E 532D D6AA 6500 001E 4A2D D6A2 6B00 000C 3E3C 0001 7000 7200 4E75
|@ words 022B38 3E3C FFFE 7000 7200 4E75 4A2D D6A2 6B00 0054
|@ words 022B4A 323C 001F 343C 0005 363C 7096 4EB9 0000 1A00
|@ words 022B5C 206D D6A2 322D D6A8 363C 7096 4EB9 0000 1A2C
|@ words 022B6E 0C46 FFFE 6700 001E 0C46 FFFD 6700 0032 526D D6A8
|@ words 022B82 1B7C 0003 D6AA 3E3C 0001 7000 72FF 4E75
|@ words 022B92 3E3C FFFF 70FF 7200 4E75
|@ words 022B9C 422D D6A2 422D D6AA 7001 7200 3E3C FFFE 4E75
|@ words 022BAE 2B48 D6A2 1B7C 00FF D6A2 426D D6A8 1B7C 003C D6AA 3E3C FFFE 7000 7200 4E75
|@ path 022B1E n n to exit = 84 8       | no step due, typing
|@ path 022B1E n t to exit = 82 8       | no step due, holding or no message
|@ path 022B1E t t to exit = 112 10     | the hold is over
|@ path 022B1E t n to exit = 94 8       | typing step, up to queue_fill_blank
|@ path 022B4A to exit = 44 4
|@ path 022B5C to exit = 56 4
|@ path 022B6E t to exit = 50 6         | end of message
|@ path 022B6E n t to exit = 134 12     | end of page
|@ path 022B6E n n to exit = 104 10     | any other result
|@ inside 022B7C 022B7A
|@ decode 022B7C "ORI.B #$6D,-$58(A2,A5.W)"
|@ path 022B7C to exit = 70 6           | the decode rejoins at $022B82: delay 3, D7.w 1, D0 0, D1 -1
|@ chosen 022B6E 4 : the compare with -2 as CMPI.W (CMP.W #-2,D6 has the same length and time)
|@ chosen 022B76 4 : the compare with -3 as CMPI.W, likewise

at_022BCC:                                      | start_screen_message
        moveq   #0,%d0
        move.b  0x604f(%a5),%d0                 | settings_selector: the text variant
        mulu.w  #3,%d6                          | three variants per message set
        add.w   %d0,%d6
        add.w   %d6,%d6
        add.w   %d6,%d6                         | a long per set and variant
        movea.l 0x22bf6-0x22bde(%pc,%d6.w),%a0  | screen_message_table
        add.w   %d7,%d7
        add.w   %d7,%d7
        movea.l 0(%a0,%d7.w),%a0                | the message's text
        move.l  %a0,-0x295e(%a5)                | screen_message_ptr; its top byte 0: typing
        clr.w   -0x2958(%a5)                    | screen_message_count
        clr.b   -0x2956(%a5)                    | delay 0: the first character on the next step
        rts
|@ words 022BCC 7000 102D 604F CCFC 0003 DC40 DC46 DC46 207B 6018 DE47 DE47 2070 7000
|@ words 022BE8 2B48 D6A2 426D D6A8 422D D6AA 4E75
|@ cycles 022BD2 42                     | MULU.W #3: the flat charge of the runtime
|@ path 022BCC to exit = 178 14
| $022BF6-$022C3D: screen_message_table, 18 longs (6 sets by 3 variants), read from the ROM.
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 022B84 1 ignored : the unused high byte of the byte immediate word
|@ chosen 022BB4 1 ignored : the unused high byte of the byte immediate word
|@ chosen 022BBE 1 ignored : the unused high byte of the byte immediate word
