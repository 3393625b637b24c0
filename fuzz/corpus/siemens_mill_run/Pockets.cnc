; Trunovo example for the Siemens 802D Mill (billet 100 x 80 x 20)
; Face milling, pocket and slot cycles. Each cycle works about its own
; centre: while it runs, the X and Y read-outs show the distance from it.
; CYCLE71(retract plane, reference plane, safety distance, depth,
;   corner X, corner Y, length, width, angle, largest depth infeed,
;   width step, run-in, floor allowance, -, strategy and machining,
;   run-out): 31 is zigzag along X, roughing.
; POCKET3(retract plane, reference plane, safety distance, depth, length,
;   width, corner radius, centre X, centre Y, angle, largest depth infeed,
;   wall allowance, floor allowance, plane feed, depth feed, direction
;   (2 clockwise, 3 counterclockwise), infeed and machining (21: helix,
;   roughing; 12: plunge, finishing), width step, , , , helix radius,
;   helix pitch)
; POCKET4(retract plane, reference plane, safety distance, depth, radius,
;   centre X, centre Y, largest depth infeed, wall allowance, floor
;   allowance, plane feed, depth feed, direction, infeed and machining,
;   width step, , , helix radius, helix pitch)
; LONGHOLE(retract plane, reference plane, safety distance, depth step,
;   depth, number, length, centre X, centre Y, radius, start angle,
;   index angle, first plunge feed, feed)
; SLOT1 (slots pointing away from the centre) and SLOT2 (slots along a
;   circle)(retract plane, reference plane, safety distance, depth, or
;   depth below the reference plane, number, length (SLOT2: its angle),
;   width, centre X, centre Y, radius, start angle, index angle, depth
;   feed, plane feed, largest depth infeed, direction, wall allowance,
;   machining (0 roughing then finishing), finishing depth infeed)
N10 G17 G90 G40 G94
N20 T1 D1 M06
N30 S2000 M03 M08
N40 G00 X0 Y0 Z10
N50 F300
N60 CYCLE71(10,0,2,-1,0,0,100,80,0,1,,5,0,,31,5)
N70 POCKET3(10,-1,2,-6,40,24,4,28,60,0,2.5,0.5,0.2,400,100,2,21,5,,,,2,1)
N80 POCKET3(10,-1,2,-6,40,24,4,28,60,0,5,0.5,0.2,400,100,2,12,5)
N90 POCKET4(10,-1,2,-5,10,78,60,2,0,0,400,100,3,21,5,,,2,1)
N100 LONGHOLE(10,-1,2,2,4,1,16,50,40,0,0,0,100,200)
N110 SLOT1(10,-1,2,,4,2,16,12,28,20,4,0,180,100,300,2,1,0.5,0,2)
N120 SLOT2(10,-1,2,,3,1,140,12,78,20,12,200,0,100,300,3,1,0.5,0,3)
N130 G00 Z20 M09
N140 M05
N150 M30
