| The tail of launch_velocities_by_frame ($01985E): after its multiply_by_sine call the result is
| the height speed; the cosine of the angle from the byte table at $0198A0 (indexed by D7.w,
| plus the facing byte) times 1.5 is the horizontal speed. The spawner block reaches $01987C too:
| entered at $011C7A with the carry clear, the priority word of a spawn step is a BCC.W here.

        .section .at_01987C,"ax"
at_01987C:
        move.l  %d0,60(%a4)                     | vel_height
        move.b  0x1e(%pc,%d7.w),%d1             | the angle table at $0198A0
        add.b   88(%a4),%d1                     | facing_flags
        move.l  #0x18000,%d0                    | 1.5
        jsr     0x72b8c.l                       | multiply_by_cosine
|@ words 01987C 2940 003C 123B 701E D22C 0058 203C 0001 8000 4EB9 0007 2B8C
|@ decode 019880 "MOVE.B $1E(PC,D7.W),D1"
at_019894:
        move.l  %d0,52(%a4)                     | vel_x
        rts
|@ words 019894 2940 0034 4E75
