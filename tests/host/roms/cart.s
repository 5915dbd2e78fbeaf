| Cartridge program of the synthetic ROM set. It draws what it sees on screen so that a
| screenshot shows the machine's behaviour: one row of "value cells" (one byte each, drawn
| with the bar tiles of the synthetic system text ROM), a sprite, a text block and a backdrop
| striped by the raster timer. The vertical-blank handler kicks the watchdog unless the
| service button is held.

        .equ    VRAM_ADDR, 0x3C0000
        .equ    VRAM_DATA, 0x3C0002
        .equ    VRAM_MOD, 0x3C0004
        .equ    VIDEO_CTRL, 0x3C0006
        .equ    TIMER_HIGH, 0x3C0008
        .equ    TIMER_LOW, 0x3C000A
        .equ    IRQ_ACK, 0x3C000C
        .equ    BACKDROP, 0x401FFE
        .equ    COLOUR_A, 0x0F00
        .equ    COLOUR_B, 0x000F

        .equ    BOOT_COUNT, 0x100000    | word, survives resets
        .equ    VBL_COUNT, 0x100002     | word
        .equ    COIN_FIRST, 0x100004
        .equ    COIN_FRAMES, 0x100005
        .equ    START_FIRST, 0x100006
        .equ    REPLY, 0x100007
        .equ    BANK1_VAL, 0x100008
        .equ    BANK0_VAL, 0x100009
        .equ    TIMER_COUNT, 0x10000A
        .equ    TIMER_LAST, 0x10000B
        .equ    P1_RAW, 0x10000C
        .equ    MARKER, 0x10000D

        .text
        .org    0
        .long   0x0010F300
        .long   0x00000400
        .org    0x64
        .long   vbl_irq
        .long   timer_irq
        .long   reset_irq

        .org    0x400
start:
        move.w  #0x2700,%sr
        lea     (0x10F300).l,%sp
        addq.w  #1,(BOOT_COUNT).l
        lea     (VBL_COUNT).l,%a0
        moveq   #6,%d0
1:      clr.w   (%a0)+
        dbra    %d0,1b
        move.b  #0xA5,(MARKER).l

        move.w  #0x7FFF,(0x400002).l    | palette 0 colour 1: text
        move.w  #0x00F0,(0x400046).l    | palette 2 colour 3: sprite
        move.w  #COLOUR_A,(BACKDROP).l

        move.w  #1,(VRAM_MOD).l
        move.w  #64,(VRAM_ADDR).l       | sprite 1 tile map: tile 1, palette 2
        move.w  #1,(VRAM_DATA).l
        move.w  #0x0200,(VRAM_DATA).l
        move.w  #0x8001,(VRAM_ADDR).l   | full size
        move.w  #0x0FFF,(VRAM_DATA).l
        move.w  #0x8201,(VRAM_ADDR).l   | Y 396 (picture line 100), one tile high
        move.w  #0xC601,(VRAM_DATA).l
        move.w  #0x8401,(VRAM_ADDR).l   | X 200
        move.w  #0x6400,(VRAM_DATA).l
        move.w  #0x7000+20*32+10,(VRAM_ADDR).l
        move.w  #1,(VRAM_DATA).l        | a solid text block at column 20, row 10

        move.b  #1,(0x2FFFF0).l         | program ROM 2 bank 1
        move.w  (0x200000).l,%d0
        move.b  %d0,(BANK1_VAL).l
        move.b  #0,(0x2FFFF0).l
        move.w  (0x200000).l,%d0
        move.b  %d0,(BANK0_VAL).l

        move.w  #COLOUR_A,%d7           | backdrop colour, toggled by the timer
        move.w  #COLOUR_A^COLOUR_B,%d6
        move.w  #0,(TIMER_HIGH).l
        move.w  #0x00F0,(VIDEO_CTRL).l  | timer irq, restart on reload and vblank, repeat
        move.w  #6143,(TIMER_LOW).l     | every 16 lines
        move.w  #7,(IRQ_ACK).l
        move.w  #0x2000,%sr
idle:
        stop    #0x2000
        bra.s   idle

reset_irq:
        move.w  #1,(IRQ_ACK).l
        rte

timer_irq:
        eor.w   %d6,%d7
        move.w  %d7,(BACKDROP).l
        move.w  #2,(IRQ_ACK).l
        addq.b  #1,(TIMER_COUNT).l
        rte

        .macro  cell addr
        moveq   #0,%d0
        move.b  (\addr).l,%d0
        add.w   #0x100,%d0
        move.w  %d0,(VRAM_DATA).l
        .endm

vbl_irq:
        movem.l %d0-%d1/%a0,-(%sp)
        move.w  #4,(IRQ_ACK).l
        move.w  #COLOUR_A,%d7
        move.w  %d7,(BACKDROP).l
        btst    #2,(0x320001).l         | service held: no kick
        beq.s   1f
        move.b  %d0,(0x300001).l
1:      addq.w  #1,(VBL_COUNT).l
        btst    #0,(0x320001).l         | coin 1
        bne.s   2f
        addq.b  #1,(COIN_FRAMES).l
        tst.b   (COIN_FIRST).l
        bne.s   2f
        move.b  (VBL_COUNT+1).l,(COIN_FIRST).l
2:      btst    #0,(0x380000).l         | start 1
        bne.s   3f
        tst.b   (START_FIRST).l
        bne.s   3f
        move.b  (VBL_COUNT+1).l,(START_FIRST).l
3:      move.b  (0x320000).l,(REPLY).l
        move.b  (VBL_COUNT+1).l,(0x320000).l
        move.b  (0x300000).l,(P1_RAW).l
        move.b  (TIMER_COUNT).l,(TIMER_LAST).l
        clr.b   (TIMER_COUNT).l

        move.w  #32,(VRAM_MOD).l        | one text column per data write
        move.w  #0x7002,(VRAM_ADDR).l   | row 2: the top line of the picture
        cell    BOOT_COUNT+1
        cell    VBL_COUNT+1
        cell    COIN_FIRST
        cell    COIN_FRAMES
        cell    START_FIRST
        cell    REPLY
        cell    BANK1_VAL
        cell    BANK0_VAL
        cell    TIMER_LAST
        cell    P1_RAW
        cell    MARKER
        cell    VBL_COUNT
        movem.l (%sp)+,%d0-%d1/%a0
        rte
