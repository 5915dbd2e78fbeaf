| The common end of a fighter's move ($0366B0) and the resume entries inside the end-of-move
| reset after clear_attack_state are the standing reset's bytes (placed with the end of attack
| in the fighter behaviour code before this); what the end of a move relies on of them:

|@ decode 0366B0 "CLR.B $EA(A4)"
|@ decode 0366B4 "CLR.L $34(A4)"
|@ decode 0366CC "CLR.L $DC(A4)"
|@ decode 0366D0 "JSR $3116A.L"
|@ decode 036700 "CLR.B $BA(A4)"
|@ decode 036704 "CLR.B $A7(A4)"
|@ decode 036708 "CLR.B $BB(A4)"
|@ decode 03670C "CLR.L $CA(A4)"
|@ decode 036710 "JSR $EA14.L"
|@ decode 036714 "ROXR.B #5,D4"
|@ inside 036714 036710
|@ decode 036716 "JSR $31120.L"
