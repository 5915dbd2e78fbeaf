| The two forward-rising leap attacks: member 1 from $0477EA, member 2 from $0479A6. A wind-up,
| a launch 16 pixels forward (gravity 0.5, the member's upward speed, effect task $03F234, sound
| $1A18), a rise whose horizontal speed is half the vertical speed towards the facing and whose
| count +164 starts the closing mark, the top (attack pointer $00800000, gravity 0.25), the fall
| and a landing (attack bits $80000000, the motion cleared) that ends at $0458FE.
| Task block: handler +0, pos_x +32, vel_x +52, vspeed +68, gravity +72, motion longs, facing
| +88, action_flags +110, anim_flags +126, object_flags +127, count +164, hit code +180,
| attack bits +190.

        .section .at_0477EA,"ax"
at_0477EA:                                      | member 1
        jsr     0x45628.l                       | reset_fighter_action
at_0477F0:
        move.l  #0x00080000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0477FC:
        move.b  #0x4e,180(%a4)
|@ inside 047800 0477FC
|@ decode 047800 "ORI.L #$422C00A9,$2C(A4,D4.W)"
        clr.b   169(%a4)
at_047806:
        clr.b   168(%a4)
|@ decode 047808 "ORI.L #$303C00BA,$08EC(A0)"
        move.w  #0xba,%d0                       | the wind-up
        bset    #6,127(%a4)
|@ decode 047810 "ORI.B #$7F,D6"
        jsr     0xe9dc.l                        | set_object_action
at_04781A:
        move.l  #0x00047820,(%a4)
at_047820:                                      | member 1's wind-up
        btst    #7,126(%a4)
        bne.w   at_047838
        jsr     0xea14.l                        | update_fighter_object
at_047830:
        jsr     0x31120.l                       | add_object_to_hit_list
at_047836:
        rts
at_047838:                                      | the launch
        move.l  #0x00400000,190(%a4)
        move.b  #0x4f,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #16,%d0                         | 16 pixels towards the facing
        tst.b   88(%a4)
        beq.w   at_04785C
        neg.w   %d0
|@ chosen 047856 6 : BEQ.W over NEG.W for the facing (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
at_04785C:
        add.w   %d0,32(%a4)
        move.l  #0x00008000,72(%a4)             | gravity 0.5
        move.l  #0x00090000,68(%a4)             | 9.0 up
        move.w  #0xbb,%d0
        bset    #6,127(%a4)
|@ chosen 047874 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047880:
        lea     0x3f234.l,%a6                   | the launch effect
|@ chosen 047880 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_047892:
        move.w  #0x1a18,%d0
        jsr     0x75302.l                       | queue_sound_command
at_04789C:
        move.w  #12,164(%a4)
        move.l  #0x000478a8,(%a4)
at_0478A8:                                      | member 1 rising
        bclr    #0,110(%a4)
        beq.w   at_0478BC
        move.w  #0x1c4b,%d0
        jsr     0x75302.l
at_0478BC:
        move.l  68(%a4),%d0                     | half the vertical speed, by facing
        tst.b   88(%a4)
        beq.w   at_0478CA
        neg.l   %d0
at_0478CA:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        nop
        jsr     0xefce.l                        | gravity_step
at_0478D8:
        tst.l   68(%a4)
        ble.w   at_047904                       | the top
        jsr     0xea14.l
at_0478E6:
        jsr     0x31120.l
at_0478EC:
        subq.w  #1,164(%a4)
        bgt.w   at_047902
        tst.b   175(%a4)
        bne.w   at_047902
        move.b  #1,183(%a4)
at_047902:
        rts
|@ chosen 0478BC 22 : the facing test with BEQ.W over NEG.L, the store and a NOP
|@ chosen 0478F0 10 : BGT.W to the RTS and BNE.W over the closing mark
at_047904:                                      | the top
        move.l  #0x00800000,%d0
|@ inside 047906 047904
|@ decode 047906 "ORI.L #$00004EB9,D0"
        jsr     0x31186.l                       | set_attack_pointer
|@ decode 04790C "ORI.B #$86,D3"
at_047910:
        clr.l   52(%a4)
        move.w  #0xbc,%d0
        bset    #6,127(%a4)
|@ chosen 047918 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047924:
        move.l  #0x00004000,72(%a4)             | gravity 0.25
        move.l  #0x00047932,(%a4)
|@ inside 04792E 04792C
|@ decode 04792E "ORI.B #$32,D4"
at_047932:                                      | member 1 falling
        jsr     0xefce.l
at_047938:
        tst.l   %d0
        ble.w   at_047958
        jsr     0xea14.l
at_047944:
        jsr     0x31120.l
at_04794A:
        tst.b   175(%a4)
        bne.s   at_047956
        move.b  #1,183(%a4)
at_047956:
        rts
at_047958:                                      | member 1's landing
        jsr     0x71aec.l                       | queue_object_type_sound
at_04795E:
        move.l  #0x80000000,190(%a4)
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
        clr.l   68(%a4)
        clr.l   72(%a4)
        move.w  #0xbd,%d0
        bset    #6,127(%a4)
|@ chosen 047992 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_04799E:
        jmp     0x458fe.l                       | end_fighter_move_after_animation

        .section .at_0479A6,"ax"
at_0479A6:                                      | member 2
        jsr     0x45628.l
at_0479AC:
        move.l  #0x00040000,%d7
        jsr     0x31196.l
at_0479B8:
        move.b  #0x52,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xbe,%d0
        bset    #6,127(%a4)
|@ chosen 0479CA 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_0479D6:
        move.l  #0x000479dc,(%a4)
at_0479DC:                                      | member 2's wind-up
        btst    #7,126(%a4)
        bne.w   at_0479F6
|@ decode 0479E2 "BNE.W $0479F6"
        jsr     0xea14.l
at_0479EC:
        jsr     0x31120.l
at_0479F2:
        rts

        .section .at_0479F6,"ax"
at_0479F6:                                      | the launch
        move.l  #0x00400000,190(%a4)
        move.b  #0x53,180(%a4)
|@ inside 047A00 0479FE
|@ decode 047A00 "ORI.W #$00B4,(A3)"
|@ decode 047A02 "ORI.L #$422C00A9,$2C(A4,D4.W)"
at_047A04:
        clr.b   169(%a4)
|@ decode 047A06 "ORI.L #$422C00A8,$303C(A1)"
        clr.b   168(%a4)
|@ decode 047A0A "ORI.L #$303C0010,$4A2C(A0)"
        move.w  #16,%d0
|@ decode 047A0E "ORI.B #$2C,(A0)"
        tst.b   88(%a4)
|@ decode 047A12 "ORI.W #$6700,(A0)+"
        beq.w   at_047A1A
|@ decode 047A16 "ORI.B #$40,D4"
        neg.w   %d0
|@ chosen 047A14 6 : BEQ.W over NEG.W for the facing (BEQ.S over MOVE.W #-16,D0 is as long and as fast)
at_047A1A:
        add.w   %d0,32(%a4)
        move.l  #0x00008000,72(%a4)
        move.l  #0x000b8000,68(%a4)             | 11.5 up
        move.w  #0xbf,%d0
        bset    #6,127(%a4)
|@ chosen 047A32 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047A3E:
        lea     0x3f234.l,%a6
|@ chosen 047A3E 2 : A6 loaded by LEA (MOVEA.L # is as long and as fast)
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l
at_047A50:
        move.w  #0x1a18,%d0
        jsr     0x75302.l
at_047A5A:
        move.w  #6,164(%a4)
        move.l  #0x00047a66,(%a4)
at_047A66:                                      | member 2 rising
        bclr    #0,110(%a4)
        beq.w   at_047A7A
        move.w  #0x1c4b,%d0
        jsr     0x75302.l
at_047A7A:
        move.l  68(%a4),%d0
        tst.b   88(%a4)
        beq.w   at_047A88
        neg.l   %d0
at_047A88:
        asr.l   #1,%d0
        move.l  %d0,52(%a4)
        nop
        jsr     0xefce.l
at_047A96:
        tst.l   68(%a4)
        .word   0x6f26                          | BLE.S the top at $047AC2
|@ decode 047A9A "BLE.S $047AC2"
        jsr     0xea14.l
at_047AA2:
        jsr     0x31120.l
at_047AA8:
        subq.w  #1,164(%a4)
        bgt.w   at_047ABE
        tst.b   175(%a4)
        bne.w   at_047ABE
        move.b  #1,183(%a4)
at_047ABE:
        rts
|@ chosen 047A7A 22 : the facing test with BEQ.W over NEG.L, the store and a NOP
|@ chosen 047AAC 10 : BGT.W to the RTS and BNE.W over the closing mark

        .section .at_047AC2,"ax"
at_047AC2:                                      | the top
        move.l  #0x00800000,%d0
        jsr     0x31186.l
at_047ACE:
        move.l  #0x00004000,72(%a4)
        clr.l   52(%a4)
        move.w  #0xc0,%d0
        bset    #6,127(%a4)
|@ chosen 047ADE 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047AEA:
        move.l  #0x00047af0,(%a4)
at_047AF0:                                      | member 2 falling
        jsr     0xefce.l
at_047AF6:
        tst.l   %d0
        ble.s   at_047B14
        jsr     0xea14.l
at_047B00:
        jsr     0x31120.l
|@ inside 047B04 047B00
|@ decode 047B04 "MOVE.B -(A0),-(A0)"
at_047B06:
        tst.b   175(%a4)
        bne.s   at_047B12
        move.b  #1,183(%a4)
at_047B12:
        rts
at_047B14:                                      | member 2's landing
        jsr     0x71aec.l
at_047B1A:
        move.l  #0x80000000,190(%a4)
at_047B22:
        clr.l   76(%a4)
        clr.l   80(%a4)
        clr.l   216(%a4)
        clr.l   220(%a4)
        clr.l   52(%a4)
        clr.l   56(%a4)
        clr.l   60(%a4)
        clr.l   40(%a4)
|@ inside 047B40 047B3E
|@ decode 047B40 "ORI.B #$AC,$44(A0)"
        clr.l   68(%a4)
at_047B46:
        clr.l   72(%a4)
        move.w  #0xc1,%d0
        bset    #6,127(%a4)
|@ chosen 047B4E 4 : bit 6 set by BSET (ORI.B #$40 is as long)
        jsr     0xe9dc.l
at_047B5A:
        jmp     0x458fe.l

|@ chosen 0477FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047822 1 ignored : the unused high byte of the bit number word
|@ chosen 047842 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0478AA 1 ignored : the unused high byte of the bit number word
|@ chosen 0478FE 1 ignored : the unused high byte of the byte immediate word
|@ chosen 047952 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0479BA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0479DE 1 ignored : the unused high byte of the bit number word
|@ chosen 047A68 1 ignored : the unused high byte of the bit number word
|@ chosen 047ABA 1 ignored : the unused high byte of the byte immediate word
