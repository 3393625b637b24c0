; Trunovo example for the Siemens 802D Mill (billet 100 x 80 x 20)
; Spigot cycles: the tool goes down beside the blank, sweeps in along a
; half circle, goes round the spigot and sweeps out again, pass by pass.
; A roughing call leaves the wall allowance, a finishing call takes it.
; CYCLE76 (rectangular spigot)(retract plane, reference plane, safety
;   distance, depth, -, length, width, corner radius, centre X, centre Y,
;   angle, largest depth infeed, wall allowance, floor allowance, plane
;   feed, depth feed, direction (2 clockwise, 3 counterclockwise),
;   machining (1 roughing, 2 finishing), blank length)
; CYCLE77 (circular spigot)(retract plane, reference plane, safety
;   distance, depth, -, diameter, centre X, centre Y, largest depth
;   infeed, wall allowance, floor allowance, plane feed, depth feed,
;   direction, machining, blank diameter)
N10 G17 G90 G40 G94
N20 T1 D1 M06
N30 S2000 M03 M08
N40 G00 X0 Y0 Z10
N50 CYCLE76(10,0,2,-4,,30,20,4,30,40,15,2,0.5,0,400,100,2,1,50)
N60 CYCLE76(10,0,2,-4,,30,20,4,30,40,15,4,0.5,0,400,100,2,2,50)
N70 CYCLE77(10,0,2,-4,,20,75,40,2,0.5,0,400,100,3,1,36)
N80 CYCLE77(10,0,2,-4,,20,75,40,4,0,0,400,100,3,2,36)
N90 G00 Z20 M09
N100 M05
N110 M30
