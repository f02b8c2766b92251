[list]
Procedure.0=I16L.16L
Procedure.1=I34R.34R

[I16L.16L.0]
Leg=IF
Name=SEAIF
Latitude=47.663799
Longitude=-122.307999
Altitude=4000A
Frequency=116.80

[I16L.16L.1]
Leg=CF
Name=SEAFA
Latitude=47.563799
Longitude=-122.307999
Heading=165
Altitude=2300

[I16L.16L.2]
Leg=CF
Latitude=47.463799
Longitude=-122.307999
Heading=165
MAP=1

[I16L.16L.3]
Leg=CA
Heading=165
Altitude=2000

[I16L.16L.4]
Leg=DF
Name=CEDAR
Latitude=47.350000
Longitude=-121.900000
Altitude=6000

[I16L.16L.5]
Leg=HM
Name=CEDAR
Latitude=47.350000
Longitude=-121.900000
Heading=345
TurnDirection=R
Altitude=6000

[I34R.34R.0]
Leg=IF
Name=SEAIB
Latitude=47.231198
Longitude=-122.307999
Altitude=4000A

[I34R.34R.1]
Leg=CF
Name=SEAFB
Latitude=47.331198
Longitude=-122.307999
Heading=345
Altitude=2200

[I34R.34R.2]
Leg=CF
Latitude=47.431198
Longitude=-122.307999
Heading=345
MAP=1

[I34R.34R.3]
Leg=CA
Heading=345
Altitude=2000

[I34R.34R.4]
Leg=DF
Name=ELLIO
Latitude=47.650000
Longitude=-122.400000
Altitude=5000
