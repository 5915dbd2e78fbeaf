| The partner-launch moves, $0491C2-$04949E. A ($0491C2) and B ($049330) each play an opening
| action with cue sound $1C6D; when it ends the fighter asks its partner (+152) to switch to
| its start ($0492B6, $049424) at the end of the pass and goes on to a second phase (sound
| $1A1F, then a third action with cue sound $1C6E) that ends through $0458FE. The partner
| attaches to the fighter with its variant (9, 10), plays its attack on the hit list and flies
| off through $046B54.
| Task block: handler +0, pending handler +12, side_flags +112, record_flags +117,
| action_flags +110, anim_flags +126, object_flags +127, partner +152, hit code +180, variant
| +188.

        .section .at_0491C2,"ax"
at_0491C2:                                      | partner launch A
        jsr     0x45628.l                       | reset_fighter_action
at_0491C8:
        move.l  #0x00020000,%d7
        jsr     0x31196.l                       | set_attack_data
at_0491D4:
        move.b  #0x56,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc2,%d0                       | the opening
        bset    #6,127(%a4)
|@ chosen 0491E6 4 : BSET #6 for the action start
        jsr     0xe9dc.l                        | set_object_action
at_0491F2:
        move.l  #0x000491f8,(%a4)
at_0491F8:                                      | A's opening
        bclr    #0,110(%a4)
        beq.w   at_04920C
        move.w  #0x1c6d,%d0
        jsr     0x75302.l                       | queue_sound_command
|@ inside 049208 049206
|@ decode 049208 "ORI.B #$02,D7"
at_04920C:
        btst    #7,126(%a4)
        beq.w   at_04922E
        movea.l 152(%a4),%a3                    | the partner switches at the end of the pass
        move.l  #0x000492b6,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x00049248,(%a4)
at_04922E:
        jsr     0xea14.l                        | update_fighter_object
at_049234:
        jsr     0x31120.l                       | add_object_to_hit_list
at_04923A:
        tst.b   175(%a4)
        bne.s   at_049246
        move.b  #1,183(%a4)
at_049246:
        rts
|@ chosen 049220 4 : BSET #7 for the switch request

at_049248:                                      | A's second phase
        move.w  #0x1a1f,%d0
        jsr     0x75302.l
at_049252:
        move.w  #0xc3,%d0
        bset    #6,127(%a4)
|@ chosen 049256 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049262:
        move.l  #0x00049268,(%a4)
at_049268:
        bclr    #0,110(%a4)
        beq.w   at_04927C
        move.w  #0x1c6e,%d0
        jsr     0x75302.l
at_04927C:
        btst    #7,126(%a4)
        bne.w   at_0492A0
        jsr     0xea14.l
at_04928C:
        jsr     0x31120.l
at_049292:
        tst.b   175(%a4)
        bne.s   at_04929E
        move.b  #1,183(%a4)
at_04929E:
        rts
at_0492A0:
        move.w  #0xc4,%d0                       | the closing action
        bset    #6,127(%a4)
|@ chosen 0492A4 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0492B0:
        jmp     0x458fe.l                       | wait_animation_then_neutral

at_0492B6:                                      | A's partner
        move.w  #9,188(%a4)
        jsr     0x4693c.l                       | reset_motion_and_attach_to_owner
at_0492C2:
        move.b  112(%a3),112(%a4)               | the owner's side bit
        andi.b  #1,112(%a4)
        move.b  #0x84,117(%a4)
        move.w  #0x87,%d0
        bset    #6,127(%a4)
|@ chosen 0492D8 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0492E4:
        move.l  #0x000492ea,(%a4)
at_0492EA:                                      | A's partner attack
        btst    #7,126(%a4)
        bne.w   at_04930E
        jsr     0xea14.l
at_0492FA:
        jsr     0x31120.l
at_049300:
        tst.b   175(%a4)
        bne.s   at_04930C
        move.b  #1,183(%a4)
at_04930C:
        rts
at_04930E:
        move.w  #0x88,%d0                       | the flight
        bset    #6,127(%a4)
|@ chosen 049312 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04931E:
        jsr     0x46a90.l                       | set_x_velocity_from_table
at_049324:
        move.l  #0x0004932a,(%a4)
at_04932A:
        jmp     0x46b54.l                       | run_projectile_until_offscreen

at_049330:                                      | partner launch B
        jsr     0x45628.l
at_049336:
        move.l  #0x00010000,%d7
        jsr     0x31196.l
at_049342:
        move.b  #0x5a,180(%a4)
        clr.b   169(%a4)
        clr.b   168(%a4)
        move.w  #0xc6,%d0
        bset    #6,127(%a4)
|@ chosen 049354 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049360:
        move.l  #0x00049366,(%a4)
at_049366:                                      | B's opening
        bclr    #0,110(%a4)
        beq.w   at_04937A
        move.w  #0x1c6d,%d0
        jsr     0x75302.l
at_04937A:
        btst    #7,126(%a4)
        beq.w   at_04939C
        movea.l 152(%a4),%a3
        move.l  #0x00049424,12(%a3)
        bset    #7,12(%a3)
        move.l  #0x000493b6,(%a4)
at_04939C:
        jsr     0xea14.l
at_0493A2:
        jsr     0x31120.l
at_0493A8:
        tst.b   175(%a4)
        bne.s   at_0493B4
        move.b  #1,183(%a4)
at_0493B4:
        rts
|@ chosen 049390 4 : BSET #7 for the switch request

at_0493B6:                                      | B's second phase
        move.w  #0x1a1f,%d0
        jsr     0x75302.l
at_0493C0:
        move.w  #0xc7,%d0
        bset    #6,127(%a4)
|@ chosen 0493C4 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_0493D0:
        move.l  #0x000493d6,(%a4)
at_0493D6:
        bclr    #0,110(%a4)
        beq.w   at_0493EA
        move.w  #0x1c6e,%d0
        jsr     0x75302.l
at_0493EA:
        btst    #7,126(%a4)
        bne.w   at_04940E
        jsr     0xea14.l
at_0493FA:
        jsr     0x31120.l
|@ inside 0493FC 0493FA
|@ decode 0493FC "ORI.B #$20,D3"
at_049400:
        tst.b   175(%a4)
        bne.s   at_04940C
        move.b  #1,183(%a4)
at_04940C:
        rts
at_04940E:
        move.w  #0xc8,%d0
        bset    #6,127(%a4)
|@ chosen 049412 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04941E:
        jmp     0x458fe.l

at_049424:                                      | B's partner
        move.w  #10,188(%a4)
        jsr     0x4693c.l
at_049430:
        move.b  112(%a3),112(%a4)
        andi.b  #1,112(%a4)
at_04943C:
        move.b  #0x84,117(%a4)
        move.w  #0x18,%d0
        bset    #6,127(%a4)
|@ chosen 049446 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_049452:
        move.l  #0x00049458,(%a4)
at_049458:                                      | B's partner attack
        btst    #7,126(%a4)
        bne.w   at_04947C
        jsr     0xea14.l
at_049468:
        jsr     0x31120.l
at_04946E:
        tst.b   175(%a4)
        bne.s   at_04947A
        move.b  #1,183(%a4)
at_04947A:
        rts
at_04947C:
        move.w  #0x19,%d0
        bset    #6,127(%a4)
|@ chosen 049480 4 : BSET #6 for the action start
        jsr     0xe9dc.l
at_04948C:
        jsr     0x46a90.l
at_049492:
        move.l  #0x00049498,(%a4)
at_049498:
        jmp     0x46b54.l

|@ chosen 0491D6 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0491FA 1 ignored : the unused high byte of the bit number word
|@ chosen 049224 1 ignored : the unused high byte of the bit number word
|@ chosen 049242 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04926A 1 ignored : the unused high byte of the bit number word
|@ chosen 04927E 1 ignored : the unused high byte of the bit number word
|@ chosen 04929A 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0492CA 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0492D0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0492EC 1 ignored : the unused high byte of the bit number word
|@ chosen 049308 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049344 1 ignored : the unused high byte of the byte immediate word
|@ chosen 049368 1 ignored : the unused high byte of the bit number word
|@ chosen 04937C 1 ignored : the unused high byte of the bit number word
|@ chosen 0493B0 1 ignored : the unused high byte of the byte immediate word
|@ chosen 0493D8 1 ignored : the unused high byte of the bit number word
|@ chosen 0493EC 1 ignored : the unused high byte of the bit number word
|@ chosen 049438 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04943E 1 ignored : the unused high byte of the byte immediate word
|@ chosen 04945A 1 ignored : the unused high byte of the bit number word
|@ chosen 049476 1 ignored : the unused high byte of the byte immediate word
