| The palette-slot pass and the fade step. Each pass walks the 32 slot records and fades or
| cycles the slots whose mode asks for it; a fade step moves every channel of the slot's 16
| buffer colours by the row's step towards its target palette in ROM, in a 15-bit working form
| taken through two ROM tables, and sets the write-back bit where it changed one. The forms are
| reconstructed from the steps and the stated addresses: the channel blocks' offsets and the
| decodes inside their instructions fix most of them.

        .section .at_072FBE,"ax"
at_072FBE:                                      | update_palette_slots
        lea     0x14a6(%a5),%a0                 | palette_slots
        lea     0x10a6(%a5),%a1                 | palette_buffers
        moveq   #31,%d7
at_072FC8:                                      | loop head
        btst    #6,4(%a0)                       | fading
        bne.s   at_072FE8
        btst    #4,4(%a0)                       | cycling
        bne.s   at_072FFA
        adda.l  #8,%a0
        lea     0x20(%a1),%a1
        dbf     %d7,at_072FC8
        rts
at_072FE8:
        jsr     0x73018.l                       | step_palette_fade moves A1 on itself
at_072FEE:
        adda.l  #8,%a0
        dbf     %d7,at_072FC8
        rts
at_072FFA:
        jsr     0x731ee.l                       | step_palette_cycle
at_073000:
        adda.l  #8,%a0
        lea     0x20(%a1),%a1
        dbf     %d7,at_072FC8
        rts
|@ chosen 072FCE 66 : reconstructed: short tests, long calls, ADDA.L for the record step and LEA for the buffer's; the only fit of the return points
at_073010:
        nop
at_073012:                                      | skip exit
        lea     0x20(%a1),%a1
        rts

at_073018:                                      | step_palette_fade
        moveq   #0,%d6
        move.b  5(%a0),%d6                      | rate
|@ inside 07301C 07301A
|@ decode 07301C "ORI.B #$46,D5"
        add.w   %d6,%d6
at_073020:
        lea     (at_073020+0x1b2+2-2,%pc),%a3   | palette_fade_speeds at $0731D2
        move.b  1(%a3,%d6.w),0x15aa(%a5)        | fade_frame_mask
        move.b  (0,%a3,%d6.w),%d0             | the step size
        cmpi.b  #0x20,%d0
        beq.w   at_07319A                       | an immediate load
        move.b  %d0,0x15a6(%a5)                 | fade_step_size
at_07303A:
        move.b  -0x3e6b(%a5),%d6                | palette_pass_counter's low byte
|@ inside 07303C 07303A
|@ decode 07303C "AND.L D0,(A5)"
at_07303E:
        and.b   0x15aa(%a5),%d6
        bne.w   at_073012                       | not this pass
        sub.b   %d0,6(%a0)                      | count
        bpl.s   at_073050
        clr.b   6(%a0)
at_073050:
        moveq   #0,%d0
        move.w  (%a0),%d0                       | target
        lsl.l   #5,%d0
        lea     0xd0000.l,%a3                   | palette data
        adda.l  %d0,%a3
        moveq   #15,%d3
        lea     (at_073050+0x256,%pc),%a2       | colour_unpack_low_bits at $0732A6
at_073064:                                      | colour loop head
        move.w  (%a1)+,%d4                      | now
        move.w  (%a3)+,%d5                      | target
        cmp.w   %d4,%d5
        beq.w   at_073188
        add.w   %d4,%d4
        move.w  %d4,%d1
        andi.w  #0x1ffe,%d4
        move.w  16(%a2,%d4.w),%d4               | colour_unpack_nibbles
        rol.w   #4,%d1
        andi.w  #0x000e,%d1
at_073080:
        or.w    (0,%a2,%d1.w),%d4             | colour_unpack_low_bits
        add.w   %d5,%d5
        move.w  %d5,%d1
        andi.w  #0x1ffe,%d5
        move.w  16(%a2,%d5.w),%d5
        rol.w   #4,%d1
        andi.w  #0x000e,%d1
        or.w    (0,%a2,%d1.w),%d5
|@ chosen 073018 130 : reconstructed: the step set-up and the unpack in the forms that meet the stated addresses

| The blue channel: its 5 bits of D4 (now) and D5 (target) in D0 and D1.
at_07309A:
        moveq   #0x1f,%d0
        and.l   %d4,%d0
        moveq   #0x1f,%d1
        and.l   %d5,%d1
        andi.w  #0xffe0,%d4
        cmp.b   %d0,%d1
        beq.s   at_0730CE                       | equal: merged as it is
        bhi.s   at_0730B8                       | below the target: rise
at_0730AC:                                      | fall by the step
        sub.b   0x15a6(%a5),%d0                 | fade_step_size
        bmi.s   at_0730C6                       | below 0: the target
        cmp.b   %d0,%d1
        bcs.s   at_0730C8                       | still above the target
        bra.s   at_0730C6
at_0730B8:                                      | rise, once the level is down to the target
        cmp.b   6(%a0),%d1                      | count
        bcs.s   at_0730C8
at_0730BE:
        add.b   0x15a6(%a5),%d0
at_0730C2:
        cmp.b   %d0,%d1
at_0730C4:
        bhi.s   at_0730C8
at_0730C6:
        move.b  %d1,%d0                         | the target reached
at_0730C8:
        bset    #7,4(%a0)                       | write back
at_0730CE:
        or.b    %d0,%d4
at_0730D0:
        ror.w   #5,%d4                          | the next channel to bits 4-0
at_0730D2:
        lsr.w   #5,%d5
| The green channel: its 5 bits of D4 (now) and D5 (target) in D0 and D1.
at_0730D4:
        moveq   #0x1f,%d0
        and.l   %d4,%d0
        moveq   #0x1f,%d1
        and.l   %d5,%d1
        andi.w  #0xffe0,%d4
        cmp.b   %d0,%d1
        beq.s   at_073108                       | equal: merged as it is
        bhi.s   at_0730F2                       | below the target: rise
at_0730E6:                                      | fall by the step
        sub.b   0x15a6(%a5),%d0                 | fade_step_size
        bmi.s   at_073100                       | below 0: the target
        cmp.b   %d0,%d1
        bcs.s   at_073102                       | still above the target
        bra.s   at_073100
at_0730F2:                                      | rise, once the level is down to the target
        cmp.b   6(%a0),%d1                      | count
        bcs.s   at_073102
at_0730F8:
        add.b   0x15a6(%a5),%d0
at_0730FC:
        cmp.b   %d0,%d1
at_0730FE:
        bhi.s   at_073102
at_073100:
        move.b  %d1,%d0                         | the target reached
at_073102:
        bset    #7,4(%a0)                       | write back
at_073108:
        or.b    %d0,%d4
at_07310A:
        ror.w   #5,%d4                          | the next channel to bits 4-0
at_07310C:
        lsr.w   #5,%d5
|@ inside 073106 073102
|@ decode 073106 "ORI.B #$0,D4"
| The red channel: its 5 bits of D4 (now) and D5 (target) in D0 and D1.
at_07310E:
        moveq   #0x1f,%d0
        and.l   %d4,%d0
        moveq   #0x1f,%d1
        and.l   %d5,%d1
        andi.w  #0xffe0,%d4
        cmp.b   %d0,%d1
        beq.s   at_073142                       | equal: merged as it is
        bhi.s   at_07312C                       | below the target: rise
at_073120:                                      | fall by the step
        sub.b   0x15a6(%a5),%d0                 | fade_step_size
        bmi.s   at_07313A                       | below 0: the target
        cmp.b   %d0,%d1
        bcs.s   at_07313C                       | still above the target
        bra.s   at_07313A
at_07312C:                                      | rise, once the level is down to the target
        cmp.b   6(%a0),%d1                      | count
        bcs.s   at_07313C
at_073132:
        add.b   0x15a6(%a5),%d0
at_073136:
        cmp.b   %d0,%d1
at_073138:
        bhi.s   at_07313C
at_07313A:
        move.b  %d1,%d0                         | the target reached
at_07313C:
        bset    #7,4(%a0)                       | write back
at_073142:
        or.b    %d0,%d4
at_073144:
        ror.w   #6,%d4                          | the channels back in place
|@ chosen 07309A 172 : reconstructed: the three channel blocks in the layout their stated offsets give
| Pack the working form into a colour word: the channels' bits 4-1 as nibbles, bit 0 as the
| channel's low bit; bit 15 stays clear.
        move.w  %d4,%d0
        ror.w   #3,%d0
        move.w  %d0,%d1
        andi.w  #0x0f00,%d1                     | red
        btst    #7,%d0
        beq.s   1f
        ori.w   #0x4000,%d1
1:      rol.w   #1,%d0
        move.w  %d0,%d2
        andi.w  #0x00f0,%d2                     | green
        btst    #3,%d0
        beq.s   2f
        ori.w   #0x2000,%d2
2:      rol.w   #1,%d0
        tst.w   %d0
        bpl.s   3f
        andi.w  #0x000f,%d0                     | blue
        ori.w   #0x1000,%d0
        bra.s   4f
3:      andi.w  #0x000f,%d0
4:      or.w    %d1,%d0
        or.w    %d2,%d0
        move.w  %d0,-2(%a1)
at_073188:
        dbf     %d3,at_073064
        tst.b   6(%a0)
        bne.s   5f
        bclr    #6,4(%a0)                       | the fade has ended
5:      rts
at_07319A:                                      | immediate load of the target palette
        moveq   #0,%d0
        move.w  (%a0),%d0
        lsl.l   #5,%d0
        lea     0xd0000.l,%a3
        adda.l  %d0,%a3
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        move.l  (%a3)+,(%a1)+
        bset    #7,4(%a0)
        bclr    #6,4(%a0)
        rts
|@ chosen 073146 128 : reconstructed: the pack, the end test and the immediate load
| The high bytes of byte immediates and bit numbers, which the processor does not read.
|@ chosen 072FCA 1 ignored : the unused high byte of the bit number word
